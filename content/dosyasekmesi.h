#pragma once

#include <memory>

#include "bellektablo.h"
#include "izgara.h"
#include "sekme.h"
#include "yukleme.h"

namespace velmora {

class SekmeYukleme;
class SunucuBaglantisi;

// The tab "Dosyalar": the dealer's published documents, loaded on every showing, each row
// with its "İndir" button (Enter does the same), which downloads the document onto the
// desktop and opens it.
class DosyaSekmesi : public Sekme {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"tabdosyalar", QStringLiteral("Dosyalar"), 13, "gifdosyalar"};
    }
    explicit DosyaSekmesi(const SekmeOrtami& ortam);
    ~DosyaSekmesi() override;

    // Shared with a running load, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> dosyatable;
    IzgaraGorunumu* cxgriddosyalar;
    SekmeYukleme* yukleme;

    void goster() override;  // tabdosyalarShow
    // The focused row's button: the question, then the download window.
    void cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick();
    void BelgeIndirGoster(int sirano, const QString& aciklama);

    // The background step: the list into `tablo`, the caption as the row count and the title.
    static YuklemeSonucu DosyaListesiAl(SunucuBaglantisi& baglanti, BellekTablo& tablo,
                                        QString& baslik);

  private:
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
