/*
 * Builds the main window and drives it from login to exit. GirisYap runs the login, then makes
 * sure the interface exists and fits it to the customer type; BaslangicYukle fills in the start-up
 * data afterwards. The tabs are made from their registrations and reach the window through the
 * callbacks and pointers of a SekmeOrtami and the shared hizmetler. Server work started here for
 * start-up, counts and sign-off goes to background tasks that work on a snapshot of the session
 * and finish in a callback. Closing runs through closeEvent, which asks the tabs, then the user,
 * and signs off before the program ends.
 */
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "acilisreklam.h"
#include "arkaplan.h"
#include "banner.h"
#include "baslangic.h"
#include "carisecimi.h"
#include "girisformu.h"
#include "girismantigi.h"
#include "gosterge.h"
#include "icerikkurallari.h"
#include "iletisim.h"
#include "kayanyazi.h"
#include "kisalanetiket.h"
#include "kodlar.h"
#include "listesekmesi.h"
#include "mesaj.h"
#include "ortak.h"
#include "proxim.h"
#include "sekmekayitlari.h"
#include "sekmeler.h"
#include "sepetsekmesi.h"
#include "simgeler.h"
#include "stoksekmesi.h"
#include "yapilandirma.h"
#include "yerlesim.h"

namespace velmora {

namespace {
// Sized in pixels, as the bands' heights are, so text and bands keep their proportion whatever the
// screen's point size.
QFont tahoma() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}
}  // namespace

// With arayuzuErtele the widgets do not exist yet when the constructor returns; whatever touches
// them has to wait until GirisYap has called arayuzuKur.
TForm1::TForm1(bool arayuzuErtele) {
    setObjectName(QStringLiteral("Form1"));
    _acilisadet = 0;
    _acilisgoruldu = false;
    setMesajYaziBoyutu(15);
    QApplication::setApplicationDisplayName(QStringLiteral("TALVEKOR Otomotiv Online Sipariş"));
    setWindowTitle(QStringLiteral("TALVEKOR Otomotiv Sipariş Programı"));

    // The workstation's identity (names, address, id) enters the record with the login's
    // answer, read on the login's worker: nothing reads it before, and resolving the host
    // name here could hold the program's start.
    bagc.Params[QStringLiteral("HostName")] = yapilandirma().sunucuGenel;
    // The connection's parameters are set even when the interface is deferred, because the login
    // window works on bagc before the interface is built.
    bagc.Params[QStringLiteral("Port")] = yapilandirma().port;
    if (!arayuzuErtele) arayuzuKur();
}

void TForm1::arayuzuKur() {
    // GirisYap calls this whether or not the constructor already has. Without the guard a second
    // run would make another central widget, another set of tabs and double connections.
    if (arayuzVar_) return;
    arayuzVar_ = true;
    auto* merkez = new QWidget(this);
    auto* dikey = new QVBoxLayout(merkez);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    setCentralWidget(merkez);
    // The order matters: the tabs are handed the search box, its two buttons and the indicators'
    // layout, all made by aramaCubuguKur, so that must run before sekmeleriKur.
    ustBantKur();
    aramaCubuguKur();
    sekmeleriKur();
    altBantlariKur();
    dikey->addWidget(Panel1);
    dikey->addWidget(Panel2);
    // The only row with a stretch: the tabs take all the height that the bands leave over.
    dikey->addWidget(sPageControl1, 1);
    dikey->addWidget(Panel3);
    dikey->addWidget(Panel5);
    // Set, so that the layout does not derive the window's least height from its wrapping
    // texts at their narrowest (which made the window taller than a 768-pixel screen).
    setMinimumSize(760, 480);
    // The menu entry was made with an empty text in ustBantKur; it shows the configured address
    // from here on.
    webItem->setText(yapilandirma().webAdresi);
    // Another customer: the top band and the tabs' counts follow; the tabs follow on their
    // own. An order changes the counts too.
    connect(&oturum, &Oturum::cariDegisti, this, &TForm1::AnaBilgiAl);
    connect(&oturum, &Oturum::cariDegisti, this, &TForm1::BalonlariYenile);
    if (SepetSekmesi* s = sekme<SepetSekmesi>())
        connect(s, &SepetSekmesi::siparisBitti, this, &TForm1::BalonlariYenile);
    araedit->setFocus();
}

