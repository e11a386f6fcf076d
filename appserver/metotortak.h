#pragma once

// Shared by the method handlers of the reference server.

#include <QDateTime>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "degerler.h"
#include "erisim.h"
#include "imza.h"
#include "sunucucekirdegi.h"
#include "sutunlar.h"
#include "tablokodu.h"
#include "veritabani.h"

namespace velmora::appserver {

// What the program update is served with.
struct GuncellemeAyarlari {
    std::optional<int> programSurumu;  // reported instead of the database's setting
    QString paket;                     // the demo's package instead of the database's
    QString surumDosyasi;              // a signed release file served as it is (scripts/surum.sh)
};

struct Baglam {
    VeriKaynagi& kaynak;
    Erisim& erisim;
    GuncellemeAyarlari guncelleme = {};
    ImzaAnahtarCifti imza = {};  // signs the demo's release when no release file is given
    Veritabani& db() { return kaynak.db(); }
};

// One write statement in a transaction of its own; the number of rows it changed.
int tekYazim(Veritabani& db, std::string_view sql, const std::function<void(Sorgu&)>& bagla);
// The same for a statement that writes only the customer `carino`'s cart or orders.
int tekYazim(Veritabani& db, qint64 carino, std::string_view sql,
             const std::function<void(Sorgu&)>& bagla);

// A search holds a core for tens of milliseconds. No more searches run at once than there
// are cores (the others wait their turn here), so that the short calls between them (a cart
// line, an order) are not time-sliced behind dozens of searches. Held for one search.
class AgirIsSirasi {
  public:
    AgirIsSirasi();
    ~AgirIsSirasi();
    AgirIsSirasi(const AgirIsSirasi&) = delete;
    AgirIsSirasi& operator=(const AgirIsSirasi&) = delete;
};

// Writes every row of `s` into the answer `tablo`: column i of the query goes to column i.
std::string sorguTablosu(Sorgu& s, Tablo tablo);

inline double yuvarla2(double x) {
    return std::round(x * 100.0) / 100.0;
}
inline double simdi() {
    return tarihSaatSayisi(QDateTime::currentDateTime());
}

// The login record argument at `sira`; when the caller sent none, one for its own customer.
TSonucBilgisi bilgiAl(Cagri& c, int sira);
// The customer a call works for: the record's CARINO, checked against the caller's rights.
qint64 bilgiCarisi(Baglam& b, Cagri& c, int sira);

// A customer's discount rate in percent.
double cariIndirimi(Veritabani& db, qint64 carino);

// The stock columns of the lists (search, new items, campaign items), priced for a customer.
struct FiyatBaglami {
    double indirim = 0;    // the customer's discount in percent
    bool kampanya = true;  // customer type 4 sees no campaigns
};
extern const char* const kStokSecimi;  // SELECT list matching stokSatiriYaz
// One row of Tablo::Parca or Tablo::KampanyaParca.
void stokSatiriYaz(TabloYazici& y, Sorgu& s, const FiyatBaglami& f, Tablo tablo = Tablo::Parca);

// The stock search's table answer, as StokAraZornak sends it.
std::string stokAramaTablosu(Veritabani& db, const QString& kod, const FiyatBaglami& f);
// Starts, in the background, what the stock search of the file keeps about its index (the
// common trigrams), so that the first search after a start does not pay for it.
void aramaDizininiHazirla(const std::string& veritabani);

// The cart of a customer as SepetVer answers it (the JSON table).
std::string sepetTablosu(Veritabani& db, qint64 carino);

void isMetotlariniKaydet(MetotYonlendirici& sunucu, Baglam& b);
void katalogMetotlari(MetotYonlendirici& sunucu, Baglam& b);
void sepetMetotlari(MetotYonlendirici& sunucu, Baglam& b);
void hesapMetotlari(MetotYonlendirici& sunucu, Baglam& b);
void icerikMetotlari(MetotYonlendirici& sunucu, Baglam& b);

inline constexpr int kAzamiAramaSatiri = 500;
// What one search may ask for: every pattern it builds is bounded by these.
inline constexpr int kAzamiAramaUzunlugu = 200;
inline constexpr int kAzamiAramaKelimesi = 8;

// The search text at `sira`; a longer one than the limit is refused at once.
QString aramaMetni(const Cagri& c, int sira);
// The text of the parameter `ad`, refused (400, naming it) when longer than `azami`.
QString sinirliMetin(const Cagri& c, std::string_view ad, int azami);
// A unit price and a discount rate someone set: refused (400) unless the price is from 0 to
// kEnBuyukBirimFiyat and the rate from 0 to 100, so that every amount derived from them
// stays finite and exact to the cent.
void fiyatDenetle(double fiyat, double indirim);

}  // namespace velmora::appserver
