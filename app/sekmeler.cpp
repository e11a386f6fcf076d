/*
 * Draws a strip of tabs that wraps into rows and keeps a stack of pages in step with it. Each
 * caption is parsed into title and count, then measured into lines and a badge width that are
 * stored with the tab; layout and painting read those stored measures. Changes of width, font or
 * visibility lead to yerlestir, which places the tabs and fixes the strip's height. A click, an
 * arrow key or a call reaches setAktif, whose signal makes the page control switch the stack and
 * announce the page left and the page shown.
 */
#include "sekmeler.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QVBoxLayout>

namespace velmora {

// "12=Title" gives the count 12 and the badge text "12"; "500+=Title" gives 500 and "500+";
// "1,5=Title" gives the count 0 but the badge text "1,5". A count of zero or less, or one that is
// no number, leaves sayiMetni empty, and that is what hides the badge.
TSonuc sekmeBasligiCoz(const QString& baslik) {
    TSonuc s;
    const qsizetype esit = baslik.indexOf(QLatin1Char('='));
    if (esit < 0) {
        s.baslik = baslik;
        return s;
    }
    QString sayi = baslik.left(esit).trimmed();
    s.baslik = baslik.mid(esit + 1).left(100);
    // "500+": at least that many (a list cut at the most the server sends).
    const bool fazlasi = sayi.endsWith(QLatin1Char('+'));
    if (fazlasi) sayi.chop(1);
    bool tam = false;
    s.sayi = sayi.toInt(&tam);
    if (!tam) s.sayi = 0;
    // A count that is not a whole number (the balances figure) still shows, as written.
    bool sayiMi = false;
    // The C locale takes a point as the decimal sign whatever the system's language, so the comma
    // is replaced for the test alone; the text shown keeps it.
    const double d =
        QLocale::c().toDouble(QString(sayi).replace(QLatin1Char(','), QLatin1Char('.')), &sayiMi);
    if (sayiMi && d > 0)
        s.sayiMetni =
            (tam ? QString::number(s.sayi) : sayi) + (fazlasi ? QStringLiteral("+") : QString());
    return s;
}

SekmeCubugu::SekmeCubugu(QWidget* ust) : QWidget(ust) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the hover state would
    // not follow the mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int SekmeCubugu::ekle(const QString& baslik, const QIcon& simge) {
    // The empty line list tells yerlestir that this tab still has to be measured.
    sekmeler_.push_back({baslik, simge, true, {}, {}, 0, 0});
    // The first tab becomes active without aktifDegisti, so sayfaEkle has to record its page
    // itself.
    if (aktif_ < 0) aktif_ = 0;
    yerlestir();
    return sayi() - 1;
}

void SekmeCubugu::setBaslik(int i, const QString& baslik) {
    auto& s = sekmeler_.at(static_cast<std::size_t>(i));
    s.baslik = baslik;
    const int once = genislik(s);
    olc(s);
    // A badge that grows may need a wider tab, and so a new layout.
    if (genislik(s) != once)
        yerlestir();
    else
        update(s.alan);
}

QFont SekmeCubugu::kalinYazi() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

void SekmeCubugu::olc(Sekme& s) const {
    // Measured in bold, the selected tab's font, so that selecting never moves a break.
    const QFontMetrics fm(kalinYazi());
    const TSonuc t = sekmeBasligiCoz(s.baslik);
    const QString baslik = t.baslik.simplified();
    s.satirlar = {baslik};
    s.yaziGenisligi = fm.horizontalAdvance(baslik);
    // Two lines where the caption has words: broken where the longer line is shortest.
    for (qsizetype i = baslik.indexOf(QLatin1Char(' ')); i > 0;
         i = baslik.indexOf(QLatin1Char(' '), i + 1)) {
        const QString ust = baslik.left(i), alt = baslik.mid(i + 1);
        const int w = std::max(fm.horizontalAdvance(ust), fm.horizontalAdvance(alt));
        // The first break replaces the single line in any case, later ones only when strictly
        // narrower. With words of 20, 40 and 20 pixels and spaces of 5, both breaks give a longer
        // line of 65, so the first one stays.
        if (s.satirlar.size() == 1 || w < s.yaziGenisligi) {
            s.satirlar = {ust, alt};
            s.yaziGenisligi = w;
        }
    }
    s.rozetGenisligi =
        t.sayiMetni.isEmpty()
            ? 0
            : fm.horizontalAdvance(QStringLiteral("(") + t.sayiMetni + QStringLiteral(")"));
}