void TForm1::resizeEvent(QResizeEvent* olay) {
    QMainWindow::resizeEvent(olay);
    duzeniUyarla();
}

void TForm1::duzeniUyarla() {
    // A resize can arrive while the interface is still deferred, when none of the panels below
    // exist.
    if (!arayuzVar_) return;
    const bool sikisik = sikisikMi(size());
    // Runs on every resize, so it goes on only when the verdict changes; dragging the window's
    // edge does not reset fonts and sizes at each step.
    if (sikisik == sikisik_) return;
    sikisik_ = sikisik;
    // The compact picture sizes follow the band, 60 to 100: 308 wide becomes 185, 458 becomes 275,
    // and the least widths 120 and 160 become 72 and 96. The roomy figures are the ones ustBantKur
    // builds with, so the two places have to change together.
    const int bant = sikisik ? 60 : 100;
    Panel1->setFixedHeight(bant);
    RxGIFAnimator2->setMaximumSize(sikisik ? 185 : 308, bant);
    RxGIFAnimator2->setMinimumSize(sikisik ? 72 : 120, bant);
    RxGIFAnimator1->setMaximumSize(sikisik ? 275 : 458, bant);
    RxGIFAnimator1->setMinimumSize(sikisik ? 96 : 160, bant);
    QFont f = tahoma();
    if (sikisik) f.setPixelSize(11);
    // Captions and values alike get the font, but only the values are KisalanEtiket; for a plain
    // caption the cast gives null and the shortening is passed over. The account code is left out
    // of it on purpose of the test below.
    for (QLabel* l : GridPanel1->findChildren<QLabel*>()) {
        l->setFont(f);
        if (auto* k = dynamic_cast<KisalanEtiket*>(l); k && k != carikodlbl) k->setKisalt(sikisik);
    }
    GridPanel1->layout()->setContentsMargins(4, sikisik ? 1 : 4, 4, sikisik ? 1 : 4);
    // The cast relies on ustBantKur giving GridPanel1 a grid layout; another kind of layout there
    // would make this undefined.
    static_cast<QGridLayout*>(GridPanel1->layout())->setVerticalSpacing(sikisik ? 0 : 2);
    Button3->setIconSize(sikisik ? QSize(32, 32) : QSize(48, 48));
    sPageControl1->cubuk()->setSikisik(sikisik);
}

TForm1::~TForm1() {
    // Children outlive the members (Qt deletes them in ~QWidget), and a tab reaches the
    // login state and `hizmetler` as it goes: the tabs go first, the last made first.
    for (auto s = sekmeler_.rbegin(); s != sekmeler_.rend(); ++s)
        delete *s;
    // The pointers are dangling after the loop; emptying the list keeps the rest of the
    // destruction from walking over them.
    sekmeler_.clear();
}

