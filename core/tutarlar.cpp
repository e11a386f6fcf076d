/*
 * Works out money amounts at two levels: a single line in doubles rounded at each step, and a list
 * of lines summed in whole kuruş. Table rows pass through `ekle`, which gathers the sums and a net
 * per VAT rate; `sonuc` reads them without changing them, so it may be asked between additions.
 */
#include "tutarlar.h"

#include "bellektablo.h"
#include "ortak.h"

namespace velmora {

SatirTutarlari satirTutarlari(double miktar, double birimFiyat, double indirimOrani,
                              double kdvOrani) {
    SatirTutarlari t;
    // Each step starts from the rounded one before it: 3 x 3,33 at 10 % is 9,99, discount 1,00,
    // net 8,99, and at 18 % VAT 1,62, in all 10,61.
    t.tutar = Yuvarla(miktar * birimFiyat);
    t.indirimTutari = Yuvarla(t.tutar * indirimOrani / 100);
    t.net = Yuvarla(t.tutar - t.indirimTutari);
    t.netBirimFiyat = Yuvarla(birimFiyat * (1 - indirimOrani / 100));
    t.vergi = Yuvarla(t.net * kdvOrani / 100);
    t.kdvDahil = Yuvarla(t.net + t.vergi);
    return t;
}

std::optional<Para> Para::tl(double tl) {
    const auto k = kurusOlarak(tl);
    return k ? std::optional(kurus(*k)) : std::nullopt;
}

Para Para::yuzdesi(double yuzde) const {
    return tl(this->tl() * yuzde / 100).value_or(Para());
}

void ToplamHesabi::ekle(double tutar, double indirim, std::optional<double> kdvOrani) {
    toplam_ += Para::tl(tutar).value_or(Para());
    indirim_ += Para::tl(indirim).value_or(Para());
    // The net of the line as the line has it (its two amounts' difference, then rounded).
    oranNetleri_[kdvOrani.value_or(kVarsayilanKdv)] += Para::tl(tutar - indirim).value_or(Para());
}

ToplamBlogu ToplamHesabi::sonuc() const {
    Para vergi;
    // Rounding per group matters: two nets of 0,03 at 18 % give 0,01 on their sum of 0,06, where
    // rounding each line would give 0,02.
    for (const auto& [oran, net] : oranNetleri_)
        vergi += net.yuzdesi(oran);
    const Para net = toplam_ - indirim_;
    ToplamBlogu t;
    t.toplam = toplam_.tl();
    t.indirim = indirim_.tl();
    t.net = net.tl();
    t.vergi = vergi.tl();
    t.genel = (net + vergi).tl();
    return t;
}

ToplamBlogu satirlarinToplami(const BellekTablo& satirlar,
                              const std::function<bool(int satir)>& sayilir) {
    const int tutar = satirlar.sutunBul(u"TUTAR"), indirim = satirlar.sutunBul(u"INDIRIMTUTAR"),
              kdv = satirlar.sutunBul(u"KDV");
    auto oku = [&](int r, int c) {
        return c < 0 || satirlar.bosDeger(r, c) ? 0.0 : satirlar.ondalik(r, c);
    };
    ToplamHesabi h;
    for (int r = 0; r < satirlar.satirSayisi(); ++r) {
        if (sayilir && !sayilir(r)) continue;
        std::optional<double> oran;
        // A stored rate of 0 is kept and bears no VAT; only an unset `oran` takes the default.
        if (kdv >= 0 && !satirlar.bosDeger(r, kdv)) oran = satirlar.ondalik(r, kdv);
        h.ekle(oku(r, tutar), oku(r, indirim), oran);
    }
    return h.sonuc();
}

}  // namespace velmora
