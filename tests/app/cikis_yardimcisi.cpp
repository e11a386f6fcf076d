// Takes one exit path of the program's real windows, named by the first argument, and
// prints where it got to. Run by tst_cikis as a child process.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <cstdio>

#include "Unit1.h"
#include "baglanti.h"
#include "girisformu.h"
#include "mesaj.h"
#include "ortam.h"

using namespace velmora;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString yol = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    // Answers without a person: the close question with the second argument.
    const int yanit =
        argc > 2 && QLatin1String(argv[2]) == QLatin1String("hayir") ? mrHayir : mrEvet;
    ortamiDegistir()->mesaj = [yanit](const MesajIstegi&) { return yanit; };
    ortamiDegistir()->bekle = [](int) {};
    TForm1 pencere;
    pencere.bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");  // nothing listens there
    std::puts("hazir");
    std::fflush(stdout);
    if (yol == QLatin1String("vazgec")) {
        SunucuBaglantisi b;
        TSonucBilgisi s;
        Tgirisform form(b, s);
        form.Button2Click();
    } else if (yol == QLatin1String("reddet")) {
        // The login window closed without OK.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        });
        pencere.GirisYap();
    } else if (yol == QLatin1String("cikis")) {
        pencere.G1->trigger();
    } else if (yol == QLatin1String("kapat")) {
        pencere.show();
        QTimer::singleShot(0, [&] { pencere.close(); });
        QTimer::singleShot(3000, [] {
            std::puts("acik");
            std::fflush(stdout);
        });
        return app.exec();
    }
    std::puts("donmedi");
    return 3;
}
