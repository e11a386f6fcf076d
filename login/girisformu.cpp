/*
 * Shows the login dialog and carries one login attempt from the button to accept(). Button1Click
 * looks up the server address in the background, Devamet sends the login call in the background,
 * and girisTamamlandi decides from the answer whether the dialog closes, stays open or ends the
 * program. suruyor_ keeps a second attempt from starting meanwhile, and iptal_ is the flag shared
 * with the workers that tells them to stop. Once name and password match, they are stored or
 * forgotten according to the check box.
 */
#include "girisformu.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "arkaplan.h"
#include "ayarlar.h"
#include "baglanti.h"
#include "gosterge.h"
#include "kodlar.h"
#include "mesaj.h"
#include "ortak.h"

namespace velmora {

namespace {
const QString kHatali = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// The window's background: a gradient drawn where it shows, without a picture made ahead
// (making one took a tenth of the time to the window's first paint).
class ArkaPlan : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The gradient runs from the top left to the bottom right corner and is computed from the
    // current size at each paint. The base class isn't called, so a text set on this label would
    // not appear.
    void paintEvent(QPaintEvent*) override {
        QPainter r(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(0x4a, 0x23, 0x6b));
        g.setColorAt(1, QColor(0x8e, 0x5c, 0xb8));
        r.fillRect(rect(), g);
    }
};

// The colours are set in the palette: a style sheet costs its parser and a second style
// before the window's first paint.
void beyazYazi(QWidget* w) {
    QPalette renkler = w->palette();
    renkler.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(renkler);
}
}  // namespace

