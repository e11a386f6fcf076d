// Who may call: failed logins cost the same and slow down, changes to a user take effect on
// the next call, and the methods open to anyone store only bounded fields, slowly.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

#include "baglanti.h"
#include "denemeveritabani.h"
#include "frenleme.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sifreler.h"
#include "veritabani.h"

using namespace velmora;
using namespace velmora::appserver;
using namespace std::chrono_literals;

namespace {

struct Istemci {
    std::unique_ptr<SunucuBaglantisi> baglanti;
    std::unique_ptr<TServerMethods1Client> vekil;
    TServerMethods1Client* operator->() { return vekil.get(); }
};

QString hataMetni(const std::function<void()>& is) {
    try {
        is();
    } catch (const SunucuHatasi& h) {
        return h.mesaj();
    }
    return {};
}

}  // namespace

class TstErisim : public QObject {
    Q_OBJECT

    QTemporaryDir dizin_;
    QString sablon_;
    std::unique_ptr<ReferansSunucu> sunucu_;
    QString db_;
    int port_ = 0;

    // A server on the current database (db_), with these brakes.
    ReferansAyarlari ayarlar(ErisimAyarlari erisim) const {
        ReferansAyarlari a;
        a.ag.port = 0;
        a.ag.isParcacigi = 4;
        a.veritabani = db_.toStdString();
        a.anahtarDosyasi = dizin_.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        a.erisim = erisim;
        return a;
    }

    // A server of its own on a copy of the seeded database, with these brakes.
    void sunucuKur(ErisimAyarlari erisim) {
        sunucu_.reset();
        static int sayac = 0;
        db_ = QString::fromStdString(deneme::veritabaniKopyasi(
            sablon_.toStdString(), dizin_, QStringLiteral("db%1").arg(++sayac)));
        sunucu_ = std::make_unique<ReferansSunucu>(ayarlar(erisim));
        port_ = sunucu_->sunucu().bagla();
        QVERIFY(port_ > 0);
        sunucu_->sunucu().arkaPlanda();
    }
    Istemci istemci(const QString& kullanici = {}, const QString& sifre = {}, int port = 0) {
        Istemci i;
        i.baglanti = std::make_unique<SunucuBaglantisi>();
        i.baglanti->Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        i.baglanti->Params[QStringLiteral("Port")] = QString::number(port ? port : port_);
        i.baglanti->Params[QStringLiteral("DSAuthUser")] = kullanici;
        i.baglanti->Params[QStringLiteral("DSAuthPassword")] = sifre;
        i.baglanti->Open();
        i.vekil = std::make_unique<TServerMethods1Client>(*i.baglanti);
        return i;
    }
    // One call that needs credentials (to the server on `port`, the test's by default); the
    // error text, empty when it ran.
    QString kimlikliCagri(const char* kullanici, const char* sifre, int port = 0) {
        auto i = istemci(QString::fromUtf8(kullanici), QString::fromUtf8(sifre), port);
        return hataMetni([&] {
            double usd = 0, eur = 0;
            i->KurlariAl(usd, eur);
        });
    }
    void sql(const char* komut) {
        Veritabani db(db_.toStdString());
        Sorgu(db, komut).calistir();
    }
    int postaSayisi() {
        Veritabani db(db_.toStdString());
        Sorgu s(db, "SELECT COUNT(*) FROM giden_posta");
        s.adim();
        return static_cast<int>(s.tamsayi(0));
    }

  private slots:
    void initTestCase() {
        QVERIFY(dizin_.isValid());
        sablon_ = QString::fromStdString(deneme::yeniVeritabani(dizin_, QStringLiteral("sablon")));
        ReferansAyarlari a;
        a.veritabani = sablon_.toStdString();
        a.anahtarDosyasi = dizin_.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        a.parcaSayisi = 100;
        ReferansSunucu tohum(a);
        QVERIFY(tohum.yeniKuruldu());
    }
    void cleanupTestCase() { sunucu_.reset(); }

    void frenlemeBeklemeleri_data() {
        QTest::addColumn<int>("olay");
        QTest::addColumn<int>("gecenMs");
        QTest::addColumn<int>("beklemeMs");
        QTest::newRow("serbest") << 2 << 0 << 0;
        QTest::newRow("ilk bekleme") << 3 << 0 << 1000;
        QTest::newRow("bir kısmı geçmiş") << 3 << 400 << 600;
        QTest::newRow("ikiye katlanır") << 5 << 0 << 4000;
        QTest::newRow("tavanda durur") << 40 << 0 << 8000;
        QTest::newRow("geçmiş") << 4 << 2500 << 0;
        QTest::newRow("unutulmuş") << 40 << 60000 << 0;
    }
    void frenlemeBeklemeleri() {
        QFETCH(int, olay);
        QFETCH(int, gecenMs);
        QFETCH(int, beklemeMs);
        Frenleme f({3, 1000ms, 8000ms, 60000ms});
        const auto t0 = Frenleme::Saat::now();
        for (int i = 0; i < olay; ++i)
            f.kaydet("a", t0);
        QCOMPARE(f.kalan("a", t0 + std::chrono::milliseconds(gecenMs)).count(), beklemeMs);
        QCOMPARE(f.kalan("b", t0).count(), 0);
        f.sifirla("a");
        QCOMPARE(f.kalan("a", t0).count(), 0);
    }

