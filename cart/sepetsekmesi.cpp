/*
 * Runs the cart tab: a grid of cart lines above a panel with delivery, cargo, message, totals and
 * the order buttons. Server work runs in the background on a session snapshot, and its answer
 * comes back to the tab to update the widgets. Changes to the cart end in SepetiAl, which refills
 * the shared table `sepet` and then brings the title and totals into line with it. Three states
 * (an order travelling, a line action running, the cart loading) make up mesgul(), which the line
 * actions and the order button check first. Other areas reach the cart through the service pointer
 * set in the constructor, and their continuations are dropped once the object they belong to is
 * gone.
 */
#include "sepetsekmesi.h"

#include <map>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "gosterge.h"
#include "hizlisiparispenceresi.h"
#include "izgara.h"
#include "izgarakaydet.h"
#include "izgaratanimi.h"
#include "kodlar.h"
#include "mesaj.h"
#include "onaysip.h"
#include "ortak.h"
#include "oturum.h"
#include "secenekgrubu.h"
#include "sekmeyukleme.h"
#include "sinirlar.h"
#include "toplampaneli.h"

namespace velmora {

namespace {
// Shown after the error text when the order call itself failed. Its advice rests on the cart
// having been requested again first, so the message must stay inside the continuation of SepetiAl.
const QString kBelirsizSonuc = QStringLiteral(
    "Siparişin sunucuya ulaşıp ulaşmadığı bilinmiyor; sepet sunucudan yeniden yüklendi. "
    "Gönderilen satırlar sepette değilse sipariş kaydedilmiştir.");

// The old choices are cleared first, so a second answer replaces the list rather than adding to
// it. Each entry carries the server's id, which is what the requests send, not its position in the
// group.
void secenekleriDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler) {
    grup.temizle();
    for (const auto& s : secenekler)
        grup.ekle(s.metin, s.id);
}
}  // namespace

// With exactly one option, index 0 is chosen; any other count asks for index 1. A list of three
// therefore starts on its second entry.
void teslimSecenekleriniDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler) {
    secenekleriDoldur(grup, secenekler);
    grup.setSecili(grup.sayi() == 1 ? 0 : 1);
}