// Creates the widgets, lays them out, connects them, and only then fills in the remembered login.
// iptal_ is held by shared_ptr because a worker may still read it after the form is gone.
Tgirisform::Tgirisform(SunucuBaglantisi& bagim, TSonucBilgisi& bilgim, QWidget* ust)
    : QDialog(ust),
      bagim_(bagim),
      bilgim_(bilgim),
      mantik_(std::make_unique<GirisMantigi>(bagim, bilgim)),
      iptal_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("girisform"));
    setWindowTitle(QStringLiteral("Giriş"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating, false);

    Image1 = new ArkaPlan(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    RxLabel1 = new QLabel(yapilandirma().iletisim, this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setAlignment(Qt::AlignCenter);
    RxLabel1->setWordWrap(true);
    QFont iletisimYazisi = font();
    iletisimYazisi.setPixelSize(16);
    iletisimYazisi.setBold(true);
    RxLabel1->setFont(iletisimYazisi);
    beyazYazi(RxLabel1);

    auto etiket = [this](const QString& metin, const char* ad) {
        auto* l = new QLabel(metin, this);
        l->setObjectName(QLatin1String(ad));
        // White bold text on orange, 3 px inside.
        QPalette renkler = l->palette();
        renkler.setColor(QPalette::Window, QColor(0xf3, 0x9c, 0x12));
        renkler.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(renkler);
        // A label doesn't paint its Window colour by itself; without this the orange would not
        // show.
        l->setAutoFillBackground(true);
        QFont kalin = l->font();
        kalin.setBold(true);
        l->setFont(kalin);
        l->setMargin(3);
        return l;
    };
    Label1 = etiket(QStringLiteral(" Kullanıcı Adı:"), "Label1");
    adi = new QLineEdit(this);
    adi->setObjectName(QStringLiteral("adi"));
    BuyukHarfZorla(adi);
    Label2 = etiket(QStringLiteral(" Şifre:"), "Label2");
    sifre = new QLineEdit(this);
    sifre->setObjectName(QStringLiteral("sifre"));
    sifre->setEchoMode(QLineEdit::Password);
    BuyukHarfZorla(sifre);
    benihatirla = new QCheckBox(QStringLiteral("Beni hatırla"), this);
    benihatirla->setObjectName(QStringLiteral("benihatirla"));
    // This stands when there is no settings file; otherwise the stored choice replaces it below.
    benihatirla->setChecked(true);
    beyazYazi(benihatirla);
    Button1 = new QPushButton(QStringLiteral("Giriş"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // QDialog clicks an autoDefault button on Enter, even from the check box. With it off on both
    // buttons, Enter acts only through eventFilter.
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    RxGIFAnimator1 = new EtkinlikGostergesi(this);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));

    auto* izgara = new QGridLayout(this);
    izgara->setContentsMargins(24, 20, 24, 20);
    izgara->setVerticalSpacing(10);
    izgara->addWidget(RxLabel1, 0, 0, 1, 3);
    izgara->addWidget(Label1, 1, 0);
    izgara->addWidget(adi, 1, 1, 1, 2);
    izgara->addWidget(Label2, 2, 0);
    izgara->addWidget(sifre, 2, 1, 1, 2);
    izgara->addWidget(benihatirla, 3, 1, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(RxGIFAnimator1);
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    izgara->addLayout(dugmeler, 4, 0, 1, 3);
    // The background is not in the layout, so it is placed by hand: beneath its siblings, and
    // sized from rect() only after adjustSize() has settled the dialog's size.
    Image1->lower();
    setMinimumWidth(420);
    adjustSize();
    Image1->setGeometry(rect());

    adi->installEventFilter(this);
    sifre->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);

    // Opening: the remembered name, and the password from the keychain.
    const KullaniciAyarlari a = ayarlariOku();
    if (a.dosyaVar) {
        benihatirla->setChecked(a.hatirla);
        if (a.hatirla) {
            adi->setText(a.isim);
            // This can hold up the constructor for about three seconds, the limit in bekle, when
            // the keychain is slow. With no password found the field stays empty.
            if (!a.isim.isEmpty()) sifre->setText(sifreOku(a.isim));
        }
    }
    adi->setFocus();
}

// A worker still running holds its own copy of the pointer, so it can see the flag after the form
// is destroyed.
Tgirisform::~Tgirisform() {
    *iptal_ = true;
}

// Enter in the name field moves on to the password, and Enter there starts the login. A text of
// spaces counts as empty and gets a warning instead. Returning true swallows the key, so neither
// the field nor the dialog handles it again; during a running attempt Enter in the password field
// does nothing.
bool Tgirisform::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (nesne == adi) {
                if (adi->text().trimmed().isEmpty()) {
                    QApplication::beep();
                    MesajGoster(QStringLiteral("Lütfen kullanıcı adını giriniz !"), mtUyari);
                    adi->selectAll();
                    adi->setFocus();
                } else {
                    sifre->selectAll();
                    sifre->setFocus();
                }
                return true;
            }
            if (nesne == sifre) {
                if (sifre->text().trimmed().isEmpty()) {
                    QApplication::beep();
                    MesajGoster(QStringLiteral("Lütfen kullanıcı şifresini giriniz !"), mtUyari);
                    sifre->selectAll();
                    sifre->setFocus();
                } else if (!suruyor_) {
                    Button1Click();
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tgirisform::reject() {
    // The close box: the window ends without OK, and the program with it (GirisYap).
    *iptal_ = true;
    QDialog::reject();
}

void Tgirisform::Button2Click() {
    *iptal_ = true;
    ProgramiBitir();
}

void Tgirisform::Button1Click() {
    // The disabled button stops clicks, and this check stops any other call while an attempt runs.
    if (suruyor_) return;
    suruyor_ = true;
    Button1->setText(QStringLiteral("Bağlanıyor..."));
    Button1->setEnabled(false);
    RxGIFAnimator1->GosterAnim();
    // The worker fills this string and the completion lambda reads it; both share ownership. The
    // worker's lambda captures copies and not the form, so it doesn't depend on the form's
    // lifetime.
    auto sonuc = std::make_shared<QString>();
    const QString ipAdresi = yapilandirma().ipAdresi;
    auto iptal = iptal_;
    ArkaPlandaCalistir(
        this, [sonuc, ipAdresi, iptal] { *sonuc = disAdresiOku(ipAdresi, *iptal); },
        [this, sonuc] {
            Button1->setText(QStringLiteral("Giriş!"));
            RxGIFAnimator1->GizleDurdur();
            Devamet(*sonuc);
        });
}

// Second step of the attempt. A blank address means the lookup gave nothing, and the attempt ends
// here with the form ready for another try.
void Tgirisform::Devamet(const QString& disAdres) {
    if (disAdres.trimmed().isEmpty()) {
        MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !"), mtHata);
        bosta();
        return;
    }
    mantik_->sunucuSec(disAdres);
    RxGIFAnimator1->GosterAnim();
    // An optional left empty means the login call failed; has_value() carries that on to
    // girisTamamlandi.
    auto kayit = std::make_shared<std::optional<TSonucBilgisi>>();
    // The worker gets its own connection and values; the answer is written here, on this
    // thread, when it arrives.
    auto klon =
        std::shared_ptr<SunucuBaglantisi>(mantik_->girisBaglantisi(adi->text(), sifre->text()));
    const QString ipAdresi = mantik_->yapilandirmasi().ipAdresi;
    auto iptal = iptal_;
    ArkaPlandaCalistir(
        this,
        [kayit, klon, ipAdresi, iptal] {
            *kayit = GirisMantigi::girisCagrisi(*klon, ipAdresi, *iptal);
        },
        [this, kayit] {
            // The answer is applied first, since girisTamamlandi decides by mantik_ and bilgim_.
            if (*kayit) mantik_->girisiUygula(**kayit);
            girisTamamlandi(kayit->has_value());
        });
}

// The checks run in a fixed order: connection, version, known computer, name and password, active
// account, customer choice. The first one that fails ends the attempt or the program, and later
// ones are not reached.
void Tgirisform::girisTamamlandi(bool basarili) {
    RxGIFAnimator1->GizleDurdur();
    if (!basarili) {
        MesajGoster(QStringLiteral("Bağlantı Kurulamadı !"), mtHata);
        Button1->setEnabled(true);
        adi->selectAll();
        adi->setFocus();
        suruyor_ = false;
        emit girisBitti();
        return;
    }
    auto& pencereler = girisPencereleri();
    // The update window opens only when the versions differ. If it returns true the program ends;
    // if false, the login goes on with the present version.
    if (mantik_->surumFarkli() && pencereler.guncelleme(this, bagim_, bilgim_.Version()))
        return ProgramiBitir();
    // For an unknown computer the program ends after the new-user window, whatever was done there;
    // the typed name and password are not checked.
    if (mantik_->bilgisayarBilinmiyor()) {
        pencereler.yeniKullanici(this, bagim_, bilgim_);
        return ProgramiBitir();
    }
    const auto karar = mantik_->kimlikKarari(adi->text(), sifre->text());
    // Returning before the save keeps a mistyped password from replacing the stored one.
    if (karar == GirisMantigi::Karar::Hatali) return hatali();
    // Name and password matched: remembered whatever AKTIF says.
    try {
        // The file is written first, so when it throws the keychain stays untouched and the login
        // stops. The keychain results are ignored: a password that could not be stored doesn't
        // block the login.
        ayarlariYaz(adi->text(), benihatirla->isChecked());
        if (benihatirla->isChecked())
            sifreSakla(adi->text(), sifre->text());
        else
            sifreSil(adi->text());
    } catch (const std::exception& h) {
        HataRaporu(QString::fromUtf8(h.what()));
        bosta();
        return;
    }
    // An inactive account gets the same message as a wrong password, though its login has been
    // remembered by now.
    if (karar == GirisMantigi::Karar::Pasif) return hatali();
    if (saticiMi(bilgim_.MusteriTipi())) {
        // Leaving the customer choice without a selection ends the program rather than returning
        // to the form.
        if (!pencereler.cariSecimi(this, bagim_, bilgim_)) return ProgramiBitir();
    }
    suruyor_ = false;
    emit girisBitti();
    accept();
}

// Leaves the name selected, so that typing replaces it at once.
void Tgirisform::hatali() {
    MesajGoster(kHatali, mtUyari);
    bosta();
    adi->selectAll();
    adi->setFocus();
}

// Puts the form back to its idle state after a failed attempt. Until suruyor_ is cleared,
// Button1Click returns at once and no new attempt can start.
void Tgirisform::bosta() {
    Button1->setEnabled(true);
    Button1->setText(QStringLiteral("Giriş"));
    suruyor_ = false;
    emit girisBitti();
}

}  // namespace velmora
