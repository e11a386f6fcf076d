/*
 * Two modal windows that download with a progress bar: one saves a document and opens it, the
 * other fetches a newer program version, has it verified and starts it. Showing a window queues
 * the download, which runs a static function on a worker with its own clone of the connection. The
 * worker puts byte counts into shared atomics that a 50 ms timer turns into text and bar, and its
 * result into a shared struct that bitti() reads afterwards. Exceptions in the transfer come back
 * as an empty durum with the text in hata. The document is tried once per window, the update again
 * on each activation after a failure.
 */
#include "indirme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

#include "arkaplan.h"
#include "baglanti.h"
#include "dosyakurallari.h"
#include "imza.h"
#include "komut.h"
#include "mesaj.h"
#include "ortak.h"
#include "proxim.h"
#include "yerlesim.h"

namespace velmora {

namespace {

const QString kPencereBasligi = QStringLiteral("Dosya İndir");

// Received and announced bytes, written by the worker and read by the window's timer.
struct Ilerleme {
    // Atomics let the timer read without a lock. A size of 0 means that nothing has been reported
    // yet, and the readers then leave the display alone.
    std::atomic<qint64> alinan{0}, boyut{0};
};

QLabel* mesajEtiketi(QWidget* ust, int piksel) {
    auto* l = new QLabel(ust);
    l->setObjectName(QStringLiteral("sLabel1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(piksel);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(67, 76, 88);"));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);  // a document's description comes from the server
    return l;
}

QLabel* bilgiEtiketi(QWidget* ust) {
    auto* l = new QLabel(ust);
    l->setObjectName(QStringLiteral("bilgi"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    l->setFont(f);
    // A long error wraps, and the window grows to show all of it.
    l->setWordWrap(true);
    // Error texts can quote a file name chosen by the server, which must show as typed and not as
    // markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// After a failure: the heading says so, the bar shows nothing done, and the window fits its
// texts (never wider than the screen it is on).
void basarisiz(QDialog* d, QLabel* baslik, QProgressBar* cubuk, const QString& metin) {
    // adjustSize measures what is visible at that moment, so callers set the detail text and show
    // the Kapat button before they call this.
    baslik->setText(metin);
    cubuk->setValue(0);
    d->adjustSize();
    ekranaSigdir(d);
}

// The bar counts bytes while they fit its range, else in proportion.
void cubukYaz(QProgressBar* cubuk, qint64 alinan, qint64 boyut) {
    // Also keeps the division below from dividing by zero.
    if (boyut <= 0) return cubuk->setValue(0);
    // For 1000 bytes the maximum is 1000 and 250 received shows as 250. For 3,000,000,000 bytes it
    // is capped at 2,147,483,647, and half of them shows as 1,073,741,823.
    const int azami = static_cast<int>(std::min<qint64>(boyut, INT_MAX));
    cubuk->setMaximum(azami);
    cubuk->setValue(static_cast<int>(alinan * azami / boyut));
}

// Called from the constructors, before the first show, because changing the flags of a visible
// window hides it. The flags replace the dialog's default ones, leaving a title and a close
// button.
void aracPenceresiYap(QDialog* d) {
    d->setWindowTitle(kPencereBasligi);
    d->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setModal(true);
}

// In the middle of the screen, whatever opened it.
void ekranOrtasinda(QWidget* w) {
    // Uses the window's current size, so it is called once the window is being shown and its
    // layout has given it one.
    w->move(ekranAlani(w).center() - w->rect().center());
}

}  // namespace

// ---- the document -------------------------------------------------------------------

Tbelgeindir::Tbelgeindir(QWidget* sahip, int sirano, const QString& aciklama,
                         const TSonucBilgisi& bilgi_, std::unique_ptr<SunucuBaglantisi> baglanti)
    : QDialog(sahip),
      sirano_(sirano),
      aciklama_(aciklama),
      baglanti_(std::move(baglanti)),
      iptal_(std::make_shared<std::atomic<bool>>(false)) {
    // The window takes over the connection it is given. The cancel flag is shared with the worker,
    // which may still be running when the window is gone.
    bilgim_.Kopyala(bilgi_);
    setObjectName(QStringLiteral("belgeindir"));
    aracPenceresiYap(this);
    setMinimumSize(494, 272);
    sLabel1 = mesajEtiketi(this, 20);
    sLabel1->setText(QStringLiteral("Belge: ") + aciklama + QLatin1Char('\n') +
                     QStringLiteral("İndiriliyor") + QLatin1Char('\n') +
                     QStringLiteral("Lütfen Bekleyiniz...!"));
    bilgi = bilgiEtiketi(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button1 = new QPushButton(QStringLiteral("Kapat"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* alt = new QHBoxLayout(Panel1);
    alt->setContentsMargins(0, 0, 0, 0);
    alt->addStretch();
    alt->addWidget(Button1);
    // The panel with the Kapat button appears only after a failure; a success closes the window by
    // itself.
    Panel1->hide();
    auto* y = new QVBoxLayout(this);
    y->addWidget(sLabel1, 1);
    y->addWidget(bilgi);
    y->addWidget(ProgressBar1);
    y->addWidget(Panel1);
    connect(Button1, &QPushButton::clicked, this, &Tbelgeindir::Button1Click);
    ilerlemeSaati_ = new QTimer(this);
    // The timer gets its handler in BelgeyiIndir, where the counters it reads are created.
    ilerlemeSaati_->setInterval(50);
}

// The worker holds its own share of the flag, so it can still read it after this object is
// destroyed.
Tbelgeindir::~Tbelgeindir() {
    // A download still running stops at its next block and leaves no file.
    iptal_->store(true);
}

void Tbelgeindir::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Comes after the base class's handler, which may place the dialog itself.
    ekranOrtasinda(this);
    // The first showing starts the download, once.
    QTimer::singleShot(0, this, &Tbelgeindir::BelgeyiIndir);
}

void Tbelgeindir::BelgeyiIndir() {
    // indirildi is set after a failure too, so showing the window again does not start a second
    // attempt. Without a connection nothing is started.
    if (indirildi || calisiyor_ || !baglanti_) return;
    calisiyor_ = true;
    ProgressBar1->setValue(0);
    auto ilerleme = std::make_shared<Ilerleme>();
    auto sonuc = std::make_shared<BelgeIndirmeSonucu>();
    // The worker gets a connection of its own and keeps it alive through the lambda, whatever
    // happens to the window.
    std::shared_ptr<SunucuBaglantisi> klon(baglanti_->klonla());
    const QString masaustu = IndirmeKlasoru();
    // Drops the handler of an earlier run, which would go on showing that run's counters.
    ilerlemeSaati_->disconnect();
    connect(ilerlemeSaati_, &QTimer::timeout, this, [this, ilerleme] {
        const qint64 boyut = ilerleme->boyut.load();
        if (boyut <= 0) return;
        const qint64 alinan = ilerleme->alinan.load();
        bilgi->setText(aktarimBilgisi(alinan, boyut));
        cubukYaz(ProgressBar1, alinan, boyut);
    });
    ilerlemeSaati_->start();
    ArkaPlandaCalistir(
        this,
        [klon, sirano = sirano_, bilgi = bilgim_, masaustu, ilerleme, sonuc, iptal = iptal_] {
            *sonuc = BelgeIndir(
                *klon, sirano, bilgi, masaustu,
                [ilerleme](qint64 alinan, qint64 boyut) {
                    // The size is stored before the count, so a reader that sees received bytes
                    // also finds a size to measure them against.
                    ilerleme->boyut = boyut;
                    ilerleme->alinan = alinan;
                },
                iptal.get());
        },
        [this, ilerleme, sonuc] {
            // The last tick can be up to 50 ms old, so the final numbers are written once more by
            // hand after the timer has stopped.
            ilerlemeSaati_->stop();
            if (ilerleme->boyut.load() > 0) {
                bilgi->setText(aktarimBilgisi(ilerleme->alinan, ilerleme->boyut));
                cubukYaz(ProgressBar1, ilerleme->alinan, ilerleme->boyut);
            }
            bitti(*sonuc);
        });
}

// Runs on the worker and is static, so it uses its arguments and not the window. The result has
// three forms: a durum from the transfer, Bos when the server has nothing to give, or an empty
// durum with hata filled after an exception.
BelgeIndirmeSonucu Tbelgeindir::BelgeIndir(SunucuBaglantisi& baglanti, int sirano,
                                           const TSonucBilgisi& bilgi, const QString& masaustu,
                                           const AktarimIlerlemesi& ilerleme,
                                           const std::atomic<bool>* iptal) {
    BelgeIndirmeSonucu s;
    try {
        // A single plain attempt: the window shows why it failed.
        baglanti.Open();
        TServerMethods1Client vekil(baglanti);
        qint64 boyut = 0;
        QString ad;
        // The call takes ownership of the record it is given, so it gets a copy and the caller's
        // stays intact.
        auto kopya = std::make_unique<TSonucBilgisi>();
        kopya->Kopyala(bilgi);
        // boyut and ad are filled in by this call; the checks below depend on both.
        VeriAkisi akis = vekil.BelgeIndir2(sirano, boyut, ad, std::move(kopya));
        if (boyut <= 0) {
            s.durum = AktarimDurumu::Bos;
        } else {
            // Tested only once there is a document to save, so an empty answer is reported as Bos
            // even without a folder.
            if (masaustu.isEmpty())
                throw AktarimHatasi(QStringLiteral("KlasorHatasi"),
                                    QStringLiteral("SHGetPathFromIDList failed : invalid pidl"));
            // The server names the file; only a plain name inside the desktop is used.
            const std::optional<QString> guvenli = guvenliDosyaAdi(ad);
            if (!guvenli) {
                QString gorunen = ad;
                // Control characters would disturb the message, so "a", a line break and "b" shows
                // as "a?b". This changes the shown text alone; the name is refused either way.
                for (QChar& c : gorunen)
                    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char('?');
                throw AktarimHatasi(
                    QStringLiteral("DosyaAdiHatasi"),
                    QStringLiteral("Sunucunun verdiği dosya adı kullanılamaz: \"%1\"")
                        .arg(gorunen));
            }
            const QDir klasor(masaustu);
            if (!klasor.exists() && !QDir().mkpath(masaustu))
                throw AktarimHatasi(
                    QStringLiteral("KlasorHatasi"),
                    QStringLiteral("Masaüstü klasörü oluşturulamadı: %1").arg(masaustu));
            const QString yol = klasor.absoluteFilePath(*guvenli);
            // A second test, on the finished path: its parent must be the chosen folder itself. It
            // holds even if the name check above is changed one day.
            if (QFileInfo(yol).absoluteDir() != QDir(klasor.absolutePath()))
                throw AktarimHatasi(QStringLiteral("DosyaAdiHatasi"),
                                    QStringLiteral("Dosya masaüstünün dışına yazılamaz"));
            // Nothing of the user's is replaced (nor a link of that name followed): the
            // document takes the first free name, "name (2).ext" and so on.
            AktarimAyarlari a;
            a.iptal = iptal;
            a.ustuneYazilmaz = true;
            // Receives the path really used, which can differ from yol when that name was taken.
            a.kaydedilen = &s.yol;
            s.durum = AkisiKaydet(akis, boyut, yol, ilerleme, a);
            // Both names are kept so that bitti can tell the user about a change: if "rapor.pdf"
            // exists, istenenAd is "rapor.pdf" and ad becomes "rapor (2).pdf".
            s.ad = QFileInfo(s.yol).fileName();
            s.istenenAd = *guvenli;
        }
    } catch (...) {
        // The empty durum is how bitti recognises an exception, so a half-set value must not
        // remain.
        s.durum.reset();
        s.hata = aktarimHatasiMetni(std::current_exception());
    }
    // Reached after success and failure alike, because the handler above swallows the exception.
    baglanti.Close();
    return s;
}

// Runs in the window after the worker has ended. A success opens or reports the file and closes
// the window; anything else keeps it open with the reason and the Kapat button.
void Tbelgeindir::bitti(const BelgeIndirmeSonucu& sonuc) {
    calisiyor_ = false;
    emit indirmeBitti();
    // An empty durum compares unequal to any status, so an exception cannot pass as a success.
    if (sonuc.durum == AktarimDurumu::Kaydedildi) {
        indirildi = true;
        // The download folder need not be the desktop, so the real path decides which folder the
        // heading names and whether the path is told in a message.
        const bool masaustunde =
            QFileInfo(sonuc.yol).absolutePath() == QDir(MasaustuKlasoru()).absolutePath();
        sLabel1->setText(
            QStringLiteral("Belge: ") + sonuc.ad + QLatin1Char('\n') +
            (masaustunde ? QStringLiteral("Masaüstüne") : QStringLiteral("Belgeler klasörüne")) +
            QLatin1Char('\n') + QStringLiteral("İndirildi"));
        QApplication::beep();
        const QString yer = QDir::toNativeSeparators(sonuc.yol);
        // This test has to come before BelgeyiAc, since the chain is what keeps a program from
        // being opened. At most one of the three messages is shown.
        if (calistirilabilirDosya(sonuc.yol))
            // Opening is the job for documents, never for a program or a script.
            MesajGoster(QStringLiteral("\"%1\" bir program ya da betik olduğu için açılmadı.\n"
                                       "Kaydedildi: %2")
                            .arg(sonuc.ad, yer),
                        mtUyari);
        else if (!BelgeyiAc(sonuc.yol))
            MesajGoster(acilamadiMetni(sonuc.yol), mtUyari);
        else if (sonuc.ad != sonuc.istenenAd || !masaustunde)
            // Another name (a file of that name was there) or another folder: said once.
            MesajGoster(QStringLiteral("Belge kaydedildi: %1").arg(yer), mtBilgi);
        return accept();
    }
    // In order: an exception with its text, an empty answer that needs no detail line, and any
    // other status of the transfer.
    if (!sonuc.durum)
        bilgi->setText(QStringLiteral("Hata: ") + sonuc.hata);
    else if (*sonuc.durum == AktarimDurumu::Bos)
        bilgi->clear();
    else
        bilgi->setText(QStringLiteral("Belge İndirimede Hata"));
    // Shown before basarisiz, so that the new window size includes the button.
    Panel1->show();
    basarisiz(
        this, sLabel1, ProgressBar1,
        QStringLiteral("Belge: ") + aciklama_ + QLatin1Char('\n') + QStringLiteral("İndirilemedi"));
    Button1->setFocus();
    indirildi = true;
}

void Tbelgeindir::closeEvent(QCloseEvent* olay) {
    // Closed during the download: it stops and leaves nothing behind.
    iptal_->store(true);
    QDialog::closeEvent(olay);
}

// Esc comes here without a close event, so the flag is set here as well. Setting it twice does no
// harm.
void Tbelgeindir::reject() {
    iptal_->store(true);
    QDialog::reject();
}

// ---- the program update -------------------------------------------------------------

Tdosyaindir::Tdosyaindir(QWidget* sahip, const SunucuBaglantisi& baglanti, int surum,
                         QByteArray acikAnahtar)
    : QDialog(sahip),
      baglanti_(baglanti.klonla()),
      acikAnahtar_(std::move(acikAnahtar)),
      surum_(surum) {
    setObjectName(QStringLiteral("dosyaindir"));
    aracPenceresiYap(this);
    setMinimumSize(543, 309);
    sLabel1 = mesajEtiketi(this, 27);
    // The last line pairs the offered version with the running one: version 120 offered to a
    // running 118 reads "Version: 120-118".
    sLabel1->setText(QStringLiteral("TALVEKOR Online Sipariş (Velmora) Programının\n"
                                    "Yeni versiyonu indirilecektir\n"
                                    "Lütfen Bekleyiniz...!\n"
                                    "Version: ") +
                     QString::number(surum) + QLatin1Char('-') + QString::number(kProgramSurumu));
    bilgi = bilgiEtiketi(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    Button1 = new QPushButton(QStringLiteral("Kapat"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    auto* y = new QVBoxLayout(this);
    y->addWidget(sLabel1, 1);
    y->addWidget(bilgi);
    y->addWidget(ProgressBar1);
    y->addWidget(Button1, 0, Qt::AlignRight);
    ilerlemeSaati_ = new QTimer(this);
    ilerlemeSaati_->setInterval(50);
}

Tdosyaindir::~Tdosyaindir() = default;

// The text and the button come before basarisiz, which sizes the window to what it shows. Callers
// reach this with calisiyor_ false, so the next activation can try again.
void Tdosyaindir::hata(const QString& metin) {
    bilgi->setText(metin);
    Button1->show();
    basarisiz(this, sLabel1, ProgressBar1, QStringLiteral("Güncelleme yapılamadı"));
    Button1->setFocus();
}

void Tdosyaindir::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    ekranOrtasinda(this);
    // The zero timer lets the showing finish before the download starts, and its call is dropped
    // if the window is destroyed first.
    QTimer::singleShot(0, this, &Tdosyaindir::ProgramIndir);
}

// The first showing usually activates the window too, so this can queue a call beside the one from
// showEvent; the calisiyor_ test in ProgramIndir drops a call that comes during a download.
void Tdosyaindir::changeEvent(QEvent* olay) {
    QDialog::changeEvent(olay);
    // Every activation tries again after a failure.
    if (olay->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        QTimer::singleShot(0, this, &Tdosyaindir::ProgramIndir);
}

void Tdosyaindir::ProgramIndir() {
    // Not while one runs, nor once the new version was started.
    if (calisiyor_ || !isVisible() || result() == QDialog::Accepted) return;
    ProgressBar1->setValue(0);
    // Without a key of the right length no package could be verified, so the download is refused
    // before any contact with the server.
    if (acikAnahtar_.size() != kAcikAnahtarBoyutu)
        return hata(
            QStringLiteral("Bu kurulumda güncelleme anahtarı yok: yeni sürüm doğrulanamayacağı "
                           "için indirilmedi."));
    // An older version than this one is never installed: nothing is even fetched.
    if (surum_ <= kProgramSurumu)
        return hata(QStringLiteral("Sunucunun bildirdiği sürüm (%1) bu programdan (%2) yeni "
                                   "değil: güncelleme yapılmadı.")
                        .arg(surum_)
                        .arg(kProgramSurumu));
    // Set after the early returns above; were it set sooner, a refusal would leave it on and block
    // every later attempt.
    calisiyor_ = true;
    const QString klasor = BelgelerKlasoru();
    QDir().mkpath(klasor);
    // The file has one fixed name in the documents folder, and the same path goes to the worker
    // and then to bitti, which starts the program from it.
    const QString yol = QDir(klasor).absoluteFilePath(kGuncellemeDosyasi);
    auto ilerleme = std::make_shared<Ilerleme>();
    auto sonuc = std::make_shared<GuncellemeSonucu>();
    std::shared_ptr<SunucuBaglantisi> klon(baglanti_->klonla());
    // Needed because attempts repeat: each has its own counters, and an old handler left connected
    // would write the earlier numbers over the new ones.
    ilerlemeSaati_->disconnect();
    connect(ilerlemeSaati_, &QTimer::timeout, this, [this, ilerleme] {
        const qint64 boyut = ilerleme->boyut.load();
        if (boyut <= 0) return;
        bilgi->setText(aktarimBilgisi(ilerleme->alinan, boyut));
        cubukYaz(ProgressBar1, ilerleme->alinan, boyut);
    });
    ilerlemeSaati_->start();
    ArkaPlandaCalistir(
        this,
        [klon, yol, anahtar = acikAnahtar_, ilerleme, sonuc] {
            *sonuc = ProgramiAl(*klon, yol, anahtar, [ilerleme](qint64 alinan, qint64 boyut) {
                ilerleme->boyut = boyut;
                ilerleme->alinan = alinan;
            });
        },
        [this, ilerleme, sonuc, yol] {
            ilerlemeSaati_->stop();
            if (ilerleme->boyut.load() > 0) {
                bilgi->setText(aktarimBilgisi(ilerleme->alinan, ilerleme->boyut));
                cubukYaz(ProgressBar1, ilerleme->alinan, ilerleme->boyut);
            }
            bitti(*sonuc, yol);
        });
}

// The counterpart of BelgeIndir for the program. The size goes to AkisiKaydet unchecked, and an
// empty answer is expected back from there as a status.
GuncellemeSonucu Tdosyaindir::ProgramiAl(SunucuBaglantisi& baglanti, const QString& yol,
                                         const QByteArray& acikAnahtar,
                                         const AktarimIlerlemesi& ilerleme) {
    GuncellemeSonucu s;
    try {
        baglanti.Open();
        TServerMethods1Client vekil(baglanti);
        qint64 boyut = 0;
        VeriAkisi akis = vekil.DosyaIndir(boyut);
        AktarimAyarlari a;
        // These settings ask for the checks on a program package: the key for its signature and
        // the running version to compare with. The statuses they lead to are told apart in bitti.
        a.surumDosyasi = true;
        a.acikAnahtar = acikAnahtar;
        a.calisanSurum = kProgramSurumu;
        // Filled with the package's manifest, from which bitti names the version it turned down.
        a.bildirge = &s.bildirge;
        s.durum = AkisiKaydet(akis, boyut, yol, ilerleme, a);
    } catch (...) {
        s.durum.reset();
        s.hata = aktarimHatasiMetni(std::current_exception());
    }
    baglanti.Close();
    return s;
}

void Tdosyaindir::bitti(const GuncellemeSonucu& sonuc, const QString& yol) {
    // Cleared first, so that each failure below leaves the window ready for another attempt.
    calisiyor_ = false;
    emit indirmeBitti();
    if (!sonuc.durum) return hata(QStringLiteral("Hata: ") + sonuc.hata);
    // Each status but Kaydedildi must return here, because whatever leaves the switch goes on to
    // start the program. A new status needs its own case with a return.
    switch (*sonuc.durum) {
        case AktarimDurumu::Bos:
            return hata(QStringLiteral("Sunucuda yeni sürüm yok."));
        case AktarimDurumu::Eksik:
        case AktarimDurumu::Iptal:
            return hata(QStringLiteral("Dosya İndirimede Hata"));
        case AktarimDurumu::ImzaGecersiz:
            return hata(QStringLiteral(
                "Yeni sürümün imzası doğrulanamadı: program kaydedilmedi ve başlatılmadı."));
        case AktarimDurumu::BaskaProgram:
            return hata(
                QStringLiteral("Sunucunun verdiği paket bu programın değil: program "
                               "kaydedilmedi ve başlatılmadı."));
        // This concerns the version in the package's manifest. ProgramIndir tested the number the
        // window was created with, and the two can differ.
        case AktarimDurumu::EskiSurum:
            return hata(QStringLiteral("Sunucunun verdiği sürüm (%1) bu programdan (%2) yeni "
                                       "değil: eski sürüm kurulmadı.")
                            .arg(sonuc.bildirge.surum)
                            .arg(kProgramSurumu));
        case AktarimDurumu::PaketUyusmuyor:
            return hata(
                QStringLiteral("Paket imzalı bildirgesiyle uyuşmuyor: program "
                               "kaydedilmedi ve başlatılmadı."));
        case AktarimDurumu::Kaydedildi:
            break;
    }
    // Verified: only now may it run.
    QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser | QFileDevice::ExeUser);
    // Started detached, so the new program lives on when this one ends, with the file's own folder
    // as its working directory. If the start fails the window stays open with the path, and
    // result() is not set to accepted, so a retry remains possible.
    if (!QProcess::startDetached(yol, {QStringLiteral("/silent")}, QFileInfo(yol).absolutePath()))
        return hata(QStringLiteral("Hata: ProgramHatasi: Yeni sürüm başlatılamadı: ") +
                    QDir::toNativeSeparators(yol));
    // The new version runs: the caller ends this program.
    accept();
}

}  // namespace velmora
