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
// The dialog for the cart line `sirano` (the current row of `sepet`); true when sent.
bool SepetSatirDegistir(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                        const BellekTablo& sepet, int sirano);

}  // namespace velmora
