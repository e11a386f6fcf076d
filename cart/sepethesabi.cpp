#include "sepethesabi.h"

#include "kolontablosu.h"
#include "ortak.h"
#include "tutarlar.h"

namespace velmora {

SepetToplamlari SepetToplamiHesapla(BellekTablo& sepet) {
    ToplamHesabi hesap;
    const int sec = sepet.sutunBul(u"SEC");
    const int tutar = sepet.sutunBul(u"TUTAR");
    const int indirim = sepet.sutunBul(u"INDIRIMTUTAR");
    const int kdv = sepet.sutunBul(u"KDV");
    if (sec >= 0 && tutar >= 0 && indirim >= 0) {
        for (sepet.ilk(); !sepet.son(); sepet.sonraki()) {
            const int r = sepet.gecerliSatir();
            if (sepet.tamsayi(r, sec) != 1) continue;
            std::optional<double> oran;
            if (kdv >= 0 && !sepet.bosDeger(r, kdv)) oran = sepet.ondalik(r, kdv);
            hesap.ekle(sepet.ondalik(r, tutar), sepet.ondalik(r, indirim), oran);
        }
        // The walk ends on the last line, which stays current.
        sepet.git(sepet.satirSayisi() - 1);
    }
    return hesap.sonuc();
}

std::vector<KolonTanimi> sepetKolonlari() {
    using T = KolonTanimi::Tur;
    return kolonlarKur({{"SEC", "Seç", false, false, 1, T::Metin},
                        {"VERILISTARIHI", "Sipariş Tarihi", true, true, 1, T::Tarih},
                        {"SIRANO", nullptr, false, false, 0, T::Metin},
                        {"SIPARISNO", "Sipariş No", false, true, 0, T::Metin},
                        {"CARINO", nullptr, false, false, 0, T::Metin},
                        {"TARIH", "Tarih", false, true, 1, T::Tarih},
                        {"AKTAR", nullptr, false, false, 0, T::Metin},
                        {"STOKNO", nullptr, false, false, 0, T::Metin},
                        {"BARKOD", "Barkod", true, true, 2, T::Metin},
                        {"FINISHKOD", "FinishKod", false, true, 2, T::Metin},
                        {"OEMNO", "OEMNo", false, true, 2, T::Metin},
                        {"STOKADI", "Stok Açıklama", true, true, 3, T::Metin},
                        {"MIKTAR", "Miktar", true, true, 1, T::Sayi},
                        {"BIRIMFIYAT", "Birim Fiyat", true, true, 1, T::Sayi},
                        {"TUTAR", "Tutar", true, true, 1, T::Sayi},
                        {"INDIRIMORANI1", "İndirim Oranı %", true, true, 1, T::Sayi},
                        {"INDIRIMORANI2", nullptr, false, false, 1, T::Sayi},
                        {"INDIRIMORANI3", nullptr, false, false, 1, T::Sayi},
                        {"INDIRIMTUTAR", "İndirim Tutar", false, false, 1, T::Sayi},
                        {"NETBIRIMFIYAT", "Net Fiyat", true, true, 1, T::Sayi},
                        {"KDV", nullptr, true, true, 1, T::Sayi},
                        {"VERGITUTARI", "Vergi Tutarı", true, true, 1, T::Sayi},
                        {"NETTUTAR", "Net Tutar", true, true, 1, T::Sayi},
                        {"KUR", "Kur", false, true, 1, T::Metin},
                        {"KURTL", nullptr, false, false, 1, T::Sayi},
                        {"VERENIDNO", nullptr, false, false, 1, T::Metin},
                        {"SAAT", "Saat", false, true, 1, T::Metin},
                        {"TESLIMID", nullptr, false, false, 1, T::Metin},
                        {"KARGOID", nullptr, false, false, 1, T::Metin},
                        {"ACIKLAMA", "Açıklama", false, true, 1, T::Metin},
                        {"IDNO", nullptr, false, false, 1, T::Metin},
                        {"VERENSIRANO", nullptr, false, false, 1, T::Metin},
                        {"VEREN", "Veren", true, true, 1, T::Metin},
                        {"CARIKOD", "Cari Kod", false, false, 1, T::Metin},
                        {"CARIADI", "Cari Adı", false, false, 1, T::Metin},
                        {"OEM1", nullptr, false, true, 1, T::Metin},
                        {"OEM2", nullptr, false, true, 1, T::Metin},
                        {"OEM3", nullptr, false, true, 1, T::Metin},
                        {"OEM4", nullptr, false, true, 1, T::Metin},
                        {"STOK_STOKNO", nullptr, false, false, 1, T::Metin},
                        {"URETICIKODU", nullptr, false, false, 1, T::Metin},
                        {"DIGERADI", nullptr, false, true, 1, T::Metin},
                        {"DPKOD", nullptr, false, true, 1, T::Metin},
                        {"MARKA", "Marka", false, true, 1, T::Metin},
                        {"MODEL", "Model", false, true, 1, T::Metin},
                        {"ANAGRUP", "Ana Grup", false, true, 1, T::Metin},
                        {"OZELKOD", "Özel Kod", false, true, 1, T::Metin},
                        {"PKOD", nullptr, false, true, 1, T::Metin},
                        {"DURUM", "Durum", true, true, 1, T::DurumSimgesi},
                        {"KALAN", "Kalan", false, false, 1, T::Sayi}});
}

void SepetKolonAyarla(IzgaraGorunumu& izgara, int ekranGenisligi) {
    if (ekranGenisligi > 1152) {
        izgara.guncellemeBaslat();
        izgara.agirlikliGenislik(30);
        izgara.guncellemeBitir();
    } else {
        izgara.enIyiGenislik();
    }
}

int kargoSatiri(const BellekTablo& kargo, const QString& adi) {
    const int c = kargo.sutunBul(u"ADI");
    if (c < 0) return -1;
    for (int r = 0; r < kargo.satirSayisi(); ++r)
        if (kargo.metin(r, c) == adi) return r;
    return -1;
}

QString kargoUyarisi(const BellekTablo& kargo, const QString& adi) {
    const int r = kargoSatiri(kargo, adi);
    const int c = kargo.sutunBul(u"UYARI");
    return r < 0 || c < 0 ? QString() : kargo.metin(r, c);
}

int kargoFirmaNo(const BellekTablo& kargo, const QString& adi) {
    const int r = kargoSatiri(kargo, adi);
    const int c = kargo.sutunBul(u"SIRANO");
    return r < 0 || c < 0 ? -1 : kargo.tamsayi(r, c);
}

QString siparisEngeli(const SiparisSecimi& s) {
    if (!s.seciliVar) return kGonderilecekParcaYok;
    if (s.teslim < 0) return kTeslimSeciniz;
    if (s.kargoTuru < 0) return kKargoTuruSeciniz;
    if (s.firma <= 0) return kKargoSeciniz;
    return {};
}

QString siparisOzetiMetni(const SiparisOzeti& o) {
    return QStringList{
        QStringLiteral("Kullanıcı: ") + o.kullanici, QStringLiteral("Cari     : ") + o.cari,
        QStringLiteral("Teslim   : ") + o.teslim,    QStringLiteral("Kargo    : ") + o.kargoTuru,
        QStringLiteral("Tutar    : ") + o.tutar,     QStringLiteral("Kargo    : ") + o.firma,
        QStringLiteral("Açıklama : ") + o.aciklama}
        .join(QStringLiteral("\r\n"));
}

}  // namespace velmora
