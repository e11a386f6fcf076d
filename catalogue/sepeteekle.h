#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "baglantiu.h"
#include "bellektablo.h"
#include "hizmetler.h"
#include "parcalar.h"

class QWidget;

namespace velmora {

class SunucuBaglantisi;

// The lists a part is put into the cart from; each fills the dialog its own way.
enum class SepetListesi { Stok, Yeni, Kampanya };

// The stock detail dialog for a new line from the current row of `tablo`, filled as
// `liste` does it; true with the chosen values when the user sent it. `resimBaglantisi`
// is cloned for the picture. From the campaign list a customer whose code holds "BDM" buys
// at cost (the cost text through MaliyetHesapla with the given exchange rates); a cost text
// that is not a number raises an error before any dialog.
// With `muadil`, the dialog lists the part's equivalents; when the user opens one of them
// instead, false, and the equivalent's table and row in `muadil`.
struct MuadilSecimi {
    std::shared_ptr<BellekTablo> tablo;
    int satir = -1;
};
bool YeniSatirPenceresi(QWidget* sahip, const SunucuBaglantisi& resimBaglantisi,
                        const TSonucBilgisi& sbilgi, const BellekTablo& tablo, int stokno,
                        SepetListesi liste, double usdKur, double eurKur, SatirDegerleri& d,
                        MuadilSecimi* muadil = nullptr);

// The same dialog over cart row `satir` (a change of that line).
bool SepetSatiriPenceresi(QWidget* sahip, const SunucuBaglantisi& resimBaglantisi,
                          const TSonucBilgisi& sbilgi, const BellekTablo& sepet, int satir,
                          SatirDegerleri& d);

// A cost text ("$ 118.00 TL") as a net price: blanks and currency marks removed, "." the
// decimal point, divided by 1.18 and multiplied by the rate of its currency. `gecerli`
// is false when what is left is not a number.
double MaliyetHesapla(QString metin, double usdKur, double eurKur, bool* gecerli = nullptr);

// Double-click on a list, through the cart's services: the cart made ready (loaded when it
// never was), the part's cart line opened for change when there is one, else the list's
// own new-line dialog (`yeniSatir`); the line sent in the background and the cart
// reloaded. `bitti` runs on the user-interface thread when it is over, however it ended
// (not after `baglam` is gone). Errors reach the default error report.
void SepeteKoy(
    QObject* baglam, AlanHizmetleri& h, BellekTablo& tablo, int satir,
    const std::function<bool(const BellekTablo& sepet, int satir, SatirDegerleri&)>& satirDegistir,
    const std::function<bool(int stokno, SatirDegerleri&)>& yeniSatir, std::function<void()> bitti);

}  // namespace velmora
