#include "kayanyazi.h"

#include <QAbstractTextDocumentLayout>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCursor>
#include <QWindow>
#include <QtMath>

#include "icerikkurallari.h"

namespace velmora {

QVariant GuvenliBelge::loadResource(int, const QUrl&) {
    return {};
}

// The surface the text shows on: a window inside the widget, drawn here at each step with
// none of the window's widgets involved (their repaint was half the cost of a step).
class KayanYaziYuzeyi : public QWindow {
  public:
    explicit KayanYaziYuzeyi(KayanYazi* yazi) : yazi_(yazi), resim_(this) {
        setObjectName(QStringLiteral("kayanyaziyuzeyi"));
        // A click on a link leaves the keyboard where it was.
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }
    // One step: the text's rows drawn again where the text now is. From the tiles that costs
    // what moving the picture a pixel and drawing the new column did, and shows right on
    // every kind of screen (a moved picture did not show on X11).
    void kaydir() {
        // Above and below the text there is only the background, which does not move.
        const QRect satirlar =
            QRect(0, yazi_->ustBosluk(), width(), yazi_->yukseklik_) & QRect(QPoint(), size());
        if (isExposed() && !satirlar.isEmpty()) ciz(satirlar);
    }
    void tamamini() {
        if (isExposed()) ciz(QRect(QPoint(), size()));
    }

  protected:
    void exposeEvent(QExposeEvent*) override { tamamini(); }
    void resizeEvent(QResizeEvent*) override {
        resim_.resize(size());
        tamamini();
    }
    void mouseMoveEvent(QMouseEvent* olay) override {
        yazi_->fareKimildadi(olay->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* olay) override {
        yazi_->fareBirakildi(olay->button(), olay->position().toPoint());
    }

  private:
    void ciz(const QRect& alan) {
        resim_.beginPaint(alan);
        {
            QPainter p(resim_.paintDevice());
            yazi_->ciz(p, alan);
        }
        resim_.endPaint();
        resim_.flush(alan);
    }
    KayanYazi* yazi_;
    QBackingStore resim_;
};

KayanYazi::KayanYazi(QWidget* ust)
    : QWidget(ust),
      belge_(this),
      yuzey_(new KayanYaziYuzeyi(this)),
      yuzeyKabi_(QWidget::createWindowContainer(yuzey_, this)) {
    yuzeyKabi_->setFocusPolicy(Qt::NoFocus);
    // Clicks sent to the widget (rather than to the surface on screen) reach its handlers.
    yuzeyKabi_->setAttribute(Qt::WA_TransparentForMouseEvents);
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
        if (genislik_ > 0) yuzey_->kaydir();
    });
}

KayanYazi::~KayanYazi() {
    // The surface draws from this widget's text: it goes first.
    delete yuzeyKabi_;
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
    yuzey_->tamamini();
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
    ciz(p, olay->rect());
}

void KayanYazi::resizeEvent(QResizeEvent* olay) {
    yuzeyKabi_->setGeometry(rect());
    QWidget::resizeEvent(olay);
}

void KayanYazi::ciz(QPainter& p, const QRect& alan) {
    p.fillRect(alan, palette().window());
    if (genislik_ <= 0) return;
    const int y = ustBosluk();
    // Each pass that reaches into the rectangle to paint, tile by tile.
    for (int x = konum_; x <= alan.right(); x += genislik_ + kAra) {
        if (x + genislik_ <= alan.left()) continue;
        const int ilk = std::max(0, (alan.left() - x) / kKaroGenisligi);
        const int son =
            std::min((genislik_ - 1) / kKaroGenisligi, (alan.right() - x) / kKaroGenisligi);
        for (int i = ilk; i <= son; ++i) {
            // Only the tile's part inside the rectangle: what is around it stays as it was (a
            // text drawn again over itself would darken at its edges).
            const QRect yer(x + i * kKaroGenisligi, y,
                            std::min(kKaroGenisligi, genislik_ - i * kKaroGenisligi), yukseklik_);
            const QRect parca = yer & alan;
            if (parca.isEmpty()) continue;
            const QPixmap& resim = karo(i);
            const qreal oran = resim.devicePixelRatio();
            const QRectF kaynak = parca.translated(-yer.topLeft());
            p.drawPixmap(QRectF(parca), resim,
                         QRectF(kaynak.topLeft() * oran, kaynak.size() * oran));
        }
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

void KayanYazi::fareKimildadi(const QPoint& nokta) {
    const Qt::CursorShape imlec =
        acilabilirBaglanti(baglantiAt(nokta)) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    setCursor(imlec);
    yuzey_->setCursor(imlec);
}

void KayanYazi::fareBirakildi(Qt::MouseButton dugme, const QPoint& nokta) {
    const QUrl adres = baglantiAt(nokta);
    // Only a web address, and only on the user's click: the markup opens nothing else.
    if (dugme == Qt::LeftButton && acilabilirBaglanti(adres)) emit baglantiTiklandi(adres);
}

void KayanYazi::mouseMoveEvent(QMouseEvent* olay) {
    fareKimildadi(olay->position().toPoint());
    QWidget::mouseMoveEvent(olay);
}

void KayanYazi::mouseReleaseEvent(QMouseEvent* olay) {
    fareBirakildi(olay->button(), olay->position().toPoint());
    QWidget::mouseReleaseEvent(olay);
}

void KayanYazi::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::PaletteChange) {
        karolar_.clear();
        olc();
        update();
        yuzey_->tamamini();
    }
    QWidget::changeEvent(olay);
}

}  // namespace velmora
