#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "mobilstokunit.h"
#include "tutarlar.h"
#include "yukleme.h"

namespace velmora {

class BellekTablo;
struct AlanHizmetleri;
struct OturumAnligi;

// One line of a previous order on its way back into the cart, with the part as it is today.
// Threads: filled on a worker (each look-up thread writes its own lines only), read on the
// user-interface thread after the step's completion.
struct KopyaSatiri {
    int stokno = 0;
    QString barkod, adi;
    double miktar = 0;
    double eskiFiyat = 0;    // the unit price of the order
    double eskiIndirim = 0;  // its discount rate
    bool bulundu = false;    // the part still exists
    bool yok = false;        // it is out of stock ("Yok")
    double fiyat = 0, indirim = 0, kdv = 0;
    int kampanya = 0;

    // The net unit prices (price less discount, rounded as the cart rounds them) of the
    // order and of today.
    double eskiNet() const;
    double yeniNet() const;
    // Today's terms give another net price: a new price, a new discount, or both (a
    // discount that went from 20 % to 5 % is a change as much as a new price).
    bool fiyatDegisti() const { return bulundu && std::abs(yeniNet() - eskiNet()) >= 0.005; }
};

// What the copy did, for its summary.
struct KopyaOzeti {
    int satir = 0;      // lines of the order
    int eklenen = 0;    // new cart lines
    int artirilan = 0;  // cart lines whose quantity was raised
    QStringList fiyatDegisen, yok, bulunamayan, gonderilemeyen;
};

// The order's lines (STOKNO, BARKOD, STOKADI, MIKTAR, BIRIMFIYAT, INDIRIMORANI1).
std::vector<KopyaSatiri> kopyaSatirlari(const BellekTablo& siparisSatirlari);
// Today's part, or none when it no longer exists.
void bugunkuHali(KopyaSatiri& satir, const TMobilStok* stok);
// A line of the summary for a line whose net price changed: "name: net old → new" and what
// moved it ("fiyat a → b", "indirim %a → %b").
QString netDegisimi(const KopyaSatiri& satir);
// The one message the user gets.
QString kopyaOzetMetni(const KopyaOzeti& ozet);

// How many of an order's parts are looked up at once.
inline constexpr std::size_t kEsZamanliArama = 4;
// The background step: the order's lines and, for each, the part as it is today.
YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar);

// On the user-interface thread: the lines that can go go into the cart in one batch through
// the cart's own path (one connection, one reload at the end): a part already in the cart
// gets its quantity raised instead of a second line, a part twice in the order goes once
// with both quantities. `bitti` runs once with the summary while `baglam` lives.
void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::vector<KopyaSatiri> satirlar,
                   std::function<void(const KopyaOzeti&)> bitti);

}  // namespace velmora
