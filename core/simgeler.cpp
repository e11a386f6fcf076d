/*
 * Paints the program's icons, logo and banner at run time with QPainter, and gives the texts that
 * go with the status and yes/no icons. A status number from 0 to 5 ties several parts together:
 * the colour table and switch in durumSimgesiCiz, the words in durumMetni and the list in
 * durumAciklamasi, so a new status has to be added to each of them. Grids go through durumSimgesi
 * and evetSimgesi, which call the drawing functions once per value and keep the result; the other
 * pictures are drawn anew on each call. All of it needs a running application object, as pixmaps
 * do.
 */
#include "simgeler.h"

#include <array>
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
// A new QPixmap has undefined contents; without the fill, leftover pixels could show around the
// shapes.
QPixmap tuval(int boyut) {
    QPixmap p(boyut, boyut);
    p.fill(Qt::transparent);
    return p;
}
}  // namespace

QIcon sekmeSimgesi(int sira) {
    // Colours and glyphs per index of the tab icon list.
    struct Tanim {
        QColor renk;
        const char* isaret;
    };
    static const Tanim kTanimlar[] = {
        {QColor(0x1f, 0x6f, 0xb2), "S"}, {QColor(0x16, 0xa0, 0x85), "E"},
        {QColor(0x7f, 0x8c, 0x8d), "?"}, {QColor(0x8e, 0x44, 0xad), "Ö"},
        {QColor(0x7f, 0x8c, 0x8d), "?"}, {QColor(0xd3, 0x54, 0x00), "D"},
        {QColor(0xc0, 0x39, 0x2b), "%"}, {QColor(0x2c, 0x3e, 0x50), "B"},
        {QColor(0x27, 0xae, 0x60), "₺"}, {QColor(0x7f, 0x8c, 0x8d), "?"},
        {QColor(0xf3, 0x9c, 0x12), "Y"}, {QColor(0x7f, 0x8c, 0x8d), "?"},
        {QColor(0x7f, 0x8c, 0x8d), "?"}, {QColor(0x34, 0x49, 0x5e), "F"},
    };
    // The bounds follow the 14 rows of the table and must grow with it. An index outside them gets
    // the nearest end: -1 shows "S", 20 shows "F".
    const Tanim& t = kTanimlar[std::clamp(sira, 0, 13)];
    QPixmap p = tuval(32);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setBrush(t.renk);
    r.setPen(Qt::NoPen);
    r.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    r.setPen(Qt::white);
    QFont f;
    f.setPixelSize(18);
    f.setBold(true);
    r.setFont(f);
    // The glyphs are UTF-8 literals, and "Ö" and "₺" take more than one byte, so they need
    // fromUtf8.
    r.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(t.isaret));
    return QIcon(p);
}

namespace {
QIcon durumSimgesiCiz(int durum);
QIcon evetSimgesiCiz(bool evet);
}  // namespace

// The grids ask for these for every painted cell: each is drawn once. Kept for the life of
// the program (never destroyed after the application object).
QIcon durumSimgesi(int durum) {
    static auto* simgeler = new std::array<QIcon, 6>();
    // A reference into the array, so the assignment below fills the slot itself; a null icon means
    // not drawn yet. Numbers out of range share the end slots, 9 giving the icon of 5, whereas
    // durumMetni gives them no text.
    auto& s = (*simgeler)[static_cast<std::size_t>(std::clamp(durum, 0, 5))];
    if (s.isNull()) s = durumSimgesiCiz(std::clamp(durum, 0, 5));
    return s;
}

QIcon evetSimgesi(bool evet) {
    static auto* simgeler = new std::array<QIcon, 2>();
    auto& s = (*simgeler)[evet ? 1 : 0];
    if (s.isNull()) s = evetSimgesiCiz(evet);
    return s;
}

