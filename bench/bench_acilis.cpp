// Start-up: from the program's start to the login window painted (medians of repeated
// runs of the real program), beside a minimal Qt Widgets program (the floor) in the same
// run; and from "Giriş" to the main window painted, against the reference server on
// loopback.
//
//   build/bench/bench_acilis [runs=15]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "Unit1.h"
#include "baglanti.h"
#include "girisformu.h"
#include "kimlik.h"
#include "mesaj.h"
#include "olcum.h"
#include "ortam.h"
#include "referanssunucu.h"

using namespace velmora;

namespace {
// Runs `program` until it reports its first window painted: the milliseconds from the
// launch (loading its libraries included) to that report.
double ilkBoyama(const QString& program) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("VELMORA_ACILIS_IZI"), QStringLiteral("1"));
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(ortam);
    p.setReadChannel(QProcess::StandardError);
    const auto bas = olcum::Saat::now();
    p.start(program, {});
    QByteArray cikti;
    while (!cikti.contains("giris ") && p.waitForReadyRead(10000))
        cikti += p.readAllStandardError();
    const double ms = olcum::gecenMs(bas);
    p.kill();
    p.waitForFinished();
    return cikti.contains("giris ") ? ms : -1;
}

// Notes that the watched widget received a paint event. Returning false lets the event go on to
// the widget, so the painting itself still happens.
class BoyamaBekleyici : public QObject {
  public:
    bool boyandi = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) boyandi = true;
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int tur = argc > 1 ? std::atoi(argv[1]) : 15;
    const QString dizin = QCoreApplication::applicationDirPath();
    const QString velmora = QDir(dizin).filePath(QStringLiteral("../app/velmora"));
    const QString bos = QDir(dizin).filePath(QStringLiteral("bos_pencere"));
    std::vector<double> program, taban;
    for (int i = 0; i < tur; ++i) {
        program.push_back(ilkBoyama(velmora));
        taban.push_back(ilkBoyama(bos));
    }
    const double p50 = olcum::yuzdelik(program, 50), t50 = olcum::yuzdelik(taban, 50);
    std::printf(
        "start to login window painted: median %.1f ms; minimal Qt Widgets program: median %.1f "
        "ms; ratio %.2f (goal <= 1.2)\n",
        p50, t50, p50 / t50);
    olcum::tabloSatiri("start to login window painted", olcum::bicim("%.1f ms", p50),
                       olcum::bicim("%.1f ms minimal Qt Widgets program", t50),
                       olcum::bicim("%.2f", p50 / t50), "<= 1.2", p50 / t50 <= 1.2);

    // "Giriş" to the main window painted, in this process against the reference server.
    // The logins here write their settings under the test folders, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir gecici;
    appserver::ReferansAyarlari a;
    a.ag.port = 0;
    a.veritabani = gecici.filePath(QStringLiteral("acilis.db")).toStdString();
    a.parcaSayisi = 1000;
    appserver::ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();
    QDir().mkpath(gecici.filePath(QStringLiteral("kok/sys/block/sda/device")));
    QFile seri(gecici.filePath(QStringLiteral("kok/sys/block/sda/device/serial")));
    seri.open(QIODevice::WriteOnly);
    seri.write("WS-MUSTERI");
    seri.close();
    ortamiDegistir()->sistemKoku = gecici.filePath(QStringLiteral("kok"));
    yapilandirma().sunucuGenel = QStringLiteral("127.0.0.1");
    yapilandirma().sunucuYerel = QStringLiteral("127.0.0.1");
    yapilandirma().port = QString::number(port);
    yapilandirma().ipAdresi = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    ortamiDegistir()->mesaj = [](const MesajIstegi& m) {
        std::fprintf(stderr, "message: %s\n", qPrintable(m.metin));
        return int(mrTamam);
    };
    // The opening advertisements (a modal window after the main window is shown) are closed
    // as soon as they open: the measure ends at the main window's first paint.
    QTimer reklamKapatici;
    QObject::connect(&reklamKapatici, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    reklamKapatici.start(5);
    std::vector<double> giris;
    for (int i = 0; i < tur; ++i) {
        TForm1 pencere;
        Tgirisform form(pencere.bagc, pencere.sbilgi);
        form.adi->setText(QStringLiteral("MUSTERI"));
        form.sifre->setText(QStringLiteral("1234"));
        QSignalSpy kabul(&form, &QDialog::accepted);
        const auto bas = olcum::Saat::now();
        form.Button1Click();
        if (!kabul.wait(10000)) return 1;
        pencere.MusteriTipineUyarla(pencere.sbilgi.MusteriTipi());
        BoyamaBekleyici b;
        pencere.installEventFilter(&b);
        pencere.resize(1280, 800);
        pencere.show();
        pencere.BaslangicYukle();
        while (!b.boyandi)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        giris.push_back(olcum::gecenMs(bas));
    }
    std::printf(
        "\"Giriş\" to main window painted (reference server on loopback): median %.0f ms, p90 %.0f "
        "ms\n",
        olcum::yuzdelik(giris, 50), olcum::yuzdelik(giris, 90));
    sunucu.sunucu().durdur();
    return 0;
}
