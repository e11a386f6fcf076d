// The retry rule of BaglantiAc: 11 attempts, a 500 ms pause after every failed one.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "baglanti.h"
#include "mesaj.h"
#include "ortam.h"

using namespace velmora;

class TstBaglantiAc : public QObject {
    Q_OBJECT

    QList<int> beklemeler_;
    QStringList mesajlar_;
    std::function<void()> beklemede_;

    // A port that nothing listens on, held bound (not listening) while the object lives:
    // a port only looked up and let go could be taken meanwhile by a server of a test running
    // beside this one, and the attempts would then reach it.
    struct KapaliPort {
        QTcpSocket tutucu;
        quint16 port = 0;
        KapaliPort() {
            if (tutucu.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress))
                port = tutucu.localPort();
        }
        void birak() { tutucu.abort(); }
    };

  private slots:
    void init() {
        beklemeler_.clear();
        mesajlar_.clear();
        beklemede_ = nullptr;
        ortamiDegistir()->bekle = [this](int ms) {
            beklemeler_ << ms;
            if (beklemede_) beklemede_();
        };
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar_ << m.metin;
            return mrTamam;
        };
    }

    void kapaliSunucu_data() {
        QTest::addColumn<bool>("hataGoster");
        QTest::newRow("mesajlı") << true;
        QTest::newRow("mesajsız") << false;
    }
    void kapaliSunucu() {
        QFETCH(bool, hataGoster);
        KapaliPort kapali;
        QVERIFY(kapali.port);
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(kapali.port);
        QVERIFY(!BaglantiAc(b, hataGoster));
        QVERIFY(!b.Connected());
        // One pause after each of the 11 failed attempts, the last one included.
        QCOMPARE(beklemeler_, QList<int>(11, 500));
        if (hataGoster)
            QCOMPARE(
                mesajlar_,
                QStringList{QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!")});
        else
            QVERIFY(mesajlar_.isEmpty());
    }

    void ucuncuDenemedeAcilir() {
        KapaliPort kapali;
        QVERIFY(kapali.port);
        const quint16 port = kapali.port;
        QTcpServer sunucu;
        // The server starts listening during the second pause, so the third attempt succeeds.
        beklemede_ = [&] {
            if (beklemeler_.size() != 2) return;
            kapali.birak();
            QVERIFY(sunucu.listen(QHostAddress::LocalHost, port));
        };
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port);
        QVERIFY(BaglantiAc(b, true));
        QVERIFY(b.Connected());
        QCOMPARE(beklemeler_, QList<int>(2, 500));
        QVERIFY(mesajlar_.isEmpty());
        b.Close();
        QVERIFY(!b.Connected());
    }

    void gecersizAyarHataSayilir() {
        SunucuBaglantisi b;
        b.Params[QStringLiteral("Port")] = QStringLiteral("yok");
        QVERIFY(!BaglantiAc(b, true));
        QCOMPARE(beklemeler_.size(), 11);
        QCOMPARE(mesajlar_.size(), 1);
    }

    void gercekBekleme() {
        // Without a test's hooks the pauses are real: a server that refuses at once costs
        // at least 11 x 500 ms.
        const Ortam eski = ortam();
        *ortamiDegistir() = Ortam{};
        KapaliPort kapali;
        QVERIFY(kapali.port);
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(kapali.port);
        QElapsedTimer t;
        t.start();
        QVERIFY(!BaglantiAc(b, false));
        QVERIFY2(t.elapsed() >= 11 * 500, qPrintable(QString::number(t.elapsed())));
        *ortamiDegistir() = eski;
    }
};

QTEST_GUILESS_MAIN(TstBaglantiAc)
#include "tst_baglantiac.moc"
