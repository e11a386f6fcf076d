/*
 * Shows the new stocks or the campaign stocks in a grid tab, one class serving both with the kind
 * fixed at construction. The constructor ties the grid to an in-memory table and to a loader;
 * goster starts the loader, whose job runs getir on a session snapshot, fills the table and passes
 * the caption back through a shared string. A double-click or Enter hands the focused row to
 * SepeteKoy, and the grid stays disabled until that reports its end. The customer type decides
 * which columns are seen and whether the campaign tab is seen.
 */
#include "listesekmesi.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "izgara.h"
#include "izgaratanimi.h"
#include "kodlar.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "sekmeyukleme.h"
#include "sepeteekle.h"
#include "stoklistesi.h"

namespace velmora {

namespace {
// The fields both lists show alike, from the finish code to the VAT.
constexpr SecilenAlan kOrtakAlanlar[] = {
    {"FINISHKOD"}, {"URETICIKODU", 0}, {"BARKOD_BARKODNO"}, {"DPKOD"},          {"DIGERADI"},
    {"OEMNO"},     {"BIRIM", 1},       {"MARKA"},           {"MODEL"},          {"ANAGRUP", 0},
    {"OZELKOD"},   {"KALAN"},          {"ALINANSIPARIS"},   {"VERILENSIPARIS"}, {"PKOD"},
    {"KDV"}};

// A list's columns: its own first fields, the shared ones, its own last fields.
std::vector<KolonTanimi> listeKolonlari(Tablo tablo, std::initializer_list<SecilenAlan> bas,
                                        std::initializer_list<SecilenAlan> son) {
    std::vector<SecilenAlan> alanlar(bas);
    alanlar.insert(alanlar.end(), std::begin(kOrtakAlanlar), std::end(kOrtakAlanlar));
    alanlar.insert(alanlar.end(), son);
    return kolonlarSec(sutunlar(tablo), alanlar);
}
}  // namespace

// FIYAT is captioned as a list price here, while the campaign list captions the same field as the
// campaign price; this list has KAMPFIYAT for that. musteriTipineUyarla hides K and KAMPFIYAT by
// name, so a renamed field must be changed there too.
std::vector<KolonTanimi> yenilerKolonlari() {
    return listeKolonlari(Tablo::Parca,
                          {{"OEM1"},
                           {"OEM2"},
                           {"OEM3"},
                           {"ADI"},
                           {"RESIM"},
                           {"BARKOD", 0},
                           {"OEM4", 0, 0},
                           {"STOK_STOKNO"}},
                          {{"FIYAT", -1, -1, "Liste Fiyatı2"},
                           {"K"},
                           {"LISTEFIYAT1"},
                           {"KAMPFIYAT", -1, -1, "Kampanyalı Fiyatı"},
                           {"INDIRIM"},
                           {"NETFIYAT"},
                           {"KDVDAHIL"}});
}

std::vector<KolonTanimi> kampanyaKolonlari() {
    return listeKolonlari(Tablo::KampanyaParca,
                          {{"OEM1"},
                           {"OEM2"},
                           {"OEM3"},
                           {"ADI"},
                           {"BARKOD", 0},
                           {"OEM4", 0, 0},
                           {"STOK_STOKNO"},
                           {"RESIM"}},
                          {{"ESKIFIYAT"},
                           {"FIYAT", 1, -1, "Kampanyalı Fiyatı"},
                           {"Y"},
                           {"K"},
                           {"INDIRIM"},
                           {"NETFIYAT"},
                           {"KDVDAHIL"},
                           {"DURUM"}});
}

// The table is created from the parameter tur_, and the grid below receives a raw pointer to it.
// The tab and its load job share ownership, so the rows stay valid for whichever of them lasts
// longer.
ListeSekmesi::ListeSekmesi(Tur tur_, const SekmeOrtami& ortam)
    : Sekme(ortam),
      tur(tur_),
      tablo(std::make_shared<BellekTablo>(tur_ == Tur::Yeniler ? QStringLiteral("YENILER")
                                                               : QStringLiteral("kampstok"))) {
    const bool yeniler = tur == Tur::Yeniler;
    const IzgaraTanimi tanim{
        .ad = yeniler ? "cxGrid6" : "cxkampanyali",
        .duzenAdi = yeniler ? "yeniler" : "kampanyalar",
        .kolonlar = yeniler ? yenilerKolonlari() : kampanyaKolonlari(),
        // Enter on a row opens the part as a double-click does.
        .eylemler = {{.calistir = [this] { sepeteEkle(); },
                      .tuslar = enterTuslari(),
                      .ciftTik = true}},
        .gorunum = QStringLiteral("Whiteprint"),
        .baslikYuksekligi = 40,
        .satirYuksekligi = 40,
        .programSimgeleri = true,
    };
    izgara =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), tablo.get(), this).gorunum;
    izgaraBagi_.koru(izgara);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(izgara);
    // Written by the job and read by the finishing callback. Both lambdas hold the pointer, so the
    // string lives as long as either of them.
    auto baslik = std::make_shared<QString>();
    Oturum* o = ortam_.oturum;
    // The outer lambda takes the session snapshot and returns the job. The job captures the kind,
    // the table and the caption by value but not the tab itself, so it does not depend on the
    // tab's lifetime.
    yukleme = new SekmeYukleme(izgara, ortam_.gosterge,
                               izgaraYuklemesi(
                                   izgara, tablo.get(),
                                   [o, t = tur, tablo = tablo, baslik]() -> SekmeYukleme::Is {
                                       return [anlik = o->anlik(), t, tablo, baslik] {
                                           return getir(t, *anlik->baglanti, anlik->bilgi, *tablo,
                                                        *baslik);
                                       };
                                   },
                                   [this] {
                                       if (tur == Tur::Kampanyalar) KolonAyarla();
                                   },
                                   [this, baslik](const YuklemeSonucu&) {
                                       // The caption on the user-interface thread.
                                       if (!baslik->isEmpty()) ortam_.basligiYaz(*baslik);
                                       // Emptied so that the next load starts without a text. A
                                       // load that fails before getir has copied its rows then
                                       // leaves the string empty, and the tab keeps the caption it
                                       // had.
                                       baslik->clear();
                                   }),
                               this);
    // The prices are the customer's.
    cariyeBagla(*yukleme, *o, [this] { tablo->satirlariSil(); });
    // The campaign list's column widths are chosen again when the window changes size, so this
    // kind alone watches the window.
    if (tur == Tur::Kampanyalar) ortam_.pencere->installEventFilter(this);
}

