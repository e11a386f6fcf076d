#include "kayanyazi.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "icerikkurallari.h"

namespace velmora {

QVariant GuvenliBelge::loadResource(int, const QUrl&) {
    return {};
}

KayanYazi::KayanYazi(QWidget* ust) : QWidget(ust), belge_(this) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    setFont(f);
    belge_.setDefaultFont(f);
    belge_.setDocumentMargin(0);
    setMouseTracking(true);
    // It paints its own background, so nothing beneath is painted again at every step.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoFillBackground(false);
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    zamanlayici_.setInterval(kAdimMs);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] {
        const int donem = resim_.isNull() ? 0 : resim_.width() + kAra;
        --konum_;
        // Endless: once a whole pass has gone by, the same picture follows 100 pixels on.
        if (donem > 0 && konum_ <= -donem) konum_ += donem;
        // The picture is periodic: moving what is on screen one pixel and drawing the one
        // new column is the same as drawing it all again, at a fraction of the cost.
        if (isVisible() && !resim_.isNull()) scroll(-1, 0);
    });
}

void KayanYazi::setMetin(const QString& html) {
    zamanlayici_.stop();
    html_ = html.trimmed().isEmpty() ? QString() : html;
    // Plain text shows exactly as it came (blanks and "<" included); markup as markup.
    if (Qt::mightBeRichText(html_))
        belge_.setHtml(kayanYaziHtml(html_));
    else
        belge_.setPlainText(html_);
    belge_.setTextWidth(-1);
    setAccessibleName(belge_.toPlainText());
    ciz();
    konum_ = width();
    baslat();
    update();
}

void KayanYazi::baslat() {
    zamanlayici_.start();
}

void KayanYazi::ciz() {
    if (html_.isEmpty()) {
        resim_ = QPixmap();
        return;
    }
    const qreal oran = devicePixelRatioF();
    const QSizeF boy = belge_.size();
    resim_ = QPixmap(QSize(qCeil(boy.width() * oran), qCeil(boy.height() * oran)));
    resim_.setDevicePixelRatio(oran);
    resim_.fill(Qt::transparent);
    QPainter p(&resim_);
    QAbstractTextDocumentLayout::PaintContext baglam;
    baglam.palette = palette();
    belge_.documentLayout()->draw(&p, baglam);
}

int KayanYazi::ustBosluk() const {
    return resim_.isNull() ? 0
                           : (height() - qRound(resim_.height() / resim_.devicePixelRatio())) / 2;
}

void KayanYazi::paintEvent(QPaintEvent* olay) {
    QPainter p(this);
    p.fillRect(olay->rect(), palette().window());
    if (resim_.isNull()) return;
    const int genislik = qRound(resim_.width() / resim_.devicePixelRatio());
    const int y = ustBosluk();
    for (int x = konum_; x < width(); x += genislik + kAra)
        if (x + genislik > 0) p.drawPixmap(x, y, resim_);
}

QUrl KayanYazi::baglantiAt(const QPoint& nokta) const {
    if (resim_.isNull()) return {};
    const int genislik = qRound(resim_.width() / resim_.devicePixelRatio());
    const int donem = genislik + kAra;
    int x = nokta.x() - konum_;
    if (x < 0) return {};
    x %= donem;
    if (x >= genislik) return {};
    const QString bag = belge_.documentLayout()->anchorAt(QPointF(x, nokta.y() - ustBosluk()));
    return bag.isEmpty() ? QUrl() : QUrl(bag);
}

void KayanYazi::mouseMoveEvent(QMouseEvent* olay) {
    setCursor(acilabilirBaglanti(baglantiAt(olay->position().toPoint())) ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(olay);
}

void KayanYazi::mouseReleaseEvent(QMouseEvent* olay) {
    const QUrl adres = baglantiAt(olay->position().toPoint());
    // Only a web address, and only on the user's click: the markup opens nothing else.
    if (olay->button() == Qt::LeftButton && acilabilirBaglanti(adres)) emit baglantiTiklandi(adres);
    QWidget::mouseReleaseEvent(olay);
}

void KayanYazi::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::PaletteChange) ciz();
    QWidget::changeEvent(olay);
}

}  // namespace velmora