void TForm1::ustBantKur() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(100);
    auto* yatay = new QHBoxLayout(Panel1);
    yatay->setContentsMargins(0, 0, 6, 0);
    RxGIFAnimator2 = new QLabel(Panel1);
    RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
    // Both pictures give way on narrow screens rather than push the window past them.
    RxGIFAnimator2->setMaximumSize(308, 100);
    RxGIFAnimator2->setMinimumSize(120, 100);
    // The picture is scaled to the label, so duzeniUyarla only has to change the label's limits
    // and needs no new picture.
    RxGIFAnimator2->setScaledContents(true);
    RxGIFAnimator2->setPixmap(logo({308, 100}));
    yatay->addWidget(RxGIFAnimator2);

    GridPanel1 = new QWidget(Panel1);
    GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
    auto* izgara = new QGridLayout(GridPanel1);
    izgara->setContentsMargins(4, 4, 4, 4);
    izgara->setVerticalSpacing(2);
    auto etiket = [&](const char* ad) {
        auto* deger = new KisalanEtiket(GridPanel1);
        deger->setTextFormat(Qt::PlainText);  // names from the server, never markup
        deger->setObjectName(QString::fromUtf8(ad));
        deger->setFont(tahoma());
        deger->setWordWrap(true);
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return deger;
    };
    // deger is a reference to the member pointer, so one call both creates the value label and
    // stores it in the window's field.
    auto satir = [&](int s, const QString& baslik, QLabel*& deger, const char* ad) {
        auto* b = new QLabel(baslik, GridPanel1);
        b->setFont(tahoma());
        deger = etiket(ad);
        izgara->addWidget(b, s, 0, Qt::AlignRight | Qt::AlignVCenter);
        izgara->addWidget(deger, s, 1);
    };
    satir(0, QStringLiteral("Kullanıcı: "), kullanicilbl, "kullanicilbl");
    satir(1, QStringLiteral("Firma: "), cariadilbl, "cariadilbl");
    satir(2, QStringLiteral("Temsilci: "), saticilbl, "saticilbl");
    // The account code right after the name, in the same row.
    izgara->removeWidget(cariadilbl);
    // The name has left its grid cell because this nested row, which holds name and code together,
    // takes over the same cell, row 1 and column 1.
    auto* firma = new QHBoxLayout;
    firma->setSpacing(6);
    firma->addWidget(cariadilbl);
    carikodlbl = etiket("carikodlbl");
    carikodlbl->setWordWrap(false);
    firma->addWidget(carikodlbl);
    // The stretch takes the spare width; without it the two labels would share that width and the
    // code would drift away from the name.
    firma->addStretch(1);
    izgara->addLayout(firma, 1, 1);
    izgara->setColumnStretch(1, 1);
    yatay->addWidget(GridPanel1, 1);

    RxGIFAnimator1 = new BannerResmi(Panel1);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setMaximumSize(458, 100);
    RxGIFAnimator1->setMinimumSize(160, 100);
    RxGIFAnimator1->setScaledContents(true);
    RxGIFAnimator1->setPixmap(varsayilanBanner({458, 100}));
    yatay->addWidget(RxGIFAnimator1);

    Genelmenu = new QMenu(this);
    Genelmenu->setObjectName(QStringLiteral("Genelmenu"));
    hizliSiparisItem = Genelmenu->addAction(QStringLiteral("Hızlı Sipariş"));
    hizliSiparisItem->setObjectName(QStringLiteral("hizliSiparis"));
    // The cart tab is looked up at the click, since the tabs are made after this band. Without
    // such a tab the click does nothing.
    connect(hizliSiparisItem, &QAction::triggered, this, [this] {
        if (auto* s = sekme<SepetSekmesi>()) s->hizliSiparisAc();
    });
    // Ctrl+F (or F3) goes to the search box from anywhere in the window.
    auto* aramaya = new QAction(QStringLiteral("Stok Ara"), this);
    aramaya->setObjectName(QStringLiteral("aramaya"));
    aramaya->setShortcuts({QKeySequence(QKeySequence::Find), QKeySequence(Qt::Key_F3)});
    aramaya->setShortcutContext(Qt::WindowShortcut);
    // The action sits in no menu, so it has to be added to the window itself for its shortcuts to
    // work.
    addAction(aramaya);
    connect(aramaya, &QAction::triggered, this, [this] {
        araedit->setFocus(Qt::ShortcutFocusReason);
        araedit->selectAll();
    });
    // Anywhere in the window, Ctrl+Shift+H ("hızlı") brings a copied list to quick order
    // (a V combination is a paste of its own in many text boxes).
    auto* hizliYapistir = new QAction(QStringLiteral("Hızlı Sipariş (kopyalanan liste)"), this);
    hizliYapistir->setObjectName(QStringLiteral("hizliYapistir"));
    hizliYapistir->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    hizliYapistir->setShortcutContext(Qt::WindowShortcut);
    addAction(hizliYapistir);
    // The clipboard is read when the keys are pressed, so the list copied last is the one handed
    // over.
    connect(hizliYapistir, &QAction::triggered, this, [this] {
        if (auto* s = sekme<SepetSekmesi>())
            s->hizliSiparisAc(QGuiApplication::clipboard()->text());
    });
    Genelmenu->addSeparator();
    M1 = Genelmenu->addAction(QStringLiteral("Mail Gönder"));
    M1->setObjectName(QStringLiteral("M1"));
    Genelmenu->addSeparator();
    N4 = Genelmenu->addAction(QStringLiteral("Şifre Değiştirme İsteği"));
    N4->setObjectName(QStringLiteral("N4"));
    Genelmenu->addSeparator();
    webItem = Genelmenu->addAction(QString());
    webItem->setObjectName(QStringLiteral("web"));
    Genelmenu->addSeparator();
    G1 = Genelmenu->addAction(QStringLiteral("Çıkış"));
    G1->setObjectName(QStringLiteral("G1"));
    connect(M1, &QAction::triggered, this, &TForm1::M1Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(webItem, &QAction::triggered, this, &TForm1::webSitesiAc);
    connect(G1, &QAction::triggered, this, [] { ProgramiBitir(); });

    Button3 = new QToolButton(Panel1);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setIcon(menuSimgesi());
    Button3->setIconSize({48, 48});
    Button3->setPopupMode(QToolButton::MenuButtonPopup);
    Button3->setMenu(Genelmenu);
    Button3->setToolTip(QStringLiteral("Genel Menü"));
    // In this popup mode only the arrow part opens the menu by itself; a click on the main part
    // just sends clicked, so the menu is opened here, at the button's lower left corner.
    connect(Button3, &QToolButton::clicked, this,
            [this] { Genelmenu->popup(Button3->mapToGlobal(QPoint(0, Button3->height()))); });
    yatay->addWidget(Button3);
}

