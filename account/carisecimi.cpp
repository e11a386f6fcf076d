/*
 * Lets the user search for a customer, choose one, look at its details and balances, and download
 * reports about it. The search and the status buttons share listele, which locks the dialog,
 * fetches and sorts a new table in the background and binds it to the grid; a move of the focus
 * then fills the details beside it. Choosing hands the customer to cariyiYaz and cancelling calls
 * vazgec, two hooks that the opening functions at the end may replace. Those functions also set
 * bag and bilgim before anything is loaded, as the server calls return at once without them.
 */
#include "carisecimi.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "bakiyesiparisler.h"
#include "cikis.h"
#include "degerler.h"
#include "hesapkurallari.h"
#include "izgaratanimi.h"
#include "kodlar.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "pencereyardimi.h"
#include "proxim.h"

namespace velmora {

namespace {

bool tarihSorVarsayilan(QWidget* sahip, bool ikiTarih, QDate& t1, QDate& t2) {
    // The default behind the tarihSor hook. The dates are written only after OK, so a cancelled
    // dialog leaves the caller's variables alone. With a single date the second picker is hidden
    // but still read, so t2 then holds the day it started with; such callers use t1 for both ends.
    Ttarihsec pencere(sahip);
    if (!ikiTarih) pencere.tekTarih();
    if (pencere.exec() != QDialog::Accepted) return false;
    t1 = pencere.DateTimePicker1->date();
    t2 = pencere.DateTimePicker2->date();
    return true;
}
}  // namespace

std::vector<KolonTanimi> cariKolonlari() {
    auto k = kolonlarKur(Tablo::Cari);
    // The headers show the field names, with no wrapping of the texts.
    for (auto& c : k)
        c.kaydir = false;
    return k;
}

// ---- Ttarihsec -------------------------------------------------------------------------

Ttarihsec::Ttarihsec(QWidget* ust) : QDialog(ust, Qt::Tool) {
    setObjectName(QStringLiteral("Ttarihsec"));
    setWindowTitle(QStringLiteral("Tarih Seç"));
    // Both pickers start at the current day, so pressing OK straight away means today.
    auto tarih = [this](const char* ad) {
        auto* e = new QDateEdit(QDate::currentDate(), this);
        e->setObjectName(QString::fromUtf8(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        return e;
    };
    DateTimePicker1 = tarih("DateTimePicker1");
    DateTimePicker2 = tarih("DateTimePicker2");
    Label1 = new QLabel(QStringLiteral("Tarih 1:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(DateTimePicker1);
    Label2 = new QLabel(QStringLiteral("Tarih 2:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(DateTimePicker2);
    Button1 = adliDugme(this, QStringLiteral("Seç"), "Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    Vazgec = adliDugme(this, QStringLiteral("Vazgeç"), "Vazgec");
    connect(Vazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Vazgec);
    auto* f = new QGridLayout(this);
    f->addWidget(Label1, 0, 0);
    f->addWidget(DateTimePicker1, 0, 1);
    f->addWidget(Label2, 1, 0);
    f->addWidget(DateTimePicker2, 1, 1);
    f->addLayout(dugmeler, 2, 0, 1, 2);
    // Wide enough for its title in a window manager's bar, beside the bar's buttons.
    setMinimumWidth(
        std::max(minimumSizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + 120));
    DateTimePicker1->setFocus();
    ortala(this);
}

void Ttarihsec::tekTarih() {
    Label2->hide();
    DateTimePicker2->hide();
}

// ---- Tseccari --------------------------------------------------------------------------

Tseccari::Tseccari(QWidget* ust) : QDialog(ust), tarihSor(tarihSorVarsayilan) {
    setObjectName(QStringLiteral("Tseccari"));
    setWindowTitle(QStringLiteral("Cari Seçimi"));
    // The default writes the choice into the login record itself. bilgim is read when a customer
    // is chosen and not now, since the opener sets it after construction.
    cariyiYaz = [this](qint32 carino, const QString& kod, const QString& adi) {
        if (!bilgim) return;
        bilgim->setCARINO(carino);
        bilgim->setcarikod(kod);
        bilgim->setCariAdi(adi);
    };

    // The status buttons: their captions are the counters, their hints what they list.
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* dugmeSirasi = new QHBoxLayout(Panel1);
    dugmeSirasi->setContentsMargins(0, 0, 0, 0);
    auto dugme = [&](const char* ad, const QString& ipucu, QStyle::StandardPixmap resim) {
        auto* d = new QToolButton(Panel1);
        d->setObjectName(QString::fromUtf8(ad));
        d->setToolTip(ipucu);
        d->setIcon(style()->standardIcon(resim));
        d->setIconSize(QSize(32, 32));
        d->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        d->setMinimumWidth(72);
        d->setAutoRaise(false);
        dugmeSirasi->addWidget(d);
        return d;
    };
    sBitBtn2 = dugme("sBitBtn2", QStringLiteral("Tüm Carileri Listeler"),
                     QStyle::SP_FileDialogDetailedView);
    sepettus = dugme("sepettus", QStringLiteral("Sipariş sepetinde \nstok olan carileri listeler."),
                     QStyle::SP_DriveHDIcon);
    alinditus = dugme("alinditus", QStringLiteral("Yeni Alınan \nSiparişleri Listeler"),
                      QStyle::SP_FileDialogNewFolder);
    onaylanditus =
        dugme("onaylanditus", QStringLiteral("Onaylanan Siparişler"), QStyle::SP_DialogApplyButton);
    goruldutus = dugme("goruldutus", QStringLiteral("Görülen Siparişler"),
                       QStyle::SP_FileDialogContentsView);
    parcalihazirlandi = dugme("parcalihazirlandi", QStringLiteral("Eksik Hazırlanan siparişler"),
                              QStyle::SP_MessageBoxWarning);
    hazirlanditus = dugme("hazirlanditus", QStringLiteral("Hazırlanan Siparişler"),
                          QStyle::SP_DialogSaveButton);
    sevktus = dugme("sevktus", QStringLiteral("Sevk Edilen Siparişler"), QStyle::SP_ArrowForward);
    dugmeSirasi->addStretch();

    NEdit1 = new QLineEdit(this);
    NEdit1->setObjectName(QStringLiteral("NEdit1"));
    NEdit1->setPlaceholderText(QStringLiteral("Cari kodu veya adı, Enter ile arayın"));
    BuyukHarfZorla(NEdit1);
    NEdit1->installEventFilter(this);

    const IzgaraTanimi tanim{
        .ad = "cxGrid1",
        .duzenAdi = "",
        .kolonlar = cariKolonlari(),
        .ozetler = {{QStringLiteral("CARIKOD"), OzetTanimi::Tur::Sayi, {}, {}}},
        .bosMetin = QStringLiteral("Aramak için bir metin yazıp Enter'a basın"),
        .menuAdi = "PopupMenu1",
        .eylemler = {{.ad = "C1",
                      .metin = QStringLiteral("Cari Özeti Göster"),
                      .calistir = [this] { C1Click(); }},
                     {.ad = "B1",
                      .metin = QStringLiteral("Bakiyelerini Göster"),
                      .calistir = [this] { B1Click(); },
                      .ayracOnce = true},
                     {.ad = "CariAlSatTablosuSatcl1",
                      .metin = QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"),
                      .calistir = [this] { CariAlSatTablosuSatcl1Click(); },
                      .ayracOnce = true},
                     {.ad = "CariTopluAlacakVadeleri1",
                      .metin = QStringLiteral("Cari Toplu Alacak Vadeleri"),
                      .calistir = [this] { CariTopluAlacakVadeleri1Click(); }},
                     // Enter on a customer chooses it, as a double-click does.
                     {.calistir = [this] { CariSec(); },
                      .tuslar = enterTuslari(),
                      .ciftTik = true}},
        .gorunum = QStringLiteral("Darkroom"),
    };
    const KurulanIzgara k = izgaraKur(this, tanim, 0, CARILER.get(), this);
    cxGrid1 = k.gorunum;
    PopupMenu1 = k.menu;
    // The indexes follow the order of the definition above, and a new menu entry must keep them in
    // step. The fifth entry carries the Enter keys and the double-click for choosing; it has no
    // caption and no field of its own.
    C1 = k.eylemler[0];
    B1 = k.eylemler[1];
    CariAlSatTablosuSatcl1 = k.eylemler[2];
    CariTopluAlacakVadeleri1 = k.eylemler[3];
    izgaraBagi_.koru(cxGrid1);
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tseccari::odakDegisti);

    // Listing all customers is simply a search with an empty text, so the box is cleared first.
    connect(sBitBtn2, &QToolButton::clicked, this, [this] {
        NEdit1->clear();
        CarileriAra();
    });
    // The numbers 1 to 7 go to the server unchanged as the choice of list; 1 also decides where
    // the focus goes afterwards.
    connect(sepettus, &QToolButton::clicked, this, [this] { CarileriListele(1); });
    connect(alinditus, &QToolButton::clicked, this, [this] { CarileriListele(2); });
    connect(onaylanditus, &QToolButton::clicked, this, [this] { CarileriListele(3); });
    connect(goruldutus, &QToolButton::clicked, this, [this] { CarileriListele(4); });
    connect(parcalihazirlandi, &QToolButton::clicked, this, [this] { CarileriListele(5); });
    connect(hazirlanditus, &QToolButton::clicked, this, [this] { CarileriListele(6); });
    connect(sevktus, &QToolButton::clicked, this, [this] { CarileriListele(7); });

    // The details of the focused customer, beside the grid.
    GroupBox1 = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* df = new QGridLayout(GroupBox1);
    int satir = 0;
    // Takes the addresses of the label fields, so laying out a row also fills those fields.
    // Several labels under one caption take rows of their own: the address uses three rows, with
    // the caption beside the first.
    auto ayrinti = [&](const QString& etiket,
                       std::initializer_list<std::pair<QLabel**, const char*>> l) {
        df->addWidget(new QLabel(etiket, GroupBox1), satir, 0, Qt::AlignTop);
        for (const auto& [hedef, ad] : l) {
            *hedef = degerEtiketi(GroupBox1, ad);
            (*hedef)->setWordWrap(true);
            df->addWidget(*hedef, satir++, 1);
        }
    };
    ayrinti(QStringLiteral("CariKod:"), {{&carikod, "carikod"}});
    ayrinti(QStringLiteral("Cari Adı:"), {{&cariadi, "cariadi"}});
    ayrinti(QStringLiteral("Yetkili:"), {{&yetkili, "yetkili"}});
    ayrinti(QStringLiteral("Özel Kod:"), {{&ozelkod, "ozelkod"}});
    ayrinti(QStringLiteral("Ana Grup:"), {{&anagrup, "anagrup"}});
    ayrinti(QStringLiteral("Alt Grup:"), {{&altgrup, "altgrup"}});
    ayrinti(QStringLiteral("Adres:"), {{&adres1, "adres1"}, {&adres2, "adres2"}, {&ilce, "ilce"}});
    ayrinti(QStringLiteral("Vergi D.:"), {{&vergi, "vergi"}});
    ayrinti(QStringLiteral("Telefon:"), {{&telefon1, "telefon1"}, {&telefon2, "telefon2"}});
    ayrinti(QStringLiteral("Fax:"), {{&fax1, "fax1"}, {&fax2, "fax2"}});
    ayrinti(QStringLiteral("Gsm:"), {{&gsm, "gsm"}});
    ayrinti(QStringLiteral("E-mail:"), {{&email, "email"}});
    ayrinti(QStringLiteral("İndirim %:"), {{&indirim, "indirim"}});
    ayrinti(QStringLiteral("Vade (Gün):"), {{&vade, "vade"}});
    ayrinti(QStringLiteral("Bakiye:"), {{&bakiye, "bakiye"}});
    bakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    df->setColumnStretch(1, 1);
    df->setRowStretch(satir, 1);
    // Hidden until odakDegisti finds a focused customer to describe.
    GroupBox1->setVisible(false);

    auto* ayirici = new QSplitter(Qt::Horizontal, this);
    ayirici->addWidget(cxGrid1);
    ayirici->addWidget(GroupBox1);
    ayirici->setStretchFactor(0, 3);
    ayirici->setStretchFactor(1, 1);

    Button1 = adliDugme(this, QStringLiteral("Seç"), "Button1");
    Button2 = adliDugme(this, QStringLiteral("Vazgeç"), "Button2");
    // Push buttons in a QDialog are auto-default, so Enter could press one of these. Here Enter
    // means search in the text box and choose in the list.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &Tseccari::CariSec);
    // By default the cancel button ends the program. The click handler looks the hook up each
    // time, so an opener can still replace it after construction. Escape and the window's close
    // button go to reject and do not pass through it.
    vazgec = [] { ProgramiBitir(); };
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (vazgec) vazgec();
    });
    auto* altSira = new QHBoxLayout;
    altSira->addWidget(Button1);
    altSira->addStretch();
    altSira->addWidget(Button2);

    auto* y = new QVBoxLayout(this);
    y->addWidget(Panel1);
    y->addWidget(NEdit1);
    y->addWidget(ayirici, 1);
    y->addLayout(altSira);
    NEdit1->setFocus();
}

Tseccari::~Tseccari() = default;

void Tseccari::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window; the size and place the user gave the window are then left alone.
    if (olay->spontaneous()) return;
    // The work area less 50 pixels on every side.
    const QScreen* ekran = screen();
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    // The size does not go below 600 by 400: a work area of 1920 by 1080 gives 1820 by 980, while
    // 640 by 480 would give 540 by 380 and gets 600 by 400 instead.
    setGeometry(alan.left() + 50, alan.top() + 50, std::max(600, alan.width() - 100),
                std::max(400, alan.height() - 100));
    NEdit1->setFocus();
}

bool Tseccari::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == NEdit1 && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            // Handled here and reported as done, so the same key press does not travel on to the
            // dialog.
            CarileriAra();
            return true;
        }
        // Down from the search box goes to the list.
        if (tus == Qt::Key_Down && cxGrid1->model()->rowCount() > 0) {
            cxGrid1->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tseccari::kilitle(bool evet) {
    mesgul_ = evet;
    // The cancel button is missing from this list on purpose of the lock: it stays usable during a
    // slow call. Unlocking sets no focus, so listele and RaporAl place it themselves.
    for (QWidget* w : std::initializer_list<QWidget*>{cxGrid1, NEdit1, Button1, sBitBtn2, sepettus,
                                                      alinditus, onaylanditus, goruldutus,
                                                      parcalihazirlandi, hazirlanditus, sevktus})
        w->setEnabled(!evet);
    for (QAction* a : {C1, B1, CariAlSatTablosuSatcl1, CariTopluAlacakVadeleri1})
        a->setEnabled(!evet);
}

void Tseccari::SepetSayisiYaz() {
    // Neither this counter nor TusSonuclari locks the dialog, so the user can search while the
    // numbers are still on their way.
    if (!bag || !bilgim) return;
    // Shared by both steps, because this method has returned long before the answer arrives.
    auto sayi = std::make_shared<qint32>(0);
    AnliktaCalistir(
        this, anlikAl(*bag, *bilgim),
        [sayi](OturumAnligi& anlik) {
            return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
                *sayi = vekil.SepetSayisi(std::make_unique<TSonucBilgisi>(anlik.bilgi));
            });
        },
        [this, sayi](const YuklemeSonucu& sonuc) {
            if (SonucuBildir(sonuc))
                sepettus->setText(*sayi < 1 ? QString() : QString::number(*sayi));
            // Sent after a failure too. TusSonuclari sends the same signal, so opening the dialog
            // leads to one from each.
            emit sayacYazildi();
        });
}

void Tseccari::TusSonuclari() {
    if (!bag || !bilgim) return;
    // The optional tells "no record came" apart from a record whose counts are all 0; only the
    // latter writes zeros on the buttons.
    auto tuslar = std::make_shared<std::optional<TTusSonuclari>>();
    AnliktaCalistir(
        this, anlikAl(*bag, *bilgim),
        [tuslar](OturumAnligi& anlik) {
            return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
                // Counted for the caller the credentials name: a blank record is sent.
                if (const TTusSonuclari* t =
                        vekil.TusSonuclariVer(std::make_unique<TSonucBilgisi>()))
                    *tuslar = *t;
            });
        },
        [this, tuslar](const YuklemeSonucu& sonuc) {
            // No record leaves the buttons without numbers, and usable.
            if (SonucuBildir(sonuc) && *tuslar) {
                const TTusSonuclari& t = **tuslar;
                alinditus->setText(QString::number(t.Alindi()));
                onaylanditus->setText(QString::number(t.Onaylandi()));
                goruldutus->setText(QString::number(t.Goruldu()));
                parcalihazirlandi->setText(QString::number(t.ParcaliHazirlandi()));
                hazirlanditus->setText(QString::number(t.Hazirlandi()));
                sevktus->setText(QString::number(t.SevkEdildi()));
            }
            emit sayacYazildi();
        });
}

