/*
 * Describes the columns of each table the program exchanges, as constant arrays built at compile
 * time. Tables that share a run of columns are joined from parts by birlestir, and kTablolar maps
 * each Tablo value to its array. sutunlar gives the full descriptions, sutunBul finds one by name,
 * and sutunTanimlari reduces them to the name, wire type and size needed to create a table. The
 * order within an array is the column order in all three, so inserting a column moves those after
 * it.
 */
#include "sutunlar.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "bellektablo.h"

namespace velmora {

namespace {
using namespace alan;
using G = GosterimTuru;

// The columns of one answer made of shared runs, joined when the program is built.
template <std::size_t... N>
constexpr auto birlestir(const std::array<Sutun, N>&... parcalar) {
    // The length is the sum of the parts' lengths, so the result has no spare entries; parts of 34
    // and 2 columns give 36.
    std::array<Sutun, (N + ...)> r{};
    // Start position of the next part. The fold over the comma operator runs from left to right,
    // so each copy sees the lengths of the parts before it already added.
    std::size_t i = 0;
    ((std::copy(parcalar.begin(), parcalar.end(), r.begin() + static_cast<std::ptrdiff_t>(i)),
      i += N),
     ...);
    return r;
}

// A part as the stock lists have it, priced for the customer.
constexpr std::array kParca = {
    tamsayi("DURUM").olarak(G::StokDurumu).goster("Durum"),
    metin("OEM1").adla("Oem1", 2),
    metin("OEM2").adla("Oem2", 2),
    metin("OEM3").adla("Oem3", 2),
    metin("FINISHKOD").goster("Finish Kod", 2),
    metin("BARKOD").goster("Barkod", 2),
    metin("ADI", 120).goster("Açıklama", 3),
    metin("URETICIKODU").goster("Üretici Kod", 2),
    metin("OEM4").sun("Oem4", 2),
    tamsayi("STOK_STOKNO"),
    tamsayi("RESIM").olarak(G::EvetHayir).goster("Resim"),
    metin("BARKOD_BARKODNO"),
    metin("DIGERADI", 120).sun("Diğer Adı", 3),
    metin("DPKOD").adla(nullptr, 2),
    metin("OEMNO").sun("Oem No", 2),
    metin("BIRIM").sun("Birim"),
    metin("MARKA").goster("Marka", 2),
    metin("MODEL").goster("Model", 2),
    metin("ANAGRUP").goster("Ana Grup", 2),
    metin("OZELKOD").sun("Özel Kod", 2),
    ondalik("KALAN").olarak(G::Metin),
    metin("PKOD"),
    ondalik("KDV").sun(nullptr),
    ondalik("ALINANSIPARIS").olarak(G::Metin),
    ondalik("VERILENSIPARIS").olarak(G::Metin),
    ondalik("LISTEFIYAT1").goster("Liste Fiyatı", 2),
    ondalik("KAMPFIYAT").goster("Kampanyalı Fiyat", 2),
    ondalik("FIYAT").sun("Liste Fiyatı", 2),
    tamsayi("Y").olarak(G::EvetHayir).goster("Yeni"),
    tamsayi("K").olarak(G::EvetHayir).goster("Kampanyalı"),
    ondalik("INDIRIM").goster("İndirim Oran"),
    ondalik("NETFIYAT").goster("Net Fiyatı", 2),
    ondalik("KDVDAHIL").goster("KDV Dahil Fiyat", 2),
    metin("KOD"),
};

// Follows the 34 columns of kParca. ESKIFIYAT has the caption "Liste Fiyatı", which LISTEFIYAT1
// and FIYAT carry too, so a column must be identified by its name and not by its caption.
constexpr std::array kKampanyaEki = {
    ondalik("ESKIFIYAT").goster("Liste Fiyatı", 2),
    metin("MALIYET"),
};

// An order's line, as the cart and the orders have it.
constexpr std::array kSiparisSatiri = {
    tarih("VERILISTARIHI").goster("Sipariş Tarihi"),
    tamsayi("SIRANO").adla(nullptr, 0),
    tamsayi("SIPARISNO").sun("Sipariş No", 0),
    tamsayi("CARINO").adla(nullptr, 0),
    tarih("TARIH").sun("Tarih"),
    tamsayi("AKTAR").adla(nullptr, 0),
    tamsayi("STOKNO").adla(nullptr, 0),
    metin("BARKOD").goster("Barkod", 2),
    metin("FINISHKOD").goster("FinishKod", 2),
    metin("OEMNO").goster("OEMNo", 2),
    metin("STOKADI", 120).goster("Stok Açıklama", 3),
    ondalik("MIKTAR").goster("Miktar"),
    ondalik("BIRIMFIYAT").goster("Birim Fiyat"),
    ondalik("TUTAR").goster("Tutar"),
    ondalik("INDIRIMORANI1").goster("İn.Oranı%"),
    ondalik("INDIRIMORANI2"),
    ondalik("INDIRIMORANI3"),
    ondalik("INDIRIMTUTAR").adla("İndirim Tutar"),
    ondalik("NETBIRIMFIYAT").goster("Net Fiyat"),
    ondalik("KDV").goster(nullptr),
    ondalik("VERGITUTARI").goster("Vergi Tutarı"),
    ondalik("NETTUTAR").goster("Net Tutar"),
    metin("KUR").sun("Kur"),
    ondalik("KURTL"),
    tamsayi("VERENIDNO"),
    metin("SAAT").sun("Saat"),
    tamsayi("TESLIMID"),
    tamsayi("KARGOID"),
    metin("ACIKLAMA").sun("Açıklama"),
    tamsayi("IDNO"),
    tamsayi("VERENSIRANO"),
    metin("VEREN").goster("Veren"),
    metin("CARIKOD").adla("Cari Kod"),
    metin("CARIADI", 120).adla("Cari Adı"),
    metin("OEM1").sun(nullptr),
    metin("OEM2").sun(nullptr),
    metin("OEM3").sun(nullptr),
    metin("OEM4").sun(nullptr),
    tamsayi("STOK_STOKNO"),
    metin("URETICIKODU"),
    metin("DIGERADI", 120).sun(nullptr),
    metin("DPKOD").sun(nullptr),
    metin("MARKA").sun("Marka"),
    metin("MODEL").sun("Model"),
    metin("ANAGRUP").sun("Ana Grup"),
    metin("OZELKOD").sun("Özel Kod"),
    metin("PKOD").sun(nullptr),
};

// Placed before the shared order columns, which therefore start at index 1 in the cart but at
// index 0 in the order lines. Code that handles both should find columns by name.
constexpr std::array kSepetBasi = {
    tamsayi("SEC").adla("Seç"),
};

// None of these names occurs in kSiparisSatiri. Keep it so: sutunBul stops at the first match, and
// a repeated name would hide the later column.
constexpr std::array kSepetSonu = {
    tamsayi("DURUM").olarak(G::StokDurumu).goster("Durum"),
    ondalik("KALAN").adla("Kalan"),
    tamsayi("K"),
};

// The order lines' own ending, ten columns where the cart has three. ELDEKI is a text column
// presented as G::Sayi, the reverse of KALAN in kParca, a decimal presented as G::Metin.
constexpr std::array kSiparisSatiriSonu = {
    metin("TESLIM").adla(nullptr, 0),
    metin("KARGO").adla(nullptr, 0),
    ondalik("TESLIMEDILEN").goster("Teslim Edilen"),
    ondalik("KALAN").goster("Kalan Bakiye"),
    ondalik("ILKFIYAT").adla("İlk Fiyat"),
    tamsayi("STOKHAR_NO"),
    metin("ELDEKI").olarak(G::Sayi).adla("Eldeki"),
    tamsayi("DURUM").olarak(G::StokDurumu).goster("Durum"),
    ondalik("ALINANSIPARIS"),
    ondalik("VERILENSIPARIS"),
};

// One row per order. The order's number is IDNO here, captioned "Sipariş No"; in the line tables
// that caption belongs to SIPARISNO, and IDNO is a separate column. DURUM is text here but an
// integer in the stock and line tables.
constexpr std::array kSiparis = {
    tamsayi("CARINO"),
    tamsayi("IDNO").goster("Sipariş No"),
    tarih("TARIH").goster("Tarih"),
    metin("KUR").adla("Kur"),
    ondalik("KURTL").adla("Kur TL"),
    tamsayi("VERENIDNO"),
    metin("KARGO").goster("Kargo Türü"),
    metin("TESLIM").goster("Teslim"),
    metin("VEREN").goster("Veren"),
    metin("CARIKOD").sun("Cari Kod"),
    metin("CARIADI", 120).sun("Cari Adı"),
    ondalik("VERGI").goster("Vergi Tutarı"),
    ondalik("NETTUTAR").goster("Net Tutar"),
    ondalik("TUTAR").goster("Tutar"),
    metin("DURUM").goster("Durum"),
    metin("KARGOADI").goster("Kargo Adı"),
    metin("VERENINNOTU", 500).goster("Verenin Notu"),
    metin("ALANNOTU", 500).goster("Alanın Notu"),
    metin("SATICINOTU", 500).adla("Satıcı Notu"),
};

// The account statement, one row per movement. BAKIYE is a column of its own beside BORC and
// ALACAK; nothing here computes it from them.
constexpr std::array kEkstre = {
    tamsayi("CARINO"),
    tarih("TARIH").goster("Tarih"),
    metin("TURADI").goster("Tür Adı"),
    metin("EVRAK").goster("Evrak No"),
    ondalik("BORC").goster("Borç"),
    ondalik("ALACAK").goster("Alacak"),
    metin("KUR").goster("Kur"),
    ondalik("BAKIYE").goster("Bakiye"),
    metin("D", 1).goster("D"),
    tamsayi("IDNO"),
    metin("ACIKLAMA", 250).goster("Açıklama"),
};

// Uses the same names as kEkstre for its amounts, which is no conflict because a lookup is
// confined to one table. No captions are set.
constexpr std::array kEkstreBasligi = {
    tamsayi("CARINO"),
    ondalik("BORC"),
    ondalik("ALACAK"),
    ondalik("BAKIYE"),
};

// Each column passes nullptr where other tables give a caption. The order status columns at the
// end have no counterpart for SiparisDurumu::SevkEdildi and put HAZIRLANDI before
// PARCALIHAZIRLANDI, unlike the enum, so they cannot be addressed by status value.
constexpr std::array kCari = {
    tamsayi("CARINO").sun(nullptr),
    metin("CARIKOD").goster(nullptr),
    metin("CARIADI", 120).goster(nullptr),
    metin("SATICISI").goster(nullptr),
    ondalik("TLBAKIYE").goster(nullptr),
    metin("DURUM", 1).goster(nullptr),
    metin("OZELKOD").sun(nullptr),
    metin("KOD1").sun(nullptr),
    metin("KOD2").sun(nullptr),
    metin("KOD3").sun(nullptr),
    metin("KOD4").sun(nullptr),
    metin("KOD5").sun(nullptr),
    metin("TEL1").sun(nullptr),
    metin("TEL2").sun(nullptr),
    metin("ILCE").sun(nullptr),
    metin("IL").sun(nullptr),
    metin("GSM").sun(nullptr),
    tamsayi("SEPET").goster(nullptr),
    metin("YETKILI").sun(nullptr),
    ondalik("INDIRIM").sun(nullptr),
    tamsayi("VADE").sun(nullptr),
    tamsayi("VADEKONTROLGUN").sun(nullptr),
    tamsayi("VADEKONTROLAY").sun(nullptr),
    metin("VERGIDAIRESI").sun(nullptr),
    metin("VERGINO").sun(nullptr),
    metin("ADRES1", 120).sun(nullptr),
    metin("ADRES2", 120).sun(nullptr),
    metin("ANAGRUP").sun(nullptr),
    metin("ALTGRUP").sun(nullptr),
    metin("FAX1").sun(nullptr),
    metin("FAX2").sun(nullptr),
    metin("EMAIL").sun(nullptr),
    tamsayi("ALINDI").goster(nullptr),
    tamsayi("ONAYLANDI").goster(nullptr),
    tamsayi("GORULDU").goster(nullptr),
    tamsayi("HAZIRLANDI").goster(nullptr),
    tamsayi("PARCALIHAZIRLANDI").goster(nullptr),
};

// Invoice lines, with lira and foreign currency amounts in separate columns. Two columns share the
// caption "Açıklama": STOKADI and SATIRACIKLMASI. The spelling of the latter is the column's
// actual name, used both by sutunBul and in the definitions sent to sutunTanimlari's callers.
constexpr std::array kFatura = {
    metin("OEMNO").goster("Oem No"),
    metin("STOKADI", 120).goster("Açıklama"),
    metin("FINISHKOD").goster("Finish Kod"),
    metin("MARKA").goster("Marka"),
    metin("MODEL").goster("Model"),
    metin("ANAGRUP").goster("Ana Grup"),
    metin("OZELKOD").sun("Özel Kod"),
    metin("BIRIM").goster("Birim"),
    metin("BARKOD").sun("Barkod"),
    tarih("STOKHAR_HAREKETTARIHI").sun("Tarih"),
    metin("STOKHAR_HAREKETTIPI2").sun("Türü"),
    metin("EVRAKNO").sun("Evrak No"),
    ondalik("STOKHAR_MIKTAR").goster("Miktar"),
    ondalik("STOKHAR_TLBIRIMFIYATI").goster("Birim Fiyat"),
    ondalik("STOKHAR_TLVERGI").sun("Vergi"),
    ondalik("STOKHAR_TLTUTAR").goster("Tutar"),
    ondalik("STOKHAR_INDIRIM1").goster("%İnd1 "),
    ondalik("STOKHAR_INDIRIM2").goster("%İnd2"),
    ondalik("STOKHAR_INDIRIM3").adla("%İnd3"),
    ondalik("STOKHAR_INDIRIM4").adla("%İnd4"),
    ondalik("STOKHAR_INDIRIM5").adla("%İnd5"),
    ondalik("STOKHAR_INDIRIM6").adla("%İnd6"),
    ondalik("STOKHAR_INDIRIM7").adla("%İnd7"),
    ondalik("STOKHAR_INDIRIM8").adla("%İnd8"),
    ondalik("STOKHAR_DOVIZBIRIMFIYATI").adla("Döviz Birim Fiyat"),
    ondalik("STOKHAR_DOVIZVERGI").adla("Döviz Vergi"),
    ondalik("STOKHAR_DOVIZTUTAR").adla("Döviz Tutar"),
    metin("IRSALIYEEVRAKNO").sun("İrsaliye No"),
    tarih("STOKHAR_IRSTARIHI").sun("İrsaliye Tarihi"),
    ondalik("KDV").goster("Kdv"),
    metin("STOKHAR_PARTI").adla("Parti"),
    metin("STOKHAR_BEDEN").adla("Beden"),
    metin("STOKHAR_RENK").adla("Renk"),
    metin("SATIRACIKLMASI").sun("Açıklama"),
    ondalik("STOKHAR_TOPLAMINDIRIM").goster("İndirim Tutarı"),
    ondalik("STOKHAR_MASRAF1").adla("%Masraf1"),
    ondalik("STOKHAR_MASRAF2").adla("%Masraf2"),
    ondalik("STOKHAR_TOPLAMMASRAF").goster("Masraf Toplamı"),
    ondalik("STOKHAR_DOVIZTOPLAMINDIRIM").adla("Döviz İndirim Tutar"),
    ondalik("STOKHAR_DOVIZTOPLAMMASRAF").adla("Döviz Masraf Tutarı"),
    metin("STOKHAR_SAAT").sun("Saat"),
    ondalik("STOKHAR_NETTLBIRIMFIYATI").goster("Net Birim Fiyat"),
    ondalik("STOKHAR_NETDOVIZBIRIMFIYATI").adla("Net Döviz Birim Fiyat"),
    ondalik("STOKHAR_NETTLTUTAR").goster("Net Tutar"),
    ondalik("STOKHAR_NETDOVIZTUTAR").adla("Net Döviz Tutar"),
    ondalik("STOKHAR_KURTL").adla("KurTL"),
    tamsayi("STOKHAR_VADE").sun("Vade(Gün)"),
    tamsayi("SIPARISTIPI"),
    metin("SIPARISEVRAKNO").sun("Sipariş EvrakNo"),
    tarih("SIPARISTARIHI").sun("Sipariş Tarihi"),
    tamsayi("IRSALIYETIPINO"),
    metin("IRSALIYETIP2").sun("İrsaliye Tipi"),
    metin("STOKCARIKOD"),
    tamsayi("SUBE_NO"),
    tamsayi("STOKHAR_CARINO"),
    metin("KUR_KURSIMGE"),
    metin("SATICIADI").adla("Satıcısı"),
    metin("URETICIKODU"),
    metin("DPKOD"),
    metin("ENADI"),
    metin("PKOD"),
    metin("BELGENO"),
    tamsayi("IDNO"),
};

// The invoice totals, all decimals and without captions. They form a table of their own, apart
// from the lines in kFatura.
constexpr std::array kFaturaAlti = {
    ondalik("TOPLAM"),   ondalik("TOPLAMINDIRIM"), ondalik("MATRAH"),
    ondalik("KDVTUTAR"), ondalik("KDVDAHIL"),
};

// Here the names themselves are mixed case, with Turkish letters and a space in "Döviz Tutar".
// sutunBul compares them byte for byte, so callers must pass the same UTF-8 spelling.
constexpr std::array kTahsilat = {
    tarih("Tarih").goster(nullptr),
    metin("Türü").goster(nullptr),
    metin("Cins").goster(nullptr),
    metin("EvrakNo").sun(nullptr),
    tarih("Vade").goster(nullptr),
    ondalik("Tutar").goster(nullptr),
    metin("Kur"),
    ondalik("KurTL"),
    metin("Açıklama", 250).goster(nullptr),
    ondalik("Döviz Tutar"),
    metin("Ref").sun(nullptr),
    metin("Saat").sun(nullptr),
};

// BAKIYE is the only decimal among these; the others are whole counts.
constexpr std::array kSayaclar = {
    tamsayi("SEPET"), tamsayi("YENI"), tamsayi("KAMPANYA"), tamsayi("DUYURU"), ondalik("BAKIYE"),
};

// The plain number and name pair. kKargoFirmasi and kDepartman begin with the same two columns and
// add one more each.
constexpr std::array kSecenek = {
    tamsayi("SIRANO"),
    metin("ADI"),
};

constexpr std::array kKargoFirmasi = {
    tamsayi("SIRANO"),
    metin("ADI"),
    metin("UYARI", 250),
};

// ADET comes after the shared pair, so SIRANO and ADI keep indexes 0 and 1 as in kSecenek.
constexpr std::array kDepartman = {
    tamsayi("SIRANO"),
    metin("ADI"),
    tamsayi("ADET"),
};

// RESIM is binary here, the only such column in these tables, and becomes dbx::BinaryBlob. In
// kParca the same name is an integer flag.
constexpr std::array kDuyuru = {
    tamsayi("SIRANO"),
    metin("BASLIK"),
    ikili("RESIM"),
    metin("ARAMA"),
};

// DOSYAYOL carries only the text of a path; the document itself is not a column.
constexpr std::array kBelge = {
    tamsayi("SIRANO"),
    metin("ACIKLAMA", 250),
    metin("DOSYAYOL", 250),
};

// DURUM is text, as in kSiparis, so a SiparisDurumu number cannot be compared with it directly.
constexpr std::array kRaporSiparis = {
    tamsayi("IDNO"),       tarih("TARIH"), metin("CARIKOD"),
    metin("CARIADI", 120), metin("DURUM"), tamsayi("KALEM"),
};

// MIKTAR is a decimal, so fractional quantities are possible, unlike the integer KALEM of
// kRaporSiparis.
constexpr std::array kRaporStok = {
    tamsayi("STOKNO"),
    metin("KOD"),
    metin("ADI", 120),
    ondalik("MIKTAR"),
};

constexpr auto kKampanyaParca = birlestir(kParca, kKampanyaEki);
// 1 + 47 + 3 gives 51 columns, with kSepetSonu starting at index 48. A column added to
// kSiparisSatiri appears in the cart and in the order lines below at once.
constexpr auto kSepet = birlestir(kSepetBasi, kSiparisSatiri, kSepetSonu);
constexpr auto kSiparisSatiriTamami = birlestir(kSiparisSatiri, kSiparisSatiriSonu);

// Indexed by the numeric value of Tablo, so this order must follow the enum's declaration. Too
// many entries fail to compile, but swapped ones would not be noticed and would hand out another
// table's columns. The spans refer to the arrays above, which last as long as the program.
constexpr std::array<std::span<const Sutun>, kTabloSayisi> kTablolar = {
    kParca,   kKampanyaParca, kSepet,         kSiparisSatiriTamami,
    kSiparis, kEkstre,        kEkstreBasligi, kCari,
    kFatura,  kFaturaAlti,    kTahsilat,      kSayaclar,
    kSecenek, kKargoFirmasi,  kDepartman,     kDuyuru,
    kBelge,   kRaporSiparis,  kRaporStok,
};

// Maps a column's type to its wire code. Dates go out as dbx::DateTime.
int dbxTuru(AlanTuru t) {
    switch (t) {
        case AlanTuru::Tamsayi:
            return dbx::Int32;
        case AlanTuru::Ondalik:
            return dbx::Double;
        case AlanTuru::Tarih:
            return dbx::DateTime;
        case AlanTuru::Ikili:
            return dbx::BinaryBlob;
        // Text leaves the switch for the shared return below, which also gives any value outside
        // the enum a defined result.
        case AlanTuru::Metin:
            break;
    }
    return dbx::WideString;
}
}  // namespace

std::span<const Sutun> sutunlar(Tablo t) {
    // No range check is made, so t must be one of the enum's real tables.
    return kTablolar[static_cast<std::size_t>(t)];
}

// Builds a new list on each call, in the same order as sutunlar, so an index means the same column
// in both. Captions and other presentation settings are left out.
std::vector<SutunTanimi> sutunTanimlari(Tablo t) {
    std::vector<SutunTanimi> v;
    for (const Sutun& s : sutunlar(t))
        v.emplace_back(QString::fromUtf8(s.ad), dbxTuru(s.tip), s.boyut);
    return v;
}

// A linear search with exact, case-sensitive matching: "TARIH" is found in kEkstre but "Tarih" is
// not. The pointer leads into the constant tables, so it stays valid and must not be freed;
// nullptr means the table has no such column.
const Sutun* sutunBul(Tablo t, std::string_view ad) {
    const auto s = sutunlar(t);
    const auto i = std::find_if(s.begin(), s.end(), [&](const Sutun& x) { return x.ad == ad; });
    return i == s.end() ? nullptr : &*i;
}

}  // namespace velmora
