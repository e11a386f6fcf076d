#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <cstdio>

#include "Unit1.h"
#include "girispencereleri.h"
#include "stil.h"
#include "yerel.h"
#include "yerlesim.h"

namespace {
// With VELMORA_ACILIS_IZI set, the program tells on stderr when the login window and the
// main window are first painted, in milliseconds since it started (for the start-up
// benchmark).
class AcilisIzi : public QObject {
  public:
    explicit AcilisIzi(QElapsedTimer* saat) : saat_(saat) {}
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() &&
            static_cast<QWidget*>(nesne)->isWindow()) {
            const QString ad = nesne->objectName();
            const char* iz = ad == QLatin1String("girisform") ? "giris"
                             : ad == QLatin1String("Form1")   ? "anapencere"
                                                              : nullptr;
            if (iz && !gorulen_.contains(ad)) {
                gorulen_ << ad;
                std::fprintf(stderr, "%s %lld\n", iz, static_cast<long long>(saat_->elapsed()));
                std::fflush(stderr);
            }
        }
        return false;
    }

  private:
    QElapsedTimer* saat_;
    QStringList gorulen_;
};
}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer saat;
    saat.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // The installed menu entry, which the desktop matches the windows to.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.velmora.Velmora"));
    AcilisIzi iz(&saat);
    if (qEnvironmentVariableIsSet("VELMORA_ACILIS_IZI")) app.installEventFilter(&iz);
    velmora::YerelAyarlariKur(app);
    velmora::StilUygula();
    velmora::pencereleriEkranaSigdir();
    velmora::GirisPencereleriniKur();
    velmora::TForm1 pencere(true);
    if (!pencere.GirisYap()) return 0;
    // Maximised; without a window manager to do it, sized to the screen.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        pencere.setGeometry(ekran->availableGeometry());
    pencere.showMaximized();
    pencere.BaslangicYukle();
    return app.exec();
}
