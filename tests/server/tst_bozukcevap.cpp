// A peer that answers garbage, closes mid-answer or stalls: the caller gets an error, never
// a crash or an endless wait.
#include <QTest>
#include <chrono>

#include "baglanti.h"
#include "ortam.h"
#include "oturum.h"
#include "proxim.h"
#include "sahtesunucu.h"

using namespace velmora;

namespace {
// Runs the client against a local fake server that writes scripted bytes, and checks that a broken
// answer surfaces as SunucuHatasi with a text that fits the fault. Bodies wrapped by basli() get a
// sound head, so the body alone is at fault; rows that test the head or a cut body spell out the
// whole answer. The tests on raw calls use the already open connection from baglan(), while
// sunucudanAl() hands over a closed one and expects SunucudanAl to open it, make the call and
// close it again.
std::string basli(const std::string& govde, const std::string& ek = {}) {
    // Content-Length counts bytes, which is what size() gives for UTF-8 text. Since ek lands
    // before the blank line, a header passed in it must bring its own line ending.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(govde.size()) + "\r\n" + ek + "\r\n" + govde;
}
}  // namespace

class TstBozukCevap : public QObject {
    Q_OBJECT

    std::unique_ptr<SunucuBaglantisi> baglan(int port) {
        auto b = std::make_unique<SunucuBaglantisi>();
        b->Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b->Params[QStringLiteral("Port")] = QString::number(port);
        // Well below the 1000 ms the silent peers wait, so the client's limit runs out first. The
        // "sessiz" row looks for this number in the error text, so the two change together.
        b->Params[QStringLiteral("CommunicationTimeout")] = QStringLiteral("300");
        b->Open();
        return b;
    }

  private slots:
    void bozukCevaplar_data() {
        QTest::addColumn<QString>("cevap");  // what the peer writes; "" closes at once
        QTest::addColumn<int>("bekleMs");    // silence before writing
        QTest::addColumn<QString>("metot");  // Echo (string result) or Tablo
        QTest::addColumn<QString>("hataParcasi");

        QTest::newRow("hemen kapatır") << "" << 0 << "Echo"
                                       << "kapattı";
        QTest::newRow("HTTP değil") << "merhaba dünya\r\n\r\n"
                                    << 0 << "Echo"
                                    << "HTTP değil";
        // A body does follow, but the client does not read on until the close to find its end:
        // without a length the answer is refused.
        QTest::newRow("uzunluk yok") << "HTTP/1.1 200 OK\r\n\r\n{}" << 0 << "Echo"
                                     << "uzunluğu";
        // 100 bytes are promised and 9 arrive before the close.
        QTest::newRow("gövde yarıda")
            << "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"result\"" << 0 << "Echo"
            << "kapattı";
        QTest::newRow("JSON değil") << QString::fromStdString(basli("<html>")) << 0 << "Echo"
                                    << "bozuk JSON";
        QTest::newRow("sonuç yok") << QString::fromStdString(basli("{\"x\":1}")) << 0 << "Echo"
                                   << "sonuç yok";
        QTest::newRow("eksik değer")
            << QString::fromStdString(basli("{\"result\":[]}")) << 0 << "Echo"
            << "1 değer";
        QTest::newRow("yanlış tür")
            << QString::fromStdString(basli("{\"result\":[5]}")) << 0 << "Echo"
            << "string";
        QTest::newRow("sessiz") << "" << 1000 << "Echo"
                                << "300 ms";
        // No body byte is sent, so the error has to come from the declared length alone, before
        // the client waits for the body or makes room for it.
        QTest::newRow("dev gövde") << "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"
                                   << 0 << "Echo"
                                   << "çok büyük";
        QTest::newRow("dev başlık")
            << "HTTP/1.1 200 OK\r\nX-A: " + QString(70000, QLatin1Char('a')) + "\r\n\r\n"
            << 0 << "Echo"
            << "başlığı";
        // The body is not JSON, so the error falls back on the status code; in the next row the
        // body carries an error text, and that text is what the caller gets.
        QTest::newRow("HTML hata")
            << "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 5\r\n\r\n<h1/>" << 0 << "Echo"
            << "HTTP 502";
        // The length is 19 though the body has 18 characters, because the dotless ı takes two
        // bytes in UTF-8.
        QTest::newRow("hata metni")
            << "HTTP/1.1 500 X\r\nContent-Length: 19\r\n\r\n{\"error\":\"olmadı\"}" << 0 << "Echo"
            << "olmadı";
        // The table lists one column but has no array of values for it.
        QTest::newRow("bozuk tablo")
            << QString::fromStdString(basli("{\"result\":[{\"table\":[[\"A\",6]]}]}")) << 0
            << "Tablo"
            << "değerleri yok";
        QTest::newRow("tablo değil")
            << QString::fromStdString(basli("{\"result\":[[1,2]]}")) << 0 << "Tablo"
            << "nesne değil";
    }
    void bozukCevaplar() {
        QFETCH(QString, cevap);
        QFETCH(int, bekleMs);
        QFETCH(QString, metot);
        QFETCH(QString, hataParcasi);
        // Declared before the server, whose handler holds it by reference, so it outlives the
        // server.
        const std::string yazilacak = cevap.toStdString();
        SahteSunucu sahte([&](int soket, const std::string&) {
            if (bekleMs) std::this_thread::sleep_for(std::chrono::milliseconds(bekleMs));
            SahteSunucu::yaz(soket, yazilacak);
        });
        auto b = baglan(sahte.port());
        TServerMethods1Client p(*b);
        try {
            if (metot == QLatin1String("Echo"))
                p.EchoString(QStringLiteral("x"));
            else
                p.SepetVer(1);
            // Reached when the damaged answer was taken as a whole one. QFAIL leaves by return, so
            // the catch below does not mistake it for the expected error.
            QFAIL("no error");
        } catch (const SunucuHatasi& h) {
            QVERIFY2(h.mesaj().contains(hataParcasi), qPrintable(h.mesaj()));
        }
    }

