#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "baglantiu.h"
#include "bellektablo.h"

class QWidget;

namespace velmora {

class EtkinlikGostergesi;
class IzgaraGorunumu;
class SekmeYukleme;
class SunucuBaglantisi;

// The tabs "Yeni Stoklar" and "Kampanyalı Stoklar": each showing reloads the list in the
// background (the tab-load pattern); a double-click puts the part into the cart.
class ListeSekmesi : public QObject {
    Q_OBJECT
  public:
    enum class Tur { Yeniler, Kampanyalar };
    struct Parcalar {
        Tur tur;
        QWidget* pencere;
        QWidget* sayfa;
        EtkinlikGostergesi* gosterge;
        std::function<void(const QString&)> basligiYaz;
        SunucuBaglantisi* bagc;
        TSonucBilgisi* sbilgi;
        BellekTablo* tablo;
        BellekTablo* sepet;
        std::function<void()> sepetiAl;
        const double* usdKur;
        const double* eurKur;
    };
    explicit ListeSekmesi(Parcalar p, QObject* ust = nullptr);
    ~ListeSekmesi() override;

    IzgaraGorunumu* izgara;
    void goster();       // the tab was shown: reload
    void sepeteEkle();   // double-click
    void KolonAyarla();  // the campaign list's layout pass
    void musteriTipineUyarla(int tip);
    // The background step: true when the connection could not be opened.
    static bool getir(const Parcalar& p, QString& baslik);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    Parcalar p_;
    std::unique_ptr<SekmeYukleme> yukleme_;
};

std::vector<struct KolonTanimi> yenilerKolonlari();
std::vector<struct KolonTanimi> kampanyaKolonlari();

}  // namespace velmora
