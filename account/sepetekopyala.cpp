/*
 * Puts the lines of an earlier order back into the cart at today's prices and sums up what became
 * of them. KopyaHazirla reads the lines; SepeteKopyala waits for the cart, then groups them by
 * part in a KopyaAkisi shared by the look-up helpers and the cart's sender. The helpers fill in
 * today's state through biriniAra, sonraki turns known parts into cart requests in the order's
 * sequence, and ozet pairs the results with those requests by position. One mutex guards the part
 * states, the completed lines and both cursors.
 */
#include "sepetekopyala.h"

#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>

#include "arkaplan.h"
#include "bellektablo.h"
#include "hizmetler.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

std::vector<KopyaSatiri> kopyaSatirlari(const BellekTablo& t) {
    const int stokno = t.sutunBul(u"STOKNO"), barkod = t.sutunBul(u"BARKOD"),
              adi = t.sutunBul(u"STOKADI"), miktar = t.sutunBul(u"MIKTAR"),
              fiyat = t.sutunBul(u"BIRIMFIYAT"), indirim = t.sutunBul(u"INDIRIMORANI1");
    std::vector<KopyaSatiri> v;
    // Without a part number or a quantity no line can be ordered, so the result is empty. The
    // other columns may be missing and then give an empty text or 0.
    if (stokno < 0 || miktar < 0) return v;
    for (int r = 0; r < t.satirSayisi(); ++r) {
        KopyaSatiri s;
        s.stokno = t.tamsayi(r, stokno);
        s.barkod = barkod >= 0 ? t.metin(r, barkod) : QString();
        s.adi = adi >= 0 ? t.metin(r, adi) : QString();
        s.miktar = t.ondalik(r, miktar);
        s.eskiFiyat = fiyat >= 0 ? t.ondalik(r, fiyat) : 0;
        s.eskiIndirim = indirim >= 0 && !t.bosDeger(r, indirim) ? t.ondalik(r, indirim) : 0;
        // Lines with a quantity of zero or less are dropped here, so no total built on this list
        // counts them.
        if (s.miktar > 0) v.push_back(std::move(s));
    }
    return v;
}

// Both nets go through the same calculation with the same fixed arguments, so they can differ only
// by price and discount.
double KopyaSatiri::eskiNet() const {
    return satirTutarlari(1, eskiFiyat, eskiIndirim, 0).netBirimFiyat;
}

double KopyaSatiri::yeniNet() const {
    return satirTutarlari(1, fiyat, indirim, 0).netBirimFiyat;
}

void bugunkuHali(KopyaSatiri& s, const TMobilStok* stok) {
    // An answer for another part number counts as not found. The line then keeps the order's name
    // and barcode, which lets the summary still name it.
    s.bulundu = stok && stok->StokNo() == s.stokno;
    if (!s.bulundu) return;
    s.yok = stok->Durum() == 0;
    s.fiyat = stok->Fiyat();
    s.indirim = stok->IndirimOran();
    s.kdv = stok->KDV();
    s.kampanya = stok->Kampnayali();
    // Today's name and barcode replace the order's only when they are not empty.
    if (!stok->Adi().isEmpty()) s.adi = stok->Adi();
    if (!stok->Barkod().isEmpty()) s.barkod = stok->Barkod();
}

QString kopyaOzetMetni(const KopyaOzeti& o) {
    // Counts lines, not parts: of 10 lines, 6 added and 2 raised give "10" and "8".
    QString m = QStringLiteral("Siparişteki %1 satırdan %2 satır sepete kopyalandı.")
                    .arg(o.satir)
                    .arg(o.eklenen + o.artirilan);
    if (o.artirilan > 0)
        m += QStringLiteral("\nSepette zaten olan %1 parçanın miktarı artırıldı.").arg(o.artirilan);
    // A section without lines leaves out its heading as well.
    auto bolum = [&m](const QString& baslik, const QStringList& satirlar) {
        if (satirlar.isEmpty()) return;
        m += QStringLiteral("\n\n") + baslik;
        for (const QString& s : satirlar)
            m += QStringLiteral("\n  ") + s;
    };
    bolum(QStringLiteral("Fiyatı değişenler (bugünkü fiyatla eklendi):"), o.fiyatDegisen);
    bolum(QStringLiteral("Stokta olmayanlar (eklenmedi):"), o.yok);
    bolum(QStringLiteral("Artık bulunmayanlar (eklenmedi):"), o.bulunamayan);
    bolum(QStringLiteral("Gönderilemeyenler:"), o.gonderilemeyen);
    return m;
}

