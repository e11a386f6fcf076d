#include "sekmeyukleme.h"

#include <memory>
#include <utility>

#include "arkaplan.h"
#include "gosterge.h"

namespace velmora {

SekmeYukleme::SekmeYukleme(QWidget* denetim, EtkinlikGostergesi* gosterge, Adimlar adimlar,
                           QObject* ust)
    : QObject(ust), denetim_(denetim), gosterge_(gosterge), adimlar_(std::move(adimlar)) {}

void SekmeYukleme::baslat(Sonra sonra) {
    if (calisiyor_) {
        // Held back until the running load ends; then it runs once more.
        bekleyen_ = true;
        if (sonra) bekleyenSonralar_.push_back(std::move(sonra));
        return;
    }
    if (sonra) sonralar_.push_back(std::move(sonra));
    calistir();
}

void SekmeYukleme::gecersizKil() {
    // A running load finds out on its own when it ends (its test fails).
    if (calisiyor_ || !bosalt_) return;
    if (adimlar_.ayir) adimlar_.ayir();
    bosalt_();
    if (adimlar_.bagla) adimlar_.bagla();
}

void SekmeYukleme::bekle(Sonra sonra) {
    if (calisiyor_)
        sonralar_.push_back(std::move(sonra));
    else
        sonra(YuklemeSonucu{});
}

void SekmeYukleme::calistir() {
    calisiyor_ = true;
    if (gosterge_) gosterge_->GosterAnim();
    if (denetim_) denetim_->setEnabled(false);
    if (adimlar_.ayir) adimlar_.ayir();
    auto sonuc = std::make_shared<YuklemeSonucu>();
    // Taken with the work step's snapshot, so that both speak of the same customer.
    std::function<bool()> gecerli = bekci_ ? bekci_() : std::function<bool()>{};
    ArkaPlandaCalistir(
        this,
        [is = adimlar_.getir ? adimlar_.getir() : Is{}, sonuc] {
            try {
                if (is) *sonuc = is();
            } catch (...) {
                *sonuc = YuklemeSonucu::hatali(hataMetni(std::current_exception()));
            }
        },
        [this, sonuc, gecerli = std::move(gecerli)] {
            // Asked for another customer or login than the one shown now: nothing of it is
            // shown or said, and the table is left empty for the load that follows.
            if (gecerli && !gecerli()) {
                *sonuc = YuklemeSonucu::eskidi();
                if (bosalt_) bosalt_();
            }
            if (adimlar_.ekAdimlar && sonuc->durum != YuklemeSonucu::Durum::Eskidi)
                adimlar_.ekAdimlar(*sonuc);
            if (adimlar_.bagla) adimlar_.bagla();
            if (denetim_) denetim_->setEnabled(true);
            if (gosterge_) gosterge_->GizleDurdur();
            SonucuBildir(*sonuc);
            // The waiting callers have the table as this load left it: until they are done
            // the load counts as running, so a load asked for meanwhile follows them.
            for (auto sonralar = std::exchange(sonralar_, {}); !sonralar.empty();
                 sonralar = std::exchange(sonralar_, {}))
                for (const auto& s : sonralar)
                    s(*sonuc);
            calisiyor_ = false;
            emit bitti(sonuc->tamam());
            if (std::exchange(bekleyen_, false)) {
                sonralar_ = std::exchange(bekleyenSonralar_, {});
                calistir();
            }
        });
}

}  // namespace velmora
