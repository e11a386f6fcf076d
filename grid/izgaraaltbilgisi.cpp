#include "izgaraaltbilgisi.h"

#include <QHeaderView>
#include <QPainter>

#include "izgara.h"

namespace velmora {

IzgaraAltBilgisi::IzgaraAltBilgisi(IzgaraGorunumu* izgara) : QWidget(izgara), izgara_(izgara) {
    setAutoFillBackground(true);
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
        if (k < 0 || izgara_->isColumnHidden(k)) continue;
        const int x = baslik->sectionViewportPosition(k);
        p.drawText(QRect(x + 3, 0, baslik->sectionSize(k) - 6, height()),
                   Qt::AlignRight | Qt::AlignVCenter, izgara_->ozetMetni(o.kolon));
    }
}

}  // namespace velmora
