/*
 * Two dialogs that mail text to the dealer through the server. Ac or Yeni comes first: it clones
 * the connection and copies the login record, and without that clone the send handlers return at
 * once. A send reads the widgets in the window, hands plain strings by value to a worker, and a
 * static step makes the server calls there from the session snapshot alone. The callback then
 * shows the outcome, lifts the lock and emits a signal. While work runs, a busy flag and the
 * disabled buttons refuse both a second send and closing the window.
 */
#include "iletisim.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "baglanti.h"
#include "dosyakurallari.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "proxim.h"
#include "sinirlar.h"

namespace velmora {

namespace {
// The parent's top-level window is used because its geometry is in screen coordinates, which is
// also what move() expects here. Without a parent the position is left to the window system.
void ustunOrtala(QWidget* pencere) {
    if (QWidget* ust = pencere->parentWidget())
        pencere->move(ust->window()->geometry().center() - pencere->rect().center());
}
// "Gönder" at the left, "Kapat" at the right. Enter in a field presses neither: only the
// button (or its Alt key) sends.
QHBoxLayout* dugmeSatiri(QWidget* pencere, QPushButton*& gonder, QPushButton*& kapat) {
    // Both pointers are written through the references, so the caller can connect the buttons and
    // set their tab order only after this call. The returned layout has no parent until the caller
    // adds it to its own.
    gonder = new QPushButton(QStringLiteral("Gönder"), pencere);
    gonder->setObjectName(QStringLiteral("Button2"));
    kapat = new QPushButton(QStringLiteral("Kapat"), pencere);
    kapat->setObjectName(QStringLiteral("Button1"));
    auto* satir = new QHBoxLayout;
    // A push button inside a QDialog starts as an auto-default one, and Enter in a line edit would
    // then click it.
    for (QPushButton* d : {gonder, kapat})
        d->setAutoDefault(false);
    satir->addWidget(gonder);
    satir->addStretch();
    satir->addWidget(kapat);
    return satir;
}
}  // namespace

// ---- mail -----------------------------------------------------------------------------

Tmailform::Tmailform(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("mailform"));
    setWindowTitle(QStringLiteral("Mail Gönder"));
    setFixedSize(671, 475);
    baslik = new QLineEdit(this);
    baslik->setObjectName(QStringLiteral("baslik"));
    baslik->setFixedWidth(560);
    baslik->setMaxLength(kEnUzunFormAlani);
    konu = new QPlainTextEdit(this);
    konu->setObjectName(QStringLiteral("konu"));
    konu->setFixedSize(560, 324);
    konu->setLineWrapMode(QPlainTextEdit::NoWrap);
    konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of putting a tab character in the text.
    konu->setTabChangesFocus(true);
    auto* dugmeler = dugmeSatiri(this, Button2, Button1);
    auto* izgara = new QGridLayout;
    auto* konuEtiketi = new QLabel(QStringLiteral("Konu:"), this);
    konuEtiketi->setBuddy(baslik);
    auto* mailEtiketi = new QLabel(QStringLiteral("Mail:"), this);
    mailEtiketi->setBuddy(konu);
    izgara->addWidget(konuEtiketi, 0, 0, Qt::AlignRight);
    izgara->addWidget(baslik, 0, 1);
    izgara->addWidget(mailEtiketi, 1, 0, Qt::AlignRight | Qt::AlignTop);
    izgara->addWidget(konu, 1, 1);
    // The server takes the text as its lines joined (virgulluMetin), up to its limit: what
    // is left shows as the user types, and more cannot be typed.
    kalan = new QLabel(this);
    kalan->setObjectName(QStringLiteral("kalan"));
    izgara->addWidget(kalan, 2, 1, Qt::AlignRight);
    // The limit counts the joined form of the text, not what is on screen. It is the same
    // conversion that Button2Click applies before sending, so the two must change together or the
    // count no longer matches what the server gets.
    MetinSiniriKoy(
        konu, kEnUzunMailMetni,
        [](const QString& t) { return virgulluMetin(metinSatirlari(t)).size(); }, kalan);
    auto* y = new QVBoxLayout(this);
    y->addLayout(izgara);
    y->addStretch();
    y->addLayout(dugmeler);
    connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
    setTabOrder(baslik, konu);
    setTabOrder(konu, Button2);
    setTabOrder(Button2, Button1);
    baslik->setFocus();
}

