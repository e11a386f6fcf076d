/*
 * Lays a fixed amethyst palette over the Fusion style and installs both for the application, or
 * leaves the look alone when Fusion cannot be had.
 */
#include "stil.h"

#include <QApplication>
#include <QStyleFactory>

#include "mesaj.h"

namespace velmora {

AmethystKamri::AmethystKamri() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("Amethyst Kamri"));
}

void AmethystKamri::polish(QPalette& p) {
    const QColor ametist(0x6e, 0x3a, 0xa0), acik(0xf4, 0xef, 0xf8), orta(0xe4, 0xd8, 0xee);
    p.setColor(QPalette::Window, acik);
    p.setColor(QPalette::WindowText, QColor(0x2b, 0x1a, 0x3a));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf3, 0xfb));
    p.setColor(QPalette::Button, orta);
    p.setColor(QPalette::ButtonText, QColor(0x2b, 0x1a, 0x3a));
    p.setColor(QPalette::Highlight, ametist);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xe6));
    p.setColor(QPalette::Link, ametist);
    // setColor without a group fills every group, so these disabled tones must come after the
    // general ones.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x8f, 0xa5));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x8f, 0xa5));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0x8f, 0xa5));
}

bool StilUygula() {
    auto* stil = new AmethystKamri;
    // A proxy style without a given base falls back to a default one, so the name is checked as
    // well as the pointer.
    if (!stil->baseStyle() ||
        stil->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        delete stil;
        MesajGoster(
            QStringLiteral(
                "\"Amethyst Kamri\" görünümü uygulanamadı; varsayılan görünüm kullanılacak."),
            mtHata);
        return false;
    }
    // The application takes ownership of the style here, so only the failure path above deletes
    // it.
    QApplication::setStyle(stil);
    // Fusion's palette comes first, so roles that polish leaves out keep matching values.
    QApplication::setPalette(stil->standardPalette());
    QPalette p = QApplication::palette();
    stil->polish(p);
    QApplication::setPalette(p);
    return true;
}

}  // namespace velmora
