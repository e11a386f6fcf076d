// The client's TCP socket: reached by name and by number, a closed port refused with the
// reason, a silent peer waited out, the peer's close seen by a connection between exchanges.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTest>

#include "tcpsoketi.h"

using namespace velmora;

namespace {
// A listening socket on 127.0.0.1 with a free port.
struct Dinleyici {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    quint16 port = 0;
    Dinleyici() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~Dinleyici() { ::close(fd); }
    int kabul() { return ::accept(fd, nullptr, nullptr); }
};
}  // namespace

class TstTcpSoketi : public QObject {
    Q_OBJECT
  private slots:
    void baglanirVeKonusur_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::newRow("numara") << "127.0.0.1";
        QTest::newRow("ad") << "localhost";
    }
    void baglanirVeKonusur() {
        QFETCH(QString, sunucu);
        Dinleyici d;
        TcpSoketi s;
        QString hata;
        QVERIFY2(s.baglan(sunucu, d.port, 2000, hata), qPrintable(hata));
        QVERIFY(hata.isEmpty());
        const int karsi = d.kabul();
        QVERIFY(karsi >= 0);
        QVERIFY(s.yaz("merhaba", 7, 1000));
        char b[16] = {};
        QCOMPARE(::recv(karsi, b, sizeof b, 0), ssize_t(7));
        QCOMPARE(QByteArray(b, 7), QByteArray("merhaba"));
        QVERIFY(s.bosta());
        // Nothing sent back: waited out.
        QCOMPARE(s.bekle(50), TcpSoketi::Bekleme::ZamanAsimi);
        QCOMPARE(::send(karsi, "selam", 5, 0), ssize_t(5));
        QCOMPARE(s.bekle(1000), TcpSoketi::Bekleme::Hazir);
        // Bytes that came unasked: not between two exchanges.
        QVERIFY(!s.bosta());
        char o[16] = {};
        QCOMPARE(s.oku(o, sizeof o), qint64(5));
        QCOMPARE(QByteArray(o, 5), QByteArray("selam"));
        QCOMPARE(s.oku(o, sizeof o), qint64(0));  // nothing more yet
        ::close(karsi);
        // The peer's close: readable, and the read says the end.
        QVERIFY(!s.bosta());
        QCOMPARE(s.bekle(1000), TcpSoketi::Bekleme::Hazir);
        QCOMPARE(s.oku(o, sizeof o), qint64(-1));
    }

    void kapaliKapiReddedilir() {
        quint16 port;
        {
            Dinleyici d;
            port = d.port;
        }
        TcpSoketi s;
        QString hata;
        QVERIFY(!s.baglan(QStringLiteral("127.0.0.1"), port, 2000, hata));
        QVERIFY(!hata.isEmpty());
        QVERIFY(!s.bagli());
        QVERIFY(!s.yaz("x", 1, 100));
        QCOMPARE(s.bekle(10), TcpSoketi::Bekleme::Kapandi);
    }
};

QTEST_GUILESS_MAIN(TstTcpSoketi)
#include "tst_tcpsoketi.moc"
