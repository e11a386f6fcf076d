// Connections kept between the workers' tasks: reads go on them, a read whose kept
// connection the server closed goes once more on a new one, a write always goes on a
// connection of its own and is never sent twice.
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <thread>

#include "aktaransunucu.h"
#include "baglanti.h"
#include "denemesunucusu.h"
#include "proxim.h"

using namespace velmora;

namespace {
// `is` on a thread of its own, as a worker of the pool runs its tasks.
void iscide(const std::function<void()>& is) {
    std::thread t(is);
    t.join();
}
}  // namespace

class TstTutulanBaglanti : public QObject {
    Q_OBJECT

    DenemeSunucusu sunucu_{300};

    // One task: a connection opened (or taken up again), `cagri` made, the connection closed.
    // The error's text, empty when the call went.
    QString gorev(int port, const std::function<void(TServerMethods1Client&)>& cagri) {
        SunucuBaglantisi b;
        sunucu_.baglantiKur(b);
        b.Params[QStringLiteral("Port")] = QString::number(port);
        QString hata;
        try {
            b.Open();
            TServerMethods1Client v(b);
            cagri(v);
        } catch (const SunucuHatasi& h) {
            hata = h.mesaj().isEmpty() ? QStringLiteral("(boş hata)") : h.mesaj();
        }
        b.Close();
        return hata;
    }
    static void yanki(TServerMethods1Client& v) {
        if (v.EchoString(QStringLiteral("a")) != QStringLiteral("a"))
            throw SunucuHatasi(QStringLiteral("yanlış yankı"));
    }
    static void yazma(TServerMethods1Client& v) { v.SepetSecimGuncelle(0, 1); }

  private slots:
    void okumalarAyniBaglantidan() {
        AktaranSunucu aktaran(sunucu_.port,
                              [](const std::string&) { return AktaranSunucu::Yanit::Ilet; });
        QStringList hatalar;
        iscide([&] {
            for (int i = 0; i < 3; ++i)
                hatalar << gorev(aktaran.port(), yanki);
        });
        QCOMPARE(hatalar, QStringList({QString(), QString(), QString()}));
        QCOMPARE(aktaran.sayi("EchoString"), 3);
        QCOMPARE(aktaran.baglantiSayisi(), 1);
    }

    void baskaIsciDeKullanir() {
        // A connection one worker kept goes on with another's task.
        AktaranSunucu aktaran(sunucu_.port,
                              [](const std::string&) { return AktaranSunucu::Yanit::Ilet; });
        QString h1, h2;
        iscide([&] { h1 = gorev(aktaran.port(), yanki); });
        iscide([&] { h2 = gorev(aktaran.port(), yanki); });
        QVERIFY(h1.isEmpty() && h2.isEmpty());
        QCOMPARE(aktaran.baglantiSayisi(), 1);
    }

    void kullaniciAyri() {
        // Another login's task does not take up the first one's connection.
        AktaranSunucu aktaran(sunucu_.port,
                              [](const std::string&) { return AktaranSunucu::Yanit::Ilet; });
        iscide([&] {
            gorev(aktaran.port(), yanki);
            SunucuBaglantisi b;
            sunucu_.baglantiKur(b);
            b.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
            b.Params[QStringLiteral("DSAuthUser")] = QStringLiteral("BASKASI");
            b.Open();
            b.Close();
        });
        QCOMPARE(aktaran.baglantiSayisi(), 2);
    }

    void kapatilanlarDonmez() {
        // After the logout's closing, the next task dials afresh.
        AktaranSunucu aktaran(sunucu_.port,
                              [](const std::string&) { return AktaranSunucu::Yanit::Ilet; });
        iscide([&] {
            gorev(aktaran.port(), yanki);
            SunucuBaglantisi::tutulanlariKapat();
            gorev(aktaran.port(), yanki);
        });
        QCOMPARE(aktaran.baglantiSayisi(), 2);
    }

    // The server closes the kept connection as the next request comes, before answering: a
    // read goes once more on a new connection and its task never knows; a write, which goes
    // on a connection of its own, is not touched by that, and one that is cut is not sent
    // again.
    void sunucuKapatirsa_data() {
        QTest::addColumn<bool>("okuma");
        QTest::addColumn<int>("gonderilen");
        QTest::addColumn<int>("baglanti");
        QTest::addColumn<bool>("basarili");
        QTest::newRow("okuma yeniden gider") << true << 3 << 2 << true;
        QTest::newRow("yazma yeni bağlantıda, bir kez") << false << 1 << 2 << false;
    }
    void sunucuKapatirsa() {
        QFETCH(bool, okuma);
        QFETCH(int, gonderilen);
        QFETCH(int, baglanti);
        QFETCH(bool, basarili);
        // The first request passes; the second is dropped unanswered; any later one passes.
        std::atomic<int> istek{0};
        AktaranSunucu aktaran(sunucu_.port, [&](const std::string&) {
            return ++istek == 2 ? AktaranSunucu::Yanit::Dusur : AktaranSunucu::Yanit::Ilet;
        });
        QString ilk, ikinci;
        iscide([&] {
            ilk = gorev(aktaran.port(), yanki);
            ikinci = gorev(aktaran.port(), okuma ? yanki : yazma);
        });
        QCOMPARE(ilk, QString());
        QCOMPARE(ikinci.isEmpty(), basarili);
        const char* metot = okuma ? "EchoString" : "SepetSecimGuncelle";
        QCOMPARE(aktaran.sayi(metot), gonderilen);
        QCOMPARE(aktaran.baglantiSayisi(), baglanti);
    }

    void yarimCevapYinelenmez() {
        // Part of the answer came, then the connection closed: the read is not sent again.
        std::atomic<int> istek{0};
        AktaranSunucu aktaran(sunucu_.port, [&](const std::string&, std::string& cevap) {
            if (++istek != 2) return AktaranSunucu::Yanit::Ilet;
            cevap.resize(cevap.size() / 2);
            return AktaranSunucu::Yanit::GonderVeKapat;
        });
        QString ilk, ikinci;
        iscide([&] {
            ilk = gorev(aktaran.port(), yanki);
            ikinci = gorev(aktaran.port(), yanki);
        });
        QCOMPARE(ilk, QString());
        QVERIFY(!ikinci.isEmpty());
        QCOMPARE(aktaran.sayi("EchoString"), 2);
    }

    void anaIsParcacigindaTutulmaz() {
        // On the user-interface thread nothing is kept.
        AktaranSunucu aktaran(sunucu_.port,
                              [](const std::string&) { return AktaranSunucu::Yanit::Ilet; });
        QCOMPARE(gorev(aktaran.port(), yanki), QString());
        QCOMPARE(gorev(aktaran.port(), yanki), QString());
        QCOMPARE(aktaran.baglantiSayisi(), 2);
    }
};

QTEST_MAIN(TstTutulanBaglanti)
#include "tst_tutulanbaglanti.moc"
