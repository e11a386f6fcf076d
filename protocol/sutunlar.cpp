#include "sutunlar.h"

namespace velmora {

namespace {
using T = GosterimTuru;
constexpr Sutun kSiparisSatiri[] = {
    {"VERILISTARIHI", "Sipariş Tarihi", T::Tarih, 1, true, true},
    {"SIRANO", nullptr, T::Metin, 0, false, false},
    {"SIPARISNO", "Sipariş No", T::Metin, 0, false, true},
    {"CARINO", nullptr, T::Metin, 0, false, false},
    {"TARIH", "Tarih", T::Tarih, 1, false, true},
    {"AKTAR", nullptr, T::Metin, 0, false, false},
    {"STOKNO", nullptr, T::Metin, 0, false, false},
    {"BARKOD", "Barkod", T::Metin, 2, true, true},
    {"FINISHKOD", "FinishKod", T::Metin, 2, true, true},
    {"OEMNO", "OEMNo", T::Metin, 2, true, true},
    {"STOKADI", "Stok Açıklama", T::Metin, 3, true, true},
    {"MIKTAR", "Miktar", T::Sayi, 1, true, true},
    {"BIRIMFIYAT", "Birim Fiyat", T::Sayi, 1, true, true},
    {"TUTAR", "Tutar", T::Sayi, 1, true, true},
    {"INDIRIMORANI1", "İn.Oranı%", T::Sayi, 1, true, true},
    {"INDIRIMORANI2", nullptr, T::Sayi, 1, false, false},
    {"INDIRIMORANI3", nullptr, T::Sayi, 1, false, false},
    {"INDIRIMTUTAR", "İndirim Tutar", T::Sayi, 1, false, false},
    {"NETBIRIMFIYAT", "Net Fiyat", T::Sayi, 1, true, true},
    {"KDV", nullptr, T::Sayi, 1, true, true},
    {"VERGITUTARI", "Vergi Tutarı", T::Sayi, 1, true, true},
    {"NETTUTAR", "Net Tutar", T::Sayi, 1, true, true},
    {"KUR", "Kur", T::Metin, 1, false, true},
    {"KURTL", nullptr, T::Sayi, 1, false, false},
    {"VERENIDNO", nullptr, T::Metin, 1, false, false},
    {"SAAT", "Saat", T::Metin, 1, false, true},
    {"TESLIMID", nullptr, T::Metin, 1, false, false},
    {"KARGOID", nullptr, T::Metin, 1, false, false},
    {"ACIKLAMA", "Açıklama", T::Metin, 1, false, true},
    {"IDNO", nullptr, T::Metin, 1, false, false},
    {"VERENSIRANO", nullptr, T::Metin, 1, false, false},
    {"VEREN", "Veren", T::Metin, 1, true, true},
    {"CARIKOD", "Cari Kod", T::Metin, 1, false, false},
    {"CARIADI", "Cari Adı", T::Metin, 1, false, false},
    {"OEM1", nullptr, T::Metin, 1, false, true},
    {"OEM2", nullptr, T::Metin, 1, false, true},
    {"OEM3", nullptr, T::Metin, 1, false, true},
    {"OEM4", nullptr, T::Metin, 1, false, true},
    {"STOK_STOKNO", nullptr, T::Metin, 1, false, false},
    {"URETICIKODU", nullptr, T::Metin, 1, false, false},
    {"DIGERADI", nullptr, T::Metin, 1, false, true},
    {"DPKOD", nullptr, T::Metin, 1, false, true},
    {"MARKA", "Marka", T::Metin, 1, false, true},
    {"MODEL", "Model", T::Metin, 1, false, true},
    {"ANAGRUP", "Ana Grup", T::Metin, 1, false, true},
    {"OZELKOD", "Özel Kod", T::Metin, 1, false, true},
    {"PKOD", nullptr, T::Metin, 1, false, true},
};
constexpr Sutun kParca[] = {
    {"DURUM", "Durum", T::StokDurumu, 1, true, true},
    {"OEM1", "Oem1", T::Metin, 2, false, false},
    {"OEM2", "Oem2", T::Metin, 2, false, false},
    {"OEM3", "Oem3", T::Metin, 2, false, false},
    {"FINISHKOD", "Finish Kod", T::Metin, 2, true, true},
    {"BARKOD", "Barkod", T::Metin, 2, true, true},
    {"ADI", "Açıklama", T::Metin, 3, true, true},
    {"URETICIKODU", "Üretici Kod", T::Metin, 2, true, true},
    {"OEM4", "Oem4", T::Metin, 2, false, true},
    {"STOK_STOKNO", nullptr, T::Metin, 1, false, false},
    {"RESIM", "Resim", T::EvetHayir, 1, true, true},
    {"BARKOD_BARKODNO", nullptr, T::Metin, 1, false, false},
    {"DIGERADI", "Diğer Adı", T::Metin, 3, false, true},
    {"DPKOD", nullptr, T::Metin, 2, false, false},
    {"OEMNO", "Oem No", T::Metin, 2, false, true},
    {"BIRIM", "Birim", T::Metin, 1, false, true},
    {"MARKA", "Marka", T::Metin, 2, true, true},
    {"MODEL", "Model", T::Metin, 2, true, true},
    {"ANAGRUP", "Ana Grup", T::Metin, 2, true, true},
    {"OZELKOD", "Özel Kod", T::Metin, 2, false, true},
    {"KALAN", nullptr, T::Metin, 1, false, false},
    {"PKOD", nullptr, T::Metin, 1, false, false},
    {"KDV", nullptr, T::Sayi, 1, false, true},
    {"ALINANSIPARIS", nullptr, T::Metin, 1, false, false},
    {"VERILENSIPARIS", nullptr, T::Metin, 1, false, false},
    {"LISTEFIYAT1", "Liste Fiyatı", T::Sayi, 2, true, true},
    {"KAMPFIYAT", "Kampanyalı Fiyat", T::Sayi, 2, true, true},
    {"FIYAT", "Liste Fiyatı", T::Sayi, 2, false, true},
    {"ESKIFIYAT", "Liste Fiyatı", T::Sayi, 2, true, true},
    {"Y", "Yeni", T::EvetHayir, 1, true, true},
    {"K", "Kampanyalı", T::EvetHayir, 1, true, true},
    {"INDIRIM", "İndirim Oran", T::Sayi, 1, true, true},
    {"NETFIYAT", "Net Fiyatı", T::Sayi, 2, true, true},
    {"KDVDAHIL", "KDV Dahil Fiyat", T::Sayi, 2, true, true},
};
}  // namespace

std::span<const Sutun> parcaSutunlari() {
    return kParca;
}

std::span<const Sutun> siparisSatiriSutunlari() {
    return kSiparisSatiri;
}

}  // namespace velmora
