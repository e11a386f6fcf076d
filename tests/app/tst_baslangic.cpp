// The main window's start-up loads against the reference server (through a relay that
// writes down every call): their order, what each shows, the opening advertisements and
// where a click on one leads, and the sequence ending on an error of the scrolling text.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "Unit1.h"
#include "acilinca.h"
#include "acilisreklam.h"
#include "banner.h"
#include "denemesunucusu.h"
#include "istekkaydi.h"
#include "kayanyazi.h"
#include "mesaj.h"
#include "modeldenetcisi.h"
#include "ortam.h"
#include "sekmeler.h"
#include "stoksekmesi.h"
#include "veritabani.h"

using namespace velmora;

namespace {
// Drives the real main window against a test server behind a recording relay, and checks what
// start-up leaves in the window, the call log and the captured messages. Deneme is the setup for
// one test: it points the connection at the relay, sets customer 2 and answers message boxes
// itself. A test changes data or relay answers first, then calls BaslangicYukle and waits for
// baslangicBitti before comparing. Handlers for the advertisement window are registered before the
// loads start, because that window opens during them. The test that closes the window early builds
// the same pieces by hand, since it must delete the window itself.
struct Deneme {
    DenemeSunucusu sunucu{300};
    Kayitci kayit;
    // The relay needs the server's port and the recorder's decision function, so both are
    // declared, and therefore built, before it. The window comes later still and is destroyed
    // before the relay it calls.
    AktaranSunucu aktaran{sunucu.port, kayit.karar()};
    TForm1 f;
    QList<MesajIstegi> mesajlar;
    ModelDenetcileri denetciler = modelleriDenetle(f);

    Deneme() {
        sunucu.baglantiKur(f.bagc);
        // Set after baglantiKur so that the relay's port is the one that stands; with the server's
        // own port the calls would bypass the recorder.
        f.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        f.sbilgi.setCARINO(2);
        f.sbilgi.setADI(QStringLiteral("MUSTERI"));
        f.resize(1300, 800);
        f.show();
        // Keeps each message for the test to count and answers OK at once, so no box waits for a
        // user.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
    }
    // The handler captures this object, so it is removed before the message list it writes to is
    // gone.
    ~Deneme() { ortamiDegistir()->mesaj = {}; }
    // Reads the first column of the first row over a connection of its own, which suits the
    // single-row COUNT and SUM queries used for expected values.
    qint64 sayi(const std::string& sorgu) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, sorgu);
        s.adim();
        return s.tamsayi(0);
    }
    QString baslik(const char* sayfa) { return f.sPageControl1->baslik(f.sayfa(sayfa)); }
};
}  // namespace