    void akisYaridaDurur() {
        // A stream whose peer goes silent half-way: the read ends in an error, not a hang.
        SahteSunucu sahte([](int soket, const std::string&) {
            SahteSunucu::yaz(soket,
                             "HTTP/1.1 200 OK\r\nContent-Type: "
                             "application/octet-stream\r\nContent-Length: 5000\r\n"
                             "X-Velmora-Result: [5000,null]\r\n\r\n" +
                                 std::string(100, 'a'));
            // Keeps the socket open and silent; returning at once would close it and test a cut
            // answer instead of a stalled one.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        });
        auto b = baglan(sahte.port());
        TServerMethods1Client p(*b);
        qint64 boy = 0;
        // Returns with the size while 4900 of the 5000 bytes are still outstanding, so the stall
        // is met in Read, not in the call.
        VeriAkisi akis = p.ResimVer5(1, boy);
        QCOMPARE(boy, 5000);
        char parca[4096];
        // Asks for exactly the 100 bytes that were sent; the next read needs more and runs into
        // the 300 ms limit.
        QCOMPARE(akis.Read(parca, 100), 100);
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, akis.Read(parca, sizeof parca));
    }

    void kapaliBaglantidaCagri() {
        SunucuBaglantisi b;
        // The constructor itself refuses a connection that was not opened. The braces matter: with
        // parentheses the statement would declare a new variable b.
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, TServerMethods1Client{b});
    }

    // A call's ending as a result: its value, the server's error as text, or no connection;
    // no error of the call passes it.
    void sunucudanAl_data() {
        QTest::addColumn<QString>("cevap");  // "": nobody listens
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("beklenen");  // the value, or a part of the error's text
        QTest::newRow("değer") << QString::fromStdString(basli("{\"result\":[\"merhaba\"]}"))
                               << int(SonucDurumu::Tamam) << "merhaba";
        QTest::newRow("sunucu hatası")
            << "HTTP/1.1 500 X\r\nContent-Length: 19\r\n\r\n{\"error\":\"olmadı\"}"
            << int(SonucDurumu::Hata) << "olmadı";
        QTest::newRow("bozuk cevap")
            << QString::fromStdString(basli("<html>")) << int(SonucDurumu::Hata) << "bozuk JSON";
        QTest::newRow("bağlantı yok") << "" << int(SonucDurumu::BaglantiYok) << "";
    }
    void sunucudanAl() {
        QFETCH(QString, cevap);
        QFETCH(int, durum);
        QFETCH(QString, beklenen);
        // Makes the pauses between connection attempts return at once, so the row with nobody
        // listening does not have to sit through them.
        ortamiDegistir()->bekle = [](int) {};
        const std::string yazilacak = cevap.toStdString();
        SahteSunucu sahte(
            [&](int soket, const std::string&) { SahteSunucu::yaz(soket, yazilacak); });
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        // Nobody listens on the port of a server just gone.
        int port = sahte.port();
        if (cevap.isEmpty()) {
            // Created while sahte still holds its own port, so the two ports differ; the closing
            // brace ends this server and frees the port.
            SahteSunucu gecen([](int, const std::string&) {});
            port = gecen.port();
        }
        b.Params[QStringLiteral("Port")] = QString::number(port);
        b.Params[QStringLiteral("CommunicationTimeout")] = QStringLiteral("300");
        const Sonuc<QString> s = SunucudanAl(
            b, [](TServerMethods1Client& v) { return v.EchoString(QStringLiteral("x")); });
        QCOMPARE(int(s.durum), durum);
        // The value is read only when the result holds one; otherwise the error's text is
        // compared.
        if (s)
            QCOMPARE(*s, beklenen);
        else
            QVERIFY2(s.hata.contains(beklenen), qPrintable(s.hata));
        // The test never closes b itself, so this shows that SunucudanAl leaves the connection
        // closed after a value as well as after an error.
        QVERIFY(!b.Connected());
    }
};

QTEST_GUILESS_MAIN(TstBozukCevap)
#include "tst_bozukcevap.moc"
