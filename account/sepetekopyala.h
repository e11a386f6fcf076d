#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "mobilstokunit.h"
#include "yukleme.h"

namespace velmora {

class BellekTablo;
struct AlanHizmetleri;
struct OturumAnligi;

// One line of a previous order on its way back into the cart, with the part as it is today.
struct KopyaSatiri {
    int stokno = 0;
    QString barkod, adi;
    double miktar = 0;
    double eskiFiyat = 0;  // the unit price of the order
    bool bulundu = false;  // the part still exists
    bool yok = false;      // it is out of stock ("Yok")
    double fiyat = 0, indirim = 0, kdv = 0;
    int kampanya = 0;

    bool fiyatDegisti() const { return bulundu && std::abs(fiyat - eskiFiyat) >= 0.005; }
};

// What the copy did, for its summary.
struct KopyaOzeti {
    int satir = 0;      // lines of the order
    int eklenen = 0;    // new cart lines
    int artirilan = 0;  // cart lines whose quantity was raised
    QStringList fiyatDegisen, yok, bulunamayan, gonderilemeyen;
};

// The order's lines (STOKNO, BARKOD, STOKADI, MIKTAR, BIRIMFIYAT).
std::vector<KopyaSatiri> kopyaSatirlari(const BellekTablo& siparisSatirlari);
// Today's part, or none when it no longer exists.
void bugunkuHali(KopyaSatiri& satir, const TMobilStok* stok);
// The one message the user gets.
QString kopyaOzetMetni(const KopyaOzeti& ozet);

// The background step: the order's lines and, for each, the part as it is today.
YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar);

// On the user-interface thread: each line that can go goes into the cart through the
// cart's own paths, one after the other: a part already in the cart gets its quantity
// raised instead of a second line. `bitti` runs once with the summary while `baglam` lives.
void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::vector<KopyaSatiri> satirlar,
                   std::function<void(const KopyaOzeti&)> bitti);

}  // namespace velmora
