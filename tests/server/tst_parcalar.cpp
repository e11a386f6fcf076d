// Parts as every area sees them: a stock row's codes and cart values, and a part's
// equivalents (OEM numbers folded, searched on the reference server, and compared with what
// the database says shares a number).
#include <QSet>
#include <QTest>

#include "baglantiu.h"
#include "denemesunucusu.h"
#include "muadilsorgusu.h"
#include "parcalar.h"

using namespace velmora;

class TstParcalar : public QObject {
    Q_OBJECT
    DenemeSunucusu sunucu_{2000};

    // The equivalents the program finds for part `stokno`, whose stock row it first finds
    // by the part's code.
    QSet<qint64> bulunan(qint64 stokno, QStringList* oemler = nullptr) {
        SunucuBaglantisi b;
        sunucu_.baglantiKur(b);
        appserver::Veritabani db(sunucu_.veritabani);
        appserver::Sorgu kod(db, "SELECT kod FROM stoklar WHERE stokno = ?1");
        kod.bagla(1, stokno);
        if (!kod.adim()) return {};
        const QString parcaKodu = kod.qmetin(0);
        TSonucBilgisi bilgi;
        bilgi.setCARINO(2);
        const BellekTablo stok = sunucudanTablo(
            b, [&](TServerMethods1Client& v) { return v.StokAraZornak(parcaKodu, bilgi.kopya()); });
        const int no = stok.sutunBul(u"STOK_STOKNO");
        int satir = -1;
        for (int r = 0; r < stok.satirSayisi(); ++r)
            if (stok.buyukTamsayi(r, no) == stokno) satir = r;
        if (satir < 0) return {};
        const QStringList numaralar = oemNumaralari(stok, satir);
        if (oemler) *oemler = numaralar;
        BellekTablo muadiller;
        const YuklemeSonucu r = MuadilleriAl(numaralar, qint32(stokno), b, bilgi, muadiller);
        if (!r.tamam()) return {};
        QSet<qint64> sonuc;
        const int mno = muadiller.sutunBul(u"STOK_STOKNO");
        for (int i = 0; i < muadiller.satirSayisi(); ++i)
            sonuc.insert(muadiller.buyukTamsayi(i, mno));
        // Each once.
        if (sonuc.size() != muadiller.satirSayisi()) return {-1};
        return sonuc;
    }

  private slots:
    void katlama_data() {
        QTest::addColumn<QString>("oem");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklar") << "1234 567 890"
                                   << "1234567890";
        QTest::newRow("noktalar") << "1234.567.890"
                                  << "1234567890";
        QTest::newRow("tireler ve bölü") << "12-34567/8"
                                         << "1234567/8";
        QTest::newRow("küçük harf") << "a 12.bc-i"
                                    << "A12BCİ";
        QTest::newRow("boş") << ""
                             << "";
    }
    void katlama() {
        QFETCH(QString, oem);
        QFETCH(QString, beklenen);
        QCOMPARE(oemKatla(oem), beklenen);
    }

    void numaralar() {
        BellekTablo t;
        for (const char* ad : {"OEM1", "OEM2", "OEM3", "OEM4", "OEMNO"})
            t.sutunEkle({QString::fromUtf8(ad), dbx::WideString});
        const int r = t.satirEkle();
        t.setMetin(r, 0, QStringLiteral("1234 567 890"));
        t.setMetin(r, 1, QStringLiteral("1234.567.890"));  // the same number
        t.setMetin(r, 2, QStringLiteral(" 5 "));           // too short to search
        t.setMetin(r, 4, QStringLiteral("77-12345/6"));
        QCOMPARE(oemNumaralari(t, r), (QStringList{"1234 567 890", "77-12345/6"}));
        QCOMPARE(oemNumaralari(t, 5), QStringList());
    }

