/*
 * Draws part pictures, posters, banners and tables in memory and returns each finished file as a
 * byte string. The pictures are painted on a QImage and encoded as JPEG by Qt, while the GIF and
 * the spreadsheet are put together byte by byte, with 16-bit values low byte first. The PDF goes
 * through Qt's writer into a buffer. The functions share no changing state, and in each one
 * painting must have ended before the pixels or bytes are read.
 */
#include "cizimler.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>
#include <cstring>

namespace velmora::appserver {

namespace {

// duyuruResmi picks from these with % 6, so the number of entries and that 6 must change together.
const QColor kRenkler[] = {QColor(0x5b, 0x2c, 0x83), QColor(0xc0, 0x39, 0x2b),
                           QColor(0x1f, 0x6f, 0xb2), QColor(0x1e, 0x84, 0x49),
                           QColor(0xd3, 0x54, 0x00), QColor(0x2c, 0x3e, 0x50)};

std::string jpeg(const QImage& resim, int kalite) {
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", kalite);
    return b.toStdString();
}

// The first matching group name wins, and the match is case-sensitive; a group that matches none
// gets the gear. y is the radius: in the default picture r is 440 x 270, so y is 270 / 2.2, about
// 123, and the shape stays inside r.
void parcaCiz(QPainter& p, const QRectF& r, const QString& grup, int tohum) {
    p.setPen(QPen(QColor(60, 60, 70), 3));
    const QPointF m = r.center();
    const double y = std::min(r.width(), r.height()) / 2.2;
    if (grup.contains(QStringLiteral("FREN"))) {  // a disc with holes
        p.setBrush(QColor(170, 172, 178));
        p.drawEllipse(m, y, y);
        p.setBrush(QColor(120, 122, 128));
        p.drawEllipse(m, y * 0.35, y * 0.35);
        p.setBrush(Qt::white);
        // Five holes, 72 degrees apart, on a circle of 0.2 y, which lies within the hub of 0.35 y.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5;
            p.drawEllipse(QPointF(m.x() + std::cos(a) * y * 0.2, m.y() + std::sin(a) * y * 0.2), 5,
                          5);
        }
    } else if (grup.contains(QStringLiteral("FİLTRE"))) {  // a cylinder
        p.setBrush(QColor(30, 90, 160));
        p.drawRoundedRect(QRectF(m.x() - y * 0.6, m.y() - y * 0.8, y * 1.2, y * 1.6), 12, 12);
        p.setBrush(QColor(220, 220, 220));
        p.drawEllipse(QPointF(m.x(), m.y() - y * 0.8), y * 0.6, y * 0.15);
    } else if (grup.contains(QStringLiteral("SÜSPANSİYON"))) {  // a spring
        // Without this the zigzag would be filled as if it were a closed shape.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 40, 40), 6));
        QPainterPath yol(QPointF(m.x() - y * 0.4, m.y() - y));
        // Eight strokes, each y / 4 lower than the last and alternating right and left, lead from
        // the top at -y to the bottom at +y.
        for (int i = 0; i < 8; ++i)
            yol.lineTo(QPointF(m.x() + (i % 2 ? -y * 0.4 : y * 0.4), m.y() - y + (i + 1) * y / 4));
        p.drawPath(yol);
    } else {  // a gear
        p.setBrush(QColor(150, 150, 160));
        QPainterPath disli;
        // The seed varies the number of teeth from 10 to 15 and keeps it the same for the same
        // part: 17 gives 10 + 5 = 15 teeth. Their 30 corners lie 12 degrees apart, by turns at y
        // and 0.8 y.
        const int dis = 10 + tohum % 6;
        for (int i = 0; i < dis * 2; ++i) {
            const double a = i * M_PI / dis;
            const double yy = i % 2 ? y * 0.8 : y;
            const QPointF n(m.x() + std::cos(a) * yy, m.y() + std::sin(a) * yy);
            if (i == 0)
                disli.moveTo(n);
            else
                disli.lineTo(n);
        }
        disli.closeSubpath();
        p.drawPath(disli);
        p.setBrush(Qt::white);
        p.drawEllipse(m, y * 0.25, y * 0.25);
    }
}

}  // namespace

