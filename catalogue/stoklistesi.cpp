/*
 * Prepares the search text, fetches the part list and lays out the stock grid. A search text is
 * normalised while it is typed, checked for length, then sent to the server; the answer fills a
 * memory table and a caption. The price summary text is the shared source for the column's width
 * and row height, so measuring and showing stay in step. The layout pass picks a wide or narrow
 * arrangement from the window size and, when narrow, sizes the columns around that summary.
 */
#include "stoklistesi.h"

#include <QLineEdit>
#include <QScrollBar>

#include "arkaplan.h"
#include "baglanti.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "yerlesim.h"

namespace velmora {

// Characters are replaced one for one, so the length never changes and a cursor position taken
// before the call still fits the result.
QString aramaHarfi(QString metin) {
    for (QChar& c : metin) {
        switch (c.unicode()) {
            case u'ğ':
            case u'Ğ':
                c = u'G';
                break;
            case u'ü':
            case u'Ü':
                c = u'U';
                break;
            case u'ş':
            case u'Ş':
                c = u'S';
                break;
            case u'ö':
            case u'Ö':
                c = u'O';
                break;
            case u'ç':
            case u'Ç':
                c = u'C';
                break;
            case u'ı':
            case u'İ':
                c = u'I';
                break;
            default:
                // A plain "i" ends up here and becomes "I", the same letter the dotless and dotted
                // Turkish forms map to, so all of them search alike.
                c = c.toUpper();
        }
    }
    return metin;
}

// textEdited fires for the user's edits but not for setText, so writing the corrected text back
// does not call this handler again.
void AramaKutusunuDuzenle(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString d = aramaHarfi(t);
        if (d == t) return;
        // Read before setText, which moves the cursor to the end; without restoring it, typing in
        // the middle of the text would jump.
        const int konum = e->cursorPosition();
        e->setText(d);
        e->setCursorPosition(konum);
    });
}

bool aramaYeterli(const QString& metin) {
    // Trimmed of blanks and control characters, as the platform's Trim does.
    qsizetype bas = 0, son = metin.size();
    // "  ab " has 5 characters: bas stops at 2 and son at 4, which leaves 2, too short. Blank or
    // empty text leaves 0.
    while (bas < son && metin[bas].unicode() <= 0x20)
        ++bas;
    while (son > bas && metin[son - 1].unicode() <= 0x20)
        --son;
    return son - bas >= 3;
}

YuklemeSonucu StokListesiAl(const QString& aranan, SunucuBaglantisi& baglanti,
                            const TSonucBilgisi& sbilgi, BellekTablo& stok, QString& baslik) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu okuyucu = vekil.StokAraZornak(aranan, sbilgi.kopya());
        TabloKopyala(okuyucu, stok);
        const int n = stok.satirSayisi();
        // The rows are counted after the copy: 499 rows give "499=Stok Listesi", 500 give
        // "500+=Stok Listesi", as more matches may exist than the answer holds.
        baslik = (n >= kAramaAzamiSatir ? QString::number(kAramaAzamiSatir) + QLatin1Char('+')
                                        : QString::number(n)) +
                 QStringLiteral("=Stok Listesi");
        SayiBicimlendir(stok);
    });
}

