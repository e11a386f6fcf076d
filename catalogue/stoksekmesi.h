#pragma once

#include <memory>

#include "bellektablo.h"
#include "hizmetler.h"
#include "izgara.h"
#include "sekme.h"
#include "yukleme.h"

class QMenu;

namespace velmora {

class Oturum;
struct OturumAnligi;

// The stock list tab: the search box and its buttons, the search in the background, the
// stock grid and its layout pass, and putting a part into the cart. It also offers the
// cart the stock detail dialog over a cart line.
class StokSekmesi : public Sekme, public SatirPenceresi {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"sstoklistesi", QStringLiteral("Stok Listesi"), 0, "gifstokara"};
    }
    explicit StokSekmesi(const SekmeOrtami& ortam);
    ~StokSekmesi() override;

    // Shared with a running search, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> stok = std::make_shared<BellekTablo>(QStringLiteral("stok"));
    IzgaraGorunumu* cxGrid1;
    QMenu* popstok;

    void SpeedButton2Click();  // search (also Enter in the box)
    void SpeedButton1Click();  // clear
    void StokKolonAyarla();
    // Double-click or "Sepete Ekle": the focused part into the cart, or its cart line opened.
    void sepeteEkle();
    // "Muadilleri Göster": the focused part's equivalents in the list, as a search's result.
    void muadilleriGoster();
    void s3Click();  // "Siparişleri Göster": the focused part's order lines
    void musteriTipineUyarla(int tip) override;
    // Another customer: the list is emptied and shown, the search box focused.
    void cariDegisti();
    // A part is on its way into the cart: the grid is locked.
    bool ekleniyor() const { return ekleniyor_; }
    // The stock detail dialog over a cart line, for the cart (AlanHizmetleri::satirPenceresi).
    bool sepetSatiriPenceresi(QWidget* sahip, const BellekTablo& sepet, int satir,
                              SatirDegerleri& d) override;

  signals:
    void aramaBitti(bool hata);
    void sepeteEklemeBitti();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    Oturum& oturum() const { return *ortam_.oturum; }
    void listeyiBosalt(const QString& baslik);
    // A search's background step into the stock table: the part of a search that differs.
    using AramaIsi =
        std::function<YuklemeSonucu(OturumAnligi& anlik, BellekTablo& stok, QString& baslik)>;
    void ara(AramaIsi is);
    // Row `satir` of `kaynak` (the list, or the equivalents of a part's dialog) into the
    // cart; an equivalent opened from its dialog goes the same way in turn.
    void parcayiSepeteKoy(std::shared_ptr<BellekTablo> kaynak, int satir);
    std::shared_ptr<BellekTablo> muadilKaynagi_;
    bool ekleniyor_ = false;
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