void TForm1::aramaCubuguKur() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(35);
    auto* yatay = new QHBoxLayout(Panel2);
    yatay->setContentsMargins(6, 2, 6, 2);
    Image2 = new QLabel(Panel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(aramaSimgesi().pixmap(24, 24));
    yatay->addWidget(Image2);
    araedit = new QLineEdit(Panel2);
    araedit->setObjectName(QStringLiteral("araedit"));
    QFont f = araedit->font();
    f.setPixelSize(20);
    araedit->setFont(f);
    araedit->setMinimumWidth(220);
    araedit->setPlaceholderText(QStringLiteral("Stok kodu, OEM no, barkod veya ad"));
    // Upper case as it is typed; the search itself comes with the stock list.
    BuyukHarfZorla(araedit);
    yatay->addWidget(araedit);
    // No click is connected here for this button or the clear button: both are passed to the tabs
    // through SekmeOrtami in sekmeleriKur.
    SpeedButton2 = new QToolButton(Panel2);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(aramaSimgesi());
    SpeedButton2->setToolTip(QStringLiteral("Ara"));
    yatay->addWidget(SpeedButton2);
    SpeedButton1 = new QToolButton(Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(temizleSimgesi());
    SpeedButton1->setToolTip(QStringLiteral("Temizle"));
    yatay->addWidget(SpeedButton1);
    musteritus = new QPushButton(QStringLiteral("Başka Cari Seç"), Panel2);
    musteritus->setObjectName(QStringLiteral("musteritus"));
    // Hidden until MusteriTipineUyarla finds a salesperson's customer type.
    musteritus->setVisible(false);
    yatay->addWidget(musteritus);
    connect(musteritus, &QPushButton::clicked, this, &TForm1::CariDegistir);
    // The tabs' activity indicators, in the tabs' order (sekmeleriKur).
    gostergeler_ = new QHBoxLayout;
    gostergeler_->setContentsMargins(0, 0, 0, 0);
    yatay->addLayout(gostergeler_);
    kurlabel = new QLabel(Panel2);
    kurlabel->setObjectName(QStringLiteral("kurlabel"));
    kurlabel->setVisible(false);
    yatay->addWidget(kurlabel);
    yatay->addStretch(1);
}

void TForm1::sekmeleriKur() {
    // Set before the first tab is made, because each tab receives a pointer to hizmetler and may
    // use it from its creation on.
    hizmetler.hedefeGit = [this](const QString& arama) { hedefeGit(arama); };
    sPageControl1 = new SekmeSayfalari(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    // sekmeler_ grows in the order of the registrations, one tab for each; balonYaz depends on the
    // same index meaning the same tab in both lists.
    for (const SekmeKaydi& k : sekmeKayitlari()) {
        auto* sayfa = new QWidget;
        sayfa->setObjectName(QString::fromUtf8(k.tanim.sayfaAdi));
        sPageControl1->sayfaEkle(sayfa, k.tanim.baslik, sekmeSimgesi(k.tanim.simge));
        SekmeOrtami o;
        o.pencere = this;
        o.sayfa = sayfa;
        o.oturum = &oturum;
        o.hizmetler = &hizmetler;
        o.gosterge = gostergeAl(k.tanim.gosterge);
        // These callbacks carry the page with them, so a tab can retitle, raise or hide its own
        // page without knowing the page control.
        o.basligiYaz = [this, sayfa](const QString& b) { sPageControl1->setBaslik(sayfa, b); };
        o.aktifYap = [this, sayfa] { sPageControl1->setAktifSayfa(sayfa); };
        o.setGorunur = [this, sayfa](bool g) { sPageControl1->setSayfaGorunur(sayfa, g); };
        o.durumBildir = [this](const QString& m) { durumBildir(m); };
        o.araedit = araedit;
        o.araDugmesi = SpeedButton2;
        o.temizleDugmesi = SpeedButton1;
        Sekme* sekme = k.olustur(o);
        sekmeler_.push_back(sekme);
        // Each showing of the page.
        connect(sPageControl1, &SekmeSayfalari::sayfaGosterildi, sekme, [sekme, sayfa](QWidget* s) {
            // The signal comes for whichever page is shown, so each tab answers only for its own.
            // With the tab as receiver, Qt drops the connection when the tab is deleted.
            if (s == sayfa) sekme->goster();
        });
    }
}

// An empty name means a tab without an indicator. A name already used returns the indicator made
// for it, so tabs naming the same one share it; a new name adds one at the end of the row. The
// name must not be null, as its first character is read at once.
EtkinlikGostergesi* TForm1::gostergeAl(const char* ad) {
    if (!*ad) return nullptr;
    const QString adi = QString::fromUtf8(ad);
    if (auto* g = Panel2->findChild<EtkinlikGostergesi*>(adi, Qt::FindDirectChildrenOnly)) return g;
    auto* g = new EtkinlikGostergesi(Panel2);
    g->setObjectName(adi);
    gostergeler_->addWidget(g);
    return g;
}

void TForm1::durumBildir(const QString& metin) {
    // The status line shows only while it has something to say.
    QStatusBar* durum = statusBar();
    // The missing object name marks the first use, so the handler that hides an empty bar is
    // connected once and not again with each message.
    if (durum->objectName().isEmpty()) {
        durum->setObjectName(QStringLiteral("durumCubugu"));
        connect(durum, &QStatusBar::messageChanged, durum,
                [durum](const QString& m) { durum->setVisible(!m.isEmpty()); });
    }
    // After 10000 milliseconds Qt clears the text and reports an empty message, on which the
    // handler above hides the bar.
    durum->showMessage(metin, 10000);
    durum->setVisible(true);
}

// Finds a page by the object name that sekmeleriKur gave it from the registration; null when there
// is no page of that name. The page control must already exist.
QWidget* TForm1::sayfa(const char* ad) const {
    return sPageControl1->findChild<QWidget*>(QString::fromUtf8(ad));
}

void TForm1::altBantlariKur() {
    Panel3 = durumAciklamasi(this, tahoma());
    Panel3->setObjectName(QStringLiteral("Panel3"));

    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(40);
    auto* alt = new QHBoxLayout(Panel5);
    alt->setContentsMargins(20, 0, 20, 0);
    kayanyazi = new KayanYazi(Panel5);
    kayanyazi->setObjectName(QStringLiteral("kayanyazi"));
    // A link of the dealer's text opens in the browser on the user's click, nothing else.
    connect(kayanyazi, &KayanYazi::baglantiTiklandi, this,
            [](const QUrl& adres) { QDesktopServices::openUrl(adres); });
    alt->addWidget(kayanyazi);
}

bool TForm1::GirisYap() {
    {
        // The inner block destroys the login window before the main interface is built.
        Tgirisform giris(bagc, sbilgi);
        if (giris.exec() != QDialog::Accepted) {
            ProgramiBitir();
            return false;
        }
    }
    // An accepted dialog alone is not enough: a Disip that is empty or only spaces ends the
    // program too.
    if (sbilgi.Disip().trimmed().isEmpty()) {
        ProgramiBitir();
        return false;
    }
    // The interface has to exist first, because the next call shows a button and goes through the
    // tabs.
    arayuzuKur();
    MusteriTipineUyarla(sbilgi.MusteriTipi());
    return true;
}

void TForm1::MusteriTipineUyarla(int tip) {
    // The button is only ever shown here, not hidden again; a later call with another type leaves
    // it as it is.
    if (saticiMi(tip)) musteritus->setVisible(true);
    for (Sekme* s : sekmeler_)
        s->musteriTipineUyarla(tip);
}

void TForm1::AnaBilgiAl() {
    kullanicilbl->setText(sbilgi.ADI());
    cariadilbl->setText(sbilgi.CariAdi());
    // Without an account code the brackets are left out as well, so the row does not show an empty
    // pair.
    carikodlbl->setText(sbilgi.carikod().isEmpty() ? QString()
                                                   : QStringLiteral("(%1)").arg(sbilgi.carikod()));
    saticilbl->setText(sbilgi.SaticiAdi() + QStringLiteral(" Telefonu: ") + sbilgi.SaticiTelefon() +
                       QStringLiteral(" email: ") + sbilgi.SaticiMail());
}

void TForm1::CariDegistir() {
    // The chosen customer goes to the session, and no label is written here: the top band and the
    // counts follow cariDegisti, as connected in arayuzuKur.
    const CariSecimiSonucu sonuc = BaskaCariSec(
        this, bagc, sbilgi, [this](qint32 carino, const QString& kod, const QString& adi) {
            oturum.cariSec(carino, kod, adi);
        });
    // "Vazgeç" from here asks the program's exit question; "Hayır" keeps the customer shown.
    if (sonuc == CariSecimiSonucu::Vazgecildi) close();
}

void TForm1::BaslangicYukle() {
    // One background task, in this order: the user labels, the scrolling text, the banner,
    // the number of advertisements, the balloons; then the advertisements are offered, also
    // when a step failed (its error is reported after).
    BaslangicHedefi hedef;
    hedef.baglam = this;
    hedef.kullaniciBilgileri = [this] { AnaBilgiAl(); };
    hedef.kayanYazi = [this](const QString& html) { kayanyazi->setMetin(html); };
    hedef.banner = [this](const QByteArray& gif) { RxGIFAnimator1->setGif(gif); };
    // A count of 3 makes the caption "3=Duyurular".
    hedef.duyuruSayisi = [this](int adet) {
        balonYaz(Balon::Duyuru, QString::number(adet) + QStringLiteral("=Duyurular"));
    };
    hedef.balonlar = [this](const std::array<QString, 5>& b) { balonlariYaz(b); };
    auto anlik = oturum.anlik();
    // The task writes the number into this shared value and the finishing callback copies it into
    // _acilisadet, so the background work does not touch the window's own field.
    auto adet = std::make_shared<int>(0);
    ArkaPlandaCalistir(
        this, [anlik, hedef, adet] { BaslangicAdimlari(*anlik, hedef, *adet); },
        [this, adet] {
            _acilisadet = *adet;
            AcilisReklamGoster();
        });
}

void TForm1::balonYaz(Balon balon, const QString& baslik) {
    // The tab that shows this count, as its registration says.
    const auto& kayitlar = sekmeKayitlari();
    // The index stands for the same tab in both lists. Checking both sizes makes this do nothing
    // while the tabs are not yet made, and a count that no tab shows is passed over.
    for (std::size_t i = 0; i < kayitlar.size() && i < sekmeler_.size(); ++i)
        if (kayitlar[i].tanim.balon == balon)
            sPageControl1->setBaslik(sekmeler_[i]->ortam().sayfa, baslik);
}

// A caption's place in the array is the numeric value of its Balon, so the enumeration and
// whatever fills the array must keep the same order.
void TForm1::balonlariYaz(const std::array<QString, 5>& basliklar) {
    for (int i = 0; i < 5; ++i)
        balonYaz(static_cast<Balon>(i), basliklar[static_cast<std::size_t>(i)]);
}

void TForm1::BalonlariYenile() {
    auto anlik = oturum.anlik();
    // The optional tells "no answer" from an answer: it stays empty when the task fails before
    // assigning it, and the tabs then keep the captions they have.
    auto basliklar = std::make_shared<std::optional<std::array<QString, 5>>>();
    // The validity check is created now, together with the snapshot, and asked only when the
    // answer arrives; created later, it would vouch for the new customer instead of the one the
    // counts belong to.
    ArkaPlandaCalistir(
        this, [anlik, basliklar] { *basliklar = BalonlariAl(*anlik); },
        [this, basliklar, gecerli = oturum.gecerlilik()] {
            // Counts of a customer no longer shown are dropped.
            if (gecerli() && *basliklar) balonlariYaz(**basliklar);
        });
}

void TForm1::AcilisReklamGoster() {
    // exchange marks the advertisements as seen and returns the earlier mark in one step, so a
    // second call skips them even if the first found none. baslangicBitti is sent on this path
    // too, so a listener hears the end of the start-up either way.
    if (std::exchange(_acilisgoruldu, true) || _acilisadet == 0) {
        emit baslangicBitti();
        return;
    }
    QString arama;
    bool git = false;
    {
        Tacilisreklam pencere(this);
        pencere.Ac(bagc, sbilgi);
        git = pencere.exec() == QDialog::Accepted;
        // The text is copied out because the window that holds it is destroyed at the end of this
        // block.
        arama = pencere.arama;
    }
    // The window is gone before the search runs.
    if (git) hedefeGit(arama);
    emit baslangicBitti();
}

// Serves both the tabs, through hizmetler.hedefeGit, and the opening advertisements. atlamaHedefi
// sorts the text into nowhere, one of two tabs to raise, or a search; if the tab to raise is not
// there, the page shown stays.
void TForm1::hedefeGit(const QString& arama) {
    switch (atlamaHedefi(arama)) {
        case Atlama::Yok:
            return;
        case Atlama::Kampanya:
            if (auto* s = sekme<KampanyaSekmesi>()) sPageControl1->setAktifSayfa(s->ortam().sayfa);
            return;
        case Atlama::Yeni:
            if (auto* s = sekme<YenilerSekmesi>()) sPageControl1->setAktifSayfa(s->ortam().sayfa);
            return;
        case Atlama::Ara:
            // The text goes into the box first, then the search is started as if its button had
            // been clicked.
            araedit->setText(arama);
            if (StokSekmesi* stok = sekme<StokSekmesi>()) stok->SpeedButton2Click();
            return;
    }
}

void TForm1::M1Click() {
    Tmailform pencere(this);
    pencere.Ac(bagc, sbilgi);
    pencere.exec();
}

void TForm1::N4Click() {
    Tkullanicikayit pencere(this);
    pencere.Ac(bagc, sbilgi);
    pencere.exec();
}

void TForm1::webSitesiAc() {
    // The configured address is expected without a scheme, since one is put in front here and the
    // same text serves as the menu entry.
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("http://") + yapilandirma().webAdresi + QStringLiteral("/")));
    // The search box gets the focus back with its text selected, so the next typing replaces it.
    araedit->selectAll();
    araedit->setFocus();
}

