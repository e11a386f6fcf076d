#include "sekmeyukleme.h"

#include "arkaplan.h"
#include "gosterge.h"
#include "mesaj.h"

namespace velmora {

SekmeYukleme::SekmeYukleme(QWidget* denetim, EtkinlikGostergesi* gosterge, Adimlar adimlar)
    : denetim_(denetim),
      gosterge_(gosterge),
      adimlar_(std::move(adimlar)),
      durum_(std::make_shared<Durum>()) {}

void SekmeYukleme::baslat() {
    if (durum_->calisiyor) {
        // Held back until the running load ends; then it runs once more.
        durum_->bekleyen = true;
        return;
    }
    durum_->calisiyor = true;
    if (gosterge_) gosterge_->GosterAnim();
    if (denetim_) denetim_->setEnabled(false);
    if (adimlar_.ayir) adimlar_.ayir();
    auto hata = std::make_shared<bool>(false);
    auto durum = durum_;
    ArkaPlandaCalistir([getir = adimlar_.getir, hata] { *hata = getir ? getir() : false; },
                       [this, hata, durum] {
                           durum->calisiyor = false;
                           if (adimlar_.ekAdimlar) adimlar_.ekAdimlar();
                           if (adimlar_.bagla) adimlar_.bagla();
                           if (denetim_) denetim_->setEnabled(true);
                           if (gosterge_) gosterge_->GizleDurdur();
                           if (*hata) MesajGoster(kBaglantiKurulamiyor, mtHata);
                           if (durum->bekleyen) {
                               durum->bekleyen = false;
                               baslat();
                           }
                       });
}

}  // namespace velmora
