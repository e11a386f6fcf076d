/*
 * Lists one account's open order lines and lets the user delete a balance, change its quantity or
 * change its price through two small dialogs. A load or change locks the window, works in the
 * background on a snapshot and a new table, and hands that table to tabloyuGoster, which binds it,
 * writes the totals and focuses a line. Moving the focus shows the footer of that line's order,
 * from a cache or by one fetch at a time. The opener sets bagim and bilgi and calls
 * kullanimaUyarla before the first load, since the load does nothing without a connection.
 */
#include "bakiyesiparisler.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "hesapkurallari.h"
#include "izgarakaydet.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "parakutusu.h"
#include "pencereyardimi.h"
#include "proxim.h"
#include "simgeler.h"
#include "sinirlar.h"
#include "siparisayrintisi.h"

namespace velmora {

namespace {
// "Değiştir" (OK) and "Vazgeç" (cancel) at the right of a dialog's bottom row.
QHBoxLayout* degistirVazgec(QDialog* d, QPushButton*& degistir, QPushButton*& vazgec) {
    degistir = adliDugme(d, QStringLiteral("Değiştir"), "Button1");
    vazgec = adliDugme(d, QStringLiteral("Vazgeç"), "Button2");
    // QDialog::accept ends in the virtual done, so the checks in the dialogs' done overrides also
    // cover this button.
    QObject::connect(degistir, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(vazgec, &QPushButton::clicked, d, &QDialog::reject);
    auto* sira = new QHBoxLayout;
    sira->addStretch();
    sira->addWidget(degistir);
    sira->addWidget(vazgec);
    return sira;
}

// The screen width at and under which the columns fit their content instead of weights.
constexpr int kDarEkran = 1152;
}  // namespace

std::vector<KolonTanimi> bakiyeKolonlari() {
    // The order-line history's columns without the customer number: the same lines, open.
    std::vector<KolonTanimi> k = tumSiparisKolonlari();
    std::erase_if(k, [](const KolonTanimi& c) { return c.alan == QLatin1String("CARINO"); });
    return k;
}

// Finds each column by name, so a result that lacks some of them still gives a row: a missing
// number reads as 0 and a missing text as empty. The row is a copy, which lets the operations keep
// its values while a dialog is open and the call runs in the background.
BakiyeSatiri bakiyeSatiriOku(const BellekTablo& t, int satir) {
    BakiyeSatiri b;
    auto tam = [&](const char16_t* ad) {
        const int k = t.sutunBul(ad);
        return k < 0 ? 0 : t.tamsayi(satir, k);
    };
    // A null quantity or price counts as 0 here, just like a missing column.
    auto sayi = [&](const char16_t* ad) {
        const int k = t.sutunBul(ad);
        return k < 0 || t.bosDeger(satir, k) ? 0.0 : t.ondalik(satir, k);
    };
    auto metin = [&](const char16_t* ad) {
        const int k = t.sutunBul(ad);
        return k < 0 ? QString() : t.metin(satir, k);
    };
    b.stokno = tam(u"STOK_STOKNO");
    b.sirano = tam(u"SIRANO");
    b.stokharNo = tam(u"STOKHAR_NO");
    b.idno = tam(u"IDNO");
    b.miktar = sayi(u"MIKTAR");
    b.kalan = sayi(u"KALAN");
    b.teslimedilen = sayi(u"TESLIMEDILEN");
    b.birimfiyat = sayi(u"BIRIMFIYAT");
    b.indirim = sayi(u"INDIRIMORANI1");
    // kdv stays without a value when the column is missing or null, so that a real rate of 0 is
    // not confused with no rate at all.
    if (const int k = t.sutunBul(u"KDV"); k >= 0 && !t.bosDeger(satir, k))
        b.kdv = t.ondalik(satir, k);
    b.barkod = metin(u"BARKOD");
    b.aciklama = metin(u"ACIKLAMA");
    b.finishkod = metin(u"FINISHKOD");
    b.marka = metin(u"MARKA");
    b.model = metin(u"MODEL");
    b.eldeki = metin(u"ELDEKI");
    return b;
}

// Fifteen significant digits drop the noise of binary fractions and write no trailing zeros: 0.1 +
// 0.2 becomes 0,3 and 1234.50 becomes 1234,5 where the decimal mark is a comma.
QString genelSayi(double deger) {
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel.toString(deger, 'g', 15);
}

// ---- Tbakiyedegistir -------------------------------------------------------------------

Tbakiyedegistir::Tbakiyedegistir(QWidget* ust) : QDialog(ust, Qt::Tool) {
    setObjectName(QStringLiteral("Tbakiyedegistir"));
    setWindowTitle(QStringLiteral("Bakiye Değiştir"));
    auto* ustPanel = new QGroupBox(this);
    auto* uf = new QGridLayout(ustPanel);
    int satir = 0;
    auto ekle = [&](QGridLayout* f, QWidget* kap, const QString& etiket, QLabel*& l,
                    const char* ad) {
        l = degerEtiketi(kap, ad);
        f->addWidget(new QLabel(etiket, kap), satir, 0);
        f->addWidget(l, satir++, 1);
    };
    ekle(uf, ustPanel, QStringLiteral("Barkod:"), barkod, "barkod");
    ekle(uf, ustPanel, QStringLiteral("Açıklama:"), adi, "adi");
    ekle(uf, ustPanel, QStringLiteral("Finish Kod:"), finishkod, "finishkod");
    ekle(uf, ustPanel, QStringLiteral("Marka:"), marka, "marka");
    ekle(uf, ustPanel, QStringLiteral("Model:"), model, "model");
    uf->setColumnStretch(1, 1);

    auto* altPanel = new QGroupBox(this);
    auto* af = new QGridLayout(altPanel);
    // The lambda holds satir by reference and counts it up per row, so it must start again at 0
    // for the second panel's own grid.
    satir = 0;
    ekle(af, altPanel, QStringLiteral("Alınan sipariş:"), alinansiparis, "alinansiparis");
    ekle(af, altPanel, QStringLiteral("Teslim Edilen:"), teslimedilen, "teslimedilen");
    ekle(af, altPanel, QStringLiteral("Elimizde:"), elimizde, "elimizde");
    ekle(af, altPanel, QStringLiteral("Eski bakiye:"), eskibakiye, "eskibakiye");
    adet = new QSpinBox(altPanel);
    adet->setObjectName(QStringLiteral("adet"));
    // 0 can be typed and stays as typed, so that it is refused rather than read as 1.
    adet->setRange(0, 1000);
    adet->setValue(1);
    // The filter sees Enter before the spin box does and turns it into OK.
    adet->installEventFilter(this);
    auto* yeniEtiket = new QLabel(QStringLiteral("Yeni bakiye:"), altPanel);
    yeniEtiket->setBuddy(adet);
    af->addWidget(yeniEtiket, satir, 0);
    af->addWidget(adet, satir, 1);
    af->setColumnStretch(1, 1);

    QHBoxLayout* dugmeler = degistirVazgec(this, Button1, Button2);
    auto* y = new QVBoxLayout(this);
    y->addWidget(ustPanel);
    y->addWidget(altPanel);
    y->addLayout(dugmeler);
    setMinimumWidth(380);
    adet->setFocus();
}

void Tbakiyedegistir::doldur(const BakiyeSatiri& s, int musteriTipi) {
    barkod->setText(s.barkod);
    adi->setText(s.aciklama);
    finishkod->setText(s.finishkod);
    marka->setText(s.marka);
    model->setText(s.model);
    alinansiparis->setText(genelSayi(s.miktar));
    teslimedilen->setText(genelSayi(s.teslimedilen));
    eskibakiye->setText(genelSayi(s.kalan));
    elimizde->setText(s.eldeki);
    // The stock on hand is the dealer's; a plain customer sees the caption only.
    elimizde->setVisible(musteriTipi != kod(MusteriTipi::Musteri));
    // No more than is still to be delivered can be typed.
    teslimEdilecek_ = teslimEdilecek(s.miktar, s.teslimedilen);
    // The box spans at least 0 to 1 even when nothing is left to deliver. The bound is therefore
    // not the whole rule: done checks the value against teslimEdilecek_ itself. A remainder above
    // the constructor's 1000 raises the bound as well.
    adet->setMaximum(std::max(teslimEdilecek_, 1));
    ortala(this);
}

// Both accept and reject arrive here, so one check covers the button and the Enter key, while
// cancelling skips it. Returning without the base call is what keeps the dialog open after a
// refusal.
void Tbakiyedegistir::done(int sonuc) {
    if (sonuc == QDialog::Accepted) {
        // Text still being edited becomes the value first; otherwise the check could judge an
        // older number than the one on screen.
        adet->interpretText();
        const QString hata = yeniBakiyeHatasi(adet->value(), teslimEdilecek_);
        if (!hata.isEmpty()) {
            // Refused here: nothing goes to the server.
            MesajGoster(hata, mtUyari);
            adet->selectAll();
            adet->setFocus();
            return;
        }
    }
    QDialog::done(sonuc);
}

bool Tbakiyedegistir::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == adet && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Goes through accept, and so through the check in done. The key is reported as
            // handled, so neither the spin box nor the dialog reacts to it a second time.
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// ---- Tfiyatdegistir --------------------------------------------------------------------

Tfiyatdegistir::Tfiyatdegistir(QWidget* ust) : QDialog(ust, Qt::Tool) {
    setObjectName(QStringLiteral("Tfiyatdegistir"));
    setWindowTitle(QStringLiteral("Fiyat Değiştir"));
    setSizeGripEnabled(true);
    auto para = [this](const char* ad, double ust) {
        auto* e = new ParaKutusu(this);
        e->setObjectName(QString::fromUtf8(ad));
        e->setDecimals(2);
        e->setRange(0, ust);
        e->setSuffix(QStringLiteral(" TL"));
        e->setGroupSeparatorShown(true);
        e->setButtonSymbols(QAbstractSpinBox::NoButtons);
        e->setAlignment(Qt::AlignRight);
        // The slot reads both boxes and writes both labels, so no value may change before the
        // constructor has created all four. Setting a starting value inside this lambda would
        // break that.
        connect(e, &QDoubleSpinBox::valueChanged, this, &Tfiyatdegistir::NetFiyatHesapla);
        return e;
    };
    _fiyat = para("_fiyat", kEnBuyukBirimFiyat);
    // Values outside 0 to 100 go to the nearer bound (the spin box clamps on editing).
    _iskonto = para("_iskonto", 100);
    LBLNET = degerEtiketi(this, "LBLNET");
    LABELKDV = degerEtiketi(this, "LABELKDV");
    for (QLabel* l : {LBLNET, LABELKDV})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* f = new QGridLayout;
    f->addWidget(new QLabel(QStringLiteral("Fiyat:"), this), 0, 0);
    f->addWidget(_fiyat, 0, 1);
    f->addWidget(new QLabel(QStringLiteral("İndirim Oranı %:"), this), 1, 0);
    f->addWidget(_iskonto, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("Net Fiyat:"), this), 2, 0);
    f->addWidget(LBLNET, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("KDV Dahil Fiyat:"), this), 3, 0);
    f->addWidget(LABELKDV, 3, 1);
    f->setColumnStretch(1, 1);
    QHBoxLayout* dugmeler = degistirVazgec(this, Button1, Button2);
    Button1->setDefault(true);
    auto* y = new QVBoxLayout(this);
    y->addLayout(f);
    y->addLayout(dugmeler);
    setMinimumWidth(340);
    _fiyat->setFocus();
    // Fills the labels for the starting values. An opener that sets kdvOrani later has to call
    // this again itself, because assigning that field sends no signal.
    NetFiyatHesapla();
}

