#pragma once

// The codes both sides give meaning to: who the login is, where an order stands, what an
// account movement is. Named here once; the wire carries them as plain integers.

namespace velmora {

// The login record's MusteriTipi: what the login may see and do.
enum class MusteriTipi : int {
    Musteri = 0,
    Satici = 1,
    FiyatYetkiliSatici = 2,  // a salesperson who may also change prices and sees every customer
    StokDurumuGormeyen = 3,  // a customer who is not shown the stock state
    KampanyaGormeyen = 4,    // a customer who is not shown campaigns
};

constexpr int kod(MusteriTipi t) {
    return static_cast<int>(t);
}
// A salesperson of either kind: chooses the customer to work for, edits price and discount,
// sees the salesperson's note and columns.
constexpr bool saticiMi(int tip) {
    return tip == kod(MusteriTipi::Satici) || tip == kod(MusteriTipi::FiyatYetkiliSatici);
}
constexpr bool fiyatYetkilisiMi(int tip) {
    return tip == kod(MusteriTipi::FiyatYetkiliSatici);
}
constexpr bool stokDurumuGizliMi(int tip) {
    return tip == kod(MusteriTipi::StokDurumuGormeyen);
}
constexpr bool kampanyaGizliMi(int tip) {
    return tip == kod(MusteriTipi::KampanyaGormeyen);
}

// Where an order stands (siparisler.durum; CariSepetVer's choice 2 to 7). Choice 1 of
// CariSepetVer is "has a cart", not a status.
enum class SiparisDurumu : int {
    Alindi = 2,
    Onaylandi = 3,
    Goruldu = 4,
    ParcaliHazirlandi = 5,
    Hazirlandi = 6,
    SevkEdildi = 7,  // closed: no longer an open balance
};
constexpr int kod(SiparisDurumu d) {
    return static_cast<int>(d);
}
inline constexpr SiparisDurumu kSiparisDurumlari[] = {
    SiparisDurumu::Alindi,     SiparisDurumu::Onaylandi,
    SiparisDurumu::Goruldu,    SiparisDurumu::ParcaliHazirlandi,
    SiparisDurumu::Hazirlandi, SiparisDurumu::SevkEdildi};
// The status as the order lists show it.
constexpr const char* siparisDurumuAdi(SiparisDurumu d) {
    switch (d) {
        case SiparisDurumu::Alindi:
            return "Alındı";
        case SiparisDurumu::Onaylandi:
            return "Onaylandı";
        case SiparisDurumu::Goruldu:
            return "Görüldü";
        case SiparisDurumu::ParcaliHazirlandi:
            return "Parçalı Hazırlandı";
        case SiparisDurumu::Hazirlandi:
            return "Hazırlandı";
        case SiparisDurumu::SevkEdildi:
            return "Sevk Edildi";
    }
    return "";
}

// What an account statement line opens (from its type's name).
enum class HareketTuru : int {
    Diger = 0,   // nothing to open
    Odeme = 1,   // "Tediye" or "Tahsilat": the receipt
    Fatura = 2,  // an invoice: its lines
};

}  // namespace velmora
