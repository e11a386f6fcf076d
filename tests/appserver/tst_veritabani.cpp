// The database seam on the engine of this run (a SQLite file, or PostgreSQL when the suite
// runs against the test cluster): values going in and out unchanged, the functions the
// methods' SQL shares, transactions, keys after seeding; and how SQL becomes PostgreSQL's.
#include <simdjson.h>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include "denemeveritabani.h"
#include "hamget.h"
#include "metotortak.h"
#include "referanssunucu.h"
#include "sema.h"
#include "tablokodu.h"
#include "tohum.h"
#include "veritabani.h"

using namespace velmora::appserver;

class TstVeritabani : public QObject {
    Q_OBJECT

    QTemporaryDir dizin_;
    std::string db_;                             // seeded with a small demo
    std::string aramaSqlite_, aramaPostgresql_;  // the same demo on both engines, for searches

  private slots:
    void initTestCase() {
        QVERIFY(dizin_.isValid());
        db_ = deneme::yeniVeritabani(dizin_, QStringLiteral("seam"));
        Veritabani db(db_);
        QCOMPARE(db.motor(), deneme::postgresqlde() ? Motor::PostgreSQL : Motor::SQLite);
        QVERIFY(semaKur(db));
        QVERIFY(!semaKur(db));  // the second time finds the schema there
        QCOMPARE(db.semaSurumu(), kSemaSurumu);
        TohumAyarlari t;
        t.parcaSayisi = 100;
        demoVerisiYukle(db, t);
    }

