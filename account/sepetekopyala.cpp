#include "sepetekopyala.h"

#include <QPointer>
#include <memory>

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
    if (stokno < 0 || miktar < 0) return v;
    for (int r = 0; r < t.satirSayisi(); ++r) {
        KopyaSatiri s;
        s.stokno = t.tamsayi(r, stokno);
        s.barkod = barkod >= 0 ? t.metin(r, barkod) : QString();
        s.adi = adi >= 0 ? t.metin(r, adi) : QString();
        s.miktar = t.ondalik(r, miktar);
        s.eskiFiyat = fiyat >= 0 ? t.ondalik(r, fiyat) : 0;
        s.eskiIndirim = indirim >= 0 && !t.bosDeger(r, indirim) ? t.ondalik(r, indirim) : 0;
        if (s.miktar > 0) v.push_back(std::move(s));
    }
    return v;
}

double KopyaSatiri::eskiNet() const {
    return satirTutarlari(1, eskiFiyat, eskiIndirim, 0).netBirimFiyat;
}

double KopyaSatiri::yeniNet() const {
    return satirTutarlari(1, fiyat, indirim, 0).netBirimFiyat;
}

void bugunkuHali(KopyaSatiri& s, const TMobilStok* stok) {
    s.bulundu = stok && stok->StokNo() == s.stokno;
    if (!s.bulundu) return;
    s.yok = stok->Durum() == 0;
    s.fiyat = stok->Fiyat();
    s.indirim = stok->IndirimOran();
    s.kdv = stok->KDV();
    s.kampanya = stok->Kampnayali();
    if (!stok->Adi().isEmpty()) s.adi = stok->Adi();
    if (!stok->Barkod().isEmpty()) s.barkod = stok->Barkod();
}

QString kopyaOzetMetni(const KopyaOzeti& o) {
    QString m = QStringLiteral("Siparişteki %1 satırdan %2 satır sepete kopyalandı.")
                    .arg(o.satir)
                    .arg(o.eklenen + o.artirilan);
    if (o.artirilan > 0)
        m += QStringLiteral("\nSepette zaten olan %1 parçanın miktarı artırıldı.").arg(o.artirilan);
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
    if (std::abs(s.fiyat - s.eskiFiyat) >= 0.005)
        neden
            << QStringLiteral("fiyat %1 → %2").arg(SayiBicimle(s.eskiFiyat), SayiBicimle(s.fiyat));
    if (std::abs(s.indirim - s.eskiIndirim) >= 0.005)
        neden << QStringLiteral("indirim %%1 → %%2")
                     .arg(SayiBicimle(s.eskiIndirim), SayiBicimle(s.indirim));
    if (!neden.isEmpty()) m += QStringLiteral(" (") + neden.join(QStringLiteral(", ")) + u')';
    return m;
}

YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        BellekTablo t;
        TabloOkuyucu o = vekil.SiparisAyrintisi(anlik.bilgi.CARINO(), idno);
        TabloKopyala(o, t);
        satirlar = kopyaSatirlari(t);
        for (KopyaSatiri& s : satirlar)
            bugunkuHali(s, vekil.MobilStokNoAra(s.stokno, anlik.bilgi.kopya()));
    });
}

namespace {

struct Kopyalama {
    QPointer<QObject> baglam;
    AlanHizmetleri* hizmetler;
    std::vector<KopyaSatiri> satirlar;
    std::size_t sira = 0;
    KopyaOzeti ozet;
    std::function<void(const KopyaOzeti&)> bitti;
};

void sonraki(std::shared_ptr<Kopyalama> k) {
    if (!k->baglam) return;
    while (k->sira < k->satirlar.size()) {
        const KopyaSatiri& s = k->satirlar[k->sira];
        if (!s.bulundu) {
            k->ozet.bulunamayan << s.adi;
        } else if (s.yok) {
            k->ozet.yok << s.adi;
        } else {
            break;
        }
        ++k->sira;
    }
    if (k->sira >= k->satirlar.size()) return k->bitti(k->ozet);
    const KopyaSatiri s = k->satirlar[k->sira++];
    if (s.fiyatDegisti()) k->ozet.fiyatDegisen << netDegisimi(s);
    // The cart's tab may have gone meanwhile (the window closing): the rest is not sent.
    SepetHizmeti* h = k->hizmetler->sepet;
    if (!h) return k->bitti(k->ozet);
    const int satir = h->sepettekiSatir(s.stokno);
    if (satir >= 0) {
        // Already in the cart: its quantity goes up, as adding from a list does.
        const BellekTablo& sepet = h->yukluSepet();
        SatirDegerleri d;
        d.miktar = sepet.ondalik(satir, sepet.sutunBul(u"MIKTAR")) + s.miktar;
        d.birimfiyat = s.fiyat;
        d.indoran = s.indirim;
        const int sirano = sepet.tamsayi(satir, sepet.sutunBul(u"SIRANO"));
        h->sepetSatiriGuncelle(k->baglam, sirano, d, [k, s](bool tamam) {
            if (tamam)
                ++k->ozet.artirilan;
            else
                k->ozet.gonderilemeyen << s.adi;
            sonraki(k);
        });
        return;
    }
    YeniSepetSatiri y;
    y.stokno = s.stokno;
    y.barkod = s.barkod;
    y.adi = s.adi;
    y.kdv = s.kdv;
    y.kampanya = s.kampanya;
    y.degerler = {s.miktar, s.fiyat, s.indirim};
    h->sepeteEkle(k->baglam, y, [k, s](bool tamam) {
        if (tamam)
            ++k->ozet.eklenen;
        else
            k->ozet.gonderilemeyen << s.adi;
        sonraki(k);
    });
}

}  // namespace

void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::vector<KopyaSatiri> satirlar,
                   std::function<void(const KopyaOzeti&)> bitti) {
    auto k = std::make_shared<Kopyalama>();
    k->baglam = baglam;
    k->hizmetler = &hizmetler;
    k->ozet.satir = static_cast<int>(satirlar.size());
    k->satirlar = std::move(satirlar);
    k->bitti = std::move(bitti);
    if (!hizmetler.sepet) return k->bitti(k->ozet);
    // The cart as it is now, so that a part already in it is found.
    hizmetler.sepet->sepetHazir(baglam, [k](bool) { sonraki(k); });
}

}  // namespace velmora
