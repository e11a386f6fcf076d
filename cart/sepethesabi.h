#pragma once

#include <QString>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"
#include "sepetislemleri.h"
#include "tutarlar.h"

namespace velmora {

// The totals block of the cart: only the lines whose SEC is 1 count, the VAT at each line's
// own KDV (ToplamHesabi).
using SepetToplamlari = ToplamBlogu;
// Rounds after every addition as the dealer's invoices do. Leaves the last line current.
SepetToplamlari SepetToplamiHesapla(BellekTablo& sepet);

// The cart grid's columns, in order, with captions, visibility, chooser and weights.
std::vector<KolonTanimi> sepetKolonlari();
// The layout pass: above 1152 pixels of screen width the visible columns share the grid's
// width by their weights, otherwise each fits its content.
void SepetKolonAyarla(IzgaraGorunumu& izgara, int ekranGenisligi);

// The first company row whose ADI is `adi`: its warning text / its SIRANO; -1 when none.
int kargoSatiri(const BellekTablo& kargo, const QString& adi);
QString kargoUyarisi(const BellekTablo& kargo, const QString& adi);
int kargoFirmaNo(const BellekTablo& kargo, const QString& adi);

// What "Gönder" checks before it asks, in order; the first failure's message.
inline const QString kGonderilecekParcaYok = QStringLiteral("Gönderilecek Parça Yok ");
inline const QString kTeslimSeciniz = QStringLiteral("Lütfen Teslim Durumu Seçiniz !");
inline const QString kKargoTuruSeciniz = QStringLiteral("Lütfen Kargo Türünü Seçiniz !");
inline const QString kKargoSeciniz = QStringLiteral("Lütfen Kargo  Seçiniz !");
inline const QString kSiparisGonderildi = QStringLiteral("Siparişiniz Gönderildi !");
inline const QString kSiparisHatasi = QStringLiteral("Sipariş Göndermede Hata");
inline const QString kSiparisGonderiliyor =
    QStringLiteral("Siparişiniz gönderiliyor, lütfen sonucunu bekleyiniz.");
struct SiparisSecimi {
    bool seciliVar;  // some line has SEC = 1
    int teslim;      // selected index of the delivery options, -1 for none
    int kargoTuru;   // selected index of the cargo types, -1 for none
    int firma;       // selected index of the company list (0 is the blank entry)
};
// Empty when everything is chosen.
QString siparisEngeli(const SiparisSecimi& s);

// The confirmation's summary: seven titled lines joined by CR LF.
struct SiparisOzeti {
    QString kullanici, cari, teslim, kargoTuru, tutar, firma, aciklama;
};
QString siparisOzetiMetni(const SiparisOzeti& o);

}  // namespace velmora
