/*
 * Lists the dealer's documents in a grid and starts the download of the focused one. The
 * constructor builds the grid over dosyatable and prepares the loader; goster() starts a load,
 * whose background step fills the table through DosyaListesiAl, and the result handler then writes
 * the tab's title. The row button and Enter both end in the same click handler, which asks first
 * and then opens the download window. Grid and load share one table, so the click handler does
 * nothing while a load runs or the grid is detached.
 */
#include "dosyasekmesi.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

#include "baglanti.h"
#include "indirme.h"
#include "izgaratanimi.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "sekmeyukleme.h"

namespace velmora {

namespace {
// SIRANO and DOSYAYOL are defined but not shown; the click handler reads SIRANO from the table
// itself. The order matters to goster(), which makes column 1, the place of ACIKLAMA here, the
// current one.
std::vector<KolonTanimi> dosyaKolonlari() {
    KolonTanimi sirano(QStringLiteral("SIRANO"));
    sirano.gorunur = sirano.sunulur = false;
    KolonTanimi aciklama(QStringLiteral("ACIKLAMA"), QStringLiteral("Dosya Açıklama"));
    aciklama.sabitGenislik = 679;
    // The button column passes an empty first argument where the others give a table column, so
    // its name is set separately through ad.
    KolonTanimi dugme(QString(), QStringLiteral("İndir"));
    dugme.ad = QStringLiteral("BUTTON");
    dugme.tur = KolonTanimi::Tur::Dugme;
    dugme.dugmeMetni = QStringLiteral("İndir");
    dugme.dugmeSimgesi = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    dugme.sabitGenislik = 113;
    dugme.hiza = Qt::AlignCenter;
    KolonTanimi yol(QStringLiteral("DOSYAYOL"));
    yol.gorunur = yol.sunulur = false;
    std::vector<KolonTanimi> kolonlar{sirano, aciklama, dugme, yol};
    for (KolonTanimi& k : kolonlar)
        k.filtrelenir = false;
    return kolonlar;
}
}  // namespace

DosyaSekmesi::DosyaSekmesi(const SekmeOrtami& ortam)
    : Sekme(ortam), dosyatable(std::make_shared<BellekTablo>(QStringLiteral("dosyatable"))) {
    const IzgaraTanimi tanim{
        .ad = "cxgriddosyalar",
        .duzenAdi = "dosyalar",
        .kolonlar = dosyaKolonlari(),
        // Enter on a row is the row's button.
        .eylemler = {{.calistir =
                          [this] { cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick(); },
                      .tuslar = enterTuslari()}},
        .baslikYuksekligi = 40,
        .satirYuksekligi = 45,
    };
    cxgriddosyalar =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), dosyatable.get(), this)
            .gorunum;
    izgaraBagi_.koru(cxgriddosyalar);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxgriddosyalar);
    // The signal's arguments are ignored: the handler works from the focused row, which lets Enter
    // use it unchanged.
    connect(cxgriddosyalar, &IzgaraGorunumu::dugmeTiklandi, this, [this](int, const QString&) {
        cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick();
    });

    // The step writes the title and the result handler reads it; both lambdas share ownership, so
    // it lives as long as either of them does.
    auto baslik = std::make_shared<QString>();
    Oturum* o = ortam_.oturum;
    yukleme = new SekmeYukleme(cxgriddosyalar, ortam_.gosterge,
                               izgaraYuklemesi(
                                   cxgriddosyalar, dosyatable.get(),
                                   [o, tablo = dosyatable, baslik]() -> SekmeYukleme::Is {
                                       // The snapshot is taken when the step is created and
                                       // travels inside it, so the running step uses that
                                       // connection and not the session object.
                                       return [anlik = o->anlik(), tablo, baslik] {
                                           return DosyaListesiAl(*anlik->baglanti, *tablo, *baslik);
                                       };
                                   },
                                   {},
                                   [this, baslik](const YuklemeSonucu&) {
                                       // The title is still empty when a load failed before
                                       // setting it, and the tab then keeps its old one. Clearing
                                       // it afterwards keeps a later failure from writing a stale
                                       // count.
                                       if (!baslik->isEmpty()) ortam_.basligiYaz(*baslik);
                                       baslik->clear();
                                   }),
                               this);
}

DosyaSekmesi::~DosyaSekmesi() = default;

void DosyaSekmesi::goster() {
    // The list takes the keyboard on its first row once loaded: Enter downloads.
    yukleme->baslat([this](const YuklemeSonucu&) {
        auto* m = cxgriddosyalar->model();
        // A current cell that is still valid after a reload is kept; the first row is chosen only
        // when there is none.
        if (m->rowCount() > 0 && !cxgriddosyalar->currentIndex().isValid())
            cxgriddosyalar->setCurrentIndex(m->index(0, 1));
        // The user may have moved to another tab during the load, and a hidden grid must not take
        // the keyboard from it.
        if (cxgriddosyalar->isVisible()) cxgriddosyalar->setFocus();
    });
}

// Copies the answer into the table, formats its numbers and counts its rows; three rows give
// "3=Dosyalar". The title comes last, so an exception in an earlier step leaves it untouched.
YuklemeSonucu DosyaSekmesi::DosyaListesiAl(SunucuBaglantisi& baglanti, BellekTablo& tablo,
                                           QString& baslik) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.DosyaListesi();
        TabloKopyala(o, tablo);
        SayiBicimlendir(tablo);
        baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Dosyalar");
    });
}

void DosyaSekmesi::cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick() {
    // During a load the background step may be writing to the table, so its rows must not be read
    // here.
    if (yukleme->calisiyor() || !cxgriddosyalar->modeli()->bagli()) return;
    const int satir = cxgriddosyalar->odakliSatir();
    if (satir < 0) return;
    // Number and description are copied before the question opens, so the download uses the row
    // that was asked about even if the focus or the table changes meanwhile.
    const int sirano = dosyatable->tamsayi(satir, dosyatable->sutunBul(u"SIRANO"));
    const QString aciklama = dosyatable->metin(satir, dosyatable->sutunBul(u"ACIKLAMA"));
    // An answer other than mrEvet ends here without a download.
    if (MesajGoster(QStringLiteral("Belge: ") + aciklama + QStringLiteral("\r\n") +
                        QStringLiteral("İndirmek İstiyor musunuz ?"),
                    mtSoru, kEvetHayir, mbEvet) != mrEvet)
        return;
    BelgeIndirGoster(sirano, aciklama);
}

// The window works on a clone of the session's connection rather than on the session's own object.
// exec() returns once the window is closed, and the grid then gets the keyboard back so that Enter
// works on the list again.
void DosyaSekmesi::BelgeIndirGoster(int sirano, const QString& aciklama) {
    Oturum* o = ortam_.oturum;
    Tbelgeindir pencere(ortam_.pencere, sirano, aciklama, o->sbilgi, o->bagc.klonla());
    pencere.exec();
    cxgriddosyalar->setFocus();
}

}  // namespace velmora
