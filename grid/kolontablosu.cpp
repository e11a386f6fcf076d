/*
 * Converts column descriptions into the grid's KolonTanimi list. The three builders differ in
 * where the rows come from: written out, taken from a table's columns with differences laid over
 * them, or picked by name. Each fills a KolonSatiri and passes it to kolon(), so alignment and
 * wrapping are decided in one place.
 */
#include "kolontablosu.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {
KolonTanimi kolon(const KolonSatiri& s) {
    KolonTanimi t(QString::fromUtf8(s.alan));
    // A null caption leaves `baslik` unset and the header falls back to the field's name, while ""
    // is a caption of its own and gives an empty header.
    if (s.baslik) t.baslik = QString::fromUtf8(s.baslik);
    t.gorunur = s.gorunur;
    t.sunulur = s.sunulur;
    t.etiket = s.etiket;
    t.tur = s.tur;
    t.kaydir = true;
    if (t.tur == KolonTanimi::Tur::Sayi) t.hiza = Qt::AlignRight | Qt::AlignVCenter;
    if (t.tur == KolonTanimi::Tur::DurumSimgesi || t.tur == KolonTanimi::Tur::EvetHayirSimgesi)
        t.hiza = Qt::AlignCenter;
    return t;
}

KolonTanimi::Tur kolonTuru(GosterimTuru t) {
    // There is no default case, so a compiler can warn when a new kind is not handled; such a kind
    // would become text.
    switch (t) {
        case GosterimTuru::Sayi:
            return KolonTanimi::Tur::Sayi;
        case GosterimTuru::Tarih:
            return KolonTanimi::Tur::Tarih;
        case GosterimTuru::StokDurumu:
            return KolonTanimi::Tur::DurumSimgesi;
        case GosterimTuru::EvetHayir:
            return KolonTanimi::Tur::EvetHayirSimgesi;
        case GosterimTuru::Metin:
            break;
    }
    return KolonTanimi::Tur::Metin;
}
}  // namespace

std::vector<KolonTanimi> kolonlarKur(std::initializer_list<KolonSatiri> satirlar) {
    std::vector<KolonTanimi> k;
    for (const auto& s : satirlar)
        k.push_back(kolon(s));
    return k;
}

std::vector<KolonTanimi> kolonlarKur(std::span<const Sutun> sutunlar,
                                     std::initializer_list<KolonFarki> farklar) {
    std::vector<KolonTanimi> k;
    for (const Sutun& s : sutunlar) {
        KolonSatiri satir{s.ad, s.baslik, s.gorunur, s.sunulur, s.agirlik, kolonTuru(s.tur)};
        bool yok = false;
        for (const KolonFarki& f : farklar) {
            // The match is exact, case included. A difference replaces both flags even where it
            // does not mention them: one with only a field name hides the column and takes it out
            // of the chooser. If two name the same field, the later one sets the flags.
            if (std::strcmp(f.alan, s.ad) != 0) continue;
            yok = f.yok;
            satir.gorunur = f.gorunur;
            satir.sunulur = f.sunulur;
            if (f.baslik) satir.baslik = f.baslik;
        }
        if (!yok) k.push_back(kolon(satir));
    }
    // A difference for a field the table does not have is a mistake of the caller's.
    for (const KolonFarki& f : farklar)
        Q_ASSERT(std::any_of(sutunlar.begin(), sutunlar.end(),
                             [&](const Sutun& s) { return std::strcmp(f.alan, s.ad) == 0; }));
    return k;
}

// The order follows `alanlar`, and a field listed twice gives two columns. For the flags -1 takes
// the table's setting, 0 means no and 1 yes: a usually visible field stays visible with -1 and is
// hidden with 0.
std::vector<KolonTanimi> kolonlarSec(std::span<const Sutun> sozluk,
                                     std::span<const SecilenAlan> alanlar) {
    std::vector<KolonTanimi> k;
    for (const SecilenAlan& a : alanlar) {
        const auto s = std::find_if(sozluk.begin(), sozluk.end(),
                                    [&](const Sutun& x) { return std::strcmp(x.ad, a.alan) == 0; });
        Q_ASSERT(s != sozluk.end());  // a field the table does not have
        // Where asserts are compiled out, an unknown field is left out instead of reading past the
        // end.
        if (s == sozluk.end()) continue;
        const KolonSatiri satir{s->ad,
                                a.baslik ? a.baslik : s->baslik,
                                a.gorunur < 0 ? s->gorunur : a.gorunur > 0,
                                a.sunulur < 0 ? s->sunulur : a.sunulur > 0,
                                a.agirlik ? a.agirlik : s->agirlik,
                                kolonTuru(s->tur)};
        k.push_back(kolon(satir));
    }
    return k;
}

}  // namespace velmora