Tmailform::~Tmailform() = default;

// Needed before the first send, since Button2Click does nothing while bag_ is null. With its own
// clone the window does not depend on how long the caller's connection lives. A second call
// replaces both the clone and the record.
void Tmailform::Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi) {
    bag_ = bag.klonla();
    bilgi_.Kopyala(bilgi);
    ustunOrtala(this);
}

// Stops at the missing part that mailEksigi reports. The field is selected and focused before the
// message is shown, so the user can type over it as soon as the message is gone.
bool Tmailform::MailKontrol() {
    switch (mailEksigi(baslik->text(), konu->toPlainText())) {
        case MailEksigi::Baslik:
            baslik->selectAll();
            baslik->setFocus();
            MesajGoster(QStringLiteral("Lütfen Başlık Giriniz !"), mtUyari);
            return false;
        case MailEksigi::Konu:
            konu->selectAll();
            konu->setFocus();
            MesajGoster(QStringLiteral("Lütfen Konu Giriniz !"), mtUyari);
            return false;
        case MailEksigi::Yok:
            break;
    }
    return true;
}

void Tmailform::Button2Click() {
    // MailKontrol stands last because it shows messages: a click during a send, or before Ac, must
    // pass silently.
    if (gonderiliyor_ || !bag_ || !MailKontrol()) return;
    gonderiliyor_ = true;
    Button2->setEnabled(false);
    const QString b = baslik->text();  // as typed, blanks and all
    // Both texts are taken here, in the window's thread, and captured by value. The worker must
    // not touch widgets, and later typing does not change a mail already on its way.
    const QString k = virgulluMetin(metinSatirlari(konu->toPlainText()));
    AnliktaCalistir(
        this, anlikAl(*bag_, bilgi_),
        [b, k](OturumAnligi& anlik) { return MailGonder(anlik, b, k); },
        [this](const YuklemeSonucu& sonuc) {
            // This test is separate from the next one, so after the connection message the code
            // still goes on to the success or failure text.
            if (sonuc.durum == YuklemeSonucu::Durum::BaglantiYok)
                MesajGoster(kBaglantiKurulamiyor, mtHata);
            if (sonuc.tamam())
                MesajGoster(QStringLiteral("Mail Gönderildi !"), mtBilgi);
            else
                MesajGoster(QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"),
                            mtHata);
            // The lock is lifted after the messages and the signal is sent last, so a receiver of
            // gonderimBitti finds the form ready for another send.
            gonderiliyor_ = false;
            Button2->setEnabled(true);
            emit gonderimBitti(sonuc.tamam());
        });
}

// Static, so it cannot reach the window's members from the worker. The account record is fetched
// first because its fields fill the mail's arguments; when it is null the throw stops the step
// before any mail is sent.
YuklemeSonucu Tmailform::MailGonder(OturumAnligi& anlik, const QString& baslik,
                                    const QString& konuMetni) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        const QString idsi = anlik.bilgi.BILGISAYARID();
        const TMobilCariBilgisi* k = vekil.MobilCariBilgisiGetir(0, idsi);
        if (!k) throw SunucuHatasi(QStringLiteral("Cari bilgisi alınamadı"));
        // No password travels in a mail: the server never sends one back.
        vekil.MailGonserCariNormal(idsi, baslik, k->CARIADI(), k->ADRES1(), k->ADRES2(), k->ILCE(),
                                   k->SEHIR(), k->TEL1(), k->FAX1(), k->VERGIDAIRESI(),
                                   k->VERGINO(), k->YETKILI(), k->KULLANICIADI(), QString(),
                                   k->MAIL(), QString(), konuMetni);
    });
}

// Button2 is disabled for the length of a send, so its state serves as the idle test. Closing this
// way ends the dialog as accepted, and since accept() is not overridden the test has to be made
// here.
void Tmailform::Button1Click() {
    if (Button2->isEnabled()) accept();
}

