// A part's equivalents: OEM numbers folded, searched on the reference server, and compared
// with what the database says shares a number.
#include <QSet>
#include <QTest>

#include "baglantiu.h"
#include "denemesunucusu.h"
#include "muadiller.h"
#include "muadilsorgusu.h"

using namespace velmora;

// Checks the search for a part's equivalents against an answer worked out separately from the
// database. Folding and the picking of numbers are tested on literals first. Then bulunan()
// follows the program's own path, from the part's code through the stock search and its OEM
// numbers to MuadilleriAl(), and sunucuda() compares the set it gets with
// veritabanindakiMuadiller(). The tests share one server, sunucu_, and choose suitable parts by
// querying its database, so no stock number is written into them.
class TstMuadiller : public QObject {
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
        // The search goes by code and may bring other parts too, so the row is picked by its stock
        // number.
        for (int r = 0; r < stok.satirSayisi(); ++r)
            if (stok.buyukTamsayi(r, no) == stokno) satir = r;
        // Up to here oemler is untouched, so sunucuda() can tell a part that was not found from
        // one without equivalents, although both give an empty set.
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
        // Hyphens are dropped but the slash stays: it is part of the number.
        QTest::newRow("tireler ve bölü") << "12-34567/8"
                                         << "1234567/8";
        // Capitals follow the Turkish rule: the final i becomes İ, not I.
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

    // Numbers come back as they were spelled, not folded. Of two spellings with the same folded
    // form, 1234567890, the first is kept. Column 3 (OEM4) is left unset and adds nothing.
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
        // The table has one row, so row 5 does not exist: the answer is an empty list.
        QCOMPARE(oemNumaralari(t, 5), QStringList());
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
        // Finds the lowest numbered part whose folded oem1 equals none of another part's four
        // numbers. The stokno inequality is needed because a part always matches itself.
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
        // Checks the row's label against the database first, so a badly chosen part is not blamed
        // on the search.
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
        // More than 500 parts must have a fourth number; the message shows the actual count.
        QVERIFY2(s.tamsayi(0) > 2000 / 4, qPrintable(QString::number(s.tamsayi(0))));
    }
};

QTEST_MAIN(TstMuadiller)
#include "tst_muadiller.moc"
