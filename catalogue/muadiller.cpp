/*
 * Finds a part's equivalents by searching the stock once for each of its OEM numbers and keeping
 * the rows that share a whole number. oemNumaralari collects the numbers to search, MuadilleriAl
 * runs the searches and merges the answers, and both compare through oemKatla, so spelling
 * differences do not matter.
 */
#include "muadiller.h"

#include <QLocale>
#include <QSet>
#include <algorithm>

#include "baglantiu.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "stoklistesi.h"

namespace velmora {

namespace {
constexpr const char* kOemAlanlari[] = {"OEM1", "OEM2", "OEM3", "OEM4", "OEMNO"};
}

// Turkish casing turns "i" into "İ", so both sides of a comparison must pass through here.
QString oemKatla(QStringView oem) {
    QString s;
    s.reserve(oem.size());
    for (const QChar c : oem)
        if (c != u' ' && c != u'.' && c != u'-' && !c.isSpace()) s += c;
    return QLocale(QLocale::Turkish).toUpper(s);
}

QStringList oemNumaralari(const BellekTablo& stok, int satir) {
    QStringList oemler;
    QSet<QString> gorulen;
    for (const char* ad : kOemAlanlari) {
        const int k = stok.sutunBul(QString::fromUtf8(ad));
        // An absent column is skipped; a row out of range skips them all and gives an empty list.
        if (k < 0 || satir < 0 || satir >= stok.satirSayisi()) continue;
        const QString oem = stok.metin(satir, k).trimmed();
        const QString katli = oemKatla(oem);
        // The length is that of the folded form: "1-2" folds to "12" and is dropped.
        if (katli.size() < 3 || gorulen.contains(katli)) continue;
        gorulen.insert(katli);
        oemler << oem;
    }
    return oemler;
}

YuklemeSonucu MuadilleriAl(const QStringList& oemler, qint32 stokno, SunucuBaglantisi& baglanti,
                           const TSonucBilgisi& sbilgi, BellekTablo& muadiller) {
    // Emptied before the server is called, so a failed search does not leave earlier rows behind.
    muadiller.temizle();
    QSet<QString> aranan;
    for (const QString& o : oemler)
        aranan.insert(oemKatla(o));
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        // Starting with the part's own number keeps the part out of its equivalents by the same
        // test that drops duplicates.
        QSet<qint64> eklenen{stokno};
        for (const QString& oem : oemler) {
            BellekTablo cevap;
            TabloOkuyucu okuyucu = vekil.StokAraZornak(oem, sbilgi.kopya());
            TabloKopyala(okuyucu, cevap);
            // The first answer that has columns defines those of the result; later answers only
            // add rows.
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
                // Cells are copied by position, and the double bound keeps the copy inside both
                // tables.
                for (int c = 0; c < cevap.sutunSayisi() && c < muadiller.sutunSayisi(); ++c)
                    muadiller.setDeger(yeni, c, cevap.deger(r, c));
            }
        }
        SayiBicimlendir(muadiller);
    });
}

}  // namespace velmora
