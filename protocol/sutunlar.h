#pragma once

#include <span>
#include <string_view>

// The columns of the server's tables, each said once: its field, caption, kind and width
// weight, and how it usually shows. A grid declares only what it shows differently.

namespace velmora {

// How a column's values show: text, a number to the right, a date, a stock-state icon, a
// yes/no icon.
enum class GosterimTuru { Metin, Sayi, Tarih, StokDurumu, EvetHayir };

struct Sutun {
    const char* ad;
    const char* baslik;  // nullptr: the field's own name
    GosterimTuru tur;
    int agirlik;            // width weight of the weighted-width pass
    bool gorunur, sunulur;  // usually shown; offered in the column chooser
};

// An order's lines as SepetVer, SiparisAyrintisi and their kin send them, from
// VERILISTARIHI to PKOD (each table has columns of its own before and after).
std::span<const Sutun> siparisSatiriSutunlari();

// A part's fields as the stock search, the new items and the campaign list send them (each
// in its own order and with some of its own); looked up by name.
std::span<const Sutun> parcaSutunlari();

}  // namespace velmora
