#pragma once

#include <QObject>
#include <functional>

#include "baglantiu.h"
#include "bellektablo.h"
#include "sepethesabi.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace velmora {

class IzgaraGorunumu;
class SecenekGrubu;
class SunucuBaglantisi;
class TONAYSIP;

// The delivery options of the cart: the second is the usual one and comes preselected; a
// single option is the only choice.
void teslimSecenekleriniDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler);

// The cart tab "Sepet": the cart grid with its line changes and deletes, the delivery and
// cargo choices, the note, the totals, the order button and the export.
class SepetSekmesi : public QObject {
    Q_OBJECT
  public:
    struct Parcalar {
        QWidget* pencere;                                // the main window
        QWidget* sayfa;                                  // the tab page ssepet
        std::function<void(const QString&)> basligiYaz;  // the tab's caption
        SunucuBaglantisi* bagc;
        TSonucBilgisi* sbilgi;
        BellekTablo* sepet;
        BellekTablo* kargo;
    };
    explicit SepetSekmesi(Parcalar p, QObject* ust = nullptr);

    IzgaraGorunumu* cxGrid2;
    QMenu* PopupMenu1;
    QAction *Deitir1, *SatrSil1, *HepsiniSil1;
    QWidget* altPanel;
    SecenekGrubu* teslimbox;
    SecenekGrubu* boxkargo;
    QComboBox* kargocombo;
    QLabel* uyarikargo;
    QPlainTextEdit* aciklamagir;
    QLabel *aratoplaml, *indiriml, *nettutarl, *vergil, *geneltoplaml;
    QPushButton* Button1;  // "Gönder"
    QPushButton* Button2;  // "Excel Kaydet"

    void ssepetShow();  // the tab was shown: the cart, then the choices
    void SepetiAl();    // loads the cart, writes the caption, recomputes the totals
    void SepetToplamHesapla();
    void SepetKolonAyarla();
    void TeslimKargoAl();
    void boxkargoClick();
    void KargolariAl(int kargoTuru);
    void kargocomboChange();
    void Deitir1Click();
    void SatrSil1Click();
    void HepsiniSil1Click();
    void Button1Click();
    void Button2Click();
    void musteriTipineUyarla(int tip);

    // True while an order is on its way: "Gönder" does nothing then.
    bool gonderiliyor() const { return gonderiliyor_; }
    // Asks the confirmation; tests answer it without a modal loop.
    std::function<bool(TONAYSIP&)> onayla;

  signals:
    // An order's answer was handled (message shown, cart reloaded where it should be).
    void siparisBitti();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void altPaneliKur();
    void gonderimBaslat(int firmaNo, int kargoTuru, int teslim);
    void setGonderimde(bool evet);
    // The focused line's SIRANO, made the current row of `sepet`; -1 when none is focused.
    int odakliSiraNo();
    Parcalar p_;
    bool gonderiliyor_ = false;
    bool kolonAyariBekliyor_ = false;
};

}  // namespace velmora
