// The message dialog: titles, Turkish captions, the focused button, the results.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

#include "arkaplan.h"
#include "mesaj.h"
#include "ortam.h"

using namespace velmora;

class TstMesaj : public QObject {
    Q_OBJECT

    static QStringList basliklar(QMessageBox* k) {
        QStringList s;
        for (auto* b : k->buttons())
            s << b->text();
        s.sort();
        return s;
    }

  private slots:
    void kutular_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("dugmeler");
        QTest::addColumn<int>("odak");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("dugmeBasliklari");
        QTest::addColumn<QString>("odakBasligi");
        QTest::newRow("uyarı") << 0 << kTamamDugmesi << int(mbTamam) << "Uyarı"
                               << QStringList{"Tamam"} << "Tamam";
        QTest::newRow("hata") << 1 << kTamamDugmesi << int(mbTamam) << "Hata"
                              << QStringList{"Tamam"} << "Tamam";
        QTest::newRow("bilgi") << 2 << kTamamDugmesi << int(mbTamam) << "Bilgi"
                               << QStringList{"Tamam"} << "Tamam";
        QTest::newRow("soru, hayır")
            << 3 << kEvetHayir << int(mbHayir) << "Soru" << QStringList{"Evet", "Hayır"} << "Hayır";
        QTest::newRow("soru, evet")
            << 3 << kEvetHayir << int(mbEvet) << "Soru" << QStringList{"Evet", "Hayır"} << "Evet";
        QTest::newRow("hepsi") << 3 << 0x77F << int(mbYardim) << "Soru"
                               << QStringList{"Atla",   "Evet",        "Hayır",        "Tamam",
                                              "Tekrar", "Tümüne Evet", "Tümüne Hayır", "Vazgeç",
                                              "Yardım", "İptal"}
                               << "Yardım";
    }
    void kutular() {
        QFETCH(int, tur);
        QFETCH(int, dugmeler);
        QFETCH(int, odak);
        QFETCH(QString, baslik);
        QFETCH(QStringList, dugmeBasliklari);
        QFETCH(QString, odakBasligi);
        std::unique_ptr<QMessageBox> k(mesajKutusu(QStringLiteral("metin"), tur, dugmeler, odak));
        QCOMPARE(k->windowTitle(), baslik);
        QStringList beklenen = dugmeBasliklari;
        beklenen.sort();
        QCOMPARE(basliklar(k.get()), beklenen);
        QVERIFY(k->defaultButton());
        QCOMPARE(k->defaultButton()->text(), odakBasligi);
        QCOMPARE(k->font().pixelSize(), 15);
    }

    // A server's text in a message is shown as it is: a picture tag loads nothing.
    void sunucuMetniDuzMetin() {
        const QString metin =
            QStringLiteral("Hata: <img src=\"file:///etc/passwd\"> <a href=\"x\">y</a>");
        std::unique_ptr<QMessageBox> k(mesajKutusu(metin, mtHata, kTamamDugmesi, mbTamam));
        QCOMPARE(k->textFormat(), Qt::PlainText);
        QCOMPARE(k->text(), metin);
    }

    void enterOdaktakiniSecer() {
        // Kind 3, Yes and No, focus on No: Enter at once gives No (7).
        QTimer::singleShot(100, [] {
            QWidget* k = QApplication::activeModalWidget();
            if (k) QTest::keyClick(k, Qt::Key_Return);
        });
        QCOMPARE(MesajGoster(QStringLiteral("Silinsin mi ?"), mtSoru, kEvetHayir, mbHayir),
                 int(mrHayir));
        QTimer::singleShot(100, [] {
            if (QWidget* k = QApplication::activeModalWidget()) QTest::keyClick(k, Qt::Key_Return);
        });
        QCOMPARE(MesajGoster(QStringLiteral("Tamam mı ?"), mtSoru, kEvetHayir, mbEvet),
                 int(mrEvet));
        QTimer::singleShot(100, [] {
            if (QWidget* k = QApplication::activeModalWidget()) QTest::keyClick(k, Qt::Key_Escape);
        });
        QCOMPARE(MesajGoster(QStringLiteral("Bilgi"), mtBilgi), int(mrTamam));
    }

    void yanitlayiciVeArkaPlan() {
        // Answered without a person; from a worker the message waits for the user-interface thread.
        QList<MesajIstegi> gelen;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            gelen << m;
            return int(mrEvet);
        };
        QStringList sira;
        bool bitti = false;
        QObject baglam;
        ArkaPlandaCalistir(
            &baglam, [&] { throw std::runtime_error("sunucu cevap vermedi"); },
            [&] {
                sira << QStringLiteral("tamamlandı");
                bitti = true;
            });
        QTRY_VERIFY(bitti);
        QTRY_COMPARE(gelen.size(), 1);
        // The completion step ran first, then the error reached the default report.
        QCOMPARE(sira, QStringList{"tamamlandı"});
        QCOMPARE(gelen[0].metin, QStringLiteral("sunucu cevap vermedi"));
        QCOMPARE(gelen[0].tur, int(mtHata));
        ortamiDegistir()->mesaj = {};
    }

    // A worker's message is shown on the user-interface thread and never waited for: the
    // worker ends while that thread is still busy (it waited for the worker), with the
    // answer that changes nothing; the box shows afterwards.
    void arkaPlandakiMesajBeklemez_data() {
        QTest::addColumn<int>("dugmeler");
        QTest::addColumn<int>("odak");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("bildirim") << int(kTamamDugmesi) << int(mbTamam) << int(mrTamam);
        QTest::newRow("soru") << int(kEvetHayir) << int(mbEvet) << int(mrVazgec);
    }
    void arkaPlandakiMesajBeklemez() {
        QFETCH(int, dugmeler);
        QFETCH(int, odak);
        QFETCH(int, beklenen);
        QStringList gorulen;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, [&] {
            if (auto* k = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gorulen << k->text();
                k->reject();
            }
        });
        kapatici.start(20);
        std::atomic<int> cevap{-1};
        std::unique_ptr<QThread> isci(QThread::create(
            [&] { cevap = MesajGoster(QStringLiteral("Arka plandan"), mtUyari, dugmeler, odak); }));
        isci->start();
        const bool bitti = isci->wait(3000);
        QVERIFY(bitti);
        QCOMPARE(cevap.load(), beklenen);
        QVERIFY(gorulen.isEmpty());
        QTRY_COMPARE(gorulen, QStringList{QStringLiteral("Arka plandan")});
    }

    void ayniBildirimIkiKezAcilmaz() {
        // While a notice is open (here: while the responder answers it), the same notice
        // again counts as read; another text, or a question, still shows; once it is closed
        // it can show again.
        QStringList gosterilen;
        int icerdeki = -1;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            gosterilen << m.metin;
            if (gosterilen.size() == 1) {
                icerdeki = MesajGoster(kBaglantiKurulamiyor, mtHata);
                MesajGoster(QStringLiteral("başka"), mtHata);
                MesajGoster(kBaglantiKurulamiyor, mtSoru, kEvetHayir, mbHayir);
            }
            return int(mrTamam);
        };
        QCOMPARE(MesajGoster(kBaglantiKurulamiyor, mtHata), int(mrTamam));
        QCOMPARE(icerdeki, int(mrTamam));
        QCOMPARE(gosterilen, (QStringList{kBaglantiKurulamiyor, QStringLiteral("başka"),
                                          kBaglantiKurulamiyor}));
        MesajGoster(kBaglantiKurulamiyor, mtHata);
        QCOMPARE(gosterilen.size(), 4);
        ortamiDegistir()->mesaj = {};
    }

    void baglamGidinceTamamlamaDusulur() {
        // The window a result was for is gone: its completion and its error are dropped.
        QList<MesajIstegi> gelen;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            gelen << m;
            return int(mrTamam);
        };
        std::atomic<bool> calisti{false};
        bool tamamlandi = false;
        auto* baglam = new QObject;
        ArkaPlandaCalistir(
            baglam,
            [&] {
                QThread::msleep(50);
                calisti = true;
                throw std::runtime_error("geç kalan hata");
            },
            [&] { tamamlandi = true; });
        delete baglam;
        QTRY_VERIFY(calisti);
        // One more round of events for the queued completion.
        QTest::qWait(100);
        QVERIFY(!tamamlandi);
        QVERIFY(gelen.isEmpty());
        // With its context alive the same task completes.
        QObject yasayan;
        ArkaPlandaCalistir(
            &yasayan, [] {}, [&] { tamamlandi = true; });
        QTRY_VERIFY(tamamlandi);
        ortamiDegistir()->mesaj = {};
    }
};

QTEST_MAIN(TstMesaj)
#include "tst_mesaj.moc"