QString netDegisimi(const KopyaSatiri& s) {
    // The net, then what moved it: the price, the discount, or both.
    QString m = QStringLiteral("%1: net %2 → %3")
                    .arg(s.adi, SayiBicimle(s.eskiNet()), SayiBicimle(s.yeniNet()));
    QStringList neden;
    // A move below 0.005 is not named as a reason: 10.000 to 10.004 stays unmentioned.
    if (std::abs(s.fiyat - s.eskiFiyat) >= 0.005)
        neden
            << QStringLiteral("fiyat %1 → %2").arg(SayiBicimle(s.eskiFiyat), SayiBicimle(s.fiyat));
    // QString's arg has no escape for a percent sign: in "%%1" the first sign stays and the marker
    // after it is replaced, so a text of 20 gives %20.
    if (std::abs(s.indirim - s.eskiIndirim) >= 0.005)
        neden << QStringLiteral("indirim %%1 → %%2")
                     .arg(SayiBicimle(s.eskiIndirim), SayiBicimle(s.indirim));
    if (!neden.isEmpty()) m += QStringLiteral(" (") + neden.join(QStringLiteral(", ")) + u')';
    return m;
}

// satirlar is assigned as the last step, so a failure in the call or in the copying leaves it as
// it was; the returned result tells how it went.
YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& v) {
        BellekTablo t;
        TabloOkuyucu o = v.SiparisAyrintisi(anlik.bilgi.CARINO(), idno);
        TabloKopyala(o, t);
        satirlar = kopyaSatirlari(t);
    });
}

KopyaAkisi::KopyaAkisi(std::vector<KopyaSatiri> satirlar,
                       std::map<int, SepettekiSatir> sepettekiler, TSonucBilgisi bilgi)
    : satirlar_(std::move(satirlar)),
      sepettekiler_(std::move(sepettekiler)),
      bilgi_(std::move(bilgi)) {
    std::map<int, std::size_t> parcasi;
    for (std::size_t i = 0; i < satirlar_.size(); ++i) {
        const auto [it, yeni] = parcasi.emplace(satirlar_[i].stokno, parcalar_.size());
        if (yeni) parcalar_.push_back({satirlar_[i].stokno, {}, 0, false});
        parcalar_[it->second].satirlar.push_back(i);
    }
}

// The caller must have claimed the part by setting durum to 1 under the lock, which keeps two
// threads from asking for it. The part number is read without the lock because it does not change
// after the constructor.
void KopyaAkisi::ara(std::size_t k, TServerMethods1Client& vekil) {
    // The call outside the lock, so that the parts are looked up side by side; the answer
    // (the proxy's until its next call) taken into the part's lines under it.
    const TMobilStok* stok = nullptr;
    bool hatali = false;
    try {
        stok = vekil.MobilStokNoAra(parcalar_[k].stokno, bilgi_.kopya());
    } catch (...) {
        // The failure is only noted: durum must still reach 2 below, or sonraki would wait for
        // this part without end.
        hatali = true;
    }
    {
        std::lock_guard kilit(kilit_);
        Parca& p = parcalar_[k];
        if (!hatali)
            for (const std::size_t i : p.satirlar)
                bugunkuHali(satirlar_[i], stok);
        p.hatali = hatali;
        p.durum = 2;
    }
    bilindi_.notify_all();
}

bool KopyaAkisi::biriniAra(TServerMethods1Client& vekil) {
    std::size_t k;
    {
        // Finding, stepping on and claiming share one lock, so a part goes to one thread; parts
        // the sender claimed itself are skipped.
        std::lock_guard kilit(kilit_);
        while (alinacak_ < parcalar_.size() && parcalar_[alinacak_].durum != 0)
            ++alinacak_;
        if (alinacak_ >= parcalar_.size()) return false;
        k = alinacak_++;
        parcalar_[k].durum = 1;
    }
    ara(k, vekil);
    return true;
}

bool KopyaAkisi::sonraki(TServerMethods1Client& vekil, SepetIstegi& istek) {
    std::unique_lock kilit(kilit_);
    for (; verilecek_ < parcalar_.size(); ++verilecek_) {
        const std::size_t k = verilecek_;
        if (parcalar_[k].durum == 0) {
            // Nobody has it yet: looked up here, on the sender's connection.
            parcalar_[k].durum = 1;
            // ara takes this same lock, so it must be released first; the helpers can also go on
            // during the round trip.
            kilit.unlock();
            ara(k, vekil);
            kilit.lock();
        }
        // Passes at once for a part just looked up here, and otherwise sleeps until its helper is
        // done. The condition is tested before sleeping, so an earlier notification is not missed.
        bilindi_.wait(kilit, [&] { return parcalar_[k].durum == 2; });
        const Parca& p = parcalar_[k];
        const KopyaSatiri& s = satirlar_[p.satirlar.front()];
        if (p.hatali || !s.bulundu || s.yok) continue;
        // Lines of one part become one request: 2 and 3 ask for 5, or for 9 when the cart already
        // holds 4.
        double miktar = 0;
        for (const std::size_t i : p.satirlar)
            miktar += satirlar_[i].miktar;
        istek = SepetIstegi();
        if (const auto it = sepettekiler_.find(s.stokno); it != sepettekiler_.end()) {
            // Already in the cart: its quantity goes up, as adding from a list does.
            istek.sirano = it->second.sirano;
            istek.degerler = {it->second.miktar + miktar, s.fiyat, s.indirim};
        } else {
            istek.yeni = {s.stokno, s.barkod,   s.adi,
                          s.kdv,    s.kampanya, {miktar, s.fiyat, s.indirim}};
        }
        // The position in istekler_ is the request's number, by which ozet finds its result. The
        // cursor is moved by hand because returning skips the loop's own step.
        istekler_.push_back(k);
        ++verilecek_;
        return true;
    }
    return false;
}