class TstBaslangic : public QObject {
    Q_OBJECT
  private slots:
    void siraVeIcerik() {
        Deneme d;
        QStringList basliklar;
        QString reklamKonumu;
        acilincaYap<Tacilisreklam>([&](Tacilisreklam* w) {
            // Captions are read while the advertisement is still open, which shows that the
            // balloons arrived before it. The window pointer is copied because the enclosing
            // handler has returned by the time the signal fires.
            auto bak = [&, w] {
                basliklar =
                    QStringList{d.baslik("ssepet"), d.baslik("syeniler"), d.baslik("skampanyali"),
                                d.baslik("sTabSheetduyuru"), d.baslik("sTabbakiyeler")};
                reklamKonumu = w->Label2->text();
                QTest::keyClick(w, Qt::Key_Escape);
            };
            // With no load running there may be no further yuklendi to wait for, so the check runs
            // immediately.
            if (!w->yukleniyor()) return bak();
            QObject::connect(w, &Tacilisreklam::yuklendi, w, bak);
        });
        QSignalSpy bitti(&d.f, &TForm1::baslangicBitti);
        d.f.BaslangicYukle();
        QVERIFY(bitti.wait(15000));
        const auto sira = d.kayit.sira();
        QVERIFY(sira.size() >= 4);
        // Only the first four calls have a fixed order here; whatever the advertisement window
        // requests comes after them and is left open.
        QCOMPARE(std::vector<std::string>(sira.begin(), sira.begin() + 4),
                 (std::vector<std::string>{"KayanYaziGetir", "BannerResimVer", "AcilisReklamAdet",
                                           "BalonGetir"}));
        // What each load shows.
        QVERIFY(d.f.kayanyazi->ogeVar());
        QVERIFY(d.f.kayanyazi->calisiyor());
        QVERIFY(d.f.kayanyazi->gorunenMetin().contains(QStringLiteral("TALVEKOR")));
        QVERIFY(d.f.RxGIFAnimator1->indirilmis());
        QCOMPARE(d.f._acilisadet, 3);
        QCOMPARE(reklamKonumu, QStringLiteral("1 / 3"));
        // The balloons match the data.
        const qint64 bakiye = d.sayi(
            "SELECT SUM(l.kalan) FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno "
            "WHERE o.carino = 2 AND l.kalan > 0 AND o.durum < 7");
        // Each caption is the number, an equals sign and the title, so four cart rows give
        // "4=Sepet". The order must match the list filled in the advertisement handler.
        QCOMPARE(
            basliklar,
            (QStringList{
                QString::number(d.sayi("SELECT COUNT(*) FROM sepet WHERE carino = 2")) + "=Sepet",
                QString::number(d.sayi("SELECT COUNT(*) FROM stoklar WHERE yeni > 0")) +
                    "=Yeni Stoklar",
                QString::number(d.sayi("SELECT COUNT(*) FROM stoklar WHERE kampfiyat > 0")) +
                    "=Kampanyalı",
                QString::number(d.sayi("SELECT COUNT(*) FROM duyurular")) + "=Duyurular",
                QString::number(bakiye) + "=Bakiyeler"}));
        QVERIFY(d.mesajlar.isEmpty());
    }

    void reklamTiklamasi_data() {
        QTest::addColumn<int>("ileri");  // Next presses before the click
        QTest::addColumn<QString>("sayfa");
        QTest::newRow("kampanya") << 0 << "skampanyali";
        QTest::newRow("yeni") << 1 << "syeniler";
        QTest::newRow("stok araması") << 2 << "sstoklistesi";
    }
    void reklamTiklamasi() {
        QFETCH(int, ileri);
        QFETCH(QString, sayfa);
        Deneme d;
        QString arama;
        acilincaYap<Tacilisreklam>([&arama, ileri](Tacilisreklam* w) {
            // The counter is shared because the step runs again on each yuklendi, after the
            // function that created it has returned.
            auto kalan = std::make_shared<int>(ileri);
            // Each load's end takes the next step: page on, or click the picture.
            auto adim = [w, kalan, &arama] {
                if (w->yukleniyor()) return;
                // The old value is tested before it drops: with ileri at 2, the first two finished
                // loads see 2 and 1 and page on, and the third sees 0 and clicks.
                if ((*kalan)-- > 0) return w->Button2Click();
                // Taken before the click, while the window is certain to exist.
                arama = w->arama;
                QTest::mouseClick(w->cxImage1, Qt::LeftButton);
            };
            QObject::connect(w, &Tacilisreklam::yuklendi, w, adim);
            // The first picture may have finished before the connection was made, so the step is
            // also tried once directly; it returns if a load is still running.
            adim();
        });
        QSignalSpy bitti(&d.f, &TForm1::baslangicBitti);
        QSignalSpy arandi(d.f.sekme<StokSekmesi>(), &StokSekmesi::aramaBitti);
        d.f.BaslangicYukle();
        QVERIFY(bitti.wait(15000));
        QCOMPARE(d.f.sPageControl1->aktifSayfa(), d.f.sayfa(sayfa.toLatin1().constData()));
        if (sayfa == QLatin1String("sstoklistesi")) {
            QCOMPARE(arama, QStringLiteral("YAĞ FİLTRESİ"));
            QCOMPARE(d.f.araedit->text(), arama);
            // The search can end before or after baslangicBitti. Waiting alone would time out on a
            // signal the spy has already recorded, so the count is looked at first.
            QVERIFY(arandi.count() > 0 || arandi.wait(10000));
        }
        QVERIFY(d.mesajlar.isEmpty());
    }

