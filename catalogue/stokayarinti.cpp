/*
 * Shows one part with its picture, amounts and, on request, its equivalents, and lets the user
 * choose a quantity. The caller fills the fields and sets the connection and part number before
 * exec; the first showing then starts the background loads. Amounts are computed in StokHesabi, a
 * plain value object that the dialog fills from its boxes and writes back. A shared cancel flag,
 * raised on closing, makes late results of the loads be dropped. Closing by confirm, cancel or
 * choice of an equivalent goes through done.
 */
#include "stokayarinti.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "izgara.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "parcalar.h"
#include "proxim.h"
#include "sinirlar.h"
#include "sutunlar.h"
#include "tutarlar.h"

namespace velmora {

double StokHesabi::alan(double deger) {
    return Yuvarla(deger);
}

// The price is rounded before the test, so one that rounds to 0.00 counts as no price. Then 3
// pieces at a VAT-inclusive list price of 12.50 give 37.50.
void StokHesabi::TutarHesapla() {
    // With a price the line total is the cart's own; without one, the list's VAT-inclusive
    // price times the quantity.
    if (alan(birimfiyat) > 0)
        geneltutar = satirTutarlari(adet, alan(birimfiyat), alan(indoran), kdvoran).kdvDahil;
    else
        geneltutar = alan(Yuvarla(adet * kdvlifiyat));
}

void StokHesabi::FiyatHesapla() {
    // Rounded as the server rounds the line it will hold: what the dialog shows is what the
    // cart then shows.
    const SatirTutarlari t = satirTutarlari(adet, alan(birimfiyat), alan(indoran), kdvoran);
    // The VAT-inclusive unit price is built on the rounded net price, so this step must come
    // first: a net price of 90.00 with 20 percent VAT gives 108.00. The total is taken from the
    // line calculation and not from the unit price times the quantity, which could differ by
    // rounding.
    indtutar = alan(t.netBirimFiyat);
    kdvdahiltutar = alan(Yuvarla(indtutar * (kdvoran / 100 + 1)));
    geneltutar = alan(t.kdvDahil);
}

namespace {
// Builds the amount boxes read-only; setDuzenlenebilir later opens the price and the discount. The
// wide range matters because a spin box cuts a value beyond its maximum without a message.
QDoubleSpinBox* tutarAlani(QWidget* ust, const char* ad) {
    auto* a = new QDoubleSpinBox(ust);
    a->setObjectName(QLatin1String(ad));
    a->setDecimals(2);
    a->setRange(0, 1e12);
    a->setGroupSeparatorShown(true);  // "#,###,##0.00", also while being edited
    a->setButtonSymbols(QAbstractSpinBox::NoButtons);
    a->setAlignment(Qt::AlignRight);
    a->setReadOnly(true);
    return a;
}

QPixmap yerTutucu() {
    QPixmap p(320, 240);
    p.fill(QColor(0xf4, 0xef, 0xf8));
    QPainter r(&p);
    r.setPen(QColor(0x9a, 0x8f, 0xa5));
    // One pixel is taken off the right and bottom, since drawRect draws its far edges one pixel
    // beyond the rectangle's size and they would fall outside the picture.
    r.drawRect(p.rect().adjusted(0, 0, -1, -1));
    r.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Resim yok"));
    return p;
}
}  // namespace

// The cancel flag is a shared atomic, so a worker can still read it after the dialog has been
// destroyed.
Tstokayarinti::Tstokayarinti(QWidget* ust)
    : QDialog(ust), iptal_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("stokayarinti"));
    setWindowTitle(QStringLiteral("Sepete Ekle"));
    resize(550, 656);
    auto* dikey = new QVBoxLayout(this);
    auto* ust_ = new QGridLayout;
    // Takes the member pointer by reference and assigns the new value label to it, so each call
    // creates a row and sets the field the caller later fills.
    auto etiket = [&](int satir, const QString& metin, QLabel*& deger, const char* ad) {
        ust_->addWidget(new QLabel(metin, this), satir, 0, Qt::AlignRight);
        deger = new QLabel(this);
        deger->setTextFormat(Qt::PlainText);  // the part's data from the server
        deger->setObjectName(QLatin1String(ad));
        deger->setWordWrap(true);
        QFont f = deger->font();
        f.setBold(true);
        deger->setFont(f);
        ust_->addWidget(deger, satir, 1);
    };
    etiket(0, QStringLiteral("Barkod:"), barkod, "barkod");
    etiket(1, QStringLiteral("Açıklama:"), adi, "adi");
    etiket(2, QStringLiteral("Finish Kod:"), finishkod, "finishkod");
    etiket(3, QStringLiteral("Marka:"), marka, "marka");
    etiket(4, QStringLiteral("Model:"), model, "model");
    ust_->setColumnStretch(1, 1);
    dikey->addLayout(ust_);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumHeight(200);
    Image1->setPixmap(yerTutucu());
    dikey->addWidget(Image1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    dikey->addWidget(ProgressBar1);

    auto* alt = new QGridLayout;
    adet = new QSpinBox(this);
    adet->setObjectName(QStringLiteral("adet"));
    // Any number can be typed; one outside 1..10000 is refused when the dialog is confirmed
    // rather than cut or replaced while typing.
    adet->setRange(0, 99999999);
    // Set before the change signal is connected: its handlers read the amount boxes, which are not
    // created yet.
    adet->setValue(1);
    birimfiyat = tutarAlani(this, "birimfiyat");
    // A salesperson sets the price: no more than the server takes for a piece.
    birimfiyat->setMaximum(kEnBuyukBirimFiyat);
    indoran = tutarAlani(this, "indoran");
    indtutar = tutarAlani(this, "indtutar");
    kdvdahiltutar = tutarAlani(this, "kdvdahiltutar");
    geneltutar = tutarAlani(this, "geneltutar");
    indirimoran = new QLabel(QStringLiteral("İndirim:"), this);
    indirimoran->setObjectName(QStringLiteral("indirimoran"));
    alt->addWidget(new QLabel(QStringLiteral("Adet:"), this), 0, 0, Qt::AlignRight);
    alt->addWidget(adet, 0, 1);
    alt->addWidget(new QLabel(QStringLiteral("Fiyat:"), this), 1, 0, Qt::AlignRight);
    alt->addWidget(birimfiyat, 1, 1);
    alt->addWidget(indirimoran, 2, 0, Qt::AlignRight);
    alt->addWidget(indoran, 2, 1);
    alt->addWidget(indtutar, 2, 2);
    alt->addWidget(new QLabel(QStringLiteral("KDV Dahil:"), this), 3, 0, Qt::AlignRight);
    alt->addWidget(kdvdahiltutar, 3, 1);
    alt->addWidget(new QLabel(QStringLiteral("Tutar:"), this), 4, 0, Qt::AlignRight);
    alt->addWidget(geneltutar, 4, 1);
    ParcaliTus1 = new QPushButton(QStringLiteral("Sipariş ekle"), this);
    ParcaliTus1->setObjectName(QStringLiteral("ParcaliTus1"));
    // Without this a push button in a dialog can become the default and react to Enter, which
    // eventFilter gives a meaning of its own in each field.
    ParcaliTus1->setAutoDefault(false);
    ParcaliTus2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    ParcaliTus2->setObjectName(QStringLiteral("ParcaliTus2"));
    ParcaliTus2->setAutoDefault(false);
    alt->addWidget(ParcaliTus1, 0, 3, 2, 1);
    alt->addWidget(ParcaliTus2, 2, 3, 2, 1);
    dikey->addLayout(alt);

    connect(ParcaliTus1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ParcaliTus2, &QPushButton::clicked, this, &QDialog::reject);
    // FiyatHesapla runs second and writes the net price, the VAT-inclusive price and the total, so
    // its total is the one that stays.
    connect(adet, &QSpinBox::valueChanged, this, [this] {
        TutarHesapla();
        FiyatHesapla();
    });
    // The filter sees the Enter key before the boxes do, and the key releases after which the
    // amounts are recomputed.
    for (QWidget* w : {static_cast<QWidget*>(adet), static_cast<QWidget*>(birimfiyat),
                       static_cast<QWidget*>(indoran), static_cast<QWidget*>(indtutar),
                       static_cast<QWidget*>(kdvdahiltutar), static_cast<QWidget*>(geneltutar)})
        w->installEventFilter(this);
    adet->setFocus();
}