void Tfiyatdegistir::done(int sonuc) {
    if (sonuc == QDialog::Accepted) {
        // Both texts are taken over before the price is compared, so that the question and the
        // caller see what was typed last.
        _fiyat->interpretText();
        _iskonto->interpretText();
        const QString soru = fiyatOnaySorusu(eskiFiyat, _fiyat->value());
        // An empty question means that the new price needs no confirmation. Any answer but yes
        // leaves the dialog open with the price selected, ready to be typed over.
        if (!soru.isEmpty() && MesajGoster(soru, mtSoru, kEvetHayir, mbHayir) != mrEvet) {
            _fiyat->selectAll();
            _fiyat->setFocus();
            return;
        }
    }
    QDialog::done(sonuc);
}

void Tfiyatdegistir::NetFiyatHesapla() {
    // The VAT-inclusive price is worked out from the net value itself and not from the text of its
    // label, so the formatting for display does not enter into it.
    const double net = netFiyat(_fiyat->value(), _iskonto->value());
    LBLNET->setText(ikiHaneliTutar(net));
    LABELKDV->setText(ikiHaneliTutar(kdvDahilFiyat(net, kdvOrani)));
}

// ---- Tbakiyesiparisler -----------------------------------------------------------------

Tbakiyesiparisler::Tbakiyesiparisler(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tbakiyesiparisler"));
    setWindowTitle(QStringLiteral("Bakiye Siparişler"));
    // The keyboard reaches the same operations: Delete, Enter, and F2 for the price.
    const IzgaraTanimi tanim{
        .ad = "cxGrid2",
        .duzenAdi = "",
        .kolonlar = bakiyeKolonlari(),
        .ozetler = satirOzetleri(),
        .menuAdi = "PopupMenu1",
        .eylemler = {{.ad = "B1",
                      .metin = QStringLiteral("Bakiyeyi Sil"),
                      .calistir = [this] { B1Click(); },
                      .tuslar = {QKeySequence(Qt::Key_Delete)}},
                     {.ad = "B2",
                      .metin = QStringLiteral("Bakiye Değiştir"),
                      .calistir = [this] { B2Click(); },
                      .tuslar = enterTuslari()},
                     {.ad = "F1",
                      .metin = QStringLiteral("Fiyat Değiştir"),
                      .calistir = [this] { F1Click(); },
                      .tuslar = {QKeySequence(Qt::Key_F2)}}},
        .gorunum = QStringLiteral("Whiteprint"),
        .baslikYuksekligi = 40,
        .satirYuksekligi = 40,
        .programSimgeleri = true,
    };
    // The table passed here is the empty one created with the object; tabloyuGoster binds the
    // loaded ones later.
    const KurulanIzgara k = izgaraKur(this, tanim, 0, bakiyesepet.get(), this);
    cxGrid2 = k.gorunum;
    PopupMenu1 = k.menu;
    // The actions come back in the order of the definition above, so an entry inserted there
    // shifts these indexes.
    B1 = k.eylemler[0];
    B2 = k.eylemler[1];
    F1 = k.eylemler[2];
    // Hidden until kullanimaUyarla finds a customer type that may change prices. F1Click tests
    // this visibility too, which makes it the switch for the whole operation.
    F1->setVisible(false);
    cxGrid2->installEventFilter(this);
    izgaraBagi_.koru(cxGrid2);
    connect(cxGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tbakiyesiparisler::odakDegisti);

    Panel3 = durumAciklamasi(this, font());
    Panel3->setObjectName(QStringLiteral("Panel3"));

    // The lines are what the window is for: the notes take no more than they need.
    QHBoxLayout* alt = altAlaniKur(this, 120);
    excelKaydetBagla(Button2, cxGrid2, this, QStringLiteral("bakiyeler"));
    auto* y = new QVBoxLayout(this);
    y->addWidget(cxGrid2, 1);
    y->addWidget(Panel3);
    y->addLayout(alt);
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

void Tbakiyesiparisler::kullanimaUyarla(BakiyeKullanimi kullanim, int musteriTipi) {
    // Meant for one call on a new window: the steps below turn things on or off but do not restore
    // them for another type. As an example, a salesperson gets ELDEKI, ALINANSIPARIS and
    // VERILENSIPARIS in the tab, but of these ELDEKI alone in the popup window. The type is also
    // kept for the note in the footer and for the quantity dialog.
    tip_ = musteriTipi;
    if (fiyatYetkilisiMi(musteriTipi)) {
        cxGrid2->setKolonGorunur(QStringLiteral("ILKFIYAT"), true, true);
        F1->setVisible(true);
    }
    const bool satici = saticiMi(musteriTipi);
    if (kullanim == BakiyeKullanimi::BaskaCari || satici)
        cxGrid2->setKolonGorunur(QStringLiteral("ELDEKI"), true, true);
    // The orders taken and placed are the salesperson's figures of the tab and the workspace.
    if (kullanim == BakiyeKullanimi::BaskaCari || (satici && kullanim == BakiyeKullanimi::Sekme))
        for (const char* ad : {"ALINANSIPARIS", "VERILENSIPARIS"})
            cxGrid2->setKolonGorunur(QString::fromUtf8(ad), true, true);
    // The state column stays for BaskaCari even when the login's type would otherwise lose it.
    if (stokDurumuGizliMi(musteriTipi) && kullanim != BakiyeKullanimi::BaskaCari)
        cxGrid2->setKolonGorunur(QStringLiteral("DURUM"), false, false);
    if (kullanim == BakiyeKullanimi::Sekme) {
        // A QDialog is a top-level window by default; as a plain widget it can sit in the page's
        // layout. Changing the flags can hide a widget, so the tab calls show after this.
        setWindowFlags(Qt::Widget);
        Button1->setVisible(false);
        // In the tab the main window's own legend shows right below: one is enough.
        Panel3->setVisible(false);
    }
}

YuklemeSonucu Tbakiyesiparisler::BakiyeleriAl(OturumAnligi& anlik, BellekTablo& tablo) {
    // Runs in the background and is static, so it can touch nothing but the snapshot and the table
    // it is given. The customer number comes from the snapshot's record, which is how a copy of
    // the login record with another CARINO loads that customer's lines.
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        TabloOkuyucu o = vekil.BakiyelerVer(anlik.bilgi.CARINO());
        TabloKopyala(o, tablo);
        SayiBicimlendir(tablo);
    });
}