void Tseccari::listele(std::function<TabloOkuyucu(TServerMethods1Client&, OturumAnligi&)> cagri,
                       bool aramaKutusunaDon, const QString& aranan) {
    // One list or report at a time: a request made while the dialog is locked is dropped and not
    // queued.
    if (!bag || !bilgim || mesgul_) return;
    kilitle(true);
    auto tablo = std::make_shared<BellekTablo>(QStringLiteral("CARILER"));
    AnliktaCalistir(
        this, anlikAl(*bag, *bilgim),
        [tablo, aranan, cagri = std::move(cagri)](OturumAnligi& anlik) {
            return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
                // The whole result is read, sorted and formatted in the background, so the
                // finishing step has only to bind it. The search text goes into the sorting as
                // well.
                TabloOkuyucu o = cagri(vekil, anlik);
                TabloKopyala(o, *tablo);
                carileriSirala(*tablo, aranan);
                SayiBicimlendir(*tablo);
            });
        },
        [this, tablo, aramaKutusunaDon](const YuklemeSonucu& sonuc) {
            // Must come before the focus is set below, since a disabled widget cannot take it.
            kilitle(false);
            const bool tamam = SonucuBildir(sonuc);
            if (tamam) {
                // Bound before CARILER is replaced, because that assignment may release the table
                // the grid was reading until now.
                cxGrid1->bagla(tablo.get());
                CARILER = tablo;
                cxGrid1->enIyiGenislik();
                // Selecting the first row brings odakDegisti through the selection signal. An
                // empty list selects nothing, so it is called by hand to hide the previous
                // customer's details.
                if (cxGrid1->model()->rowCount() > 0)
                    cxGrid1->selectRow(0);
                else
                    odakDegisti();
            }
            // After a search, or after a failure, the text is selected again so that the next
            // typing replaces it. A successful status list moves the focus to the grid, ready for
            // the arrow keys and Enter.
            if (aramaKutusunaDon || !tamam) {
                NEdit1->selectAll();
                NEdit1->setFocus();
            } else {
                cxGrid1->setFocus();
            }
            emit listelendi(tamam);
        });
}

