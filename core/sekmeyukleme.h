#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace velmora {

class EtkinlikGostergesi;

// The tab-load pattern: each showing of the tab refills its table in the background.
// The indicator turns, the tab's control is disabled and its view detached while the
// fetch runs on a worker; the completion re-attaches and reports a connection failure.
// A new load never fills the table while the previous one runs: it waits for it.
class SekmeYukleme {
  public:
    struct Adimlar {
        // The work step: true when the connection could not be opened.
        std::function<bool()> getir;
        // The view's detach (with its update bracket) and re-attach; nothing for views
        // that are not bound to a table.
        std::function<void()> ayir, bagla;
        // The owning part's extra steps, before re-attaching.
        std::function<void()> ekAdimlar;
    };

    SekmeYukleme(QWidget* denetim, EtkinlikGostergesi* gosterge, Adimlar adimlar);

    void baslat();
    bool calisiyor() const { return durum_->calisiyor; }

  private:
    struct Durum {
        bool calisiyor = false;
        bool bekleyen = false;
    };
    QPointer<QWidget> denetim_;
    QPointer<EtkinlikGostergesi> gosterge_;
    Adimlar adimlar_;
    std::shared_ptr<Durum> durum_;
};

}  // namespace velmora
