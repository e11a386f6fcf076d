// The main window: its frame, the adaptation to the customer type, the tab-load pattern,
// closing it while an order is on its way.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <atomic>

#include "Unit1.h"
#include "aktaransunucu.h"
#include "denemesunucusu.h"
#include "gosterge.h"
#include "listesekmesi.h"
#include "mesaj.h"
#include "ortam.h"
#include "secenekgrubu.h"
#include "sekmeler.h"
#include "sekmeyukleme.h"
#include "sepetbekle.h"
#include "sepetsekmesi.h"
#include "stil.h"
#include "stoksekmesi.h"

using namespace velmora;

class TstAnaPencere : public QObject {
    Q_OBJECT
  private slots:
    // A tab reaches the window's login state and services as it goes: every tab goes while
    // the window is still whole (a main window, not a bare QWidget mid-destruction).
    void sekmelerPenceredenOnceGider() {
        auto* f = new TForm1;
        QObject* pencere = f;
        QStringList yarim;
        int giden = 0;
        for (Sekme* s : f->sekmeler())
            connect(s, &QObject::destroyed, [&, pencere, ad = s->metaObject()->className()] {
                ++giden;
                if (!qobject_cast<TForm1*>(pencere)) yarim << QString::fromLatin1(ad);
            });
        delete f;
        QCOMPARE(giden, 9);
        QCOMPARE(yarim, QStringList());
    }

    void cerceve() {
        TForm1 f;
        QCOMPARE(f.windowTitle(), QStringLiteral("TALVEKOR Otomotiv Sipariş Programı"));
        QCOMPARE(f.Panel1->height(), 100);
        QCOMPARE(f.Panel2->height(), 35);
        QCOMPARE(f.Panel3->height(), 27);
        QCOMPARE(f.Panel5->height(), 40);
        QStringList sekmeler;
        for (const char* ad : {"sstoklistesi", "ssepet", "sonceki", "sccariekstre", "syeniler",
                               "skampanyali", "sTabSheetduyuru", "sTabbakiyeler", "tabdosyalar"}) {
            QVERIFY2(f.sayfa(ad), ad);
            sekmeler << f.sPageControl1->baslik(f.sayfa(ad));
        }
        QCOMPARE(sekmeler, (QStringList{"Stok Listesi", "Sepet", "Önceki Siparişler", "Cari Ekstre",
                                        "Yeni Stoklar", "Kampanyalı Stoklar", "Duyurular",
                                        "Bakiyeler", "Dosyalar"}));
        QStringList menu;
        for (QAction* a : f.Genelmenu->actions())
            if (!a->isSeparator()) menu << a->text();
        QCOMPARE(menu.size(), 5);
        QCOMPARE(menu[0], QStringLiteral("Hızlı Sipariş"));
        QCOMPARE(menu[1], QStringLiteral("Mail Gönder"));
        QCOMPARE(menu[2], QStringLiteral("Şifre Değiştirme İsteği"));
        QCOMPARE(menu[4], QStringLiteral("Çıkış"));
        QVERIFY(!f.musteritus->isVisibleTo(&f));
        QCOMPARE(f.oturum.usdKur, 1.0);
        // One tab per registration, each with the indicator it names.
        QCOMPARE(f.sekmeler().size(), std::size_t(9));
        QVERIFY(f.sekme<StokSekmesi>()->ortam().gosterge);
        QCOMPARE(f.sekme<StokSekmesi>()->ortam().gosterge,
                 f.Panel2->findChild<EtkinlikGostergesi*>(QStringLiteral("gifstokara")));
        QCOMPARE(f.sekme<KampanyaSekmesi>()->ortam().gosterge,
                 f.Panel2->findChild<EtkinlikGostergesi*>(QStringLiteral("gifkampanyali")));
        QCOMPARE(f.sekme<SepetSekmesi>()->ortam().gosterge, nullptr);
        QCOMPARE(f.bagc.Params.value(QStringLiteral("Port")), QStringLiteral("9090"));
    }

    void baglantiMesaji() {
        // Once the window exists, BaglantiAc's final failure is an error dialog.
        TForm1 f;
        QList<MesajIstegi> gelen;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            gelen << m;
            return int(mrTamam);
        };
        ortamiDegistir()->bekle = [](int) {};
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QStringLiteral("1");
        QVERIFY(!BaglantiAc(b, true));
        QCOMPARE(gelen.size(), 1);
        QCOMPARE(gelen[0].metin, QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"));
        QCOMPARE(gelen[0].tur, int(mtHata));
        ortamiDegistir()->mesaj = {};
    }