void Tseccari::CarileriAra() {
    // Read here, because the call below runs in the background, where widgets must not be touched.
    const QString aranan = NEdit1->text();
    listele(
        [aranan](TServerMethods1Client& vekil, OturumAnligi& anlik) {
            return vekil.CariAra(std::make_unique<TSonucBilgisi>(anlik.bilgi), aranan);
        },
        true, aranan);
}

void Tseccari::CarileriListele(int n) {
    // List 1 returns the focus to the search box, lists 2 to 7 leave it on the grid. No search
    // text is given.
    listele(
        [n](TServerMethods1Client& vekil, OturumAnligi& anlik) {
            return vekil.CariSepetVer(std::make_unique<TSonucBilgisi>(anlik.bilgi), n);
        },
        n == 1);
}

int Tseccari::odakliCarino() const {
    // Gives 0 when no row is focused or the column is missing; CariSec and C1Click treat that as
    // no customer.
    const int satir = cxGrid1->odakliSatir();
    const int k = CARILER->sutunBul(u"CARINO");
    return satir < 0 || k < 0 ? 0 : CARILER->tamsayi(satir, k);
}

QString Tseccari::odakliAlan(const char16_t* ad) const {
    // Same rule as odakliCarino, with an empty text in place of 0, so the labels need no check of
    // their own for a missing column.
    const int satir = cxGrid1->odakliSatir();
    const int k = CARILER->sutunBul(ad);
    return satir < 0 || k < 0 ? QString() : CARILER->metin(satir, k);
}

