/*
 * A timer moves an x offset and asks for a repaint; painting draws the document there.
 */
#include "kayanyazi.h"

#include <QPainter>

namespace velmora {

KayanYazi::KayanYazi(QWidget* ust) : QWidget(ust) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    setFont(f);
    belge_.setDefaultFont(f);
    belge_.setDocumentMargin(0);
    zamanlayici_.setInterval(30);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] {
        konum_ -= 2;
        // Wraps once the text has wholly left: 300 pixels wide, it restarts at the right edge on
        // reaching -302.
        if (konum_ < -belge_.idealWidth()) konum_ = width();
        update();
    });
}

void KayanYazi::setMetin(const QString& html) {
    html_ = html;
    belge_.setHtml(html);
    // -1 turns wrapping off, so idealWidth() measures the unwrapped text.
    belge_.setTextWidth(-1);
    konum_ = width();
    if (html.isEmpty())
        zamanlayici_.stop();
    else
        zamanlayici_.start();
    update();
}

void KayanYazi::paintEvent(QPaintEvent*) {
    if (html_.isEmpty()) return;
    QPainter p(this);
    p.translate(konum_, (height() - belge_.size().height()) / 2);
    belge_.drawContents(&p);
}

}  // namespace velmora