std::vector<KolonTanimi> stokKolonlari() {
    using T = KolonTanimi::Tur;
    auto k = kolonlarSec(sutunlar(Tablo::Parca), {{"DURUM"},
                                                  {"OEM1"},
                                                  {"OEM2"},
                                                  {"OEM3"},
                                                  {"FINISHKOD"},
                                                  {"BARKOD"},
                                                  {"ADI"},
                                                  {"URETICIKODU"},
                                                  {"OEM4"},
                                                  {"STOK_STOKNO"},
                                                  {"RESIM"},
                                                  {"BARKOD_BARKODNO"},
                                                  {"DIGERADI"},
                                                  {"DPKOD"},
                                                  {"OEMNO"},
                                                  {"BIRIM"},
                                                  {"MARKA"},
                                                  {"MODEL"},
                                                  {"ANAGRUP"},
                                                  {"OZELKOD"},
                                                  {"KALAN"},
                                                  {"PKOD", -1, -1, ""},
                                                  {"KDV"},
                                                  {"ALINANSIPARIS"},
                                                  {"VERILENSIPARIS"},
                                                  {"LISTEFIYAT1"},
                                                  {"KAMPFIYAT"},
                                                  {"FIYAT"},
                                                  {"Y"},
                                                  {"K"},
                                                  {"INDIRIM"},
                                                  {"NETFIYAT"},
                                                  {"KDVDAHIL", -1, -1, nullptr, 3}});
    // The summary column is added by hand as the last one. Its kind is Ozel, not Metin, so sigdir
    // never narrows it, and StokKolonAyarla shows or hides it by window width.
    KolonTanimi fiyat;
    fiyat.ad = QStringLiteral("FiyatBilgisi");
    fiyat.baslik = QStringLiteral("Fiyat Bilgisi");
    fiyat.etiket = 2;
    fiyat.tur = T::Ozel;
    fiyat.gorunur = true;
    k.push_back(std::move(fiyat));
    return k;
}

// A column absent from the table reads as 0, so the campaign and discount lines drop out while the
// list, net and VAT-inclusive lines still appear. The text ends with a line break, which callers
// that count lines must trim first.
QString FiyatBilgisi(const BellekTablo& t, int r) {
    auto deger = [&](const char* alan) {
        const int c = t.sutunBul(QString::fromUtf8(alan));
        return c < 0 ? 0.0 : t.ondalik(r, c);
    };
    const QString satirSonu = QStringLiteral("\r\n");
    QString s = QStringLiteral("Liste Fiyatı: ") + SayiBicimle(deger("LISTEFIYAT1")) + satirSonu;
    if (deger("KAMPFIYAT") > 0)
        s += QStringLiteral("Kampanyalı Fiyat: ") + SayiBicimle(deger("KAMPFIYAT")) + satirSonu;
    if (deger("INDIRIM") > 0)
        s += QStringLiteral("İskonto %: ") + SayiBicimle(deger("INDIRIM")) + satirSonu;
    s += QStringLiteral("NetFiyat: ") + SayiBicimle(deger("NETFIYAT")) + satirSonu;
    s += QStringLiteral("KDV li Fiyat: ") + SayiBicimle(deger("KDVDAHIL")) + satirSonu;
    return s;
}

namespace {
// Narrows the visible text columns in proportion to their widths until the row fits. With text
// columns of 200 and 100, others totalling 500 and room for 740, the excess is 60: they become
// 200-40-1=159 and 100-20-1=79.
void sigdir(IzgaraGorunumu& g, int genislik) {
    int toplam = 0, metinler = 0;
    for (int c = 0; c < g.modeli()->columnCount(); ++c) {
        if (g.isColumnHidden(c)) continue;
        toplam += g.columnWidth(c);
        if (g.modeli()->kolon(c).tur == KolonTanimi::Tur::Metin) metinler += g.columnWidth(c);
    }
    const int fazla = toplam - genislik;
    // Also keeps the division below from a zero divisor when no text column is visible.
    if (fazla <= 0 || metinler <= 0) return;
    constexpr int kEnDar = 40;
    for (int c = 0; c < g.modeli()->columnCount(); ++c) {
        if (g.isColumnHidden(c) || g.modeli()->kolon(c).tur != KolonTanimi::Tur::Metin) continue;
        const int w = g.columnWidth(c);
        // The extra pixel makes up for the division rounding down, and the 64-bit product cannot
        // overflow. The 40 pixel floor wins over the fit, so a row with many narrow columns may
        // stay wider than the window.
        g.setColumnWidth(c,
                         std::max(kEnDar, w - static_cast<int>(qint64(fazla) * w / metinler) - 1));
    }
}
}  // namespace

