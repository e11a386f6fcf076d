#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace velmora {

class EtkinlikGostergesi;
class Oturum;  // the login state (server/oturum.h)
struct AlanHizmetleri;

// The count captions the server gives at start and after each change (BalonGetir), in its
// order; a tab names the one it shows.
enum class Balon { Yok = -1, Sepet, Yeniler, Kampanya, Duyuru, Bakiye };

// What the main window shows of a tab: its page's object name, its title, its icon, the
// object name of the search bar's activity indicator that its loads turn ("" for none) and
// the count caption it shows.
struct SekmeTanimi {
    const char* sayfaAdi;
    QString baslik;
    int simge;
    const char* gosterge = "";
    Balon balon = Balon::Yok;
};

// What the main window gives each tab when it creates it.
struct SekmeOrtami {
    QWidget* pencere = nullptr;  // the main window
    QWidget* sayfa = nullptr;    // the tab's own page
    Oturum* oturum = nullptr;
    AlanHizmetleri* hizmetler = nullptr;
    EtkinlikGostergesi* gosterge = nullptr;
    std::function<void(const QString&)> basligiYaz;   // "count=title", or the title alone
    std::function<void()> aktifYap;                   // makes the tab the shown one
    std::function<void(bool)> setGorunur;             // shows or hides the tab
    std::function<void(const QString&)> durumBildir;  // a short note in the status line
    // The search bar above the tabs.
    QLineEdit* araedit = nullptr;
    QToolButton* araDugmesi = nullptr;
    QToolButton* temizleDugmesi = nullptr;
};

// A tab of the main window. Each area makes its own from a SekmeOrtami and registers it
// with one line in the main window's list.
class Sekme : public QObject {
    Q_OBJECT
  public:
    explicit Sekme(const SekmeOrtami& ortam) : QObject(ortam.pencere), ortam_(ortam) {}

    const SekmeOrtami& ortam() const { return ortam_; }
    // Each showing of the page.
    virtual void goster() {}
    // The columns and pages a customer type sees (part of the login).
    virtual void musteriTipineUyarla(int tip) { Q_UNUSED(tip); }
    // A reason the program may not end now ("" when it may).
    virtual QString kapanisEngeli() const { return {}; }

  protected:
    SekmeOrtami ortam_;
};

}  // namespace velmora