SepetSekmesi::SepetSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    const IzgaraTanimi tanim{
        .ad = "cxGrid2",
        .duzenAdi = "sepet",
        .kolonlar = sepetKolonlari(),
        .ozetler = {{QStringLiteral("VERILISTARIHI"), OzetTanimi::Tur::Sayi, {}, {}},
                    {QStringLiteral("MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}},
                    {QStringLiteral("NETTUTAR"), OzetTanimi::Tur::Toplam, {}, {}}},
        .menuAdi = "PopupMenu1",
        // The keyboard reaches the same actions on the grid: Enter changes, Delete deletes.
        .eylemler = {{.ad = "Deitir1",
                      .metin = QStringLiteral("Satır Değiştir"),
                      .calistir = [this] { Deitir1Click(); },
                      .tuslar = enterTuslari(),
                      .ciftTik = true},
                     {.ad = "SatrSil1",
                      .metin = QStringLiteral("Satır Sil"),
                      .calistir = [this] { SatrSil1Click(); },
                      .tuslar = {QKeySequence(QKeySequence::Delete)},
                      .ayracOnce = true},
                     {.ad = "HepsiniSil1",
                      .metin = QStringLiteral("Hepsini Sil"),
                      .calistir = [this] { HepsiniSil1Click(); },
                      .tuslar = {QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                      .ayracOnce = true},
                     // Ctrl+V on the cart: a copied list goes to quick order.
                     {.ad = "yapistir",
                      .calistir = [this] { hizliSiparisAc(QGuiApplication::clipboard()->text()); },
                      .tuslar = {QKeySequence(QKeySequence::Paste)}}},
        .gorunum = QStringLiteral("Office2010Blue"),
        .baslikYuksekligi = 40,
        .satirYuksekligi = 40,
        .programSimgeleri = true,
        .odakCercevesi = false,
    };
    // The grid works directly on the table behind `sepet`, so a reload must refill this same
    // object; putting another table in its place would leave the grid on the old one.
    const KurulanIzgara k =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), sepet.get(), this);
    cxGrid2 = k.gorunum;
    PopupMenu1 = k.menu;
    // The positions follow the order of `.eylemler` above: 0 changes a line, 1 deletes it, 2
    // empties the cart. An action inserted before them shifts these indexes, and setKilitli would
    // then lock the wrong ones.
    Deitir1 = k.eylemler[0];
    SatrSil1 = k.eylemler[1];
    HepsiniSil1 = k.eylemler[2];
    izgaraBagi_.koru(cxGrid2);
    cxGrid2->installEventFilter(this);

    // Must come before the loader and the first totals: it creates `gifsepet`, which the loader is
    // given, and the labels SepetToplamHesapla writes to.
    altPaneliKur();
    auto* dikey = new QVBoxLayout(ortam_.sayfa);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(4);
    dikey->addWidget(cxGrid2, 1);
    // On a narrow screen the panel scrolls sideways rather than widen the window past it.
    altKaydirma = new QScrollArea(ortam_.sayfa);
    altKaydirma->setObjectName(QStringLiteral("altKaydirma"));
    altKaydirma->setFrameShape(QFrame::NoFrame);
    altKaydirma->setWidgetResizable(true);
    altKaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    altKaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    altKaydirma->setWidget(altPanel);
    altKaydirma->setFixedHeight(altPanel->height());
    altKaydirma->installEventFilter(this);
    dikey->addWidget(altKaydirma);

    // Button1Click asks for confirmation through this member, so another function put here answers
    // in place of the modal dialog. A false result ends the order before anything is sent.
    onayla = [](TONAYSIP& d) { return d.exec() == QDialog::Accepted; };

    Oturum* o = ortam_.oturum;
    yukleme = new SekmeYukleme(cxGrid2, gifsepet,
                               // The grid looks at nothing while the table is refilled.
                               izgaraYuklemesi(cxGrid2, sepet.get(),
                                               [o, tablo = sepet]() -> SekmeYukleme::Is {
                                                   // The work holds the session snapshot and a share of
                                                   // the table, not the tab, so both stay alive until
                                                   // the load ends even if the tab is closed meanwhile.
                                                   return [anlik = o->anlik(), tablo] {
                                                       return SepetiYukle(*anlik->baglanti,
                                                                          anlik->bilgi, *tablo);
                                                   };
                                               }),
                               this);
    cariyeBagla(*yukleme, *o, [this] { sepet->satirlariSil(); });
    ortam_.hizmetler->sepet = this;
    // Another customer: another cart. The old one was emptied (cariyeBagla) unless a load
    // still fills it; its totals follow before the new cart is asked for.
    connect(o, &Oturum::cariDegisti, this, [this] {
        // While a load runs, the background step may be writing to the table, so it is not read
        // here. The totals then follow from SepetiAl, which also handles the outdated ending.
        if (!yukleme->calisiyor()) SepetToplamHesapla();
        SepetiAl();
    });
    // Gives the labels the totals of the still empty table, so they show figures before the first
    // load.
    SepetToplamHesapla();
}

SepetSekmesi::~SepetSekmesi() {
    // Withdraws the pointer the constructor published, so that other areas do not call a tab that
    // is being destroyed.
    AlanHizmetleri::geriCek<SepetHizmeti>(ortam_.hizmetler->sepet, this);
    // An order's answer will not reach this tab any more: the cursor must not stay busy.
    if (gonderiliyor_) QApplication::restoreOverrideCursor();
}

namespace {
// A continuation for another area is dropped when that area's object is gone.
std::function<void(bool)> baglamda(QObject* baglam, std::function<void(bool)> sonra) {
    // The check is made when the answer arrives, not when the request starts, because the object
    // may disappear in between. An empty `sonra` is accepted too, so callers can run the returned
    // function without testing it.
    return [hedef = QPointer<QObject>(baglam), sonra = std::move(sonra)](bool b) {
        if (hedef && sonra) sonra(b);
    };
}
}  // namespace

// Loads only when the table has no columns and no load is running; otherwise it joins the loader's
// current state through bekle. Columns are tested rather than rows, so a cart that was loaded with
// zero lines is not taken for one not yet loaded.
void SepetSekmesi::sepetHazir(QObject* baglam, std::function<void(bool)> sonra) {
    auto devam = baglamda(baglam, std::move(sonra));
    if (sepet->sutunSayisi() == 0 && !yukleme->calisiyor())
        SepetiAl(devam);
    else
        yukleme->bekle([devam](const YuklemeSonucu& r) { devam(r.tamam()); });
}

// Unlike sepetHazir, this asks for a load even when the cart is already there.
void SepetSekmesi::sepetiYenile(QObject* baglam, std::function<void(bool)> sonra) {
    SepetiAl(baglamda(baglam, std::move(sonra)));
}

int SepetSekmesi::sepettekiSatir(int stokno) const {
    return sepetSatiri(*sepet, stokno);
}

