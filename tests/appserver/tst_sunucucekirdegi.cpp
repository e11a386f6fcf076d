// The server side of the protocol: requests it must refuse, and that it keeps serving.
#include <QTcpSocket>
#include <QTest>
#include <thread>

#include "baglanti.h"
#include "httpkanal.h"
#include "proxim.h"
#include "sunucucekirdegi.h"
#include "temelmetotlar.h"

using namespace velmora;
using namespace velmora::appserver;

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
        a.port = 0;
        a.isParcacigi = 24;
        sunucu_ = std::make_unique<UygulamaSunucusu>(a);
        temelMetotlariKaydet(*sunucu_);
        sunucu_->isleyiciEkle("SepetSayisi", [](Cagri& c, Cevap& r) {
            auto b = c.nesne<TSonucBilgisi>(0);
            r.tamsayi(r.sonuc(), b ? b->CARINO() : -1);
        });
        sunucu_->isleyiciEkle(
            "SepetVer", [](Cagri&, Cevap&) { throw std::runtime_error("veritabanı kapalı"); });
        sunucu_->isleyiciEkle("KayanYaziGetir", [](Cagri&, Cevap&) {});  // forgets its result
        port_ = sunucu_->bagla();
        QVERIFY(port_ > 0);
        sunucu_->arkaPlanda();
    }
    void cleanupTestCase() { sunucu_.reset(); }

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
                                     << 400 << "başka bir nesne";
        QTest::newRow("bozuk istek satırı") << QByteArray("DROP TABLE x;") << QByteArray("{}")
                                            << 400 << "Geçersiz istek (HTTP 400)";
        QTest::newRow("bilinmeyen adres")
            << QByteArray("a/b") << QByteArray("{}") << 404 << "Bilinmeyen adres";
        QTest::newRow("katalogda yok") << QByteArray("Yok") << QByteArray("{\"_parameters\":[]}")
                                       << 404 << "Bilinmeyen metot: Yok";
        QTest::newRow("işleyici yok")
            << QByteArray("TeslimVer") << QByteArray("{\"_parameters\":[]}") << 501
            << "TeslimVer bu sunucuda yok";
        QTest::newRow("işleyici hatası")
            << QByteArray("SepetVer") << QByteArray("{\"_parameters\":[1]}") << 500
            << "veritabanı kapalı";
        QTest::newRow("sonuç verilmedi")
            << QByteArray("KayanYaziGetir") << QByteArray("{\"_parameters\":[]}") << 500
            << "verilmedi";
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
        const QString metin =
            QString::fromUtf8(c.govde.data(), static_cast<qsizetype>(c.govdeUzunlugu));
        QVERIFY2(metin.startsWith(QStringLiteral("{\"error\":")) && metin.contains(hata),
                 qPrintable(metin));
        // The server goes on answering, on the same connection where it kept it open.
        const auto iyi = k.gonder(yol("EchoString"), R"({"_parameters":["tamam"]})");
        QCOMPARE(iyi.durum, 200);
    }

    void metinlerOlduguGibi() {
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port_);
        b.Open();
        TServerMethods1Client p(b);
        const QString zor = QStringLiteral("'; DROP TABLE stok; -- \"\\/\n\t\u0001 ĞÜŞİÖÇığüşöç 😀");
        QCOMPARE(p.EchoString(zor), zor);
        QCOMPARE(p.ReverseString(QStringLiteral("ağ😀b")), QStringLiteral("b😀ğa"));
        QCOMPARE(p.SepetSayisi(nullptr), -1);
    }

    void ipSayfasi() {
        QTcpSocket s;
        s.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port_));
        QVERIFY(s.waitForConnected(2000));
        s.write("GET /ip.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        QByteArray cevap;
        while (s.waitForReadyRead(2000))
            cevap += s.readAll();
        QVERIFY2(cevap.startsWith("HTTP/1.1 200") && cevap.endsWith("\r\n\r\n127.0.0.1"),
                 cevap.constData());
    }

    void esZamanliIstemciler() {
        // Each worker has its own connection, as the client's work steps do.
        constexpr int kIstemci = 16, kCagri = 200;
        std::atomic<int> dogru{0};
        std::vector<std::thread> isler;
        const auto once = sunucu_->cagriSayisi();
        for (int i = 0; i < kIstemci; ++i) {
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
};

QTEST_GUILESS_MAIN(TstSunucuCekirdegi)
#include "tst_sunucucekirdegi.moc"