    void kayanYaziHatasiSirayiBitirir() {
        // The scrolling text's call fails: the sequence ends there (no banner, count or
        // balloons), the completion still runs (no advertisements: none were counted), then
        // the error is reported.
        Deneme d;
        // Replaced before the loads start, so the very first call is already dropped; other
        // methods would still be forwarded.
        d.kayit.yanit = [](const std::string& metot) {
            return metot == "KayanYaziGetir" ? AktaranSunucu::Yanit::Dusur
                                             : AktaranSunucu::Yanit::Ilet;
        };
        QSignalSpy bitti(&d.f, &TForm1::baslangicBitti);
        d.f.BaslangicYukle();
        QVERIFY(bitti.wait(15000));
        QTRY_COMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].tur, int(mtHata));
        // Repeated attempts at the same call are accepted, but one call of another method fails
        // the test.
        for (const std::string& m : d.kayit.sira())
            QCOMPARE(m, std::string("KayanYaziGetir"));
        QCOMPARE(d.f._acilisadet, 0);
        QVERIFY(!d.f.kayanyazi->ogeVar());
        QVERIFY(!d.f.RxGIFAnimator1->indirilmis());
        QCOMPARE(d.baslik("ssepet"), QStringLiteral("Sepet"));
    }

    // The window closes while the loads run: what they bring is dropped with it, and no
    // step reaches the window afterwards (held on the scrolling text until it is gone).
    void pencereGidinceSonucDusulur() {
        DenemeSunucusu sunucu{300};
        Kayitci kayit;
        // Written by the test's thread and read where the relay decides its answer, hence atomic.
        std::atomic<bool> birak{false};
        kayit.yanit = [&](const std::string& metot) {
            while (metot == "KayanYaziGetir" && !birak)
                QThread::msleep(5);
            return AktaranSunucu::Yanit::Ilet;
        };
        AktaranSunucu aktaran{sunucu.port, kayit.karar()};
        QList<MesajIstegi> mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
        auto* f = new TForm1;
        sunucu.baglantiKur(f->bagc);
        f->bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        f->sbilgi.setCARINO(2);
        f->sbilgi.setADI(QStringLiteral("MUSTERI"));
        f->show();
        f->BaslangicYukle();
        // The call must be recorded before the window is deleted, otherwise the test might close
        // it before any load is under way.
        QTRY_VERIFY(!kayit.metot("KayanYaziGetir").empty());
        // Deleting first and releasing second guarantees that the held answer arrives only when
        // the window is gone.
        delete f;
        birak = true;
        // The sequence runs to its end on its worker; then everything it handed over is
        // delivered (or dropped).
        QTRY_VERIFY_WITH_TIMEOUT(!kayit.metot("BalonGetir").empty(), 15000);
        QTest::qWait(300);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Tacilisreklam*>(w));
        QVERIFY(mesajlar.isEmpty());
        ortamiDegistir()->mesaj = {};
    }

    void reklamYoksaPencereAcilmaz() {
        Deneme d;
        {
            // The inner block closes this connection before start-up begins to use the same
            // database.
            appserver::Veritabani db(d.sunucu.veritabani);
            appserver::Sorgu(db, "UPDATE duyurular SET acilis = 0").calistir();
        }
        QSignalSpy bitti(&d.f, &TForm1::baslangicBitti);
        d.f.BaslangicYukle();
        QVERIFY(bitti.wait(15000));
        QCOMPARE(d.f._acilisadet, 0);
        QVERIFY(d.kayit.metot("AcilisREklamVer").empty());
        // An advertisement window may exist as long as it is not visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Tacilisreklam*>(w) || !w->isVisible());
    }
};

QTEST_MAIN(TstBaslangic)
#include "tst_baslangic.moc"