void Tseccari::odakDegisti() {
    // An empty list has no focused row; hiding the whole group avoids showing a customer who is no
    // longer listed.
    if (cxGrid1->odakliSatir() < 0) {
        GroupBox1->setVisible(false);
        return;
    }
    carikod->setText(odakliAlan(u"CARIKOD"));
    cariadi->setText(odakliAlan(u"CARIADI"));
    yetkili->setText(odakliAlan(u"YETKILI"));
    ozelkod->setText(odakliAlan(u"OZELKOD"));
    anagrup->setText(odakliAlan(u"ANAGRUP"));
    altgrup->setText(odakliAlan(u"ALTGRUP"));
    adres1->setText(odakliAlan(u"ADRES1"));
    adres2->setText(odakliAlan(u"ADRES2"));
    // Two columns share one label; the slash is written even when one of them is empty.
    ilce->setText(odakliAlan(u"ILCE") + QLatin1Char('/') + odakliAlan(u"IL"));
    vergi->setText(odakliAlan(u"VERGIDAIRESI") + QLatin1Char('/') + odakliAlan(u"VERGINO"));
    telefon1->setText(odakliAlan(u"TEL1"));
    telefon2->setText(odakliAlan(u"TEL2"));
    fax1->setText(odakliAlan(u"FAX1"));
    fax2->setText(odakliAlan(u"FAX2"));
    gsm->setText(odakliAlan(u"GSM"));
    email->setText(odakliAlan(u"EMAIL"));
    // A number in the locale's format ("12,5", not the wire's "12.5").
    const int indirimSutunu = CARILER->sutunBul(u"INDIRIM");
    const int odakli = cxGrid1->odakliSatir();
    // A missing or null discount leaves the label blank, while a stored 0 is shown as 0.
    indirim->setText(indirimSutunu < 0 || CARILER->bosDeger(odakli, indirimSutunu)
                         ? QString()
                         : genelSayi(CARILER->ondalik(odakli, indirimSutunu)));
    vade->setText(odakliAlan(u"VADE"));
    const int satir = cxGrid1->odakliSatir();
    const int k = CARILER->sutunBul(u"TLBAKIYE");
    // Unlike the discount, a missing or null balance counts as 0 and is shown as an amount.
    const double tl = k < 0 || CARILER->bosDeger(satir, k) ? 0.0 : CARILER->ondalik(satir, k);
    bakiye->setText(SayiBicimle(tl) + QLatin1Char(' ') + odakliAlan(u"DURUM"));
    GroupBox1->setVisible(true);
}