// The flag given to `devam` tells about the line, not the reload. If the server step fails, it
// gets false at once and the cart is not reloaded; if it succeeds, it gets true after the reload,
// even when that reload failed.
void SepetSekmesi::gonderVeYukle(std::function<YuklemeSonucu(OturumAnligi&)> is,
                                 std::function<void(bool)> devam) {
    // Reloaded whatever the server answered, once the line went; an error is reported.
    OturumdaCalistir(this, oturum(), std::move(is), [this, devam](const YuklemeSonucu& r) {
        if (!SonucuBildir(r)) return devam(false);
        SepetiAl([devam](bool) { devam(true); });
    });
}

void SepetSekmesi::sepeteEkle(QObject* baglam, const YeniSepetSatiri& satir,
                              std::function<void(bool)> sonra) {
    gonderVeYukle([satir](OturumAnligi& a) { return SepetSatirEkle(*a.baglanti, a.bilgi, satir); },
                  baglamda(baglam, std::move(sonra)));
}

// Works through a batch whose steps `sonraki` supplies while the batch is already running. The
// cart's lines are copied into a map here, on the interface thread, so the background step does
// not touch the table the grid shows. The endings travel in a shared vector that is read after the
// work is done.
void SepetSekmesi::sepeteGonder(QObject* baglam, SepetIstekleri sonraki,
                                std::function<void(const std::vector<YuklemeSonucu>&)> sonra) {
    // What SepetGuncelle sends of the cart's lines besides the new values, as the cart is
    // loaded now; a line named that it no longer has is not sent and ends with the reason.
    auto satirlar = std::make_shared<std::map<int, GuncellenecekSatir>>();
    // Without a SIRANO column the index is negative, the loop does not run and the map stays
    // empty; a step naming a cart line then ends as no longer in the cart. If a number occurred
    // twice, the later row would win.
    const int sirano = sepet->sutunBul(u"SIRANO");
    for (int r = 0; sirano >= 0 && r < sepet->satirSayisi(); ++r)
        (*satirlar)[sepet->tamsayi(r, sirano)] = guncellenecekSatir(*sepet, r);
    auto gonderilen = std::make_shared<std::vector<YuklemeSonucu>>();
    ArkaPlandaCalistir(
        this,
        [anlik = oturum().anlik(), satirlar, gonderilen, sonraki = std::move(sonraki)] {
            // Translates one request into one step. A line number of 0 means a new line; 7 with 7
            // in the map means an update using the values copied from the cart; 7 without an entry
            // means a skipped step with its reason. Returning false ends the batch.
            const auto adim = [&](TServerMethods1Client& v, SepetAdimi& a) {
                SepetIstegi s;
                if (!sonraki(v, s)) return false;
                // Starts from an empty step, so that an update or a skip reason left from the
                // previous one cannot turn a new line into something else.
                a = SepetAdimi();
                if (!s.sirano) {
                    a.yeni = s.yeni;
                } else if (const auto it = satirlar->find(s.sirano); it != satirlar->end()) {
                    a.guncelle = it->second;
                    a.degerler = s.degerler;
                } else {
                    a.atla = QStringLiteral("Satır artık sepette değil");
                }
                return true;
            };
            *gonderilen = SepeteAktar(*anlik->baglanti, anlik->bilgi, adim);
        },
        [this, gonderilen, hedef = QPointer<QObject>(baglam), sonra = std::move(sonra)] {
            // One reload for the whole batch, whatever each line's ending.
            SepetiAl([hedef, sonra, gonderilen](bool) {
                // The reload's own result is ignored: the caller gets the line endings either way.
                // The tab must still exist for the reload, while `hedef` guards the caller's
                // object.
                if (hedef && sonra) sonra(*gonderilen);
            });
        });
}

// The line is looked up in the cart as loaded now. When it is not there, `devam` gets false before
// this method returns and nothing is sent, so callers must be ready for an immediate answer.
void SepetSekmesi::sepetSatiriGuncelle(QObject* baglam, int sirano, const SatirDegerleri& d,
                                       std::function<void(bool)> sonra) {
    auto devam = baglamda(baglam, std::move(sonra));
    const int satir = sepetSiraSatiri(*sepet, sirano);
    if (satir < 0) return devam(false);
    // Copied before the work starts, since the background step must not read the table and a
    // reload may move or remove the row.
    const GuncellenecekSatir g = guncellenecekSatir(*sepet, satir);
    gonderVeYukle(
        [g, d](OturumAnligi& a) { return SepetSatirGuncelle(*a.baglanti, a.bilgi, g, d); }, devam);
}

