#pragma once

// The cart's server calls, without widgets. Each is a work step on a connection of its own
// (a snapshot's clone): opened with BaglantiAc, closed on every path, and the result says
// how it ended (the caller reports it on the user-interface thread).

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "hizmetler.h"
#include "yukleme.h"

namespace velmora {

class SunucuBaglantisi;

// SepetVer into `sepet`, its amounts given the display format.
YuklemeSonucu SepetiYukle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                          BellekTablo& sepet);
// The cart row of a stock number / of a line number (SIRANO); -1 when there is none.
int sepetSatiri(const BellekTablo& sepet, int stokno);
int sepetSiraSatiri(const BellekTablo& sepet, int sirano);

// SepetEkle with its eleven arguments.
YuklemeSonucu SepetSatirEkle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                             const YeniSepetSatiri& satir);
// What SepetGuncelle sends of a line besides the chosen values: read from the cart row.
struct GuncellenecekSatir {
    int sirano = 0;
    QString barkod, stokadi;
    double kdv = 0;
};
GuncellenecekSatir guncellenecekSatir(const BellekTablo& sepet, int satir);
YuklemeSonucu SepetSatirGuncelle(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                 const GuncellenecekSatir& satir, const SatirDegerleri& d);

// One line of a batch for the cart: a new line, or a line of the cart raised to new values.
struct SepetAdimi {
    YeniSepetSatiri yeni;
    std::optional<GuncellenecekSatir> guncelle;  // SepetGuncelle of this line instead
    SatirDegerleri degerler;                     // the values SepetGuncelle sends
    QString atla;                                // not sent, and why
};
// The same with the steps as `sonraki` gives them (it may wait for the next one and may call
// the server on the proxy it gets; false when there is no more): each given step's ending.
// No connection: none is asked for.
std::vector<YuklemeSonucu> SepeteAktar(
    SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
    const std::function<bool(TServerMethods1Client&, SepetAdimi&)>& sonraki,
    const std::function<void(std::size_t)>& ilerledi = {});
// Sends the steps one after another on one connection, opened once and closed at the end:
// each step's ending (a step that failed is said by its ending, the others go on; none is
// sent twice); `ilerledi(i)` after step i. No connection: every step ends so.
std::vector<YuklemeSonucu> SepeteGonder(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                        const std::vector<SepetAdimi>& adimlar,
                                        const std::function<void(std::size_t)>& ilerledi = {});

// One delivery option or cargo type: the server's id and its text.
struct Secenek {
    int id;
    QString metin;
};
// TeslimVer and KargoVer.
YuklemeSonucu TeslimKargoVer(SunucuBaglantisi& baglanti, std::vector<Secenek>& teslim,
                             std::vector<Secenek>& kargo);
// KargolarVer for a cargo type into `kargo` (SIRANO, ADI, UYARI).
YuklemeSonucu KargolariVer(SunucuBaglantisi& baglanti, int kargoTuru, BellekTablo& kargo);

// The note SepetSatirSil sends for cart row `satir`: barcode "-" description.
QString silmeAciklamasi(const BellekTablo& sepet, int satir);
YuklemeSonucu SepetSatiriSil(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi, int sirano,
                             const QString& aciklama);
YuklemeSonucu SepetiBosalt(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi);

// SiparisKaydet with its seven arguments on `baglanti`, closed on every path: whether the
// server saved it, or never sent (BaglantiYok: the connection could not be opened; nothing
// is said here, the caller says it on the interface), or the call itself failed (Hata, with
// its text): whether the order was saved is then unknown.
Sonuc<bool> SiparisGonder(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi, int firmaNo,
                          int kargoTuru, int teslim, const QString& aciklama);

}  // namespace velmora