// Covers a dialog destroyed without having been closed through done.
Tstokayarinti::~Tstokayarinti() {
    *iptal_ = true;
}

// Opens or locks the price and the discount; the quantity is always open and the computed amounts
// stay read-only.
void Tstokayarinti::setDuzenlenebilir(bool evet) {
    birimfiyat->setReadOnly(!evet);
    indoran->setReadOnly(!evet);
}

// Copies the boxes and the two VAT values into a calculation object, so the arithmetic needs no
// widget.
StokHesabi Tstokayarinti::hesap() const {
    StokHesabi h;
    h.adet = adet->value();
    h.birimfiyat = birimfiyat->value();
    h.indoran = indoran->value();
    h.indtutar = indtutar->value();
    h.kdvdahiltutar = kdvdahiltutar->value();
    h.geneltutar = geneltutar->value();
    h.kdvoran = kdvoran;
    h.kdvlifiyat = kdvlifiyat;
    return h;
}

// Writes back the three computed amounts but not the inputs, so the quantity's change signal is
// not triggered again and the typed price and discount stay as they are.
void Tstokayarinti::yaz(const StokHesabi& h) {
    indtutar->setValue(h.indtutar);
    kdvdahiltutar->setValue(h.kdvdahiltutar);
    geneltutar->setValue(h.geneltutar);
}

