// The proxy against the server transport over real loopback HTTP: what goes on the wire,
// how results come back, who owns them, and the credentials.
#include <QSet>
#include <QTest>
#include <mutex>

#include "baglanti.h"
#include "proxim.h"
#include "sunucucekirdegi.h"
#include "tablokodu.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {
// What the server's handlers saw, for the tests to inspect.
struct Gorulen {
    // Handlers run while the server works in the background and the tests read from their own
    // thread, so both sides take this lock before touching the fields.
    std::mutex kilit;
    // Refilled by each SepetEkle call with its ten arguments after the object, in parameter order
    // and turned into text.
    QStringList degerler;
    // Raw JSON of argument 0 from the latest SepetEkle or CikisGonder call, kept unparsed so that
    // a test can tell null from an object.
    std::string nesne;
    QString kullanici;
    int cikisSayisi = 0;
};
// Not reset between tests: a value from an earlier test stays until a handler overwrites it, so a
// test makes its own call before it looks here.
Gorulen gorulen;
}  // namespace

// One server lives for the whole run, started in initTestCase and destroyed in cleanupTestCase,
// while the tests open connections and proxies of their own. In each test the connection is
// declared before the proxy that refers to it, so the proxy is destroyed first. Handlers give
// fixed or computed answers, which the tests compare with what the proxy hands back; some tests
// also check the request text or the arguments the handler recorded.
class TstProtokol : public QObject {
    Q_OBJECT

    std::unique_ptr<UygulamaSunucusu> sunucu_;
    // Stays 0 until the server is bound; baglanti() needs the real number, so it works only after
    // initTestCase.
    int port_ = 0;

    // Returns an opened connection. The defaults are the one pair the credential check accepts;
    // the password holds Turkish letters and a colon, so a protected call succeeds only if both
    // survive the trip.
    std::unique_ptr<SunucuBaglantisi> baglanti(const QString& kullanici = QStringLiteral("AHMET"),
                                               const QString& sifre = QStringLiteral("GİZLİ:1")) {
        auto b = std::make_unique<SunucuBaglantisi>();
        b->Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b->Params[QStringLiteral("Port")] = QString::number(port_);
        b->Params[QStringLiteral("DSAuthUser")] = kullanici;
        b->Params[QStringLiteral("DSAuthPassword")] = sifre;
        b->Open();
        return b;
    }

