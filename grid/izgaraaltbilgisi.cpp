/*
 * Paints the grid's summaries in bold on a strip of its own. Texts, columns and section positions
 * are read from the grid and its header at each paint, so nothing is kept here that could go
 * stale.
 */
#include "izgaraaltbilgisi.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "izgara.h"
#include "izgaracizici.h"

namespace velmora {

IzgaraAltBilgisi::IzgaraAltBilgisi(IzgaraGorunumu* izgara) : QWidget(izgara), izgara_(izgara) {
    setAutoFillBackground(true);
}

// Measures in the same bold font as paintEvent, plus both margins and a spare pixel: a 40 pixel
// text asks for 47, of which paintEvent leaves it 47 - 6 = 41.
int IzgaraAltBilgisi::gerekenGenislik(int kolon) const {
    QFont f = font();
    f.setBold(true);
    const QFontMetrics olcer(f);
    int enGenis = 0;
    for (const auto& o : izgara_->ozetler_)
        if (izgara_->model_->kolonBul(o.kolon) == kolon)
            enGenis = std::max(
                enGenis, olcer.horizontalAdvance(izgara_->ozetMetni(o.kolon)) + 2 * kOzetPayi + 1);
    return enGenis;
}

void IzgaraAltBilgisi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(QPalette::ButtonText));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    auto* baslik = izgara_->horizontalHeader();
    for (const auto& o : izgara_->ozetler_) {
        const int k = izgara_->model_->kolonBul(o.kolon);
        // A summary whose column is not found or is hidden is skipped.
        if (k < 0 || izgara_->isColumnHidden(k)) continue;
        const int x = baslik->sectionViewportPosition(k);
        const int genislik = baslik->sectionSize(k) - 2 * kOzetPayi;
        p.drawText(QRect(x + kOzetPayi, 0, genislik, height()), Qt::AlignRight | Qt::AlignVCenter,
                   sigmayanSayi(izgara_->ozetMetni(o.kolon), p.fontMetrics(), genislik));
    }
}

}  // namespace velmora
