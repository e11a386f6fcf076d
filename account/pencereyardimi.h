#pragma once

#include <QString>

#include "yerlesim.h"  // placement: ekranaYay, ortala

#include <initializer_list>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

// What the account's detail windows share: value labels, named buttons.

// A selectable value label named `ad`.
QLabel* degerEtiketi(QWidget* ust, const char* ad);
// A titled box of caption and value rows, each value a label as degerEtiketi makes it.
struct DegerSatiri {
    const char* etiket;
    QLabel** deger;
    const char* ad;
};
QGroupBox* degerKutusu(QWidget* ust, const QString& baslik,
                       std::initializer_list<DegerSatiri> satirlar);
// A push button named `ad`.
QPushButton* adliDugme(QWidget* ust, const QString& metin, const char* ad);

}  // namespace velmora
