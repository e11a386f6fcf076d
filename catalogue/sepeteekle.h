#pragma once

#include <QString>

#include "baglantiu.h"
#include "bellektablo.h"

class QWidget;

namespace velmora {

class SunucuBaglantisi;

// What the catalogue needs of the cart: loading it (SepetVer into `sepet`, on a clone of
// `bagc`, the connection message shown on failure) and sending a line.
bool SepetiYukle(const SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi, BellekTablo& sepet);
// The cart line of a stock number, -1 when the part is not in the cart.
int sepetSatiri(const BellekTablo& sepet, int stokno);

// SepetEkle with its eleven arguments, read from the current row of a stock-like table
// (`stok`, `YENILER`, `kampstok`); on `bagc`, opened with the connection message.
bool SepetSatirEkle(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi, const BellekTablo& tablo,
                    double miktar, double birimfiyat, double indoran);
// SepetGuncelle for the cart line `sirano`, its other data from the current row of `sepet`.
bool SepetSatirGuncelle(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                        const BellekTablo& sepet, int sirano, double miktar, double birimfiyat,
                        double indoran);

// The stock detail dialog for a new line from the current row of `tablo`; true when a line
// was sent.
bool StokSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                    const BellekTablo& tablo, int stokno);
// The same from the new-items list: the discount rate kept also for a campaign item.
bool YeniSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                    const BellekTablo& tablo, int stokno);
// The same from the campaign list; a customer whose code holds "BDM" buys at cost (the
// cost text through MaliyetHesapla with the given exchange rates). Raises an error when
// the cost text is not a number, before any dialog.
bool KampanyaliSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                          const BellekTablo& tablo, int stokno, double usdKur, double eurKur);

// A cost text ("$ 118.00 TL") as a net price: blanks and currency marks removed, "." the
// decimal point, divided by 1.18 and multiplied by the rate of its currency. `gecerli`
// is false when what is left is not a number.
double MaliyetHesapla(QString metin, double usdKur, double eurKur, bool* gecerli = nullptr);
// The dialog for the cart line `sirano` (the current row of `sepet`); true when sent.
bool SepetSatirDegistir(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                        const BellekTablo& sepet, int sirano);

}  // namespace velmora