// Ignoring the event keeps the window open until the worker's callback has run. Otherwise
// QDialog's own handler goes on to reject().
void Tmailform::closeEvent(QCloseEvent* olay) {
    if (gonderiliyor_) return olay->ignore();
    QDialog::closeEvent(olay);
}

// Esc arrives here without a close event, so the lock has to be tested a second time.
void Tmailform::reject() {
    if (!gonderiliyor_) QDialog::reject();
}

// ---- requests -------------------------------------------------------------------------

Tkullanicikayit::Tkullanicikayit(QWidget* sahip) : QDialog(sahip) {
    setObjectName(QStringLiteral("kullanicikayit"));
    setFixedSize(705, 514);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    // The object name is more than a label: AlanKontrol finds the required fields by it. A name
    // given here must stay equal to the one zorunluAlanlar() uses, or that field is no longer
    // checked.
    auto alan = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(ad));
        e->setMaxLength(kEnUzunFormAlani);  // the server's limit for a field
        return e;
    };
    firmaadi = alan("firmaadi");
    adres1 = alan("adres1");
    adres2 = alan("adres2");
    ilce = alan("ilce");
    sehir = alan("sehir");
    telefon = alan("telefon");
    fax = alan("fax");
    vd = alan("vd");
    vn = alan("vn");
    yetkili = alan("yetkili");
    kullaniciadi = alan("kullaniciadi");
    sifre = alan("sifre");
    mail = alan("mail");
    kargoambar = alan("kargoambar");
    // The requested password is typed unseen; the box shows it on demand.
    sifre->setEchoMode(QLineEdit::Password);
    sifreGoster = new QCheckBox(QStringLiteral("Şifreyi &göster"), this);
    sifreGoster->setObjectName(QStringLiteral("sifreGoster"));
    // Without focus of its own the box stays out of the tab chain, and a click on it leaves the
    // cursor in the password field.
    sifreGoster->setFocusPolicy(Qt::NoFocus);
    connect(sifreGoster, &QCheckBox::toggled, this, [this](bool goster) {
        sifre->setEchoMode(goster ? QLineEdit::Normal : QLineEdit::Password);
    });
    lblid = new QLabel(this);
    lblid->setTextFormat(Qt::PlainText);
    lblid->setObjectName(QStringLiteral("lblid"));
    // Lets the user select the ID with the mouse and copy it.
    lblid->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* dugmeler = dugmeSatiri(this, Button2, Button1);

    auto* g = new QGridLayout;
    // The row counter is shared by the two helpers below, which capture it by reference and move
    // it on by one per call. The order of the calls is therefore the order on screen.
    int satir = 0;
    auto baslikSatiri = [&](const QString& metin) {
        auto* l = new QLabel(metin, this);
        l->setStyleSheet(QStringLiteral("color: rgb(67, 76, 88); font-size: 15px;"));
        g->addWidget(l, satir++, 0, 1, 3);
    };
    // With a second widget the two sit side by side in columns 1 and 2; alone, the field spans
    // both.
    auto etiketli = [&](const QString& metin, QLineEdit* a, QWidget* b = nullptr) {
        auto* l = new QLabel(metin, this);
        l->setBuddy(a);
        g->addWidget(l, satir, 0, Qt::AlignRight);
        if (b) {
            g->addWidget(a, satir, 1);
            g->addWidget(b, satir, 2);
        } else {
            g->addWidget(a, satir, 1, 1, 2);
        }
        ++satir;
    };
    // The ID label takes row 0 and the first heading row 1, so firmaadi lands in row 2 and ilce
    // and sehir share row 5.
    g->addWidget(lblid, satir++, 0, 1, 3);
    baslikSatiri(QStringLiteral("Firma Bilgileri"));
    etiketli(QStringLiteral("Firma Adı:"), firmaadi);
    etiketli(QStringLiteral("Adres:"), adres1);
    etiketli(QStringLiteral("Adres2:"), adres2);
    etiketli(QStringLiteral("İlçe/Şehir:"), ilce, sehir);
    etiketli(QStringLiteral("Telefon/Fax:"), telefon, fax);
    etiketli(QStringLiteral("Vergi Dairesi / No:"), vd, vn);
    etiketli(QStringLiteral("Yetkili:"), yetkili);
    baslikSatiri(QStringLiteral("Kullanıcı Bilgileri"));
    etiketli(QStringLiteral("Kullanıcı Adı:"), kullaniciadi);
    etiketli(QStringLiteral("Şifre:"), sifre, sifreGoster);
    etiketli(QStringLiteral("Mail:"), mail);
    etiketli(QStringLiteral("Kargo Ambar:"), kargoambar);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    auto* y = new QVBoxLayout(this);
    y->addLayout(g);
    y->addStretch();
    y->addLayout(dugmeler);
    // Neighbours are linked pair by pair: 14 fields give 13 links, the last from mail to
    // kargoambar. The buttons follow after them.
    const auto sira = alanlar();
    for (std::size_t i = 0; i + 1 < sira.size(); ++i)
        setTabOrder(sira[i], sira[i + 1]);
    setTabOrder(sira.back(), Button2);
    setTabOrder(Button2, Button1);
    connect(Button2, &QPushButton::clicked, this, &Tkullanicikayit::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::reject);
}

