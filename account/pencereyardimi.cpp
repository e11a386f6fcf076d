/*
 * Factories for the labels, boxes and buttons of detail windows, created under the caller's parent
 * so that Qt deletes them with it.
 */
#include "pencereyardimi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace velmora {

QLabel* degerEtiketi(QWidget* ust, const char* ad) {
    auto* l = new QLabel(ust);
    l->setObjectName(QString::fromUtf8(ad));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setTextFormat(Qt::PlainText);  // the server's data, never markup
    return l;
}

QGroupBox* degerKutusu(QWidget* ust, const QString& baslik,
                       std::initializer_list<DegerSatiri> satirlar) {
    auto* kutu = new QGroupBox(baslik, ust);
    auto* izgara = new QGridLayout(kutu);
    int satir = 0;
    // Each new value label is handed out through the row's `deger`, which must therefore point at
    // a live pointer. Caption and value share one grid row, and `satir` goes up once per entry.
    for (const DegerSatiri& s : satirlar) {
        *s.deger = degerEtiketi(kutu, s.ad);
        izgara->addWidget(new QLabel(QString::fromUtf8(s.etiket), kutu), satir, 0);
        izgara->addWidget(*s.deger, satir++, 1);
    }
    izgara->setColumnStretch(1, 1);
    return kutu;
}

QPushButton* adliDugme(QWidget* ust, const QString& metin, const char* ad) {
    auto* b = new QPushButton(metin, ust);
    b->setObjectName(QString::fromUtf8(ad));
    return b;
}

}  // namespace velmora