void Tseccari::CariSec() {
    // Enter and the double-click reach this method as well as the button, so the lock and the
    // focused row are checked here.
    if (mesgul_ || cxGrid1->odakliSatir() < 0) return;
    const int carino = odakliCarino();
    // A row without a customer number chooses nothing; the window stays.
    if (carino <= 0) return;
    // The hook runs before the dialog closes, so the choice has been passed on by the time exec
    // returns to the opener.
    cariyiYaz(carino, odakliAlan(u"CARIKOD"), odakliAlan(u"CARIADI"));
    accept();
}

void Tseccari::B1Click() {
    if (mesgul_ || !bag || !bilgim || cxGrid1->odakliSatir() < 0) return;
    Tbakiyesiparisler pencere(this);
    pencere.bagim = bag;
    // The focused customer's balances; the login record's own customer stays.
    pencere.bilgi = *bilgim;
    pencere.bilgi.setCARINO(odakliCarino());
    // The columns follow the type of the login, not that of the customer being looked at.
    pencere.kullanimaUyarla(BakiyeKullanimi::BaskaCari, bilgim->MusteriTipi());
    // Only starts the load; the answer is delivered while exec below runs its event loop.
    pencere.BakiyeAlalim();
    pencere.Goster();
    // Comes after Goster, so the size set there is what the window returns to when it is no longer
    // maximised.
    pencere.setWindowState(Qt::WindowMaximized);
    pencere.exec();
}

