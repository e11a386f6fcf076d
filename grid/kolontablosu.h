#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "izgara.h"
#include "sutunlar.h"

namespace velmora {

// One row of a list's column table: field, caption (nullptr: the field's name), shown,
// offered in the chooser, width weight, kind.
struct KolonSatiri {
    const char* alan;
    const char* baslik;
    bool gorunur, sunulur;
    int etiket;
    KolonTanimi::Tur tur;
};
// The grid's columns from a column table: texts wrap, numbers to the right, icons centred.
std::vector<KolonTanimi> kolonlarKur(std::initializer_list<KolonSatiri> satirlar);

// What one grid shows differently from a table's usual columns: whether a field shows and
// is offered, and its own caption where it has one (nullptr: the usual one); or that the
// grid has no column for it at all.
struct KolonFarki {
    const char* alan;
    bool gorunur = false, sunulur = false;
    const char* baslik = nullptr;
    bool yok = false;
    static constexpr KolonFarki atla(const char* alan) {
        return {alan, false, false, nullptr, true};
    }
};
// The grid's columns for `sutunlar`, in their order, with `farklar` laid over them.
std::vector<KolonTanimi> kolonlarKur(std::span<const Sutun> sutunlar,
                                     std::initializer_list<KolonFarki> farklar = {});
inline std::vector<KolonTanimi> kolonlarKur(Tablo t,
                                            std::initializer_list<KolonFarki> farklar = {}) {
    return kolonlarKur(sutunlar(t), farklar);
}

// One field of a list that picks its columns from a table's by name, in its own order: the
// usual showing unless it says otherwise (-1, nullptr, 0: as usual).
struct SecilenAlan {
    const char* alan;
    int gorunur = -1, sunulur = -1;
    const char* baslik = nullptr;
    int agirlik = 0;
};
std::vector<KolonTanimi> kolonlarSec(std::span<const Sutun> sozluk,
                                     std::span<const SecilenAlan> alanlar);
inline std::vector<KolonTanimi> kolonlarSec(std::span<const Sutun> sozluk,
                                            std::initializer_list<SecilenAlan> alanlar) {
    return kolonlarSec(sozluk, std::span<const SecilenAlan>(alanlar.begin(), alanlar.size()));
}

}  // namespace velmora
