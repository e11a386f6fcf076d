#include <QApplication>
#include <QScreen>

#include "Unit1.h"
#include "stil.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    velmora::StilUygula();
    velmora::TForm1 pencere;
    if (!pencere.GirisYap()) return 0;
    // Maximised; without a window manager to do it, sized to the screen.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        pencere.setGeometry(ekran->availableGeometry());
    pencere.showMaximized();
    pencere.BaslangicYukle();
    return app.exec();
}
