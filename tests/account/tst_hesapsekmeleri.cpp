// The account tabs and their windows against the reference server: previous orders, an
// order opened and exported, the order-line history of one part, the statement with its
// balances and footer, an invoice and a collection opened.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

#include "acilinca.h"
#include "bakiyesiparisler.h"
#include "denemesunucusu.h"
#include "ekstresekmesi.h"
#include "evrakayrintisi.h"
#include "hesapkurallari.h"
#include "hizmetler.h"
#include "izgara.h"
#include "izgarakaydet.h"
#include "mesaj.h"
#include "modeldenetcisi.h"
#include "oncekisekmesi.h"
#include "ortak.h"
#include "ortam.h"
#include "oturum.h"
#include "sekmeyukleme.h"
#include "sepetekopyala.h"
#include "sepetsekmesi.h"
#include "siparisayrintisi.h"
#include "veritabani.h"
#include "xlsoku.h"

using namespace velmora;

namespace {

// The tabs on pages of their own, logged in as MUSTERI (customer 2) of a reference server.
struct Deneme {
    // Members are destroyed in reverse order, so the tabs go before the services, the session, the
    // window and the server that they were given pointers to or connect with. Moving a tab above
    // these would break that.
    DenemeSunucusu sunucu{300};
    QWidget pencere;
    Oturum oturum;
    AlanHizmetleri hizmetler;
    std::unique_ptr<OncekiSekmesi> onceki;
    std::unique_ptr<EkstreSekmesi> ekstre;
    std::unique_ptr<SepetSekmesi> sepet;  // the cart's services for the copy
    // Messages the tabs would show to the user are collected here. Most tests require the list to
    // stay empty, the copy expects exactly its summary.
    QList<MesajIstegi> mesajlar;
    ModelDenetcileri denetciler;

    // The connection and the customer are set before the tabs are made. The default type 0 is a
    // plain customer, type 1 a salesperson.
    explicit Deneme(int musteriTipi = 0) {
        sunucu.baglantiKur(oturum.bagc);
        oturum.sbilgi.setCARINO(2);
        oturum.sbilgi.setADI(QStringLiteral("MUSTERI"));
        oturum.sbilgi.setMusteriTipi(musteriTipi);
        auto ortam = [this] {
            SekmeOrtami o;
            o.pencere = &pencere;
            // Each call makes a new page, so the tabs do not share one. The window is its parent
            // and deletes it.
            o.sayfa = new QWidget(&pencere);
            o.oturum = &oturum;
            o.hizmetler = &hizmetler;
            // There is no main window around the tabs here, so the callbacks for title, activation
            // and visibility do nothing. They are still filled, because calling an empty
            // std::function throws.
            o.basligiYaz = [](const QString&) {};
            o.aktifYap = [] {};
            o.setGorunur = [](bool) {};
            return o;
        };
        onceki = std::make_unique<OncekiSekmesi>(ortam());
        ekstre = std::make_unique<EkstreSekmesi>(ortam());
        sepet = std::make_unique<SepetSekmesi>(ortam());
        onceki->musteriTipineUyarla(musteriTipi);
        // The replacement answers at once with mrTamam. A real message box would wait for a click
        // and stop the test.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
        pencere.resize(1300, 700);
        pencere.show();
        // This comes after the tabs are built, so that their models can already be found under the
        // window.
        denetciler = modelleriDenetle(pencere);
    }
    // The hook lies outside this object and its lambda holds this. Left in place, the next message
    // would write into a destroyed list.
    ~Deneme() { ortamiDegistir()->mesaj = {}; }

    // "Siparişi Sepete Kopyala" on the order `idno` of the previous orders: its summary, null
    // when it did not end.
    QString kopyala(qint64 idno) {
        // The copy takes no order number; it works on the focused row, so the list must be loaded
        // and the row focused first. A failure in either ends with a null text as well.
        if (!yukle(onceki->yukleme, *onceki) ||
            !odakla(onceki->cxGrid3, *onceki->ONCEKILER, "IDNO", idno))
            return {};
        // A spy records only what is emitted after its creation, so it has to exist before the
        // click.
        QSignalSpy bitti(onceki.get(), &OncekiSekmesi::kopyalamaBitti);
        onceki->SepeteKopyalaClick();
        // The return is a null QString, which the callers tell from an empty summary with isNull.
        if (!bitti.wait(30000)) return {};
        return bitti.first().first().toString();
    }

