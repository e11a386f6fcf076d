// The identity routines over fake system trees.
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "kimlik.h"
#include "ortam.h"

using namespace velmora;

namespace {
// Writes one file of the fake tree, yol being relative to kok. The directories are made first
// because opening a file doesn't create them. Leaving the function closes the file, so its bytes
// are on disk before a routine reads it.
void yaz(const QString& kok, const QString& yol, const QByteArray& icerik) {
    const QString tam = QDir(kok).filePath(yol);
    QDir().mkpath(QFileInfo(tam).absolutePath());
    QFile f(tam);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}
}  // namespace

class TstKimlik : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> kok_;

  private slots:
    // Runs before each test: a new empty tree replaces the last one, whose directory is deleted
    // with it, and a resolver set by an earlier test is cleared.
    void init() {
        kok_ = std::make_unique<QTemporaryDir>();
        ortamiDegistir()->sistemKoku = kok_->path();
        ortamiDegistir()->adCoz = {};
    }
    // The environment is shared by the whole process, so its root is set back to the real one once
    // the temporary trees are done with.
    void cleanupTestCase() { ortamiDegistir()->sistemKoku = QStringLiteral("/"); }

    void diskSeriNumarasi() {
        yaz(kok_->path(), "sys/block/loop0/serial", "LOOPSERIAL");
        yaz(kok_->path(), "sys/block/sda/device/serial", "  wd-ab 12  \n");
        yaz(kok_->path(), "sys/block/sdb/device/serial", "OTHER");
        yaz(kok_->path(), "sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e\n");
        // The loop device is passed over, sda comes before sdb, and a serial wins over the adapter
        // address. Spaces are dropped inside the text as well and letters raised: "  wd-ab 12  "
        // becomes WD-AB12.
        QCOMPARE(BilgisayarIdAl(), QStringLiteral("WD-AB12"));
    }

    void adaptorAdresineDuser() {
        // No serial: the first adapter in the system's order, all-zero addresses skipped.
        yaz(kok_->path(), "sys/block/vda/serial", "");
        yaz(kok_->path(), "sys/class/net/lo/address", "00:00:00:00:00:00");
        yaz(kok_->path(), "sys/class/net/lo/ifindex", "1");
        yaz(kok_->path(), "sys/class/net/dummy0/address", "00:00:00:00:00:00");
        yaz(kok_->path(), "sys/class/net/dummy0/ifindex", "2");
        yaz(kok_->path(), "sys/class/net/wlan0/address", "aa:bb:cc:dd:ee:ff");
        yaz(kok_->path(), "sys/class/net/wlan0/ifindex", "4");
        yaz(kok_->path(), "sys/class/net/eth0/address", "00:1a:2b:3c:4d:5e");
        yaz(kok_->path(), "sys/class/net/eth0/ifindex", "3");
        // Of the two real addresses eth0 has index 3 and wlan0 has 4, so eth0 is taken, with
        // dashes and capitals.
        QCOMPARE(MacAdresiAl(), QStringLiteral("00-1A-2B-3C-4D-5E"));
        QCOMPARE(BilgisayarIdAl(), QStringLiteral("00-1A-2B-3C-4D-5E"));
    }

    void hicbiriYok() {
        // Without a serial DiskSeriNoAl throws, but BilgisayarIdAl lets nothing out and returns an
        // empty text.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, DiskSeriNoAl());
        QCOMPARE(BilgisayarIdAl(), QString());
        // An adapter that gives no address ends the search.
        QDir().mkpath(QDir(kok_->path()).filePath(QStringLiteral("sys/class/net/eth0")));
        yaz(kok_->path(), "sys/class/net/eth0/ifindex", "2");
        yaz(kok_->path(), "sys/class/net/eth1/address", "00:1a:2b:3c:4d:5e");
        yaz(kok_->path(), "sys/class/net/eth1/ifindex", "3");
        QCOMPARE(MacAdresiAl(), QString());
    }

    void bilgisayarAdi_data() {
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("kısa") << QByteArray("atolye-pc\n") << "atolye-pc";
        QTest::newRow("15 harf") << QByteArray("abcdefghijklmno\n") << "abcdefghijklmno";
        // One character past the limit of 15 gives an empty name, not a shortened one.
        QTest::newRow("16 harf") << QByteArray("abcdefghijklmnop\n") << "";
    }
    void bilgisayarAdi() {
        QFETCH(QByteArray, dosya);
        QFETCH(QString, beklenen);
        yaz(kok_->path(), "proc/sys/kernel/hostname", dosya);
        QCOMPARE(BilgisayarAdiAl(), beklenen);
    }

    void kullaniciAdi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("kısa") << "ahmet"
                              << "ahmet";
        // The user name has an upper limit too: 16 characters give an empty text.
        QTest::newRow("16 harf") << "abcdefghijklmnop"
                                 << "";
    }
    void kullaniciAdi() {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        // The entry carries the id of whoever runs the test, so the lookup by id finds it under
        // any account.
        yaz(kok_->path(), "etc/passwd",
            QStringLiteral("%1:x:%2:%2::/home/x:/bin/sh\n").arg(ad).arg(getuid()).toUtf8());
        QCOMPARE(KullaniciAdiAl(), beklenen);
    }

    void icIp() {
        yaz(kok_->path(), "proc/sys/kernel/hostname", "atolye\n");
        // Answers for "atolye" alone, so the line break in the host name file has to be gone
        // before the lookup. Of the two addresses the first is expected.
        ortamiDegistir()->adCoz = [](const QString& ad) {
            return ad == QLatin1String("atolye") ? QStringList{"192.168.1.20", "10.0.0.5"}
                                                 : QStringList{};
        };
        QCOMPARE(IcIpAl(), QStringLiteral("192.168.1.20"));
        // A name that doesn't resolve, or no name at all.
        ortamiDegistir()->adCoz = [](const QString&) { return QStringList{}; };
        QCOMPARE(IcIpAl(), QStringLiteral("127.0.0.1"));
        QFile::remove(QDir(kok_->path()).filePath(QStringLiteral("proc/sys/kernel/hostname")));
        QCOMPARE(IcIpAl(), QStringLiteral("127.0.0.1"));
    }
};

QTEST_GUILESS_MAIN(TstKimlik)
#include "tst_kimlik.moc"