YuklemeSonucu Tbakiyesiparisler::SiparisDipAl(OturumAnligi& anlik, int idno,
                                              TSiparisDipAyrinti& dip) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        // No record leaves the texts empty.
        const TSiparisDipAyrinti* d = vekil.SiparisAytintisiDip(0, idno);
        dip = d ? *d : TSiparisDipAyrinti{};
    });
}

void Tbakiyesiparisler::kilitle(bool evet) {
    // The flag backs up the disabled actions, because the click methods are public and can be
    // called without them.
    mesgul_ = evet;
    cxGrid2->setEnabled(!evet);
    Button2->setEnabled(!evet);
    for (QAction* a : {B1, B2, F1})
        a->setEnabled(!evet);
    // A disabled widget loses the keyboard focus, so unlocking gives it back to the grid and its
    // shortcuts work on at once.
    if (!evet) cxGrid2->setFocus();
}

void Tbakiyesiparisler::BakiyeAlalim() {
    if (!bagim) return;
    setWindowTitle(
        cariliBaslik(QStringLiteral("Bakiye Siparişler"), bilgi.CariAdi(), bilgi.carikod()));
    kilitle(true);
    // The load fills a table of its own, shared by both steps below, so the lines on screen stay
    // readable meanwhile.
    auto tablo = std::make_shared<BellekTablo>(QStringLiteral("bakiyesepet"));
    AnliktaCalistir(
        this, anlikAl(*bagim, bilgi),
        [tablo](OturumAnligi& anlik) { return BakiyeleriAl(anlik, *tablo); },
        [this, tablo](const YuklemeSonucu& sonuc) {
            // Unlocked before the outcome is looked at, so a failure cannot leave the window
            // disabled.
            kilitle(false);
            // A failed load leaves the table as it was.
            const bool tamam = SonucuBildir(sonuc);
            if (tamam) tabloyuGoster(tablo);
            emit yuklendi(tamam);
        });
}

