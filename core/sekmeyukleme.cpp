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
    ArkaPlandaCalistir(
        this,
        [is = adimlar_.getir ? adimlar_.getir() : Is{}, sonuc] {
            try {
                if (is) *sonuc = is();
            } catch (...) {
                *sonuc = YuklemeSonucu::hatali(hataMetni(std::current_exception()));
            }
        },
        [this, sonuc] {
            if (adimlar_.ekAdimlar) adimlar_.ekAdimlar(*sonuc);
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
