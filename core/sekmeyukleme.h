#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "yukleme.h"

namespace velmora {

class EtkinlikGostergesi;

// The tab-load pattern: each showing of the tab refills its table in the background.
// The indicator turns, the tab's control is disabled and its view detached while the
// fetch runs on a worker; the completion re-attaches and reports a failure. A new load
// never fills the table while the previous one runs: it waits for it and runs once more.
// The object is the tasks' context: a completion after it is gone is dropped.
class SekmeYukleme : public QObject {
    Q_OBJECT
  public:
    using Is = std::function<YuklemeSonucu()>;
    struct Adimlar {
        // Called on the user-interface thread as a load starts: the work step to run on a
        // worker, with the snapshot of what it needs taken now.
        std::function<Is()> getir;
        // The view's detach (with its update bracket) and re-attach; nothing for views
        // that are not bound to a table.
        std::function<void()> ayir, bagla;
        // The owning part's extra steps, before re-attaching.
        std::function<void(const YuklemeSonucu&)> ekAdimlar;
    };
    // Runs on the user-interface thread after a load, with how it ended.
    using Sonra = std::function<void(const YuklemeSonucu&)>;

    SekmeYukleme(QWidget* denetim, EtkinlikGostergesi* gosterge, Adimlar adimlar,
                 QObject* ust = nullptr);

    // Whether a load's result still belongs to what the window shows: called on the
    // user-interface thread as a load starts, it gives the test that its completion makes.
    // A load whose test fails leaves the table empty (`bosalt`), says nothing and ends as
    // YuklemeSonucu::eskidi(). Unset: every result belongs.
    using Bekci = std::function<std::function<bool()>()>;
    void setBekci(Bekci bekci) { bekci_ = std::move(bekci); }
    // Empties the table (on the user-interface thread, while the view is detached).
    void setBosalt(std::function<void()> bosalt) { bosalt_ = std::move(bosalt); }

    // Starts a load, or marks one to follow the running load. `sonra` runs once the load
    // that covers this request has ended (after the failure message, if any).
    void baslat(Sonra sonra = {});
    // What the table holds is no longer what the window should show (another customer):
    // emptied at once, or, while a load runs, when that load ends.
    void gecersizKil();
    // Runs `sonra` once the running load has ended, or at once (as done) when none runs.
    void bekle(Sonra sonra);
    bool calisiyor() const { return calisiyor_; }

  signals:
    void bitti(bool tamam);

  private:
    void calistir();
    QPointer<QWidget> denetim_;
    QPointer<EtkinlikGostergesi> gosterge_;
    Adimlar adimlar_;
    Bekci bekci_;
    std::function<void()> bosalt_;
    bool calisiyor_ = false;
    bool bekleyen_ = false;
    std::vector<Sonra> sonralar_, bekleyenSonralar_;
};

}  // namespace velmora