namespace {
QIcon durumSimgesiCiz(int durum) {
    static const QColor kRenkler[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0xae, 0x60),
                                      QColor(0x29, 0x80, 0xb9), QColor(0xf3, 0x9c, 0x12),
                                      QColor(0x8e, 0x44, 0xad), QColor(0x7f, 0x8c, 0x8d)};
    QPixmap p = tuval(20);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setBrush(kRenkler[std::clamp(durum, 0, 5)]);
    r.setPen(QPen(Qt::white, 1.5));
    r.drawEllipse(QRectF(2, 2, 16, 16));
    r.setPen(QPen(Qt::white, 2));
    switch (durum) {
        case 0:
            r.drawLine(6, 6, 14, 14), r.drawLine(14, 6, 6, 14);
            break;  // none
        case 1:
            r.drawLine(6, 10, 9, 13), r.drawLine(9, 13, 14, 7);
            break;  // in stock
        case 2:
            // A handset: its curved grip and, at either end, the ear and mouth pieces (a
            // plain ring read as a zero).
            r.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
            r.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // This one runs from nine o'clock to six o'clock, and the two rounded pieces below sit
            // on its ends.
            r.drawArc(QRectF(5.2, 4.8, 10, 10), 180 * 16, 90 * 16);
            r.setPen(Qt::NoPen);
            r.setBrush(Qt::white);
            r.drawRoundedRect(QRectF(4.0, 5.0, 3.4, 4.4), 1.2, 1.2);
            r.drawRoundedRect(QRectF(10.6, 12.6, 4.4, 3.4), 1.2, 1.2);
            break;  // call us
        case 3:
            r.drawLine(5, 10, 14, 10), r.drawLine(11, 7, 14, 10), r.drawLine(11, 13, 14, 10);
            break;  // on the way
        case 4: {
            // A star: a letter this small lost its dots and read as another zero.
            QPolygonF yildiz;
            // Ten corners, 36 degrees apart, alternate between radius 6.0 for the tips and 2.6 for
            // the notches. Since y grows downwards, -M_PI / 2 points up: corner 0 lies at (10,
            // 4.4) and corner 1 at about (11.5, 8.3). The lower tips reach only about 4.9 below
            // the centre, which the centre at 10.4 instead of 10 partly evens out.
            for (int i = 0; i < 10; ++i) {
                const double aci = -M_PI / 2 + i * M_PI / 5, yaricap = i % 2 ? 2.6 : 6.0;
                yildiz << QPointF(10 + yaricap * std::cos(aci), 10.4 + yaricap * std::sin(aci));
            }
            r.setPen(Qt::NoPen);
            r.setBrush(Qt::white);
            r.drawPolygon(yildiz);
            break;  // special order
        }
        default:
            // Three quarters of a ring, open at the lower right. Only 5 arrives here, as
            // durumSimgesi clamps the number first.
            r.drawArc(QRectF(6, 6, 8, 8), 0, 270 * 16);
            break;  // being supplied
    }
    return QIcon(p);
}

// Yes is a green tick, no a pale grey dash, so the two differ in shape as well as colour.
QIcon evetSimgesiCiz(bool evet) {
    QPixmap p = tuval(18);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(evet ? QColor(0x27, 0xae, 0x60) : QColor(0xbd, 0xc3, 0xc7), 2.5));
    if (evet)
        r.drawLine(4, 9, 8, 13), r.drawLine(8, 13, 14, 5);
    else
        r.drawLine(5, 9, 13, 9);
    return QIcon(p);
}

}  // namespace

QIcon menuSimgesi() {
    QPixmap p = tuval(48);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setBrush(QColor(0x6e, 0x3a, 0xa0));
    r.setPen(Qt::NoPen);
    r.drawEllipse(QRectF(2, 2, 44, 44));
    r.setBrush(Qt::white);
    // The bars start at y 15, 23 and 31 and span x 13 to 35, centred on the disc's middle at 24.
    for (int i = 0; i < 3; ++i)
        r.drawRoundedRect(QRectF(13, 15 + i * 8, 22, 3.5), 1.5, 1.5);
    return QIcon(p);
}