void SepetSekmesi::altPaneliKur() {
    altPanel = new QWidget(ortam_.sayfa);
    altPanel->setObjectName(QStringLiteral("Panel4"));
    // The fixed height is the base for the scroll area around the panel: the constructor takes it
    // over, and eventFilter adds the scroll bar's height to it.
    altPanel->setFixedHeight(190);
    auto* yatay = new QHBoxLayout(altPanel);
    yatay->setContentsMargins(4, 0, 4, 4);

    teslimbox = new SecenekGrubu(QStringLiteral("Teslim Durumu"), altPanel);
    teslimbox->setObjectName(QStringLiteral("teslimbox"));
    boxkargo = new SecenekGrubu(QStringLiteral("Kargo Türleri"), altPanel);
    boxkargo->setObjectName(QStringLiteral("boxkargo"));
    connect(boxkargo, &SecenekGrubu::tiklandi, this, &SepetSekmesi::boxkargoClick);
    yatay->addWidget(teslimbox);
    yatay->addWidget(boxkargo);

    auto* kargoGrubu = new QGroupBox(QStringLiteral("Kargo"), altPanel);
    auto* kargoDikey = new QVBoxLayout(kargoGrubu);
    kargocombo = new QComboBox(kargoGrubu);
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    kargocombo->setMinimumWidth(160);
    uyarikargo = new QLabel(kargoGrubu);
    uyarikargo->setTextFormat(Qt::PlainText);  // the server's warning, as it is
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uyarikargo->setStyleSheet(QStringLiteral("color: #b00000;"));
    kargoDikey->addWidget(kargocombo);
    kargoDikey->addWidget(uyarikargo, 1);
    connect(kargocombo, &QComboBox::currentIndexChanged, this, &SepetSekmesi::kargocomboChange);
    yatay->addWidget(kargoGrubu, 1);

    auto* mesajGrubu = new QGroupBox(QStringLiteral("Mesaj"), altPanel);
    auto* mesajYatay = new QHBoxLayout(mesajGrubu);
    aciklamagir = new QPlainTextEdit(mesajGrubu);
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    aciklamagir->setTabChangesFocus(true);
    aciklamagir->setMinimumWidth(160);
    // The server keeps an order's note up to its limit: no more can be typed.
    MetinSiniriKoy(aciklamagir, kEnUzunSiparisNotu);
    mesajYatay->addWidget(aciklamagir, 1);
    auto* toplamlar = new QGridLayout;
    toplamlar->setVerticalSpacing(2);
    const ToplamEtiketleri t = toplamlariKur(mesajGrubu, toplamlar, 0, 110);
    // The labels belong to the layout built by toplamlariKur; the tab keeps the pointers because
    // SepetToplamHesapla rewrites their texts after loads.
    aratoplaml = t.aratoplaml, indiriml = t.indiriml, nettutarl = t.nettutarl;
    vergil = t.vergil, geneltoplaml = t.geneltoplaml;
    mesajYatay->addLayout(toplamlar);
    yatay->addWidget(mesajGrubu, 2);

    auto* dugmeler = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Gönder"), altPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), altPanel);
    Button2->setObjectName(QStringLiteral("Button2"));
    hizliSiparisDugmesi = new QPushButton(QStringLiteral("Hızlı Sipariş"), altPanel);
    hizliSiparisDugmesi->setObjectName(QStringLiteral("hizliSiparisDugmesi"));
    hizliSiparisDugmesi->setToolTip(
        QStringLiteral("Bir listeden (Excel, e-posta, mesaj ya da dosya) sepete ekler (Ctrl+V)"));
    for (QPushButton* d : {Button1, Button2})
        d->setMinimumSize(120, 40);
    hizliSiparisDugmesi->setMinimumSize(120, 32);
    QFont f = Button1->font();
    f.setBold(true);
    Button1->setFont(f);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    dugmeler->addWidget(hizliSiparisDugmesi);
    gifsepet = new EtkinlikGostergesi(altPanel);
    gifsepet->setObjectName(QStringLiteral("gifsepet"));
    dugmeler->addWidget(gifsepet, 0, Qt::AlignHCenter);
    dugmeler->addStretch(1);
    yatay->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &SepetSekmesi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SepetSekmesi::Button2Click);
    connect(hizliSiparisDugmesi, &QPushButton::clicked, this, [this] { hizliSiparisAc(); });
}

// Reuses the quick order window while there is one, and brings it to the front. It is shown
// without blocking, so the cart can be reloaded while it is open.
THizliSiparis* SepetSekmesi::hizliSiparisAc(const QString& metin) {
    if (!hizliSiparis_) {
        Oturum* o = ortam_.oturum;
        THizliSiparis::Sepet s;
        s.sepetHazir = [this](std::function<void(bool)> sonra) {
            sepetHazir(this, std::move(sonra));
        };
        // Hands out the live table rather than a copy, so the window sees the cart as the latest
        // load left it.
        s.tablo = [this] { return static_cast<const BellekTablo*>(sepet.get()); };
        s.yenile = [this] { SepetiAl(); };
        hizliSiparis_ = new THizliSiparis(ortam_.pencere, *o, std::move(s));
        hizliSiparis_->setAttribute(Qt::WA_DeleteOnClose);
    }
    hizliSiparis_->show();
    hizliSiparis_->raise();
    hizliSiparis_->activateWindow();
    // Blank text, as from the button or an empty clipboard, opens the window without touching the
    // list already in it.
    if (!metin.trimmed().isEmpty()) hizliSiparis_->metniYukle(metin);
    return hizliSiparis_;
}