    void motorBul_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("postgresql");
        QTest::newRow("URI") << "postgresql://velmora@db1:5432/velmora" << true;
        QTest::newRow("kısa URI") << "postgres://db1/velmora" << true;
        QTest::newRow("anahtar-değer") << "host=/tmp/pg port=5433 dbname=velmora" << true;
        QTest::newRow("yalnız veritabanı") << "dbname=velmora" << true;
        QTest::newRow("dosya") << "/home/ali/.local/share/velmora-appserver/demo.db" << false;
        QTest::newRow("adında eşit olan klasör") << "/srv/host=eski/demo.db" << false;
        QTest::newRow("göreli dosya") << "demo.db" << false;
    }
    void motorBul() {
        QFETCH(QString, adres);
        QFETCH(bool, postgresql);
        QCOMPARE(velmora::appserver::motorBul(adres.toStdString()) == Motor::PostgreSQL,
                 postgresql);
    }

    void postgresqlMetni_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("sira");  // "N:k" of each ?N in use
        QTest::addColumn<bool>("desenli");  // planned for each run's values
        QTest::newRow("tek") << "SELECT ?1"
                             << "SELECT $1" << 1 << "1:1" << false;
        QTest::newRow("iki kez") << "a = ?1 OR b = ?1 AND c = ?2"
                                 << "a = $1 OR b = $1 AND c = $2" << 2 << "1:1 2:2" << false;
        QTest::newRow("boşluklu numaralar")
            << "a LIKE ?1 LIMIT ?2 AND d MATCH ?60"
            << "a LIKE $1 LIMIT $2 AND d MATCH $3" << 3 << "1:1 2:2 60:3" << true;
        QTest::newRow("sırasız") << "x = ?3 AND y = ?1"
                                 << "x = $2 AND y = $1" << 2 << "1:1 3:2" << false;
        QTest::newRow("metin içinde") << "'?1' || ?2 || 'it''s ?3'"
                                      << "'?1' || $1 || 'it''s ?3'" << 1 << "2:1" << false;
        QTest::newRow("tırnaklı ad ve yorum")
            << "\"a?1\" = ?3 -- ?2\n AND ?4"
            << "\"a?1\" = $1 -- ?2\n AND $2" << 2 << "3:1 4:2" << false;
        // As SQLite numbers them: a bare ? is the next after the largest so far.
        QTest::newRow("numarasız") << "?, ?, ?5, ?"
                                   << "$1, $2, $3, $4" << 4 << "1:1 2:2 5:3 6:4" << false;
        QTest::newRow("metinde denetim karakteri") << "'\x01' || ?1"
                                                   << "'\x01' || $1" << 1 << "1:1" << false;
        QTest::newRow("sonda kapanmamış metin") << "?1 || 'a?2"
                                                << "$1 || 'a?2" << 1 << "1:1" << false;
        QTest::newRow("yok") << "SELECT 1"
                             << "SELECT 1" << 0 << "" << false;
        // A LIKE pattern given as a value: only such a statement is planned for its values.
        QTest::newRow("küçük harfle, satır sonlu like")
            << "x = ?1 AND a not like\n\t?2"
            << "x = $1 AND a not like\n\t$2" << 2 << "1:1 2:2" << true;
        QTest::newRow("ILIKE") << "a ILIKE ?1"
                               << "a ILIKE $1" << 1 << "1:1" << true;
        QTest::newRow("sabit desen") << "a LIKE 'x%' AND b = ?1"
                                     << "a LIKE 'x%' AND b = $1" << 1 << "1:1" << false;
        QTest::newRow("LIKE ile biten ad")
            << "belike = ?1 OR x_like ?2 OR \"LIKE\" ?3"
            << "belike = $1 OR x_like $2 OR \"LIKE\" $3" << 3 << "1:1 2:2 3:3" << false;
    }
    void postgresqlMetni() {
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        QFETCH(int, sayi);
        QFETCH(QString, sira);
        QFETCH(bool, desenli);
        const PostgresqlMetni m = velmora::appserver::postgresqlMetni(sql.toStdString());
        QCOMPARE(QString::fromStdString(m.sql), beklenen);
        QCOMPARE(m.parametreSayisi, sayi);
        QStringList gorulen;
        for (std::size_t n = 0; n < m.sira.size(); ++n)
            if (m.sira[n]) gorulen << QStringLiteral("%1:%2").arg(n).arg(m.sira[n]);
        QCOMPARE(gorulen.join(QLatin1Char(' ')), sira);
        QCOMPARE(m.degerlerlePlanlanir, desenli);
    }

    void degerlerAyniDoner() {
        Veritabani db(db_);
        Sorgu s(db, "SELECT ?1, ?2, ?3, ?4, ?5");
        const std::string turkce = "Çığ düşüşü: \"ŞİMŞEK\" 'öğle'\n\t";
        s.bagla(1, std::int64_t(9007199254740993))  // not a double's
            .bagla(2, 0.1 + 0.2)
            .bagla(3, std::string_view(turkce))
            .baglaBos(4)
            .bagla(5, std::int64_t(-42));
        QVERIFY(s.adim());
        QCOMPARE(s.tamsayi(0), std::int64_t(9007199254740993));
        QCOMPARE(s.ondalik(1), 0.30000000000000004);
        QCOMPARE(std::string(s.metin(2)), turkce);
        QCOMPARE(s.qmetin(2), QString::fromUtf8(turkce));
        QVERIFY(s.bos(3));
        QVERIFY(!s.bos(0));
        QCOMPARE(s.tamsayi(4), std::int64_t(-42));
        QVERIFY(!s.adim());
    }

    void baytlarAyniDoner() {
        // Every byte value, NULs included, through a picture column and back.
        std::string baytlar;
        for (int i = 0; i < 512; ++i)
            baytlar += static_cast<char>(i % 256);
        Veritabani db(db_);
        Islem islem(db);
        Sorgu yaz(db, "INSERT INTO dosya_icerikleri (ad, icerik) VALUES (?1, ?2)");
        yaz.bagla(1, std::string_view("baytlar.bin")).baglaBlob(2, baytlar).calistir();
        Sorgu bos(db, "INSERT INTO dosya_icerikleri (ad, icerik) VALUES (?1, ?2)");
        bos.bagla(1, std::string_view("bos.bin")).baglaBlob(2, std::string()).calistir();
        islem.onayla();
        Sorgu oku(db, "SELECT icerik FROM dosya_icerikleri WHERE ad = ?1");
        oku.bagla(1, std::string_view("baytlar.bin"));
        QVERIFY(oku.adim());
        QCOMPARE(std::string(oku.blob(0)), baytlar);
        oku.sifirla();
        oku.bagla(1, std::string_view("bos.bin"));
        QVERIFY(oku.adim());
        QVERIFY(!oku.bos(0));
        QCOMPARE(oku.blob(0).size(), std::size_t(0));
    }

    void ortakIslevler_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");  // the text expected; empty: the number below
        QTest::addColumn<double>("sayi");
        // Values a double holds exactly, so that the rounding itself is what is checked.
        QTest::newRow("yarım yukarı") << "SELECT ROUND(?1, 2)" << 0.125 << "" << 0.13;
        QTest::newRow("eksi yarım") << "SELECT ROUND(?1, 2)" << -0.125 << "" << -0.13;
        QTest::newRow("üç basamak") << "SELECT ROUND(?1, 2)" << 12.375 << "" << 12.38;
        // Amounts written in decimal that a double holds a little below the half: rounded as
        // written, as a person reads them.
        QTest::newRow("2,675") << "SELECT ROUND(?1, 2)" << 2.675 << "" << 2.68;
        QTest::newRow("1,005") << "SELECT ROUND(?1, 2)" << 1.005 << "" << 1.01;
        QTest::newRow("saat") << "SELECT strftime('%H:%M', ?1 + 2415018.5)" << 46390.4375 << "10:30"
                              << 0.0;
        QTest::newRow("gün sonu") << "SELECT strftime('%H:%M', ?1 + 2415018.5)" << 46390.99930555555
                                  << "23:59" << 0.0;
        QTest::newRow("tarih") << "SELECT strftime('%Y-%m-%d', ?1 + 2415018.5)" << 46390.4375
                               << "2027-01-03" << 0.0;
        QTest::newRow("iki basamak") << "SELECT printf('%.2f', ?1)" << 1234.5 << "1234.50" << 0.0;
    }
    void ortakIslevler() {
        QFETCH(QString, sql);
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QFETCH(double, sayi);
        Veritabani db(db_);
        Sorgu s(db, sql.toStdString());
        s.bagla(1, deger);
        QVERIFY(s.adim());
        // A number is compared as a number: each engine writes it in its own way.
        if (metin.isEmpty())
            QCOMPARE(s.ondalik(0), sayi);
        else
            QCOMPARE(s.qmetin(0), metin);
    }

    void degisenSatirlar() {
        Veritabani db(db_);
        Islem islem(db);
        Sorgu s(db, "UPDATE kargo_firmalari SET uyari = uyari WHERE turu = ?1");
        s.bagla(1, 1).calistir();
        QCOMPARE(db.degisen(), 3);  // the demo's three companies of the first kind
        Sorgu hic(db, "UPDATE kargo_firmalari SET uyari = uyari WHERE turu = ?1");
        hic.bagla(1, 99).calistir();
        QCOMPARE(db.degisen(), 0);
        islem.onayla();
    }

    void tohumdanSonraYeniAnahtar() {
        // The demo's delivery kinds were written with keys 1 to 3: a new one gets 4, not a
        // key already taken.
        Veritabani db(db_);
        Islem islem(db);
        Sorgu s(db, "INSERT INTO teslim_turleri (adi) VALUES (?1) RETURNING sirano");
        s.bagla(1, std::string_view("Kurye"));
        QCOMPARE(s.eklenenAnahtar(), std::int64_t(4));
        islem.onayla();
    }

    void geriAlinanIslemIzBirakmaz() {
        Veritabani db(db_);
        auto sepettekiler = [&] {
            Sorgu say(db, "SELECT COUNT(*) FROM sepet");
            say.adim();
            return say.tamsayi(0);
        };
        const std::int64_t once = sepettekiler();
        QVERIFY(once > 0);  // the demo's carts
        {
            Islem islem(db);
            Sorgu(db, "DELETE FROM sepet").calistir();
            QVERIFY(db.islemde());
            QCOMPARE(sepettekiler(), std::int64_t(0));
        }
        QVERIFY(!db.islemde());
        QCOMPARE(sepettekiler(), once);
    }

    void hataliIslemOnaylanmaz() {
        // PostgreSQL ends a transaction in which a statement failed in a rollback that it
        // reports as done: confirming it must fail, not pass for written.
        if (!deneme::postgresqlde()) QSKIP("SQLite undoes only the failed statement");
        Veritabani db(db_);
        Islem islem(db);
        Sorgu(db, "UPDATE kargo_firmalari SET uyari = 'x' WHERE sirano = 1").calistir();
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                                 Sorgu(db,
                                       "INSERT INTO teslim_turleri (sirano, adi) VALUES (1, "
                                       "'aynı anahtar')")
                                     .calistir());
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, islem.onayla());
        Sorgu s(db, "SELECT uyari FROM kargo_firmalari WHERE sirano = 1");
        QVERIFY(s.adim());
        QVERIFY(s.qmetin(0) != QStringLiteral("x"));
    }

    void aramalarIkiMotordaAyni_data() {
        if (!deneme::postgresqlde()) QSKIP("the PostgreSQL run compares the two engines");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("bulur");  // whether the demo has such parts
        QTest::newRow("ad") << "balata" << true;
        QTest::newRow("iki kelime") << "balata hilux" << true;
        QTest::newRow("kelimeler ters") << "hilux balata" << true;
        QTest::newRow("Türkçe harfler küçük") << "güç kayışı" << true;
        QTest::newRow("ı ve i") << "ışık" << false;
        QTest::newRow("İ büyük") << "DİSKİ" << true;
        QTest::newRow("kod öneki") << "FRN-0001" << true;
        QTest::newRow("kod noktasız") << "frn0001" << true;
        QTest::newRow("barkod") << "8690000000128" << true;
        QTest::newRow("barkod öneki çok parça") << "869000" << true;
        QTest::newRow("üretici kodu boşluklu") << "0 986" << true;
        QTest::newRow("finish kodu") << "FK12" << true;
        QTest::newRow("joker karakterler") << "%_%" << false;
        QTest::newRow("tırnak") << "\"'" << false;
        QTest::newRow("hiçbiri") << "zzzqqq" << false;
        QTest::newRow("yaygın") << "FİLTRE" << true;
        QTest::newRow("marka model") << "ford transit" << true;
    }
    void aramalarIkiMotordaAyni() {
        // Every search that finds a part on SQLite finds the same parts, in the same order and
        // with the same columns, on PostgreSQL: the whole answer is compared.
        QFETCH(QString, metin);
        QFETCH(bool, bulur);
        if (aramaSqlite_.empty()) {
            aramaSqlite_ = dizin_.filePath(QStringLiteral("arama.db")).toStdString();
            aramaPostgresql_ = deneme::yeniVeritabani(dizin_, QStringLiteral("arama"));
            for (const std::string& adres : {aramaSqlite_, aramaPostgresql_}) {
                Veritabani db(adres);
                semaKur(db);
                TohumAyarlari t;
                t.parcaSayisi = 3000;
                demoVerisiYukle(db, t);
            }
        }
        FiyatBaglami f;
        f.indirim = 12.5;
        Veritabani sqlite(aramaSqlite_), postgresql(aramaPostgresql_);
        QCOMPARE(sqlite.motor(), Motor::SQLite);
        const std::string beklenen = stokAramaTablosu(sqlite, metin, f);
        simdjson::dom::parser p;
        velmora::TabloOkuyucu o = velmora::TabloOkuyucu::olustur(p.parse(beklenen));
        QCOMPARE(o.satirSayisi() > 0, bulur);
        QCOMPARE(QString::fromStdString(stokAramaTablosu(postgresql, metin, f)),
                 QString::fromStdString(beklenen));
    }

    void cariIslemleri_data() {
        QTest::addColumn<int>("ilkCari");  // 0: a transaction over the whole database
        QTest::addColumn<int>("ikinciCari");
        QTest::addColumn<bool>("bekler");  // on PostgreSQL; on SQLite every writer waits
        QTest::newRow("aynı cari") << 3 << 3 << true;
        QTest::newRow("başka cari") << 3 << 4 << false;
        QTest::newRow("bütün, sonra cari") << 0 << 4 << true;
        QTest::newRow("cari, sonra bütün") << 3 << 0 << true;
        QTest::newRow("bütün, sonra bütün") << 0 << 0 << true;
    }
    void cariIslemleri() {
        QFETCH(int, ilkCari);
        QFETCH(int, ikinciCari);
        QFETCH(bool, bekler);
        if (!deneme::postgresqlde()) bekler = true;
        Veritabani a(db_), b(db_);
        auto islem = [](Veritabani& db, int cari) -> std::unique_ptr<Islem> {
            if (cari) return std::make_unique<CariIslemi>(db, cari);
            return std::make_unique<Islem>(db);
        };
        std::atomic<bool> basladi{false};
        std::thread ikinci;
        {
            auto ilk = islem(a, ilkCari);
            ikinci = std::thread([&] {
                auto i = islem(b, ikinciCari);
                basladi = true;
                i->onayla();
            });
            QTest::qWait(150);
            QCOMPARE(basladi.load(), !bekler);
            ilk->onayla();
        }
        ikinci.join();
        QVERIFY(basladi);
    }

    void saglikVeritabaninaBakar() {
        // The load balancer's check answers "ok" while the database answers, and an error once
        // it is gone (a dropped PostgreSQL database; a SQLite file cannot go away under it).
        if (!deneme::postgresqlde()) QSKIP("a PostgreSQL database can be taken away");
        const std::string adres = deneme::yeniVeritabani(dizin_, QStringLiteral("saglik"));
        ReferansAyarlari a;
        a.ag.port = 0;
        a.ag.isParcacigi = 2;
        a.veritabani = adres;
        a.parcaSayisi = 100;
        a.anahtarDosyasi = dizin_.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        ReferansSunucu sunucu(a);
        const int port = sunucu.sunucu().bagla();
        QVERIFY(port > 0);
        sunucu.sunucu().arkaPlanda();
        QVERIFY(hamGet(port, "/health").startsWith("HTTP/1.1 200"));
        {
            Veritabani yonetim(deneme::postgresqlAdresi());
            yonetim.yurut("DROP DATABASE \"" + adres.substr(adres.rfind('/') + 1) +
                          "\" WITH (FORCE)");
        }
        const QByteArray cevap = hamGet(port, "/health");
        QVERIFY2(cevap.startsWith("HTTP/1.1 500"), cevap.constData());
        sunucu.sunucu().durdur();
    }

    void yazicilarSirayla() {
        // Two connections to one database write one after the other: the second waits until
        // the first commits, on either engine (across processes too on PostgreSQL).
        Veritabani a(db_), b(db_);
        std::atomic<bool> yazdi{false};
        std::thread ikinci;
        {
            Islem ilk(a);
            Sorgu(a, "UPDATE kargo_firmalari SET uyari = 'ilk' WHERE sirano = 2").calistir();
            ikinci = std::thread([&] {
                Islem i(b);
                Sorgu s(b, "SELECT uyari FROM kargo_firmalari WHERE sirano = 2");
                s.adim();
                // What it read was written by the first: it began after the first ended.
                if (s.qmetin(0) == QStringLiteral("ilk")) yazdi = true;
                i.onayla();
            });
            QTest::qWait(100);
            QVERIFY(!yazdi);  // still waiting for the first
            ilk.onayla();
        }
        ikinci.join();
        QVERIFY(yazdi);
    }
};

QTEST_MAIN(TstVeritabani)
#include "tst_veritabani.moc"
