#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "sekme.h"
#include "yukleme.h"

namespace velmora {

class SekmeYukleme;
class SerbestIzgara;
struct OturumAnligi;

// One announcement as its load brings it: the picture decoded on the worker.
struct Duyuru {
    QImage resim;  // null for an empty picture text or one that does not decode
    QString baslik, arama;
};

// The tab "Duyurular": the dealer's picture announcements, loaded on every showing; a
// double-click jumps to the campaign list, the new items or a stock search.
class DuyuruSekmesi : public Sekme {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"sTabSheetduyuru", QStringLiteral("Duyurular"), 5, "gifduyuru", Balon::Duyuru};
    }
    explicit DuyuruSekmesi(const SekmeOrtami& ortam);

    SerbestIzgara* cxGridduyuru;
    SekmeYukleme* yukleme;

    void goster() override;
    void cxGridduyuruBandedDuyuruDblClick();

    // The background step: every announcement in display order.
    static YuklemeSonucu DuyurulariAl(OturumAnligi& anlik, std::vector<Duyuru>& duyurular);
};

}  // namespace velmora
