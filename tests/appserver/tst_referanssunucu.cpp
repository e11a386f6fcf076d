// The reference server against a real database file: what each method the client calls
// answers, and the calls it refuses.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <mutex>
#include <thread>

#include "baglanti.h"
#include "denemeveritabani.h"
#include "erisim.h"
#include "hamget.h"
#include "imza.h"
#include "metotkatalogu.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sema.h"
#include "sutunlar.h"
#include "veritabani.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {
// One client session: a connection and the proxy that calls methods over it. The proxy is built on
// a reference to the connection, so the member order matters: members are destroyed in reverse,
// and vekil goes first while baglanti still exists. Swapping the two would leave the proxy with a
// dead connection during destruction.
struct Oturum {
    std::unique_ptr<SunucuBaglantisi> baglanti;
    std::unique_ptr<TServerMethods1Client> vekil;
    // Forwards to the proxy, so a test writes o->SepetVer(2) as client code would, without naming
    // the connection underneath.
    TServerMethods1Client* operator->() { return vekil.get(); }
};

// Drains a result reader into a table held in memory, so that a test can read cells by row and
// column, in any order and more than once, and can keep one answer to compare with a later one.
BellekTablo tablo(TabloOkuyucu o) {
    BellekTablo t;
    TabloKopyala(o, t);
    return t;
}

// Finds a column by name. A missing column ends the whole test program with its name in the
// message; otherwise the -1 would go on as an index into the cell readers and the failure would
// show up somewhere less clear.
int sutun(const BellekTablo& t, const char* ad) {
    const int c = t.sutunBul(QString::fromLatin1(ad));
    if (c < 0) qFatal("no column %s", ad);
    return c;
}
}  // namespace

// One in-process server and one database file serve the whole class. Qt Test runs the slots in the
// order they are declared, so carts, orders and balances left by one test are seen by the next.
// That is why tests empty a cart before filling it, compare counts with a value taken beforehand,
// and look up documents in the data instead of fixing their numbers.
class TstReferansSunucu : public QObject {
    Q_OBJECT

    QTemporaryDir dizin_;
    // Created in initTestCase and released in cleanupTestCase. It is declared after dizin_, so
    // even without the cleanup it would be destroyed before the directory that holds its database
    // and key file.
    std::unique_ptr<ReferansSunucu> sunucu_;
    // The port the in-process server got when it bound, 0 until then. Since 0 is not a usable
    // port, oturum() also takes 0 for its own port argument as "use this one".
    int port_ = 0;

    // Opens a session with the given credentials. The defaults mean: no credentials, the timeout
    // left as it is, and the in-process server. For example oturum("MUSTERI", "1234", 0,
    // ikinciPort) logs the same customer in at the second server process, while oturum() gives an
    // anonymous session at the first.
    Oturum oturum(const QString& kullanici = {}, const QString& sifre = {}, int sureMs = 0,
                  int port = 0) {
        Oturum o;
        o.baglanti = std::make_unique<SunucuBaglantisi>();
        o.baglanti->Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        o.baglanti->Params[QStringLiteral("Port")] = QString::number(port ? port : port_);
        o.baglanti->Params[QStringLiteral("DSAuthUser")] = kullanici;
        o.baglanti->Params[QStringLiteral("DSAuthPassword")] = sifre;
        if (sureMs > 0)
            o.baglanti->Params[QStringLiteral("CommunicationTimeout")] = QString::number(sureMs);
        // The parameters above are filled in before the connection is opened, and the proxy is
        // built on the open connection.
        o.baglanti->Open();
        o.vekil = std::make_unique<TServerMethods1Client>(*o.baglanti);
        // Returning by value is fine for the proxy's reference: the unique_ptr may move, but the
        // connection it owns stays at the same heap address.
        return o;
    }
    // The login record a user gets, as the client keeps it.
    TSonucBilgisi giris(const char* bilgisayar, const char* kullanici, const char* sifre) {
        // The connection lives only as long as this call. The record is therefore copied out
        // through the dereference before o is destroyed, and the caller gets a value that depends
        // on no session.
        auto o = oturum(QString::fromUtf8(kullanici), QString::fromUtf8(sifre));
        return *o->BuyukGetir(QString::fromUtf8(bilgisayar));
    }
    // Runs a call and turns a server error into its message, so that a refusal can be checked by a
    // piece of its text. An empty result means that no SunucuHatasi was thrown, which is how the
    // tests check that a call was accepted. Other exceptions are not caught here and reach the
    // test framework.
    QString hata(const std::function<void()>& is) {
        try {
            is();
        } catch (const SunucuHatasi& h) {
            return h.mesaj();
        }
        return {};
    }
    // Path of the database file the server works on. Tests open it a second time with Veritabani
    // to fetch expected values or to see what was written; where the local connection is itself
    // called db, it hides the accessor and the path has to be written this->db().
    std::string db_;
    const std::string& db() const { return db_; }

    // The server program started as a second process on this test's database; its port, 0
    // when it did not come up.
    int ikinciSunucu(QProcess& ikinci) {
        // With both output channels merged, the line announcing the port is found whichever of
        // them the program writes it to.
        ikinci.setProcessChannelMode(QProcess::MergedChannels);
        // The second process gets the same database and the same update key file as the in-process
        // server. Port 0 lets the system choose a free one, so the number has to be read back from
        // the program's output.
        ikinci.start(
            QStringLiteral(VELMORA_SUNUCU),
            {QStringLiteral("--database"), QString::fromStdString(db()),
             QStringLiteral("--update-key"), dizin_.filePath(QStringLiteral("guncelleme-anahtari")),
             QStringLiteral("--port"), QStringLiteral("0")});
        if (!ikinci.waitForStarted()) return 0;
        const QRegularExpression dinliyor(QStringLiteral("listening on 127.0.0.1:(\\d+)"));
        // Output is collected over all reads and the whole of it is searched every time, because a
        // pipe may deliver the announcement together with other lines or after them. The loop
        // makes at most 300 waits of up to 100 ms, so a program that stays silent costs about 30
        // seconds.
        QByteArray cikti;
        for (int i = 0; i < 300; ++i) {
            ikinci.waitForReadyRead(100);
            cikti += ikinci.readAll();
            if (const auto m = dinliyor.match(QString::fromUtf8(cikti)); m.hasMatch())
                return m.captured(1).toInt();
        }
        // What the program did print goes to the test log, as it may tell why no port was
        // announced. The callers check for a port above 0 before they go on.
        qWarning("%s", cikti.constData());
        return 0;
    }

  private slots:
    // Runs once before the first test: creates the database file, starts the server on it and
    // stores the port. The checks are in order of dependence, so a failure here names the earliest
    // step that went wrong.
    void initTestCase() {
        QVERIFY(dizin_.isValid());
        db_ = deneme::yeniVeritabani(dizin_, QStringLiteral("test"));
        ReferansAyarlari a;
        // Port 0 asks the system for a free port, so parallel test runs on one machine don't
        // collide. The real number is what bagla() returns below.
        a.ag.port = 0;
        a.ag.isParcacigi = 24;
        a.veritabani = db();
        a.anahtarDosyasi = dizin_.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        // Tests refer to parts by number: 1234 in the code and barcode searches, 1 to 180 in
        // esZamanliSepet, 200 to 204 in the test that kills a server. A smaller stock could take
        // those parts away.
        a.parcaSayisi = 3000;
        sunucu_ = std::make_unique<ReferansSunucu>(a);
        // The server must report a new installation. Later tests count on the demo data in its
        // first state, for example on exactly 60 customers in saticininCarileri.
        QVERIFY(sunucu_->yeniKuruldu());
        // Binding is separate from serving: the port is known and checked before arkaPlanda()
        // starts to serve in the background, and the first session can be opened right after.
        port_ = sunucu_->sunucu().bagla();
        QVERIFY(port_ > 0);
        sunucu_->sunucu().arkaPlanda();
    }
    // Ends the server while the temporary directory still exists, so its files are closed before
    // the directory is removed.
    void cleanupTestCase() { sunucu_.reset(); }

    void saglikSayfasi() {
        // A load balancer's check, without credentials: the database answers.
        const QByteArray cevap = hamGet(port_, "/health");
        // The status line and the end of the answer are checked, not the headers between them. The
        // blank line before "ok" makes sure that the body is exactly that word and a line feed,
        // with nothing in front.
        QVERIFY2(cevap.startsWith("HTTP/1.1 200") && cevap.endsWith("\r\n\r\nok\n"),
                 cevap.constData());
    }

    // Goes through the method catalogue and asks the server for a handler by name. A method that
    // is added to the catalogue without a handler fails here, and its name is in the message.
    void herMetotKayitli() {
        for (const auto& m : metotKatalogu())
            QVERIFY2(sunucu_->sunucu().isleyiciVar(m.ad), m.ad);
    }

    // Two answers are kept apart in these rows. "varmi" tells whether the computer is known, and
    // the name and "aktif" tell whether the login was accepted for it. A wrong password on a known
    // computer gives true, an empty name and 0; an unknown computer gives false even with the
    // right password. The passive user is named but has 0.
    void girisKaydi_data() {
        QTest::addColumn<QString>("bilgisayar");
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("varmi");
        QTest::addColumn<QString>("adi");
        QTest::addColumn<int>("aktif");
        QTest::newRow("doğru") << "WS-MUSTERI"
                               << "MUSTERI"
                               << "1234" << true << "MUSTERI" << 1;
        QTest::newRow("kimliksiz") << "WS-MUSTERI"
                                   << ""
                                   << "" << true << "" << 0;
        QTest::newRow("yanlış şifre") << "WS-MUSTERI"
                                      << "MUSTERI"
                                      << "12345" << true << "" << 0;
        QTest::newRow("başkasının bilgisayarı") << "WS-SATICI"
                                                << "MUSTERI"
                                                << "1234" << true << "" << 0;
        QTest::newRow("bilinmeyen bilgisayar") << "WS-YOK"
                                               << "MUSTERI"
                                               << "1234" << false << "" << 0;
        QTest::newRow("pasif") << "WS-PASIF"
                               << "PASIF"
                               << "1234" << true << "PASIF" << 0;
        QTest::newRow("küçük harfli ad") << "WS-KUCUK"
                                         << "KUCUK"
                                         << "1234" << true << "" << 0;
    }
    void girisKaydi() {
        QFETCH(QString, bilgisayar);
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(bool, varmi);
        QFETCH(QString, adi);
        QFETCH(int, aktif);
        auto o = oturum(kullanici, sifre);
        // The call itself doesn't fail for a bad login. It returns a record in every row of the
        // table, and the refusal is in the record's fields.
        TSonucBilgisi* b = o->BuyukGetir(bilgisayar);
        QVERIFY(b);
        QCOMPARE(b->Varmi(), varmi);
        QCOMPARE(b->Version(), 2);
        QCOMPARE(b->ADI(), adi);
        QCOMPARE(b->AKTIF(), aktif);
        // The password goes back only to the connection that proved it.
        QCOMPARE(b->SIFRE(), adi.isEmpty() ? QString() : sifre);
        // Without an accepted login the record must not reveal whose computer it is, so the
        // customer number is 0 although the computer is known.
        if (adi.isEmpty()) QCOMPARE(b->CARINO(), 0);
    }

