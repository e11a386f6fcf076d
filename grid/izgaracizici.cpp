#include "izgaracizici.h"

#include <QApplication>
#include <QStyleOptionButton>

#include "izgara.h"

namespace velmora {

OdakCercevesiz::OdakCercevesiz(const bool* cerceve, IzgaraGorunumu* izgara)
    : QStyledItemDelegate(izgara), cerceve_(cerceve), izgara_(izgara) {}

void OdakCercevesiz::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    QStyleOptionViewItem k = o;
    if (!*cerceve_) k.state &= ~QStyle::State_HasFocus;
    const auto& tanim = izgara_->modeli()->kolon(i.column());
    const bool simgeKolonu = tanim.tur == KolonTanimi::Tur::DurumSimgesi ||
                             tanim.tur == KolonTanimi::Tur::EvetHayirSimgesi;
    if (!simgeKolonu && tanim.tur != KolonTanimi::Tur::Ozel && tanim.tur != KolonTanimi::Tur::Dugme)
        return QStyledItemDelegate::paint(p, k, i);  // the common case, options filled once
    initStyleOption(&k, i);
    const int kaynak = izgara_->filtre()->mapToSource(i).row();
    if (tanim.tur == KolonTanimi::Tur::Ozel && tanim.ciz) return tanim.ciz(p, k, kaynak);
    if (tanim.tur == KolonTanimi::Tur::Dugme) {
        QStyleOptionButton d;
        d.rect = k.rect.adjusted(2, 2, -2, -2);
        d.text = tanim.dugmeMetni;
        d.icon = tanim.dugmeSimgesi;
        d.iconSize = QSize(16, 16);
        d.state = QStyle::State_Enabled | QStyle::State_Raised;
        d.palette = k.palette;
        (k.widget ? k.widget->style() : QApplication::style())
            ->drawControl(QStyle::CE_PushButton, &d, p, k.widget);
        return;
    }
    if (k.text.isEmpty() && !k.icon.isNull()) {
        // An icon alone (stock state, yes/no) sits where the column's alignment puts it.
        const QIcon simge = k.icon;
        k.icon = QIcon();
        k.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &k, p, k.widget);
        const QSize boy = k.decorationSize;
        const QRect alan =
            QStyle::alignedRect(k.direction, k.displayAlignment, boy, k.rect.adjusted(3, 0, -3, 0));
        simge.paint(p, alan);
        return;
    }
    QStyledItemDelegate::paint(p, k, i);
}

}  // namespace velmora
