// The login window against the reference server: every outcome of a login.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "ayarlar.h"
#include "baglanti.h"
#include "denemeveritabani.h"
#include "girisformu.h"
#include "kimlik.h"
#include "mesaj.h"
#include "ortam.h"
#include "referanssunucu.h"
#include "veritabani.h"

using namespace velmora;
using namespace velmora::appserver;

// Runs the login form against a reference server living in the same process and checks what the
// user and the caller would see. initTestCase starts the server on a free port and replaces the
// message boxes, follow-up windows and program exit with handlers that only record; init empties
// those records before each test. A test typically writes a workstation identifier with
// bilgisayar, logs in through girisYap, then compares the recorded messages, windows and exits
// with what it expects. The server, its database and the global configuration are shared by the
// tests, so a test that changes them has to put them back.
class TstGiris : public QObject {
    Q_OBJECT

    QTemporaryDir dizin_;
    // Kept after the server has started because yeniSurum opens a second connection to the same
    // database to change a setting under the running server.
    std::string db_;
    std::unique_ptr<ReferansSunucu> sunucu_;
    int port_ = 0;
    QStringList mesajlar_;
    // Counts requests to end the program. The handler only increments, so the test process
    // survives and girisYap can take the increase as one way an attempt ends.
    int bitisler_ = 0;
    QStringList pencereler_;
    bool cariSecilir_ = true;

    // This workstation's identifier, as the fake disk reports it.
    void bilgisayar(const QString& id) {
        const QString yol = dizin_.filePath(QStringLiteral("kok/sys/block/sda/device/serial"));
        QDir().mkpath(QFileInfo(yol).absolutePath());
        QFile f(yol);
        // WriteOnly truncates, so a shorter identifier leaves no tail of a longer one from an
        // earlier test.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(id.toUtf8());
    }

    // Copies of what the attempt left behind, since the form and connection it came from are gone
    // once girisYap returns.
    struct Sonuc {
        bool kabul = false;
        QString hostName;
    };
    // Logs in through the window as a user would, until the attempt ends.
    Sonuc girisYap(const QString& adi, const QString& sifre, bool hatirla = true) {
        // The connection and the result object are declared before the form that is given them, so
        // they are destroyed after it.
        SunucuBaglantisi bagc;
        bagc.Params[QStringLiteral("HostName")] = yapilandirma().sunucuGenel;
        bagc.Params[QStringLiteral("Port")] = QString::number(port_);
        TSonucBilgisi sbilgi;
        Tgirisform form(bagc, sbilgi);
        // Both spies are attached before the click, so a signal sent during the click itself is
        // counted too.
        QSignalSpy bitti(&form, &Tgirisform::girisBitti);
        QSignalSpy kabul(&form, &QDialog::accepted);
        form.adi->setText(adi);
        form.sifre->setText(sifre);
        form.benihatirla->setChecked(hatirla);
        // A baseline rather than zero, because one test may log in more than once. With one exit
        // already counted, a plain check for a count above 0 would end the next wait at once.
        const int onceBitis = bitisler_;
        form.Button1Click();
        // On a timeout the QTRY macro does a bare return, which would not compile in a function
        // returning Sonuc; the lambda absorbs it. The failure is still recorded, and the lines
        // below run anyway. An attempt ends either with girisBitti or with a request to end the
        // program, so the wait accepts both.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(bitti.count() > 0 || bitisler_ > onceBitis, 15000); }();
        Sonuc s;
        s.kabul = kabul.count() > 0;
        s.hostName = bagc.Params.value(QStringLiteral("HostName"));
        sbilgi_ = sbilgi;
        return s;
    }
    // Belongs to the latest girisYap call; init does not reset it, so read it only after a login
    // in the same test.
    TSonucBilgisi sbilgi_;