void Tstokayarinti::TutarHesapla() {
    StokHesabi h = hesap();
    h.TutarHesapla();
    geneltutar->setValue(h.geneltutar);
}

void Tstokayarinti::FiyatHesapla() {
    StokHesabi h = hesap();
    h.FiyatHesapla();
    yaz(h);
}

// Computes the total alone, so the net and VAT-inclusive prices the caller filled in are shown
// unchanged at first.
void Tstokayarinti::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    TutarHesapla();
    // A dialog can be shown more than once; the flag keeps the picture and the equivalents from
    // being loaded again.
    if (!resimBasladi_) {
        resimBasladi_ = true;
        ResimGoster();
        MuadilleriYukle();
    }
    // Typing then replaces the quantity instead of adding digits to it.
    adet->selectAll();
}

// Gives Enter its meaning by field: it confirms in the quantity, opens the focused row in the
// equivalents, and moves between price and discount. Other keys go on to the dialog.
bool Tstokayarinti::eventFilter(QObject* nesne, QEvent* olay) {
    QObject* hedef = nesne;
    // The spin boxes' line edits get the keys; their boxes are who we know.
    if (auto* w = qobject_cast<QWidget*>(nesne);
        w && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        hedef = w->parentWidget();
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (muadilIzgarasi && hedef == muadilIzgarasi) {
                if (const int satir = muadilIzgarasi->odakliSatir(); satir >= 0) {
                    secilenMuadil_ = satir;
                    done(kMuadilSecildi);
                }
                // Swallowed even without a focused row, so Enter in the list does not confirm the
                // order for the part itself.
                return true;
            }
            if (hedef == adet) {
                // Leads to done, where the quantity's range is checked.
                accept();
                return true;
            }
            if (hedef == birimfiyat) {
                indoran->setFocus();
                indoran->selectAll();
                return true;
            }
            if (hedef == indoran) {
                birimfiyat->selectAll();
                birimfiyat->setFocus();
                return true;
            }
        }
    }
    // Recomputed on release because the box has taken in the typed digit by then. The quantity is
    // left out as its change signal already does this, and the list because its keys change no
    // amount.
    if (olay->type() == QEvent::KeyRelease && hedef != adet && hedef != muadilIzgarasi)
        FiyatHesapla();
    return QDialog::eventFilter(nesne, olay);
}