// The lower 70 pixels are kept for the two lines of text. At a height of 360 the drawing ends at
// 290, the name takes 292 to 322 and the code 322 to 352. The picture must be more than 40 wide
// and 90 high to leave room for the drawing.
std::string parcaResmi(int stokno, const QString& adi, const QString& kod, const QString& grup,
                       int genislik, int yukseklik, int kalite) {
    QImage resim(genislik, yukseklik, QImage::Format_RGB32);
    resim.fill(QColor(245, 245, 248));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    parcaCiz(p, QRectF(20, 20, genislik - 40, yukseklik - 90), grup, stokno);
    p.setPen(QColor(40, 40, 50));
    QFont f = p.font();
    // A height of 360 gives letters of 20 pixels; below 216 the minimum of 12 holds.
    f.setPixelSize(std::max(12, yukseklik / 18));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(10, yukseklik - 68, genislik - 20, 30), Qt::AlignCenter, adi);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(10, yukseklik - 38, genislik - 20, 30), Qt::AlignCenter, kod);
    p.end();
    return jpeg(resim, kalite);
}

std::string duyuruResmi(const QString& baslik, const QString& altyazi, int renkSirasi) {
    QImage resim(800, 450, QImage::Format_RGB32);
    // renkSirasi may run past the table and starts over, but must not be negative, since % keeps
    // the sign.
    const QColor renk = kRenkler[renkSirasi % 6];
    QLinearGradient g(0, 0, 800, 450);
    g.setColorAt(0, renk);
    g.setColorAt(1, renk.darker(180));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(resim.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(54);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(30, 60, 740, 200), Qt::AlignCenter | Qt::TextWordWrap, baslik);
    f.setPixelSize(28);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(30, 270, 740, 140), Qt::AlignCenter | Qt::TextWordWrap, altyazi);
    p.end();
    return jpeg(resim, 85);
}