void Tbakiyesiparisler::tabloyuGoster(std::shared_ptr<BellekTablo> tablo,
                                      std::optional<qint64> odakSirano) {
    // Footers are kept for one load only: a change may have altered an order, so after a reload
    // they are fetched again.
    dipler_.clear();
    // The grid must leave the old table before the next statement, whose assignment may release
    // the last reference to it.
    cxGrid2->bagla(tablo.get());
    bakiyesepet = std::move(tablo);
    TutarlariHesapla();
    KolonlariAyarla();
    // A fresh list focuses its first line, a list reloaded after a change the line the user
    // worked on (by its key); its order's footer follows.
    if (!(odakSirano && cxGrid2->odaklaDeger(u"SIRANO", *odakSirano)) &&
        cxGrid2->model()->rowCount() > 0)
        cxGrid2->selectRow(0);
    // Called directly as well, because currentRowChanged stays silent when the new list focuses
    // the same row number as the old one. A repeated call is harmless: a running fetch prevents a
    // second one, and a finished one is in the cache.
    odakDegisti();
}

void Tbakiyesiparisler::TutarlariHesapla() {
    toplamYaz(satirlarinToplami(*bakiyesepet));
    DipBilgileriYaz();
}

void Tbakiyesiparisler::DipBilgileriYaz() {
    // The salesperson's note is for salespeople only.
    if (!saticiMi(tip_)) asagi.setSaticiNotu(QString());
    dipYaz(asagi);
}

