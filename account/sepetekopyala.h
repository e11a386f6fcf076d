#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "baglantiu.h"
#include "hizmetler.h"
#include "mobilstokunit.h"
#include "tutarlar.h"
#include "yukleme.h"

namespace velmora {

class BellekTablo;
struct OturumAnligi;
class TServerMethods1Client;

// One line of a previous order on its way back into the cart, with the part as it is today.
// Threads: read off the order on a worker; then a KopyaAkisi's, which completes them with
// today's part under its lock.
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

// How many helpers look an order's parts up beside the sender: two keep ahead of it (a
// look-up and an add each take one round trip; the sender looks up itself a part no helper
// has reached); more slowed the adds down by sharing the server with them (bench_kopya,
// medians of five, eight runs each: four helpers 1.33-1.59 times the bare adds, two
// 1.26-1.43, one 1.16-1.43, none 1.97-2.20).
inline constexpr std::size_t kKopyaYardimcisi = 2;
// The background step: the order's lines.
YuklemeSonucu KopyaHazirla(OturumAnligi& anlik, int idno, std::vector<KopyaSatiri>& satirlar);

// A reorder on its way: the order's lines grouped by part (one request for a part, however
// many lines name it; a part already in the cart raised instead of added), each part looked
// up once today, by helpers on connections of their own or by the sender itself on its own
// when no helper has taken the part yet, and the cart's requests given out in the order's
// order as soon as their parts are known: the adds go while the later parts are looked up.
// Threads: made on the user-interface thread; `biriniAra` and `sonraki` on workers, any at
// once; `ozet` after `sonraki` said there is no more.
class KopyaAkisi {
  public:
    // What the cart already holds of a part: its line and quantity.
    struct SepettekiSatir {
        int sirano = 0;
        double miktar = 0;
    };
    KopyaAkisi(std::vector<KopyaSatiri> satirlar, std::map<int, SepettekiSatir> sepettekiler,
               TSonucBilgisi bilgi);

    // Looks up the next part nobody has taken; false when none is left.
    bool biriniAra(TServerMethods1Client& vekil);
    // The next request, once its part is known (looked up here on `vekil` when nobody has
    // taken it yet); false after the last. Parts gone or out of stock give no request.
    bool sonraki(TServerMethods1Client& vekil, SepetIstegi& istek);
    // The summary, with each given request's ending in order (a request without one was not
    // sent).
    KopyaOzeti ozet(const std::vector<YuklemeSonucu>& sonuclar) const;

    std::size_t parcaSayisi() const { return parcalar_.size(); }

  private:
    struct Parca {
        int stokno = 0;
        std::vector<std::size_t> satirlar;  // the order's lines that name it
        int durum = 0;                      // 0 waiting, 1 being looked up, 2 known
        bool hatali = false;                // the look-up failed: the part is not sent
    };
    void ara(std::size_t parca, TServerMethods1Client& vekil);

    std::vector<KopyaSatiri> satirlar_;
    std::vector<Parca> parcalar_;
    std::map<int, SepettekiSatir> sepettekiler_;
    const TSonucBilgisi bilgi_;
    mutable std::mutex kilit_;
    std::condition_variable bilindi_;
    std::size_t alinacak_ = 0;           // the next part a look-up may take
    std::size_t verilecek_ = 0;          // the next part the sender gives out
    std::vector<std::size_t> istekler_;  // the part of each request given out
};

// On the user-interface thread: the lines that can go go into the cart through the cart's
// own path (one connection, one reload at the end), while their parts are looked up on
// `anlik`'s connections. `bitti` runs once with the summary while `baglam` lives.
void SepeteKopyala(QObject* baglam, AlanHizmetleri& hizmetler, std::shared_ptr<OturumAnligi> anlik,
                   std::vector<KopyaSatiri> satirlar, std::function<void(const KopyaOzeti&)> bitti);

}  // namespace velmora
