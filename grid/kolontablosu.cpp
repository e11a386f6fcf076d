#include "kolontablosu.h"

namespace velmora {

std::vector<KolonTanimi> kolonlarKur(std::initializer_list<KolonSatiri> satirlar) {
    std::vector<KolonTanimi> k;
    for (const auto& s : satirlar) {
        KolonTanimi t(QString::fromUtf8(s.alan));
        if (s.baslik) t.baslik = QString::fromUtf8(s.baslik);
        t.gorunur = s.gorunur;
        t.sunulur = s.sunulur;
        t.etiket = s.etiket;
        t.tur = s.tur;
        t.kaydir = true;
        if (t.tur == KolonTanimi::Tur::Sayi) t.hiza = Qt::AlignRight | Qt::AlignVCenter;
        if (t.tur == KolonTanimi::Tur::DurumSimgesi || t.tur == KolonTanimi::Tur::EvetHayirSimgesi)
            t.hiza = Qt::AlignCenter;
        k.push_back(std::move(t));
    }
    return k;
}

}  // namespace velmora
