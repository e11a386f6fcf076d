// The stock search: the key filter, the 3-letter rule, the price summary, the layout pass,
// and a search against the reference server.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "baglanti.h"
#include "izgara.h"
#include "referanssunucu.h"
#include "stoklistesi.h"

using namespace velmora;

class TstStokListesi : public QObject {
    Q_OBJECT
  private slots:
    void tusFiltresi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("güç") << "güç"
                             << "GUC";
        QTest::newRow("noktasız ı") << "ı"
                                    << "I";
        QTest::newRow("büyük İ") << "İ"
                                 << "I";
        QTest::newRow("hepsi") << "ğĞüÜşŞöÖçÇ"
                               << "GGUUSSOOCC";
        QTest::newRow("kod") << "0 986-ab/12"
                             << "0 986-AB/12";
    }
    void tusFiltresi() {
        QFETCH(QString, yazilan);
        QFETCH(QString, gorunen);
        QCOMPARE(aramaHarfi(yazilan), gorunen);
        QLineEdit e;
        AramaKutusunuDuzenle(&e);
        // Typed one key at a time, as the keyboard sends Turkish letters.
        for (const QChar c : yazilan) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&e, &bas);
        }
        QCOMPARE(e.text(), gorunen);
    }

    void ucHarf_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("yeterli");
        QTest::newRow("iki harf ve boşluklar") << "  AB  " << false;
        QTest::newRow("üç harf ve boşluklar") << "  ABC " << true;
        QTest::newRow("sekme") << "\tAB\t" << false;
        QTest::newRow("boş") << "" << false;
        QTest::newRow("arada boşluk") << "A B" << true;
    }
    void ucHarf() {
        QFETCH(QString, metin);
        QFETCH(bool, yeterli);
        QCOMPARE(aramaYeterli(metin), yeterli);
    }

    void fiyatBilgisi() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        BellekTablo t;
        for (const char* ad : {"LISTEFIYAT1", "KAMPFIYAT", "INDIRIM", "NETFIYAT", "KDVDAHIL"})
            t.sutunEkle({QString::fromLatin1(ad), dbx::Double});
        const double satirlar[][5] = {{100, 0, 0, 100, 118}, {1234.5, 999, 10, 899.1, 1060.94}};
        for (const auto& d : satirlar) {
            const int r = t.satirEkle();
            for (int c = 0; c < 5; ++c)
                t.setOndalik(r, c, d[c]);
        }
        QCOMPARE(
            FiyatBilgisi(t, 0),
            QStringLiteral("Liste Fiyatı: 100,00\r\nNetFiyat: 100,00\r\nKDV li Fiyat: 118,00\r\n"));
        QCOMPARE(FiyatBilgisi(t, 1),
                 QStringLiteral(
                     "Liste Fiyatı: 1.234,50\r\nKampanyalı Fiyat: 999,00\r\nİskonto %: 10,00\r\n"
                     "NetFiyat: 899,10\r\nKDV li Fiyat: 1.060,94\r\n"));
        QLocale::setDefault(QLocale::c());
    }

    void kolonlar() {
        const auto k = stokKolonlari();
        QCOMPARE(k.size(), std::size_t(34));
        QCOMPARE(k.front().alan, QStringLiteral("DURUM"));
        QCOMPARE(k.back().adi(), QStringLiteral("FiyatBilgisi"));
        auto bul = [&](const char* ad) {
            for (const auto& t : k)
                if (t.adi() == QLatin1String(ad)) return t;
            qFatal("no column %s", ad);
        };
        QVERIFY(!bul("OEM1").sunulur);
        QVERIFY(!bul("STOK_STOKNO").gorunur && !bul("STOK_STOKNO").sunulur);
        QCOMPARE(bul("STOK_STOKNO").basligi(), QStringLiteral("STOK_STOKNO"));
        QCOMPARE(bul("PKOD").basligi(), QString());
        QCOMPARE(bul("ADI").basligi(), QStringLiteral("Açıklama"));
        QCOMPARE(bul("KDVDAHIL").etiket, 3);
    }

    void yerlesim_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("genis");
        QTest::newRow("1152: dar") << 1152 << false;
        QTest::newRow("1153: geniş") << 1153 << true;
    }
    void yerlesim() {
        QFETCH(int, genislik);
        QFETCH(bool, genis);
        IzgaraGorunumu g;
        g.setKolonlar(stokKolonlari());
        g.resize(genislik, 600);
        StokKolonAyarla(g, genislik, 16);
        QCOMPARE(g.kolonGorunur(QStringLiteral("NETFIYAT")), genis);
        QCOMPARE(g.kolonGorunur(QStringLiteral("KDVDAHIL")), genis);
        QCOMPARE(g.kolonGorunur(QStringLiteral("FiyatBilgisi")), !genis);
        QCOMPARE(g.verticalHeader()->defaultSectionSize(), genis ? 60 : 100);
        if (!genis) {
            QCOMPARE(g.columnWidth(g.modeli()->kolonBul(u"FiyatBilgisi")), 150 - 16);
            // A hidden column keeps the width it was given for when it is shown.
            g.setKolonGorunur(QStringLiteral("OEM1"), true);
            QCOMPARE(g.columnWidth(g.modeli()->kolonBul(u"OEM1")), 80);
        }
    }

    void sunucudaArama() {
        QTemporaryDir d;
        appserver::ReferansAyarlari a;
        a.ag.port = 0;
        a.veritabani = d.filePath(QStringLiteral("arama.db")).toStdString();
        a.parcaSayisi = 2000;
        appserver::ReferansSunucu sunucu(a);
        const int port = sunucu.sunucu().bagla();
        sunucu.sunucu().arkaPlanda();
        SunucuBaglantisi bagc;
        bagc.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        bagc.Params[QStringLiteral("Port")] = QString::number(port);
        bagc.Params[QStringLiteral("DSAuthUser")] = QStringLiteral("MUSTERI");
        bagc.Params[QStringLiteral("DSAuthPassword")] = QStringLiteral("1234");
        TSonucBilgisi sbilgi;
        sbilgi.setCARINO(2);
        BellekTablo stok;
        QString baslik;
        QVERIFY(!StokListesiAl(QStringLiteral("FREN"), bagc, sbilgi, stok, baslik));
        QVERIFY(stok.satirSayisi() > 0);
        QCOMPARE(baslik, QString::number(stok.satirSayisi()) + QStringLiteral("=Stok Listesi"));
        QCOMPARE(stok.sutun(stok.sutunBul(u"NETFIYAT")).gorunumBicimi,
                 QStringLiteral("#,###,##0.00"));
        // Nothing found: the count 0.
        QVERIFY(!StokListesiAl(QStringLiteral("QQQXYZ"), bagc, sbilgi, stok, baslik));
        QCOMPARE(baslik, QStringLiteral("0=Stok Listesi"));
        // The server unreachable: failed.
        baglantiAcKancalari().bekle = [](int) {};
        bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");
        QVERIFY(StokListesiAl(QStringLiteral("FREN"), bagc, sbilgi, stok, baslik));
        sunucu.sunucu().durdur();
    }
};

QTEST_MAIN(TstStokListesi)
#include "tst_stoklistesi.moc"
