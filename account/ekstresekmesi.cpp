/*
 * Shows the current customer's account movements in a grid with a running balance, and opens the
 * details of the focused one. A load starts in goster(), fills EKSTRE through CariEkstreAl on a
 * session snapshot, then computes the balances and formats the numbers. H1Click reads the focused
 * row's kind and number and starts an invoice or a collection fetch. Those fetches write into
 * shared holders rather than into the tab, and their closing callbacks open the detail window. The
 * grid and the load job share the one EKSTRE table, while mesgul_ keeps a second detail from
 * starting during a fetch.
 */
#include "ekstresekmesi.h"

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

#include "evrakayrintisi.h"
#include "hesapkurallari.h"
#include "izgara.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "sekmeyukleme.h"

namespace velmora {

std::vector<KolonTanimi> ekstreKolonlari() {
    auto k = kolonlarKur(Tablo::Ekstre);
    for (auto& c : k) {
        c.kaydir = false;  // plain labels, vertically centred
        if (c.alan == QLatin1String("D")) c.hiza = Qt::AlignCenter;
    }
    return k;
}

EkstreSekmesi::EkstreSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    // The footer: the sums of Borç and Alacak over the rows shown; under Bakiye their
    // difference, under D its letter. Those two replace what the grid computes, so the grid
    // only counts there instead of summing a text column and the balances.
    auto fark = [this](const QVariant&) {
        // Ignores the count passed in and reads the two sums from the grid's footer, so the BORC
        // and ALACAK entries below must stay. cxGrid5 is assigned only after izgaraKur returns,
        // hence the capture of `this` instead of the pointer.
        return QVariant(ekstreFarki(cxGrid5->ozetDegeri(QStringLiteral("BORC")),
                                    cxGrid5->ozetDegeri(QStringLiteral("ALACAK"))));
    };
    const IzgaraTanimi tanim{
        .ad = "cxGrid5",
        .duzenAdi = "ekstre",
        .kolonlar = ekstreKolonlari(),
        .ozetler = {{QStringLiteral("BORC"), OzetTanimi::Tur::Toplam, {}, {}},
                    {QStringLiteral("ALACAK"), OzetTanimi::Tur::Toplam, {}, {}},
                    {QStringLiteral("D"), OzetTanimi::Tur::Sayi, fark,
                     [](const QVariant& v) {
                         bool tamam = false;
                         const double d = v.toDouble(&tamam);
                         // A value that isn't a number, such as a null one, gives "B" instead of a
                         // letter worked out from 0.
                         return tamam ? bakiyeHarfi(d) : QStringLiteral("B");
                     }},
                    {QStringLiteral("BAKIYE"), OzetTanimi::Tur::Sayi, fark,
                     [](const QVariant& v) { return SayiBicimle(v.toDouble()); }}},
        .bosMetin = QStringLiteral("Bu cari için hareket yok"),
        .menuAdi = "popekstre",
        .eylemler = {{.ad = "H1",
                      .metin = QStringLiteral("Hareket İncele"),
                      .calistir = [this] { H1Click(); },
                      .tuslar = enterTuslari(),
                      .ciftTik = true}},
        // The rows stay in the server's order, which is the order of the running balance.
        .siralanabilir = false,
        .gorunum = QStringLiteral("Whiteprint"),
        .baslikYuksekligi = 40,
        .satirYuksekligi = 40,
    };
    const KurulanIzgara k =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), EKSTRE.get(), this);
    cxGrid5 = k.gorunum;
    popekstre = k.menu;
    // H1 is taken by position: an action put before it in `eylemler` would shift the index.
    H1 = k.eylemler[0];
    // The columns fit what the first screen shows, not every row of a long statement.
    cxGrid5->horizontalHeader()->setResizeContentsPrecision(0);
    izgaraBagi_.koru(cxGrid5);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGrid5);

    Oturum* o = ortam_.oturum;
    yukleme = new SekmeYukleme(cxGrid5, ortam_.gosterge,
                               izgaraYuklemesi(
                                   cxGrid5, EKSTRE.get(),
                                   [o, tablo = EKSTRE]() -> SekmeYukleme::Is {
                                       // The job holds its own snapshot and a shared pointer to
                                       // the table, not the tab, so what it uses lives as long as
                                       // it does.
                                       return [anlik = o->anlik(), tablo] {
                                           return CariEkstreAl(*anlik, *tablo);
                                       };
                                   },
                                   [this] { cxGrid5->enIyiGenislik(); },
                                   // Balances over whatever the table holds, also after a failure.
                                   [this](const YuklemeSonucu&) {
                                       if (!EkstreBakiyeHesapla(*EKSTRE)) {
                                           // Never a wrapped balance: nothing rather than wrong.
                                           EKSTRE->satirlariSil();
                                           MesajGoster(kTutarSiniriAsildi, mtHata);
                                       }
                                       // Also reached after an overflow, when the table has just
                                       // been emptied.
                                       SayiBicimlendir(*EKSTRE);
                                   }),
                               this);
    // Empties the table in place. The grid and the load job point to this same object, so it must
    // not be replaced by a new one.
    cariyeBagla(*yukleme, *o, [this] { EKSTRE->satirlariSil(); });
}