    // A wrong name costs the same password digest as a wrong password, so the time of an
    // answer does not tell which names exist.
    void bilinmeyenKullaniciAyniIs_data() {
        QTest::addColumn<QByteArray>("kullanici");
        QTest::newRow("yanlış şifre") << QByteArray("MUSTERI");
        QTest::newRow("bilinmeyen kullanıcı") << QByteArray("KIMSE");
    }
    void bilinmeyenKullaniciAyniIs() {
        QFETCH(QByteArray, kullanici);
        sunucuKur({});
        const auto once = sifreDogrulamaSayisi();
        QVERIFY(kimlikliCagri(kullanici.constData(), "yanlis").contains(u"doğrulanamadı"));
        QCOMPARE(sifreDogrulamaSayisi() - once, std::uint64_t(1));
    }

    void hataliGirislerYavaslar() {
        ErisimAyarlari e;
        e.girisHatasi = {3, 60s, 5min, 1h};
        sunucuKur(e);
        for (int i = 0; i < 3; ++i)
            QVERIFY(kimlikliCagri("MUSTERI", "yanlis").contains(u"doğrulanamadı"));
        // Now the user waits, even with the right password, and costs no digest meanwhile.
        const auto once = sifreDogrulamaSayisi();
        const QString h = kimlikliCagri("MUSTERI", "1234");
        QVERIFY2(h.contains(u"Çok fazla hatalı giriş") && h.contains(u"60 saniye"), qPrintable(h));
        QCOMPARE(sifreDogrulamaSayisi(), once);
        // So does the address, for any user.
        QVERIFY(kimlikliCagri("SATICI", "1234").contains(u"Çok fazla hatalı giriş"));
    }

    // Wrong passwords sent side by side: no more digests run than the free attempts, every
    // other guess is told to wait (all 50 used to be checked, the count read before the
    // digests and written after them).
    void esZamanliTahminlerFrenlenir() {
        ErisimAyarlari e;
        e.girisHatasi = {3, 60s, 5min, 1h};
        sunucuKur(e);
        const auto once = sifreDogrulamaSayisi();
        constexpr int kTahmin = 50;
        std::vector<QString> cevaplar(kTahmin);
        std::vector<std::thread> isler;
        std::atomic<bool> basla{false};
        for (int i = 0; i < kTahmin; ++i)
            isler.emplace_back([&, i] {
                while (!basla)
                    std::this_thread::yield();
                cevaplar[i] = kimlikliCagri("MUSTERI", "yanlis");
            });
        basla = true;
        for (auto& t : isler)
            t.join();
        int reddedilen = 0, bekletilen = 0;
        for (const QString& c : cevaplar) {
            if (c.contains(u"doğrulanamadı")) ++reddedilen;
            if (c.contains(u"Çok fazla hatalı giriş")) ++bekletilen;
        }
        QCOMPARE(reddedilen + bekletilen, kTahmin);
        QCOMPARE(reddedilen, 3);
        QCOMPARE(sifreDogrulamaSayisi() - once, std::uint64_t(3));
    }

    // The right password sent side by side before it was ever proven (a window's first calls
    // at a login): every call goes, the password is digested once, and no call is told to
    // wait (with more calls than free attempts in flight, the later ones were refused).
    void esZamanliDogruGirislerBeklemez() {
        ErisimAyarlari e;
        e.girisHatasi = {3, 60s, 5min, 1h};
        sunucuKur(e);
        const auto once = sifreDogrulamaSayisi();
        constexpr int kCagri = 20;
        std::vector<QString> cevaplar(kCagri, QStringLiteral("çalışmadı"));
        std::vector<std::thread> isler;
        std::atomic<bool> basla{false};
        for (int i = 0; i < kCagri; ++i)
            isler.emplace_back([&, i] {
                while (!basla)
                    std::this_thread::yield();
                cevaplar[i] = kimlikliCagri("MUSTERI", "1234");
            });
        basla = true;
        for (auto& t : isler)
            t.join();
        QCOMPARE(cevaplar, std::vector<QString>(kCagri));
        QCOMPARE(sifreDogrulamaSayisi() - once, std::uint64_t(1));
        // A wrong password after them is still counted and refused.
        QVERIFY(kimlikliCagri("MUSTERI", "yanlis").contains(u"doğrulanamadı"));
    }