bool SepetSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    // The grid's own resize, not its viewport's (a scroll bar coming and going with the rows);
    // the pass runs once the grid has laid out its new size.
    if (nesne == cxGrid2 && olay->type() == QEvent::Resize && cxGrid2->isEnabled() &&
        !kolonAyariBekliyor_) {
        // Dragging a window edge brings many resize events; the flag lets them share one queued
        // pass. It is cleared before SepetKolonAyarla runs, so a resize that comes later can queue
        // a new one.
        kolonAyariBekliyor_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                kolonAyariBekliyor_ = false;
                SepetKolonAyarla();
            },
            Qt::QueuedConnection);
    }
    // The sideways scroll bar takes its height below the panel, not from it.
    if (nesne == altKaydirma && olay->type() == QEvent::Resize) {
        // Example: a panel needing at least 1100 pixels in a 1024 pixel area is too wide, so the
        // height becomes 190 plus the bar's height; in 1366 pixels it stays 190. The choice
        // depends on the width alone, so the resize caused by setFixedHeight computes the same
        // height and settles.
        const bool dar = altPanel->minimumSizeHint().width() > altKaydirma->width();
        const int cubuk = dar ? altKaydirma->horizontalScrollBar()->sizeHint().height() : 0;
        altKaydirma->setFixedHeight(altPanel->height() + cubuk);
        // Shown exactly when the panel cannot fit (the panel's preferred width alone, wider
        // than its least, showed an empty bar at 1024 and 1366 pixels).
        altKaydirma->setHorizontalScrollBarPolicy(dar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    }
    // The event is passed on, not consumed: the watched widgets still have to handle their own
    // resize.
    return QObject::eventFilter(nesne, olay);
}

// Requests for delivery and cargo choices are not counted here; they disable their own controls
// instead.
bool SepetSekmesi::mesgul() const {
    return gonderiliyor_ || islemde_ || yukleme->calisiyor();
}

QString SepetSekmesi::kapanisEngeli() const {
    // Ending now would leave the user not knowing whether the order was saved.
    return gonderiliyor_ ? kSiparisGonderiliyor : QString();
}

void SepetSekmesi::ssepetShow() {
    // The choices follow the cart, as the two calls did one after the other.
    SepetiAl([this](bool) { TeslimKargoAl(); });
}

// `sonra` gets true only for a completed load; an outdated one gives false although the title and
// totals are refreshed. After any other failure both keep their previous values. With three lines
// the title text is "3=Sepet".
void SepetSekmesi::SepetiAl(std::function<void(bool)> sonra) {
    yukleme->baslat([this, sonra = std::move(sonra)](const YuklemeSonucu& r) {
        // A cart of another customer was dropped: the emptied table's totals.
        if (r.tamam() || r.durum == YuklemeSonucu::Durum::Eskidi) {
            ortam_.basligiYaz(QString::number(sepet->satirSayisi()) + QStringLiteral("=Sepet"));
            SepetToplamHesapla();
        }
        if (sonra) sonra(r.tamam());
    });
}

// The grid's updates are held between guncellemeBaslat and guncellemeBitir, so a return added in
// between would leave them held.
void SepetSekmesi::SepetToplamHesapla() {
    cxGrid2->guncellemeBaslat();
    const SepetToplamlari t = SepetToplamiHesapla(*sepet);
    aratoplaml->setText(SayiBicimle(t.toplam));
    indiriml->setText(SayiBicimle(t.indirim));
    nettutarl->setText(SayiBicimle(t.net));
    vergil->setText(SayiBicimle(t.vergi));
    geneltoplaml->setText(SayiBicimle(t.genel));
    // The walk's last line is the focused row.
    const int son = sepet->gecerliSatir();
    if (son >= 0) {
        // The column the user was in is kept. Without a current cell it is -1, and the focus goes
        // to STOKADI.
        int kolon = cxGrid2->currentIndex().column();
        if (kolon < 0) kolon = cxGrid2->modeli()->kolonBul(u"STOKADI");
        // The table's row numbers are not the grid's: the filter may reorder or hide rows. A
        // hidden row maps to an invalid index, and the current cell is then left alone.
        const QModelIndex i =
            cxGrid2->filtre()->mapFromSource(cxGrid2->modeli()->index(son, kolon));
        if (i.isValid()) cxGrid2->setCurrentIndex(i);
    }
    cxGrid2->guncellemeBitir();
}

