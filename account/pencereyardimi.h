#pragma once

#include <QString>

#include "yerlesim.h"  // placement: ekranaYay, ortala

class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

// What the account's detail windows share: value labels, named buttons.

// A selectable value label named `ad`.
QLabel* degerEtiketi(QWidget* ust, const char* ad);
// A push button named `ad`.
QPushButton* adliDugme(QWidget* ust, const QString& metin, const char* ad);

}  // namespace velmora