    // An order of customer 2 with three or more parts, each once.
    qint64 ucParcaliSiparis() {
        // Equal counts of lines and of distinct parts mean that no part repeats, so a test can
        // give three lines different roles. The lowest number is taken to get the same order on
        // each run. Callers check for a number above 0 before they use it.
        return sayi(
            "SELECT idno FROM siparis_satirlari s WHERE (SELECT carino FROM siparisler o WHERE "
            "o.idno = s.idno) = 2 GROUP BY idno HAVING COUNT(DISTINCT stokno) >= 3 AND "
            "COUNT(*) = COUNT(DISTINCT stokno) ORDER BY idno LIMIT 1");
    }

    bool yukle(SekmeYukleme* y, Sekme& s) {
        // The spy stands before goster, which starts the load. Success needs both the signal
        // within 10 seconds and true as its first argument, so a load that ended in an error
        // counts as failed.
        QSignalSpy bitti(y, &SekmeYukleme::bitti);
        s.goster();
        return bitti.wait(10000) && bitti.first().first().toBool();
    }
    qint64 sayi(const std::string& sql) {
        // The helpers read the server's database directly and not through the application's
        // connection. Expected values therefore come from another path than the one under test.
        // Only the first column of the first row is used.
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, sql);
        s.adim();
        return s.tamsayi(0);
    }
    double ondalik(const std::string& sql) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, sql);
        s.adim();
        return s.ondalik(0);
    }
    void sql(const std::string& komut) {
        // A change made here reaches a tab only with its next load, so tests call this before they
        // load or copy.
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu(db, komut).calistir();
    }
    // Focuses the grid row whose `alan` is `deger`.
    static bool odakla(IzgaraGorunumu* g, const BellekTablo& t, const char* alan, qint64 deger) {
        // The column is looked up in the table, not in the view, because the value is read from
        // the table below.
        const int k = t.sutunBul(QString::fromLatin1(alan));
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            // Sorting and filtering can put a row elsewhere than in the table. Row r of the view
            // is mapped to its source row for the comparison, while the focus is set with r
            // itself.
            const int kaynak = g->filtre()->mapToSource(g->filtre()->index(r, 0)).row();
            if (t.tamsayi(kaynak, k) == deger) {
                g->setCurrentIndex(g->model()->index(r, 0));
                return true;
            }
        }
        // The row may be absent or hidden by a filter; the callers treat that as a failure.
        return false;
    }
};

}  // namespace

class TstHesapSekmeleri : public QObject {
    Q_OBJECT
    QTemporaryDir dizin_;

  private slots:
    void oncekiSiparisler() {
        Deneme d;
        QVERIFY(d.yukle(d.onceki->yukleme, *d.onceki));
        QCOMPARE(d.onceki->ONCEKILER->satirSayisi(),
                 int(d.sayi("SELECT COUNT(*) FROM siparisler WHERE carino = 2")));
        // Without this the comparison above would also pass with 0 rows on both sides.
        QVERIFY(d.onceki->ONCEKILER->satirSayisi() > 0);
        QVERIFY(d.mesajlar.isEmpty());
        // The fixture logs in as a plain customer, who must not see the salesperson's note in the
        // list.
        QVERIFY(!d.onceki->cxGrid3->kolonGorunur(QStringLiteral("SATICINOTU")));
        // The grid has to be usable again once the load has ended.
        QVERIFY(d.onceki->cxGrid3->isEnabled());
    }

    // The list has no sizing pass: its dates and amounts are as wide as their content (the
    // date column's 100 pixels showed "…" in place of every date).
    void oncekiTarihleriSigar() {
        Deneme d;
        QVERIFY(d.yukle(d.onceki->yukleme, *d.onceki));
        IzgaraGorunumu* g = d.onceki->cxGrid3;
        for (const char* ad : {"TARIH", "TUTAR", "NETTUTAR", "VERGI"}) {
            // This is the column's place in the grid, which columnWidth and index expect, not its
            // place in the table.
            const int k = g->modeli()->kolonBul(QString::fromUtf8(ad));
            QVERIFY2(k >= 0, ad);
            const QString metin = g->model()->index(0, k).data().toString();
            // An empty text would fit any width and make the check below worthless.
            QVERIFY2(!metin.isEmpty(), ad);
            // The text itself, beside the cell's margins, fits the column.
            QVERIFY2(g->fontMetrics().horizontalAdvance(metin) + 6 <= g->columnWidth(k),
                     qPrintable(QStringLiteral("%1: \"%2\" in %3 px")
                                    .arg(QString::fromUtf8(ad), metin)
                                    .arg(g->columnWidth(k))));
        }
    }

