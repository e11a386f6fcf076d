#pragma once

#include <memory>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "hizmetler.h"
#include "izgara.h"
#include "sekme.h"
#include "yukleme.h"

class QAction;
class QMenu;

namespace velmora {

class SekmeYukleme;
struct KolonTanimi;
struct OturumAnligi;

std::vector<KolonTanimi> oncekiKolonlari();

// What opening an order brings: its lines and its footer, each with how its load ended.
struct SiparisAyrintisi {
    BellekTablo satirlar{QStringLiteral("sepet")};
    TSiparisDipAyrinti dip;
    YuklemeSonucu satirSonucu, dipSonucu;
};

// The tab "Önceki Siparişler": the orders of the current account, reloaded on every
// showing; an order opens in "Sipariş Ayrıntısı", every ordered line in "Sipariş
// Hareketleri". Each call runs in the background with the tab's grid locked meanwhile.
class OncekiSekmesi : public Sekme, public SiparisHareketleri {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"sonceki", QStringLiteral("Önceki Siparişler"), 3, "gifoncekiler"};
    }
    explicit OncekiSekmesi(const SekmeOrtami& ortam);
    ~OncekiSekmesi() override;

    // Shared with a running load, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> ONCEKILER =
        std::make_shared<BellekTablo>(QStringLiteral("ONCEKILER"));
    IzgaraGorunumu* cxGrid3;
    QMenu* poponceki;
    QAction *S1, *SipariBakiyeleriniz1, *T1, *SepeteKopyala1;
    SekmeYukleme* yukleme;

    void goster() override;
    void musteriTipineUyarla(int tip) override;
    // "Siparişi İncele" and the double-click: the focused order in its window.
    void S1Click();
    // "Tüm Siparişler" (0) and the stock list's "Siparişleri Göster" (a part's number).
    void TumSiparisleriGoster(int stokno);
    // The same for the other areas (AlanHizmetleri::siparisHareketleri).
    void siparisHareketleriniGoster(int stokno) override { TumSiparisleriGoster(stokno); }
    // "Siparişi Sepete Kopyala": the focused order's lines into the cart at today's prices.
    void SepeteKopyalaClick();
    bool mesgul() const { return mesgul_; }

    // The background steps.
    static YuklemeSonucu OncekiSiparisleriAl(OturumAnligi& anlik, BellekTablo& tablo);
    static void SiparisAyrintisiAl(OturumAnligi& anlik, int idno, SiparisAyrintisi& ayrinti);
    static YuklemeSonucu TumSiparisleriAl(OturumAnligi& anlik, int stokno, BellekTablo& tablo);

  signals:
    // A window of this tab has closed (for tests and the tab's own state).
    void pencereKapandi();
    // The copy into the cart has ended; its summary was shown.
    void kopyalamaBitti(const QString& ozet);

  private:
    void kilitle(bool evet);
    bool mesgul_ = false;
    int tip_ = 0;
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
