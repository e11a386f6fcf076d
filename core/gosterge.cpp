/*
 * Paints a ring of twelve spokes whose fading pattern moves on by one spoke every 80 ms, about one
 * turn a second. The timer only advances the step and asks for a repaint; painting derives each
 * spoke's opacity from that step.
 */
#include "gosterge.h"

#include <QPainter>
#include <cmath>

namespace velmora {

EtkinlikGostergesi::EtkinlikGostergesi(QWidget* ust) : QWidget(ust) {
    setFixedSize(28, 33);
    setVisible(false);
    zamanlayici_.setInterval(80);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] {
        adim_ = (adim_ + 1) % 12;
        update();
    });
}

void EtkinlikGostergesi::GosterAnim() {
    show();
    zamanlayici_.start();
}

void EtkinlikGostergesi::GizleDurdur() {
    hide();
    zamanlayici_.stop();
}

void EtkinlikGostergesi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF m(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        const double a = (i * 30 - 90) * M_PI / 180.0;
        QColor c(110, 58, 160);
        // Adding 12 keeps the remainder from going negative: at step 3, spoke 3 gets 0.15 and
        // spoke 2 gets 11/11, so full opacity.
        c.setAlphaF(0.15 + 0.85 * ((i - adim_ + 12) % 12) / 11.0);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m + QPointF(std::cos(a) * 5, std::sin(a) * 5),
                   m + QPointF(std::cos(a) * 11, std::sin(a) * 11));
    }
}

}  // namespace velmora