  private slots:
    // The credential check and the handlers are installed first, then the port is bound, and only
    // then does the server start answering, so no request can meet a half-filled handler list.
    void initTestCase() {
        SunucuAyarlari a;
        // Port 0 lets the system pick a free port, so runs side by side do not collide; bagla()
        // returns the number chosen.
        a.port = 0;
        a.isParcacigi = 8;
        sunucu_ = std::make_unique<UygulamaSunucusu>(a);
        auto& s = *sunucu_;
        // The flag says whether the called method needs credentials. When it is false nothing is
        // compared, which is why EchoString answers even a caller with a wrong password.
        s.setKimlikDenetimi([](Cagri& c, bool gerekli) {
            if (gerekli &&
                (c.kullanici != QStringLiteral("AHMET") || c.sifre != QStringLiteral("GİZLİ:1")))
                throw CagriHatasi(401, QStringLiteral("Kullanıcı doğrulanamadı"));
        });
        s.isleyiciEkle("EchoString", [](Cagri& c, Cevap& r) { r.metin(r.sonuc(), c.metin(0)); });
        s.isleyiciEkle("SepetEkle", [](Cagri& c, Cevap& r) {
            std::lock_guard l(gorulen.kilit);
            gorulen.nesne = c.nesneJson(0);
            gorulen.degerler.clear();
            // The indexes are parameter ordinals, and the accessor follows the parameter's type.
            // QString::number gives a double at most six significant digits and no trailing zeros,
            // so 100.5 becomes "100.5" and 3 becomes "3".
            gorulen.degerler << QString::number(c.tamsayi(1)) << QString::number(c.tamsayi(2))
                             << c.metin(3) << c.metin(4) << QString::number(c.ondalik(5))
                             << QString::number(c.ondalik(6)) << QString::number(c.ondalik(7))
                             << QString::number(c.ondalik(8)) << QString::number(c.tamsayi(9))
                             << QString::number(c.tamsayi(10));
            r.tamsayi(r.sonuc(), 314);
        });
        // Outputs sit between inputs here: 0 and 3 are read, 1 and 2 are written, and the stream
        // is the result. Each index is the parameter's place in the whole signature, not its place
        // among the inputs.
        s.isleyiciEkle("BelgeIndir2", [](Cagri& c, Cevap& r) {
            const auto bilgi = c.nesne<TSonucBilgisi>(3);
            const std::string govde =
                "belge " + std::to_string(c.tamsayi(0)) + " " + bilgi->ADI().toStdString();
            // The announced size counts UTF-8 bytes, not characters: "belge 12 AYŞE" has 13
            // characters but 14 bytes, because Ş takes two.
            r.tamsayi(1, static_cast<qint64>(govde.size()));
            r.metin(2, QStringLiteral("fiyat listesi ğüş.pdf"));
            r.akis(govde);
        });
        s.isleyiciEkle("KayanYaziGetir", [](Cagri&, Cevap& r) {
            r.metin(r.sonuc(), QStringLiteral("<b>Kampanya</b>"));
        });
        s.isleyiciEkle("CikisGonder", [](Cagri& c, Cevap&) {
            std::lock_guard l(gorulen.kilit);
            gorulen.nesne = c.nesneJson(0);
            ++gorulen.cikisSayisi;
        });
        // Argument 0 is the number of rows. The columns are declared before the loop, so a count
        // of 0 still answers with a table that has three columns and no rows.
        s.isleyiciEkle("SepetVer", [](Cagri& c, Cevap& r) {
            TabloYazici y(
                {{"SIRANO", dbx::Int32}, {"STOKADI", dbx::WideString}, {"MIKTAR", dbx::Double}});
            // Row i carries i + 1, a name ending in i, and i * 0.5; row 1 is therefore 2, "... SOL
            // 1" and 0.5. Tests that look at single cells rely on this formula.
            for (int i = 0; i < c.tamsayi(0); ++i) {
                y.tamsayi(0, i + 1), y.metin(1, QStringLiteral("AMORTİSÖR ARKA SOL %1").arg(i)),
                    y.ondalik(2, i * 0.5);
                y.satirBitti();
            }
            r.json(r.sonuc(), y.bitir());
        });
        // Argument 1 chooses the answer: 0 sends JSON null, which the proxy returns as a null
        // pointer, and another number sends an object with that number in its message.
        s.isleyiciEkle("SiparisAytintisiDip", [](Cagri& c, Cevap& r) {
            if (c.tamsayi(1) == 0) return r.json(r.sonuc(), "null");
            TSiparisDipAyrinti d;
            d.setDurumu(QStringLiteral("Onaylandı"));
            d.setSizinMesaj(QStringLiteral("Sipariş no %1").arg(c.tamsayi(1)));
            r.json(r.sonuc(), nesneJson(&d));
        });
        // Argument 0 picks the stream: 0 is empty, 1 is 4096 bytes, 2 is shorter than announced,
        // and other numbers give 2 MB. The data rows of akislar and akisiOku depend on this
        // mapping.
        s.isleyiciEkle("ResimVer5", [](Cagri& c, Cevap& r) {
            const int no = c.tamsayi(0);
            if (no == 2) {  // announces 3000 bytes, sends 1000
                r.tamsayi(1, 3000);
                // Called with the position reached and the most bytes wanted. At position 0 with
                // room for 4096 it gives 1000 bytes; at position 1000 it gives an empty string,
                // which ends the body early.
                r.akis(3000, [](qint64 konum, qint64 azami) {
                    return konum >= 1000 ? std::string()
                                         : std::string(static_cast<std::size_t>(
                                                           std::min<qint64>(azami, 1000 - konum)),
                                                       'k');
                });
                return;
            }
            const std::size_t boy = no == 0 ? 0 : no == 1 ? 4096 : 2 * 1024 * 1024;
            std::string b(boy, '\0');
            // The pattern wraps at 256 and repeats every 256 bytes, since 7 and 256 share no
            // factor. A test can thus work out the byte at an index without keeping a copy of the
            // body.
            for (std::size_t i = 0; i < boy; ++i)
                b[i] = static_cast<char>(i * 7);
            r.tamsayi(1, static_cast<qint64>(boy));
            r.akis(std::move(b));
        });
        s.isleyiciEkle("SepetHepsiniSil", [](Cagri&, Cevap&) {
            throw CagriHatasi(500, QStringLiteral("Sepet silinemedi: kayıt kilitli"));
        });
        // Argument 3 is the number of callbacks. They are sent before the result, numbered from 0,
        // and the same number is then returned.
        s.isleyiciEkle("MobilStokaraGeri", [](Cagri& c, Cevap& r) {
            for (int i = 0; i < c.tamsayi(3); ++i)
                r.geriCagir("{\"sira\":" + std::to_string(i) + "}");
            r.tamsayi(r.sonuc(), c.tamsayi(3));
        });
        s.isleyiciEkle("KurlariAl", [](Cagri&, Cevap& r) {
            r.ondalik(0, 32.5);
            r.ondalik(1, 35);
            r.tamsayi(r.sonuc(), 1);
        });
        // Binding comes before the background run because the tests need the port. QVERIFY leaves
        // the function on failure, so an unbound server is never started.
        port_ = s.bagla();
        QVERIFY(port_ > 0);
        s.arkaPlanda();
    }

