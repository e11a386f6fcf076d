/*
 * Computes what the cart shows and checks before an order, from tables already loaded and plain
 * values, without calling the server. Both lookups of a cargo company's data go through
 * kargoSatiri, so they agree on the row. Totalling also moves the table's current row, which
 * callers have to expect.
 */
#include "sepethesabi.h"

#include "kolontablosu.h"
#include "ortak.h"
#include "tutarlar.h"

namespace velmora {

SepetToplamlari SepetToplamiHesapla(BellekTablo& sepet) {
    const int sec = sepet.sutunBul(u"SEC");
    // Without a SEC column the totals are default ones and the current row stays where it was.
    if (sec < 0) return {};
    const SepetToplamlari t =
        satirlarinToplami(sepet, [&](int r) { return sepet.tamsayi(r, sec) == 1; });
    // The last line is the current one after the totals, as after a walk over the lines.
    sepet.git(sepet.satirSayisi() - 1);
    return t;
}

std::vector<KolonTanimi> sepetKolonlari() {
    return kolonlarKur(Tablo::Sepet, {{"FINISHKOD", false, true},
                                      {"OEMNO", false, true},
                                      {"INDIRIMORANI1", true, true, "İndirim Oranı %"},
                                      KolonFarki::atla("K")});
}

void SepetKolonAyarla(IzgaraGorunumu& izgara, int ekranGenisligi) {
    if (ekranGenisligi > 1152) {
        izgara.guncellemeBaslat();
        izgara.agirlikliGenislik(30);
        izgara.guncellemeBitir();
    } else {
        izgara.enIyiGenislik();
    }
}

int kargoSatiri(const BellekTablo& kargo, const QString& adi) {
    const int c = kargo.sutunBul(u"ADI");
    if (c < 0) return -1;
    // The comparison is exact, case and spaces included.
    for (int r = 0; r < kargo.satirSayisi(); ++r)
        if (kargo.metin(r, c) == adi) return r;
    return -1;
}

QString kargoUyarisi(const BellekTablo& kargo, const QString& adi) {
    const int r = kargoSatiri(kargo, adi);
    const int c = kargo.sutunBul(u"UYARI");
    // Empty can mean an unknown company, no UYARI column or a company without a warning;
    // kargoSatiri tells the first case apart.
    return r < 0 || c < 0 ? QString() : kargo.metin(r, c);
}

int kargoFirmaNo(const BellekTablo& kargo, const QString& adi) {
    const int r = kargoSatiri(kargo, adi);
    const int c = kargo.sutunBul(u"SIRANO");
    return r < 0 || c < 0 ? -1 : kargo.tamsayi(r, c);
}

// Index 0 is a valid choice for teslim and kargoTuru but not for firma: with a line selected and
// all three at 0, the answer is kKargoSeciniz.
QString siparisEngeli(const SiparisSecimi& s) {
    if (!s.seciliVar) return kGonderilecekParcaYok;
    if (s.teslim < 0) return kTeslimSeciniz;
    if (s.kargoTuru < 0) return kKargoTuruSeciniz;
    if (s.firma <= 0) return kKargoSeciniz;
    return {};
}

QString siparisOzetiMetni(const SiparisOzeti& o) {
    // Each title is padded to nine characters before its colon, the length of "Kullanıcı", so the
    // values start in one column. The first "Kargo" is the cargo type, the second the company.
    return QStringList{
        QStringLiteral("Kullanıcı: ") + o.kullanici, QStringLiteral("Cari     : ") + o.cari,
        QStringLiteral("Teslim   : ") + o.teslim,    QStringLiteral("Kargo    : ") + o.kargoTuru,
        QStringLiteral("Tutar    : ") + o.tutar,     QStringLiteral("Kargo    : ") + o.firma,
        QStringLiteral("Açıklama : ") + o.aciklama}
        .join(QStringLiteral("\r\n"));
}

}  // namespace velmora