QString Tseccari::raporYolu(int raporno, int carino) {
    // The name is built from the report number and the customer, not from the dates. Report 6 is
    // used both with a customer's number and with 0, which go into the name as different values.
    return QDir(BelgelerKlasoru()).filePath(raporDosyaAdi(raporno, carino));
}

RaporSonucu Tseccari::RaporIndir(OturumAnligi& anlik, int raporno, int carino, double tarih1,
                                 double tarih2, const QString& saticiadi, const QString& yol,
                                 QString& hata) {
    // Bos is the answer when the server announces no bytes, because the step below then returns
    // without touching this.
    RaporSonucu durum = RaporSonucu::Bos;
    const YuklemeSonucu sonuc =
        SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
            qint64 boyut = 0;
            VeriAkisi akis = vekil.RaporGetir(raporno, raporno, anlik.bilgi.Sirano(), carino,
                                              saticiadi, tarih1, tarih2, boyut);
            if (boyut <= 0) return;
            // Into a file beside the target, renamed into place only when whole: a report
            // never lies half-written, a large one never sits in memory, and the earlier
            // report stays until then.
            QSaveFile dosya(yol);
            if (!dosya.open(QIODevice::WriteOnly)) {
                durum = RaporSonucu::DosyaHatasi;
                hata = QDir::toNativeSeparators(yol) + QStringLiteral(": ") + dosya.errorString();
                return;
            }
            // raporDurumu judges the report by its first 5 and last 64 bytes and by its length, so
            // only these are kept. With blocks of 3 and 4000 bytes, bas takes 3 and then 2 more,
            // while son grows to 4003 and drops its first 3939.
            QByteArray bas, son;
            bool yazildi = true;
            const qint64 toplam = AkisiOku(akis, boyut, [&](const char* blok, qint64 n) {
                if (bas.size() < 5) bas.append(blok, std::min<qint64>(n, 5 - bas.size()));
                son.append(blok, n);
                if (son.size() > 64) son.remove(0, son.size() - 64);
                // The outcome is stored as well as returned, so a failed write can be told apart
                // from a stream that ended early.
                return yazildi = dosya.write(blok, n) == n;
            });
            if (!yazildi) {
                durum = RaporSonucu::DosyaHatasi;
                hata = QDir::toNativeSeparators(yol) + QStringLiteral(": ") + dosya.errorString();
                return;
            }
            durum = raporDurumu(bas, son, toplam, boyut);
            // Only a report judged complete is committed. In every other case the QSaveFile is
            // destroyed without a commit, which discards its temporary file and leaves the earlier
            // report in place. The commit can fail too and then counts as a file error.
            if (durum == RaporSonucu::Kaydedildi && !dosya.commit()) {
                durum = RaporSonucu::DosyaHatasi;
                hata = QDir::toNativeSeparators(yol) + QStringLiteral(": ") + dosya.errorString();
            }
        });
    // Connection and server errors are looked at before durum, because a call broken off in the
    // middle leaves durum at whatever it held then, possibly still Bos.
    if (sonuc.durum == YuklemeSonucu::Durum::BaglantiYok) return RaporSonucu::BaglantiYok;
    if (sonuc.durum == YuklemeSonucu::Durum::Hata) {
        // The server's refusal ("Rapor bulunamadı"), or a stream broken on the way.
        hata = sonuc.hata;
        return RaporSonucu::SunucuHatasi;
    }
    return durum;
}