void SekmeCubugu::setSikisik(bool evet) {
    if (evet == sikisik()) return;
    // These sizes change before setFont, because a font change runs changeEvent, which already
    // lays the tabs out with them.
    yukseklik_ = evet ? kSikiYukseklik : kYukseklik;
    simge_ = evet ? kSikiSimge : 32;
    enDar_ = evet ? kSikiGenislik : kGenislik;
    // A smaller caption; the font change measures the captions anew.
    QFont f = font();
    if (evet)
        f.setPixelSize(11);
    else
        f = QFont();
    setFont(f);
    // Still needed when setFont leaves the font as it was: no change event comes then, and the new
    // sizes would not be laid out.
    yerlestir();
}

// With a 32 pixel icon, a caption of 60 and a badge of 25 the tab needs 32 + 6 + 60 + 29 + 8 =
// 135. Without the badge it needs 106 and gets the minimum of 110.
int SekmeCubugu::genislik(const Sekme& s) const {
    // Icon, caption, badge beside it, margins.
    const int gerekli =
        simge_ + 6 + s.yaziGenisligi + (s.rozetGenisligi ? s.rozetGenisligi + 4 : 0) + 8;
    return std::max(enDar_, gerekli);
}

// Uses the same sums as genislik, so change them together. In a tab of 135 with a badge of 25, 135
// - 38 - 31 = 66 pixels remain for a caption of 60.
QRect SekmeCubugu::yaziAlani(int i) const {
    const auto& s = sekmeler_.at(static_cast<std::size_t>(i));
    if (s.alan.isEmpty()) return {};
    const int sag = s.rozetGenisligi ? s.rozetGenisligi + 6 : 2;
    const int pay = sikisik() ? 2 : 5;
    return s.alan.adjusted(simge_ + 6, pay, -sag, -pay);
}

QRect SekmeCubugu::rozetAlani(int i) const {
    const auto& s = sekmeler_.at(static_cast<std::size_t>(i));
    if (s.alan.isEmpty() || !s.rozetGenisligi) return {};
    const int yukseklik = QFontMetrics(kalinYazi()).height();
    // The badge starts 2 pixels right of where yaziAlani ends, which keeps the two apart.
    return {s.alan.right() - 3 - s.rozetGenisligi, s.alan.top() + 3, s.rozetGenisligi, yukseklik};
}

QStringList SekmeCubugu::yaziSatirlari(int i) const {
    return sekmeler_.at(static_cast<std::size_t>(i)).satirlar;
}

void SekmeCubugu::setGorunur(int i, bool gorunur) {
    // The flag is cleared before the search below, or the tab being hidden could be found as its
    // own replacement. If no tab is visible, aktif_ stays as it is.
    sekmeler_.at(static_cast<std::size_t>(i)).gorunur = gorunur;
    if (!gorunur && aktif_ == i) {
        for (int k = 0; k < sayi(); ++k)
            if (sekmeler_[static_cast<std::size_t>(k)].gorunur) {
                setAktif(k);
                break;
            }
    }
    yerlestir();
}

void SekmeCubugu::setAktif(int i) {
    // Unknown, hidden and already active tabs are ignored, so aktifDegisti is emitted only for a
    // real change.
    if (i < 0 || i >= sayi() || !sekmeler_[static_cast<std::size_t>(i)].gorunur || i == aktif_)
        return;
    aktif_ = i;
    update();
    emit aktifDegisti(i);
}

QRect SekmeCubugu::sekmeAlani(int i) const {
    return sekmeler_.at(static_cast<std::size_t>(i)).alan;
}

