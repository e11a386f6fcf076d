#pragma once

#include <memory>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"
#include "sekme.h"
#include "yukleme.h"

namespace velmora {

class Oturum;
class SekmeYukleme;
class SunucuBaglantisi;
struct KolonTanimi;

// The tabs "Yeni Stoklar" and "Kampanyalı Stoklar": each showing reloads the list in the
// background (the tab-load pattern); a double-click puts the part into the cart.
class ListeSekmesi : public Sekme {
    Q_OBJECT
  public:
    enum class Tur { Yeniler, Kampanyalar };
    ListeSekmesi(Tur tur, const SekmeOrtami& ortam);
    ~ListeSekmesi() override;

    const Tur tur;
    // Shared with a running load, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> tablo;
    IzgaraGorunumu* izgara;
    SekmeYukleme* yukleme;

    void goster() override;  // the tab was shown: reload
    void sepeteEkle();       // double-click
    void KolonAyarla();      // the campaign list's layout pass
    void musteriTipineUyarla(int tip) override;
    bool ekleniyor() const { return ekleniyor_; }

    // The background step: the list of `tur` into `tablo`, the caption as the row count and
    // the title.
    static YuklemeSonucu getir(Tur tur, SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                               BellekTablo& tablo, QString& baslik);

  signals:
    void sepeteEklemeBitti();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    bool ekleniyor_ = false;
    IzgaraBagi izgaraBagi_;
};

// The two tabs as the main window registers them.
class YenilerSekmesi : public ListeSekmesi {
  public:
    static SekmeTanimi tanim() {
        return {"syeniler", QStringLiteral("Yeni Stoklar"), 10, "gifyeniler", Balon::Yeniler};
    }
    explicit YenilerSekmesi(const SekmeOrtami& o) : ListeSekmesi(Tur::Yeniler, o) {}
};
class KampanyaSekmesi : public ListeSekmesi {
  public:
    static SekmeTanimi tanim() {
        return {"skampanyali", QStringLiteral("Kampanyalı Stoklar"), 6, "gifkampanyali",
                Balon::Kampanya};
    }
    explicit KampanyaSekmesi(const SekmeOrtami& o) : ListeSekmesi(Tur::Kampanyalar, o) {}
};

std::vector<KolonTanimi> yenilerKolonlari();
std::vector<KolonTanimi> kampanyaKolonlari();

}  // namespace velmora