  private slots:
    void initTestCase() {
        // Comes first so that later requests for standard paths get Qt's separate test folders
        // rather than the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dizin_.isValid());
        ReferansAyarlari a;
        // Port 0 lets the system pick a free port. The real number is known only after bagla,
        // which is why the configuration is filled in further down.
        a.ag.port = 0;
        db_ = deneme::yeniVeritabani(dizin_, QStringLiteral("giris"));
        a.veritabani = db_;
        a.anahtarDosyasi = dizin_.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        a.parcaSayisi = 200;
        sunucu_ = std::make_unique<ReferansSunucu>(a);
        port_ = sunucu_->sunucu().bagla();
        QVERIFY(port_ > 0);
        sunucu_->sunucu().arkaPlanda();
        auto& y = yapilandirma();
        // Two spellings of the same machine: a login reaches the server through either, yet the
        // HostName left in the connection tells which of the two was chosen.
        y.sunucuGenel = QStringLiteral("localhost");
        y.sunucuYerel = QStringLiteral("127.0.0.1");
        y.port = QString::number(port_);
        y.ipAdresi = QStringLiteral("http://127.0.0.1:%1/").arg(port_);
        ortamiDegistir()->sistemKoku = dizin_.filePath(QStringLiteral("kok"));
        // Records the text and answers at once, so no modal box stops the test waiting for a
        // click.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar_ << m.metin;
            return int(mrTamam);
        };
        ortamiDegistir()->programiBitir = [this] { ++bitisler_; };
        // The windows that may follow a login are replaced by stubs that note their name in
        // pencereler_. The update stub returns false, which stands for a window closed without
        // updating.
        auto& p = girisPencereleri();
        p.guncelleme = [this](QWidget*, SunucuBaglantisi&, int surum) {
            pencereler_ << QStringLiteral("güncelleme %1").arg(surum);
            return false;
        };
        p.yeniKullanici = [this](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) {
            pencereler_ << QStringLiteral("yeni kullanıcı");
        };
        // Answers with cariSecilir_, so a test can play both a user who picks an account and one
        // who leaves without picking.
        p.cariSecimi = [this](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) {
            pencereler_ << QStringLiteral("cari seçimi");
            return cariSecilir_;
        };
        ortamiDegistir()->bekle = [](int) {};
    }
    // Qt Test calls this before each data row as well, so a settings file found after a login was
    // written by that row and not by the one before.
    void init() {
        mesajlar_.clear();
        pencereler_.clear();
        bitisler_ = 0;
        cariSecilir_ = true;
        QFile::remove(velmora::ayarDosyasi());
    }
    // The server is stopped here, while the temporary folder holding its files still exists.
    void cleanupTestCase() {
        ortamiDegistir()->mesaj = {};
        sunucu_.reset();
    }

    void sonuclar_data() {
        QTest::addColumn<QString>("bilgisayarId");
        QTest::addColumn<QString>("adi");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("ayarYazildi");
        const QString hatali =
            QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");
        QTest::newRow("doğru") << "ws-musteri"
                               << "MUSTERI"
                               << "1234" << true << "" << true;
        QTest::newRow("yanlış şifre") << "ws-musteri"
                                      << "MUSTERI"
                                      << "9999" << false << hatali << false;
        QTest::newRow("yanlış ad") << "ws-musteri"
                                   << "AHMET"
                                   << "1234" << false << hatali << false;
        // Refused with the same text as a wrong password, yet the settings file is written. That
        // is why ayarYazildi is a column of its own and cannot be derived from kabul.
        QTest::newRow("pasif") << "ws-pasif"
                               << "PASIF"
                               << "1234" << false << hatali << true;
        QTest::newRow("küçük harfli ad") << "ws-kucuk"
                                         << "KUCUK"
                                         << "1234" << false << hatali << false;
    }
    void sonuclar() {
        QFETCH(QString, bilgisayarId);
        QFETCH(QString, adi);
        QFETCH(QString, sifre);
        QFETCH(bool, kabul);
        QFETCH(QString, mesaj);
        QFETCH(bool, ayarYazildi);
        bilgisayar(bilgisayarId);
        const Sonuc s = girisYap(adi, sifre);
        QCOMPARE(s.kabul, kabul);
        // Compares the whole list, so a second or unexpected message fails too; an empty text in
        // the row means that no message may appear.
        QCOMPARE(mesajlar_, mesaj.isEmpty() ? QStringList{} : QStringList{mesaj});
        QCOMPARE(QFile::exists(velmora::ayarDosyasi()), ayarYazildi);
        // A refused login leaves the program running, so the user can try again.
        QCOMPARE(bitisler_, 0);
        if (kabul) {
            QCOMPARE(sbilgi_.ADI(), adi);
            // The identifier comes back in upper case: the row writes ws-musteri to the fake disk
            // and WS-MUSTERI is expected here.
            QCOMPARE(sbilgi_.BILGISAYARID(), bilgisayarId.toUpper());
            QCOMPARE(sbilgi_.Disip(), QStringLiteral("127.0.0.1"));
            QVERIFY(sbilgi_.CARINO() > 0);
        }
    }

    void ayarYazimi_data() {
        QTest::addColumn<bool>("hatirla");
        QTest::newRow("işaretli") << true;
        QTest::newRow("işaretsiz") << false;
    }
    void ayarYazimi() {
        QFETCH(bool, hatirla);
        bilgisayar(QStringLiteral("WS-MUSTERI"));
        QVERIFY(girisYap(QStringLiteral("MUSTERI"), QStringLiteral("1234"), hatirla).kabul);
        QFile f(velmora::ayarDosyasi());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Exactly this: the key spelled "hatırla" in UTF-8, the value 1 or 0, no password.
        QCOMPARE(f.readAll(), QStringLiteral("[kullanici]\r\nisim=MUSTERI\r\nhatırla=%1\r\n")
                                  .arg(hatirla ? 1 : 0)
                                  .toUtf8());
        // The next opening fills the name only when the box was checked.
        SunucuBaglantisi bagc;
        // A second form with no login: whatever it shows can come only from the settings file just
        // checked.
        TSonucBilgisi sbilgi;
        Tgirisform form(bagc, sbilgi);
        QCOMPARE(form.benihatirla->isChecked(), hatirla);
        QCOMPARE(form.adi->text(), hatirla ? QStringLiteral("MUSTERI") : QString());
    }

    void ilkAcilis() {
        SunucuBaglantisi bagc;
        TSonucBilgisi sbilgi;
        Tgirisform form(bagc, sbilgi);
        QVERIFY(form.adi->text().isEmpty());
        QVERIFY(form.sifre->text().isEmpty());
        // With no settings file the box starts checked, unlike after a saved 0, which ayarYazimi
        // expects to bring it back unchecked.
        QVERIFY(form.benihatirla->isChecked());
        QCOMPARE(form.windowTitle(), QStringLiteral("Giriş"));
        QCOMPARE(form.Button2->text(), QStringLiteral("Vazgeç"));
    }

    // The name and password are those that succeed on WS-MUSTERI, so the workstation alone makes
    // the difference: the new-user window opens and the program is then asked to end.
    void bilinmeyenBilgisayar() {
        bilgisayar(QStringLiteral("WS-BILINMIYOR"));
        girisYap(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        QCOMPARE(pencereler_, QStringList{"yeni kullanıcı"});
        QCOMPARE(bitisler_, 1);
    }

    void yeniSurum() {
        {
            // The block closes this connection before the login starts. The value 3 set here is
            // the number the update stub receives and records as "güncelleme 3".
            Veritabani db(db_);
            db.yurut("UPDATE ayarlar SET deger = '3' WHERE ad = 'surum'");
        }
        bilgisayar(QStringLiteral("WS-MUSTERI"));
        const Sonuc s = girisYap(QStringLiteral("MUSTERI"), QStringLiteral("yanlış"));
        {
            // Put back before the first comparison: a failing QCOMPARE leaves the function at
            // once, and the later tests would then meet the update window as well.
            Veritabani db(db_);
            db.yurut("UPDATE ayarlar SET deger = '2' WHERE ad = 'surum'");
        }
        // The update window opens before the name and password are looked at; closed
        // without updating, the login goes on.
        QCOMPARE(pencereler_, QStringList{"güncelleme 3"});
        // The one message and the refusal come from the deliberately wrong password, which shows
        // that the login went on after the update window closed.
        QVERIFY(!s.kabul);
        QCOMPARE(mesajlar_.size(), 1);
    }

    void satici() {
        bilgisayar(QStringLiteral("WS-SATICI"));
        QVERIFY(girisYap(QStringLiteral("SATICI"), QStringLiteral("1234")).kabul);
        QCOMPARE(pencereler_, QStringList{"cari seçimi"});
        QCOMPARE(sbilgi_.MusteriTipi(), 1);
        // Same user and password again, but now no account is picked: the login is not accepted
        // and the program is asked to end.
        cariSecilir_ = false;
        pencereler_.clear();
        QVERIFY(!girisYap(QStringLiteral("SATICI"), QStringLiteral("1234")).kabul);
        // The count covers both logins of this test, so 1 also shows that the accepted first one
        // did not end the program.
        QCOMPARE(bitisler_, 1);
    }

    void yerelAgAdresi() {
        bilgisayar(QStringLiteral("WS-MUSTERI"));
        // The external address (127.0.0.1 here) is not the public address: the public one.
        QCOMPARE(girisYap(QStringLiteral("MUSTERI"), QStringLiteral("1234")).hostName,
                 QStringLiteral("localhost"));
        // It is: inside the dealer's network, the LAN address.
        yapilandirma().sunucuGenel = QStringLiteral("127.0.0.1");
        // The two names are swapped so that the LAN address is again distinguishable: localhost in
        // the result can now only be sunucuYerel.
        yapilandirma().sunucuYerel = QStringLiteral("localhost");
        const QString host = girisYap(QStringLiteral("MUSTERI"), QStringLiteral("1234")).hostName;
        // Restored before the comparison, since a failure there would return and leave the swapped
        // addresses to the following tests.
        yapilandirma().sunucuGenel = QStringLiteral("localhost");
        yapilandirma().sunucuYerel = QStringLiteral("127.0.0.1");
        QCOMPARE(host, QStringLiteral("localhost"));
    }

    void sunucuYok() {
        bilgisayar(QStringLiteral("WS-MUSTERI"));
        const QString port = yapilandirma().port;
        // The IP echo answers, the application server doesn't.
        SunucuBaglantisi bagc;
        bagc.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        // Only the connection gets this port; the configured ipAdresi still points at the running
        // server. girisYap is not used because it would fill in the working port.
        bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");
        TSonucBilgisi sbilgi;
        Tgirisform form(bagc, sbilgi);
        QSignalSpy bitti(&form, &Tgirisform::girisBitti);
        form.adi->setText(QStringLiteral("MUSTERI"));
        form.sifre->setText(QStringLiteral("1234"));
        yapilandirma().sunucuGenel = QStringLiteral("localhost");
        form.mantik().sunucuSec(QStringLiteral("x"));
        form.Button1Click();
        QTRY_VERIFY_WITH_TIMEOUT(bitti.count() > 0, 15000);
        QCOMPARE(mesajlar_, QStringList{"Bağlantı Kurulamadı !"});
        // The button has to be usable again after the failure, or the user could not retry without
        // reopening the window.
        QVERIFY(form.Button1->isEnabled());
        yapilandirma().port = port;
    }

    void bosAlanlar() {
        SunucuBaglantisi bagc;
        TSonucBilgisi sbilgi;
        Tgirisform form(bagc, sbilgi);
        // The form is shown because the test sends real key presses and checks where the focus
        // goes.
        form.show();
        QTest::keyClick(form.adi, Qt::Key_Return);
        QCOMPARE(mesajlar_, QStringList{"Lütfen kullanıcı adını giriniz !"});
        form.adi->setText(QStringLiteral("MUSTERI"));
        QTest::keyClick(form.adi, Qt::Key_Return);
        QCOMPARE(form.focusWidget(), form.sifre);
        // The password is still empty, so this asks for it. The list already holds the message
        // about the name, hence last().
        QTest::keyClick(form.sifre, Qt::Key_Return);
        QCOMPARE(mesajlar_.last(), QStringLiteral("Lütfen kullanıcı şifresini giriniz !"));
        QVERIFY(!form.girisSuruyor());
        // Typed input is upper case.
        form.adi->clear();
        // Sent as key presses, as a user would type. The expected text has a plain I, not the
        // dotted capital of Turkish casing.
        QTest::keyClicks(form.adi, QStringLiteral("musteri"));
        QCOMPARE(form.adi->text(), QStringLiteral("MUSTERI"));
    }
};

// Supplies a main with a QApplication, which the form's widgets need, and runs the private slots
// as tests. The moc include after it is needed because a Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TstGiris)
#include "tst_giris.moc"
