#pragma once

#include <QString>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"

namespace velmora {

class SunucuBaglantisi;

// The totals block of the cart: only the lines whose SEC is 1 count.
struct SepetToplamlari {
    double toplam = 0;   // sum of TUTAR
    double indirim = 0;  // sum of INDIRIMTUTAR
    double net = 0;      // toplam - indirim
    double vergi = 0;    // a flat 18 % on the net total, whatever the lines' own VAT
    double genel = 0;    // net + vergi
};
// Rounds after every addition as the dealer's invoices do. Leaves the last line current.
SepetToplamlari SepetToplamiHesapla(BellekTablo& sepet);

// The cart grid's columns, in order, with captions, visibility, chooser and weights.
std::vector<KolonTanimi> sepetKolonlari();
// The layout pass: above 1152 pixels of screen width the visible columns share the grid's
// width by their weights, otherwise each fits its content.
void SepetKolonAyarla(IzgaraGorunumu& izgara, int ekranGenisligi);

// One delivery option or cargo type: the server's id and its text.
struct Secenek {
    int id;
    QString metin;
};
// TeslimVer and KargoVer on a clone of `bagc` (the connection message shown on failure);
// false when the connection could not be opened.
bool TeslimKargoVer(const SunucuBaglantisi& bagc, std::vector<Secenek>& teslim,
                    std::vector<Secenek>& kargo);
// KargolarVer for a cargo type into `kargo` (SIRANO, ADI, UYARI), on `bagc`.
bool KargolariVer(SunucuBaglantisi& bagc, int kargoTuru, BellekTablo& kargo);
// The first company row whose ADI is `adi`: its warning text / its SIRANO; -1 when none.
int kargoSatiri(const BellekTablo& kargo, const QString& adi);
QString kargoUyarisi(const BellekTablo& kargo, const QString& adi);
int kargoFirmaNo(const BellekTablo& kargo, const QString& adi);

// SepetSatirSil for the line `sirano` (the current row of `sepet` gives the note:
// barcode "-" description), on `bagc`; false when the connection could not be opened.
bool SepetSatiriSil(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi, const BellekTablo& sepet,
                    int sirano);
bool SepetiBosalt(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi);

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

// SiparisKaydet with its seven arguments on `baglanti` (opened with the connection message);
// false when it cannot be opened or the server says no. A failure of the call itself
// raises an error: whether the order was saved is then unknown.
bool SiparisGonder(SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi, int firmaNo,
                   int kargoTuru, int teslim, const QString& aciklama);

}  // namespace velmora
