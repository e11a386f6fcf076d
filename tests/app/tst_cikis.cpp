// Every way out of the program ends the process with exit code 0; "Hayır" to the close
// question keeps it running.
#include <QProcess>
#include <QTest>

// Runs a helper program as a separate process, because its exit code can only be seen from
// outside. The arguments select the way out and the answer to the question, and the words the
// helper prints are checked along with the exit state.
class TstCikis : public QObject {
    Q_OBJECT
  private slots:
    void cikisYollari_data() {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::newRow("Vazgeç") << QStringList{"vazgec"};
        QTest::newRow("giriş reddedildi") << QStringList{"reddet"};
        QTest::newRow("menüden Çıkış") << QStringList{"cikis"};
        QTest::newRow("kapat, Evet, sunucu yok") << QStringList{"kapat", "evet"};
    }
    void cikisYollari() {
        QFETCH(QStringList, argumanlar);
        QProcess p;
        p.start(QStringLiteral(CIKIS_YARDIMCISI), argumanlar);
        QVERIFY(p.waitForFinished(20000));
        const QByteArray cikti = p.readAllStandardOutput();
        QVERIFY2(cikti.startsWith("hazir"), cikti.constData());
        QVERIFY2(!cikti.contains("donmedi") && !cikti.contains("acik"), cikti.constData());
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    void kapatHayir() {
        QProcess p;
        p.start(QStringLiteral(CIKIS_YARDIMCISI),
                {QStringLiteral("kapat"), QStringLiteral("hayir")});
        QVERIFY(p.waitForStarted());
        QByteArray cikti;
        // Output can arrive in pieces, so it is gathered over at most 100 waits of 100 ms, about
        // ten seconds, ending early if the process stops.
        for (int i = 0; i < 100 && !cikti.contains("acik") && p.state() == QProcess::Running; ++i) {
            p.waitForReadyRead(100);
            cikti += p.readAllStandardOutput();
        }
        QVERIFY2(cikti.contains("acik"), cikti.constData());
        QCOMPARE(p.state(), QProcess::Running);
        // The process is meant to be still running here, so the test has to end it.
        p.kill();
        p.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TstCikis)
#include "tst_cikis.moc"