// Three tabs of 110 in a width of 250 fill 220, and the third would reach 330, so there are two
// rows and the height is 2 * 50 + 2 = 102. The test x > 0 keeps a tab wider than the strip from
// leaving an empty row before it.
int SekmeCubugu::heightForWidth(int w) const {
    // The same flow as yerlestir.
    int x = 0, satir = 1;
    for (const auto& s : sekmeler_) {
        if (!s.gorunur) continue;
        const int g = genislik(s);
        if (x > 0 && x + g > w) {
            ++satir;
            x = 0;
        }
        x += g;
    }
    return satir * yukseklik_ + 2;
}

QSize SekmeCubugu::sizeHint() const {
    int toplam = 0;
    for (const auto& s : sekmeler_)
        if (s.gorunur) toplam += genislik(s);
    return {toplam, heightForWidth(width() > 0 ? width() : toplam)};
}

void SekmeCubugu::yerlestir() {
    // Rows fill from the left; when the strip is too narrow for one row, the tabs wrap.
    int x = 0, y = 0;
    for (auto& s : sekmeler_) {
        if (s.satirlar.isEmpty()) olc(s);
        if (!s.gorunur) {
            s.alan = {};
            continue;
        }
        const int g = genislik(s);
        if (x > 0 && x + g > width()) {
            x = 0;
            y += yukseklik_;
        }
        s.alan = QRect(x, y, g, yukseklik_);
        x += g;
    }
    const int yukseklik = heightForWidth(width());
    // A new height can bring another resizeEvent and so another call of this method; the
    // comparison ends that round once the height fits the width.
    if (minimumHeight() != yukseklik) setFixedHeight(yukseklik);
    updateGeometry();
    update();
}

void SekmeCubugu::resizeEvent(QResizeEvent*) {
    yerlestir();
}

void SekmeCubugu::changeEvent(QEvent* e) {
    // Another font or style measures the captions anew.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        for (auto& s : sekmeler_)
            olc(s);
        yerlestir();
    }
    QWidget::changeEvent(e);
}

int SekmeCubugu::sekmeAt(QPoint p) const {
    for (int i = 0; i < sayi(); ++i)
        if (sekmeler_[static_cast<std::size_t>(i)].gorunur &&
            sekmeler_[static_cast<std::size_t>(i)].alan.contains(p))
            return i;
    return -1;
}

void SekmeCubugu::mousePressEvent(QMouseEvent* e) {
    const int i = sekmeAt(e->pos());
    if (i >= 0) setAktif(i);
}

void SekmeCubugu::mouseMoveEvent(QMouseEvent* e) {
    const int i = sekmeAt(e->pos());
    if (i != uzerinde_) {
        uzerinde_ = i;
        update();
    }
}

void SekmeCubugu::leaveEvent(QEvent*) {
    uzerinde_ = -1;
    update();
}

// Steps over hidden tabs and stops at either end without wrapping: from tab 1 with tab 2 hidden,
// Right goes to tab 3. Other keys go on to the base class.
void SekmeCubugu::keyPressEvent(QKeyEvent* e) {
    const int yon = e->key() == Qt::Key_Right ? 1 : e->key() == Qt::Key_Left ? -1 : 0;
    if (!yon) return QWidget::keyPressEvent(e);
    for (int i = aktif_ + yon; i >= 0 && i < sayi(); i += yon)
        if (sekmeler_[static_cast<std::size_t>(i)].gorunur) return setAktif(i);
}

