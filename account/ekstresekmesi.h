#pragma once

#include <memory>
#include <vector>

#include "bellektablo.h"
#include "izgara.h"
#include "sekme.h"
#include "yukleme.h"

class QAction;
class QMenu;

namespace velmora {

class SekmeYukleme;
struct KolonTanimi;
struct OturumAnligi;

std::vector<KolonTanimi> ekstreKolonlari();

// What opening an invoice brings: its lines and its totals, each with how its load ended.
struct FaturaAyrintisi {
    BellekTablo fatura{QStringLiteral("fatura")}, alt{QStringLiteral("alt")};
    YuklemeSonucu faturaSonucu, altSonucu;
};

// The tab "Cari Ekstre": the account's movements with the running balance and its letter,
// the footer's closing balance over the rows shown; a movement opens as an invoice or a
// collection. Each call runs in the background with the tab's grid locked meanwhile.
class EkstreSekmesi : public Sekme {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"sccariekstre", QStringLiteral("Cari Ekstre"), 1, "gifekstre"};
    }
    explicit EkstreSekmesi(const SekmeOrtami& ortam);

    // Shared with a running load, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> EKSTRE = std::make_shared<BellekTablo>(QStringLiteral("EKSTRE"));
    IzgaraGorunumu* cxGrid5;
    QMenu* popekstre;
    QAction* H1;
    SekmeYukleme* yukleme;

    void goster() override;
    // "Hareket İncele" and the double-click: the focused movement in its window.
    void H1Click();
    void FaturaGoster(int idno);
    void TahsilatGoster(int idno);
    bool mesgul() const { return mesgul_; }

    static YuklemeSonucu CariEkstreAl(OturumAnligi& anlik, BellekTablo& tablo);
    static void FaturaAl(OturumAnligi& anlik, int idno, FaturaAyrintisi& a);
    static YuklemeSonucu TahsilatAl(OturumAnligi& anlik, int idno, BellekTablo& tablo);

  signals:
    void pencereKapandi();

  private:
    void kilitle(bool evet);
    bool mesgul_ = false;
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
