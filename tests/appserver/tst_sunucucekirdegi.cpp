// The server side of the protocol: requests it must refuse, and that it keeps serving.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <thread>

#include "baglanti.h"
#include "hamget.h"
#include "httpkanal.h"
#include "proxim.h"
#include "sunucucekirdegi.h"
#include "temelmetotlar.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {

// A raw peer, for what a well-behaved client never sends.
class HamBaglanti {
  public:
    // Opens a blocking TCP connection to the loopback address. Failure does not throw: it leaves
    // bagli_ false, also when socket() itself failed and fd_ is -1, so a test that needs the
    // connection has to ask bagli().
    explicit HamBaglanti(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bagli_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~HamBaglanti() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Takes the descriptor over and leaves -1 behind, so the moved-from object's destructor closes
    // nothing. The tests keep these objects in vectors, and a vector that grows moves its
    // elements; without the exchange, growing would close live sockets.
    HamBaglanti(HamBaglanti&& o) noexcept : fd_(std::exchange(o.fd_, -1)), bagli_(o.bagli_) {}

    bool bagli() const { return bagli_; }
    bool yaz(std::string_view v) {
        // send() may take only part of the data, so the rest is offered again until nothing is
        // left. An empty view sends nothing and counts as success.
        while (!v.empty()) {
            // MSG_NOSIGNAL turns a write to a connection the server has already closed into an
            // error return. Without it SIGPIPE would end the whole test process, and several tests
            // here write to a server that may close first.
            const ssize_t n = ::send(fd_, v.data(), v.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            v.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // Ends only the sending direction: the server reads end of stream, while oku() can still
    // receive the answer.
    void yazmayiKapat() { ::shutdown(fd_, SHUT_WR); }
    // What arrives until the peer closes or `ms` pass; `kapandi` tells which.
    std::string oku(int ms, bool* kapandi = nullptr, std::string_view yeter = {}) {
        std::string v;
        QElapsedTimer t;
        t.start();
        if (kapandi) *kapandi = false;
        while (t.elapsed() < ms) {
            pollfd p{fd_, POLLIN, 0};
            // Time may run out between the loop test and this call, which would make the remainder
            // zero or negative. The floor of 1 ms matters because poll() takes a negative timeout
            // as wait without end.
            if (::poll(&p, 1, static_cast<int>(std::max<qint64>(1, ms - t.elapsed()))) <= 0) break;
            char b[65536];
            const ssize_t n = ::recv(fd_, b, sizeof b, 0);
            // Zero is an orderly close and a negative value an error such as a reset; both count
            // as closed. A poll timeout leaves the loop above with kapandi still false.
            if (n <= 0) {
                if (kapandi) *kapandi = true;
                break;
            }
            v.append(b, static_cast<std::size_t>(n));
            // A connection that stays open would otherwise use up all of `ms`. The search covers
            // everything read so far, so a marker split over two reads is found too.
            if (!yeter.empty() && v.find(yeter) != std::string::npos) break;
        }
        return v;
    }

  private:
    int fd_;
    bool bagli_ = false;
};

// Builds a request head including its closing blank line. Each line in ekBasliklar must therefore
// end in CRLF itself; an empty value gives a complete head with neither Content-Length nor
// Transfer-Encoding.
std::string postBasi(std::string_view metot, std::string_view ekBasliklar) {
    return "POST /datasnap/rest/TServerMethods1/" + std::string(metot) +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" + std::string(ekBasliklar) +
           "\r\n";
}

}  // namespace

class TstSunucuCekirdegi : public QObject {
    Q_OBJECT

    std::unique_ptr<UygulamaSunucusu> sunucu_;
    int port_ = 0;

    std::string yol(const char* metot) {
        return "/datasnap/rest/TServerMethods1/" + std::string(metot);
    }

  private slots:
    void initTestCase() {
        SunucuAyarlari a;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; bagla()
        // returns the one in use.
        a.port = 0;
        // More workers than the 16 clients of esZamanliIstemciler, and far fewer than the 700
        // quiet connections of bostaVeYavasBaglantilarBeklettirmez.
        a.isParcacigi = 24;
        // Kept short because yavasBaslikKesilir has to outlast it.
        a.basSuresiSn = 2;
        sunucu_ = std::make_unique<UygulamaSunucusu>(a);
        temelMetotlariKaydet(*sunucu_);
        sunucu_->isleyiciEkle("SepetSayisi", [](Cagri& c, Cevap& r) {
            auto b = c.nesne<TSonucBilgisi>(0);
            // A null record is a valid argument and answers -1, which metinlerOlduguGibi checks;
            // only a record of another class is refused.
            r.tamsayi(r.sonuc(), b ? b->CARINO() : -1);
        });
        // An exception leaving a handler must become a 500 that carries its text, without taking
        // the worker down.
        sunucu_->isleyiciEkle(
            "SepetVer", [](Cagri&, Cevap&) { throw std::runtime_error("veritabanı kapalı"); });
        sunucu_->isleyiciEkle("KayanYaziGetir", [](Cagri&, Cevap&) {});  // forgets its result
        // Inputs by name: BelgeIndir2's record comes after its two outs (ordinal 3).
        sunucu_->isleyiciEkle("BelgeIndir2", [](Cagri& c, Cevap& r) {
            auto b = c.nesne<TSonucBilgisi>("bilgi");
            // Outputs are set by ordinal: 2 is the name, 1 the size. With sirano 12 and CARINO 31
            // the name becomes "12/31", and the size 2 matches the two bytes of "ok".
            r.metin(2, QString::number(c.tamsayi("sirano")) + QLatin1Char('/') +
                           QString::number(b ? b->CARINO() : -1));
            r.tamsayi(1, 2);
            r.akis(std::string("ok"));
        });
        sunucu_->isleyiciEkle("SepetSatirSil", [](Cagri& c, Cevap& r) {
            r.tamsayi(r.sonuc(), c.tamsayi("satirno"));  // "satirno" is there, "yok" is not:
            r.tamsayi(r.sonuc(), c.tamsayi("yok"));
        });
        // Binding comes before the server goes to the background, so the port is known before any
        // client uses it.
        port_ = sunucu_->bagla();
        QVERIFY(port_ > 0);
        sunucu_->arkaPlanda();
    }
    // The test object lives until main returns, so without this the server could keep running
    // beside the one in TstAdresSiniri.
    void cleanupTestCase() { sunucu_.reset(); }

    // Each row is one request with the status it must get and a piece of the error text. The text
    // is searched for in the raw JSON body, so quotes in it must be written in their escaped form.
    void hataliIstekler_data() {
        QTest::addColumn<QByteArray>("metot");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("hata");
        QTest::newRow("bozuk JSON") << QByteArray("EchoString") << QByteArray("{\"_parameters\":[")
                                    << 400 << "İstek bozuk JSON";
        QTest::newRow("parametre yok")
            << QByteArray("EchoString") << QByteArray("{}") << 400 << "_parameters";
        QTest::newRow("eksik") << QByteArray("EchoString") << QByteArray("{\"_parameters\":[]}")
                               << 400 << "1 girdi beklenirken 0";
        QTest::newRow("fazla") << QByteArray("EchoString")
                               << QByteArray("{\"_parameters\":[\"a\",\"b\"]}") << 400
                               << "1 girdi beklenirken 2";
        QTest::newRow("yanlış tür")
            << QByteArray("ReverseString") << QByteArray("{\"_parameters\":[1]}") << 400
            << "string olmalı";
        // 2147483648 is 2^31, one more than a signed 32-bit integer holds. It must be refused
        // before the handler runs, whose exception would give 500 instead of 400.
        QTest::newRow("taşan tamsayı")
            << QByteArray("SepetVer") << QByteArray("{\"_parameters\":[2147483648]}") << 400
            << "Integer olmalı";
        QTest::newRow("nesne yerine metin")
            << QByteArray("SepetSayisi") << QByteArray("{\"_parameters\":[\"x\"]}") << 400
            << "object olmalı";
        QTest::newRow("başka sınıf") << QByteArray("SepetSayisi")
                                     << QByteArray(
                                            "{\"_parameters\":[{\"type\":\"baglantiu."
                                            "TTusSonuclari\",\"id\":1,\"fields\":{}}]}")
                                     << 400 << "TSonucBilgisi nesnesi olmalı";
        // Refused before any handler runs, so also where none reads the record.
        QTest::newRow("başka sınıf, işleyicisiz")
            << QByteArray("CikisGonder")
            << QByteArray(
                   "{\"_parameters\":[{\"type\":\"baglantiu.TTusSonuclari\",\"id\":1,"
                   "\"fields\":{}}]}")
            << 400 << "TSonucBilgisi nesnesi olmalı";
        // The spaces in the method name split the request line into too many parts, so the refusal
        // comes before any method lookup.
        QTest::newRow("bozuk istek satırı") << QByteArray("DROP TABLE x;") << QByteArray("{}")
                                            << 400 << "Geçersiz istek (HTTP 400)";
        QTest::newRow("bilinmeyen adres")
            << QByteArray("a/b") << QByteArray("{}") << 404 << "Bilinmeyen adres";
        QTest::newRow("katalogda yok") << QByteArray("Yok") << QByteArray("{\"_parameters\":[]}")
                                       << 404 << "Bilinmeyen metot: Yok";
        // Differs from the row above: this method is in the catalogue but has no handler here,
        // hence 501 and not 404.
        QTest::newRow("işleyici yok")
            << QByteArray("TeslimVer") << QByteArray("{\"_parameters\":[]}") << 501
            << "TeslimVer bu sunucuda yok";
        // The three arguments pass the type check and "satirno" is found; the lookup of "yok" then
        // fails inside the handler, which makes it a 500 and not a 400.
        QTest::newRow("bilinmeyen parametre adı")
            << QByteArray("SepetSatirSil") << QByteArray("{\"_parameters\":[null,7,\"a\"]}") << 500
            << "SepetSatirSil: \\\"yok\\\" diye bir parametre yok";
        QTest::newRow("işleyici hatası")
            << QByteArray("SepetVer") << QByteArray("{\"_parameters\":[1]}") << 500
            << "veritabanı kapalı";
        QTest::newRow("sonuç verilmedi")
            << QByteArray("KayanYaziGetir") << QByteArray("{\"_parameters\":[]}") << 500
            << "verilmedi";
        // 2 MiB of text plus 20 bytes of JSON around it, so the limit is passed by size alone; the
        // body is otherwise valid.
        QTest::newRow("çok büyük")
            << QByteArray("EchoString")
            << "{\"_parameters\":[\"" + QByteArray(2 * 1024 * 1024, 'a') + "\"]}" << 413
            << "İstek çok büyük";
    }
    void hataliIstekler() {
        QFETCH(QByteArray, metot);
        QFETCH(QByteArray, govde);
        QFETCH(int, durum);
        QFETCH(QString, hata);
        HttpKanal k;
        k.ac(QStringLiteral("127.0.0.1"), static_cast<quint16>(port_), 2000);
        const auto c =
            k.gonder(yol(metot.constData()), std::string_view(govde.constData(), govde.size()));
        QCOMPARE(c.durum, durum);
        // The body's length is given apart from its buffer, so the text is cut by govdeUzunlugu
        // and not by the buffer's size.
        const QString metin =
            QString::fromUtf8(c.govde.data(), static_cast<qsizetype>(c.govdeUzunlugu));
        QVERIFY2(metin.startsWith(QStringLiteral("{\"error\":")) && metin.contains(hata),
                 qPrintable(metin));
        // The server goes on answering, on the same connection where it kept it open.
        const auto iyi = k.gonder(yol("EchoString"), R"({"_parameters":["tamam"]})");
        QCOMPARE(iyi.durum, 200);
    }

    void girdilerAdiyla() {
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port_);
        b.Open();
        TServerMethods1Client p(b);
        auto bilgi = std::make_unique<TSonucBilgisi>();
        bilgi->setCARINO(31);
        qint64 boyut = 0;
        QString adi;
        // The record is handed over with std::move and bilgi is empty afterwards. The two outs are
        // filled by the same call that returns the stream.
        VeriAkisi akis = p.BelgeIndir2(12, boyut, adi, std::move(bilgi));
        QCOMPARE(adi, QStringLiteral("12/31"));
        QCOMPARE(boyut, 2);
        QCOMPARE(akis.hepsiniOku(), QByteArray("ok"));
    }

    void metinlerOlduguGibi() {
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port_);
        b.Open();
        TServerMethods1Client p(b);
        // Mixes what quoting, JSON escaping and UTF-8 conversion each could damage: quotes, a
        // backslash, control characters, two-byte letters and an emoji outside the basic plane.
        const QString zor = QStringLiteral("'; DROP TABLE stok; -- \"\\/\n\t\u0001 ĞÜŞİÖÇığüşöç 😀");
        QCOMPARE(p.EchoString(zor), zor);
        // The emoji is two UTF-16 units. Reversing unit by unit would swap them into an invalid
        // pair, so the server has to reverse whole code points.
        QCOMPARE(p.ReverseString(QStringLiteral("ağ😀b")), QStringLiteral("b😀ğa"));
        // A byte-order mark that ends up first is kept, as any other character.
        QCOMPARE(p.ReverseString(QStringLiteral("abc\uFEFF")), QStringLiteral("\uFEFFcba"));
        QCOMPARE(p.ReverseString(QStringLiteral("\uFEFFabc")), QStringLiteral("cba\uFEFF"));
        QCOMPARE(p.SepetSayisi(nullptr), -1);
    }

    void ipSayfasi() {
        const QByteArray cevap = hamGet(port_, "/ip.php");
        QVERIFY2(cevap.startsWith("HTTP/1.1 200") && cevap.endsWith("\r\n\r\n127.0.0.1"),
                 cevap.constData());
    }

    void esZamanliIstemciler() {
        // Each worker has its own connection, as the client's work steps do.
        constexpr int kIstemci = 16, kCagri = 200;
        std::atomic<int> dogru{0};
        std::vector<std::thread> isler;
        // Earlier tests have already made calls on this server, so only the increase is compared.
        const auto once = sunucu_->cagriSayisi();
        for (int i = 0; i < kIstemci; ++i) {
            // i is captured by value because the loop goes on changing it while the thread runs.
            // Threads only count their matches; the comparison is left to the test's own thread
            // after all have been joined.
            isler.emplace_back([&, i] {
                SunucuBaglantisi b;
                b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
                b.Params[QStringLiteral("Port")] = QString::number(port_);
                b.Open();
                TServerMethods1Client p(b);
                for (int n = 0; n < kCagri; ++n) {
                    const QString s = QStringLiteral("%1-%2").arg(i).arg(n);
                    if (p.EchoString(s) == s) ++dogru;
                }
            });
        }
        for (auto& t : isler)
            t.join();
        QCOMPARE(dogru.load(), kIstemci * kCagri);
        QCOMPARE(sunucu_->cagriSayisi() - once, std::uint64_t(kIstemci * kCagri));
    }

    // A head that says more than the limit, or no number at all, is refused as soon as it
    // has arrived: the connection is not held for a body that never comes.
    void bozukIcerikUzunlugu_data() {
        QTest::addColumn<QByteArray>("uzunluk");
        QTest::addColumn<int>("durum");
        // A valid number, but over the limit: 413, while the rows below are no usable length and
        // get 400.
        QTest::newRow("10^12") << QByteArray("1000000000000") << 413;
        // Stored in 64 bits without an overflow check this would wrap to 1 and pass as a tiny
        // body.
        QTest::newRow("2^64+1") << QByteArray("18446744073709551617") << 400;
        QTest::newRow("-1") << QByteArray("-1") << 400;
        QTest::newRow("harf") << QByteArray("12a") << 400;
        QTest::newRow("iki değer") << QByteArray("5, 6") << 400;
    }
    void bozukIcerikUzunlugu() {
        QFETCH(QByteArray, uzunluk);
        QFETCH(int, durum);
        HamBaglanti b(port_);
        QVERIFY(b.bagli());
        // Only the head is sent, so an answer proves that the server decided without waiting for
        // the body.
        QVERIFY(b.yaz(postBasi("EchoString", "Content-Length: " + uzunluk.toStdString() + "\r\n")));
        bool kapandi = false;
        // The read timeout is 30 s; the answer must come well before it.
        const std::string c = b.oku(5000, &kapandi);
        QVERIFY2(c.starts_with("HTTP/1.1 " + std::to_string(durum)), c.c_str());
        QVERIFY(c.find("{\"error\":") != std::string::npos);
        // Closing is part of the refusal: with the body's extent unknown or unread, the start of a
        // next request could not be found.
        QVERIFY(kapandi);
    }

    // The size limit holds for a chunked body as for one with a length.
    void parcaliGovde_data() {
        QTest::addColumn<int>("parcaBoyu");
        QTest::addColumn<int>("parcaSayisi");
        QTest::addColumn<int>("durum");
        // 3 times 10 letters are 30, and 50 bytes with the JSON around them, sent as five chunks.
        QTest::newRow("küçük") << 10 << 3 << 200;
        // 20 times 65536 are 1310720 bytes. No single chunk is large, so the server has to add up
        // the sizes as they arrive.
        QTest::newRow("sınırın üstünde") << 64 * 1024 << 20 << 413;
    }
    void parcaliGovde() {
        QFETCH(int, parcaBoyu);
        QFETCH(int, parcaSayisi);
        QFETCH(int, durum);
        HamBaglanti b(port_);
        QVERIFY(b.yaz(postBasi("EchoString", "Transfer-Encoding: chunked\r\n")));
        const std::string dolgu(static_cast<std::size_t>(parcaBoyu), 'a');
        std::string govde = "{\"_parameters\":[\"" + dolgu;
        for (int i = 1; i < parcaSayisi; ++i)
            govde += dolgu;
        govde += "\"]}";
        for (std::size_t k = 0; k < govde.size(); k += static_cast<std::size_t>(parcaBoyu)) {
            const std::string parca = govde.substr(k, static_cast<std::size_t>(parcaBoyu));
            char boy[32];
            // Chunk sizes are hexadecimal: 10 is sent as "a" and 65536 as "10000".
            std::snprintf(boy, sizeof boy, "%zx\r\n", parca.size());
            // A failed write is no test failure: the server may refuse and close before the whole
            // body is sent. Its status is checked afterwards.
            if (!b.yaz(boy + parca + "\r\n")) break;
        }
        b.yaz("0\r\n\r\n");
        const std::string c = b.oku(5000, nullptr, durum == 200 ? "\"]]}" : "}");
        QVERIFY2(c.starts_with("HTTP/1.1 " + std::to_string(durum)), c.substr(0, 200).c_str());
        if (durum == 200)
            QVERIFY(c.find(std::string(static_cast<std::size_t>(parcaBoyu * parcaSayisi), 'a')) !=
                    std::string::npos);
    }

    // A client that sends its request and then closes its sending side still gets the
    // answer.
    void yarimKapanmis() {
        HamBaglanti b(port_);
        const std::string govde = R"({"_parameters":["yarım"]})";
        // The length counts UTF-8 bytes, not letters: the dotless ı takes two, so this body is 26
        // bytes for 25 characters.
        QVERIFY(b.yaz(
            postBasi("EchoString", "Content-Length: " + std::to_string(govde.size()) + "\r\n") +
            govde));
        b.yazmayiKapat();
        bool kapandi = false;
        const std::string c = b.oku(5000, &kapandi);
        QVERIFY2(c.starts_with("HTTP/1.1 200"), c.c_str());
        QVERIFY(c.ends_with(R"({"result":["yarım"]})"));
        // No further request can come from this peer, so the server is expected to close once the
        // answer is out.
        QVERIFY(kapandi);
    }

    // A head that trickles in is cut off after its time, not served forever.
    void yavasBaslikKesilir() {
        HamBaglanti b(port_);
        const std::string bas = postBasi("EchoString", "");
        bool kapandi = false;
        for (std::size_t i = 0; i < bas.size() && !kapandi; ++i) {
            // A closed connection can show up here as a failed write, or below as an end of
            // stream; either one ends the loop.
            if (!b.yaz(bas.substr(i, 1))) {
                kapandi = true;
                break;
            }
            // Serves as the pause between two bytes and as the check for a close, which it reports
            // at once instead of after 300 ms.
            b.oku(300, &kapandi);
        }
        // The head time of this server is 2 s; 300 ms a byte would take over 20 s.
        QVERIFY(kapandi);
    }

    // Hundreds of idle peers and peers that send a byte and go quiet hold no worker: a
    // call made meanwhile is answered as usual.
    void bostaVeYavasBaglantilarBeklettirmez() {
        std::vector<HamBaglanti> bosta, yavas;
        for (int i = 0; i < 500; ++i)
            bosta.emplace_back(port_);
        for (int i = 0; i < 200; ++i) {
            yavas.emplace_back(port_);
            // The first letter of "POST": a request has begun, but its head stays incomplete.
            yavas.back().yaz("P");
        }
        QVERIFY(std::all_of(bosta.begin(), bosta.end(), [](auto& b) { return b.bagli(); }));
        // connect() can succeed before the server has taken the connection up, so its own count is
        // polled. It is a lower bound because connections of earlier tests may still be open.
        QTRY_VERIFY_WITH_TIMEOUT(sunucu_->acikBaglanti() >= 700, 5000);

        // With the 24 workers held, as the thread-per-connection server did, this call
        // would wait for the head time of the others; here it is answered within the
        // channel's read time of 1 s.
        HttpKanal k;
        k.setOkumaSuresi(1000);
        k.ac(QStringLiteral("127.0.0.1"), static_cast<quint16>(port_), 1000);
        const auto c = k.gonder(yol("EchoString"), R"({"_parameters":["sıradaki"]})");
        QCOMPARE(c.durum, 200);
    }
};

// Connections beyond the limit for one address are closed at once; the others are served.
class TstAdresSiniri : public QObject {
    Q_OBJECT
  private slots:
    void sinirdenSonrakiKapanir() {
        SunucuAyarlari a;
        a.port = 0;
        a.isParcacigi = 2;
        a.adresBasinaBaglanti = 3;
        UygulamaSunucusu sunucu(a);
        temelMetotlariKaydet(sunucu);
        const int port = sunucu.bagla();
        QVERIFY(port > 0);
        sunucu.arkaPlanda();
        std::vector<HamBaglanti> tutulan;
        for (int i = 0; i < 3; ++i)
            tutulan.emplace_back(port);
        // Waits until the server has counted all three, so that the next one is certainly the
        // fourth.
        QTRY_COMPARE_WITH_TIMEOUT(sunucu.acikBaglanti(), 3, 5000);
        // Its connect may still succeed, as the system completes it; the refusal shows only as a
        // close, which oku() reports.
        HamBaglanti fazla(port);
        bool kapandi = false;
        fazla.oku(3000, &kapandi);
        QVERIFY(kapandi);
        // Destroying the last peer closes its socket and frees a place. The server must have
        // noticed, hence the wait for 2, or the call below could be turned away as well.
        tutulan.pop_back();
        QTRY_COMPARE_WITH_TIMEOUT(sunucu.acikBaglanti(), 2, 5000);
        HttpKanal k;
        k.ac(QStringLiteral("127.0.0.1"), static_cast<quint16>(port), 1000);
        QCOMPARE(
            k.gonder("/datasnap/rest/TServerMethods1/EchoString", R"({"_parameters":["x"]})").durum,
            200);
    }
};

// Behind a load balancer: the address a request is taken as from (the IP-echo page says it)
// is the X-Forwarded-For of a trusted proxy only.
class TstVekil : public QObject {
    Q_OBJECT
  private slots:
    void iletilenAdres_data() {
        QTest::addColumn<bool>("guvenilen");  // 127.0.0.1 is a trusted proxy
        QTest::addColumn<QByteArray>("baslik");
        QTest::addColumn<QByteArray>("adres");
        QTest::newRow("vekil yazdı")
            << true << QByteArray("203.0.113.9") << QByteArray("203.0.113.9");
        // What the client sent itself stands before what the proxy appended.
        QTest::newRow("istemci de yazdı")
            << true << QByteArray("10.1.1.1, 198.51.100.7") << QByteArray("198.51.100.7");
        // HAProxy adds a header line of its own below the client's.
        QTest::newRow("iki başlık")
            << true << QByteArray("10.1.1.1\r\nX-Forwarded-For: 198.51.100.8")
            << QByteArray("198.51.100.8");
        QTest::newRow("IPv6") << true << QByteArray("2001:db8::5") << QByteArray("2001:db8::5");
        QTest::newRow("adres değil") << true << QByteArray("<script>") << QByteArray("127.0.0.1");
        QTest::newRow("başlık yok") << true << QByteArray() << QByteArray("127.0.0.1");
        QTest::newRow("vekil değil")
            << false << QByteArray("203.0.113.9") << QByteArray("127.0.0.1");
    }
    void iletilenAdres() {
        QFETCH(bool, guvenilen);
        QFETCH(QByteArray, baslik);
        QFETCH(QByteArray, adres);
        SunucuAyarlari a;
        a.port = 0;
        a.isParcacigi = 2;
        if (guvenilen) a.guvenilenVekiller = {"192.0.2.1", "127.0.0.1"};
        UygulamaSunucusu sunucu(a);
        temelMetotlariKaydet(sunucu);
        const int port = sunucu.bagla();
        QVERIFY(port > 0);
        sunucu.arkaPlanda();
        const QByteArray cevap =
            hamGet(port, "/ip.php",
                   baslik.isEmpty() ? QByteArray() : "X-Forwarded-For: " + baslik + "\r\n");
        QVERIFY2(cevap.startsWith("HTTP/1.1 200"), cevap.constData());
        QCOMPARE(cevap.mid(cevap.indexOf("\r\n\r\n") + 4), adres);
        sunucu.durdur();
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TstSunucuCekirdegi cekirdek;
    TstAdresSiniri sinir;
    TstVekil vekil;
    return QTest::qExec(&cekirdek, argc, argv) | QTest::qExec(&sinir, argc, argv) |
           QTest::qExec(&vekil, argc, argv);
}
#include "tst_sunucucekirdegi.moc"
