/*
 * Reads parts out of stock answers by field name and finds a part's equivalents by its OEM
 * numbers. Code comparisons go through oemKatla, so spelling differences in blanks, points, dashes
 * and case do not count. oemNumaralari gives the numbers to search with, and MuadilleriAl runs one
 * search for each on one connection and gathers the matching rows in a single table.
 */
#include "parcalar.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

#include "baglantiu.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

namespace {
// The order matters: oemNumaralari keeps the spelling of the first field that holds a number.
constexpr const char* kOemAlanlari[] = {"OEM1", "OEM2", "OEM3", "OEM4", "OEMNO"};
constexpr const char* kKodAlanlari[] = {"KOD",  "URETICIKODU", "OEM1",   "OEM2",
                                        "OEM3", "OEM4",        "BARKOD", "FINISHKOD"};

double sayi(const BellekTablo& t, const char* alan, int satir) {
    return alanSayisi(t, alan, satir);
}
QString metin(const BellekTablo& t, const char* alan, int satir) {
    return alanMetni(t, alan, satir);
}
}  // namespace

double alanSayisi(const BellekTablo& t, const char* alan, int satir) {
    const int c = t.sutunBul(QString::fromUtf8(alan));
    return c < 0 || satir < 0 || satir >= t.satirSayisi() ? 0.0 : t.ondalik(satir, c);
}

QString alanMetni(const BellekTablo& t, const char* alan, int satir) {
    const int c = t.sutunBul(QString::fromUtf8(alan));
    return c < 0 || satir < 0 || satir >= t.satirSayisi() ? QString() : t.metin(satir, c);
}

YeniSepetSatiri yeniSepetSatiri(const BellekTablo& t, const SatirDegerleri& d, int satir) {
    // Resolved before the first read, so every field of the line comes from the same row.
    if (satir < 0) satir = t.gecerliSatir();
    YeniSepetSatiri s;
    s.stokno = static_cast<qint32>(sayi(t, "STOK_STOKNO", satir));
    s.barkod = metin(t, "BARKOD", satir);
    s.adi = metin(t, "ADI", satir);
    // The VAT travels as a whole number of percent.
    s.kdv = static_cast<qint32>(sayi(t, "KDV", satir));
    s.kampanya = static_cast<qint32>(sayi(t, "K", satir));
    s.degerler = d;
    return s;
}

SatirDegerleri stokSatirDegerleri(const BellekTablo& t, int satir, double miktar) {
    // A row with INDIRIM 10 is offered at discount 10 when K is 0 and at 0 when K is 3; the price
    // is FIYAT in both cases.
    const bool kampanyali = sayi(t, "K", satir) > 0;
    return {miktar, sayi(t, "FIYAT", satir), kampanyali ? 0.0 : sayi(t, "INDIRIM", satir)};
}

bool koduVar(const BellekTablo& t, int satir, QStringView kod) {
    const QString aranan = oemKatla(kod);
    // Without this an empty code would match any empty or absent field, since both fold to "".
    if (aranan.isEmpty()) return false;
    for (const char* ad : kKodAlanlari)
        if (oemKatla(metin(t, ad, satir)) == aranan) return true;
    return false;
}

QString oemKatla(QStringView oem) {
    QString s;
    s.reserve(oem.size());
    for (const QChar c : oem)
        if (c != u' ' && c != u'.' && c != u'-' && !c.isSpace()) s += c;
    // Turkish casing turns i into İ and ı into I, so both sides of a comparison must be folded
    // here.
    return QLocale(QLocale::Turkish).toUpper(s);
}

QStringList oemNumaralari(const BellekTablo& stok, int satir) {
    QStringList oemler;
    QSet<QString> gorulen;
    for (const char* ad : kOemAlanlari) {
        const int k = stok.sutunBul(QString::fromUtf8(ad));
        if (k < 0 || satir < 0 || satir >= stok.satirSayisi()) continue;
        const QString oem = stok.metin(satir, k).trimmed();
        const QString katli = oemKatla(oem);
        // The length is that of the folded form: "12-3" counts as 123 and stays, "1-2" counts as
        // 12 and is dropped.
        if (katli.size() < 3 || gorulen.contains(katli)) continue;
        gorulen.insert(katli);
        oemler << oem;
    }
    return oemler;
}

YuklemeSonucu MuadilleriAl(const QStringList& oemler, qint32 stokno, SunucuBaglantisi& baglanti,
                           const TSonucBilgisi& sbilgi, BellekTablo& muadiller) {
    muadiller.temizle();
    QSet<QString> aranan;
    for (const QString& o : oemler)
        aranan.insert(oemKatla(o));
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        // Starting with `stokno` leaves the part itself out; the set also spans the searches, so a
        // part found by two numbers is added once.
        QSet<qint64> eklenen{stokno};
        for (const QString& oem : oemler) {
            BellekTablo cevap;
            // The next round runs the same command again and ends this reader, so the rows are
            // copied out first. The proxy consumes the record, hence a fresh copy for each search.
            TabloOkuyucu okuyucu = vekil.StokAraZornak(oem, sbilgi.kopya());
            TabloKopyala(okuyucu, cevap);
            // The first answer that has columns sets them; later rows are copied by position, up
            // to the narrower of the two tables.
            if (muadiller.sutunSayisi() == 0)
                for (int c = 0; c < cevap.sutunSayisi(); ++c)
                    muadiller.sutunEkle(cevap.sutun(c));
            const int no = cevap.sutunBul(u"STOK_STOKNO");
            if (no < 0) continue;
            std::vector<int> oemSutunlari;
            for (const char* ad : kOemAlanlari)
                if (const int k = cevap.sutunBul(QString::fromUtf8(ad)); k >= 0)
                    oemSutunlari.push_back(k);
            // The search finds a text anywhere in a part's codes: only a whole OEM number
            // that is the same makes an equivalent.
            for (int r = 0; r < cevap.satirSayisi(); ++r) {
                const qint64 parca = cevap.buyukTamsayi(r, no);
                if (eklenen.contains(parca)) continue;
                const bool ortak = std::any_of(
                    oemSutunlari.begin(), oemSutunlari.end(),
                    [&](int k) { return aranan.contains(oemKatla(cevap.metin(r, k))); });
                if (!ortak) continue;
                eklenen.insert(parca);
                const int yeni = muadiller.satirEkle();
                for (int c = 0; c < cevap.sutunSayisi() && c < muadiller.sutunSayisi(); ++c)
                    muadiller.setDeger(yeni, c, cevap.deger(r, c));
            }
        }
        // Formats are set once over all rows; when a search raises, this is skipped and the rows
        // found so far stay in the table.
        SayiBicimlendir(muadiller);
    });
}

}  // namespace velmora
