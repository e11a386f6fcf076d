/*
 * Builds the tab records on the first call and returns the same read-only vector from then on, so
 * a reference kept by a caller stays valid.
 */
#include "sekmekayitlari.h"

#include "bakiyesekmesi.h"
#include "dosyasekmesi.h"
#include "duyurusekmesi.h"
#include "ekstresekmesi.h"
#include "listesekmesi.h"
#include "oncekisekmesi.h"
#include "sepetsekmesi.h"
#include "stoksekmesi.h"

namespace velmora {

const std::vector<SekmeKaydi>& sekmeKayitlari() {
    // The list holds descriptions and builders; a tab is created when its olustur is called.
    static const std::vector<SekmeKaydi> kayitlar = {
        sekmeKaydi<StokSekmesi>(),   sekmeKaydi<SepetSekmesi>(),   sekmeKaydi<OncekiSekmesi>(),
        sekmeKaydi<EkstreSekmesi>(), sekmeKaydi<YenilerSekmesi>(), sekmeKaydi<KampanyaSekmesi>(),
        sekmeKaydi<DuyuruSekmesi>(), sekmeKaydi<BakiyeSekmesi>(),  sekmeKaydi<DosyaSekmesi>(),
    };
    return kayitlar;
}

}  // namespace velmora
