#include "pencereyardimi.h"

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

QPushButton* adliDugme(QWidget* ust, const QString& metin, const char* ad) {
    auto* b = new QPushButton(metin, ust);
    b->setObjectName(QString::fromUtf8(ad));
    return b;
}

}  // namespace velmora
