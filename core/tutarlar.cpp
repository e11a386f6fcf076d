#include "tutarlar.h"

#include "ortak.h"

namespace velmora {

SatirTutarlari satirTutarlari(double miktar, double birimFiyat, double indirimOrani,
                              double kdvOrani) {
    SatirTutarlari t;
    t.tutar = Yuvarla(miktar * birimFiyat);
    t.indirimTutari = Yuvarla(t.tutar * indirimOrani / 100);
    t.net = Yuvarla(t.tutar - t.indirimTutari);
    t.netBirimFiyat = Yuvarla(birimFiyat * (1 - indirimOrani / 100));
    t.vergi = Yuvarla(t.net * kdvOrani / 100);
    t.kdvDahil = Yuvarla(t.net + t.vergi);
    return t;
}

void ToplamHesabi::ekle(double tutar, double indirim, std::optional<double> kdvOrani) {
    t_.toplam = Yuvarla(t_.toplam + tutar);
    t_.indirim = Yuvarla(t_.indirim + indirim);
    double& oranNeti = oranNetleri_[kdvOrani.value_or(kVarsayilanKdv)];
    oranNeti = Yuvarla(oranNeti + Yuvarla(tutar - indirim));
}

ToplamBlogu ToplamHesabi::sonuc() const {
    ToplamBlogu t = t_;
    t.net = Yuvarla(t.toplam - t.indirim);
    for (const auto& [oran, net] : oranNetleri_)
        t.vergi = Yuvarla(t.vergi + Yuvarla(net * oran / 100));
    t.genel = Yuvarla(t.net + t.vergi);
    return t;
}

}  // namespace velmora
