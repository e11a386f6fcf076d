/*
 * Shows the current account's orders in a grid and opens, from the focused row, an order's detail,
 * the history of ordered lines or a copy into the cart. Loading the list goes through yukleme; the
 * row actions start their own background calls through OturumdaCalistir and hold the tab with
 * kilitle meanwhile. The static steps work on a session snapshot and a table owned by a shared
 * pointer, never on widgets, and the callbacks then report errors and fill the windows. The table
 * must not be read while a list load is filling it.
 */
#include "oncekisekmesi.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

#include "bakiyesekmesi.h"
#include "hesapkurallari.h"
#include "hizmetler.h"
#include "izgara.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "sekmeyukleme.h"
#include "sepetekopyala.h"
#include "siparisayrintisi.h"

namespace velmora {

std::vector<KolonTanimi> oncekiKolonlari() {
    auto k = kolonlarKur(Tablo::Siparis);
    // Matches by the end of the field name, so VERENINNOTU, ALANNOTU and SATICINOTU all wrap, as
    // would a new note field with that ending.
    for (auto& c : k)
        if (c.alan.endsWith(QLatin1String("NOTU"))) c.kaydir = true;  // multi-line cells
    return k;
}

OncekiSekmesi::OncekiSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    const IzgaraTanimi tanim{
        .ad = "cxGrid3",
        .duzenAdi = "oncekiSiparisler",
        .kolonlar = oncekiKolonlari(),
        .bosMetin = QStringLiteral("Bu cari için verilmiş sipariş yok"),
        .menuAdi = "poponceki",
        .eylemler = {{.ad = "S1",
                      .metin = QStringLiteral("Siparişi İncele"),
                      .calistir = [this] { S1Click(); },
                      .tuslar = enterTuslari(),
                      .ciftTik = true},
                     {.ad = "SipariBakiyeleriniz1",
                      .metin = QStringLiteral("Sipariş Bakiyeleriniz"),
                      .calistir =
                          [this] {
                              if (!mesgul_) BakiyeleriGoster(ortam_.pencere, *ortam_.oturum);
                          }},
                     {.ad = "T1",
                      .metin = QStringLiteral("Tüm Siparişler"),
                      .calistir = [this] { TumSiparisleriGoster(0); }},
                     {.ad = "SepeteKopyala1",
                      .metin = QStringLiteral("Siparişi Sepete Kopyala"),
                      .calistir = [this] { SepeteKopyalaClick(); },
                      .ayracOnce = true}},
        .gorunum = QStringLiteral("Whiteprint"),
        .baslikYuksekligi = 40,
        .satirYuksekligi = 40,
    };
    const KurulanIzgara k =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), ONCEKILER.get(), this);
    cxGrid3 = k.gorunum;
    poponceki = k.menu;
    // The indexes follow the order of the eylemler list above; an action inserted or moved there
    // must be moved here too, or kilitle and the members would refer to the wrong one.
    S1 = k.eylemler[0];
    SipariBakiyeleriniz1 = k.eylemler[1];
    T1 = k.eylemler[2];
    SepeteKopyala1 = k.eylemler[3];
    izgaraBagi_.koru(cxGrid3);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGrid3);

    Oturum* o = ortam_.oturum;
    yukleme = new SekmeYukleme(
        cxGrid3, ortam_.gosterge,
        izgaraYuklemesi(
            cxGrid3, ONCEKILER.get(),
            [o, tablo = ONCEKILER]() -> SekmeYukleme::Is {
                // The outer function takes the snapshot when a load starts, and the returned job
                // works only on that. Capturing the table's shared pointer instead of the tab
                // keeps the rows alive until the job ends.
                return [anlik = o->anlik(), tablo] { return OncekiSiparisleriAl(*anlik, *tablo); };
            },
            [this] {
                // The note columns get a fixed width after a load only while the user has not set
                // widths by hand; a column absent from the model gives a negative index and is
                // passed over.
                for (const char* ad : {"VERENINNOTU", "ALANNOTU"}) {
                    const int k = cxGrid3->modeli()->kolonBul(QString::fromUtf8(ad));
                    if (k >= 0 && !cxGrid3->genislikleriElle()) cxGrid3->setColumnWidth(k, 200);
                }
                musteriTipineUyarla(tip_);
                // Dates and amounts whole (a date wider than its column showed as "…").
                cxGrid3->sayilariSigdir();
            }),
        this);
    // The rows go when the customer changes, so the previous customer's orders cannot be opened or
    // copied under the new one.
    cariyeBagla(*yukleme, *o, [this] { ONCEKILER->satirlariSil(); });
    // The other areas open the order-line history through the shared services.
    if (ortam_.hizmetler) ortam_.hizmetler->siparisHareketleri = this;
}