Tkullanicikayit::~Tkullanicikayit() = default;

// The order is a contract. IstekGonder passes the values on by position, so moving an entry sends
// a value as the wrong argument; index 5 is telefon and index 11 is sifre. The tab order follows
// the same list, and kilitle locks the fields through it.
std::array<QLineEdit*, Tkullanicikayit::kAlanSayisi> Tkullanicikayit::alanlar() const {
    return {firmaadi, adres1, adres2,  ilce,         sehir, telefon, fax,
            vd,       vn,     yetkili, kullaniciadi, sifre, mail,    kargoambar};
}

// This is the subject the server receives. For tyeni it differs from the window title that Yeni
// sets.
QString Tkullanicikayit::istekBasligi(TIstek durum) {
    return durum == TIstek::tyeni ? QStringLiteral("B2B Yeni Kullanıcı İstek")
                                  : QStringLiteral("Şifre Değiştirme İsteği");
}

// The part shared by both modes. It has to run before anything goes to the server, because the
// workers' snapshots are made from bag_ and bilgim_.
void Tkullanicikayit::kur(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi) {
    bag_ = bag.klonla();
    bilgim_.Kopyala(bilgi);
    idsi_ = bilgi.BILGISAYARID();
    lblid->setText(QStringLiteral("Bilgisayar ID: ") + idsi_);
    ustunOrtala(this);
}

// The user and company names come from the login record, so they show at once and the prefill does
// not touch them. The prefill starts last, as it locks the form and needs the clone made by kur.
void Tkullanicikayit::Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi) {
    kur(bag, bilgi);
    kullaniciadi->setText(bilgi.ADI());
    firmaadi->setText(bilgi.CariAdi());
    setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
    durum = TIstek::teski;
    CariBilgisiDoldur();
}

// Makes no server call and clears nothing, so the fields are empty only on a form that has not
// been filled before.
void Tkullanicikayit::Yeni(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi) {
    kur(bag, bilgi);
    setWindowTitle(QStringLiteral("B2B İstek Formu"));
    durum = TIstek::tyeni;
}

// Read-only fields keep their text readable and selectable during the wait. Disabling Button1 does
// more than grey it out: reject() and closeEvent test its state, so this is also what keeps the
// window open.
void Tkullanicikayit::kilitle(bool kilit) {
    mesgul_ = kilit;
    for (QLineEdit* e : alanlar())
        e->setReadOnly(kilit);
    Button2->setEnabled(!kilit);
    Button1->setEnabled(!kilit);
}