// GIF: LZW written without compression. The decoder's code table would grow past 9 bits
// after 255 literals, so a clear code follows every 254 pixels and every code stays 9 bits.
std::string bannerGif(const QStringList& yazilar) {
    constexpr int W = 458, H = 100;
    std::string g = "GIF89a";
    // Appends 16 bits with the low byte first, as GIF wants: 458 is 0x01CA and becomes CA 01.
    auto k16 = [&](int v) {
        g.push_back(static_cast<char>(v & 0xff));
        g.push_back(static_cast<char>((v >> 8) & 0xff));
    };
    k16(W);
    k16(H);
    g.push_back(static_cast<char>(0xF7));  // global colour table of 256
    g.push_back(0);
    g.push_back(0);
    // Palette: a 6x6x6 colour cube, then greys.
    for (int i = 0; i < 256; ++i) {
        int r, gg, b;
        // Entry 47 is 1 * 36 + 1 * 6 + 5, so its colour is 51, 51, 255. indeks relies on this
        // order.
        if (i < 216)
            r = (i / 36) * 51, gg = ((i / 6) % 6) * 51, b = (i % 6) * 51;
        else
            r = gg = b = (i - 216) * 255 / 39;
        g.push_back(static_cast<char>(r));
        g.push_back(static_cast<char>(gg));
        g.push_back(static_cast<char>(b));
    }
    // The length is given because the text holds zero bytes, at which a plain C string would end.
    g += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    // Rounds each channel to the nearest of the six cube steps. The background 91, 44, 131 gives
    // 2, 1 and 3, so index 2 * 36 + 6 + 3 = 81. The highest result is 215, so pixels never use the
    // greys.
    auto indeks = [](QRgb c) {
        return static_cast<unsigned char>((qRed(c) + 25) / 51 * 36 + (qGreen(c) + 25) / 51 * 6 +
                                          (qBlue(c) + 25) / 51);
    };
    // Four frames for each text, so kare / 4 below stays within the list. An empty list still
    // gives four frames, with the fixed text.
    const int kareSayisi = std::max<int>(1, static_cast<int>(yazilar.size())) * 4;
    for (int kare = 0; kare < kareSayisi; ++kare) {
        QImage resim(W, H, QImage::Format_RGB32);
        resim.fill(QColor(91, 44, 131));
        QPainter p(&resim);
        p.setPen(QColor(255, 204, 0));
        QFont f = p.font();
        f.setPixelSize(30);
        f.setBold(true);
        p.setFont(f);
        const QString yazi = yazilar.isEmpty() ? QStringLiteral("TALVEKOR") : yazilar[kare / 4];
        const int adim = kare % 4;
        // The text's box moves in from the left, starting at -344, -229, -115 and then 0, where
        // the text stands centred.
        p.drawText(QRect(-W + (adim + 1) * W / 4, 0, W, H), Qt::AlignCenter, yazi);
        p.end();
        // Graphic control: 0.5 s per frame, the last frame of each text 2 s.
        g += std::string("\x21\xF9\x04\x00", 4);
        k16(adim == 3 ? 200 : 50);
        g.push_back(0);
        g.push_back(0);
        g.push_back(0x2C);
        k16(0), k16(0), k16(W), k16(H);
        g.push_back(0);
        g.push_back(8);  // LZW minimum code size
        std::string veri;
        std::uint32_t bitler = 0;
        int bitSayisi = 0;
        // Packs 9-bit codes from the low bit up. At most 7 bits wait between calls, so 32 bits are
        // ample. The clear code 256 writes 00 and leaves a single 1 bit; the code 81 after it
        // writes A3 and leaves two bits.
        auto kod = [&](int c) {
            bitler |= static_cast<std::uint32_t>(c) << bitSayisi;
            bitSayisi += 9;
            while (bitSayisi >= 8) {
                veri.push_back(static_cast<char>(bitler & 0xff));
                bitler >>= 8;
                bitSayisi -= 8;
            }
        };
        int sayac = 0;
        // With a minimum code size of 8, 256 is the clear code and 257 the end code. The stream
        // opens with a clear code, so sayac counts from a fresh table.
        kod(256);
        for (int y = 0; y < H; ++y) {
            // The cast holds because Format_RGB32 stores one 32-bit value per pixel.
            const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
            for (int x = 0; x < W; ++x) {
                if (sayac == 254) {
                    kod(256);
                    sayac = 0;
                }
                kod(indeks(satir[x]));
                ++sayac;
            }
        }
        kod(257);
        // The last bits fill only part of a byte; the rest of it is zero.
        if (bitSayisi > 0) veri.push_back(static_cast<char>(bitler & 0xff));
        // The data goes out in blocks of at most 255 bytes, as each block's length has to fit in
        // one byte. The zero after the loop ends the frame's data.
        for (std::size_t i = 0; i < veri.size(); i += 255) {
            const std::size_t n = std::min<std::size_t>(255, veri.size() - i);
            g.push_back(static_cast<char>(n));
            g.append(veri, i, n);
        }
        g.push_back(0);
    }
    g.push_back(0x3B);
    return g;
}

// Header and rows use the same column width, the page width divided by the number of headings, so
// a row with more cells than headings runs off to the right.
std::string pdfBelge(const QString& baslik, const QStringList& basliklar,
                     const QList<QStringList>& satirlar, const QString& altBilgi) {
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and the writer after it, which completes the
        // document before b is read.
        QPdfWriter yazici(&tampon);
        yazici.setPageSize(QPageSize(QPageSize::A4));
        // Set before width and height are read, since both are counted in dots of this resolution.
        yazici.setResolution(96);
        yazici.setTitle(baslik);
        yazici.setCreator(QStringLiteral("velmora-appserver"));
        QPainter p(&yazici);
        const int genislik = yazici.width();
        const int yukseklik = yazici.height();
        QFont f(QStringLiteral("DejaVu Sans"));
        // Moves y on by 40 + 20 + 4 = 64, where the first row goes, and leaves the font at 10
        // pixels and not bold for the rows.
        auto basligiCiz = [&](int& y) {
            f.setPixelSize(20);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(91, 44, 131));
            p.drawText(QRect(0, y, genislik, 30), Qt::AlignLeft, baslik);
            y += 40;
            f.setPixelSize(10);
            p.setFont(f);
            p.setPen(Qt::black);
            const int sw =
                basliklar.isEmpty() ? genislik : genislik / static_cast<int>(basliklar.size());
            for (int i = 0; i < basliklar.size(); ++i)
                p.drawText(QRect(i * sw, y, sw, 18), Qt::AlignLeft, basliklar[i]);
            y += 20;
            p.drawLine(0, y, genislik, y);
            y += 4;
            f.setBold(false);
            p.setFont(f);
        };
        int y = 0;
        basligiCiz(y);
        const int sw =
            basliklar.isEmpty() ? genislik : genislik / static_cast<int>(basliklar.size());
        for (const auto& satir : satirlar) {
            // A row starts no lower than 60 above the bottom edge; otherwise a new page begins and
            // repeats the title and the headings.
            if (y > yukseklik - 60) {
                yazici.newPage();
                y = 0;
                basligiCiz(y);
            }
            for (int i = 0; i < satir.size(); ++i)
                p.drawText(QRect(i * sw, y, sw - 4, 16), Qt::AlignLeft, satir[i]);
            y += 16;
        }
        if (!altBilgi.isEmpty()) {
            y += 10;
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRect(0, y, genislik, 40), Qt::AlignLeft | Qt::TextWordWrap, altBilgi);
        }
    }
    return b.toStdString();
}