QIcon aramaSimgesi() {
    QPixmap p = tuval(24);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(QColor(0x6e, 0x3a, 0xa0), 2.5));
    r.drawEllipse(QRectF(3, 3, 12, 12));
    // The ring has its centre at (9, 9) and radius 6, so its edge on the diagonal is near 13.2,
    // where the handle begins. The half pixels need the QPointF form.
    r.drawLine(QPointF(13.5, 13.5), QPointF(21, 21));
    return QIcon(p);
}

QIcon temizleSimgesi() {
    QPixmap p = tuval(24);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.5));
    r.drawLine(6, 6, 18, 18);
    r.drawLine(18, 6, 6, 18);
    return QIcon(p);
}

QPixmap logo(QSize boyut) {
    QPixmap p(boyut);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QColor(0x6e, 0x3a, 0xa0));
    QFont f(QStringLiteral("Tahoma"));
    // The letters follow the height alone: 60 pixels give a size of 20. The caller has to pass
    // enough width for the whole word, and a height of at least 3, since a size of 0 is not valid
    // for a font.
    f.setPixelSize(boyut.height() / 3);
    f.setBold(true);
    r.setFont(f);
    r.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("TALVEKOR"));
    return p;
}

QPixmap varsayilanBanner(QSize boyut) {
    QPixmap p(boyut);
    QPainter r(&p);
    // The gradient runs from left to right over the full width and covers each pixel, so no
    // transparent fill comes first. Unlike the logo's, the letter size here is fixed whatever the
    // height.
    QLinearGradient g(0, 0, boyut.width(), 0);
    g.setColorAt(0, QColor(0x5b, 0x2c, 0x83));
    g.setColorAt(1, QColor(0x8e, 0x5c, 0xb8));
    r.fillRect(p.rect(), g);
    r.setPen(QColor(255, 204, 0));
    QFont f;
    f.setPixelSize(26);
    f.setBold(true);
    r.setFont(f);
    r.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Online Sipariş"));
    return p;
}

QString durumMetni(int durum) {
    static const char* const kMetinler[] = {"Yok",   "Var",          "Telefon Açınız",
                                            "Yolda", "Özel Sipariş", "Tedarik Sürecinde"};
    // An unknown status gives an empty text instead of reading past the array.
    return durum >= 0 && durum < 6 ? QString::fromUtf8(kMetinler[durum]) : QString();
}

QString evetHayirMetni(bool evet) {
    return evet ? QStringLiteral("Evet") : QStringLiteral("Hayır");
}

// Builds the strip that explains the status icons. The widgets belong to the strip and the strip
// to `ust`; with a null `ust` the caller owns it. `yazi` is set on the heading alone.
QWidget* durumAciklamasi(QWidget* ust, const QFont& yazi) {
    auto* serit = new QWidget(ust);
    serit->setFixedHeight(27);
    auto* yatay = new QHBoxLayout(serit);
    yatay->setContentsMargins(6, 0, 6, 0);
    yatay->setSpacing(2);
    auto* baslik = new QLabel(QStringLiteral("Durum Açıklaması:    "), serit);
    baslik->setFont(yazi);
    yatay->addWidget(baslik);
    // The order here is the order on screen; the number in each pair picks the icon, so a text
    // must stay with its number.
    const std::pair<int, const char*> kAciklamalar[] = {
        {1, " Stok mevcut  "},      {2, " Telefon Açınız  "}, {3, " Yolda  "},
        {5, " Tedarik Sürecinde "}, {4, " Özel Sipariş  "},   {0, " Yok  "}};
    for (const auto& [durum, metin] : kAciklamalar) {
        auto* simge = new QLabel(serit);
        simge->setPixmap(durumSimgesi(durum).pixmap(20, 20));
        yatay->addWidget(simge);
        yatay->addWidget(new QLabel(QString::fromUtf8(metin), serit));
    }
    // Takes up the spare width, which keeps the entries together at the left.
    yatay->addStretch(1);
    return serit;
}

}  // namespace velmora
