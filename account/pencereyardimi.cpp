#include "pencereyardimi.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace velmora {

namespace {
QRect ekranAlani(const QWidget* pencere) {
    const QWidget* sahip = pencere->parentWidget();
    return (sahip ? sahip->screen() : pencere->screen())->availableGeometry();
}
}  // namespace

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

void ekranaYay(QWidget* pencere, int kenar) {
    const QRect alan = ekranAlani(pencere);
    pencere->resize(std::max(400, alan.width() - 2 * kenar), std::max(300, alan.height() - 150));
    ortala(pencere);
}

void ortala(QWidget* pencere) {
    const QWidget* sahip = pencere->parentWidget();
    const QRect alan = ekranAlani(pencere);
    QRect r = pencere->frameGeometry();
    r.moveCenter(sahip ? sahip->frameGeometry().center() : alan.center());
    const int x =
        std::clamp(r.left(), alan.left(), std::max(alan.left(), alan.right() - r.width()));
    const int y = std::clamp(r.top(), alan.top(), std::max(alan.top(), alan.bottom() - r.height()));
    pencere->move(x, y);
}

}  // namespace velmora