// Measuring and drawing must both use this font, or the computed width and height no longer match
// the lines shown.
QFont fiyatBilgisiYazisi(const QFont& izgaraYazisi) {
    QFont f = izgaraYazisi;
    f.setPixelSize(10);
    return f;
}

int fiyatBilgisiGenisligi(const IzgaraGorunumu& g) {
    const BellekTablo* t = g.modeli()->tablo();
    if (!t) return 0;
    const QFontMetrics olcer(fiyatBilgisiYazisi(g.font()));
    int enGenis = 0;
    for (int r = 0; r < t->satirSayisi(); ++r)
        for (const QString& satir : FiyatBilgisi(*t, r).split(QStringLiteral("\r\n")))
            enGenis = std::max(enGenis, olcer.horizontalAdvance(satir));
    // The lines are drawn 10 pixels in from either side.
    return enGenis + 2 * kFiyatBilgisiPayi + 1;
}

int fiyatBilgisiYuksekligi(const IzgaraGorunumu& g) {
    // Four lines are the floor, also without a table; a row with both a campaign price and a
    // discount needs five. Trimming removes the final line break, which would otherwise count as
    // one more line.
    qsizetype satirlar = 4;
    if (const BellekTablo* t = g.modeli()->tablo())
        for (int r = 0; r < t->satirSayisi(); ++r)
            satirlar = std::max(satirlar,
                                FiyatBilgisi(*t, r).trimmed().split(QStringLiteral("\r\n")).size());
    return static_cast<int>(satirlar) * QFontMetrics(fiyatBilgisiYazisi(g.font())).lineSpacing() +
           6;
}

void StokKolonAyarla(IzgaraGorunumu& g, int pencereGenisligi, int kaydirmaCubugu,
                     int pencereYuksekligi) {
    // Paired with guncellemeBitir at the end, so no path may return in between.
    g.guncellemeBaslat();
    const bool genis = pencereGenisligi > 1152;
    // Visibility comes before the widths because sigdir counts only the columns that are shown. A
    // width of exactly 1152 is still narrow.
    for (const char* ad : {"LISTEFIYAT1", "KAMPFIYAT", "INDIRIM", "NETFIYAT", "KDVDAHIL"})
        g.setKolonGorunur(QString::fromUtf8(ad), genis);
    g.setKolonGorunur(QStringLiteral("FiyatBilgisi"), !genis);
    const bool alcak = pencereYuksekligi > 0 && pencereYuksekligi < kSikisikYukseklik;
    g.setSatirYuksekligi(genis ? 60 : alcak ? fiyatBilgisiYuksekligi(g) : 100);
    g.agirlikliGenislik(kaydirmaCubugu + 10);
    // Widths the user set stay as they are.
    if (!genis && !g.genislikleriElle()) {
        const std::pair<const char*, int> kGenislikler[] = {
            {"OEM1", 80}, {"OEM2", 70}, {"OEM3", 70}, {"OZELKOD", 60}};
        for (const auto& [ad, w] : kGenislikler) {
            const int k = g.modeli()->kolonBul(QString::fromUtf8(ad));
            if (k >= 0) g.setColumnWidth(k, w);
        }
        const int k = g.modeli()->kolonBul(u"FiyatBilgisi");
        // With a 17 pixel scroll bar the base is 133; a widest line of 160 needs 160+20+1=181, so
        // 181 is used.
        if (k >= 0) g.setColumnWidth(k, std::max(150 - kaydirmaCubugu, fiyatBilgisiGenisligi(g)));
        // The prices stay in sight: where the fixed widths push the row past the window, the
        // wrapping text columns give up the difference (a price cut off at the window's edge
        // reads as another price just as one cut in its column does).
        sigdir(g, pencereGenisligi - kaydirmaCubugu - 10);
    }
    g.horizontalScrollBar()->setValue(0);
    g.guncellemeBitir();
}

}  // namespace velmora