    // A part is known by any of its codes, spelled with or without blanks, points, dashes.
    void kodlar_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("var");
        QTest::newRow("kendi kodu") << "FRN-000123" << true;
        QTest::newRow("kendi kodu bitişik, küçük") << "frn000123" << true;
        QTest::newRow("üretici kodu noktalı") << "0.986.494.123" << true;
        QTest::newRow("OEM boşluksuz") << "12345678" << true;
        QTest::newRow("barkod") << "8690000001234" << true;
        QTest::newRow("finish kod") << "FK123" << true;
        QTest::newRow("bir parçası") << "FRN" << false;
        QTest::newRow("başkası") << "FRN-000124" << false;
        QTest::newRow("boş") << "" << false;
    }
    void kodlar() {
        QFETCH(QString, kod);
        QFETCH(bool, var);
        BellekTablo t;
        const char* alanlar[] = {"KOD", "URETICIKODU", "OEM1", "BARKOD", "FINISHKOD"};
        for (const char* ad : alanlar)
            t.sutunEkle({QString::fromUtf8(ad), dbx::WideString});
        const int r = t.satirEkle();
        t.setMetin(r, 0, QStringLiteral("FRN-000123"));
        t.setMetin(r, 1, QStringLiteral("0 986 494 123"));
        t.setMetin(r, 2, QStringLiteral("1234 56-78"));
        t.setMetin(r, 3, QStringLiteral("8690000001234"));
        t.setMetin(r, 4, QStringLiteral("FK123"));
        QCOMPARE(koduVar(t, r, kod), var);
    }

    // The values a stock row goes into the cart at: its price, its discount unless on a
    // campaign; the line from the given row, not the current one.
    void sepetDegerleri() {
        BellekTablo t;
        t.sutunEkle({QStringLiteral("STOK_STOKNO"), dbx::Int32});
        t.sutunEkle({QStringLiteral("ADI"), dbx::WideString});
        t.sutunEkle({QStringLiteral("FIYAT"), dbx::Double});
        t.sutunEkle({QStringLiteral("INDIRIM"), dbx::Double});
        t.sutunEkle({QStringLiteral("K"), dbx::Int32});
        t.sutunEkle({QStringLiteral("KDV"), dbx::Double});
        for (int i = 0; i < 2; ++i) {
            const int r = t.satirEkle();
            t.setTamsayi(r, 0, 10 + i);
            t.setMetin(r, 1, i ? QStringLiteral("KAMPANYALI") : QStringLiteral("DÜZ"));
            t.setOndalik(r, 2, i ? 80.0 : 100.0);
            t.setOndalik(r, 3, 12.5);
            t.setTamsayi(r, 4, i);
            t.setOndalik(r, 5, 20);
        }
        const SatirDegerleri duz = stokSatirDegerleri(t, 0, 3);
        QCOMPARE(duz.miktar, 3.0);
        QCOMPARE(duz.birimfiyat, 100.0);
        QCOMPARE(duz.indoran, 12.5);
        const SatirDegerleri kamp = stokSatirDegerleri(t, 1, 1);
        QCOMPARE(kamp.birimfiyat, 80.0);
        QCOMPARE(kamp.indoran, 0.0);
        t.git(0);
        const YeniSepetSatiri s = yeniSepetSatiri(t, kamp, 1);
        QCOMPARE(s.stokno, 11);
        QCOMPARE(s.adi, QStringLiteral("KAMPANYALI"));
        QCOMPARE(s.kampanya, 1);
        QCOMPARE(s.kdv, 20.0);
        QCOMPARE(yeniSepetSatiri(t, duz).stokno, 10);  // the current row
    }

    // A part with an equivalent spelled another way, the other way round, and a part that
    // shares no number: the same parts as the database says.
    void sunucuda_data() {
        QTest::addColumn<qint64>("stokno");
        QTest::addColumn<bool>("muadilVar");
        appserver::Veritabani db(sunucu_.veritabani);
        const char* f = "replace(replace(replace(%1, ' ', ''), '.', ''), '-', '')";
        auto k = [&](const char* alan) { return QString::fromLatin1(f).arg(QLatin1String(alan)); };
        const auto [a, b] = farkliYazilanCift(sunucu_.veritabani);
        QVERIFY(a > 0);
        QTest::newRow("başka yazılışla paylaşan") << a << true;
        QTest::newRow("öbür yandan") << b << true;
        appserver::Sorgu yalniz(
            db, QStringLiteral("SELECT a.stokno FROM stoklar a WHERE a.oem4 = '' AND NOT EXISTS "
                               "(SELECT 1 FROM stoklar b WHERE b.stokno <> a.stokno AND (%1 = %2 "
                               "OR %3 = %2 OR %4 = %2 OR %5 = %2)) ORDER BY a.stokno LIMIT 1")
                    .arg(k("b.oem1"), k("a.oem1"), k("b.oem2"), k("b.oem3"), k("b.oem4"))
                    .toStdString());
        QVERIFY(yalniz.adim());
        QTest::newRow("paylaşmayan") << qint64(yalniz.tamsayi(0)) << false;
    }
    void sunucuda() {
        QFETCH(qint64, stokno);
        QFETCH(bool, muadilVar);
        const QSet<qint64> beklenen = veritabanindakiMuadiller(sunucu_.veritabani, stokno);
        QCOMPARE(!beklenen.isEmpty(), muadilVar);
        QStringList oemler;
        const QSet<qint64> bulunanlar = bulunan(stokno, &oemler);
        QVERIFY2(!oemler.isEmpty(), "the part's OEM numbers were not read");
        QCOMPARE(bulunanlar, beklenen);
        QVERIFY(!bulunanlar.contains(stokno));
    }

    // The demo gives a new user equivalents to see: a good share of parts have some.
    void demodaMuadilVar() {
        appserver::Veritabani db(sunucu_.veritabani);
        appserver::Sorgu s(db, "SELECT COUNT(*) FROM stoklar WHERE oem4 <> ''");
        QVERIFY(s.adim());
        QVERIFY2(s.tamsayi(0) > 2000 / 4, qPrintable(QString::number(s.tamsayi(0))));
    }
};

QTEST_MAIN(TstParcalar)
#include "tst_parcalar.moc"
