#pragma once

#include <initializer_list>
#include <vector>

#include "izgara.h"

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

}  // namespace velmora
