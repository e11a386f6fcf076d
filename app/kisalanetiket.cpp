/*
 * The cut text is never stored: painting and the tooltip each derive it from text() and the
 * current width.
 */
#include "kisalanetiket.h"

#include <QPainter>
#include <QStyle>

namespace velmora {

void KisalanEtiket::setKisalt(bool evet) {
    if (evet == kisalt_) return;
    kisalt_ = evet;
    setWordWrap(!evet);
    ipucuYaz();
    // The minimum size hint depends on the mode, so the layout must ask again.
    updateGeometry();
    update();
}

QString KisalanEtiket::gorunenMetin() const {
    if (!kisalt_) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void KisalanEtiket::ipucuYaz() {
    // The empty string clears an earlier tooltip once the text fits or cutting is off.
    setToolTip(kisalt_ && gorunenMetin() != text() ? text() : QString());
}

void KisalanEtiket::paintEvent(QPaintEvent* e) {
    if (!kisalt_) return QLabel::paintEvent(e);
    ipucuYaz();  // the text may have changed since the last size
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          gorunenMetin(), foregroundRole());
}

void KisalanEtiket::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ipucuYaz();
}

QSize KisalanEtiket::minimumSizeHint() const {
    // Cut, it asks for no more than a few characters' room.
    if (!kisalt_) return QLabel::minimumSizeHint();
    // QLabel's own hint would keep the unwrapped label as wide as its whole text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("MMM…")), fontMetrics().height()};
}

}  // namespace velmora