void SepetSekmesi::SepetKolonAyarla() {
    QScreen* ekran = ortam_.pencere->screen();
    // The prefix is needed: inside the class the plain name means this member, which takes no
    // arguments. Without a screen the width passed is 0.
    velmora::SepetKolonAyarla(*cxGrid2, ekran ? ekran->geometry().width() : 0);
}

void SepetSekmesi::TeslimKargoAl() {
    struct Secenekler {
        std::vector<Secenek> teslim, kargo;
    };
    // The background step fills this shared holder and the widgets are touched only in the answer,
    // on the interface thread.
    auto gelen = std::make_shared<Secenekler>();
    teslimbox->setEnabled(false);
    boxkargo->setEnabled(false);
    ++secenekIstekleri_;
    OturumdaCalistir(
        this, oturum(),
        [gelen](OturumAnligi& a) {
            return TeslimKargoVer(*a.baglanti, gelen->teslim, gelen->kargo);
        },
        [this, gelen](const YuklemeSonucu& r) {
            --secenekIstekleri_;
            // An order may have started while the choices were on their way; its lock must not be
            // lifted by this answer.
            const bool kilitli = gonderiliyor_;
            teslimbox->setEnabled(!kilitli);
            boxkargo->setEnabled(!kilitli);
            if (!SonucuBildir(r)) return;
            teslimSecenekleriniDoldur(*teslimbox, gelen->teslim);
            secenekleriDoldur(*boxkargo, gelen->kargo);
            // The companies belong to a cargo type: with none chosen there are none.
            ++kargoIstegi_;
            // Clearing the list can fire kargocomboChange, which writes the warning label, so that
            // label is cleared last.
            kargocombo->clear();
            kargo.satirlariSil();
            uyarikargo->clear();
            emit seceneklerGeldi();
        });
}

void SepetSekmesi::boxkargoClick() {
    uyarikargo->clear();
    // A negative index means no type is chosen, so no companies are requested.
    if (boxkargo->secili() >= 0) KargolariAl(boxkargo->seciliId());
}

void SepetSekmesi::KargolariAl(int kargoTuru) {
    // Each request takes a number, and only the latest one's answer is used. With requests 4 and 5
    // under way, the answer to 4 sees that 5 is current and leaves the list disabled for 5 to
    // fill.
    const int istek = ++kargoIstegi_;
    auto gelen = std::make_shared<BellekTablo>(QStringLiteral("kargo"));
    kargocombo->setEnabled(false);
    gifsepet->GosterAnim();
    ++secenekIstekleri_;
    OturumdaCalistir(
        this, oturum(),
        [gelen, kargoTuru](OturumAnligi& a) {
            return KargolariVer(*a.baglanti, kargoTuru, *gelen);
        },
        [this, istek, gelen](const YuklemeSonucu& r) {
            --secenekIstekleri_;
            // Another type was chosen meanwhile: its answer decides.
            if (istek != kargoIstegi_) return;
            kargocombo->setEnabled(!gonderiliyor_);
            // The indicator is shared with the cart's loader, so it must keep running while the
            // cart is still loading.
            if (!yukleme->calisiyor()) gifsepet->GizleDurdur();
            if (!SonucuBildir(r)) return;
            kargo = std::move(*gelen);
            // Without this, clearing and filling the list would fire kargocomboChange for
            // selections the user did not make.
            const QSignalBlocker sessiz(kargocombo);
            kargocombo->clear();
            // This blank entry comes first, so the company in table row 0 stands at list index 1.
            // The company and its warning are therefore looked up by text, not by index.
            kargocombo->addItem(QStringLiteral(" "));
            const int adi = kargo.sutunBul(u"ADI");
            for (int r2 = 0; adi >= 0 && r2 < kargo.satirSayisi(); ++r2)
                kargocombo->addItem(kargo.metin(r2, adi));
            // Adding entries to an empty list selects the first one; -1 takes that back, so the
            // order check sees that no company has been chosen.
            kargocombo->setCurrentIndex(-1);
            emit kargolarGeldi();
        });
}

void SepetSekmesi::kargocomboChange() {
    // A carrier the table does not have (or without a warning) leaves the line empty.
    uyarikargo->setText(kargoUyarisi(kargo, kargocombo->currentText()));
}

