#include "kayanyazi.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCursor>
#include <QtMath>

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
        const int donem = genislik_ > 0 ? genislik_ + kAra : 0;
        --konum_;
        // Endless: once a whole pass has gone by, the same text follows 100 pixels on.
        if (donem > 0 && konum_ <= -donem) konum_ += donem;
        // Moving what is on screen one pixel and drawing the one new column is the same as
        // drawing it all again, at a fraction of the cost.
        if (isVisible() && genislik_ > 0) scroll(-1, 0);
    });
}

void KayanYazi::setMetin(const QString& html) {
    zamanlayici_.stop();
    html_ = html.trimmed().isEmpty() ? QString() : html;
    // Plain text shows exactly as it came (blanks and "<" included), on one line; markup as
    // markup, whatever line it starts on.
    if (kayanYaziIsaretli(html_)) {
        // Markup beyond what can show is not even read: cut well past the limit (tags take
        // room too), before any tag left open there.
        QString kesik = html_;
        if (kesik.size() > 8 * kEnUzunKayanYazi) {
            kesik.truncate(8 * kEnUzunKayanYazi);
            const qsizetype acik = kesik.lastIndexOf(u'<');
            if (acik > kesik.lastIndexOf(u'>')) kesik.truncate(acik);
        }
        belge_.setHtml(kayanYaziHtml(kesik));
    } else {
        QString duz = html_;
        duz.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
        belge_.setPlainText(duz.left(kEnUzunKayanYazi + 1));
    }
    // What is kept shows; the rest gives way to an ellipsis.
    if (belge_.characterCount() - 1 > kEnUzunKayanYazi) {
        QTextCursor c(&belge_);
        c.setPosition(kEnUzunKayanYazi);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("…"));
    }
    belge_.setTextWidth(-1);
    setAccessibleName(belge_.toPlainText());
    olc();
    konum_ = width();
    baslat();
    update();
}

void KayanYazi::baslat() {
    zamanlayici_.start();
}

void KayanYazi::olc() {
    if (html_.isEmpty()) {
        genislik_ = yukseklik_ = 0;
        return;
    }
    const QSizeF boy = belge_.size();
    genislik_ = qCeil(boy.width());
    yukseklik_ = qCeil(boy.height());
    karolar_.clear();
}

int KayanYazi::ustBosluk() const {
    return genislik_ > 0 ? (height() - yukseklik_) / 2 : 0;
}

const QPixmap& KayanYazi::karo(int sira) {
    if (const auto it = karolar_.find(sira); it != karolar_.end()) return it->second;
    // Only the tiles in sight are kept: the text itself can be far wider than the screen.
    if (karolar_.size() >= kEnCokKaro) karolar_.clear();
    const qreal oran = devicePixelRatioF();
    const int sol = sira * kKaroGenisligi;
    const int genislik = std::min(kKaroGenisligi, genislik_ - sol);
    QPixmap resim(QSize(qCeil(genislik * oran), qCeil(yukseklik_ * oran)));
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.translate(-sol, 0);
    QAbstractTextDocumentLayout::PaintContext baglam;
    baglam.palette = palette();
    baglam.clip = QRectF(sol, 0, genislik, yukseklik_);
    p.setClipRect(baglam.clip);
    belge_.documentLayout()->draw(&p, baglam);
    return karolar_.emplace(sira, std::move(resim)).first->second;
}

void KayanYazi::paintEvent(QPaintEvent* olay) {
    QPainter p(this);
    const QRect alan = olay->rect();
    p.fillRect(alan, palette().window());
    if (genislik_ <= 0) return;
    const int y = ustBosluk();
    // Each pass that reaches into the rectangle to paint, tile by tile.
    for (int x = konum_; x <= alan.right(); x += genislik_ + kAra) {
        if (x + genislik_ <= alan.left()) continue;
        const int ilk = std::max(0, (alan.left() - x) / kKaroGenisligi);
        const int son =
            std::min((genislik_ - 1) / kKaroGenisligi, (alan.right() - x) / kKaroGenisligi);
        for (int i = ilk; i <= son; ++i)
            p.drawPixmap(x + i * kKaroGenisligi, y, karo(i));
    }
}

QUrl KayanYazi::baglantiAt(const QPoint& nokta) const {
    if (genislik_ <= 0) return {};
    const int donem = genislik_ + kAra;
    int x = nokta.x() - konum_;
    if (x < 0) return {};
    x %= donem;
    if (x >= genislik_) return {};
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
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::PaletteChange) {
        karolar_.clear();
        olc();
        update();
    }
    QWidget::changeEvent(olay);
}

}  // namespace velmora