void Tseccari::RaporAl(int raporno, int carino, const QDate& tarih1, const QDate& tarih2,
                       const QString& saticiadi) {
    if (!bag || !bilgim || mesgul_) return;
    const QString yol = raporYolu(raporno, carino);
    // QSaveFile creates no folders, so the target's folder has to exist before the download
    // begins.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    kilitle(true);
    struct Sonuc {
        RaporSonucu durum = RaporSonucu::Bos;
        QString hata;
    };
    // Shared with the background step, which fills in both fields; its own return value is ignored
    // below.
    auto sonuc = std::make_shared<Sonuc>();
    const double t1 = tarihSayisi(tarih1), t2 = tarihSayisi(tarih2);
    AnliktaCalistir(
        this, anlikAl(*bag, *bilgim),
        [=](OturumAnligi& anlik) {
            sonuc->durum = RaporIndir(anlik, raporno, carino, t1, t2, saticiadi, yol, sonuc->hata);
            return YuklemeSonucu{};
        },
        [this, sonuc, yol](const YuklemeSonucu&) {
            kilitle(false);
            const bool kaydedildi = sonuc->durum == RaporSonucu::Kaydedildi;
            // Every way it ends is said: what went wrong, or where a report that nothing
            // can open was saved.
            if (!kaydedildi)
                MesajGoster(raporMesaji(sonuc->durum, sonuc->hata), mtHata);
            else if (!BelgeyiAc(yol))
                MesajGoster(acilamadiMetni(yol), mtUyari);
            // kilitle does not restore the focus, so the keyboard goes back to the list here,
            // after any message.
            cxGrid1->setFocus();
            // The path is sent for a saved report even if no program could open it; an empty text
            // means that nothing was saved.
            emit raporBitti(kaydedildi ? yol : QString());
        });
}