// Returns -1 when no row is focused, and `satirYeri` then holds the negative row too. It also
// moves the table's own current row to the focused one, which SepetToplamHesapla later reads.
int SepetSekmesi::odakliSiraNo(int* satirYeri) const {
    const int satir = cxGrid2->odakliSatir();
    if (satirYeri) *satirYeri = satir;
    if (satir < 0) return -1;
    sepet->git(satir);
    return sepet->tamsayi(satir, sepet->sutunBul(u"SIRANO"));
}

// Frame for the line actions: lock, server step, reload, unlock. If the step fails, the tab is
// unlocked without a reload and neither hook runs. If it succeeds, `yuklemedenOnce` runs before
// the reload and `yuklemedenSonra` after it, whether or not the reload worked. mesgul() stays true
// until the end, so a second action cannot start from a hook.
void SepetSekmesi::satirIsi(
    std::function<YuklemeSonucu(SunucuBaglantisi&, const TSonucBilgisi&)> is,
    std::function<void()> yuklemedenOnce, std::function<void()> yuklemedenSonra) {
    islemde_ = true;
    setKilitli(true);
    gifsepet->GosterAnim();
    auto bitir = [this] {
        islemde_ = false;
        setKilitli(false);
        emit islemBitti();
    };
    OturumdaCalistir(
        this, oturum(), [is](OturumAnligi& a) { return is(*a.baglanti, a.bilgi); },
        [=, this](const YuklemeSonucu& r) {
            gifsepet->GizleDurdur();
            if (!SonucuBildir(r)) return bitir();
            if (yuklemedenOnce) yuklemedenOnce();
            SepetiAl([=](bool) {
                if (yuklemedenSonra) yuklemedenSonra();
                bitir();
            });
        });
}

void SepetSekmesi::Deitir1Click() {
    if (mesgul()) return;
    int satir = -1;
    const int sirano = odakliSiraNo(&satir);
    if (sirano < 0) return;
    HataRaporla([&] {
        SatirDegerleri d;
        SatirPenceresi* pencere = ortam_.hizmetler->satirPenceresi;
        // The dialog writes the chosen values into `d`; false, or no dialog service, ends the
        // action with nothing sent.
        if (!pencere || !pencere->sepetSatiriPenceresi(ortam_.pencere, *sepet, satir, d)) return;
        const GuncellenecekSatir g = guncellenecekSatir(*sepet, satir);
        // The reloaded list keeps the focus on the changed line.
        satirIsi([g, d](SunucuBaglantisi& b,
                        const TSonucBilgisi& bilgi) { return SepetSatirGuncelle(b, bilgi, g, d); },
                 {}, [this, sirano] { cxGrid2->odaklaDeger(u"SIRANO", sirano); });
    });
}

void SepetSekmesi::SatrSil1Click() {
    if (mesgul()) return;
    int satir = -1;
    const int sirano = odakliSiraNo(&satir);
    if (sirano < 0) return;
    if (MesajGoster(QStringLiteral("Satırı silmek istiyor musunuz "), mtSoru, kEvetHayir,
                    mbHayir) != mrEvet)
        return;
    // The note and the neighbour are read before the request, because after the reload the deleted
    // row is no longer there to ask.
    const QString aciklama = silmeAciklamasi(*sepet, satir);
    // After the delete the focus goes to the line that followed it (or the one before).
    const std::optional<qint64> komsu = cxGrid2->komsuDeger(u"SIRANO");
    satirIsi(
        [sirano, aciklama](SunucuBaglantisi& b, const TSonucBilgisi& bilgi) {
            return SepetSatiriSil(b, bilgi, sirano, aciklama);
        },
        {},
        [this, komsu] {
            if (komsu) cxGrid2->odaklaDeger(u"SIRANO", *komsu);
            MesajGoster(QStringLiteral("Satır silindi !"), mtBilgi);
        });
}

void SepetSekmesi::HepsiniSil1Click() {
    if (mesgul() || !TabloDolu(*sepet)) return;
    if (MesajGoster(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "), mtSoru, kEvetHayir,
                    mbHayir) != mrEvet)
        return;
    // The message is the hook before the reload here, so the cart is fetched once it is closed; a
    // single line's delete reports after the reload instead.
    satirIsi([](SunucuBaglantisi& b, const TSonucBilgisi& bilgi) { return SepetiBosalt(b, bilgi); },
             [] { MesajGoster(QStringLiteral("Sepet Silindi !"), mtBilgi); }, {});
}