// Withdraws the registration made in the constructor; otherwise the shared services would keep a
// pointer to a destroyed tab.
OncekiSekmesi::~OncekiSekmesi() {
    if (ortam_.hizmetler)
        AlanHizmetleri::geriCek<SiparisHareketleri>(ortam_.hizmetler->siparisHareketleri, this);
}

void OncekiSekmesi::goster() {
    yukleme->baslat();
}

void OncekiSekmesi::musteriTipineUyarla(int tip) {
    // Stored before the early return because TumSiparisleriGoster hands the type to its window and
    // the load callback applies it again, whatever the type is.
    tip_ = tip;
    if (!saticiMi(tip)) return;
    cxGrid3->setKolonGorunur(QStringLiteral("SATICINOTU"), true, true);
    const int k = cxGrid3->modeli()->kolonBul(u"SATICINOTU");
    if (k >= 0 && !cxGrid3->genislikleriElle()) cxGrid3->setColumnWidth(k, 200);
}

YuklemeSonucu OncekiSekmesi::OncekiSiparisleriAl(OturumAnligi& anlik, BellekTablo& tablo) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.OncekiSiparisler2(anlik.bilgi.CARINO());
        TabloKopyala(o, tablo);
        SayiBicimlendir(tablo);
    });
}

// Lines and footer are two separate server calls with their own results, so a failure of one still
// leaves the other to show.
void OncekiSekmesi::SiparisAyrintisiAl(OturumAnligi& anlik, int idno, SiparisAyrintisi& a) {
    a.satirSonucu = SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.SiparisAyrintisi(anlik.bilgi.CARINO(), idno);
        TabloKopyala(o, a.satirlar);
    });
    // When the server returns no footer, dip keeps its default values. The note is cleared here,
    // in the background step, so the window never receives it for other customer types.
    a.dipSonucu = SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        // The footer is asked with customer 0: the order's number names it.
        if (const TSiparisDipAyrinti* d = vekil.SiparisAytintisiDip(0, idno)) a.dip = *d;
        // The salesperson's note is for salespeople only.
        if (!saticiMi(anlik.bilgi.MusteriTipi())) a.dip.setSaticiNotu(QString());
    });
}

YuklemeSonucu OncekiSekmesi::TumSiparisleriAl(OturumAnligi& anlik, int stokno, BellekTablo& tablo) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.TumSiparislerVer(anlik.bilgi.CARINO(), stokno);
        TabloKopyala(o, tablo);
    });
}

// The flag is needed besides the disabled widgets: siparisHareketleriniGoster reaches the tab from
// other areas without passing through its actions.
void OncekiSekmesi::kilitle(bool evet) {
    mesgul_ = evet;
    cxGrid3->setEnabled(!evet);
    for (QAction* a : {S1, SipariBakiyeleriniz1, T1, SepeteKopyala1})
        a->setEnabled(!evet);
}

