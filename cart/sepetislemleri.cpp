/*
 * Carries out the cart's server calls and the table reading around them. Most functions wrap one
 * or two calls on TServerMethods1Client in SunucudaCalistir and return its result, filling tables
 * or lists the caller passes in. Adding and updating a line go through the same two helpers
 * whether one line is sent or many. For many, SepeteGonder feeds its steps to SepeteAktar, which
 * sends them in order within one BaglantidaCalistir call and collects a result for each.
 */
#include "sepetislemleri.h"

#include "baglanti.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

namespace {
// Reads by position, not by name: column 0 is the id, column 1 the caption. The server's answer
// has to keep that order.
std::vector<Secenek> secenekler(TabloOkuyucu& o) {
    BellekTablo t;
    TabloKopyala(o, t);
    std::vector<Secenek> v;
    for (int r = 0; r < t.satirSayisi(); ++r)
        v.push_back({t.tamsayi(r, 0), t.metin(r, 1)});
    return v;
}

// A missing column or a negative row gives an empty text, so the result of a failed search can be
// passed in directly.
QString metin(const BellekTablo& t, int satir, const char16_t* ad) {
    const int c = t.sutunBul(ad);
    return c < 0 || satir < 0 ? QString() : t.metin(satir, c);
}

// Returns the first match. -1 stands for a missing column as well as for no match.
int satirBul(const BellekTablo& t, const char16_t* alan, int deger) {
    const int c = t.sutunBul(alan);
    if (c < 0) return -1;
    for (int r = 0; r < t.satirSayisi(); ++r)
        if (t.tamsayi(r, c) == deger) return r;
    return -1;
}
}  // namespace

// Overwrites the caller's table; the number formatting comes after the copy because it works on
// the filled table.
YuklemeSonucu SepetiYukle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                          BellekTablo& sepet) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.SepetVer(sbilgi.CARINO());
        TabloKopyala(o, sepet);
        SayiBicimlendir(sepet);
    });
}

int sepetSatiri(const BellekTablo& sepet, int stokno) {
    return satirBul(sepet, u"STOKNO", stokno);
}

int sepetSiraSatiri(const BellekTablo& sepet, int sirano) {
    return satirBul(sepet, u"SIRANO", sirano);
}

namespace {
// Quantity, price and discount come from s.degerler. A caller that changes the values after
// building s has to write them back there, as sepeteEkle does after merging.
void ekle(TServerMethods1Client& vekil, const TSonucBilgisi& sbilgi, const YeniSepetSatiri& s) {
    vekil.SepetEkle(sbilgi.kopya(), sbilgi.CARINO(), s.stokno, s.barkod, s.adi, s.degerler.miktar,
                    s.kdv, s.degerler.birimfiyat, s.degerler.indoran, sbilgi.Sirano(), s.kampanya);
}
// The values come from d and the line is named by s.sirano. Callers pass the quantity the line
// shall have, not the amount added.
void guncelle(TServerMethods1Client& vekil, const TSonucBilgisi& sbilgi,
              const GuncellenecekSatir& s, const SatirDegerleri& d) {
    vekil.SepetGuncelle(sbilgi.kopya(), sbilgi.CARINO(), 0, s.barkod, s.stokadi, d.miktar, s.kdv,
                        d.birimfiyat, d.indoran, sbilgi.Sirano(), s.sirano);
}
}  // namespace

YuklemeSonucu SepetSatirEkle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                             const YeniSepetSatiri& s) {
    return SunucudaCalistir(baglanti,
                            [&](TServerMethods1Client& vekil) { ekle(vekil, sbilgi, s); });
}

// sonraki fills the next step and returns false at the end. The same SepetAdimi is reused, so
// sonraki must set all of it, or atla and guncelle of the step before stay in force. A step with
// atla set is recorded as failed without a call; a failed step does not stop those after it.
std::vector<YuklemeSonucu> SepeteAktar(
    SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
    const std::function<bool(TServerMethods1Client&, SepetAdimi&)>& sonraki,
    const std::function<void(std::size_t)>& ilerledi) {
    std::vector<YuklemeSonucu> sonuclar;
    BaglantidaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        SepetAdimi a;
        while (sonraki(vekil, a)) {
            if (!a.atla.isEmpty())
                sonuclar.push_back(YuklemeSonucu::hatali(a.atla));
            else
                sonuclar.push_back(VekildeCalistir(vekil, [&](TServerMethods1Client& v) {
                    if (a.guncelle)
                        guncelle(v, sbilgi, *a.guncelle, a.degerler);
                    else
                        ekle(v, sbilgi, a.yeni);
                }));
            // Reports the zero-based index of the step just finished, skipped and failed ones
            // included: 2 after the third.
            if (ilerledi) ilerledi(sonuclar.size() - 1);
        }
    });
    return sonuclar;
}

