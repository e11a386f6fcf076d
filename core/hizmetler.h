#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace velmora {

class BellekTablo;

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

// What one area offers the others. A feature folder never includes another's headers: each
// area fills its part when its tab is made, the others call through here. All on the
// user-interface thread; each `sonra` runs there too, and not after its `baglam` is gone.
struct AlanHizmetleri {
    // ---- the cart's ----
    // The cart as last loaded; read it only inside a `sepetHazir` continuation.
    const BellekTablo* sepet = nullptr;
    // Loads the cart when it never was, or waits for a running load; then `sonra(true)`, or
    // `sonra(false)` when the load failed (its message was shown).
    std::function<void(QObject* baglam, std::function<void(bool)> sonra)> sepetHazir;
    // Reloads the cart, its tab's caption and totals; then `sonra` as above.
    std::function<void(QObject* baglam, std::function<void(bool)> sonra)> sepetiAl;
    // The cart row of a part, -1 when the part is not in the cart.
    std::function<int(int stokno)> sepettekiSatir;
    // SepetEkle / SepetGuncelle in the background, then the cart reloaded; `sonra(true)`
    // once a line was sent, `sonra(false)` when it was not (the message was shown).
    std::function<void(QObject* baglam, const YeniSepetSatiri&, std::function<void(bool)> sonra)>
        sepeteEkle;
    // The line is named by its SIRANO; its other data come from the cart as loaded.
    std::function<void(QObject* baglam, int sirano, const SatirDegerleri&,
                       std::function<void(bool)> sonra)>
        sepetSatiriGuncelle;

    // ---- the account's ----
    // "Sipariş Hareketleri" of one part (0: of every part), in its window.
    std::function<void(int stokno)> siparisHareketleriniGoster;
    // "Sipariş Bakiyeleriniz": the login's customer's open balances, in their window.
    std::function<void()> bakiyeleriGoster;

    // ---- the main window's ----
    // Where an announcement or advertisement leads: "#KAMPANYA#" the campaign list, "#YENİ#"
    // the new items, any other text a stock search for it as it stands.
    std::function<void(const QString& arama)> hedefeGit;

    // ---- the catalogue's ----
    // The stock detail dialog over cart row `satir`: true with the chosen values when the
    // user sent it.
    std::function<bool(QWidget* sahip, const BellekTablo& sepet, int satir, SatirDegerleri&)>
        sepetSatiriPenceresi;
};

}  // namespace velmora