    void cleanupTestCase() { sunucu_.reset(); }

    void sepetEkleOnBirGirdiBirTamsayi() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        TSonucBilgisi bilgi;
        bilgi.setCARINO(5);
        bilgi.setADI(QStringLiteral("AHMET"));
        // The call gets a copy of the record, so the local one remains available for building the
        // expected request and for the comparison at the end.
        const qint32 sonuc =
            p.SepetEkle(bilgi.kopya(), 5, 77, QStringLiteral("8690000000001"),
                        QStringLiteral("FREN BALATASI ÖN"), 3, 18, 100.5, 12.5, 9, 1);
        QCOMPARE(sonuc, 314);
        // Compared as exact text, so order, spacing and number format all count: the whole-valued
        // doubles 3 and 18 must go out without a decimal point.
        const std::string beklenen =
            "{\"_parameters\":[" + nesneJson(&bilgi) +
            ",5,77,\"8690000000001\",\"FREN BALATASI ÖN\",3,18,100.5,12.5,9,1]}";
        QCOMPARE(p.komutu("SepetEkle")->sonIstek(), beklenen);
        QCOMPARE(p.komutu("SepetEkle")->Text, QStringLiteral("TServerMethods1.SepetEkle"));
        QCOMPARE(p.komutu("SepetEkle")->CommandType, QStringLiteral("DataSnap.ServerMethod"));
        // Held until the test ends. A further SepetEkle call below this point would hang, because
        // its handler waits for the same lock.
        std::lock_guard l(gorulen.kilit);
        QCOMPARE(gorulen.degerler, (QStringList{"5", "77", "8690000000001", "FREN BALATASI ÖN", "3",
                                                "18", "100.5", "12.5", "9", "1"}));
        QCOMPARE(*nesneOku<TSonucBilgisi>(gorulen.nesne), bilgi);
    }

    void belgeIndir2CikislarGirdilerArasinda() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        TSonucBilgisi bilgi;
        bilgi.setADI(QStringLiteral("AYŞE"));
        // Starts at a value no answer uses, so an output that was never written back shows up in
        // the comparison.
        qint64 boy = -1;
        QString ad;
        VeriAkisi akis = p.BelgeIndir2(12, boy, ad, bilgi.kopya());
        // Inputs at ordinals 0 and 3 only.
        QCOMPARE(p.komutu("BelgeIndir2")->sonIstek(),
                 "{\"_parameters\":[12," + nesneJson(&bilgi) + "]}");
        QCOMPARE(ad, QStringLiteral("fiyat listesi ğüş.pdf"));
        const QByteArray beklenen("belge 12 AYŞE");
        QCOMPARE(boy, beklenen.size());
        QCOMPARE(akis.Size(), beklenen.size());
        QCOMPARE(akis.hepsiniOku(), beklenen);
    }

    void girdisizVeSonucsuzMetotlar() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        QCOMPARE(p.KayanYaziGetir(), QStringLiteral("<b>Kampanya</b>"));
        QCOMPARE(p.komutu("KayanYaziGetir")->sonIstek(), std::string("{\"_parameters\":[]}"));
        // A null login record goes as JSON null; nothing is read back.
        p.CikisGonder(nullptr);
        QCOMPARE(p.komutu("CikisGonder")->sonIstek(), std::string("{\"_parameters\":[null]}"));
        std::lock_guard l(gorulen.kilit);
        // The field may still hold the object from an earlier test, so finding "null" here shows
        // that the handler ran for this call.
        QCOMPARE(gorulen.nesne, std::string("null"));
    }

    void ciktiDegerleriVeOndalik() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        double usd = 0, eur = 0;
        QCOMPARE(p.KurlariAl(usd, eur), 1);
        QCOMPARE(usd, 32.5);
        QCOMPARE(eur, 35.0);
    }

    void komutBirKezHazirlanir() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        // The proxy has no command for a method until its first call; later calls reuse that same
        // object, as the pointer comparison below checks.
        QVERIFY(!p.komutu("SepetVer"));
        TabloOkuyucu ilk = p.SepetVer(3);
        const SunucuKomutu* komut = p.komutu("SepetVer");
        QVERIFY(komut && komut->hazir());
        QCOMPARE(ilk.satirSayisi(), 3);
        TabloOkuyucu ikinci = p.SepetVer(2);
        QCOMPARE(p.komutu("SepetVer"), komut);
        // The first reader ended with the second call.
        QVERIFY(!ilk.gecerli());
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, ilk.sonraki());
        BellekTablo t;
        TabloKopyala(ikinci, t);
        QCOMPARE(t.satirSayisi(), 2);
        QCOMPARE(t.metin(1, 1), QStringLiteral("AMORTİSÖR ARKA SOL 1"));
    }

    // The reader is declared outside the inner block so that it outlives the proxy. The connection
    // is still open at that point, so it is the end of the proxy that makes the reader invalid.
    void vekilKapaninca() {
        auto b = baglanti();
        TabloOkuyucu okuyucu;
        {
            TServerMethods1Client p(*b);
            okuyucu = p.SepetVer(1);
            QVERIFY(okuyucu.gecerli());
        }
        QVERIFY(!okuyucu.gecerli());
    }

    void bosTabloSutunlariyla() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        TabloOkuyucu o = p.SepetVer(0);
        BellekTablo t;
        TabloKopyala(o, t);
        QCOMPARE(t.sutunSayisi(), 3);
        QCOMPARE(t.satirSayisi(), 0);
    }

    void nesneSonucuVeBosNesne() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        TSiparisDipAyrinti* d = p.SiparisAytintisiDip(5, 77);
        QVERIFY(d);
        // The fields are copied out before the method runs again, and d is not used after that
        // second call.
        TSiparisDipAyrinti kopya;
        kopya.Kopyala(*d);
        QCOMPARE(kopya.SizinMesaj(), QStringLiteral("Sipariş no 77"));
        QVERIFY(!p.SiparisAytintisiDip(5, 0));
    }

    void sunucuHatasiMetniyle() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        try {
            p.SepetHepsiniSil(TSonucBilgisi().kopya());
            QFAIL("no error");
        } catch (const SunucuHatasi& h) {
            QCOMPARE(h.mesaj(), QStringLiteral("Sepet silinemedi: kayıt kilitli"));
        }
        // The connection stays usable after an error answer.
        QCOMPARE(p.EchoString(QStringLiteral("hâlâ")), QStringLiteral("hâlâ"));
        // Text passes byte for byte: a leading byte-order mark is a character like any other.
        for (const QString& bom : {QString(QChar(0xFEFF)), QChar(0xFEFF) + QStringLiteral("not"),
                                   QString(2, QChar(0xFEFF)) + QStringLiteral("not"),
                                   QStringLiteral("a") + QChar(0xFEFF)})
            QCOMPARE(p.EchoString(bom), bom);
        // No handler is registered for this method, so the message comes from the server itself
        // and not from a CagriHatasi thrown in a handler.
        try {
            p.StokAraZornak(QStringLiteral("FREN"), nullptr);
            QFAIL("no error");
        } catch (const SunucuHatasi& h) {
            QCOMPARE(h.mesaj(), QStringLiteral("StokAraZornak bu sunucuda yok"));
        }
    }

    void geriCagrilar() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        QStringList gelen;
        // The call returns only after the callbacks have been delivered, so gelen can be checked
        // right after it without waiting.
        QCOMPARE(p.MobilStokaraGeri(QStringLiteral("X"), nullptr, 0, 3,
                                    [&](const QString& j) { gelen << j; }),
                 3);
        QCOMPARE(gelen, (QStringList{R"({"sira":0})", R"({"sira":1})", R"({"sira":2})"}));
    }

    void kimlikBilgileri() {
        // Without credentials, or with wrong ones, a method that needs them is refused...
        for (const auto& [k, s] : {std::pair{QString(), QString()},
                                   std::pair{QStringLiteral("AHMET"), QStringLiteral("x")}}) {
            // Opening succeeds even with wrong credentials; the refusal comes with the first
            // method that needs them.
            auto b = baglanti(k, s);
            TServerMethods1Client p(*b);
            QVERIFY_THROWS_EXCEPTION(SunucuHatasi, p.SepetVer(1));
            QCOMPARE(p.EchoString(QStringLiteral("açık")), QStringLiteral("açık"));
        }
        // ...and a clone carries the credentials of its source.
        auto kaynak = baglanti();
        auto klon = kaynak->klonla();
        // A clone copies the settings but starts closed, so it must be opened before a proxy uses
        // it.
        QVERIFY(!klon->Connected());
        klon->Open();
        TServerMethods1Client p(*klon);
        QCOMPARE(p.SepetVer(1).satirSayisi(), 1);
        QCOMPARE(klon->ConnectionName, QStringLiteral("DataSnapCONNECTION"));
        QCOMPARE(klon->Params.value(QStringLiteral("DatasnapContext")),
                 QStringLiteral("datasnap/"));
    }

    void akislar_data() {
        QTest::addColumn<int>("stokno");
        QTest::addColumn<qint64>("duyurulan");
        QTest::addColumn<qint64>("gelen");
        QTest::newRow("0 bayt") << 0 << 0LL << 0LL;
        QTest::newRow("1024'ün katı") << 1 << 4096LL << 4096LL;
        QTest::newRow("duyurulandan kısa") << 2 << 3000LL << 1000LL;
        QTest::newRow("2 MB") << 3 << 2097152LL << 2097152LL;
    }
    void akislar() {
        QFETCH(int, stokno);
        QFETCH(qint64, duyurulan);
        QFETCH(qint64, gelen);
        auto b = baglanti();
        TServerMethods1Client p(*b);
        qint64 boy = -1;
        VeriAkisi akis = p.ResimVer5(stokno, boy);
        QCOMPARE(boy, duyurulan);
        // Size() is the announced length, not what arrives: the short stream reports 3000 although
        // only 1000 bytes can be read.
        QCOMPARE(akis.Size(), duyurulan);
        QByteArray veri;
        char parca[1024];
        // A read may return less than the buffer holds, so only n bytes are appended; 0 marks the
        // end, also when the stream stops short of its announced size.
        for (qint64 n; (n = akis.Read(parca, sizeof parca)) > 0;)
            veri.append(parca, n);
        QCOMPARE(veri.size(), gelen);
        // Only streams 1 and 3 carry the i * 7 pattern; 0 is empty and 2 is filled with one
        // letter.
        if (stokno == 1 || stokno == 3) {
            // The step is 16 * 256 + 3, so successive samples land on different places of the
            // 256-byte pattern. Byte 4099 must be 21, as 4099 * 7 = 28693 leaves 21 modulo 256. A
            // multiple of 256 would compare the same value each time.
            for (int i = 0; i < veri.size(); i += 4099)
                QCOMPARE(veri[i], static_cast<char>(i * 7));
        }
        QCOMPARE(akis.Read(parca, sizeof parca), 0);
        // The connection goes on after any of them.
        QCOMPARE(p.EchoString(QStringLiteral("sonra")), QStringLiteral("sonra"));
    }

    // The shared block reader: everything announced, a short stream, and a reader that stops
    // after its first block (the stream is left unread, the connection goes on).
    void akisiOku_data() {
        QTest::addColumn<int>("stokno");
        QTest::addColumn<bool>("ilkteDur");
        QTest::addColumn<qint64>("okunan");
        QTest::newRow("0 bayt") << 0 << false << 0LL;
        QTest::newRow("4096") << 1 << false << 4096LL;
        QTest::newRow("duyurulandan kısa") << 2 << false << 1000LL;
        QTest::newRow("2 MB") << 3 << false << 2097152LL;
        // The block that made the reader stop still counts, so the result is one full block of
        // 65536 bytes and not 0.
        QTest::newRow("2 MB, ilk blokta durur") << 3 << true << 65536LL;
    }
    void akisiOku() {
        QFETCH(int, stokno);
        QFETCH(bool, ilkteDur);
        QFETCH(qint64, okunan);
        auto b = baglanti();
        TServerMethods1Client p(*b);
        qint64 boy = -1;
        VeriAkisi akis = p.ResimVer5(stokno, boy);
        QByteArray veri;
        // Returning false from the callback ends the reading; the return value is the number of
        // bytes handed over up to then.
        const qint64 n = AkisiOku(akis, boy, [&](const char* blok, qint64 uzunluk) {
            veri.append(blok, uzunluk);
            return !ilkteDur;
        });
        QCOMPARE(n, okunan);
        QCOMPARE(veri.size(), okunan);
        for (int i = 0; i < veri.size(); i += 4099)
            if (stokno == 1 || stokno == 3) QCOMPARE(veri[i], static_cast<char>(i * 7));
        QCOMPARE(p.EchoString(QStringLiteral("sonra")), QStringLiteral("sonra"));
    }

    void okunmamisAkisYenidenCalisinca() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        qint64 boy = 0;
        VeriAkisi ilk = p.ResimVer5(3, boy);
        char parca[100];
        QCOMPARE(ilk.Read(parca, sizeof parca), 100);
        // Running the method again ends the first stream, unread rest and all.
        VeriAkisi ikinci = p.ResimVer5(1, boy);
        QVERIFY(!ilk.gecerli());
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, ilk.Read(parca, sizeof parca));
        QCOMPARE(ikinci.hepsiniOku().size(), 4096);
        // Another method on the same connection while a stream is unread works too.
        VeriAkisi ucuncu = p.ResimVer5(3, boy);
        QCOMPARE(p.EchoString(QStringLiteral("x")), QStringLiteral("x"));
        // EchoString got its answer because the connection gave up the unread stream, so that
        // stream now throws instead of returning leftover bytes.
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, ucuncu.Read(parca, sizeof parca));
    }

    void buyukTablo() {
        auto b = baglanti();
        TServerMethods1Client p(*b);
        TabloOkuyucu o = p.SepetVer(20000);
        BellekTablo t;
        TabloKopyala(o, t);
        QCOMPARE(t.satirSayisi(), 20000);
        // The last row has index 19999, and 19999 * 0.5 = 9999.5, so a table cut short or shifted
        // by a row would not match.
        QCOMPARE(t.ondalik(19999, 2), 9999.5);
    }

    void herMetotVekildeVar() {
        // Every method of the catalogue reaches the server under its own name: the ones
        // without a handler here answer "not on this server" rather than "unknown method".
        auto b = baglanti();
        TServerMethods1Client p(*b);
        QCOMPARE(metotKatalogu().size(), std::size_t(83));
        QCOMPARE(QLatin1String(metotKatalogu()[0].ad), QLatin1String("DSServerModuleCreate"));
        QCOMPARE(QLatin1String(metotKatalogu()[82].ad), QLatin1String("KovartekVer"));
        // The result takes the ordinal after the parameters: BelgeIndir2 has four, 0 to 3, so its
        // result is 4.
        QCOMPARE(metotBul("BelgeIndir2")->sonucSirasi(), 4);
        try {
            p.KovartekVer();
            QFAIL("no error");
        } catch (const SunucuHatasi& h) {
            QCOMPARE(h.mesaj(), QStringLiteral("KovartekVer bu sunucuda yok"));
        }
        QVERIFY(p.komutu("KovartekVer"));
    }

    // The methods that change something on the server, listed by hand from what each does:
    // none may be marked a read, or a failed kept-alive connection could send it twice.
    // Every other method is a read, and a name the catalogue does not know is not.
    void yazmalarOkumaSayilmaz() {
        const QSet<QString> yazmalar = {
            "DSServerModuleCreate", "BuyukGetir",      "SepetEkle",
            "SepetGuncelle",        "SepetHepsiniSil", "SepetSatirSil",
            "SepetSecimGuncelle",   "SiparisKaydet",   "MobilSiparisKaydet",
            "BakiyeDuzenle",        "BakiyeDegistir",  "BakiyeFiyatDegistir",
            "CikisGonder",          "MailGonserCari",  "MailGonserCariNormal",
            "SifremiUnuttum"};
        int okumalar = 0;
        for (const auto& m : metotKatalogu()) {
            const bool yazma = yazmalar.contains(QLatin1String(m.ad));
            // Exactly one of the two must hold for each method, so a write marked as a read fails,
            // and so does a read missing its mark; the message names the method.
            QVERIFY2(okumaMetodu(m.ad) != yazma, m.ad);
            okumalar += okumaMetodu(m.ad);
        }
        // Guards the hand-made list as well: a name in it that the catalogue lacks would leave
        // more than 67 reads.
        QCOMPARE(okumalar, 83 - 16);
        QVERIFY(!okumaMetodu("SepetiSil"));
        QVERIFY(!okumaMetodu(""));
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstProtokol)
#include "tst_protokol.moc"
