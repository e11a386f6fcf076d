/*
 * Shows the open order balances of the login's customer, either in a modal window or inside a tab
 * page. Both ways prepare a Tbakiyesiparisler in the same order: remembered layout, connection,
 * login record, columns for the use, then the load. The tab holds at most one such window at a
 * time, built when the page shows and deleted when the page hides.
 */
#include "bakiyesekmesi.h"

#include <QEvent>
#include <QVBoxLayout>

#include "bakiyesiparisler.h"
#include "hizmetler.h"
#include "oturum.h"

namespace velmora {

void BakiyeleriGoster(QWidget* sahip, Oturum& oturum) {
    Tbakiyesiparisler pencere(sahip);
    pencere.cxGrid2->duzeniHatirla(oturum.sbilgi.Sirano(), QStringLiteral("bakiyeler"));
    pencere.bagim = &oturum.bagc;
    pencere.bilgi = oturum.sbilgi;
    pencere.kullanimaUyarla(BakiyeKullanimi::Pencere, oturum.sbilgi.MusteriTipi());
    pencere.BakiyeAlalim();
    pencere.Goster();
    pencere.exec();
}

BakiyeSekmesi::BakiyeSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    ortam_.sayfa->installEventFilter(this);
    Oturum* o = ortam_.oturum;
    // Another customer: the window shown is the previous customer's, so it is built anew.
    connect(o, &Oturum::cariDegisti, this, [this] {
        // A hidden page has no window, so a change of customer loads nothing until the tab is
        // shown.
        if (pencere_) sTabbakiyelerShow();
    });
    if (ortam_.hizmetler) ortam_.hizmetler->bakiyeler = this;
}

BakiyeSekmesi::~BakiyeSekmesi() {
    if (ortam_.hizmetler)
        AlanHizmetleri::geriCek<BakiyePenceresi>(ortam_.hizmetler->bakiyeler, this);
}

void BakiyeSekmesi::bakiyeleriGoster() {
    BakiyeleriGoster(ortam_.pencere, *ortam_.oturum);
}

void BakiyeSekmesi::goster() {
    sTabbakiyelerShow();
}

void BakiyeSekmesi::sTabbakiyelerShow() {
    // The old window goes first, so a second showing never leaves two of them in the page's
    // layout.
    sTabbakiyelerHide();
    Oturum* o = ortam_.oturum;
    auto* pencere = new Tbakiyesiparisler(ortam_.sayfa);
    pencere->cxGrid2->duzeniHatirla(o->sbilgi.Sirano(), QStringLiteral("bakiyeler"));
    pencere->bagim = &o->bagc;
    pencere->bilgi = o->sbilgi;
    pencere->kullanimaUyarla(BakiyeKullanimi::Sekme, tip_);
    ortam_.sayfa->layout()->addWidget(pencere);
    pencere_ = pencere;
    pencere->BakiyeAlalim();
    pencere->show();
}

void BakiyeSekmesi::sTabbakiyelerHide() {
    if (Tbakiyesiparisler* p = pencere_) {
        // Cleared before the delete, so nothing that runs during the destruction can reach the
        // dying window through pencere_.
        pencere_ = nullptr;
        delete p;
    }
}

bool BakiyeSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    // Leaving the page frees its window (a later showing builds a fresh one); a minimised
    // main window keeps it.
    if (nesne == ortam_.sayfa && olay->type() == QEvent::Hide && !olay->spontaneous())
        sTabbakiyelerHide();
    return Sekme::eventFilter(nesne, olay);
}

}  // namespace velmora
