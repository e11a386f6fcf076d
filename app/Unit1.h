#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "baglanti.h"
#include "baglantiu.h"
#include "hizmetler.h"
#include "oturum.h"
#include "sekme.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace velmora {

class BannerResmi;
class EtkinlikGostergesi;
class KayanYazi;
class SekmeSayfalari;

// The main window: top band, search bar, tab pages, status legend and scrolling text.
// It owns the login state (the connection `bagc`, the login record `sbilgi`) and the tabs,
// which it makes from their registrations; each tab owns its tables and windows.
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
    // The opening advertisements, once the start-up loads have ended (once per process).
    void AcilisReklamGoster();
    // Where an announcement or an advertisement leads (see AlanHizmetleri::hedefeGit).
    void hedefeGit(const QString& arama);

    // Adapts the button row and every tab to the customer type (part of GirisYap).
    void MusteriTipineUyarla(int tip);

    // "Başka Cari Seç": the salesperson chooses the customer to work for; every area
    // follows the login state's change.
    void CariDegistir();
    void AnaBilgiAl();  // the three top labels
    // The tabs' count captions asked again (another customer, an order sent); a count of a
    // customer no longer shown is dropped.
    void BalonlariYenile();
    void balonlariYaz(const std::array<QString, 5>& basliklar);
    void balonYaz(Balon balon, const QString& baslik);
    void CikisGonder();  // the exit notification, then the end of the process

    Oturum oturum;
    SunucuBaglantisi& bagc = oturum.bagc;
    TSonucBilgisi& sbilgi = oturum.sbilgi;
    // What the areas offer each other; each tab fills its part.
    AlanHizmetleri hizmetler;
    int _acilisadet = 0;
    bool _acilisgoruldu = false;

    // The tabs, in the order they show; a tab by its kind; a page by its object name.
    const std::vector<Sekme*>& sekmeler() const { return sekmeler_; }
    template <class T>
    T* sekme() const {
        for (Sekme* s : sekmeler_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    QWidget* sayfa(const char* ad) const;
    // A short note in the status line at the bottom, for ten seconds.
    void durumBildir(const QString& metin);

    // Top band
    QWidget* Panel1;
    QLabel* RxGIFAnimator2;
    QWidget* GridPanel1;
    QLabel* kullanicilbl;
    QLabel* cariadilbl;
    QLabel* carikodlbl;  // the customer's account code beside its name (branches share names)
    QLabel* saticilbl;
    BannerResmi* RxGIFAnimator1;
    QToolButton* Button3;
    QMenu* Genelmenu;
    QAction* hizliSiparisItem;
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
    QLabel* kurlabel;
    // Tabs
    SekmeSayfalari* sPageControl1;
    // Legend and scrolling text
    QWidget* Panel3;
    QWidget* Panel5;
    KayanYazi* kayanyazi;

    // Compact below 1200 x 800 (sikisikMi): a lower top band with smaller pictures and
    // one-line texts cut with their whole text as a tooltip, one row of smaller tabs.
    bool sikisik() const { return sikisik_; }

  signals:
    // The start-up loads have ended and the advertisements were offered (for tests).
    void baslangicBitti();

  protected:
    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

  private:
    void duzeniUyarla();
    bool sikisik_ = false;
    void ustBantKur();
    void aramaCubuguKur();
    void sekmeleriKur();
    // The search bar's activity indicator of `ad` (a tab's own, or one it shares with
    // another), made at its place in the bar the first time it is asked for.
    EtkinlikGostergesi* gostergeAl(const char* ad);
    QHBoxLayout* gostergeler_ = nullptr;
    void altBantlariKur();
    void webSitesiAc();
    void M1Click();  // "Mail Gönder"
    void N4Click();  // "Şifre Değiştirme İsteği"
    std::vector<Sekme*> sekmeler_;
    bool cikiliyor_ = false;
    bool arayuzVar_ = false;
};

}  // namespace velmora
