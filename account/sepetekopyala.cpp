/*
 * Brings the lines of an earlier order back into the cart in two steps. KopyaHazirla does the slow
 * part: it reads the order's lines, then looks up every part on several threads that write to
 * separate elements of one vector. SepeteKopyala takes the filled vector, sorts the lines into
 * skipped, raised and new, sends the requests as one batch and counts the answers in a KopyaOzeti.
 * kopyaOzetMetni turns that record into the user's message.
 */
#include "sepetekopyala.h"

#include <QPointer>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include "bellektablo.h"
#include "hizmetler.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

// STOKNO and MIKTAR are required: without either column the result is empty. Any other missing
// column leaves its field empty or 0, and so does a null discount.
std::vector<KopyaSatiri> kopyaSatirlari(const BellekTablo& t) {
    const int stokno = t.sutunBul(u"STOKNO"), barkod = t.sutunBul(u"BARKOD"),
              adi = t.sutunBul(u"STOKADI"), miktar = t.sutunBul(u"MIKTAR"),
              fiyat = t.sutunBul(u"BIRIMFIYAT"), indirim = t.sutunBul(u"INDIRIMORANI1");
    std::vector<KopyaSatiri> v;
    if (stokno < 0 || miktar < 0) return v;
    for (int r = 0; r < t.satirSayisi(); ++r) {
        KopyaSatiri s;
        s.stokno = t.tamsayi(r, stokno);
        s.barkod = barkod >= 0 ? t.metin(r, barkod) : QString();
        s.adi = adi >= 0 ? t.metin(r, adi) : QString();
        s.miktar = t.ondalik(r, miktar);
        s.eskiFiyat = fiyat >= 0 ? t.ondalik(r, fiyat) : 0;
        s.eskiIndirim = indirim >= 0 && !t.bosDeger(r, indirim) ? t.ondalik(r, indirim) : 0;
        // Lines without a positive quantity are dropped here, so the line total in the summary
        // does not count them.
        if (s.miktar > 0) v.push_back(std::move(s));
    }
    return v;
}

// Both nets go through the same calculation with the same other arguments, so a difference between
// them can come only from the price or the discount.
double KopyaSatiri::eskiNet() const {
    return satirTutarlari(1, eskiFiyat, eskiIndirim, 0).netBirimFiyat;
}

double KopyaSatiri::yeniNet() const {
    return satirTutarlari(1, fiyat, indirim, 0).netBirimFiyat;
}

void bugunkuHali(KopyaSatiri& s, const TMobilStok* stok) {
    // The number is compared as well, so an answer for another part counts as not found. The line
    // then keeps the order's name, which the summary needs.
    s.bulundu = stok && stok->StokNo() == s.stokno;
    if (!s.bulundu) return;
    s.yok = stok->Durum() == 0;
    s.fiyat = stok->Fiyat();
    s.indirim = stok->IndirimOran();
    s.kdv = stok->KDV();
    s.kampanya = stok->Kampnayali();
    // An empty name or barcode of today does not overwrite the one from the order.
    if (!stok->Adi().isEmpty()) s.adi = stok->Adi();
    if (!stok->Barkod().isEmpty()) s.barkod = stok->Barkod();
}

// The copied count is new plus raised lines: of 5 lines with 2 new, 1 raised and 2 out of stock,
// the message says that 3 of 5 were copied.
QString kopyaOzetMetni(const KopyaOzeti& o) {
    QString m = QStringLiteral("Siparişteki %1 satırdan %2 satır sepete kopyalandı.")
                    .arg(o.satir)
                    .arg(o.eklenen + o.artirilan);
    if (o.artirilan > 0)
        m += QStringLiteral("\nSepette zaten olan %1 parçanın miktarı artırıldı.").arg(o.artirilan);
    // An empty list writes nothing, not even its heading.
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

// The name goes in through the `arg` form that takes several strings at once, so a "%2" inside a
// part's name is not taken for a placeholder.
QString netDegisimi(const KopyaSatiri& s) {
    // The net, then what moved it: the price, the discount, or both.
    QString m = QStringLiteral("%1: net %2 → %3")
                    .arg(s.adi, SayiBicimle(s.eskiNet()), SayiBicimle(s.yeniNet()));
    QStringList neden;
    if (std::abs(s.fiyat - s.eskiFiyat) >= 0.005)
        neden
            << QStringLiteral("fiyat %1 → %2").arg(SayiBicimle(s.eskiFiyat), SayiBicimle(s.fiyat));
    // `arg` replaces only the "%1" of "%%1", so a per cent sign stays in front of each rate.
    // Differences under 0.005 are not listed.
    if (std::abs(s.indirim - s.eskiIndirim) >= 0.005)
        neden << QStringLiteral("indirim %%1 → %%2")
                     .arg(SayiBicimle(s.eskiIndirim), SayiBicimle(s.indirim));
    if (!neden.isEmpty()) m += QStringLiteral(" (") + neden.join(QStringLiteral(", ")) + u')';
    return m;
}

YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar) {
    const YuklemeSonucu ayrinti = SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& v) {
        BellekTablo t;
        TabloOkuyucu o = v.SiparisAyrintisi(anlik.bilgi.CARINO(), idno);
        TabloKopyala(o, t);
        satirlar = kopyaSatirlari(t);
    });
    if (!ayrinti) return ayrinti;
    // Today's parts, looked up on up to four connections at once (each a clone of the
    // snapshot's, each taking every fourth line): a long order waits a quarter as long.
    const std::size_t kol = std::min<std::size_t>(kEsZamanliArama, satirlar.size());
    // One slot per thread, sized before they start, so no thread moves another's result. An empty
    // order gives `kol` 0: no thread starts and the step succeeds.
    std::vector<YuklemeSonucu> sonuclar(kol);
    std::vector<std::thread> isler;
    for (std::size_t k = 0; k < kol; ++k)
        isler.emplace_back([&, k] {
            const auto baglanti = anlik.baglanti->klonla();
            sonuclar[k] = SunucudaCalistir(*baglanti, [&](TServerMethods1Client& v) {
                for (std::size_t i = k; i < satirlar.size(); i += kol)
                    bugunkuHali(satirlar[i],
                                v.MobilStokNoAra(satirlar[i].stokno, anlik.bilgi.kopya()));
            });
        });
    // The threads hold references to locals of this function, so all must end before it returns,
    // also when one has failed.
    for (std::thread& is : isler)
        is.join();
    // The first failure in thread order is returned. Lines not looked up still have `bulundu`
    // false, as if the part were gone, so after a failure the vector must not be copied into the
    // cart.
    for (const YuklemeSonucu& s : sonuclar)
        if (!s) return s;
    return {};
}