namespace {
// Turkish text in Windows code page 1254, which the sheet's CODEPAGE record names.
std::string cp1254(const QString& metin) {
    std::string s;
    for (QChar c : metin) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x100)
            b = static_cast<char>(u);
        else if (u == u'ğ')
            b = static_cast<char>(0xF0);
        else if (u == u'Ğ')
            b = static_cast<char>(0xD0);
        else if (u == u'ı')
            b = static_cast<char>(0xFD);
        else if (u == u'İ')
            b = static_cast<char>(0xDD);
        else if (u == u'ş')
            b = static_cast<char>(0xFE);
        else if (u == u'Ş')
            b = static_cast<char>(0xDE);
        s += b;
    }
    return s;
}
// A record is its type, the length of its data and the data, so the data must stay below 65536
// bytes. The closing EOF record has none and is written as 0A 00 00 00.
void kayitYaz(std::string& d, std::uint16_t tur, const std::string& veri) {
    const auto u16 = [&d](std::uint16_t v) {
        d += static_cast<char>(v & 0xFF);
        d += static_cast<char>(v >> 8);
    };
    u16(tur);
    u16(static_cast<std::uint16_t>(veri.size()));
    d += veri;
}
std::string u16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
}  // namespace

std::string xlsBelge(const QStringList& basliklar, const QList<QStringList>& satirlar) {
    // A BIFF5 worksheet stream without its compound-file container: Excel and LibreOffice
    // read it as a .xls.
    std::string d;
    kayitYaz(d, 0x0809, u16(0x0500) + u16(0x0010) + u16(0) + u16(0));  // BOF, worksheet
    kayitYaz(d, 0x0042, u16(1254));                                    // CODEPAGE
    auto hucre = [&d](int satir, int kolon, const QString& metin) {
        const std::string yer = u16(static_cast<std::uint16_t>(satir)) +
                                u16(static_cast<std::uint16_t>(kolon)) + u16(0x0F);
        bool sayi = false;
        const double v = metin.toDouble(&sayi);
        if (sayi) {
            std::string b(8, '\0');
            // Copies the double in the machine's own byte order, which matches the file's on
            // little-endian machines.
            std::memcpy(b.data(), &v, 8);
            kayitYaz(d, 0x0203, yer + b);  // NUMBER
        } else {
            // Cut to 255 characters, which are 255 bytes after cp1254.
            const std::string m = cp1254(metin.left(255));
            kayitYaz(d, 0x0204, yer + u16(static_cast<std::uint16_t>(m.size())) + m);  // LABEL
        }
    };
    for (int k = 0; k < basliklar.size(); ++k)
        hucre(0, k, basliklar[k]);
    // The headings take row 0, so line r goes to row r + 1. The limit keeps that number within 16
    // bits: the last line written is 65534, in row 65535, and further lines are left out.
    for (int r = 0; r < satirlar.size() && r < 65535; ++r)
        for (int k = 0; k < satirlar[r].size(); ++k)
            hucre(r + 1, k, satirlar[r][k]);
    kayitYaz(d, 0x000A, {});  // EOF
    return d;
}

}  // namespace velmora::appserver