void Tbakiyesiparisler::odakDegisti() {
    const int satir = cxGrid2->odakliSatir();
    // Without a focused line the footer shown last stays as it is.
    if (satir < 0) return;
    const int k = bakiyesepet->sutunBul(u"IDNO");
    if (k < 0) return;
    const int idno = bakiyesepet->tamsayi(satir, k);
    // Noted even while another fetch is running, since dipAl compares its answer with this number.
    // Lines of one order share their IDNO, so moving among them needs no new call once the footer
    // is cached.
    istenenIdno_ = idno;
    if (const auto bulunan = dipler_.find(idno); bulunan != dipler_.end()) {
        asagi = bulunan->second;
        DipBilgileriYaz();
        emit dipYazildi(idno);
        return;
    }
    // Holding an arrow key moves the focus faster than the server answers: one fetch runs,
    // and when it ends the row focused then is the one fetched next.
    if (!dipCalisiyor_) dipAl(idno);
}

void Tbakiyesiparisler::dipAl(int idno) {
    if (!bagim) return;
    dipCalisiyor_ = true;
    auto dip = std::make_shared<TSiparisDipAyrinti>();
    AnliktaCalistir(
        this, anlikAl(*bagim, bilgi),
        [idno, dip](OturumAnligi& anlik) { return SiparisDipAl(anlik, idno, *dip); },
        [this, idno, dip](const YuklemeSonucu& sonuc) {
            // Reset before everything else: after an error the next focus change must be able to
            // fetch again, and the odakDegisti call below starts nothing while this is true.
            dipCalisiyor_ = false;
            // A failed fetch caches nothing, so focusing a line of that order later asks the
            // server again.
            if (!SonucuBildir(sonuc)) return;
            dipler_[idno] = *dip;
            // The focus has moved on meanwhile. If the user goes from order 10 over 11 to 12 while
            // 10 is being fetched, the answer for 10 is only cached, 12 is fetched next, and 11 is
            // never asked for.
            if (idno != istenenIdno_) return odakDegisti();
            asagi = *dip;
            DipBilgileriYaz();
            emit dipYazildi(idno);
        });
}