void OncekiSekmesi::S1Click() {
    // While the list loads, ONCEKILER is being written in the background, so no row may be read
    // from it. All early returns come before kilitle(true), as nothing after them would unlock the
    // tab.
    if (mesgul_ || yukleme->calisiyor()) return;
    const int satir = cxGrid3->odakliSatir();
    if (satir < 0) return;
    const int k = ONCEKILER->sutunBul(u"IDNO");
    if (k < 0) return;
    const int idno = ONCEKILER->tamsayi(satir, k);
    kilitle(true);
    auto ayrinti = std::make_shared<SiparisAyrintisi>();
    OturumdaCalistir(
        this, *ortam_.oturum,
        [idno, ayrinti](OturumAnligi& anlik) {
            SiparisAyrintisiAl(anlik, idno, *ayrinti);
            return YuklemeSonucu{};
        },
        [this, ayrinti](const YuklemeSonucu&) {
            // Each part that failed says so, the lines first; the window opens with what came.
            SonucuBildir(ayrinti->satirSonucu);
            SonucuBildir(ayrinti->dipSonucu);
            Tayrinti_siparis pencere(ortam_.pencere);
            pencere.cxGrid2->duzeniHatirla(ortam_.oturum->sbilgi.Sirano(),
                                           QStringLiteral("siparisAyrintisi"));
            pencere.sepet = std::move(ayrinti->satirlar);
            pencere.asagi = ayrinti->dip;
            // Needs the lines and the footer in place, so it follows both assignments. The lock is
            // released before exec, which does not return until the window is closed.
            pencere.SepetHesapla();
            kilitle(false);
            pencere.exec();
            cxGrid3->setFocus();
            emit pencereKapandi();
        });
}

void OncekiSekmesi::TumSiparisleriGoster(int stokno) {
    // A running list load does not matter here, since the call depends on the part number and the
    // customer, not on a row of ONCEKILER.
    if (mesgul_) return;
    kilitle(true);
    auto tablo = std::make_shared<BellekTablo>(QStringLiteral("bakiyesepet"));
    OturumdaCalistir(
        this, *ortam_.oturum,
        [stokno, tablo](OturumAnligi& anlik) { return TumSiparisleriAl(anlik, stokno, *tablo); },
        [this, stokno, tablo](const YuklemeSonucu& sonuc) {
            // Unlocked ahead of the error check, so that the failure return leaves the tab usable.
            kilitle(false);
            // A failure ends the opening before the window shows.
            if (!SonucuBildir(sonuc)) return;
            Ttumsiparisler pencere(ortam_.pencere);
            pencere.cxGrid1->duzeniHatirla(ortam_.oturum->sbilgi.Sirano(),
                                           QStringLiteral("tumSiparisler"));
            pencere.stokno = stokno;
            pencere.musteriTipineUyarla(tip_);
            pencere.bakiyesepet = std::move(*tablo);
            // Part number, customer type and rows are set before this call, which works on them.
            pencere.Getir();
            pencere.Goster();
            pencere.exec();
            emit pencereKapandi();
        });
}

void OncekiSekmesi::SepeteKopyalaClick() {
    if (mesgul_ || yukleme->calisiyor() || !ortam_.hizmetler) return;
    const int satir = cxGrid3->odakliSatir();
    const int k = ONCEKILER->sutunBul(u"IDNO");
    if (satir < 0 || k < 0) return;
    const int idno = ONCEKILER->tamsayi(satir, k);
    // The lock spans both stages, preparing the lines and copying them. It is released either on a
    // failed preparation or in the copy's closing callback, so a second copy cannot start in
    // between.
    kilitle(true);
    auto satirlar = std::make_shared<std::vector<KopyaSatiri>>();
    OturumdaCalistir(
        this, *ortam_.oturum,
        [idno, satirlar](OturumAnligi& anlik) { return KopyaHazirla(anlik, idno, *satirlar); },
        [this, satirlar](const YuklemeSonucu& sonuc) {
            if (!SonucuBildir(sonuc)) return kilitle(false);
            SepeteKopyala(this, *ortam_.hizmetler, ortam_.oturum->anlik(), std::move(*satirlar),
                          [this](const KopyaOzeti& ozet) {
                              kilitle(false);
                              const QString metin = kopyaOzetMetni(ozet);
                              MesajGoster(metin, mtBilgi);
                              // Emitted after the message call, with the same text the user was
                              // shown.
                              emit kopyalamaBitti(metin);
                          });
        });
}

}  // namespace velmora