    void siparisBakiyeleriniz() {
        // The popup's "Sipariş Bakiyeleriniz": the account's open balances in their window.
        Deneme d;
        QVERIFY(d.yukle(d.onceki->yukleme, *d.onceki));
        // The -1 cannot come from a row count, so it shows that the handler never ran.
        int satirlar = -1, carino = -1;
        bool kapatVar = false;
        // The handler is registered before the menu entry is triggered, since it has to be waiting
        // when the window opens.
        acilincaYap<Tbakiyesiparisler>([&](Tbakiyesiparisler* w) {
            // The window pointer is captured by value because this lambda may run after the outer
            // one has returned. The references point at variables of the test, which live longer.
            auto bak = [&, w] {
                satirlar = w->bakiyesepet->satirSayisi();
                carino = w->bilgi.CARINO();
                kapatVar = w->Button1->isVisible();
                w->Button1->click();
            };
            // The window may open before its rows have arrived. Reading at once would then count
            // an empty table, so the work waits for yuklendi.
            if (!w->mesgul()) return bak();
            connect(w, &Tbakiyesiparisler::yuklendi, w, bak);
        });
        QVERIFY(d.onceki->SipariBakiyeleriniz1->isEnabled());
        d.onceki->SipariBakiyeleriniz1->trigger();
        // No wait stands between the trigger and this check: the window has to open, load and
        // close within the call, which is why the handler clicks its button.
        QCOMPARE(carino, 2);
        QVERIFY(kapatVar);
        // A line counts as open while something remains to be delivered and its order's durum is
        // below 7. The same condition is put to the database here.
        QCOMPARE(satirlar, int(d.sayi("SELECT COUNT(*) FROM siparis_satirlari l JOIN siparisler o "
                                      "ON o.idno = l.idno WHERE o.carino = 2 AND l.kalan > 0 AND "
                                      "o.durum < 7")));
    }