void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::vector<KopyaSatiri> satirlar,
                   std::function<void(const KopyaOzeti&)> bitti) {
    KopyaOzeti ozet;
    ozet.satir = static_cast<int>(satirlar.size());
    if (!hizmetler.sepet) return bitti(ozet);
    // The services are kept by address because the cart is read from them again in the callback;
    // they must outlive the wait.
    AlanHizmetleri* h = &hizmetler;
    // The cart as it is now, so that a part already in it is found.
    hizmetler.sepet->sepetHazir(baglam, [baglam, h, satirlar = std::move(satirlar), ozet,
                                         bitti = std::move(bitti)](bool) mutable {
        // The cart's tab may have gone meanwhile (the window closing): nothing is sent.
        SepetHizmeti* sepet = h->sepet;
        if (!sepet) return bitti(ozet);
        const BellekTablo& yuklu = sepet->yukluSepet();
        // One line per part: a part already in the cart raised, a part twice in the order
        // sent once with both quantities. `kaynak[j]` are the order's lines of request j.
        std::vector<SepetIstegi> istekler;
        std::vector<std::vector<std::size_t>> kaynak;
        std::map<int, std::size_t> parcasi;
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            const KopyaSatiri& s = satirlar[i];
            if (!s.bulundu) {
                ozet.bulunamayan << s.adi;
                continue;
            }
            if (s.yok) {
                ozet.yok << s.adi;
                continue;
            }
            if (s.fiyatDegisti()) ozet.fiyatDegisen << netDegisimi(s);
            // With 3 in the cart and order lines of 2 and 4, the first line makes a request for 5
            // and the second raises it to 9. A non-zero `sirano` means a cart line is changed,
            // which decides where the quantity is kept.
            if (const auto it = parcasi.find(s.stokno); it != parcasi.end()) {
                SepetIstegi& r = istekler[it->second];
                (r.sirano ? r.degerler : r.yeni.degerler).miktar += s.miktar;
                kaynak[it->second].push_back(i);
                continue;
            }
            SepetIstegi r;
            if (const int satir = sepet->sepettekiSatir(s.stokno); satir >= 0) {
                // Already in the cart: its quantity goes up, as adding from a list does.
                r.sirano = yuklu.tamsayi(satir, yuklu.sutunBul(u"SIRANO"));
                r.degerler = {yuklu.ondalik(satir, yuklu.sutunBul(u"MIKTAR")) + s.miktar, s.fiyat,
                              s.indirim};
            } else {
                r.yeni = {s.stokno, s.barkod,   s.adi,
                          s.kdv,    s.kampanya, {s.miktar, s.fiyat, s.indirim}};
            }
            // The size before `push_back` is the index the request is about to get. `kaynak` grows
            // in step with `istekler`.
            parcasi[s.stokno] = istekler.size();
            istekler.push_back(std::move(r));
            kaynak.push_back({i});
        }
        if (istekler.empty()) return bitti(ozet);
        // Noted now, because the requests are moved away with the call below and the answers do
        // not tell new from raised.
        const std::vector<bool> yeni = [&] {
            std::vector<bool> v;
            for (const SepetIstegi& r : istekler)
                v.push_back(r.sirano == 0);
            return v;
        }();
        sepet->sepeteGonder(baglam, std::move(istekler),
                            [satirlar = std::move(satirlar), kaynak = std::move(kaynak), yeni, ozet,
                             bitti](const std::vector<YuklemeSonucu>& sonuclar) mutable {
                                for (std::size_t j = 0; j < kaynak.size() && j < sonuclar.size();
                                     ++j) {
                                    // Counted per order line: a new part that stood twice in the
                                    // order gives one added and one raised, so both counts
                                    // together match the lines copied.
                                    for (std::size_t k = 0; k < kaynak[j].size(); ++k) {
                                        if (!sonuclar[j].tamam())
                                            ozet.gonderilemeyen << satirlar[kaynak[j][k]].adi;
                                        else if (k == 0 && yeni[j])
                                            ++ozet.eklenen;
                                        else
                                            ++ozet.artirilan;
                                    }
                                }
                                bitti(ozet);
                            });
    });
}

}  // namespace velmora