void SepetSekmesi::Button1Click() {
    // One press sends at most one order: nothing happens while one is on its way, nor
    // while the cart is loading or a line is changing.
    if (mesgul()) return;
    HataRaporla([&] {
        // Checks that a line is selected and the delivery, cargo type and company choices are
        // made; an empty text lets the order go on.
        const QString engel = siparisEngeli({SeciliVar(*sepet), teslimbox->secili(),
                                             boxkargo->secili(), kargocombo->currentIndex()});
        if (!engel.isEmpty()) {
            MesajGoster(engel, mtUyari);
            if (engel == kKargoSeciniz) {
                // The line edit exists only for an editable list, hence the null check; the focus
                // is set either way.
                if (QLineEdit* e = kargocombo->lineEdit()) e->selectAll();
                kargocombo->setFocus();
            }
            return;
        }
        // The ids are fixed before the confirmation opens, since the dialog runs its own event
        // loop. The order thus uses the same choices that the summary was written from.
        const int firmaNo = kargoFirmaNo(kargo, kargocombo->currentText());
        const int teslim = teslimbox->seciliId();
        const int kargoTuru = boxkargo->seciliId();
        const TSonucBilgisi& sbilgi = oturum().sbilgi;
        TONAYSIP d(ortam_.pencere);
        d.Label2->setText(siparisOzetiMetni(
            {sbilgi.ADI(), sbilgi.CariAdi(), teslimbox->seciliMetin(), boxkargo->seciliMetin(),
             geneltoplaml->text(), kargocombo->currentText(), aciklamagir->toPlainText()}));
        if (!onayla(d)) return;
        gonderimBaslat(firmaNo, kargoTuru, teslim);
    });
}

void SepetSekmesi::gonderimBaslat(int firmaNo, int kargoTuru, int teslim) {
    gonderiliyor_ = true;
    setKilitli(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Two levels of result: an empty optional means the task ended without an answer, while a
    // filled one holds how SiparisGonder ended.
    auto sonuc = std::make_shared<std::optional<velmora::Sonuc<bool>>>();
    // The snapshot keeps the customer the order was started for, even if the session moves to
    // another one while it travels.
    auto anlik = oturum().anlik();
    const QString aciklama = aciklamagir->toPlainText();
    auto bitir = [this] {
        gonderiliyor_ = false;
        setKilitli(false);
        emit siparisBitti();
    };
    // The window stays responsive while the order travels, on a connection of its own.
    ArkaPlandaCalistir(
        this,
        [=] {
            *sonuc =
                SiparisGonder(*anlik->baglanti, anlik->bilgi, firmaNo, kargoTuru, teslim, aciklama);
        },
        [this, sonuc, bitir] {
            QApplication::restoreOverrideCursor();
            // No ending: the step itself failed, and the task's error report says so.
            if (!*sonuc) return bitir();
            const velmora::Sonuc<bool>& gonderim = **sonuc;
            if (gonderim.durum == SonucDurumu::Hata) {
                // The call failed: the order may or may not be saved. What the server now
                // holds tells whether it went through.
                SepetiAl([hata = gonderim.hata, bitir](bool) {
                    MesajGoster(hata + QStringLiteral("\n\n") + kBelirsizSonuc, mtHata);
                    bitir();
                });
            } else if (gonderim && *gonderim) {
                MesajGoster(kSiparisGonderildi, mtBilgi);
                // The note is cleared only after a saved order; the other endings leave it for the
                // user to send again.
                aciklamagir->clear();
                SepetiAl([bitir](bool) { bitir(); });
            } else {
                // Not sent: the connection's message first when it was the reason.
                if (gonderim.durum == SonucDurumu::BaglantiYok)
                    MesajGoster(kBaglantiKurulamiyor, mtHata);
                // The cart is not reloaded on this path. When the connection failed, two messages
                // appear, the reason first and then that the order was not sent.
                MesajGoster(kSiparisHatasi, mtHata);
                bitir();
            }
        });
}

// The lock does not count its callers: one call with false opens everything. That works because
// orders and line actions both pass mesgul() first and so do not overlap. Export and quick order
// stay available.
void SepetSekmesi::setKilitli(bool evet) {
    // While the action runs, its choices and lines stay as they were sent.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, teslimbox, boxkargo, kargocombo})
        w->setEnabled(!evet);
    for (QAction* a : {Deitir1, SatrSil1, HepsiniSil1})
        a->setEnabled(!evet);
}

void SepetSekmesi::Button2Click() {
    // The export says where the file went, as every window's does.
    IzgaraKaydet(cxGrid2, ortam_.pencere, QStringLiteral("sepet"));
}

void SepetSekmesi::musteriTipineUyarla(int tip) {
    // The two rules are independent, so a type matching both gets KALAN shown and DURUM hidden;
    // one matching neither leaves the columns as they are.
    if (saticiMi(tip)) cxGrid2->setKolonGorunur(QStringLiteral("KALAN"), true, true);
    if (stokDurumuGizliMi(tip)) cxGrid2->setKolonGorunur(QStringLiteral("DURUM"), false, false);
}

}  // namespace velmora