    // Goes through the roles from the least to the most allowed, and pairs refused calls with
    // allowed ones of the same method. SepetVer(2) is refused without credentials, answered for
    // customer 2 itself, refused to salesperson 1 and answered for the user with price rights. The
    // message fragments tell the reasons apart: not authenticated, not active, no right.
    void reddedilenCagrilar() {
        auto kimliksiz = oturum();
        QVERIFY(hata([&] { kimliksiz->SepetVer(2); }).contains(QStringLiteral("doğrulanamadı")));
        auto pasif = oturum(QStringLiteral("PASIF"), QStringLiteral("1234"));
        QVERIFY(hata([&] { pasif->SepetVer(7); }).contains(QStringLiteral("aktif değil")));
        // A customer sees its own account only.
        auto musteri = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        QVERIFY(hata([&] { musteri->SepetVer(2); }).isEmpty());
        QVERIFY(hata([&] { musteri->SepetVer(1); }).contains(QStringLiteral("yetkiniz yok")));
        QVERIFY(hata([&] { musteri->CariEkstreVer(3); }).contains(QStringLiteral("yetkiniz yok")));
        // The session belongs to customer 2 but the record sent names customer 1. The refusal
        // shows that the number in the record is checked against the login and is not taken as
        // proof.
        TSonucBilgisi baskasi;
        baskasi.setCARINO(1);
        QVERIFY(hata([&] {
                    musteri->SepetHepsiniSil(baskasi.kopya());
                }).contains(QStringLiteral("yetkiniz yok")));
        // A salesperson sees its own customers (salesperson 1: customers 1, 4, 7, ...).
        auto satici = oturum(QStringLiteral("SATICI"), QStringLiteral("1234"));
        QVERIFY(hata([&] { satici->SepetVer(4); }).isEmpty());
        QVERIFY(hata([&] { satici->SepetVer(2); }).contains(QStringLiteral("yetkiniz yok")));
        // One with price rights sees all.
        auto fiyatci = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        QVERIFY(hata([&] { fiyatci->SepetVer(2); }).isEmpty());
        // Open methods work without credentials.
        qint64 boy = 0;
        // The size comes back through the reference argument and the content as a stream that is
        // read to its end. The two must agree, because a client can use the size before it has
        // read the bytes.
        const QByteArray surum = kimliksiz->DosyaIndir(boy).hepsiniOku();
        QCOMPARE(boy, surum.size());
        // The demo's release: a manifest signed with the server's key naming this program, the
        // version it reports (2) and the package that follows.
        const SurumBasligi b =
            surumBasligiOku(surum, acikAnahtarCoz(sunucu_->guncellemeAnahtari()));
        QCOMPARE(int(b.durum), int(SurumBasligi::Durum::Tamam));
        QCOMPARE(b.bildirge.program, QStringLiteral("velmora"));
        QCOMPARE(b.bildirge.surum, 2);
        // The header's own length tells where the package begins. Size, first bytes and SHA-256
        // digest are all taken from this remainder, so a header length that is off by one byte
        // would break the comparison with the manifest.
        const QByteArray paket = surum.mid(b.boy);
        QCOMPARE(b.bildirge.boyut, paket.size());
        QVERIFY(paket.startsWith("#!/bin/sh"));
        Sha256 ozet;
        ozet.ekle(paket.constData(), paket.size());
        QCOMPARE(ozet.bitir(), b.bildirge.sha256);
    }

