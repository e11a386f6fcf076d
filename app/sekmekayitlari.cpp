#include "sekmekayitlari.h"

#include "bakiyesekmesi.h"
#include "duyurusekmesi.h"
#include "ekstresekmesi.h"
#include "listesekmesi.h"
#include "oncekisekmesi.h"
#include "sepetsekmesi.h"
#include "stoksekmesi.h"

namespace velmora {

namespace {
// A page whose area is not built yet: it shows its tab and nothing else until then.
SekmeKaydi henuzBos(SekmeTanimi tanim) {
    return {std::move(tanim), [](const SekmeOrtami& o) { return new Sekme(o); }};
}
}  // namespace

const std::vector<SekmeKaydi>& sekmeKayitlari() {
    static const std::vector<SekmeKaydi> kayitlar = {
        sekmeKaydi<StokSekmesi>(),
        sekmeKaydi<SepetSekmesi>(),
        sekmeKaydi<OncekiSekmesi>(),
        sekmeKaydi<EkstreSekmesi>(),
        sekmeKaydi<YenilerSekmesi>(),
        sekmeKaydi<KampanyaSekmesi>(),
        sekmeKaydi<DuyuruSekmesi>(),
        sekmeKaydi<BakiyeSekmesi>(),
        henuzBos({"tabdosyalar", QStringLiteral("Dosyalar"), 13, "gifdosyalar"}),
    };
    return kayitlar;
}

}  // namespace velmora