void Tbakiyesiparisler::KolonlariAyarla() {
    // A screen 1920 wide gets the weighted widths; one of exactly 1152, or an unknown screen, gets
    // columns fitted to their content.
    const QScreen* ekran = screen();
    if (ekran && ekran->geometry().width() > kDarEkran)
        cxGrid2->agirlikliGenislik(30);
    else
        cxGrid2->enIyiGenislik();
}

bool Tbakiyesiparisler::eventFilter(QObject* nesne, QEvent* olay) {
    // A filter runs before the grid has handled its own resize, so the column widths are queued
    // until the grid has its new size. The event itself is passed on.
    if (nesne == cxGrid2 && olay->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &Tbakiyesiparisler::KolonlariAyarla, Qt::QueuedConnection);
    return QDialog::eventFilter(nesne, olay);
}

void Tbakiyesiparisler::Goster() {
    ekranaYay(this, 50);
}

void Tbakiyesiparisler::degisiklikGonder(
    std::function<void(TServerMethods1Client&, OturumAnligi&)> cagri, std::function<void()> mesaj,
    std::optional<qint64> odakSirano) {
    if (!bagim) return;
    kilitle(true);
    // The change and the reload have separate outcomes, kept here with the new table so that both
    // steps can reach them after this method has returned.
    struct Sonuclar {
        YuklemeSonucu degisiklik, yukleme;
        std::shared_ptr<BellekTablo> tablo =
            std::make_shared<BellekTablo>(QStringLiteral("bakiyesepet"));
    };
    auto s = std::make_shared<Sonuclar>();
    AnliktaCalistir(
        this, anlikAl(*bagim, bilgi),
        [s, cagri = std::move(cagri)](OturumAnligi& anlik) {
            s->degisiklik = SunucudaCalistir(
                *anlik.baglanti, [&](TServerMethods1Client& vekil) { cagri(vekil, anlik); });
            // After a failed change the list is not reloaded.
            if (s->degisiklik.tamam()) s->yukleme = BakiyeleriAl(anlik, *s->tablo);
            // The real outcomes travel in s, so this return value carries nothing and the
            // finishing step ignores it.
            return YuklemeSonucu{};
        },
        [this, s, mesaj = std::move(mesaj), odakSirano](const YuklemeSonucu&) {
            kilitle(false);
            // The reload's outcome is looked at only after a successful change, so a failed change
            // is reported alone. If the change went through but the reload failed, the old lines
            // stay, and neither yuklendi nor mesaj follows.
            if (SonucuBildir(s->degisiklik) && SonucuBildir(s->yukleme)) {
                // The new list is in place before the success message opens, so the user sees the
                // changed line behind it.
                tabloyuGoster(s->tablo, odakSirano);
                emit yuklendi(true);
                if (mesaj) mesaj();
            }
            // Sent for success and failure alike, so a listener can rely on it once a change has
            // started.
            emit islemBitti();
        });
}

