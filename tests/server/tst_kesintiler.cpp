// Faults injected between a real server and the client: the answer of a table, an object
// and a stream method cut at every byte (a spread of bytes for long answers), held back, or
// garbled. The call ends with a clear error; it never crashes, hangs, or passes a damaged
// answer off as a whole one.
#include <QTest>
#include <random>

#include "aktaransunucu.h"
#include "denemesunucusu.h"
#include "veritabani.h"

using namespace velmora;

namespace {

// What each method's call reads, whole: the table's rows, the record, the stream's bytes.
using Cagri = std::function<void(TServerMethods1Client&)>;

Cagri cagri(const QString& ad, qint32 resimliStok) {
    if (ad == QStringLiteral("tablo"))
        return [](TServerMethods1Client& v) {
            TabloOkuyucu o = v.StokAraZornak(QStringLiteral("FILTRE"), nullptr);
            BellekTablo t;
            TabloKopyala(o, t);
        };
    if (ad == QStringLiteral("nesne"))
        return [](TServerMethods1Client& v) {
            if (!v.BuyukGetir(QStringLiteral("WS-MUSTERI")))
                throw SunucuHatasi(QStringLiteral("kayıt yok"));
        };
    return
        [resimliStok](TServerMethods1Client& v) { (void)v.HttpResimVer(resimliStok).hepsiniOku(); };
}

}  // namespace

class TstKesintiler : public QObject {
    Q_OBJECT

    DenemeSunucusu sunucu_{300};
    qint32 resimliStok_ = 0;

    // The call through a relay that applies `donusum`; the error text, empty when it ran.
    QString aktararak(const AktaranSunucu::Donusum& donusum, const Cagri& c, int sureMs = 2000) {
        AktaranSunucu aktaran(sunucu_.port, donusum);
        SunucuBaglantisi b;
        sunucu_.baglantiKur(b);
        b.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        b.Params[QStringLiteral("CommunicationTimeout")] = QString::number(sureMs);
        try {
            b.Open();
            TServerMethods1Client vekil(b);
            c(vekil);
        } catch (const SunucuHatasi& h) {
            return h.mesaj().isEmpty() ? QStringLiteral("(boş hata)") : h.mesaj();
        }
        return {};
    }

  private slots:
    void initTestCase() {
        velmora::appserver::Veritabani db(sunucu_.veritabani);
        velmora::appserver::Sorgu s(db, "SELECT stokno FROM stoklar WHERE resimvar = 1 LIMIT 1");
        QVERIFY(s.adim());
        resimliStok_ = static_cast<qint32>(s.tamsayi(0));
    }

    void herBaytaKesilir_data() {
        QTest::addColumn<QString>("metot");
        QTest::newRow("tablo") << "tablo";
        QTest::newRow("nesne") << "nesne";
        QTest::newRow("akış") << "akis";
    }
    void herBaytaKesilir() {
        QFETCH(QString, metot);
        const Cagri c = cagri(metot, resimliStok_);
        std::string butun;
        QCOMPARE(aktararak(
                     [&](const std::string&, std::string& cevap) {
                         butun = cevap;
                         return AktaranSunucu::Yanit::Ilet;
                     },
                     c),
                 QString());
        const std::size_t bas = butun.find("\r\n\r\n") + 4;
        QVERIFY(bas > 4 && butun.size() > bas);
        // Every byte of the head and the start of the body; then a spread over the rest.
        std::vector<std::size_t> konumlar;
        const std::size_t herBayt = std::min(butun.size(), bas + 2048);
        for (std::size_t k = 0; k < herBayt; ++k)
            konumlar.push_back(k);
        for (int i = 0; i < 200 && herBayt < butun.size(); ++i)
            konumlar.push_back(herBayt +
                               (butun.size() - herBayt) * static_cast<std::size_t>(i) / 200);
        for (const std::size_t k : konumlar) {
            const QString hata = aktararak(
                [k](const std::string&, std::string& cevap) {
                    cevap.resize(k);
                    return AktaranSunucu::Yanit::GonderVeKapat;
                },
                c);
            if (hata.isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 of %2 bytes taken as a whole answer")
                                     .arg(k)
                                     .arg(butun.size())));
        }
    }

    void susanSunucu_data() { herBaytaKesilir_data(); }
    void susanSunucu() {
        QFETCH(QString, metot);
        const QString hata =
            aktararak([](const std::string&, std::string&) { return AktaranSunucu::Yanit::Sus; },
                      cagri(metot, resimliStok_), 300);
        QVERIFY2(hata.contains(QStringLiteral("300 ms")), qPrintable(hata));
    }

    // Garbage in place of the answer, or of its head; for a JSON answer also in its body.
    // A stream's body is opaque bytes, so there only the head is garbled.
    void copCevap_data() {
        QTest::addColumn<QString>("metot");
        QTest::addColumn<bool>("basiKoru");
        QTest::newRow("tablo, hepsi") << "tablo" << false;
        QTest::newRow("tablo, gövde") << "tablo" << true;
        QTest::newRow("nesne, hepsi") << "nesne" << false;
        QTest::newRow("nesne, gövde") << "nesne" << true;
        QTest::newRow("akış, hepsi") << "akis" << false;
    }
    void copCevap() {
        QFETCH(QString, metot);
        QFETCH(bool, basiKoru);
        const Cagri c = cagri(metot, resimliStok_);
        for (unsigned tohum = 1; tohum <= 20; ++tohum) {
            std::mt19937 rastgele(tohum);
            const QString hata = aktararak(
                [&](const std::string&, std::string& cevap) {
                    const std::size_t bas = basiKoru ? cevap.find("\r\n\r\n") + 4 : 0;
                    for (std::size_t i = bas; i < cevap.size(); ++i)
                        cevap[i] = static_cast<char>(rastgele());
                    return AktaranSunucu::Yanit::GonderVeKapat;
                },
                c);
            QVERIFY2(!hata.isEmpty(), qPrintable(QStringLiteral("seed %1").arg(tohum)));
        }
    }
};

QTEST_MAIN(TstKesintiler)
#include "tst_kesintiler.moc"
