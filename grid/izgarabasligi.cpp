/*
 * Gives the grid's header a filter button in each filterable section and keeps room for it beside
 * the caption. A press on the button opens the column's filter menu; any other press goes on to
 * QHeaderView for sorting, dragging or resizing. While QHeaderView handles the mouse, elle_ is
 * set, which tells a resize by hand from one by the program. Sizing, the fit test and the tooltip
 * count the same button width.
 */
#include "izgarabasligi.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "izgara.h"

namespace velmora {

FiltreBasligi::FiltreBasligi(IzgaraGorunumu* izgara)
    : QHeaderView(Qt::Horizontal, izgara), izgara_(izgara) {
    // A QHeaderView made by hand is not clickable by default, and without this a click would not
    // sort.
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

// The range is tested before the column list is indexed. An index out of range answers true, so
// mousePressEvent rules out -1 itself.
bool FiltreBasligi::filtrelenir(int bolum) const {
    const IzgaraModeli* m = izgara_->modeli();
    return bolum < 0 || bolum >= m->columnCount() || m->kolonlar()[std::size_t(bolum)].filtrelenir;
}

// In viewport coordinates, so it follows scrolling. A section at 0 that is 100 wide gives x 86 to
// 97; mousePressEvent widens this to 83 to 100, which reaches the resize edge.
QRect FiltreBasligi::dugme(int bolum) const {
    const int x = sectionViewportPosition(bolum) + sectionSize(bolum) - 14;
    return {x, height() / 2 - 5, 12, 10};
}
void FiltreBasligi::paintSection(QPainter* p, const QRect& r, int bolum) const {
    p->save();
    QHeaderView::paintSection(p, r, bolum);
    p->restore();
    if (!filtrelenir(bolum)) return;
    const bool etkin = izgara_->filtre()->filtreli(bolum);
    QPolygon ucgen;
    const QRect d(r.right() - 13, r.center().y() - 3, 9, 6);
    ucgen << d.topLeft() << d.topRight() << QPoint(d.center().x(), d.bottom());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(etkin ? QColor(0xd3, 0x54, 0x00) : palette().color(QPalette::Mid));
    p->drawPolygon(ucgen);
    p->restore();
}
void FiltreBasligi::mousePressEvent(QMouseEvent* e) {
    const int bolum = logicalIndexAt(e->pos());
    // The section's right edge is the handle that resizes it, even where the button's
    // generous target reaches it.
    const int kenar = bolum >= 0 ? sectionViewportPosition(bolum) + sectionSize(bolum) : 0;
    // With a grip margin of 4 and an edge at 100, a press at x 96 is the handle's and one at 95
    // can be the button's.
    const bool tutamak =
        bolum >= 0 && kenar - e->pos().x() <= style()->pixelMetric(QStyle::PM_HeaderGripMargin);
    if (bolum >= 0 && !tutamak && filtrelenir(bolum) &&
        dugme(bolum).adjusted(-3, -6, 3, 6).contains(e->pos())) {
        // The base class does not see this press, so opening the menu neither sorts nor starts a
        // drag, and elle_ stays as it was.
        QMenu* m = izgara_->filtreMenusu(bolum, this);
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->popup(mapToGlobal(QPoint(sectionViewportPosition(bolum), height())));
        return;
    }
    elle_ = true;
    QHeaderView::mousePressEvent(e);
}
void FiltreBasligi::mouseReleaseEvent(QMouseEvent* e) {
    // The flag falls only after the base class is done, so a resize made while it handles the
    // release still counts as the user's.
    QHeaderView::mouseReleaseEvent(e);
    elle_ = false;
}
void FiltreBasligi::mouseDoubleClickEvent(QMouseEvent* e) {
    elle_ = true;
    QHeaderView::mouseDoubleClickEvent(e);
    elle_ = false;
}
void FiltreBasligi::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* m = izgara_->kolonSecici(this);
    // popup returns at once, so the menu has to delete itself when it closes.
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(e->globalPos());
}

QSize FiltreBasligi::sectionSizeFromContents(int bolum) const {
    // Every reset of the model asks again for each section's size (the header's size hint is
    // dropped with it), and laying the captions out anew was a third of a millisecond of each
    // reload. A section's size follows from its caption and the header's font, style,
    // resolution and sort indicator; sections with a font, an icon or a size of their own
    // are measured each time.
    const QAbstractItemModel* m = model();
    const Qt::Orientation yon = orientation();
    // Without a model this is true, which also keeps the caption lookup below from using a null
    // pointer.
    const bool kendine = !m || m->headerData(bolum, yon, Qt::SizeHintRole).isValid() ||
                         m->headerData(bolum, yon, Qt::FontRole).isValid() ||
                         m->headerData(bolum, yon, Qt::DecorationRole).isValid();
    QString baslik;
    if (!kendine) {
        baslik = m->headerData(bolum, yon, Qt::DisplayRole).toString();
        const BoyDurumu durum{font(), style(), logicalDpiY(), isSortIndicatorShown()};
        if (!(durum == boyDurumu_)) {
            boylar_.clear();
            boyDurumu_ = durum;
        }
        const auto bulunan = boylar_.constFind(baslik);
        if (bulunan != boylar_.cend()) return *bulunan;
    }
    QSize boy = QHeaderView::sectionSizeFromContents(bolum);
    // Added before the size is stored, so a cached size already holds the button's room: a section
    // measured at 60 is kept and returned as 76.
    boy.rwidth() += kDugmePayi;
    if (!kendine) {
        if (boylar_.size() >= 1000) boylar_.clear();
        boylar_.insert(baslik, boy);
    }
    return boy;
}

int FiltreBasligi::gerekenGenislik(int bolum) const {
    const QString baslik =
        model() ? model()->headerData(bolum, orientation()).toString() : QString();
    // A 50 pixel caption with a header margin of 4 needs 50 + 16 + 8 = 74.
    return fontMetrics().horizontalAdvance(baslik) + kDugmePayi +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

bool FiltreBasligi::baslikSigiyor(int bolum) const {
    return gerekenGenislik(bolum) <= sectionSize(bolum);
}

QString FiltreBasligi::ipucu(int bolum) const {
    if (bolum < 0 || !model() || baslikSigiyor(bolum)) return {};
    return model()->headerData(bolum, orientation()).toString();
}

bool FiltreBasligi::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QString metin = ipucu(logicalIndexAt(h->pos()));
        if (metin.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), metin, this);
        // Tooltip events end here, so QHeaderView shows no tip of its own; an empty text also
        // takes down the tip of the section the mouse came from.
        return true;
    }
    return QHeaderView::viewportEvent(e);
}

}  // namespace velmora