void EkstreSekmesi::goster() {
    yukleme->baslat();
}

// The customer number comes from the snapshot, so a change of customer during the call can't mix
// two customers. The rows are copied inside the call, while its reader is still there.
YuklemeSonucu EkstreSekmesi::CariEkstreAl(OturumAnligi& anlik, BellekTablo& tablo) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.CariEkstreVer(anlik.bilgi.CARINO());
        TabloKopyala(o, tablo);
    });
}

// Two separate calls with a result each: if the invoice head fails, its lines are still requested,
// and both outcomes reach the caller in `a`.
void EkstreSekmesi::FaturaAl(OturumAnligi& anlik, int idno, FaturaAyrintisi& a) {
    a.faturaSonucu = SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.FaturaGetir(anlik.bilgi.CARINO(), idno);
        TabloKopyala(o, a.fatura);
    });
    a.altSonucu = SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.FaturaAltGetir(idno);
        TabloKopyala(o, a.alt);
    });
}

YuklemeSonucu EkstreSekmesi::TahsilatAl(OturumAnligi& anlik, int idno, BellekTablo& tablo) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.Tahsilat(idno);
        TabloKopyala(o, tablo);
    });
}

// Sets the flag H1Click tests and disables the grid and its action together; each true needs a
// matching false, or no detail can be opened again.
void EkstreSekmesi::kilitle(bool evet) {
    mesgul_ = evet;
    cxGrid5->setEnabled(!evet);
    H1->setEnabled(!evet);
}

void EkstreSekmesi::H1Click() {
    if (mesgul_ || yukleme->calisiyor()) return;
    const int satir = cxGrid5->odakliSatir();
    if (satir < 0) return;
    const int tur = EKSTRE->sutunBul(u"TURADI"), id = EKSTRE->sutunBul(u"IDNO");
    // A column that isn't in the table gives a negative index, which must not reach the cell reads
    // below.
    if (tur < 0 || id < 0) return;
    const int idno = EKSTRE->tamsayi(satir, id);
    switch (HareketTuruBul(EKSTRE->metin(satir, tur))) {
        case HareketTuru::Fatura:
            return FaturaGoster(idno);
        case HareketTuru::Odeme:
            return TahsilatGoster(idno);
        // Other kinds of movement have no detail window, so choosing one does nothing.
        case HareketTuru::Diger:
            return;
    }
}

void EkstreSekmesi::FaturaGoster(int idno) {
    kilitle(true);
    auto a = std::make_shared<FaturaAyrintisi>();
    OturumdaCalistir(
        this, *ortam_.oturum,
        [idno, a](OturumAnligi& anlik) {
            FaturaAl(anlik, idno, *a);
            // An empty result, because the two real ones travel in `a` and are reported separately
            // in the callback.
            return YuklemeSonucu{};
        },
        [this, a](const YuklemeSonucu&) {
            // Reporting a failure doesn't end the callback: the window still opens with whatever
            // was fetched.
            SonucuBildir(a->faturaSonucu);
            SonucuBildir(a->altSonucu);
            Tayrinti_fatura pencere(ortam_.pencere);
            pencere.cxGrid2->duzeniHatirla(ortam_.oturum->sbilgi.Sirano(),
                                           QStringLiteral("faturaAyrintisi"));
            pencere.fatura = std::move(a->fatura);
            pencere.alt = std::move(a->alt);
            pencere.EnIyile();
            // Unlocked before exec(), which returns only when the window is closed; a disabled
            // grid couldn't take the focus back afterwards.
            kilitle(false);
            pencere.exec();
            cxGrid5->setFocus();
            emit pencereKapandi();
        });
}

// Same course as FaturaGoster, but with a single call, whose result goes straight to the callback.
void EkstreSekmesi::TahsilatGoster(int idno) {
    kilitle(true);
    auto tablo = std::make_shared<BellekTablo>(QStringLiteral("TAH"));
    OturumdaCalistir(
        this, *ortam_.oturum,
        [idno, tablo](OturumAnligi& anlik) { return TahsilatAl(anlik, idno, *tablo); },
        [this, tablo](const YuklemeSonucu& sonuc) {
            SonucuBildir(sonuc);
            Tayrinti_tahsilat pencere(ortam_.pencere);
            pencere.cxGrid2->duzeniHatirla(ortam_.oturum->sbilgi.Sirano(),
                                           QStringLiteral("tahsilatAyrintisi"));
            // Moves the contents out of the shared table, so `tablo` must not be read after this.
            pencere.TAH = std::move(*tablo);
            pencere.EnIyile();
            kilitle(false);
            pencere.exec();
            cxGrid5->setFocus();
            emit pencereKapandi();
        });
}

}  // namespace velmora