// The answer has one result per step in the same order, so callers can match them by index. An
// empty list returns before any connection is used.
std::vector<YuklemeSonucu> SepeteGonder(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                        const std::vector<SepetAdimi>& adimlar,
                                        const std::function<void(std::size_t)>& ilerledi) {
    if (adimlar.empty()) return {};
    std::size_t i = 0;
    std::vector<YuklemeSonucu> sonuclar = SepeteAktar(
        baglanti, sbilgi,
        [&](TServerMethods1Client&, SepetAdimi& a) {
            if (i >= adimlar.size()) return false;
            a = adimlar[i++];
            return true;
        },
        ilerledi);
    // No connection: every step ends so.
    sonuclar.resize(adimlar.size(), YuklemeSonucu::baglantiYok());
    return sonuclar;
}

// A negative row gives a default-built record rather than an error.
GuncellenecekSatir guncellenecekSatir(const BellekTablo& sepet, int satir) {
    GuncellenecekSatir g;
    if (satir < 0) return g;
    g.sirano = sepet.tamsayi(satir, sepet.sutunBul(u"SIRANO"));
    g.barkod = metin(sepet, satir, u"BARKOD");
    g.stokadi = metin(sepet, satir, u"STOKADI");
    const int kdv = sepet.sutunBul(u"KDV");
    // The VAT travels as a whole number of percent.
    g.kdv = kdv < 0 ? 0 : static_cast<qint32>(sepet.ondalik(satir, kdv));
    return g;
}

YuklemeSonucu SepetSatirGuncelle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                 const GuncellenecekSatir& s, const SatirDegerleri& d) {
    return SunucudaCalistir(baglanti,
                            [&](TServerMethods1Client& vekil) { guncelle(vekil, sbilgi, s, d); });
}

// teslim is assigned before the second call, so a failure there leaves it new and kargo as it was;
// check the result before using either.
YuklemeSonucu TeslimKargoVer(SunucuBaglantisi& baglanti, std::vector<Secenek>& teslim,
                             std::vector<Secenek>& kargo) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu t = vekil.TeslimVer();
        teslim = secenekler(t);
        TabloOkuyucu k = vekil.KargoVer();
        kargo = secenekler(k);
    });
}

YuklemeSonucu KargolariVer(SunucuBaglantisi& baglanti, int kargoTuru, BellekTablo& kargo) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.KargolarVer(kargoTuru);
        TabloKopyala(o, kargo);
    });
}

// Barcode and name joined by a hyphen; without a row only "-" remains.
QString silmeAciklamasi(const BellekTablo& sepet, int satir) {
    return metin(sepet, satir, u"BARKOD") + QLatin1Char('-') + metin(sepet, satir, u"STOKADI");
}

YuklemeSonucu SepetSatiriSil(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi, int sirano,
                             const QString& aciklama) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        // The answer is not used: the reload shows what the server did.
        vekil.SepetSatirSil(sbilgi.kopya(), sirano, aciklama);
    });
}

YuklemeSonucu SepetiBosalt(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi) {
    return SunucudaCalistir(
        baglanti, [&](TServerMethods1Client& vekil) { vekil.SepetHepsiniSil(sbilgi.kopya()); });
}

Sonuc<bool> SiparisGonder(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi, int firmaNo,
                          int kargoTuru, int teslim, const QString& aciklama) {
    // The customer and user numbers are read before the record is moved into the call. Read among
    // the arguments, they could be evaluated after the move, since C++ does not fix that order.
    auto bilgi = sbilgi.kopya();
    const qint32 carino = bilgi->CARINO();
    const qint32 veren = bilgi->Sirano();
    return SunucudanAl(baglanti, [&](TServerMethods1Client& vekil) {
        // The order differs from this function's own parameters: teslim comes before kargoTuru,
        // and firmaNo is last. All are integers, so the compiler would not notice a swap.
        return vekil.SiparisKaydet(std::move(bilgi), carino, teslim, kargoTuru, aciklama, veren,
                                   firmaNo);
    });
}

}  // namespace velmora