void Tbakiyesiparisler::B1Click() {
    if (mesgul_) return;
    const int satir = cxGrid2->odakliSatir();
    if (satir < 0) return;
    // Copied before the question, because the table can be replaced while the answer or the server
    // is awaited.
    const BakiyeSatiri b = bakiyeSatiriOku(*bakiyesepet, satir);
    if (MesajGoster(QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"), mtSoru,
                    kEvetHayir, mbHayir) != mrEvet)
        return;
    // The deleted line's own key could not be found in the reloaded list, so the focus key comes
    // from komsuDeger instead. It is read now, while the line is still there. The empty mesaj
    // means that a successful delete shows no message.
    degisiklikGonder(
        [b](TServerMethods1Client& vekil, OturumAnligi& anlik) {
            vekil.BakiyeDuzenle(std::make_unique<TSonucBilgisi>(anlik.bilgi), b.stokno, b.sirano,
                                b.stokharNo, b.miktar, b.kalan, b.barkod);
        },
        {}, cxGrid2->komsuDeger(u"SIRANO"));
}

void Tbakiyesiparisler::B2Click() {
    if (mesgul_) return;
    const int satir = cxGrid2->odakliSatir();
    if (satir < 0) return;
    const BakiyeSatiri b = bakiyeSatiriOku(*bakiyesepet, satir);
    if (MesajGoster(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"), mtSoru,
                    kEvetHayir, mbEvet) != mrEvet)
        return;
    int yeni = 0;
    {
        // The inner block destroys the dialog before the window is locked and the call starts;
        // only the number is carried out of it.
        Tbakiyedegistir pencere(this);
        pencere.doldur(b, tip_);
        if (pencere.exec() != QDialog::Accepted) return;
        yeni = pencere.adet->value();
    }
    degisiklikGonder(
        [b, yeni](TServerMethods1Client& vekil, OturumAnligi& anlik) {
            // The new balance fills both quantity arguments, where the delete passes the ordered
            // and the remaining quantity. For a line with 10 ordered and 4 remaining, a new
            // balance of 3 sends 3 and 3, while a delete sends 10 and 4.
            vekil.BakiyeDegistir(std::make_unique<TSonucBilgisi>(anlik.bilgi), b.stokno, b.sirano,
                                 b.stokharNo, yeni, yeni, b.barkod);
        },
        [] { MesajGoster(QStringLiteral("Bakiye Değiştirildi !"), mtBilgi); }, b.sirano);
}