void TForm1::closeEvent(QCloseEvent* olay) {
    // Each close is refused, even a confirmed one: the window stays until the sign-off has
    // finished and CikisGonder's callback ends the program.
    olay->ignore();
    // Once the exit is confirmed, further attempts to close are ignored, so the question and the
    // sign-off do not come twice.
    if (cikiliyor_) return;
    // A tab may hold the program back (an order whose answer has not come).
    for (const Sekme* s : sekmeler_) {
        // The first tab that gives a reason stops the exit: its text is shown and neither the
        // other tabs nor the user are asked.
        const QString engel = s->kapanisEngeli();
        if (engel.isEmpty()) continue;
        MesajGoster(engel, mtUyari);
        return;
    }
    if (MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), mtSoru, kEvetHayir,
                    mbEvet) != mrEvet)
        return;
    // Set before the sign-off starts, because that runs in the background and the window still
    // receives events meanwhile.
    cikiliyor_ = true;
    CikisGonder();
}

void TForm1::CikisGonder() {
    auto anlik = oturum.anlik();
    ArkaPlandaCalistir(
        this,
        [anlik] {
            // Any failure is ignored: the program ends all the same.
            SunucudaCalistir(*anlik->baglanti, [&](TServerMethods1Client& vekil) {
                vekil.CikisGonder(anlik->bilgi.kopya());
            });
        },
        [] {
            // The held connections are closed only now, after the sign-off is over, and before the
            // program ends.
            SunucuBaglantisi::tutulanlariKapat();
            ProgramiBitir();
        });
}

}  // namespace velmora
