#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The columns of the server's table answers, each said once: its field, its kind and size on
// the wire, its caption, and how it usually shows. The reference server writes its answers
// from these; a grid of the program declares only what it shows differently.

namespace velmora {

struct SutunTanimi;

// How a column's values show: text, a number to the right, a date, a stock-state icon, a
// yes/no icon.
enum class GosterimTuru : std::uint8_t { Metin, Sayi, Tarih, StokDurumu, EvetHayir };

// How a field travels: its kind in the answer's column header.
enum class AlanTuru : std::uint8_t { Metin, Tamsayi, Ondalik, Tarih, Ikili };

struct Sutun {
    const char* ad = nullptr;
    AlanTuru tip = AlanTuru::Metin;
    int boyut = 0;                 // a text's declared size in characters
    const char* baslik = nullptr;  // nullptr: the field's own name
    GosterimTuru tur = GosterimTuru::Metin;
    int agirlik = 1;                        // width weight of the weighted-width pass
    bool gorunur = false, sunulur = false;  // usually shown; offered in the column chooser

    // Shown and offered in the chooser, under `b`.
    constexpr Sutun goster(const char* b, int a = 1) const { return with(b, a, true, true); }
    // Offered in the chooser, hidden until chosen.
    constexpr Sutun sun(const char* b, int a = 1) const { return with(b, a, false, true); }
    // Hidden and not offered; named for the places that show it anyway.
    constexpr Sutun adla(const char* b, int a = 1) const { return with(b, a, false, false); }
    constexpr Sutun olarak(GosterimTuru t) const {
        Sutun s = *this;
        s.tur = t;
        return s;
    }

  private:
    constexpr Sutun with(const char* b, int a, bool g, bool s) const {
        Sutun r = *this;
        r.baslik = b;
        r.agirlik = a;
        r.gorunur = g;
        r.sunulur = s;
        return r;
    }
};

// The fields by kind; numbers and dates show as such unless a column says otherwise.
namespace alan {
constexpr Sutun metin(const char* ad, int boyut = 60) {
    return {ad, AlanTuru::Metin, boyut};
}
constexpr Sutun tamsayi(const char* ad) {
    return {ad, AlanTuru::Tamsayi};
}
constexpr Sutun ondalik(const char* ad) {
    return Sutun{ad, AlanTuru::Ondalik}.olarak(GosterimTuru::Sayi);
}
constexpr Sutun tarih(const char* ad) {
    return Sutun{ad, AlanTuru::Tarih}.olarak(GosterimTuru::Tarih);
}
constexpr Sutun ikili(const char* ad) {
    return {ad, AlanTuru::Ikili};
}
}  // namespace alan

// The server's table answers, by what they hold.
enum class Tablo : std::uint8_t {
    Parca,          // the stock search and the new items (StokAraZornak, YenilerVer)
    KampanyaParca,  // the campaign items (KampanyaliVer): a part's, its old price and cost
    Sepet,          // a customer's cart (SepetVer)
    SiparisSatiri,  // an order's lines (SiparisAyrintisi and its kin)
    Siparis,        // a customer's orders (OncekiSiparisler)
    Ekstre,         // the account statement's movements (CariEkstreVer)
    EkstreBasligi,  // the statement's carried-over sums (CariEkstreVer2Baslik)
    Cari,           // customers (CariAra and its kin)
    Fatura,         // an invoice's lines (FaturaGetir)
    FaturaAlti,     // an invoice's totals (FaturaAltGetir)
    Tahsilat,       // a collection (Tahsilat)
    Sayaclar,       // the main window's counts (BalonGetir)
    Secenek,        // a numbered choice (TeslimVer, KargoVer)
    KargoFirmasi,   // a carrier with its warning (KargolarVer)
    Departman,      // a main group and its parts (DepartmanlariGetir)
    Duyuru,         // an announcement (DuyuruVer and its kin)
    Belge,          // a file to download (DosyaListesi)
    RaporSiparis,   // the orders report (RaporAlinanSiparisler)
    RaporStok,      // the best-selling parts (RaporEnCokSatilanStoklar)
};
inline constexpr int kTabloSayisi = static_cast<int>(Tablo::RaporStok) + 1;

std::span<const Sutun> sutunlar(Tablo t);
// A table's column header as the answer declares it.
std::vector<SutunTanimi> sutunTanimlari(Tablo t);
// The table's column of `ad`; nullptr when it has none.
const Sutun* sutunBul(Tablo t, std::string_view ad);

}  // namespace velmora
