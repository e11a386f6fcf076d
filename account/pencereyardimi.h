#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

// What the account's detail windows share: value labels, named buttons, placement.

// A selectable value label named `ad`.
QLabel* degerEtiketi(QWidget* ust, const char* ad);
// A push button named `ad`.
QPushButton* adliDugme(QWidget* ust, const QString& metin, const char* ad);
// `kenar` pixels from the screen's left and right edges, 150 less than its height, centred
// over the owner within the screen.
void ekranaYay(QWidget* pencere, int kenar);
// Centred over the owner (or the screen), kept on the screen.
void ortala(QWidget* pencere);

}  // namespace velmora