void Tkullanicikayit::CariBilgisiDoldur() {
    kilitle(true);
    // The worker fills this and the callback reads it. Shared ownership is needed because this
    // method returns long before either has finished.
    auto kayit = std::make_shared<std::optional<TMobilCariBilgisi>>();
    AnliktaCalistir(
        this, anlikAl(*bag_, bilgim_),
        [kayit](OturumAnligi& anlik) { return CariBilgisiAl(anlik, *kayit); },
        [this, kayit](const YuklemeSonucu& sonuc) {
            // Unlocking must come first: reject() returns at once while Button1 is disabled, so
            // the failure branch below could not close the form.
            kilitle(false);
            if (sonuc.durum == YuklemeSonucu::Durum::BaglantiYok) {
                // The other fields stay empty; the form can still be filled in by hand.
                MesajGoster(kBaglantiKurulamiyor, mtHata);
            } else if (!sonuc.tamam()) {
                // A prefill that fails does not leave a half-made form open.
                SonucuBildir(sonuc);
                reject();
            } else if (*kayit) {
                // Reached only when the server had a record. A successful call without one shows
                // no message and leaves the fields as they were.
                const TMobilCariBilgisi& k = **kayit;
                adres1->setText(k.ADRES1());
                adres2->setText(k.ADRES2());
                ilce->setText(k.ILCE());
                sehir->setText(k.SEHIR());
                telefon->setText(k.TEL1());
                fax->setText(k.FAX1());
                vd->setText(k.VERGIDAIRESI());
                vn->setText(k.VERGINO());
            }
            // Sent on every outcome, also after the form was rejected.
            emit doldurmaBitti();
        });
}

// A null record is no failure here, unlike in MailGonder: kayit just stays empty. A record that is
// found is copied, so the callback does not rely on the pointer the call returned.
YuklemeSonucu Tkullanicikayit::CariBilgisiAl(OturumAnligi& anlik,
                                             std::optional<TMobilCariBilgisi>& kayit) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        if (const TMobilCariBilgisi* k = vekil.MobilCariBilgisiGetir(0, anlik.bilgi.BILGISAYARID()))
            kayit = *k;
    });
}

// Reports one field at a time, the first blank one in the order of zorunluAlanlar(). Text of
// spaces alone counts as blank, though Button2Click sends the values untrimmed. A name without a
// matching field is skipped.
bool Tkullanicikayit::AlanKontrol() {
    for (const ZorunluAlan& z : zorunluAlanlar()) {
        auto* e = findChild<QLineEdit*>(QString::fromUtf8(z.ad));
        if (e && e->text().trimmed().isEmpty()) {
            e->selectAll();
            e->setFocus();
            MesajGoster(z.mesaj, mtUyari);
            return false;
        }
    }
    return true;
}

void Tkullanicikayit::Button2Click() {
    // mesgul_ is also set during the prefill, so a request cannot overtake it.
    if (mesgul_ || !bag_ || !AlanKontrol()) return;
    std::array<QString, kAlanSayisi> degerler;
    const auto a = alanlar();
    for (std::size_t i = 0; i < a.size(); ++i)
        degerler[i] = a[i]->text();  // as typed
    kilitle(true);
    const QString baslik = istekBasligi(durum);
    AnliktaCalistir(
        this, anlikAl(*bag_, bilgim_),
        [baslik, degerler](OturumAnligi& anlik) { return IstekGonder(anlik, baslik, degerler); },
        [this](const YuklemeSonucu& sonuc) {
            // Unlocked before the message, so the form can already be used or closed once the
            // report is answered.
            kilitle(false);
            // No connection: its message, nothing sent. A server error: the error report.
            if (SonucuBildir(sonuc)) MesajGoster(QStringLiteral("İsteğiniz Gönderildi!"), mtBilgi);
            emit gonderimBitti(sonuc.tamam());
        });
}

// d follows the order of alanlar(), from d[0] for firmaadi to d[13] for kargoambar.
YuklemeSonucu Tkullanicikayit::IstekGonder(OturumAnligi& anlik, const QString& baslik,
                                           const std::array<QString, kAlanSayisi>& d) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        vekil.MailGonserCari(anlik.bilgi.BILGISAYARID(), baslik, d[0], d[1], d[2], d[3], d[4], d[5],
                             d[6], d[7], d[8], d[9], d[10], d[11], d[12], d[13]);
    });
}

// kilitle sets the flag and the button together, so both parts of the test hold for as long as
// work runs.
void Tkullanicikayit::closeEvent(QCloseEvent* olay) {
    if (mesgul_ && !Button1->isEnabled()) return olay->ignore();
    QDialog::closeEvent(olay);
}

// Serves the Kapat button, Esc and the base class's close handling alike.
void Tkullanicikayit::reject() {
    if (!Button1->isEnabled()) return;
    QDialog::reject();
}

}  // namespace velmora