// The range check applies to a confirmation alone, so a quantity of 0 does not stop a cancel or
// the choice of an equivalent. A refusal returns before the cancel flag is raised: the dialog
// stays open and its loads go on.
void Tstokayarinti::done(int sonuc) {
    if (sonuc == QDialog::Accepted &&
        (adet->value() < kEnAzMiktar || adet->value() > kEnCokMiktar)) {
        MesajGoster(kMiktarAraligi, mtUyari);
        adet->setFocus();
        adet->selectAll();
        return;
    }
    // Closing cancels the download; a finishing worker then touches nothing of the dialog.
    *iptal_ = true;
    QDialog::done(sonuc);
}

// Must be called before the dialog is shown, since the first showing starts the search. A second
// call replaces the numbers and the login data but does not build another grid.
void Tstokayarinti::muadilleriGoster(const QStringList& oemler, const TSonucBilgisi& bilgi) {
    oemler_ = oemler;
    muadilBilgisi_ = bilgi;
    if (muadilIzgarasi) return;
    auto* baslik = new QLabel(QStringLiteral("Muadiller"), this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    const IzgaraTanimi tanim{
        .ad = "muadilIzgarasi",
        .duzenAdi = "muadiller",
        .kolonlar =
            kolonlarSec(sutunlar(Tablo::Parca),
                        {{"DURUM"}, {"URETICIKODU"}, {"DIGERADI", 1}, {"ADI"}, {"NETFIYAT"}}),
        .bosMetin = oemler_.isEmpty() ? QStringLiteral("Bu parçanın OEM numarası yok.")
                                      : QStringLiteral("Muadiller aranıyor…"),
        .programSimgeleri = true,
    };
    // Built without a table; the rows are bound when the search has finished.
    muadilIzgarasi = izgaraKur(this, tanim, bilgi.Sirano(), nullptr, this).gorunum;
    muadilIzgarasi->setMinimumHeight(120);
    baslik->setBuddy(muadilIzgarasi);
    baslik->setText(QStringLiteral("&Muadiller"));
    // The cast holds because the constructor installs a QVBoxLayout as the dialog's layout.
    auto* dikey = static_cast<QVBoxLayout*>(layout());
    // Under the picture, above the amounts.
    const int yer = dikey->indexOf(ProgressBar1) + 1;
    dikey->insertWidget(yer, baslik);
    dikey->insertWidget(yer + 1, muadilIzgarasi, 1);
    // Makes room for the list, so that it does not take its height from the picture.
    resize(width(), height() + 160);
    auto sec = [this](int satir) {
        if (satir < 0) return;
        secilenMuadil_ = satir;
        done(kMuadilSecildi);
    };
    // A double-click and the filter's Enter end the same way: the row is stored first, then the
    // dialog closes with kMuadilSecildi, which tells the caller to read it.
    connect(muadilIzgarasi, &IzgaraGorunumu::ciftTiklandi, this, sec);
    muadilIzgarasi->installEventFilter(this);
}

// Does nothing without the list, OEM numbers or a connection. The worker uses a clone of the
// connection and copies of the inputs, and writes into shared objects that the finishing step
// reads.
void Tstokayarinti::MuadilleriYukle() {
    if (!muadilIzgarasi || oemler_.isEmpty() || !_bag) return;
    auto klon = std::shared_ptr<SunucuBaglantisi>(_bag->klonla());
    auto tablo = std::make_shared<BellekTablo>();
    auto sonuc = std::make_shared<YuklemeSonucu>();
    ArkaPlandaCalistir(
        this,
        [klon, tablo, sonuc, oemler = oemler_, stokno = _stokno, bilgi = muadilBilgisi_] {
            *sonuc = MuadilleriAl(oemler, stokno, *klon, bilgi, *tablo);
        },
        [this, tablo, sonuc] {
            // A closed dialog ignores the answer, so the table its caller may have taken over is
            // not changed afterwards.
            if (*iptal_) return;
            // The grid must let go of the table before its contents are replaced, and is bound
            // again once the new rows and columns are in place.
            muadilIzgarasi->ayir();
            *muadiller_ = std::move(*tablo);
            muadilIzgarasi->bagla(muadiller_.get());
            // Said in the list: the dialog is for the part, and works without them.
            muadilIzgarasi->setBosMetin(!sonuc->tamam()
                                            ? QStringLiteral("Muadiller alınamadı.")
                                            : QStringLiteral("Bu parçanın muadili bulunamadı."));
            muadilIzgarasi->sayilariSigdir();
            // Emitted after a failed search as well, so a listener learns that the search is over,
            // not that it found something.
            emit muadillerBitti();
        });
}

// Loads the picture on a worker over a cloned connection. The worker touches no widget: progress
// goes to the interface thread as small posted functions, and the decoded image is handed over in
// a shared object.
void Tstokayarinti::ResimGoster() {
    if (!_bag) return;
    auto klon = std::shared_ptr<SunucuBaglantisi>(_bag->klonla());
    auto iptal = iptal_;
    const int stokno = _stokno;
    QPointer<Tstokayarinti> bu(this);
    auto resim = std::make_shared<QImage>();
    auto baglanamadi = std::make_shared<bool>(false);
    // The flag is tested when the posted function runs and not when it is sent, because the dialog
    // may close in between.
    auto arayuzde = [bu, baglam = QPointer<QObject>(this), iptal](auto is) {
        ArayuzeGonder(baglam, [bu, iptal, is] {
            if (!*iptal) is(bu.data());
        });
    };
    ArkaPlandaCalistir(
        this,
        [klon, iptal, stokno, resim, arayuzde, baglanamadi] {
            if (*iptal) return;
            // Any failure but the connection's keeps the placeholder, without a message.
            const auto sonuc = SunucudaCalistir(*klon, [&](TServerMethods1Client& vekil) {
                if (*iptal) return;
                qint64 boy = 0;
                VeriAkisi akis = vekil.ResimVer5(stokno, boy);
                if (boy > 0)
                    arayuzde([boy](Tstokayarinti* d) {
                        // The progress bar counts in int, so a larger size is cut to INT_MAX.
                        d->ProgressBar1->setRange(0,
                                                  static_cast<int>(std::min<qint64>(boy, INT_MAX)));
                        d->ProgressBar1->setValue(0);
                        d->ProgressBar1->setVisible(true);
                    });
                QByteArray tampon;
                if (boy != 0 && !*iptal)
                    AkisiOku(akis, boy, [&](const char* blok, qint64 n) {
                        tampon.append(blok, n);
                        // The size is copied at this moment; the buffer belongs to the worker and
                        // may grow before the interface reads the number.
                        arayuzde([toplam = tampon.size()](Tstokayarinti* d) {
                            d->ProgressBar1->setValue(static_cast<int>(toplam));
                        });
                        return !*iptal;
                    });
                // Decoded only when complete: 30000 bytes of an announced 50000 leave the image
                // null, and the placeholder stays. QImage is used because it can be decoded off
                // the interface thread, while a QPixmap belongs to that thread.
                if (!*iptal && tampon.size() == boy && boy > 0) resim->loadFromData(tampon, "JPEG");
            });
            *baglanamadi = sonuc.durum == SonucDurumu::BaglantiYok;
        },
        [bu, iptal, resim, baglanamadi] {
            // Must come before the dialog pointer is used, which is null once the dialog is gone.
            if (*iptal) return;
            // The connection's message on the interface; any other failure keeps the
            // placeholder without one.
            if (*baglanamadi) MesajGoster(kBaglantiKurulamiyor, mtHata);
            bu->ProgressBar1->setVisible(false);
            if (!resim->isNull()) {
                // Scaled to the label's size at this moment, keeping the proportions.
                bu->Image1->setPixmap(QPixmap::fromImage(*resim).scaled(
                    bu->Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                bu->resimGeldi_ = true;
            }
            // Emitted with or without a picture, but not after a cancel.
            emit bu->resimBitti();
        });
}

}  // namespace velmora