    void musteriTipi_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("musteritus");
        QTest::addColumn<bool>("kampanya");
        QTest::newRow("müşteri") << 0 << false << true;
        QTest::newRow("satıcı") << 1 << true << true;
        QTest::newRow("fiyatlı satıcı") << 2 << true << true;
        QTest::newRow("stoksuz") << 3 << false << true;
        QTest::newRow("kampanyasız") << 4 << false << false;
    }
    void musteriTipi() {
        QFETCH(int, tip);
        QFETCH(bool, musteritus);
        QFETCH(bool, kampanya);
        TForm1 f;
        f.MusteriTipineUyarla(tip);
        QCOMPARE(f.musteritus->isVisibleTo(&f), musteritus);
        QCOMPARE(f.sPageControl1->sayfaGorunur(f.sayfa("skampanyali")), kampanya);
        // Every tab followed the type: the salespeople's stock columns, the cart's state
        // column, the new-items list's campaign columns.
        const bool satici = tip == 1 || tip == 2;
        QCOMPARE(f.sekme<StokSekmesi>()->cxGrid1->kolonGorunur(QStringLiteral("KALAN")), satici);
        QCOMPARE(f.sekme<SepetSekmesi>()->cxGrid2->kolonGorunur(QStringLiteral("KALAN")), satici);
        QCOMPARE(f.sekme<SepetSekmesi>()->cxGrid2->kolonGorunur(QStringLiteral("DURUM")), tip != 3);
        QCOMPARE(f.sekme<YenilerSekmesi>()->izgara->kolonGorunur(QStringLiteral("K")), tip != 4);
    }

    void anaBilgi() {
        // The start-up loads run against a server; the advertisements it offers are closed.
        DenemeSunucusu sunucu(300);
        TForm1 f;
        sunucu.baglantiKur(f.bagc);
        f.sbilgi.setCARINO(2);
        f.sbilgi.setADI(QStringLiteral("DEMO"));
        f.sbilgi.setCariAdi(QStringLiteral("KORKMAZ OTOMOTİV"));
        f.sbilgi.setSaticiAdi(QStringLiteral("MEHMET YILMAZ"));
        f.sbilgi.setSaticiTelefon(QStringLiteral("0532"));
        f.sbilgi.setSaticiMail(QStringLiteral("m@x"));
        QSignalSpy bitti(&f, &TForm1::baslangicBitti);
        QTimer reklamiKapat;
        QObject::connect(&reklamiKapat, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Tacilisreklam") && w->isVisible())
                    QTest::keyClick(w, Qt::Key_Escape);
        });
        reklamiKapat.start(20);
        f.BaslangicYukle();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(f.kullanicilbl->text(), QStringLiteral("DEMO"));
        QCOMPARE(f.cariadilbl->text(), QStringLiteral("KORKMAZ OTOMOTİV"));
        QCOMPARE(f.saticilbl->text(), QStringLiteral("MEHMET YILMAZ Telefonu: 0532 email: m@x"));
    }

    // Below 1200 x 800 the window is compact: a lower top band whose long lines are cut
    // with the whole text as a tooltip, one row of tabs; the account code stands right after
    // the customer's name either way.
    void sikisikDuzen_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<bool>("sikisik");
        QTest::newRow("1024x700") << QSize(1024, 700) << true;
        QTest::newRow("1366x740") << QSize(1366, 740) << true;
        QTest::newRow("1300x850") << QSize(1300, 850) << false;
    }
    void sikisikDuzen() {
        QFETCH(QSize, boyut);
        QFETCH(bool, sikisik);
        TForm1 f;
        f.sbilgi.setCariAdi(QStringLiteral("KORKMAZ OTOMOTİV LTD. ŞTİ."));
        f.sbilgi.setcarikod(QStringLiteral("120.01.016"));
        f.sbilgi.setSaticiAdi(QStringLiteral("MEHMET YILMAZ"));
        f.sbilgi.setSaticiTelefon(QStringLiteral("0532 410 22 33"));
        f.sbilgi.setSaticiMail(QString(60, QLatin1Char('m')) + QStringLiteral("@talvekor.com.tr"));
        f.AnaBilgiAl();
        f.resize(boyut);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.sikisik(), sikisik);
        QCOMPARE(f.Panel1->height(), sikisik ? 60 : 100);
        QCOMPARE(f.sPageControl1->cubuk()->height(), (sikisik ? 36 : 50) + 2);
        QCOMPARE(f.carikodlbl->text(), QStringLiteral("(120.01.016)"));
        const QRect ad = f.cariadilbl->geometry(), kod = f.carikodlbl->geometry();
        QVERIFY(kod.left() >= ad.right() && kod.left() - ad.right() < 20);
        QVERIFY(kod.top() < ad.bottom() && ad.top() < kod.bottom());
        // The salesperson's line is longer than the band: cut with its whole text as the
        // tooltip when compact, wrapped (no tooltip) otherwise.
        QCOMPARE(f.saticilbl->toolTip().isEmpty(), !sikisik);
        if (sikisik) {
            QCOMPARE(f.saticilbl->toolTip(), f.saticilbl->text());
            QVERIFY(f.saticilbl->height() < 2 * f.saticilbl->fontMetrics().height());
        }
    }

    void sekmeYuklemeUstUsteBinmez() {
        // A second showing while a load runs never fills the table at the same time: it
        // runs after the first, once.
        QWidget izgara;
        EtkinlikGostergesi gosterge;
        std::atomic<int> ayni{0}, enCok{0}, getirme{0};
        QStringList adimlar;
        bool hata = false;
        SekmeYukleme y(&izgara, &gosterge,
                       {[&]() -> SekmeYukleme::Is {
                            const bool hataVar = hata;
                            return [&, hataVar] {
                                const int n = ++ayni;
                                enCok = std::max(enCok.load(), n);
                                QThread::msleep(150);
                                ++getirme;
                                --ayni;
                                return hataVar ? YuklemeSonucu::baglantiYok() : YuklemeSonucu{};
                            };
                        },
                        [&] { adimlar << QStringLiteral("ayır"); },
                        [&] { adimlar << QStringLiteral("bağla"); },
                        [&](const YuklemeSonucu&) { adimlar << QStringLiteral("ek"); }});
        QStringList mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        y.baslat();
        QVERIFY(!izgara.isEnabled());
        QVERIFY(gosterge.calisiyor());
        y.baslat();
        y.baslat();
        QTRY_COMPARE_WITH_TIMEOUT(getirme.load(), 2, 5000);
        QTRY_VERIFY(!y.calisiyor());
        QCOMPARE(enCok.load(), 1);
        QVERIFY(izgara.isEnabled());
        QVERIFY(!gosterge.calisiyor());
        QCOMPARE(adimlar, (QStringList{"ayır", "ek", "bağla", "ayır", "ek", "bağla"}));
        QVERIFY(mesajlar.isEmpty());
        // A connection that can't be opened: the message after the grid is back.
        hata = true;
        y.baslat();
        QTRY_COMPARE(mesajlar, QStringList{"Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!"});
        QVERIFY(izgara.isEnabled());
        ortamiDegistir()->mesaj = {};
    }

    void gonderirkenKapanmaz() {
        // Closing the window while an order travels would leave its fate unknown: it waits.
        DenemeSunucusu sunucu(300);
        std::atomic<bool> bekle{true};
        AktaranSunucu aktaran(sunucu.port, [&bekle](const std::string& istek) {
            if (istek.find("/SiparisKaydet ") != std::string::npos)
                while (bekle)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return AktaranSunucu::Yanit::Ilet;
        });
        TForm1 f;
        sunucu.baglantiKur(f.bagc);
        f.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        f.sbilgi.setCARINO(2);
        QStringList mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        SepetSekmesi* sekme = f.sekme<SepetSekmesi>();
        sekme->onayla = [](TONAYSIP&) { return true; };
        f.show();
        QVERIFY(sepetiGoster(*sekme));
        QVERIFY(kargoTuruSec(*sekme, 0));
        sekme->kargocombo->setCurrentIndex(1);
        QSignalSpy bitti(sekme, &SepetSekmesi::siparisBitti);
        sekme->Button1Click();
        QTRY_COMPARE(aktaran.sayi("SiparisKaydet"), 1);
        QVERIFY(sekme->gonderiliyor());
        f.close();
        QCOMPARE(mesajlar, QStringList{kSiparisGonderiliyor});
        QVERIFY(f.isVisible());
        bekle = false;
        QVERIFY(bitti.wait(10000));
        QCOMPARE(mesajlar.last(), kSiparisGonderildi);
        ortamiDegistir()->mesaj = {};
    }

    void durumSatiri() {
        // A tab's note shows in the status line, which is hidden while there is none.
        TForm1 f;
        f.show();
        QVERIFY(!f.findChild<QStatusBar*>() || !f.statusBar()->isVisible());
        f.sekme<SepetSekmesi>()->ortam().durumBildir(QStringLiteral("Kaydedildi: /tmp/a.xls"));
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("Kaydedildi: /tmp/a.xls"));
        QVERIFY(f.statusBar()->isVisible());
        f.statusBar()->clearMessage();
        QVERIFY(!f.statusBar()->isVisible());
    }

    void darEkrandaTasmaz() {
        // At 1100 x 800 no tab makes the window wider than it is: the cart's bottom panel
        // gives way (it scrolls) instead of pushing the window past the screen.
        StilUygula();
        TForm1 f;
        // The tabs load as they are shown: nothing answers, and the messages are answered.
        f.bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");
        ortamiDegistir()->bekle = [](int) {};
        ortamiDegistir()->mesaj = [](const MesajIstegi&) { return int(mrTamam); };
        f.resize(1100, 760);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const char* ad : {"sstoklistesi", "ssepet", "syeniler", "skampanyali"}) {
            f.sPageControl1->setAktifSayfa(f.sayfa(ad));
            QCoreApplication::processEvents();
            QVERIFY2(f.minimumSizeHint().width() <= 1100,
                     qPrintable(QStringLiteral("%1: %2").arg(ad).arg(f.minimumSizeHint().width())));
            // Fonts differ from machine to machine: each page leaves a wide margin.
            const int sayfa = f.sayfa(ad)->minimumSizeHint().width();
            QVERIFY2(sayfa <= 800, qPrintable(QStringLiteral("%1: %2").arg(ad).arg(sayfa)));
            QCOMPARE(f.width(), 1100);
        }
        QVERIFY(QTest::qWaitFor([&] { return f.sekme<SepetSekmesi>()->bosta(); }, 10000));
        ortamiDegistir()->mesaj = {};
    }

    void cariDegisince() {
        // A salesperson chooses another customer: one signal, and the top band, the cart and
        // the stock list follow it.
        DenemeSunucusu sunucu(300);
        TForm1 f;
        sunucu.baglantiKur(f.bagc, QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        f.sbilgi.setCARINO(1);
        f.sbilgi.setMusteriTipi(2);
        SepetSekmesi* sepet = f.sekme<SepetSekmesi>();
        QVERIFY(sepetiGoster(*sepet));
        QCOMPARE(f.sPageControl1->baslik(f.sayfa("ssepet")), QStringLiteral("0=Sepet"));
        f.sPageControl1->setBaslik(f.sayfa("sstoklistesi"), QStringLiteral("12=Stok Listesi"));
        f.sPageControl1->setAktifSayfa(f.sayfa("ssepet"));
        QVERIFY(sepetBosta(*sepet));
        f.oturum.cariSec(2, QStringLiteral("120.01.002"), QStringLiteral("DENEME OTOMOTİV"));
        QCOMPARE(f.sbilgi.CARINO(), 2);
        QCOMPARE(f.cariadilbl->text(), QStringLiteral("DENEME OTOMOTİV"));
        QCOMPARE(f.sPageControl1->baslik(f.sayfa("sstoklistesi")),
                 QStringLiteral("0=Stok Listesi"));
        QCOMPARE(f.sPageControl1->aktifSayfa(), f.sayfa("sstoklistesi"));
        QVERIFY(sepetBosta(*sepet));
        const int satir =
            sunucudanTablo(f.bagc, [](auto& v) { return v.SepetVer(2); }).satirSayisi();
        QVERIFY(satir > 0);
        QCOMPARE(sepet->sepet->satirSayisi(), satir);
        QCOMPARE(f.sPageControl1->baslik(f.sayfa("ssepet")),
                 QString::number(satir) + QStringLiteral("=Sepet"));
    }
};

QTEST_MAIN(TstAnaPencere)
#include "tst_anapencere.moc"