void Tbakiyesiparisler::F1Click() {
    if (mesgul_ || !F1->isVisible()) return;
    const int satir = cxGrid2->odakliSatir();
    if (satir < 0) return;
    const BakiyeSatiri b = bakiyeSatiriOku(*bakiyesepet, satir);
    double fiyat = 0, iskonto = 0;
    {
        Tfiyatdegistir pencere(this);
        // The rate is set before the values, because each setValue that changes a box already
        // recalculates the labels with it.
        pencere.kdvOrani = b.kdv;
        pencere._fiyat->setValue(b.birimfiyat);
        // Keeps the line's exact price for the comparison in done, while the box rounds to two
        // decimals: 12.3456 appears there as 12.35.
        pencere.eskiFiyat = b.birimfiyat;
        pencere._iskonto->setValue(iskontoSinirla(b.indirim));
        // Needed when the line's price and discount are both 0: the boxes then do not change, no
        // signal comes, and the labels would still show the result without this line's rate.
        pencere.NetFiyatHesapla();
        ortala(&pencere);
        if (pencere.exec() != QDialog::Accepted) return;
        iskonto = iskontoSinirla(pencere._iskonto->value());
        fiyat = pencere._fiyat->value();
    }
    degisiklikGonder(
        [b, fiyat, iskonto](TServerMethods1Client& vekil, OturumAnligi& anlik) {
            // The price change names the line by its numbers; the stock number goes as 0 and
            // the ordered quantity as both quantities.
            vekil.BakiyeFiyatDegistir(std::make_unique<TSonucBilgisi>(anlik.bilgi), 0, b.sirano,
                                      b.stokharNo, b.miktar, b.miktar, b.barkod, fiyat, iskonto);
        },
        [] { MesajGoster(QStringLiteral("Fiyat Değiştirildi !"), mtBilgi); }, b.sirano);
}

}  // namespace velmora
