#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "baglanti.h"
#include "baglantiu.h"
#include "bellektablo.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace velmora {

class EtkinlikGostergesi;
class KayanYazi;
class SekmeSayfalari;
class StokSekmesi;
class ListeSekmesi;
class SepetSekmesi;

// The main window: top band, search bar, tab pages, status legend and scrolling text.
// It owns the connection `bagc`, the login record `sbilgi` and the tabs' tables.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // `arayuzuErtele`: the window's controls are built after the login instead of at once,
    // so that the login window shows without waiting for them (the program does this).
    explicit TForm1(bool arayuzuErtele = false);
    ~TForm1() override;
    void arayuzuKur();

    // The start-up sequence after creation: the login (false: the program ends), then the
    // start-up loads in the background. Separate from the constructor so that tests can
    // build the window without logging in.
    bool GirisYap();
    void BaslangicYukle();

    // Adapts columns and tabs to the customer type (part of GirisYap).
    void MusteriTipineUyarla(int tip);
    // Later parts of the window adapt their grids here; each is called with the type.
    std::vector<std::function<void(int tip)>> kolonUyarlamalari;

    void AnaBilgiAl();   // the three top labels, handed over to the user-interface thread
    void SepetiAl();     // loads the cart, writes the cart tab's caption and its totals
    void CikisGonder();  // the exit notification, then the end of the process

    SunucuBaglantisi bagc;
    TSonucBilgisi sbilgi;
    int _acilisadet = 0;
    bool _acilisgoruldu = false;
    double _USDKUR = 1.0;
    double _EURKUR = 1.0;

    BellekTablo stok{QStringLiteral("stok")}, sepet{QStringLiteral("sepet")},
        kargo{QStringLiteral("kargo")}, ONCEKILER{QStringLiteral("ONCEKILER")},
        EKSTRE{QStringLiteral("EKSTRE")}, YENILER{QStringLiteral("YENILER")},
        kampstok{QStringLiteral("kampstok")}, duyurular{QStringLiteral("duyurular")},
        dosyatable{QStringLiteral("dosyatable")};

    // Top band
    QWidget* Panel1;
    QLabel* RxGIFAnimator2;
    QWidget* GridPanel1;
    QLabel* kullanicilbl;
    QLabel* cariadilbl;
    QLabel* saticilbl;
    QLabel* RxGIFAnimator1;
    QToolButton* Button3;
    QMenu* Genelmenu;
    QAction* M1;
    QAction* N4;
    QAction* webItem;
    QAction* G1;
    // Search bar
    QWidget* Panel2;
    QLabel* Image2;
    QLineEdit* araedit;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    QPushButton* musteritus;
    EtkinlikGostergesi *gifstokara, *gifyeniler, *gifkampanyali, *gifduyuru, *gifoncekiler,
        *gifekstre, *gifdosyalar;
    QLabel* kurlabel;
    // Tabs
    SekmeSayfalari* sPageControl1;
    QWidget *sstoklistesi, *ssepet, *sonceki, *sccariekstre, *syeniler, *skampanyali,
        *sTabSheetduyuru, *sTabbakiyeler, *tabdosyalar;
    // Legend and scrolling text
    QWidget* Panel3;
    QWidget* Panel5;
    KayanYazi* kayanyazi;
    // The stock list tab.
    StokSekmesi* stokSekmesi = nullptr;
    // The new-items and campaign tabs.
    ListeSekmesi* yenilerSekmesi = nullptr;
    ListeSekmesi* kampanyaSekmesi = nullptr;
    // The cart tab.
    SepetSekmesi* sepetSekmesi = nullptr;

  protected:
    void closeEvent(QCloseEvent* olay) override;

  private:
    void ustBantKur();
    void aramaCubuguKur();
    void sekmeleriKur();
    void altBantlariKur();
    void webSitesiAc();
    bool cikiliyor_ = false;
    bool arayuzVar_ = false;
};

}  // namespace velmora
