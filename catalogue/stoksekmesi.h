#pragma once

#include <QObject>
#include <functional>

#include "baglantiu.h"
#include "bellektablo.h"

class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace velmora {

class EtkinlikGostergesi;
class IzgaraGorunumu;
class SunucuBaglantisi;

// The stock list tab: the search box and its buttons, the search in the background, the
// stock grid and its layout pass.
class StokSekmesi : public QObject {
    Q_OBJECT
  public:
    struct Parcalar {
        QWidget* pencere;  // the main window (its width decides the layout)
        QWidget* sayfa;    // the tab page sstoklistesi
        QLineEdit* araedit;
        QToolButton* SpeedButton2;  // "Ara"
        QToolButton* SpeedButton1;  // "Temizle"
        EtkinlikGostergesi* gifstokara;
        std::function<void()> sekmeyiAc;                 // makes the tab active
        std::function<void(const QString&)> basligiYaz;  // the tab's caption
        SunucuBaglantisi* bagc;
        TSonucBilgisi* sbilgi;
        BellekTablo* stok;
        BellekTablo* sepet;
        std::function<void()> sepetiAl;  // loads the cart and writes its tab's caption
    };
    explicit StokSekmesi(Parcalar p, QObject* ust = nullptr);

    IzgaraGorunumu* cxGrid1;
    QMenu* popstok;

    void SpeedButton2Click();  // search (also Enter in the box)
    void SpeedButton1Click();  // clear
    void StokKolonAyarla();
    // Double-click or "Sepete Ekle": the focused part into the cart, or its cart line opened.
    void sepeteEkle();
    // Adapts the columns to the customer type.
    void musteriTipineUyarla(int tip);

  signals:
    void aramaBitti(bool hata);

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    Parcalar p_;
};

}  // namespace velmora