void SekmeCubugu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < sayi(); ++i) {
        const auto& s = sekmeler_[static_cast<std::size_t>(i)];
        if (!s.gorunur) continue;
        // The style draws the tab for its state, and the icon at the left.
        QStyleOptionTab o;
        o.initFrom(this);
        o.rect = s.alan;
        o.shape = QTabBar::RoundedNorth;
        // Replaces the state that initFrom took from the whole strip, so that hover and focus mark
        // one tab and not all of them.
        o.state = QStyle::State_Enabled;
        if (i == aktif_) o.state |= QStyle::State_Selected;
        if (i == uzerinde_) o.state |= QStyle::State_MouseOver;
        if (i == aktif_ && hasFocus()) o.state |= QStyle::State_HasFocus;
        o.position = QStyleOptionTab::Middle;
        style()->drawControl(QStyle::CE_TabBarTabShape, &o, &p, this);
        const QRect simgeAlani(s.alan.left() + 4, s.alan.center().y() - simge_ / 2, simge_, simge_);
        s.simge.paint(&p, simgeAlani, Qt::AlignCenter, i == aktif_ ? QIcon::Active : QIcon::Normal);

        const TSonuc t = sekmeBasligiCoz(s.baslik);
        p.setPen(palette().color(i == aktif_ ? QPalette::WindowText : QPalette::ButtonText));
        QFont f = font();
        f.setBold(i == aktif_);
        p.setFont(f);
        p.drawText(yaziAlani(i), Qt::AlignCenter, s.satirlar.join(QLatin1Char('\n')));
        if (!t.sayiMetni.isEmpty()) {
            p.setPen(QColor(255, 106, 0));
            p.setFont(kalinYazi());
            p.drawText(rozetAlani(i), Qt::AlignTop | Qt::AlignRight,
                       QStringLiteral("(") + t.sayiMetni + QStringLiteral(")"));
        }
        if (i == aktif_ && hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(s.alan.adjusted(3, 3, -4, -4));
        }
    }
}

SekmeSayfalari::SekmeSayfalari(QWidget* ust)
    : QWidget(ust), cubuk_(new SekmeCubugu(this)), yigin_(new QStackedWidget(this)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(cubuk_);
    l->addWidget(yigin_, 1);
    connect(cubuk_, &SekmeCubugu::aktifDegisti, this, [this](int i) {
        // The strip's index is also the index in sayfalar_, because sayfaEkle appends to both and
        // nothing reorders either.
        QWidget* yeni = sayfalar_[static_cast<std::size_t>(i)];
        if (yeni == onceki_) return;
        QWidget* eski = onceki_;
        // Stored before the signals go out, so a slot that calls aktifSayfa gets the new page.
        onceki_ = yeni;
        yigin_->setCurrentWidget(yeni);
        if (eski) emit sayfaGizlendi(eski);
        emit sayfaGosterildi(yeni);
    });
}

int SekmeSayfalari::sira(QWidget* sayfa) const {
    const auto it = std::find(sayfalar_.begin(), sayfalar_.end(), sayfa);
    return it == sayfalar_.end() ? -1 : static_cast<int>(it - sayfalar_.begin());
}

int SekmeSayfalari::sayfaEkle(QWidget* sayfa, const QString& baslik, const QIcon& simge) {
    sayfalar_.push_back(sayfa);
    yigin_->addWidget(sayfa);
    const int i = cubuk_->ekle(baslik, simge);
    // The stack shows its first page by itself and the strip selects it silently, so
    // sayfaGosterildi is not emitted for it.
    if (!onceki_) onceki_ = sayfa;
    return i;
}

void SekmeSayfalari::setBaslik(QWidget* sayfa, const QString& baslik) {
    cubuk_->setBaslik(sira(sayfa), baslik);
}
QString SekmeSayfalari::baslik(QWidget* sayfa) const {
    return cubuk_->baslik(sira(sayfa));
}
void SekmeSayfalari::setSayfaGorunur(QWidget* sayfa, bool gorunur) {
    cubuk_->setGorunur(sira(sayfa), gorunur);
}
bool SekmeSayfalari::sayfaGorunur(QWidget* sayfa) const {
    return cubuk_->gorunur(sira(sayfa));
}
void SekmeSayfalari::setAktifSayfa(QWidget* sayfa) {
    // A page that was not added gives -1, which setAktif ignores.
    cubuk_->setAktif(sira(sayfa));
}
QWidget* SekmeSayfalari::aktifSayfa() const {
    // Null until the first page is added.
    return onceki_;
}

}  // namespace velmora