void Tseccari::C1Click() {
    // Checked before the date is asked for, so the user does not pick a date for nothing.
    if (mesgul_ || odakliCarino() <= 0) return;
    QDate t1, t2;
    if (!tarihSor(this, false, t1, t2)) return;
    // One date was asked for, and it serves as both the start and the end.
    RaporAl(6, odakliCarino(), t1, t1, odakliAlan(u"SATICISI"));
}

void Tseccari::CariAlSatTablosuSatcl1Click() {
    if (mesgul_ || !bilgim || odakliCarino() <= 0) return;
    QDate t1, t2;
    if (!tarihSor(this, true, t1, t2)) return;
    // The table is the login's own account's, under the focused row's salesperson.
    RaporAl(7, bilgim->CARINO(), t1, t2, odakliAlan(u"SATICISI"));
}

void Tseccari::CariTopluAlacakVadeleri1Click() {
    // Needs no focused row, unlike the other two reports, because customer 0 is passed below.
    if (mesgul_ || !bilgim) return;
    QDate t1, t2;
    if (!tarihSor(this, false, t1, t2)) return;
    // A salesperson's login sends its own name; other types send the single dot in its place.
    RaporAl(
        6, 0, t1, t1,
        bilgim->MusteriTipi() == kod(MusteriTipi::Satici) ? bilgim->ADI() : QStringLiteral("."));
}

bool CariSecimiAc(QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgim,
                  std::function<void(qint32, const QString&, const QString&)> yaz) {
    Tseccari pencere(sahip);
    pencere.cxGrid1->duzeniHatirla(bilgim.Sirano(), QStringLiteral("cariSecimi"));
    pencere.bag = &bag;
    pencere.bilgim = &bilgim;
    // An empty yaz keeps the default, which writes the choice into bilgim. vazgec is left alone
    // here, so the cancel button ends the program, while closing the window in another way returns
    // false.
    if (yaz) pencere.cariyiYaz = std::move(yaz);
    // Both counters are requested before exec and filled in while it runs, so the dialog opens
    // without waiting for the server.
    pencere.SepetSayisiYaz();
    pencere.TusSonuclari();
    return pencere.exec() == QDialog::Accepted;
}

CariSecimiSonucu BaskaCariSec(QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgim,
                              std::function<void(qint32, const QString&, const QString&)> yaz) {
    Tseccari pencere(sahip);
    pencere.cxGrid1->duzeniHatirla(bilgim.Sirano(), QStringLiteral("cariSecimi"));
    pencere.bag = &bag;
    pencere.bilgim = &bilgim;
    // Replaces the default unconditionally, so the login record is not changed by a choice. The
    // caller has to pass a callable function, since CariSec invokes it without a test.
    pencere.cariyiYaz = std::move(yaz);
    bool vazgecildi = false;
    // Cancelling closes only this dialog and leaves a mark, since reject alone looks the same as
    // closing the window. The references stay valid because the dialog does not outlive this
    // function.
    pencere.vazgec = [&pencere, &vazgecildi] {
        vazgecildi = true;
        pencere.reject();
    };
    pencere.SepetSayisiYaz();
    pencere.TusSonuclari();
    if (pencere.exec() == QDialog::Accepted) return CariSecimiSonucu::Secildi;
    // Without a choice, the mark tells the cancel button from Escape or the window's close button.
    return vazgecildi ? CariSecimiSonucu::Vazgecildi : CariSecimiSonucu::Kapatildi;
}

}  // namespace velmora