    // The search must not depend on how Turkish letters are typed. "GUC" has to find "GÜÇ",
    // lower-case "güç kayışı" the upper-case name, and "YAG FILTRESI" the name with Ğ and dotted
    // İ. The second column is the text as it is stored, which the found rows must show.
    void stokArama_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QString>("adiIcinde");
        QTest::newRow("Türkçe harfsiz") << "GUC"
                                        << "GÜÇ";
        QTest::newRow("küçük Türkçe") << "güç kayışı"
                                      << "GÜÇ KAYIŞI";
        QTest::newRow("noktalı ı") << "YAG FILTRESI"
                                   << "YAĞ FİLTRESİ";
        QTest::newRow("amortisör") << "AMORTISOR ARKA SOL"
                                   << "AMORTİSÖR ARKA SOL";
    }
    void stokArama() {
        QFETCH(QString, aranan);
        QFETCH(QString, adiIcinde);
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const BellekTablo t =
            tablo(o->StokAraZornak(aranan, giris("WS-MUSTERI", "MUSTERI", "1234").kopya()));
        // The loop below proves nothing for an empty answer, so at least one row is required
        // first. The upper bound is the largest number of rows one search returns;
        // barkodOnekiAramasi uses the same 500 in its own query.
        QVERIFY(t.satirSayisi() > 0);
        QVERIFY(t.satirSayisi() <= 500);
        // A part has two names and a hit in either is enough, so a row fails only when neither ADI
        // nor DIGERADI contains the expected text.
        for (int r = 0; r < t.satirSayisi(); ++r)
            QVERIFY2(t.metin(r, sutun(t, "ADI")).contains(adiIcinde) ||
                         t.metin(r, sutun(t, "DIGERADI")).contains(adiIcinde),
                     qPrintable(t.metin(r, sutun(t, "ADI"))));
    }

    void barkodOnekiAramasi_data() {
        QTest::addColumn<int>("uzunluk");  // of the barcode's start that is searched
        QTest::newRow("869") << 3;
        QTest::newRow("dört hane") << 4;
        QTest::newRow("yedi hane") << 7;
        QTest::newRow("on hane") << 10;
        QTest::newRow("barkodun son beşi") << -5;
    }
    void barkodOnekiAramasi() {
        // Every demo barcode starts with 869: a search for a barcode's start finds exactly
        // the parts whose codes contain it, in part order, however common its first digits.
        QFETCH(int, uzunluk);
        // A separate connection to the file the server is using. The expected rows come straight
        // from the tables and don't pass through the server's search code.
        Veritabani db(this->db());
        Sorgu b(db, "SELECT barkod FROM stoklar WHERE stokno = 1234");
        QVERIFY(b.adim());
        const QString barkod = b.qmetin(0);
        QVERIFY(barkod.startsWith(QStringLiteral("869")));
        // A positive length takes the start of the barcode, a negative one its end. For
        // 8690000012345 a length of 4 searches "8690" and -5 searches "12345", which shows that
        // the middle and the end of a code are found too.
        const QString aranan = uzunluk > 0 ? barkod.left(uzunluk) : barkod.right(-uzunluk);
        // The reference answer is a plain LIKE over both search columns, with ?1 bound once and
        // used twice. It has the same order and the same limit of 500 as the server's answer, so a
        // prefix that matches more parts than that still gives two lists that can be compared
        // element by element.
        Sorgu beklenen(db,
                       "SELECT stokno FROM stoklar WHERE arama LIKE ?1 OR adara LIKE ?1 "
                       "ORDER BY stokno LIMIT 500");
        beklenen.bagla(1, QStringLiteral("%") + aranan + QStringLiteral("%"));
        std::vector<qint64> ana;
        while (beklenen.adim())
            ana.push_back(beklenen.tamsayi(0));
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const BellekTablo t =
            tablo(o->StokAraZornak(aranan, giris("WS-MUSTERI", "MUSTERI", "1234").kopya()));
        std::vector<qint64> bulunan;
        for (int r = 0; r < t.satirSayisi(); ++r)
            bulunan.push_back(t.buyukTamsayi(r, sutun(t, "STOK_STOKNO")));
        // Two empty lists would be equal and the comparison would pass without testing anything.
        QVERIFY(!bulunan.empty());
        QCOMPARE(bulunan, ana);
    }

    void kelimelerleArama_data() {
        QTest::addColumn<QString>("aranan");
        // These are the words that every hit must show, written as the data has them, while
        // "aranan" is what the user types. The rows cover the order of words, lower case, a
        // Turkish suffix, and words of two or three letters, alone and beside longer ones.
        QTest::addColumn<QStringList>("hepsi");  // what each found part shows, anywhere
        QTest::newRow("ad ve model") << "BALATA HILUX" << QStringList{"BALATA", "HILUX"};
        QTest::newRow("ters sırada, küçük harf")
            << "hilux balata" << QStringList{"BALATA", "HILUX"};
        QTest::newRow("Türkçe ek ve marka")
            << "balatası toyota" << QStringList{"BALATASI", "TOYOTA"};
        QTest::newRow("kısa kelime") << "FREN ÖN" << QStringList{"FREN", "ÖN"};
        QTest::newRow("yalnız kısa kelimeler") << "ÖN SOL" << QStringList{"ÖN", "SOL"};
    }
    void kelimelerleArama() {
        // Every word of the text, in any order, in a code, a name, the make or the model.
        QFETCH(QString, aranan);
        QFETCH(QStringList, hepsi);
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const BellekTablo t =
            tablo(o->StokAraZornak(aranan, giris("WS-MUSTERI", "MUSTERI", "1234").kopya()));
        QVERIFY(t.satirSayisi() > 0);
        for (int r = 0; r < t.satirSayisi(); ++r) {
            // The four columns are joined with a blank after each, so that the end of one and the
            // start of the next can't together form a word that is in neither.
            QString hepsiBir;
            for (const char* alan : {"ADI", "DIGERADI", "MARKA", "MODEL"})
                hepsiBir += t.metin(r, sutun(t, alan)) + QLatin1Char(' ');
            // As the search compares: upper case, Turkish letters folded ("ÖN" is in "CONNECT").
            for (const QString& k : hepsi)
                QVERIFY2(adAramaBicimi(hepsiBir).contains(adAramaBicimi(k)), qPrintable(hepsiBir));
        }
        // A word that is nowhere finds nothing, however many others match.
        QCOMPARE(tablo(o->StokAraZornak(aranan + QStringLiteral(" QQZXW"),
                                        giris("WS-MUSTERI", "MUSTERI", "1234").kopya()))
                     .satirSayisi(),
                 0);
    }

    // No search text makes one call cost more than a bounded time: a text over the limit,
    // or of too many words, is refused at once; paging past the end counts nothing twice.
    void aramaSinirlari_data() {
        // "metot" is the key into the table of calls in aramaSinirlari, and an empty "hata" means
        // that the call must succeed. Both limits are tested on their two sides: 200 characters
        // pass and 201 are refused, 8 words pass and 9 are refused.
        QTest::addColumn<QString>("metot");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        const QString megabayt(1000000, u'a'), fazla(201, u'7'), tam(200, u'7');
        const QString uzunluk = QStringLiteral("en fazla 200 karakter");
        // The same text of a million characters goes to each stock search method, so a method that
        // skips the length check shows up under its own name.
        for (const char* m : {"StokAraZornak", "StokAraPelvo", "StokAra", "PelvodeAra",
                              "MobilStokara", "MobilStokaraAdimli"})
            QTest::addRow("%s 1 MB", m) << m << megabayt << uzunluk;
        // For the customer search the text is made of percent signs, the wildcard of LIKE. A long
        // run of them is the costly case for pattern matching, so here the length limit matters
        // most.
        QTest::newRow("CariAra 100 kB") << "CariAra" << QString(100000, u'%') << uzunluk;
        QTest::newRow("201 karakter") << "StokAraZornak" << fazla << uzunluk;
        QTest::newRow("200 karakter") << "StokAraZornak" << tam << QString();
        QTest::newRow("CariAra 200 karakter") << "CariAra" << QString(200, u'%') << QString();
        // Nine words of one letter are just 17 characters with their blanks, far below the length
        // limit, so the refusal has to come from counting words.
        QTest::newRow("9 kelime") << "StokAraZornak" << QStringLiteral("a b c d e f g h i")
                                  << QStringLiteral("En fazla 8 kelime");
        QTest::newRow("8 kelime") << "MobilStokara" << QStringLiteral("a b c d e f g h")
                                  << QString();
    }
    void aramaSinirlari() {
        QFETCH(QString, metot);
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        // The channel gives up after 5 s without an answer; the old server took over 10 s.
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"), 5000);
        const TSonucBilgisi bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        // Builds a new copy of the record at every use, because the proxy methods take it as a
        // unique_ptr and a single object could be handed over once only.
        auto b = [&] { return std::make_unique<TSonucBilgisi>(bilgi); };
        const QString carino = QString::number(bilgi.CARINO());
        // Maps a method name to a closure that makes the call. Building the map calls nothing;
        // only the entry chosen below is run. A data row whose name is missing here makes at()
        // throw instead of passing unnoticed.
        const std::map<QString, std::function<void()>> cagrilar = {
            {QStringLiteral("StokAraZornak"), [&] { o->StokAraZornak(metin, b()); }},
            {QStringLiteral("StokAraPelvo"), [&] { o->StokAraPelvo(metin, b()); }},
            {QStringLiteral("StokAra"), [&] { o->StokAra(metin, carino, 0); }},
            {QStringLiteral("PelvodeAra"), [&] { o->PelvodeAra(metin); }},
            {QStringLiteral("MobilStokara"), [&] { o->MobilStokara(metin, b(), 0, 50); }},
            {QStringLiteral("MobilStokaraAdimli"),
             [&] {
                 bool kalan = false;
                 qint32 toplam = 0;
                 o->MobilStokaraAdimli(metin, b(), 0, 50, 0, 50, kalan, toplam);
             }},
            {QStringLiteral("CariAra"), [&] { o->CariAra(nullptr, metin); }},
        };
        // The fetched variable hata hides the helper function of the same name, hence this->. For
        // an accepted row any message is a failure, and the message is printed.
        const QString h = this->hata(cagrilar.at(metot));
        QVERIFY2(hata.isEmpty() ? h.isEmpty() : h.contains(hata), qPrintable(h));
    }

    // Asks for a page at the largest 32-bit position. Adding the page size of 50 to INT32_MAX
    // would overflow a 32-bit integer, so positions have to be handled without that sum. The right
    // answer is an empty page with nothing left, while the total still counts the matches.
    void mobilSayfalamaTasmaz() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const TSonucBilgisi bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        // Both results start with the opposite of what is expected, true and 0. The checks can
        // pass only if the call has really written to them.
        bool kalan = true;
        qint32 toplam = 0;
        TMobilStoklar* l =
            o->MobilStokaraAdimli(QStringLiteral("FILTRE"), std::make_unique<TSonucBilgisi>(bilgi),
                                  INT32_MAX, 50, INT32_MAX, INT32_MAX, kalan, toplam);
        QVERIFY(l);
        QVERIFY(l->FItems.empty());
        QVERIFY(!kalan);
        QVERIFY(toplam > 0);
    }

    void metinBaytBaytGecer() {
        // A note that starts with a byte-order mark is stored and read back as written.
        Veritabani db(this->db());
        // U+FEFF at the start of a text is the delicate case: Qt's fromUtf8 takes a leading
        // byte-order mark for an encoding sign and drops it, so reading a column through it would
        // return a text one character short.
        const QString not_ = QChar(0xFEFF) + QStringLiteral("Öğleden önce");
        // A temporary table belongs to this connection alone and disappears with it, so the schema
        // the running server uses is not touched.
        db.yurut("CREATE TEMP TABLE n (m TEXT)");
        Sorgu yaz(db, "INSERT INTO n (m) VALUES (?1)");
        yaz.bagla(1, not_).calistir();
        Sorgu oku(db, "SELECT m FROM n");
        QVERIFY(oku.adim());
        QCOMPARE(oku.qmetin(0), not_);
    }

    void eskiSemaYenilenir() {
        // A database of schema 1 (names only in the name search, customers unfolded) is
        // brought up to date: the make and the model join the name search, and the index
        // follows; the customers get their folded search text.
        QTemporaryDir dizin;
        // The test has a directory and a file of its own, because it turns a schema back to an
        // earlier number and must not do that to the server's database.
        const std::string yol = dizin.filePath(QStringLiteral("eski.db")).toStdString();
        {
            // Builds the earlier state with today's tables: the part's name search text holds the
            // name without make and model, the customer is inserted without a search text, and the
            // version is set back to 1 last. The block closes this connection, so the upgrade
            // below starts from the file as any new connection would.
            Veritabani db(yol);
            semaKur(db);
            db.yurut(
                "INSERT INTO stoklar (stokno, kod, adi, barkod, marka, model, listefiyat, "
                "kodara, arama, adara) VALUES (1, 'FB-1', 'FREN BALATASI', '8690000000017', "
                "'TOYOTA', 'HILUX', 10, 'FB1', 'FB1', 'FREN BALATASI')");
            db.yurut(
                "INSERT INTO cariler (carino, carikod, cariadi) VALUES (1, '120.01.001', "
                "'ÖZTÜRK OTOMOTİV')");
            db.yurut("PRAGMA user_version = 1");
        }
        Veritabani db(yol);
        // The upgrade is done by the same call that creates the schema. It answers false here, for
        // a database that already existed, even though it changes rows; the queries below check
        // those changes.
        QVERIFY(!semaKur(db));
        Sorgu s(db, "SELECT adara FROM stoklar WHERE stokno = 1");
        QVERIFY(s.adim());
        QVERIFY(s.qmetin(0).contains(QStringLiteral("HILUX")));
        // The search index is asked separately from the table. If the upgrade rewrote
        // stoklar.adara but not stok_arama, the check above would pass and searches would still
        // miss the make and the model. The row is found under the part's own number, 1.
        Sorgu ara(db, "SELECT rowid FROM stok_arama WHERE adara LIKE '%HILUX%'");
        QVERIFY(ara.adim());
        QCOMPARE(ara.tamsayi(0), 1);
        Sorgu cari(db, "SELECT arama FROM cariler WHERE carino = 1");
        QVERIFY(cari.adim());
        // The folded text is the customer code without its points, a bar, and the name in upper
        // case without blanks and Turkish letters. "120.01.001" becomes 12001001 and "ÖZTÜRK
        // OTOMOTİV" becomes OZTURKOTOMOTIV. cariAramaKatlar shows which spellings this lets a user
        // type.
        QCOMPARE(cari.qmetin(0), QStringLiteral("12001001|OZTURKOTOMOTIV"));
        Sorgu surum(db, "PRAGMA user_version");
        surum.adim();
        // The upgrade must also record the new version, otherwise every later opening would find
        // version 1 and repeat the work.
        QCOMPARE(surum.tamsayi(0), kSemaSurumu);
    }

    void kodlaArama() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        // A part's manufacturer code and OEM number, written without blanks, points and
        // dashes, find it; its stock code finds it first.
        Veritabani db(this->db());
        Sorgu s(db,
                "SELECT stokno, kod, ureticikodu, oem1, barkod FROM stoklar WHERE stokno = 1234");
        QVERIFY(s.adim());
        const qint64 no = s.tamsayi(0);
        // Takes the manufacturer code, the OEM number, the barcode and the stock code of part 1234
        // in turn. The loop variable is a copy, as the separators are removed from it in place.
        for (QString aranan : {s.qmetin(2), s.qmetin(3), s.qmetin(4), s.qmetin(1)}) {
            aranan.remove(QLatin1Char(' '))
                .remove(QLatin1Char('.'))
                .remove(QLatin1Char('-'))
                .remove(QLatin1Char('/'));
            const BellekTablo t = tablo(o->StokAraZornak(aranan, bilgi.kopya()));
            // A stripped code may match other parts as well, so it is enough that the part is
            // somewhere among the rows. The first place is required further down, for the full
            // stock code only.
            bool bulundu = false;
            for (int r = 0; r < t.satirSayisi(); ++r)
                bulundu |= t.tamsayi(r, sutun(t, "STOK_STOKNO")) == no;
            QVERIFY2(bulundu, qPrintable(aranan));
        }
        const BellekTablo kodla = tablo(o->StokAraZornak(s.qmetin(1), bilgi.kopya()));
        QCOMPARE(kodla.tamsayi(0, sutun(kodla, "STOK_STOKNO")), no);
        // Text that looks like SQL or a LIKE pattern is only text.
        for (const QString& zor : {QStringLiteral("'; DROP TABLE stoklar; --"),
                                   QStringLiteral("%%%"), QStringLiteral("___")})
            QCOMPARE(tablo(o->StokAraZornak(zor, bilgi.kopya())).satirSayisi(), 0);
        // An ordinary search after the text that contains DROP TABLE shows that the parts table is
        // still there and filled.
        QVERIFY(tablo(o->StokAraZornak(QStringLiteral("FREN"), bilgi.kopya())).satirSayisi() > 0);
    }

    void fiyatlarMusteriye() {
        auto o = oturum(QStringLiteral("KAMPSIZ"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-KAMPSIZ", "KAMPSIZ", "1234");
        const BellekTablo t = tablo(o->StokAraZornak(QStringLiteral("FREN"), bilgi.kopya()));
        // A large number of rows is required so that the price rules below are checked on many
        // parts and not on a handful.
        QVERIFY(t.satirSayisi() > 50);
        Veritabani db(this->db());
        // The customer's discount is read from the database and compared with every row, so the
        // answer has to use the stored rate.
        Sorgu ind(db, "SELECT indirim FROM cariler WHERE carino = ?1");
        ind.bagla(1, bilgi.CARINO()).adim();
        const double indirim = ind.ondalik(0);
        for (int r = 0; r < t.satirSayisi(); ++r) {
            // A customer without campaigns sees no campaign price.
            QCOMPARE(t.tamsayi(r, sutun(t, "K")), 0);
            QCOMPARE(t.ondalik(r, sutun(t, "KAMPFIYAT")), 0.0);
            const double fiyat = t.ondalik(r, sutun(t, "FIYAT"));
            QCOMPARE(t.ondalik(r, sutun(t, "INDIRIM")), indirim);
            const double net = t.ondalik(r, sutun(t, "NETFIYAT"));
            // The net price is rounded to two decimals first, and the price with tax is then
            // computed from that rounded value. The order shows in the result: a price of 1.36
            // less 10 % is 1.224, rounded 1.22; with 20 % tax it is 1.464, so 1.46. Taxing the
            // unrounded 1.224 would give 1.4688 and 1.47.
            QCOMPARE(net, std::round(fiyat * (1 - indirim / 100) * 100) / 100);
            QCOMPARE(t.ondalik(r, sutun(t, "KDVDAHIL")),
                     std::round(net * (1 + t.ondalik(r, sutun(t, "KDV")) / 100) * 100) / 100);
        }
        // Campaign items for a customer with campaigns, none without.
        auto musteri = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        // Customer 2 gets campaign items with the two extra columns, and the flag K is 1, where
        // the loop above wanted 0. The same method must return no row at all for the customer
        // without campaigns.
        const BellekTablo kamp = tablo(musteri->KampanyaliVer(2, 0));
        QVERIFY(kamp.satirSayisi() > 0);
        QVERIFY(kamp.sutunBul(u"MALIYET") >= 0 && kamp.sutunBul(u"ESKIFIYAT") >= 0);
        QCOMPARE(kamp.tamsayi(0, sutun(kamp, "K")), 1);
        QCOMPARE(tablo(o->KampanyaliVer(bilgi.CARINO(), 4)).satirSayisi(), 0);
        QVERIFY(tablo(musteri->YenilerVer(2)).satirSayisi() > 0);
    }

    // Follows one order through its whole life: empty cart, two lines, a change, a deletion, a
    // refused order, the accepted one, and then every view in which it must appear. The steps
    // build on each other, so a step inserted in the middle changes the counts that later checks
    // expect.
    void sepetVeSiparis() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        const int carino = bilgi.CARINO();
        o->SepetHepsiniSil(bilgi.kopya());
        QCOMPARE(tablo(o->SepetVer(carino)).satirSayisi(), 0);
        // Nothing selected: false, nothing written.
        QVERIFY(!o->SiparisKaydet(bilgi.kopya(), carino, 2, 1, QStringLiteral("not"),
                                  bilgi.Sirano(), 1));

        Veritabani db(this->db());
        // Both parts have no campaign price, so the unit price in the cart can be compared with
        // the list price directly.
        Sorgu s(db,
                "SELECT stokno, listefiyat, kdv FROM stoklar WHERE kampfiyat = 0 AND stokno > 100 "
                "LIMIT 2");
        QVERIFY(s.adim());
        const int a = static_cast<int>(s.tamsayi(0));
        const double liste = s.ondalik(1);
        QVERIFY(s.adim());
        const int b = static_cast<int>(s.tamsayi(0));
        // A SELECT that has not run to its end keeps its read lock on the database file. It is
        // reset here, before the server starts to write to the same file for the cart.
        s.sifirla();
        // A customer's price and discount are the dealer's, whatever the request says.
        const int sira = o->SepetEkle(bilgi.kopya(), carino, a, QString(), QString(), 3, 18, 1.0,
                                      99, bilgi.Sirano(), 0);
        QVERIFY(sira > 0);
        o->SepetEkle(bilgi.kopya(), carino, b, QString(), QString(), 1, 18, 1.0, 0, bilgi.Sirano(),
                     0);
        // The lines come back in the order they were added, so row 0 is part a and row 1 is part
        // b. The amount is quantity times list price, rounded to two decimals: 3 pieces at 12.35
        // make 37.05.
        BellekTablo sepet = tablo(o->SepetVer(carino));
        QCOMPARE(sepet.satirSayisi(), 2);
        QCOMPARE(sepet.tamsayi(0, sutun(sepet, "SIRANO")), sira);
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "BIRIMFIYAT")), liste);
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "TUTAR")), std::round(3 * liste * 100) / 100);
        QCOMPARE(sepet.tamsayi(0, sutun(sepet, "SEC")), 1);
        QCOMPARE(sepet.metin(0, sutun(sepet, "VEREN")), QStringLiteral("MUSTERI"));
        const double ind = sepet.ondalik(0, sutun(sepet, "INDIRIMORANI1"));
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "NETTUTAR")),
                 sepet.ondalik(0, sutun(sepet, "TUTAR")) -
                     sepet.ondalik(0, sutun(sepet, "INDIRIMTUTAR")));
        // The request asked for 99 % discount; any lower rate in the cart shows that the figure
        // from the request was not used.
        QVERIFY(ind < 99);
        // Change a line, delete the other.
        QCOMPARE(o->SepetGuncelle(bilgi.kopya(), carino, 0, QString(), QString(), 5, 18, 1.0, 0,
                                  bilgi.Sirano(), sira),
                 1);
        sepet = tablo(o->SepetVer(carino));
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "MIKTAR")), 5.0);
        QCOMPARE(o->SepetSatirSil(bilgi.kopya(), sepet.tamsayi(1, sutun(sepet, "SIRANO")),
                                  QStringLiteral("x")),
                 1);
        // A quantity of 0 is refused with an error, so a line can't be emptied that way. Removing
        // one is the task of SepetSatirSil.
        QVERIFY(hata([&] {
                    o->SepetEkle(bilgi.kopya(), carino, a, {}, {}, 0, 18, 1, 0, 0, 0);
                }).contains(QStringLiteral("miktar")));

        // A wrong cargo company: an error, and the cart is as it was.
        QVERIFY(hata([&] {
                    o->SiparisKaydet(bilgi.kopya(), carino, 2, 1, QStringLiteral("n"),
                                     bilgi.Sirano(), 6);
                }).contains(QStringLiteral("kargo")));
        // The refused order must leave the cart untouched. One line is left here because the other
        // was deleted above, not because of the order.
        QCOMPARE(tablo(o->SepetVer(carino)).satirSayisi(), 1);

        // The note has a line break of two characters and Turkish letters, and is compared in full
        // in two places, the order list and the order's footer. Any trimming or conversion on the
        // way would be seen.
        const QString not_ = QStringLiteral("Birinci satır\r\nİkinci satır");
        QVERIFY(o->SiparisKaydet(bilgi.kopya(), carino, 2, 1, not_, bilgi.Sirano(), 1));
        QCOMPARE(tablo(o->SepetVer(carino)).satirSayisi(), 0);
        // The latest order has to be the first row, since the test takes the number of the order
        // it just sent from there. All checks that follow use that number.
        const BellekTablo onceki = tablo(o->OncekiSiparisler2(carino));
        const int idno = onceki.tamsayi(0, sutun(onceki, "IDNO"));
        QCOMPARE(onceki.metin(0, sutun(onceki, "VERENINNOTU")), not_);
        QCOMPARE(onceki.metin(0, sutun(onceki, "DURUM")), QStringLiteral("Alındı"));
        QCOMPARE(onceki.metin(0, sutun(onceki, "KARGOADI")), QStringLiteral("Yurtiçi Kargo"));
        const BellekTablo satirlar = tablo(o->SiparisAyrintisi(carino, idno));
        // The order holds the single line that was left in the cart, with the changed quantity of
        // 5. Nothing is delivered yet, so all 5 are still open.
        QCOMPARE(satirlar.satirSayisi(), 1);
        QCOMPARE(satirlar.tamsayi(0, sutun(satirlar, "STOKNO")), a);
        QCOMPARE(satirlar.ondalik(0, sutun(satirlar, "KALAN")), 5.0);
        TSiparisDipAyrinti* dip = o->SiparisAytintisiDip(0, idno);
        QVERIFY(dip);
        QCOMPARE(dip->SizinMesaj(), not_);
        QCOMPARE(dip->TeslimCinsi(), QStringLiteral("Adrese Teslim"));
        // The new order's line is an open balance.
        const BellekTablo bakiyeler = tablo(o->BakiyelerVer(carino));
        // Customer 2 has other open balances too, so the new order's line is looked for by order
        // number and not expected in a certain row.
        bool var = false;
        for (int r = 0; r < bakiyeler.satirSayisi(); ++r)
            var |= bakiyeler.tamsayi(r, sutun(bakiyeler, "IDNO")) == idno;
        QVERIFY(var);
        // Another customer's order stays closed.
        auto baska = oturum(QStringLiteral("KAMPSIZ"), QStringLiteral("1234"));
        QVERIFY(hata([&] {
                    baska->SiparisAyrintisi(6, idno);
                }).contains(QStringLiteral("yetkiniz yok")));
        QVERIFY(hata([&] {
                    baska->SiparisAytintisiDip(0, idno);
                }).contains(QStringLiteral("yetkiniz yok")));
    }

    // The counterpart of the price checks in sepetVeSiparis. For a user with price rights, the
    // unit price of 123.45 and the discount of 12.5 from the request are kept as sent.
    void saticiFiyati() {
        auto o = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-FIYATCI", "FIYATCI", "1234");
        o->SepetHepsiniSil(bilgi.kopya());
        o->SepetEkle(bilgi.kopya(), bilgi.CARINO(), 200, {}, {}, 2, 18, 123.45, 12.5,
                     bilgi.Sirano(), 0);
        const BellekTablo sepet = tablo(o->SepetVer(bilgi.CARINO()));
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "BIRIMFIYAT")), 123.45);
        QCOMPARE(sepet.ondalik(0, sutun(sepet, "INDIRIMORANI1")), 12.5);
    }

    // Changes one open balance step by step: quantity, then price, then closing it. The list is
    // read again after each change and row 0 is expected to stay the same line, because the
    // balance number is taken from it once, at the start.
    void bakiyeDegisiklikleri() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        BellekTablo b = tablo(o->BakiyelerVer(bilgi.CARINO()));
        QVERIFY(b.satirSayisi() >= 2);
        const int sirano = b.tamsayi(0, sutun(b, "SIRANO"));
        const double miktar = b.ondalik(0, sutun(b, "MIKTAR"));
        QCOMPARE(o->BakiyeDegistir(bilgi.kopya(), 0, sirano, sirano, 1, 1, QString()), 1);
        b = tablo(o->BakiyelerVer(bilgi.CARINO()));
        QCOMPARE(b.ondalik(0, sutun(b, "KALAN")), 1.0);
        // The ordered quantity stays: the balance is what remains open of it.
        QCOMPARE(b.ondalik(0, sutun(b, "MIKTAR")), miktar);
        // The stock on hand as a person writes it: "225", "2,5", never "225.0".
        for (int r = 0; r < b.satirSayisi(); ++r)
            QVERIFY2(!b.metin(r, sutun(b, "ELDEKI")).contains(u'.'),
                     qPrintable(b.metin(r, sutun(b, "ELDEKI"))));
        // Only a salesperson with price rights changes prices.
        QVERIFY(hata([&] {
                    o->BakiyeFiyatDegistir(bilgi.kopya(), 0, sirano, sirano, 1, 1, {}, 1.0, 0);
                }).contains(QStringLiteral("yetkiniz yok")));
        auto fiyatci = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        // The price rights belong to the login on the connection. The record is the customer's in
        // both calls, yet the call above is refused and this one, over another session, changes
        // one line.
        QCOMPARE(fiyatci->BakiyeFiyatDegistir(bilgi.kopya(), 0, sirano, sirano, 1, 1, {}, 55.5, 10),
                 1);
        b = tablo(o->BakiyelerVer(bilgi.CARINO()));
        QCOMPARE(b.ondalik(0, sutun(b, "BIRIMFIYAT")), 55.5);
        const int once = b.satirSayisi();
        // Setting the open quantity to 0 through BakiyeDuzenle closes the balance, and the line
        // leaves the list. BakiyeDegistir does not accept 0, as yeniBakiyeSiniri shows.
        QCOMPARE(o->BakiyeDuzenle(bilgi.kopya(), 0, sirano, sirano, 0, 0, QString()), 1);
        QCOMPARE(tablo(o->BakiyelerVer(bilgi.CARINO())).satirSayisi(), once - 1);
        // The line is already closed here, and the salesperson still gets the refusal for missing
        // rights: customer 2 is not one of his.
        auto satici = oturum(QStringLiteral("SATICI"), QStringLiteral("1234"));
        QVERIFY(hata([&] {
                    satici->BakiyeDuzenle(bilgi.kopya(), 0, sirano, sirano, 0, 0, {});
                }).contains(QStringLiteral("yetkiniz yok")));
    }

    void yeniBakiyeSiniri_data() {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<int>("carino");
        // The new quantity is given as text, because the open amount is known only when the line
        // has been read. Accepted values are whole numbers from 1 up to what is ordered less what
        // is delivered; the rows try 0, a negative number, a fraction and one more than that.
        QTest::addColumn<QString>("yeni");  // "acik": ordered less delivered, "acik+1" one more
        QTest::addColumn<QString>("hataMetni");  // "" when accepted
        const QString sinir = QStringLiteral("1 ile");
        QTest::newRow("bir") << "MUSTERI" << 2 << "1"
                             << "";
        QTest::newRow("açık kalanın tamamı") << "MUSTERI" << 2 << "acik"
                                             << "";
        QTest::newRow("açıktan fazla") << "MUSTERI" << 2 << "acik+1" << sinir;
        QTest::newRow("sıfır") << "MUSTERI" << 2 << "0" << sinir;
        QTest::newRow("eksi") << "MUSTERI" << 2 << "-3" << sinir;
        QTest::newRow("kesirli") << "MUSTERI" << 2 << "1.5" << sinir;
        QTest::newRow("satıcı kendi carisinde") << "SATICI" << 1 << "1"
                                                << "";
        QTest::newRow("satıcı başka satıcının carisinde") << "SATICI" << 2 << "1"
                                                          << "yetkiniz yok";
        QTest::newRow("müşteri başka caride") << "MUSTERI" << 1 << "1"
                                              << "yetkiniz yok";
    }
    void yeniBakiyeSiniri() {
        QFETCH(QString, kullanici);
        QFETCH(int, carino);
        QFETCH(QString, yeni);
        QFETCH(QString, hataMetni);
        // The lines are read as the dealer's staff (type 2 reaches every customer).
        auto fiyatci = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        const BellekTablo b = tablo(fiyatci->BakiyelerVer(carino));
        // Takes the first line with at least 2 pieces undelivered. With 2 or more, the value 1.5
        // is below the open amount, so it can be refused only for being a fraction. The amount is
        // computed from ordered and delivered and not from KALAN, since an earlier row may have
        // lowered KALAN on the same line.
        int satir = -1;
        for (int r = 0; r < b.satirSayisi() && satir < 0; ++r)
            if (b.ondalik(r, sutun(b, "MIKTAR")) - b.ondalik(r, sutun(b, "TESLIMEDILEN")) >= 2)
                satir = r;
        QVERIFY(satir >= 0);
        const int sirano = b.tamsayi(satir, sutun(b, "SIRANO"));
        const double acik =
            b.ondalik(satir, sutun(b, "MIKTAR")) - b.ondalik(satir, sutun(b, "TESLIMEDILEN"));
        // With 10 ordered and 4 delivered, "acik" gives 6 and "acik+1" gives 7. Anything else in
        // the table is a number and is converted as it stands.
        const double deger = yeni == QLatin1String("acik")     ? acik
                             : yeni == QLatin1String("acik+1") ? acik + 1
                                                               : yeni.toDouble();
        auto o = oturum(kullanici, QStringLiteral("1234"));
        // The computer name is derived from the user name, such as WS-SATICI for SATICI. The
        // temporary byte arrays live until the end of the full expression, so the pointers stay
        // valid for the whole call to giris().
        const auto bilgi = giris(QStringLiteral("WS-%1").arg(kullanici).toLatin1().constData(),
                                 kullanici.toLatin1().constData(), "1234");
        const QString h = hata(
            [&] { o->BakiyeDegistir(bilgi.kopya(), 0, sirano, sirano, deger, deger, QString()); });
        if (hataMetni.isEmpty()) {
            QCOMPARE(h, QString());
            const BellekTablo sonra = tablo(fiyatci->BakiyelerVer(carino));
            // The comparison sits inside a search, so the flag is needed: without it, a line that
            // had vanished from the list would pass with nothing compared.
            bool bulundu = false;
            for (int r = 0; r < sonra.satirSayisi(); ++r)
                if (sonra.tamsayi(r, sutun(sonra, "SIRANO")) == sirano) {
                    bulundu = true;
                    QCOMPARE(sonra.ondalik(r, sutun(sonra, "KALAN")), deger);
                }
            QVERIFY(bulundu);
        } else {
            QVERIFY2(h.contains(hataMetni), qPrintable(h));
        }
    }

    void ekstreVeHareketler() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        const BellekTablo e = tablo(o->CariEkstreVer(2));
        QVERIFY(e.satirSayisi() >= 10);
        // The first invoice with a debit and the first payment are looked for in one pass, -1
        // meaning not found yet. The same pass checks that dates don't go backwards; row 0 has no
        // predecessor and is left out.
        int fatura = -1, tahsilat = -1;
        for (int r = 0; r < e.satirSayisi(); ++r) {
            const QString tur = e.metin(r, sutun(e, "TURADI"));
            if (tur.contains(QStringLiteral("Fatura")) && e.ondalik(r, sutun(e, "BORC")) > 0 &&
                fatura < 0)
                fatura = r;
            if (tur == QStringLiteral("Tahsilat") && tahsilat < 0) tahsilat = r;
            if (r) QVERIFY(e.ondalik(r, sutun(e, "TARIH")) >= e.ondalik(r - 1, sutun(e, "TARIH")));
        }
        QVERIFY(fatura >= 0 && tahsilat >= 0);
        const int faturaNo = e.tamsayi(fatura, sutun(e, "IDNO"));
        const BellekTablo satirlar = tablo(o->FaturaGetir(2, faturaNo));
        QVERIFY(satirlar.satirSayisi() > 0);
        QVERIFY(satirlar.sutunBul(u"STOKHAR_MIKTAR") >= 0);
        const BellekTablo alt = tablo(o->FaturaAltGetir(faturaNo));
        // The same amounts are reached in two ways. An invoice's total with tax must equal the
        // debit of its statement line, and the payment's amount below must equal the credit of its
        // own line.
        QCOMPARE(alt.ondalik(0, sutun(alt, "KDVDAHIL")), e.ondalik(fatura, sutun(e, "BORC")));
        const BellekTablo tah = tablo(o->Tahsilat(e.tamsayi(tahsilat, sutun(e, "IDNO"))));
        QCOMPARE(tah.satirSayisi(), 1);
        QCOMPARE(tah.ondalik(0, sutun(tah, "Tutar")), e.ondalik(tahsilat, sutun(e, "ALACAK")));
        QVERIFY(tah.sutunBul(u"Açıklama") >= 0);
        auto baska = oturum(QStringLiteral("KAMPSIZ"), QStringLiteral("1234"));
        QVERIFY(hata([&] {
                    baska->FaturaAltGetir(faturaNo);
                }).contains(QStringLiteral("yetkiniz yok")));
    }

    // Every table answer carries its columns as the program's column list says, in its
    // order and of its kinds, with rows in it: a query that selects a column more or less
    // than its answer fails the call.
    void tabloCevaplariSutunListesindeki() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        auto f = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        const auto bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        const auto fiyatci = giris("WS-FIYATCI", "FIYATCI", "1234");
        const int carino = bilgi.CARINO();
        const BellekTablo ekstre = tablo(o->CariEkstreVer(carino));
        // Here the variables hold document numbers, not row indexes as in ekstreVeHareketler, so
        // the check below asks for values above 0.
        int fatura = -1, tahsilat = -1;
        for (int r = 0; r < ekstre.satirSayisi(); ++r) {
            const QString tur = ekstre.metin(r, sutun(ekstre, "TURADI"));
            if (tur.contains(QStringLiteral("Fatura")) && fatura < 0)
                fatura = ekstre.tamsayi(r, sutun(ekstre, "IDNO"));
            if (tur == QStringLiteral("Tahsilat") && tahsilat < 0)
                tahsilat = ekstre.tamsayi(r, sutun(ekstre, "IDNO"));
        }
        QVERIFY(fatura > 0 && tahsilat > 0);
        const BellekTablo siparisler = tablo(o->OncekiSiparisler(carino));
        QVERIFY(siparisler.satirSayisi() > 0);
        const int siparis = siparisler.tamsayi(0, sutun(siparisler, "IDNO"));
        // A line is put into the cart so that the cart answer has a row and the counters have
        // something to count; the cart is emptied again at the end. Without it the check for rows
        // would fail whenever an earlier test had left the cart empty.
        o->SepetEkle(bilgi.kopya(), carino, 1, {}, {}, 1, 20, 0, 0, bilgi.Sirano(), 0);
        // All calls are made while this array is built, before the first comparison, so a refused
        // call stops the test here. Pairs may repeat a table kind when several methods answer with
        // the same columns, as the two part lists and the two option lists do.
        const std::pair<Tablo, BellekTablo> cevaplar[] = {
            {Tablo::Parca, tablo(o->StokAraZornak(QStringLiteral("FREN"), bilgi.kopya()))},
            {Tablo::Parca, tablo(o->YenilerVer(carino))},
            {Tablo::KampanyaParca, tablo(o->KampanyaliVer(carino, 0))},
            {Tablo::Sepet, tablo(o->SepetVer(carino))},
            {Tablo::Siparis, siparisler},
            {Tablo::SiparisSatiri, tablo(o->SiparisAyrintisi(carino, siparis))},
            {Tablo::Ekstre, ekstre},
            {Tablo::EkstreBasligi, tablo(o->CariEkstreVer2Baslik(carino, 50000))},
            {Tablo::Cari, tablo(f->CariAra(fiyatci.kopya(), {}))},
            {Tablo::Fatura, tablo(o->FaturaGetir(carino, fatura))},
            {Tablo::FaturaAlti, tablo(o->FaturaAltGetir(fatura))},
            {Tablo::Tahsilat, tablo(o->Tahsilat(tahsilat))},
            {Tablo::Sayaclar, tablo(o->BalonGetir(bilgi.kopya()))},
            {Tablo::Secenek, tablo(o->TeslimVer())},
            {Tablo::Secenek, tablo(o->KargoVer())},
            {Tablo::KargoFirmasi, tablo(o->KargolarVer(1))},
            {Tablo::Departman, tablo(o->DepartmanlariGetir())},
            {Tablo::Duyuru, tablo(o->DuyuruVer())},
            {Tablo::Belge, tablo(o->DosyaListesi())},
            {Tablo::RaporSiparis, tablo(f->RaporAlinanSiparisler(fiyatci.kopya(), 0, 100000))},
            {Tablo::RaporStok, tablo(f->RaporEnCokSatilanStoklar(fiyatci.kopya(), 0, 100000))},
        };
        for (const auto& [t, cevap] : cevaplar) {
            const auto beklenen = sutunTanimlari(t);
            // The number of columns is compared first and a mismatch leaves the test, so the index
            // into the expected list stays in range in the loop below.
            QCOMPARE(cevap.sutunSayisi(), int(beklenen.size()));
            for (int c = 0; c < cevap.sutunSayisi(); ++c) {
                QCOMPARE(cevap.sutun(c).ad, beklenen[std::size_t(c)].ad);
                QCOMPARE(cevap.sutun(c).tur(), beklenen[std::size_t(c)].tur());
            }
            QVERIFY2(cevap.satirSayisi() > 0, qPrintable(beklenen.front().ad));
        }
        o->SepetHepsiniSil(bilgi.kopya());
    }

    // Every method that takes only an id answers it only for a customer the caller may see.
    void sahteNumaralar_data() {
        // The data rows are the method names themselves, used as keys into the table of calls in
        // sahteNumaralar.
        QTest::addColumn<QString>("metot");
        for (const char* m : {"SiparisAytintisiDip", "SiparisAyrintisi", "TumSiparislerVer",
                              "FaturaGetir", "FaturaAltGetir", "Tahsilat"})
            QTest::newRow(m) << QString::fromLatin1(m);
    }
    void sahteNumaralar() {
        QFETCH(QString, metot);
        Veritabani db(this->db());
        // Runs a query that yields one number. The queries below use MIN, and an aggregate without
        // GROUP BY returns one row even when nothing matches, so there is always a row to read.
        auto ilk = [&](const char* sql) {
            Sorgu s(db, sql);
            s.adim();
            return static_cast<int>(s.tamsayi(0));
        };
        const int siparis = ilk("SELECT MIN(idno) FROM siparisler WHERE carino = 2");
        const int fatura = ilk(
            "SELECT MIN(idno) FROM cari_hareketleri WHERE carino = 2 AND turadi LIKE '%Fatura%'");
        const int tahsilat =
            ilk("SELECT MIN(idno) FROM cari_hareketleri WHERE carino = 2 AND turadi = 'Tahsilat'");
        auto o = oturum(QStringLiteral("KAMPSIZ"), QStringLiteral("1234"));
        const int kendi = giris("WS-KAMPSIZ", "KAMPSIZ", "1234").CARINO();
        // The documents belong to customer 2. If the caller were the same customer, a refusal
        // would be wrong and the test without meaning.
        QVERIFY(kendi != 2);
        // Methods that take a customer number beside the document number get the caller's own,
        // which is allowed, with a document of customer 2. They must check the document's owner
        // and not be content with the number in the call. TumSiparislerVer names customer 2
        // openly.
        const std::map<QString, std::function<void()>> cagrilar = {
            {QStringLiteral("SiparisAytintisiDip"), [&] { o->SiparisAytintisiDip(0, siparis); }},
            {QStringLiteral("SiparisAyrintisi"), [&] { o->SiparisAyrintisi(kendi, siparis); }},
            {QStringLiteral("TumSiparislerVer"), [&] { o->TumSiparislerVer(2, 0); }},
            {QStringLiteral("FaturaGetir"), [&] { o->FaturaGetir(kendi, fatura); }},
            {QStringLiteral("FaturaAltGetir"), [&] { o->FaturaAltGetir(fatura); }},
            {QStringLiteral("Tahsilat"), [&] { o->Tahsilat(tahsilat); }},
        };
        const QString h = hata(cagrilar.at(metot));
        QVERIFY2(h.contains(QStringLiteral("yetkiniz yok")), qPrintable(h));
    }

    void saticininCarileri() {
        auto satici = oturum(QStringLiteral("SATICI"), QStringLiteral("1234"));
        // No record is sent, so the list can depend only on the login. The three users get three
        // different lists from the same call: the salesperson's customers, all 60, and one.
        const BellekTablo hepsi = tablo(satici->CariAra(nullptr, QString()));
        QVERIFY(hepsi.satirSayisi() >= 20);
        Veritabani db(this->db());
        for (int r = 0; r < hepsi.satirSayisi(); ++r) {
            const qint64 carino = hepsi.tamsayi(r, sutun(hepsi, "CARINO"));
            Sorgu s(db, "SELECT saticino FROM cariler WHERE carino = ?1");
            s.bagla(1, carino).adim();
            // The list holds the customers of salesperson 1 and, in addition, customer 3 whoever
            // its salesperson is. durumSayaclariVeriyleUyusur uses the same condition in its SQL,
            // so both have to change together.
            QVERIFY(s.tamsayi(0) == 1 || carino == 3);
        }
        QVERIFY(tablo(satici->CariAra(nullptr, QStringLiteral("KORKMAZ"))).satirSayisi() >= 1);
        const int sepetli = tablo(satici->CariSepetVer(nullptr, 1)).satirSayisi();
        QCOMPARE(satici->SepetSayisi(nullptr), sepetli);
        TTusSonuclari* t = satici->TusSonuclariVer(std::make_unique<TSonucBilgisi>());
        QVERIFY(t);
        const int alindi = tablo(satici->CariSepetVer(nullptr, 2)).satirSayisi();
        // The counter counts orders and the list has one row per customer. A customer with two
        // orders in that state adds 2 to one and 1 to the other, so the counter may be larger but
        // not smaller.
        QVERIFY(t->Alindi() >= alindi);
        auto fiyatci = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        QCOMPARE(tablo(fiyatci->CariAra(nullptr, QString())).satirSayisi(), 60);
        auto musteri = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        QCOMPARE(tablo(musteri->CariAra(nullptr, QString())).satirSayisi(), 1);
        qint64 boy = 0;
        // The fourth argument is the customer: 4 belongs to this salesperson and gets a PDF whose
        // size matches the one reported, while the same report for customer 2 is refused below.
        const QByteArray pdf =
            satici->RaporGetir(6, 6, 3, 4, QStringLiteral("MEHMET YILMAZ"), 46000, 46000, boy)
                .hepsiniOku();
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(boy, pdf.size());
        QVERIFY(hata([&] {
                    satici->RaporGetir(6, 6, 3, 2, QString(), 46000, 46000, boy);
                }).contains(QStringLiteral("yetkiniz yok")));
    }

    // A customer is found by code or name, however it is typed: lower case, without Turkish
    // letters, without points or with blanks in the code. "otoyedek" is a part of a name written
    // as one word, which matches because the blanks are removed from the stored text as well.
    void cariAramaKatlar_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QString>("bulunmali");  // a customer code the search must find
        QTest::newRow("küçük Türkçe harfler") << "öztürk"
                                              << "120.01.002";
        QTest::newRow("Türkçesiz yazım") << "OZTURK"
                                         << "120.01.002";
        QTest::newRow("noktasız kod") << "12001002"
                                      << "120.01.002";
        QTest::newRow("boşluklu kod") << "120 01 002"
                                      << "120.01.002";
        QTest::newRow("ad parçası boşluksuz") << "otoyedek"
                                              << "120.01.005";
        QTest::newRow("noktalı i") << "ŞAHİN"
                                   << "120.01.003";
    }
    void cariAramaKatlar() {
        QFETCH(QString, aranan);
        QFETCH(QString, bulunmali);
        auto fiyatci = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        const BellekTablo t = tablo(fiyatci->CariAra(nullptr, aranan));
        QStringList kodlar;
        for (int r = 0; r < t.satirSayisi(); ++r)
            kodlar << t.metin(r, sutun(t, "CARIKOD"));
        QVERIFY2(kodlar.contains(bulunmali), qPrintable(kodlar.join(u',')));
        // There are 60 customers in all. A search that ignored its text would return every one,
        // the expected code among them, so a smaller answer is required.
        QVERIFY(t.satirSayisi() < 60);
    }

    void durumSayaclariVeriyleUyusur() {
        // Each counter is the number of the salesperson's customers' orders in that state,
        // and each status list names exactly the customers that have such an order.
        auto satici = oturum(QStringLiteral("SATICI"), QStringLiteral("1234"));
        const TTusSonuclari* t = satici->TusSonuclariVer(std::make_unique<TSonucBilgisi>());
        QVERIFY(t);
        Veritabani db(this->db());
        // Pairs each order state, 2 to 7, with the counter that reports it. A counter filled from
        // a neighbouring state fails here as long as the two states differ in number.
        const std::pair<int, qint32> sayaclar[] = {
            {2, t->Alindi()},     {3, t->Onaylandi()},
            {4, t->Goruldu()},    {5, t->ParcaliHazirlandi()},
            {6, t->Hazirlandi()}, {7, t->SevkEdildi()}};
        for (const auto& [durum, sayac] : sayaclar) {
            Sorgu s(
                db,
                "SELECT COUNT(*), COUNT(DISTINCT o.carino) FROM siparisler o JOIN cariler c "
                "ON c.carino = o.carino WHERE o.durum = ?1 AND (c.saticino = 1 OR c.carino = 3)");
            s.bagla(1, durum).adim();
            // One query gives both expectations: the number of orders for the counter and the
            // number of distinct customers for the list. Three orders of one customer in a state
            // count as 3 here and as one row below.
            QCOMPARE(sayac, s.tamsayi(0));
            QCOMPARE(tablo(satici->CariSepetVer(nullptr, durum)).satirSayisi(), s.tamsayi(1));
        }
    }

    void icerik() {
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        QVERIFY(o->KayanYaziGetir().contains(QStringLiteral("<b>")));
        qint64 boy = 0;
        QVERIFY(o->BannerResimVer(boy).hepsiniOku().startsWith("GIF89a"));
        QVERIFY(boy > 1000);
        TAcilisEkranlariki* e = o->AcilisEkranlarVer2();
        QVERIFY(e && e->Ekranlar().size() == 6);
        // The picture travels as hexadecimal text, so the two bytes FF D8 that begin a JPEG appear
        // as the letters "FFD8". In ResimVer5 further down they are compared as raw bytes.
        QVERIFY(e->Ekranlar()[0].Resim().startsWith(QStringLiteral("FFD8")));
        QCOMPARE(e->Ekranlar()[0].Arama(), QStringLiteral("#KAMPANYA#"));
        QCOMPARE(e->Ekranlar()[1].Arama(), QStringLiteral("#YENİ#"));
        QCOMPARE(o->AcilisReklamAdet(), 3);
        // The index starts at 0: with 3 pictures, 2 is the last one, and 3 gives a null pointer
        // instead of an error.
        QVERIFY(o->AcilisREklamVer(2));
        QVERIFY(!o->AcilisREklamVer(3));
        const BellekTablo dosyalar = tablo(o->DosyaListesi());
        // Documents of several kinds: each one's name, size and first bytes.
        struct Beklenen {
            const char* uzanti;
            QByteArray bas;
            qint64 boyut;  // -1: any but 0
        };
        // The expected entries are matched by position, so the order of the server's document list
        // is part of the check. The last one is an empty file: its size must be 0, and an empty
        // prefix matches any content.
        const Beklenen beklenen[] = {{".pdf", "%PDF", -1},     {".pdf", "%PDF", -1},
                                     {".pdf", "%PDF", -1},     {".xls", "\x09\x08", -1},
                                     {".txt", "TALVEKOR", -1}, {".csv", "ADANA;", 4096},
                                     {".pdf", QByteArray(), 0}};
        // Compared before the loop, since the loop runs over the server's rows and uses the same
        // index for the array above.
        QCOMPARE(dosyalar.satirSayisi(), int(std::size(beklenen)));
        for (int i = 0; i < dosyalar.satirSayisi(); ++i) {
            QString ad;
            const QByteArray belge =
                o->BelgeIndir2(dosyalar.tamsayi(i, 0), boy, ad, nullptr).hepsiniOku();
            QVERIFY2(ad.endsWith(QLatin1String(beklenen[i].uzanti)), qPrintable(ad));
            QVERIFY2(belge.startsWith(beklenen[i].bas), qPrintable(ad));
            QCOMPARE(boy, belge.size());
            if (beklenen[i].boyut >= 0)
                QCOMPARE(boy, beklenen[i].boyut);
            else
                QVERIFY(boy > 0);
        }
        const BellekTablo balon =
            tablo(o->BalonGetir(giris("WS-MUSTERI", "MUSTERI", "1234").kopya()));
        QCOMPARE(balon.sutunSayisi(), 5);
        QCOMPARE(balon.sutun(4).tur(), SutunTuru::Ondalik);
        QCOMPARE(balon.tamsayi(0, 3), 6);
        // Pictures: a JPEG for a part that has one, nothing for one that has not.
        Veritabani db(this->db());
        // Two subqueries pick one part with a picture and one without from the data, so no part
        // number has to be fixed here.
        Sorgu s(db,
                "SELECT (SELECT stokno FROM stoklar WHERE resimvar = 1 LIMIT 1), (SELECT stokno "
                "FROM stoklar WHERE resimvar = 0 LIMIT 1)");
        s.adim();
        QVERIFY(
            o->ResimVer5(static_cast<int>(s.tamsayi(0)), boy).hepsiniOku().startsWith("\xff\xd8"));
        // A missing picture is an empty answer with size 0, not an error. The size is checked too,
        // because the variable still holds the length of the previous picture until the call
        // overwrites it.
        QCOMPARE(o->ResimVer5(static_cast<int>(s.tamsayi(1)), boy).hepsiniOku().size(), 0);
        QCOMPARE(boy, 0);
    }

    void postaSifreSaklamaz() {
        auto kimliksiz = oturum();
        QStringList alanlar;
        // The sixteen fields get different texts, so that each can be recognised in what is
        // stored. Field 13 is the password and gets a text that is found nowhere else.
        for (int i = 0; i < 16; ++i)
            alanlar << QStringLiteral("alan%1").arg(i);
        alanlar[13] = QStringLiteral("GIZLI-SIFRE-99");
        QCOMPARE(kimliksiz->MailGonserCari(alanlar[0], alanlar[1], alanlar[2], alanlar[3],
                                           alanlar[4], alanlar[5], alanlar[6], alanlar[7],
                                           alanlar[8], alanlar[9], alanlar[10], alanlar[11],
                                           alanlar[12], alanlar[13], alanlar[14], alanlar[15]),
                 1);
        Veritabani db(this->db());
        Sorgu s(db,
                "SELECT alanlar FROM giden_posta WHERE tur = 'yeni-kullanici' ORDER BY sirano DESC "
                "LIMIT 1");
        // Three checks belong together: an ordinary field is there, so the fields were stored at
        // all; the password's text is not; and the name of the derivation, pbkdf2-sha256, is there
        // in its place. The absence alone would also hold for an empty record.
        QVERIFY(s.adim());
        QVERIFY(s.qmetin(0).contains(QStringLiteral("alan2")));
        QVERIFY(!s.qmetin(0).contains(QStringLiteral("GIZLI-SIFRE-99")));
        QVERIFY(s.qmetin(0).contains(QStringLiteral("pbkdf2-sha256")));
        // The account record never carries the password.
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        TMobilCariBilgisi* m = o->MobilCariBilgisiGetir(0, QStringLiteral("WS-MUSTERI"));
        QVERIFY(m);
        QCOMPARE(m->KULLANICIADI(), QStringLiteral("MUSTERI"));
        QVERIFY(m->SIFRE().isEmpty());
        // The record is given for the caller's own computer. Asking for one of another user gives
        // a null pointer.
        QVERIFY(!o->MobilCariBilgisiGetir(0, QStringLiteral("WS-SATICI")));
    }

    void baglantilarOdunc() {
        // A request's connection goes back when it ends and is the next one lent, on any
        // thread; one left inside a transaction is not lent again.
        QTemporaryDir d;
        VeriKaynagi k(d.filePath(QStringLiteral("o.db")).toStdString());
        Veritabani* ilk = nullptr;
        // Each step runs in a new thread that is joined at once, so nothing runs in parallel. What
        // is tested is that lending a connection is not tied to the thread that used it before.
        std::thread([&] {
            ilk = &k.db();
            QCOMPARE(&k.db(), ilk);  // the same within one request
            k.birak();
        }).join();
        Veritabani* ikinci = nullptr;
        std::thread([&] {
            ikinci = &k.db();
            // The connection is given back with its transaction still open. Were it lent again,
            // the next request would write inside a foreign transaction, so the third thread must
            // get a connection that is not in one.
            ikinci->yurut("BEGIN");
            k.birak();
        }).join();
        QCOMPARE(ikinci, ilk);
        bool islemDisinda = false;
        std::thread([&] {
            islemDisinda = !k.db().islemde();
            k.birak();
        }).join();
        QVERIFY(islemDisinda);
    }

    void yazicilarSirayla() {
        // The connections of one file share its writer lock: a second writer waits until the
        // first commits; one that rolls back (destroyed unconfirmed) lets the next one in.
        QTemporaryDir d;
        const std::string yol = d.filePath(QStringLiteral("y.db")).toStdString();
        // Two connections to one file stand for two requests. Both must report the same lock
        // object, and the check that it is not null comes first, as two nulls would be equal as
        // well.
        appserver::Veritabani a(yol), b(yol);
        a.yurut("CREATE TABLE t (x INTEGER)");
        QVERIFY(sqliteYaziciKilidi(a));
        QCOMPARE(sqliteYaziciKilidi(a), sqliteYaziciKilidi(b));
        { appserver::Islem geriAlinan(a); }
        std::atomic<bool> yazdi{false};
        std::thread ikinci;
        {
            // Reached only if the transaction destroyed just above has given the lock back;
            // otherwise this would wait for it.
            appserver::Islem ilk(a);
            appserver::Sorgu(a, "INSERT INTO t VALUES (1)").calistir();
            // The second writer starts while the first transaction is open. It is expected to wait
            // when it begins its own transaction, so yazdi stays false until then.
            ikinci = std::thread([&] {
                appserver::Islem i(b);
                appserver::Sorgu(b, "INSERT INTO t VALUES (2)").calistir();
                i.onayla();
                yazdi = true;
            });
            // Gives the second thread time to write if nothing held it back. Checking right after
            // the start could pass merely because the thread had not run yet.
            QTest::qWait(50);
            QVERIFY(!yazdi);  // still waiting for the first
            ilk.onayla();
        }
        // The thread is joined after the block, when the first transaction object is gone. Its
        // variable is declared outside the block for this reason.
        ikinci.join();
        QVERIFY(yazdi);
        appserver::Sorgu say(a, "SELECT COUNT(*), SUM(x) FROM t");
        QVERIFY(say.adim());
        // Both rows must be there, 1 and 2, so the count is 2 and the sum 3. The row count alone
        // would not show that each thread's value arrived.
        QCOMPARE(say.tamsayi(0), 2);
        QCOMPARE(say.tamsayi(1), 3);
    }

    void esZamanliSepet() {
        // Many clients add to one cart at once: every line arrives, no call fails.
        const auto bilgi = giris("WS-FIYATCI", "FIYATCI", "1234");
        {
            auto o = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
            o->SepetHepsiniSil(bilgi.kopya());
        }
        constexpr int kIstemci = 12, kSatir = 15;
        std::atomic<int> hatalar{0};
        std::vector<std::thread> isler;
        for (int i = 0; i < kIstemci; ++i) {
            isler.emplace_back([&, i] {
                // An exception that leaves a thread's function ends the whole program, so all of
                // them are caught here and counted; the check is made after the join in the main
                // thread.
                try {
                    auto o = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
                    // The clients use separate ranges of parts: client 0 adds 1 to 15, client 11
                    // adds 166 to 180. With no part added twice, each call must give its own line,
                    // and the cart must hold 12 times 15, that is 180.
                    for (int n = 0; n < kSatir; ++n)
                        o->SepetEkle(bilgi.kopya(), bilgi.CARINO(), 1 + i * kSatir + n, {}, {}, 1,
                                     18, 10, 0, 0, 0);
                } catch (...) {
                    ++hatalar;
                }
            });
        }
        for (auto& t : isler)
            t.join();
        QCOMPARE(hatalar.load(), 0);
        auto o = oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"));
        QCOMPARE(tablo(o->SepetVer(bilgi.CARINO())).satirSayisi(), kIstemci * kSatir);
    }

    // The same cart sent at once from eight clients through this server and a second server
    // process on the same database: exactly one order, with every line, and an empty cart;
    // the others are told there was nothing to send, none fails.
    void yarisanGonderimlerTekSiparis() {
        // Two processes are needed because a lock inside one program can't order the writes of
        // another. Only the database file is common to both servers, so the test shows that
        // sending a cart is guarded there too.
        QProcess ikinci;
        const int ikinciPort = ikinciSunucu(ikinci);
        QVERIFY(ikinciPort > 0);
        const auto bilgi = giris("WS-MUSTERI", "MUSTERI", "1234");
        const int carino = bilgi.CARINO();
        auto o = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        o->SepetHepsiniSil(bilgi.kopya());
        for (int stokno : {101, 102, 103})
            o->SepetEkle(bilgi.kopya(), carino, stokno, {}, {}, 2, 18, 1, 0, bilgi.Sirano(), 0);
        // Opens its own connection at every call, so it reads what is committed at that moment.
        // The count taken first is the base, since earlier tests have left orders of the same
        // customer.
        auto siparisSayisi = [&] {
            Veritabani v(db());
            Sorgu s(v, "SELECT COUNT(*) FROM siparisler WHERE carino = ?1");
            s.bagla(1, carino);
            s.adim();
            return s.tamsayi(0);
        };
        const qint64 once = siparisSayisi();
        // The login proven once on the second server too, as a working client's is: the
        // race is between the sends, not between first logins (whose attempts the login
        // brake counts).
        QCOMPARE(tablo(oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"), 0, ikinciPort)
                           ->SepetVer(carino))
                     .satirSayisi(),
                 3);
        constexpr int kIstemci = 8;
        // One slot per client, so the threads write without a lock: -1 is no answer yet, 1 an
        // order sent, 0 nothing to send, -2 an error. One 1 and seven 0 are required below, which
        // leaves no room for the other two.
        std::vector<int> sonuclar(kIstemci, -1);
        std::atomic<bool> basla{false};
        std::vector<std::thread> isler;
        for (int i = 0; i < kIstemci; ++i)
            isler.emplace_back([&, i] {
                // Clients with an odd number go to the second process, the others to port 0, which
                // means the in-process server: four on each side.
                auto c = oturum(QStringLiteral("MUSTERI"), QStringLiteral("1234"), 0,
                                i % 2 ? ikinciPort : 0);
                // Everyone connects first and waits here for the starting signal, so that the
                // sends fall close together and the time for connecting doesn't spread them.
                while (!basla)
                    std::this_thread::yield();
                try {
                    sonuclar[std::size_t(i)] = c->SiparisKaydet(
                        bilgi.kopya(), carino, 2, 1, QStringLiteral("yarış"), bilgi.Sirano(), 1);
                } catch (const SunucuHatasi&) {
                    sonuclar[std::size_t(i)] = -2;  // an error: counted as neither
                }
            });
        basla = true;
        for (auto& t : isler)
            t.join();
        QCOMPARE(std::count(sonuclar.begin(), sonuclar.end(), 1), 1);
        QCOMPARE(std::count(sonuclar.begin(), sonuclar.end(), 0), kIstemci - 1);
        QCOMPARE(siparisSayisi(), once + 1);
        Veritabani v(db());
        // The highest order number of this customer is the order just made, as the count has grown
        // by exactly one. It must have all three parts.
        Sorgu s(v,
                "SELECT COUNT(*) FROM siparis_satirlari WHERE idno = (SELECT MAX(idno) FROM "
                "siparisler WHERE carino = ?1)");
        s.bagla(1, carino);
        s.adim();
        QCOMPARE(s.tamsayi(0), 3);
        QCOMPARE(tablo(o->SepetVer(carino)).satirSayisi(), 0);
        ikinci.terminate();
        QVERIFY(ikinci.waitForFinished(10000));
    }

    // A server process killed (kill -9) while clients fill carts and send orders: no order
    // is left with part of its lines, none without them, and what the killed process had
    // not committed is not there.
    void oldurulenSunucuYarimSiparisBirakmaz() {
        QProcess ikinci;
        const int ikinciPort = ikinciSunucu(ikinci);
        QVERIFY(ikinciPort > 0);
        // Client i works on the cart of customer 21 + i, so the six carts, 21 to 26, don't mix and
        // every order is filled by a single thread.
        constexpr int kIstemci = 6, kSatir = 5, kIlkCari = 21;
        // Returns the highest order number, or 0 for an empty table. It marks the border: orders
        // above it were made during this test.
        auto yeniSiparisler = [&] {
            Veritabani v(db());
            Sorgu s(v, "SELECT COALESCE(MAX(idno), 0) FROM siparisler");
            s.adim();
            return s.tamsayi(0);
        };
        const qint64 once = yeniSiparisler();
        // Counts the orders a client got an answer for. An order that was committed while its
        // answer was lost is in the database but not in this number.
        std::atomic<int> gonderilen{0};
        std::vector<std::thread> isler;
        // First logins one after another: side by side they would meet the login brake.
        std::mutex giris;
        for (int i = 0; i < kIstemci; ++i)
            isler.emplace_back([&, i] {
                try {
                    auto c =
                        oturum(QStringLiteral("FIYATCI"), QStringLiteral("1234"), 0, ikinciPort);
                    // The record carries just a customer number. The login is the user with price
                    // rights, who may work for any customer, so no login for each of the six is
                    // needed.
                    TSonucBilgisi bilgi;
                    bilgi.setCARINO(kIlkCari + i);
                    {
                        std::lock_guard l(giris);
                        c->SepetHepsiniSil(bilgi.kopya());
                    }
                    // The loop has no end of its own. It is left through the exception that a call
                    // throws once the server process is dead. Every round puts in five lines and
                    // sends them, so a complete order has exactly five.
                    for (;;) {
                        for (int n = 0; n < kSatir; ++n)
                            c->SepetEkle(bilgi.kopya(), bilgi.CARINO(), 200 + n, {}, {}, 1, 20, 100,
                                         0, 0, 0);
                        if (c->SiparisKaydet(bilgi.kopya(), bilgi.CARINO(), 2, 1,
                                             QStringLiteral("öldürme"), 0, 1))
                            ++gonderilen;
                    }
                } catch (const std::exception&) {
                    // The server is gone: this client stops.
                }
            });
        // The kill waits until 18 orders have been confirmed, three per client on average, so that
        // all of them are likely in the middle of work. After 20 seconds without that many the
        // test fails.
        QTRY_VERIFY_WITH_TIMEOUT(gonderilen >= 3 * kIstemci, 20000);
        ikinci.kill();
        QVERIFY(ikinci.waitForFinished(10000));
        // The counter is final only when the clients have stopped, so they are joined before it is
        // compared with the database.
        for (auto& t : isler)
            t.join();
        Veritabani v(db());
        Sorgu s(v,
                "SELECT o.idno, (SELECT COUNT(*) FROM siparis_satirlari l WHERE l.idno = o.idno) "
                "FROM siparisler o WHERE o.idno > ?1");
        s.bagla(1, once);
        // Counts the orders found in the database. With 20 confirmed and six clients, 20 to 26 are
        // acceptable, because each client can have had one order under way.
        int siparis = 0;
        while (s.adim()) {
            ++siparis;
            QCOMPARE(s.tamsayi(1), std::int64_t(kSatir));
        }
        // Every order a client was told of is there; at most one more a client whose answer
        // was cut off.
        QVERIFY2(siparis >= gonderilen && siparis <= gonderilen + kIstemci,
                 qPrintable(QStringLiteral("%1 orders, %2 told").arg(siparis).arg(gonderilen)));
        // A cart may be left half filled, since adding lines and sending are separate calls. More
        // than five lines would mean that an order was stored without its cart being emptied, and
        // that the next round had started to fill it again.
        Sorgu sepet(
            v, "SELECT carino, COUNT(*) FROM sepet WHERE carino BETWEEN ?1 AND ?2 GROUP BY carino");
        sepet.bagla(1, kIlkCari).bagla(2, kIlkCari + kIstemci - 1);
        while (sepet.adim())
            QVERIFY(sepet.tamsayi(1) <= kSatir);
    }
};

QTEST_MAIN(TstReferansSunucu)
#include "tst_referanssunucu.moc"