ListeSekmesi::~ListeSekmesi() = default;

// Static, with all it needs passed in, so it reaches no widget or member of the tab. The work runs
// inside SunucudaCalistir, and its outcome is the returned YuklemeSonucu.
YuklemeSonucu ListeSekmesi::getir(Tur tur, SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                  BellekTablo& tablo, QString& baslik) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        if (tur == Tur::Yeniler) {
            TabloOkuyucu o = vekil.YenilerVer(sbilgi.CARINO());
            TabloKopyala(o, tablo);
            // Counted after the copy, so the number is that of the rows just received: 42 rows
            // give "42=Yeni Stoklar".
            baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Yeni Stoklar");
        } else {
            // The campaign request takes the customer type besides the customer number; the
            // new-stock request takes the number alone.
            TabloOkuyucu o = vekil.KampanyaliVer(sbilgi.CARINO(), sbilgi.MusteriTipi());
            TabloKopyala(o, tablo);
            baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Kampanyalı");
        }
        SayiBicimlendir(tablo);
    });
}

void ListeSekmesi::goster() {
    yukleme->baslat();
}

// Lays the columns out again on a window resize, but not while the grid is disabled, as during a
// cart addition, or hidden. The event is passed on in every case, so the window still handles its
// own resize.
bool ListeSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == ortam_.pencere && olay->type() == QEvent::Resize && izgara->isEnabled() &&
        izgara->isVisible())
        KolonAyarla();
    return QObject::eventFilter(nesne, olay);
}

// Refuses to start while an earlier addition is open or a load is running, because the load fills
// the same table the dialogs read. The flag and the disabled grid must be set before SepeteKoy is
// called: for an invalid row it calls the finishing callback at once, and that callback undoes
// both.
void ListeSekmesi::sepeteEkle() {
    if (ekleniyor_ || yukleme->calisiyor()) return;
    ekleniyor_ = true;
    izgara->setEnabled(false);
    Oturum* o = ortam_.oturum;
    QWidget* sahip = ortam_.pencere;
    const SepetListesi liste = tur == Tur::Yeniler ? SepetListesi::Yeni : SepetListesi::Kampanya;
    SepeteKoy(
        this, *ortam_.hizmetler, *tablo, izgara->odakliSatir(),
        [o, sahip](const BellekTablo& sepet, int satir, SatirDegerleri& d) {
            return SepetSatiriPenceresi(sahip, o->bagc, o->sbilgi, sepet, satir, d);
        },
        [this, o, sahip, liste](int stokno, SatirDegerleri& d) {
            // The dialog reads the table's current row, not a row number; SepeteKoy moves the
            // table to the chosen row before it calls this.
            return YeniSatirPenceresi(sahip, o->bagc, o->sbilgi, *tablo, stokno, liste, o->usdKur,
                                      o->eurKur, d);
        },
        [this] {
            ekleniyor_ = false;
            izgara->setEnabled(true);
            izgara->setFocus();
            emit sepeteEklemeBitti();
        });
}

// The limit is exclusive: a screen 1152 pixels wide still gets the best-fit widths, as does a
// window without a screen, while 1153 gets the weighted ones.
void ListeSekmesi::KolonAyarla() {
    const QScreen* ekran = ortam_.pencere->screen();
    if (ekran && ekran->geometry().width() > 1152)
        izgara->agirlikliGenislik(30);
    else
        izgara->enIyiGenislik();
}

// The tests are independent, so one customer type can meet several of them. Salespeople get the
// remaining and ordered quantity columns in both lists; a type without campaigns loses the two
// campaign columns in the new-stock list.
void ListeSekmesi::musteriTipineUyarla(int tip) {
    if (saticiMi(tip))
        for (const char* ad : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            izgara->setKolonGorunur(QString::fromUtf8(ad), true, true);
    if (kampanyaGizliMi(tip) && tur == Tur::Yeniler)
        for (const char* ad : {"K", "KAMPFIYAT"})
            izgara->setKolonGorunur(QString::fromUtf8(ad), false, false);
    // A customer without campaigns does not see the campaign list.
    if (kampanyaGizliMi(tip) && tur == Tur::Kampanyalar) ortam_.setGorunur(false);
}

}  // namespace velmora