    // An order opens with its lines, totals and footer; the salesperson's note only for
    // salespeople; the grid exports.
    void siparisAcilir_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("notGorunur");
        QTest::newRow("müşteri") << 0 << false;
        QTest::newRow("satıcı") << 1 << true;
    }
    void siparisAcilir() {
        QFETCH(int, tip);
        QFETCH(bool, notGorunur);
        Deneme d(tip);
        const qint64 idno = d.sayi(
            "SELECT o.idno FROM siparisler o WHERE o.carino = 2 AND EXISTS (SELECT 1 FROM "
            "siparis_satirlari s WHERE s.idno = o.idno) ORDER BY o.idno LIMIT 1");
        // Both notes are written before the list loads. The order then has a salesperson's note in
        // either case, and only the type decides whether it shows.
        d.sql(
            "UPDATE siparisler SET alannotu = 'Hazırlanıyor', saticinotu = 'Fiyatı sor' "
            "WHERE idno = " +
            std::to_string(idno));
        QVERIFY(d.yukle(d.onceki->yukleme, *d.onceki));
        QVERIFY(Deneme::odakla(d.onceki->cxGrid3, *d.onceki->ONCEKILER, "IDNO", idno));
        const int satirSayisi = int(
            d.sayi("SELECT COUNT(*) FROM siparis_satirlari WHERE idno = " + std::to_string(idno)));
        // The type goes into the name, so the second data row does not read the file of the first.
        const QString yol = dizin_.filePath(QStringLiteral("siparis-%1.xls").arg(tip));
        int goruldu = -1;
        QString bizim, genel, kaydedilen;
        // The values are copied out while the window lives and compared after it has closed, when
        // its widgets may no longer be used.
        acilincaYap<Tayrinti_siparis>([&](Tayrinti_siparis* p) {
            goruldu = p->sepet.satirSayisi();
            bizim = p->_bizim->toPlainText();
            genel = p->geneltoplaml->text();
            // The export needs the window's own grid, so it runs before the button is clicked.
            kaydedilen = IzgaraKaydetYola(p->cxGrid2, yol);
            p->Button1->click();
        });
        // The window opens only after the order's data has come, so the test waits for the signal
        // of its closing and not for the click to return.
        QSignalSpy kapandi(d.onceki.get(), &OncekiSekmesi::pencereKapandi);
        d.onceki->S1Click();
        QVERIFY(kapandi.wait(10000));
        QCOMPARE(goruldu, satirSayisi);
        QVERIFY(bizim.startsWith(QStringLiteral("Hazırlanıyor")));
        // The note must be there for the salesperson and absent for the customer; one comparison
        // covers both.
        QCOMPARE(bizim.contains(QStringLiteral("Satıcı Notu:\nFiyatı sor")), notGorunur);
        QVERIFY(!genel.isEmpty());
        QCOMPARE(kaydedilen, yol);
        // The file is read back, so the check covers what was written and not just the returned
        // path.
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, satirSayisi + 2);  // header, lines, footer
        QVERIFY(d.mesajlar.isEmpty());
        QVERIFY(d.onceki->cxGrid3->isEnabled());
    }

    // A footer call that returns no record leaves the footer empty.
    void kayitsizDip() {
        Deneme d;
        // The fetch works on a snapshot of the session and is a static function, so no tab has to
        // be loaded or focused for it.
        auto anlik = d.oturum.anlik();
        SiparisAyrintisi a;
        OncekiSekmesi::SiparisAyrintisiAl(*anlik, 99999999, a);
        // The two calls end differently for an unknown order: the lines report a failure, while
        // the footer call succeeds and brings no record. An empty footer is thus not an error.
        QVERIFY(!a.satirSonucu.tamam());
        QVERIFY(a.dipSonucu.tamam());
        QVERIFY(a.dip.Durumu().isEmpty() && a.dip.SizinMesaj().isEmpty());
        // The window is never shown. Its footer is set by hand and SepetHesapla fills the labels,
        // so the total must read 00,00 and the status stay empty.
        Tayrinti_siparis p;
        p.asagi = a.dip;
        p.SepetHesapla();
        QCOMPARE(p._sipdurun->text(), QString());
        QCOMPARE(p.geneltoplaml->text(), ikiHaneliTutar(0));
    }

    void odaksizAcilmaz() {
        Deneme d;
        d.onceki->S1Click();  // nothing loaded, nothing focused
        // Without a focused order no request may start, so the tab is not busy right after the
        // click.
        QVERIFY(!d.onceki->mesgul());
        // A window could also open from the event loop, so the loop gets 50 ms before the search.
        QTest::qWait(50);
        // A window of this type may still exist if it is hidden; only a visible one fails the
        // test.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<Tayrinti_siparis*>(w) || !w->isVisible());
    }

    // "Siparişleri Göster" passes the part's number: the history holds its lines only.
    void parcaninSiparisleri() {
        Deneme d;
        // The part is taken from an order of customer 2, so the expected history has at least one
        // line.
        const qint64 stokno = d.sayi(
            "SELECT s.stokno FROM siparis_satirlari s JOIN siparisler o ON o.idno = s.idno "
            "WHERE o.carino = 2 LIMIT 1");
        const int beklenen =
            int(d.sayi("SELECT COUNT(*) FROM siparis_satirlari s JOIN siparisler o ON o.idno = "
                       "s.idno WHERE o.carino = 2 AND s.stokno = " +
                       std::to_string(stokno)));
        // The fixture passes in the services empty. Creating the tabs has to fill this pointer,
        // through which other parts of the program reach the history.
        QVERIFY(d.hizmetler.siparisHareketleri);
        int goruldu = -1, yanlis = 0;
        // Lines of other parts are counted rather than checked on the spot, so the result can be
        // compared once the window has closed.
        acilincaYap<Ttumsiparisler>([&](Ttumsiparisler* p) {
            goruldu = p->bakiyesepet.satirSayisi();
            const int k = p->bakiyesepet.sutunBul(u"STOKNO");
            for (int r = 0; r < goruldu; ++r)
                yanlis += p->bakiyesepet.tamsayi(r, k) != stokno;
            p->Button1->click();
        });
        // The window belongs to the previous orders tab although the request comes through the
        // service, so the closing is watched there.
        QSignalSpy kapandi(d.onceki.get(), &OncekiSekmesi::pencereKapandi);
        d.hizmetler.siparisHareketleri->siparisHareketleriniGoster(int(stokno));
        QVERIFY(kapandi.wait(10000));
        QCOMPARE(goruldu, beklenen);
        QCOMPARE(yanlis, 0);
    }

    // The running balance and its letter from the server's movements; the footer's
    // balance follows a header filter, the cells do not.
    void ekstre() {
        Deneme d;
        QVERIFY(d.yukle(d.ekstre->yukleme, *d.ekstre));
        BellekTablo& e = *d.ekstre->EKSTRE;
        // Several rows are needed for the running balance to have something to add up.
        QVERIFY(e.satirSayisi() >= 10);
        // The database sums the whole account in one step. The balance carried row by row must
        // arrive at the same amount in the last row.
        const double toplam =
            d.ondalik("SELECT ROUND(SUM(borc - alacak), 2) FROM cari_hareketleri WHERE carino = 2");
        const int bakiye = e.sutunBul(u"BAKIYE"), harf = e.sutunBul(u"D");
        QCOMPARE(e.ondalik(e.satirSayisi() - 1, bakiye), toplam);
        QCOMPARE(e.metin(e.satirSayisi() - 1, harf), bakiyeHarfi(toplam));
        IzgaraGorunumu* g = d.ekstre->cxGrid5;
        // With no filter set, the footer and the last cell agree: both stand for the whole
        // account.
        QCOMPARE(g->ozetMetni(QStringLiteral("BAKIYE")), SayiBicimle(toplam));
        QCOMPARE(g->ozetMetni(QStringLiteral("D")), bakiyeHarfi(toplam));

        // Only the collections: the footer is their (credit) sum, the cells keep theirs.
        const double sonBakiye = e.ondalik(e.satirSayisi() - 1, bakiye);
        // The filter needs the column's place in the grid, so kolonBul of the model is used here,
        // while the cells above are read with sutunBul of the table.
        const int tur = g->modeli()->kolonBul(u"TURADI");
        g->filtre()->setIzinli(tur, std::set<QString>{QStringLiteral("Tahsilat")});
        const double tahsilat = d.ondalik(
            "SELECT ROUND(SUM(borc - alacak), 2) FROM cari_hareketleri WHERE carino = 2 AND "
            "turadi = 'Tahsilat'");
        // The letter "A" expected below is right only for a credit, so the sign of the data is
        // checked first.
        QVERIFY(tahsilat < 0);
        QCOMPARE(g->ozetMetni(QStringLiteral("BAKIYE")), SayiBicimle(tahsilat));
        QCOMPARE(g->ozetMetni(QStringLiteral("D")), QStringLiteral("A"));
        // The filter hides rows but must not recompute them: a cell still shows the balance of the
        // whole account at that point.
        QCOMPARE(e.ondalik(e.satirSayisi() - 1, bakiye), sonBakiye);
        QVERIFY(d.mesajlar.isEmpty());
    }

    // An invoice opens its window with the last line's header and the totals; a
    // collection its own window.
    void hareketAcilir_data() {
        QTest::addColumn<QString>("tur");
        QTest::newRow("fatura") << "Satış Faturası";
        QTest::newRow("tahsilat") << "Tahsilat";
    }
    void hareketAcilir() {
        QFETCH(QString, tur);
        Deneme d;
        QVERIFY(d.yukle(d.ekstre->yukleme, *d.ekstre));
        // The text of the movement is both the search condition here and what decides below which
        // window is awaited.
        const qint64 idno =
            d.sayi("SELECT idno FROM cari_hareketleri WHERE carino = 2 AND turadi = '" +
                   tur.toStdString() + "' ORDER BY idno LIMIT 1");
        QVERIFY(Deneme::odakla(d.ekstre->cxGrid5, *d.ekstre->EKSTRE, "IDNO", idno));
        QString genel, evrakNo;
        // Caption and cell are kept as a pair under the column's name, since the grid is gone when
        // they are compared.
        std::map<QString, std::pair<QString, QString>> gosterilen;  // caption, first cell
        int satirlar = -1;
        QSignalSpy kapandi(d.ekstre.get(), &EkstreSekmesi::pencereKapandi);
        // The handler is bound to the window's class. If the movement opened the other window,
        // this one would never run and the values would keep their starting state.
        if (tur == QStringLiteral("Tahsilat")) {
            acilincaYap<Tayrinti_tahsilat>([&](Tayrinti_tahsilat* p) {
                satirlar = p->TAH.satirSayisi();
                // What the grid shows under the captions with Turkish letters: the two
                // fields whose names are not plain ASCII were once shown empty.
                const IzgaraModeli* m = p->cxGrid2->modeli();
                for (const QString& ad : {QStringLiteral("Türü"), QStringLiteral("Açıklama")}) {
                    const int k = m->kolonBul(ad);
                    QVERIFY2(k >= 0, qPrintable(ad));
                    gosterilen[ad] = {m->headerData(k, Qt::Horizontal).toString(),
                                      m->data(m->index(0, k)).toString()};
                }
                p->Kapat->click();
            });
        } else {
            acilincaYap<Tayrinti_fatura>([&](Tayrinti_fatura* p) {
                satirlar = p->fatura.satirSayisi();
                genel = p->geneltoplaml->text();
                evrakNo = p->_evrakno->text();
                p->Kapat->click();
            });
        }
        // The focused row decides what opens, and the handler closes the window; pencereKapandi
        // then ends the wait.
        d.ekstre->H1Click();
        QVERIFY(kapandi.wait(10000));
        if (tur == QStringLiteral("Tahsilat")) {
            // A collection shows just its own movement, so one line is expected.
            QCOMPARE(satirlar, 1);
            appserver::Veritabani db(d.sunucu.veritabani);
            appserver::Sorgu s(db, "SELECT turadi, aciklama FROM cari_hareketleri WHERE idno = ?1");
            s.bagla(1, idno).adim();
            QCOMPARE(s.qmetin(0), QStringLiteral("Tahsilat"));
            // An empty text in the database would match an empty cell, so the sample must have a
            // description for the comparison to mean something.
            QVERIFY(!s.qmetin(1).isEmpty());
            using Gosterilen = std::pair<QString, QString>;
            QCOMPARE(gosterilen[QStringLiteral("Türü")],
                     Gosterilen(QStringLiteral("Türü"), QStringLiteral("Tahsilat")));
            QCOMPARE(gosterilen[QStringLiteral("Açıklama")],
                     Gosterilen(QStringLiteral("Açıklama"), s.qmetin(1)));
        } else {
            // The window's total is compared with the debit of the movement in the statement, so
            // the invoice and the account must agree on the amount.
            QVERIFY(satirlar > 0);
            QCOMPARE(genel,
                     SayiBicimle(d.ondalik("SELECT borc FROM cari_hareketleri WHERE idno = " +
                                           std::to_string(idno))));
            appserver::Veritabani db(d.sunucu.veritabani);
            appserver::Sorgu s(db, "SELECT evrak FROM cari_hareketleri WHERE idno = ?1");
            s.bagla(1, idno).adim();
            QCOMPARE(evrakNo, s.qmetin(0));
        }
        QVERIFY(d.mesajlar.isEmpty());
    }

    // "Siparişi Sepete Kopyala": today's prices, a part out of stock left out, a part
    // already in the cart raised instead of added twice; one summary.
    void sepeteKopyala() {
        Deneme d;
        const qint64 idno = d.ucParcaliSiparis();
        QVERIFY(idno > 0);
        const std::string n = std::to_string(idno);
        // Returns the part on the order's line at position sira, counted from 0 in the order of
        // sirano.
        auto parca = [&](int sira) {
            return d.sayi("SELECT stokno FROM siparis_satirlari WHERE idno = " + n +
                          " ORDER BY sirano LIMIT 1 OFFSET " + std::to_string(sira));
        };
        // The three lines get different roles: one changes its price, one is out of stock, one
        // already lies in the cart. They are different parts because ucParcaliSiparis admits no
        // repeats.
        const qint64 degisen = parca(0), yok = parca(1), sepette = parca(2);
        // The cart must start empty, or the line count below would include older rows.
        d.sql("DELETE FROM sepet WHERE carino = 2");
        // With kampfiyat at 0 the list price is the one that applies, which the check of
        // birimfiyat below relies on. Adding 11 makes it differ from before.
        d.sql("UPDATE stoklar SET kampfiyat = 0, listefiyat = listefiyat + 11 WHERE stokno = " +
              std::to_string(degisen));
        d.sql("UPDATE stoklar SET durum = 0 WHERE stokno = " + std::to_string(yok));
        // The other two parts are put in stock explicitly, so that only the chosen one is left out
        // on that ground.
        d.sql("UPDATE stoklar SET durum = 1 WHERE stokno IN (" + std::to_string(degisen) + "," +
              std::to_string(sepette) + ")");
        // The cart already holds 2 of this part, so the copy has to raise that row and not insert
        // a second.
        d.sql("INSERT INTO sepet (carino, stokno, miktar, kdv, birimfiyat, tarih) VALUES (2, " +
              std::to_string(sepette) + ", 2, 20, 10, 46000)");
        const int satirSayisi =
            int(d.sayi("SELECT COUNT(*) FROM siparis_satirlari WHERE idno = " + n));
        const double sepetteMiktar =
            d.ondalik("SELECT miktar FROM siparis_satirlari WHERE idno = " + n +
                      " AND stokno = " + std::to_string(sepette));

        const QString ozet = d.kopyala(idno);
        QVERIFY(!ozet.isNull());
        // Only the part out of stock is missing from the copied lines. An order of 3 lines reads
        // "3 satırdan 2 satır".
        QVERIFY2(ozet.contains(QStringLiteral("%1 satırdan %2 satır sepete kopyalandı")
                                   .arg(satirSayisi)
                                   .arg(satirSayisi - 1)),
                 qPrintable(ozet));
        QVERIFY(ozet.contains(QStringLiteral("Fiyatı değişenler")));
        QVERIFY(ozet.contains(QStringLiteral("Stokta olmayanlar")));
        QVERIFY(ozet.contains(QStringLiteral("1 parçanın miktarı artırıldı")));
        // One line per part; the part that was in the cart holds both quantities.
        QCOMPARE(int(d.sayi("SELECT COUNT(*) FROM sepet WHERE carino = 2")), satirSayisi - 1);
        QCOMPARE(int(d.sayi("SELECT COUNT(*) FROM sepet WHERE carino = 2 AND stokno = " +
                            std::to_string(yok))),
                 0);
        // If the order has 4 of this part, the row must hold 2 + 4 = 6.
        QCOMPARE(d.ondalik("SELECT miktar FROM sepet WHERE carino = 2 AND stokno = " +
                           std::to_string(sepette)),
                 2 + sepetteMiktar);
        // The cart takes the current list price, not the price stored with the order.
        QCOMPARE(
            d.ondalik("SELECT birimfiyat FROM sepet WHERE carino = 2 AND stokno = " +
                      std::to_string(degisen)),
            d.ondalik("SELECT listefiyat FROM stoklar WHERE stokno = " + std::to_string(degisen)));
        QCOMPARE(d.mesajlar.size(), 1);  // the summary, nothing else
        QVERIFY(d.onceki->cxGrid3->isEnabled());
    }

    // An order that names a part twice: the part goes into the cart once with both
    // quantities, every line in one batch, and the cart is reloaded once for the batch (not
    // once per line).
    void sepeteKopyalaTekYukleme() {
        Deneme d;
        // The order starts with each part once, so the single line inserted below is the only
        // repeat.
        const qint64 idno = d.ucParcaliSiparis();
        QVERIFY(idno > 0);
        const std::string n = std::to_string(idno);
        const qint64 ikiKez = d.sayi("SELECT stokno FROM siparis_satirlari WHERE idno = " + n +
                                     " ORDER BY sirano LIMIT 1");
        const std::string p = std::to_string(ikiKez);
        d.sql("DELETE FROM sepet WHERE carino = 2");
        // The parts of the order are put in stock, so no line is dropped and the copied count
        // equals the line count.
        d.sql(
            "UPDATE stoklar SET durum = 1 WHERE stokno IN (SELECT stokno FROM "
            "siparis_satirlari WHERE idno = " +
            n + ")");
        // The same part again, 3 more.
        d.sql(
            "INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, "
            "ilkfiyat, birimfiyat, indirimorani1) SELECT idno, stokno, 3, 0, 3, kdv, ilkfiyat, "
            "birimfiyat, indirimorani1 FROM siparis_satirlari WHERE idno = " +
            n + " AND stokno = " + p);
        // These counts are taken after the insert, so they include the repeated line.
        const int satirSayisi =
            int(d.sayi("SELECT COUNT(*) FROM siparis_satirlari WHERE idno = " + n));
        const int parcaSayisi =
            int(d.sayi("SELECT COUNT(DISTINCT stokno) FROM siparis_satirlari WHERE idno = " + n));
        // One line more than parts confirms that the insert added a single repeat, on which the
        // checks below depend.
        QCOMPARE(parcaSayisi, satirSayisi - 1);
        // The quantity expected in the cart is the sum over both lines: with 2 ordered at first it
        // is 2 + 3 = 5.
        const double toplam = d.ondalik(
            "SELECT SUM(miktar) FROM siparis_satirlari WHERE idno = " + n + " AND stokno = " + p);
        // The spy is created before the copy so that the cart's first load is counted too.
        QSignalSpy yuklemeler(d.sepet->yukleme, &SekmeYukleme::bitti);
        const QString ozet = d.kopyala(idno);
        QVERIFY(!ozet.isNull());
        // Both places use %1, and a single arg call fills them with the same number: each line
        // counts as copied, even though two of them end in one cart row.
        QVERIFY2(ozet.contains(
                     QStringLiteral("%1 satırdan %1 satır sepete kopyalandı").arg(satirSayisi)),
                 qPrintable(ozet));
        QCOMPARE(int(d.sayi("SELECT COUNT(*) FROM sepet WHERE carino = 2")), parcaSayisi);
        QCOMPARE(d.ondalik("SELECT miktar FROM sepet WHERE carino = 2 AND stokno = " + p), toplam);
        // The cart's first load (it was never shown), then one for the batch.
        QCOMPARE(yuklemeler.count(), 2);
        // The tab's own table must match the database after the last reload, not only the server's
        // side.
        QCOMPARE(d.sepet->sepet->satirSayisi(), parcaSayisi);
    }

    // A long order with parts out of stock among its lines: the parts are looked up
    // side by side while the earlier ones are already being sent, yet the cart gets its lines
    // in the order's order, each part once, and the summary names every line left out.
    void sepeteKopyalaSirayla() {
        Deneme d;
        d.sql("DELETE FROM sepet WHERE carino = 2");
        d.sql(
            "INSERT INTO siparisler (carino, tarih, teslimid, kargoid, kargofirmaid, verenid, "
            "durum, verennotu, alannotu, saticinotu) VALUES (2, 46300, 1, 1, 1, 2, 2, '', '', '')");
        const qint64 idno = d.sayi("SELECT MAX(idno) FROM siparisler");
        // 60 parts, in an order of lines that is not the parts' own: every seventh is out of
        // stock.
        d.sql(
            "UPDATE stoklar SET durum = 1 WHERE stokno IN (SELECT stokno FROM stoklar ORDER BY "
            "stokno LIMIT 60)");
        d.sql(
            "INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, "
            "ilkfiyat, birimfiyat, indirimorani1, kampanyali) SELECT " +
            std::to_string(idno) +
            ", stokno, 1, 0, 1, kdv, listefiyat, listefiyat, 0, 0 FROM (SELECT * FROM stoklar "
            "ORDER BY stokno LIMIT 60) AS p ORDER BY (stokno * 37) % 61");
        const auto sira = [&](const std::string& sql) {
            std::vector<qint64> v;
            appserver::Veritabani db(d.sunucu.veritabani);
            appserver::Sorgu s(db, sql);
            while (s.adim())
                v.push_back(s.tamsayi(0));
            return v;
        };
        const std::vector<qint64> satirlar =
            sira("SELECT stokno FROM siparis_satirlari WHERE idno = " + std::to_string(idno) +
                 " ORDER BY sirano");
        QCOMPARE(satirlar.size(), std::size_t{60});
        std::vector<qint64> beklenen;
        for (std::size_t i = 0; i < satirlar.size(); ++i) {
            if (i % 7 == 3)
                d.sql("UPDATE stoklar SET durum = 0 WHERE stokno = " + std::to_string(satirlar[i]));
            else
                beklenen.push_back(satirlar[i]);
        }
        const QString ozet = d.kopyala(idno);
        QVERIFY(!ozet.isNull());
        // 60 lines: 9 out of stock (the 4th, 11th, ..., 60th).
        QVERIFY2(ozet.contains(QStringLiteral("60 satırdan 51 satır sepete kopyalandı")),
                 qPrintable(ozet));
        QVERIFY(ozet.contains(QStringLiteral("Stokta olmayanlar")));
        QVERIFY(!ozet.contains(QStringLiteral("Gönderilemeyenler")));
        QCOMPARE(sira("SELECT stokno FROM sepet WHERE carino = 2 ORDER BY sirano"), beklenen);
    }

    // Only the discount changed since the order (20 % then, the customer's 5 % today, at the
    // same list price): the summary names the line with its old and new net.
    void sepeteKopyalaIndirimDegisimi() {
        Deneme d;
        const qint64 idno = d.sayi(
            "SELECT idno FROM siparis_satirlari s WHERE (SELECT carino FROM siparisler o WHERE "
            "o.idno = s.idno) = 2 ORDER BY idno LIMIT 1");
        QVERIFY(idno > 0);
        const std::string n = std::to_string(idno);
        const qint64 stokno =
            d.sayi("SELECT stokno FROM siparis_satirlari WHERE idno = " + n + " LIMIT 1");
        const std::string s = std::to_string(stokno);
        d.sql("DELETE FROM sepet WHERE carino = 2");
        // Only lines of one part remain, so the change named in the summary can come from no
        // other.
        d.sql("DELETE FROM siparis_satirlari WHERE idno = " + n + " AND stokno <> " + s);
        // The list price is set to the same 100 as the order's birimfiyat below, so the discount
        // is the only difference left.
        d.sql("UPDATE stoklar SET kampfiyat = 0, listefiyat = 100, durum = 1 WHERE stokno = " + s);
        d.sql("UPDATE cariler SET indirim = 5 WHERE carino = 2");
        // The old values are written into the order itself, since that is where the copy takes the
        // former price and discount from.
        d.sql("UPDATE siparis_satirlari SET birimfiyat = 100, indirimorani1 = 20 WHERE idno = " +
              n);
        const QString ozet = d.kopyala(idno);
        QVERIFY(!ozet.isNull());
        // In the pattern below, a doubled percent sign is no escape for QString::arg: %%3 is a
        // plain percent sign followed by place 3, which gives %20,00.
        QVERIFY2(ozet.contains(QStringLiteral("Fiyatı değişenler")), qPrintable(ozet));
        // 100 less 20 % was 80,00 a piece; less 5 % it is 95,00 (in the locale's format).
        QVERIFY2(ozet.contains(
                     QStringLiteral(": net %1 → %2 (indirim %%3 → %%4)")
                         .arg(SayiBicimle(80), SayiBicimle(95), SayiBicimle(20), SayiBicimle(5))),
                 qPrintable(ozet));
        // The cart row must carry today's discount of the customer and not the 20 stored with the
        // order.
        QCOMPARE(d.ondalik("SELECT indirimorani1 FROM sepet WHERE carino = 2 AND stokno = " + s),
                 5.0);
    }
};

// The tabs and windows are real widgets, so this main creates a full QApplication, unlike the one
// for the plain rules.
QTEST_MAIN(TstHesapSekmeleri)
#include "tst_hesapsekmeleri.moc"
