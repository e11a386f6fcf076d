#pragma once

#include <QPointer>

#include "bakiyesiparisler.h"
#include "hizmetler.h"
#include "sekme.h"

namespace velmora {

class Oturum;

// "Sipariş Bakiyeleriniz" of the popup menus: the balances of the login's customer in a
// window of their own, loaded in the background.
void BakiyeleriGoster(QWidget* sahip, Oturum& oturum);

// The tab "Bakiyeler": a fresh balances window inside the page on every showing, gone when
// the page is left; it follows a change of customer.
class BakiyeSekmesi : public Sekme, public BakiyePenceresi {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() {
        return {"sTabbakiyeler", QStringLiteral("Bakiyeler"), 7, "", Balon::Bakiye};
    }
    explicit BakiyeSekmesi(const SekmeOrtami& ortam);
    ~BakiyeSekmesi() override;

    void goster() override;
    void musteriTipineUyarla(int tip) override { tip_ = tip; }
    // The window of the current showing, null while the page is hidden.
    Tbakiyesiparisler* benimbakiyesiparisler() const { return pencere_; }
    // "Sipariş Bakiyeleriniz" for the other areas (AlanHizmetleri::bakiyeler).
    void bakiyeleriGoster() override;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void sTabbakiyelerShow();
    void sTabbakiyelerHide();
    QPointer<Tbakiyesiparisler> pencere_;
    int tip_ = 0;
};

}  // namespace velmora