    // Two server processes on one database (two servers here, each with its own connections
    // and brakes): the failed logins sent to either count together, so a guesser gains
    // nothing by spreading its guesses over them.
    void ikiSunucuAyniFreni() {
        ErisimAyarlari e;
        e.girisHatasi = {3, 60s, 5min, 1h};
        sunucuKur(e);
        ReferansSunucu ikinci(ayarlar(e));
        const int ikinciPort = ikinci.sunucu().bagla();
        ikinci.sunucu().arkaPlanda();
        auto ikincide = [&](const char* kullanici, const char* sifre) {
            return kimlikliCagri(kullanici, sifre, ikinciPort);
        };
        QVERIFY(kimlikliCagri("MUSTERI", "yanlis").contains(u"doğrulanamadı"));
        QVERIFY(ikincide("MUSTERI", "yanlis").contains(u"doğrulanamadı"));
        QVERIFY(kimlikliCagri("MUSTERI", "yanlis").contains(u"doğrulanamadı"));
        // The fourth, on the second server: it waits there, and on the first.
        QVERIFY(ikincide("MUSTERI", "1234").contains(u"Çok fazla hatalı giriş"));
        QVERIFY(kimlikliCagri("MUSTERI", "1234").contains(u"Çok fazla hatalı giriş"));
        ikinci.sunucu().durdur();
    }

    void basariSifirlar() {
        ErisimAyarlari e;
        e.girisHatasi = {3, 60s, 5min, 1h};
        sunucuKur(e);
        for (int tur = 0; tur < 3; ++tur) {
            QVERIFY(!kimlikliCagri("MUSTERI", "yanlis").isEmpty());
            QVERIFY(!kimlikliCagri("MUSTERI", "yanlis").isEmpty());
            QCOMPARE(kimlikliCagri("MUSTERI", "1234"), QString());
        }
    }

