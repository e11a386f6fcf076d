#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "yukleme.h"

class QObject;
class QWidget;

namespace velmora {

class BellekTablo;
class TServerMethods1Client;

// What a cart line dialog gives back.
struct SatirDegerleri {
    double miktar = 1, birimfiyat = 0, indoran = 0;
};

// A new cart line as the lists send it: the part's data and the chosen values.
struct YeniSepetSatiri {
    int stokno = 0;
    QString barkod, adi;
    double kdv = 0;
    int kampanya = 0;  // the list's K
    SatirDegerleri degerler;
};

// A line another area sends to the cart in a batch: a new line, or the cart's line
// `sirano` raised to `degerler`.
struct SepetIstegi {
    YeniSepetSatiri yeni;  // when sirano is 0
    int sirano = 0;
    SatirDegerleri degerler;  // for the cart's line
};

// What one area offers the others. A feature folder never includes another's headers: each
// offer is a small interface that the area's tab is, registered in AlanHizmetleri when the
// tab is made and withdrawn when it goes (the main window owns the tabs, so an offer never
// outlives its maker). All on the user-interface thread; each `sonra` runs there too, and
// not after its `baglam` is gone.

// The cart's.
class SepetHizmeti {
  public:
    // The cart as last loaded; read it only inside a `sepetHazir` continuation.
    virtual const BellekTablo& yukluSepet() const = 0;
    // Loads the cart when it never was, or waits for a running load; then `sonra(true)`, or
    // `sonra(false)` when the load failed (its message was shown).
    virtual void sepetHazir(QObject* baglam, std::function<void(bool)> sonra) = 0;
    // Reloads the cart, its tab's caption and totals; then `sonra` as above.
    virtual void sepetiYenile(QObject* baglam, std::function<void(bool)> sonra) = 0;
    // The cart row of a part, -1 when the part is not in the cart.
    virtual int sepettekiSatir(int stokno) const = 0;
    // SepetEkle / SepetGuncelle in the background, then the cart reloaded; `sonra(true)`
    // once a line was sent, `sonra(false)` when it was not (the message was shown).
    virtual void sepeteEkle(QObject* baglam, const YeniSepetSatiri& satir,
                            std::function<void(bool)> sonra) = 0;
    // The line is named by its SIRANO; its other data come from the cart as loaded.
    virtual void sepetSatiriGuncelle(QObject* baglam, int sirano, const SatirDegerleri& d,
                                     std::function<void(bool)> sonra) = 0;
    // The lines `sonraki` gives, sent in the background one after another on one connection
    // as they come, then the cart reloaded once; `sonra` with each given line's ending, in
    // order (nothing said: the caller sums them up). `sonraki` runs on the worker, may wait
    // for its next line and may call the server on the proxy it gets; false when there is
    // no more.
    using SepetIstekleri = std::function<bool(TServerMethods1Client&, SepetIstegi&)>;
    virtual void sepeteGonder(QObject* baglam, SepetIstekleri sonraki,
                              std::function<void(const std::vector<YuklemeSonucu>&)> sonra) = 0;

  protected:
    ~SepetHizmeti() = default;
};

// The account's: "Sipariş Hareketleri" of one part (0: of every part), in its window.
class SiparisHareketleri {
  public:
    virtual void siparisHareketleriniGoster(int stokno) = 0;

  protected:
    ~SiparisHareketleri() = default;
};

// The account's: "Sipariş Bakiyeleriniz", the login's customer's open balances, in their
// window.
class BakiyePenceresi {
  public:
    virtual void bakiyeleriGoster() = 0;

  protected:
    ~BakiyePenceresi() = default;
};

// The catalogue's: the stock detail dialog over cart row `satir`; true with the chosen
// values when the user sent it.
class SatirPenceresi {
  public:
    virtual bool sepetSatiriPenceresi(QWidget* sahip, const BellekTablo& sepet, int satir,
                                      SatirDegerleri& d) = 0;

  protected:
    ~SatirPenceresi() = default;
};

struct AlanHizmetleri {
    SepetHizmeti* sepet = nullptr;
    SiparisHareketleri* siparisHareketleri = nullptr;
    BakiyePenceresi* bakiyeler = nullptr;
    SatirPenceresi* satirPenceresi = nullptr;

    // ---- the main window's ----
    // Where an announcement or advertisement leads: "#KAMPANYA#" the campaign list, "#YENİ#"
    // the new items, any other text a stock search for it as it stands.
    std::function<void(const QString& arama)> hedefeGit;

    // Withdraws `hizmet` from `yer` when it is still the one there (its maker goes).
    template <class H>
    static void geriCek(H*& yer, const H* hizmet) {
        if (yer == hizmet) yer = nullptr;
    }
};

}  // namespace velmora