KopyaOzeti KopyaAkisi::ozet(const std::vector<YuklemeSonucu>& sonuclar) const {
    std::lock_guard kilit(kilit_);
    KopyaOzeti o;
    o.satir = static_cast<int>(satirlar_.size());
    std::vector<const YuklemeSonucu*> sonucu(parcalar_.size(), nullptr);
    std::vector<bool> istendi(parcalar_.size(), false);
    for (std::size_t j = 0; j < istekler_.size(); ++j) {
        istendi[istekler_[j]] = true;
        // With fewer results than requests, the rest keep a null pointer and count as not sent.
        if (j < sonuclar.size()) sonucu[istekler_[j]] = &sonuclar[j];
    }
    for (std::size_t k = 0; k < parcalar_.size(); ++k) {
        const Parca& p = parcalar_[k];
        const KopyaSatiri& ilk = satirlar_[p.satirlar.front()];
        // A part whose look-up failed or never ran got no request, so its lines end among those
        // not sent.
        const bool bilindi = p.durum == 2 && !p.hatali;
        for (std::size_t n = 0; n < p.satirlar.size(); ++n) {
            const KopyaSatiri& s = satirlar_[p.satirlar[n]];
            if (bilindi && !ilk.bulundu) {
                o.bulunamayan << s.adi;
            } else if (bilindi && ilk.yok) {
                o.yok << s.adi;
            } else {
                if (bilindi && s.fiyatDegisti()) o.fiyatDegisen << netDegisimi(s);
                // Only the first line of a part that was not in the cart counts as added; a new
                // part on three lines gives 1 added and 2 raised.
                if (!istendi[k] || !sonucu[k] || !sonucu[k]->tamam())
                    o.gonderilemeyen << s.adi;
                else if (n == 0 && !sepettekiler_.count(p.stokno))
                    ++o.eklenen;
                else
                    ++o.artirilan;
            }
        }
    }
    return o;
}

void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::shared_ptr<OturumAnligi> anlik,
                   std::vector<KopyaSatiri> satirlar,
                   std::function<void(const KopyaOzeti&)> bitti) {
    if (!hizmetler.sepet) {
        KopyaOzeti ozet;
        ozet.satir = static_cast<int>(satirlar.size());
        return bitti(ozet);
    }
    // The pointer to the services is kept, not the cart itself, because the cart may be gone when
    // the callback runs; the services must outlive it.
    AlanHizmetleri* h = &hizmetler;
    // The cart as it is now, so that a part already in it is found.
    hizmetler.sepet->sepetHazir(
        baglam, [baglam, h, anlik = std::move(anlik), satirlar = std::move(satirlar),
                 bitti = std::move(bitti)](bool) mutable {
            // The cart's tab may have gone meanwhile (the window closing): nothing is sent.
            SepetHizmeti* sepet = h->sepet;
            if (!sepet) {
                KopyaOzeti ozet;
                ozet.satir = static_cast<int>(satirlar.size());
                return bitti(ozet);
            }
            const BellekTablo& yuklu = sepet->yukluSepet();
            const int sirano = yuklu.sutunBul(u"SIRANO"), miktar = yuklu.sutunBul(u"MIKTAR");
            std::map<int, KopyaAkisi::SepettekiSatir> sepettekiler;
            for (const KopyaSatiri& s : satirlar)
                if (const int satir = sepet->sepettekiSatir(s.stokno); satir >= 0 && sirano >= 0)
                    sepettekiler[s.stokno] = {yuklu.tamsayi(satir, sirano),
                                              miktar >= 0 ? yuklu.ondalik(satir, miktar) : 0};
            // Held jointly by the helpers and the sender's callbacks, so it lives until the last
            // of them lets go.
            auto akis = std::make_shared<KopyaAkisi>(std::move(satirlar), std::move(sepettekiler),
                                                     anlik->bilgi);
            // The helpers, each on a clone of the snapshot's connection; the sender takes what
            // they have not, so that no part waits for a helper that never started.
            const std::size_t yardimci = std::min(kKopyaYardimcisi, akis->parcaSayisi());
            for (std::size_t k = 0; k < yardimci; ++k)
                ArkaPlandaCalistir(nullptr, [akis, baglanti = std::shared_ptr<SunucuBaglantisi>(
                                                       anlik->baglanti->klonla())] {
                    SunucudaCalistir(*baglanti, [&](TServerMethods1Client& v) {
                        while (akis->biriniAra(v)) {
                        }
                    });
                });
            sepet->sepeteGonder(
                baglam,
                [akis](TServerMethods1Client& v, SepetIstegi& istek) {
                    return akis->sonraki(v, istek);
                },
                [akis, bitti = std::move(bitti)](const std::vector<YuklemeSonucu>& sonuclar) {
                    bitti(akis->ozet(sonuclar));
                });
        });
}

}  // namespace velmora