    // Deactivation and a password change take effect on the next call, also for
    // credentials proven a moment before.
    void degisiklikHemenGecerli() {
        sunucuKur({});
        auto i = istemci(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        double usd = 0, eur = 0;
        auto cagir = [&] { return hataMetni([&] { i->KurlariAl(usd, eur); }); };
        QCOMPARE(cagir(), QString());
        sql("UPDATE kullanicilar SET aktif = 0 WHERE adi = 'MUSTERI'");
        QVERIFY(cagir().contains(u"aktif değil"));
        sql("UPDATE kullanicilar SET aktif = 1 WHERE adi = 'MUSTERI'");
        QCOMPARE(cagir(), QString());
        {
            Veritabani db(db_.toStdString());
            Sorgu s(db, "UPDATE kullanicilar SET sifre_ozeti = ?1 WHERE adi = 'MUSTERI'");
            s.bagla(1, sifreOzeti(QStringLiteral("yeni"), 1000)).calistir();
        }
        QVERIFY(cagir().contains(u"doğrulanamadı"));
        QCOMPARE(kimlikliCagri("MUSTERI", "yeni"), QString());
    }

    // Two servers on one database, each with the user proven: a deactivation and a new
    // password written through one database take effect on the next call on both.
    void degisiklikIkiSunucudaGecerli() {
        sunucuKur({});
        ReferansSunucu ikinci(ayarlar({}));
        const int ikinciPort = ikinci.sunucu().bagla();
        ikinci.sunucu().arkaPlanda();
        auto birinci = istemci(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        auto ikincideki = istemci(QStringLiteral("MUSTERI"), QStringLiteral("1234"), ikinciPort);
        double usd = 0, eur = 0;
        auto cagir = [&](Istemci& i) { return hataMetni([&] { i->KurlariAl(usd, eur); }); };
        QCOMPARE(cagir(birinci), QString());
        QCOMPARE(cagir(ikincideki), QString());
        sql("UPDATE kullanicilar SET aktif = 0 WHERE adi = 'MUSTERI'");
        QVERIFY(cagir(birinci).contains(u"aktif değil"));
        QVERIFY(cagir(ikincideki).contains(u"aktif değil"));
        sql("UPDATE kullanicilar SET aktif = 1 WHERE adi = 'MUSTERI'");
        {
            Veritabani db(db_.toStdString());
            Sorgu s(db, "UPDATE kullanicilar SET sifre_ozeti = ?1 WHERE adi = 'MUSTERI'");
            s.bagla(1, sifreOzeti(QStringLiteral("yeni"), 1000)).calistir();
        }
        QVERIFY(cagir(birinci).contains(u"doğrulanamadı"));
        QVERIFY(cagir(ikincideki).contains(u"doğrulanamadı"));
        QCOMPARE(kimlikliCagri("MUSTERI", "yeni", ikinciPort), QString());
        ikinci.sunucu().durdur();
    }

    // The forms open to anyone store bounded fields, and an address that sends many waits.
    void acikFormlarSinirli() {
        ErisimAyarlari e;
        e.acikYazma = {2, 60s, 10min, 1h};
        sunucuKur(e);
        auto i = istemci();
        const QString megabayt(1000000, u'x');
        auto form = [&](const QString& firma) {
            return hataMetni([&] {
                i->MailGonserCari(QStringLiteral("WS-YENI"), QStringLiteral("Yeni kullanıcı"),
                                  firma, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
            });
        };
        const int once = postaSayisi();
        QVERIFY(form(megabayt).contains(u"firmaadi en fazla 500 karakter"));
        QVERIFY(hataMetni([&] {
                    qint32 mail = 0;
                    i->SifremiUnuttum(megabayt, mail);
                }).contains(u"idsi en fazla 255 karakter"));
        QCOMPARE(postaSayisi(), once);
        QCOMPARE(form(QStringLiteral("ÖZ OTO")), QString());
        QCOMPARE(form(QStringLiteral("ÖZ OTO")), QString());
        QVERIFY(form(QStringLiteral("ÖZ OTO")).contains(u"Çok fazla istek"));
        QCOMPARE(postaSayisi(), once + 2);
    }

    // The logged-in writes: every text within its column's limit, refused before anything
    // is stored; the mail form slowed per user; prices and discounts within what keeps every
    // amount finite and exact; a password request filed as one.
    void yazmalarSinirli() {
        ErisimAyarlari e;
        e.acikYazma = {2, 60s, 10min, 1h};
        sunucuKur(e);
        auto musteri = istemci(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        auto mail = [&](const QString& konu) {
            return hataMetni([&] {
                musteri->MailGonserCariNormal(QStringLiteral("WS-MUSTERI"), QStringLiteral("Konu"),
                                              {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                              {}, konu);
            });
        };
        const int once = postaSayisi();
        QVERIFY(mail(QString(4001, u'x')).contains(u"konu en fazla 4000 karakter"));
        QCOMPARE(postaSayisi(), once);
        QCOMPARE(mail(QString(4000, u'x')), QString());
        QCOMPARE(mail(QStringLiteral("ikinci")), QString());
        QVERIFY(mail(QStringLiteral("üçüncü")).contains(u"Çok fazla istek"));
        QCOMPARE(postaSayisi(), once + 2);

        // An order's note of 1,000,000 characters used to be stored (its column is 500).
        TSonucBilgisi bilgi;
        bilgi.setCARINO(2);
        const QString not_ = QString(501, u'n');
        QVERIFY(hataMetni([&] {
                    musteri->SiparisKaydet(bilgi.kopya(), 2, 1, 1, not_, 0, 0);
                }).contains(u"en fazla 500 karakter"));

        // 1.7e308 once gave an infinite total; a million TL a piece is the most.
        Veritabani db(db_.toStdString());
        Sorgu satir(db,
                    "SELECT l.sirano FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno "
                    "WHERE o.carino = 2 AND l.kalan > 0 AND o.durum < 7 LIMIT 1");
        QVERIFY(satir.adim());
        const qint32 sirano = static_cast<qint32>(satir.tamsayi(0));
        satir.sifirla();  // no read left open over the writes below
        auto fiyatci = istemci(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        auto fiyat = [&](double f, double ind) {
            return hataMetni([&] {
                fiyatci->BakiyeFiyatDegistir(bilgi.kopya(), 0, sirano, 0, 1, 1, {}, f, ind);
            });
        };
        for (const double kotu : {1.7e308, 1000000.01, -1.0})
            QVERIFY2(fiyat(kotu, 0).contains(u"Geçersiz fiyat"), qPrintable(QString::number(kotu)));
        QVERIFY(fiyat(10, 100.5).contains(u"Geçersiz fiyat"));
        QCOMPARE(fiyat(1000000, 0), QString());
        Sorgu yeni(db, "SELECT birimfiyat FROM siparis_satirlari WHERE sirano = ?1");
        yeni.bagla(1, sirano).adim();
        QCOMPARE(yeni.ondalik(0), 1000000.0);
        yeni.sifirla();

        // The open form asking for a new password is filed as that, not as a new user.
        auto kimliksiz = istemci();
        QCOMPARE(hataMetni([&] {
                     kimliksiz->MailGonserCari(QStringLiteral("WS-MUSTERI"),
                                               QStringLiteral("Şifre Değiştirme İsteği"), {}, {},
                                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
                 }),
                 QString());
        Sorgu tur(db, "SELECT tur FROM giden_posta ORDER BY sirano DESC LIMIT 1");
        QVERIFY(tur.adim());
        QCOMPARE(tur.qmetin(0), QStringLiteral("sifre-degisikligi"));
    }
};

QTEST_MAIN(TstErisim)
#include "tst_erisim.moc"
