// The stock search: the key filter, the 3-letter rule, the price summary, the layout pass,
// and a search against the reference server.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "baglanti.h"
#include "denemesunucusu.h"
#include "izgara.h"
#include "listesekmesi.h"
#include "mesaj.h"
#include "ortak.h"
#include "ortam.h"
#include "referanssunucu.h"
#include "sepeteekle.h"
#include "sepetislemleri.h"
#include "stokayarinti.h"
#include "stoklistesi.h"
#include "tutarlar.h"
#include "veritabani.h"

using namespace velmora;

// Follows a stock search from the typed key to the line it leaves in the server's cart. The first
// tests check rules on literals and tables built in memory. The middle ones drive the quantity
// dialog, Tstokayarinti, and hold it against StokHesabi, which does the same arithmetic without a
// window. The last ones search, add and change cart lines on a test server and compare the amounts
// with those the server stored. Message and wait hooks set through ortamiDegistir() and the
// default locale reach beyond a single test, so a hook that refers to a test's locals has to be
// cleared before that test ends.
class TstStokListesi : public QObject {
    Q_OBJECT
  private slots:
    void tusFiltresi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("güç") << "güç"
                             << "GUC";
        QTest::newRow("noktasız ı") << "ı"
                                    << "I";
        QTest::newRow("büyük İ") << "İ"
                                 << "I";
        // Both cases of the five letters fold to the same plain capital, ten letters in and five
        // pairs out, so the case typed makes no difference to the search.
        QTest::newRow("hepsi") << "ğĞüÜşŞöÖçÇ"
                               << "GGUUSSOOCC";
        QTest::newRow("kod") << "0 986-ab/12"
                             << "0 986-AB/12";
    }
    // The rule is tested twice: on the whole string through aramaHarfi(), then through a line edit
    // that AramaKutusunuDuzenle() has prepared, where the letters arrive one by one.
    void tusFiltresi() {
        QFETCH(QString, yazilan);
        QFETCH(QString, gorunen);
        QCOMPARE(aramaHarfi(yazilan), gorunen);
        QLineEdit e;
        AramaKutusunuDuzenle(&e);
        // Typed one key at a time, as the keyboard sends Turkish letters.
        for (const QChar c : yazilan) {
            // The letter travels in the event's text, with no key code of its own. sendEvent()
            // delivers it at once, so the box needs neither showing nor focus and its text can be
            // compared right after the loop.
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&e, &bas);
        }
        QCOMPARE(e.text(), gorunen);
    }

    // Blanks at the ends do not count, blanks inside do: "  AB  " has six characters but only two
    // after trimming, while "A B" has three and is enough.
    void ucHarf_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("yeterli");
        QTest::newRow("iki harf ve boşluklar") << "  AB  " << false;
        QTest::newRow("üç harf ve boşluklar") << "  ABC " << true;
        QTest::newRow("sekme") << "\tAB\t" << false;
        QTest::newRow("boş") << "" << false;
        QTest::newRow("arada boşluk") << "A B" << true;
    }
    void ucHarf() {
        QFETCH(QString, metin);
        QFETCH(bool, yeterli);
        QCOMPARE(aramaYeterli(metin), yeterli);
    }

    void fiyatBilgisi() {
        // The amounts are written by the default locale; "1.234,50" with its point and comma
        // appears only under the Turkish one.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        BellekTablo t;
        for (const char* ad : {"LISTEFIYAT1", "KAMPFIYAT", "INDIRIM", "NETFIYAT", "KDVDAHIL"})
            t.sutunEkle({QString::fromLatin1(ad), dbx::Double});
        // Values stand in the order of the columns added above. In the second row the net price
        // comes from the campaign price: 999 less 10 % is 899.10, and with 18 % VAT 1060.94.
        const double satirlar[][5] = {{100, 0, 0, 100, 118}, {1234.5, 999, 10, 899.1, 1060.94}};
        for (const auto& d : satirlar) {
            const int r = t.satirEkle();
            for (int c = 0; c < 5; ++c)
                t.setOndalik(r, c, d[c]);
        }
        // A campaign price of 0 and a discount of 0 leave out their lines, so three lines remain
        // of five. Each line, the last one too, ends with a carriage return and a line feed.
        QCOMPARE(
            FiyatBilgisi(t, 0),
            QStringLiteral("Liste Fiyatı: 100,00\r\nNetFiyat: 100,00\r\nKDV li Fiyat: 118,00\r\n"));
        QCOMPARE(FiyatBilgisi(t, 1),
                 QStringLiteral(
                     "Liste Fiyatı: 1.234,50\r\nKampanyalı Fiyat: 999,00\r\nİskonto %: 10,00\r\n"
                     "NetFiyat: 899,10\r\nKDV li Fiyat: 1.060,94\r\n"));
        // The default locale belongs to the whole process, so the plain C locale is set for the
        // tests that follow.
        QLocale::setDefault(QLocale::c());
    }

    void kolonlar() {
        const auto k = stokKolonlari();
        QCOMPARE(k.size(), std::size_t(34));
        QCOMPARE(k.front().alan, QStringLiteral("DURUM"));
        QCOMPARE(k.back().adi(), QStringLiteral("FiyatBilgisi"));
        // Gives a copy of the column with this name. A missing name ends the whole run through
        // qFatal(), which does not return, so the lambda needs no value for that case.
        auto bul = [&](const char* ad) {
            for (const auto& t : k)
                if (t.adi() == QLatin1String(ad)) return t;
            qFatal("no column %s", ad);
        };
        QVERIFY(!bul("OEM1").sunulur);
        QVERIFY(!bul("STOK_STOKNO").gorunur && !bul("STOK_STOKNO").sunulur);
        // Two different results: this caption equals the field's name, while PKOD's caption is
        // empty and stays empty instead of falling back to the name.
        QCOMPARE(bul("STOK_STOKNO").basligi(), QStringLiteral("STOK_STOKNO"));
        QCOMPARE(bul("PKOD").basligi(), QString());
        QCOMPARE(bul("ADI").basligi(), QStringLiteral("Açıklama"));
        QCOMPARE(bul("KDVDAHIL").etiket, 3);
    }

    // The layout changes between 1152 and 1153 pixels, so one row stands on each side of the
    // limit.
    void yerlesim_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("genis");
        QTest::newRow("1152: dar") << 1152 << false;
        QTest::newRow("1153: geniş") << 1153 << true;
    }
    // A wide grid shows the net and VAT-inclusive prices as columns of their own in rows of 60
    // pixels. A narrow one hides both and shows the FiyatBilgisi column instead, whose several
    // lines need rows of 100.
    void yerlesim() {
        QFETCH(int, genislik);
        QFETCH(bool, genis);
        IzgaraGorunumu g;
        g.setKolonlar(stokKolonlari());
        g.resize(genislik, 600);
        StokKolonAyarla(g, genislik, 16);
        QCOMPARE(g.kolonGorunur(QStringLiteral("NETFIYAT")), genis);
        QCOMPARE(g.kolonGorunur(QStringLiteral("KDVDAHIL")), genis);
        QCOMPARE(g.kolonGorunur(QStringLiteral("FiyatBilgisi")), !genis);
        QCOMPARE(g.verticalHeader()->defaultSectionSize(), genis ? 60 : 100);
        if (!genis) {
            // The third argument of StokKolonAyarla(), 16, is taken off this column's 150 pixels,
            // leaving 134.
            QCOMPARE(g.columnWidth(g.modeli()->kolonBul(u"FiyatBilgisi")), 150 - 16);
            // A hidden column keeps the width it was given for when it is shown.
            g.setKolonGorunur(QStringLiteral("OEM1"), true);
            QCOMPARE(g.columnWidth(g.modeli()->kolonBul(u"OEM1")), 80);
        }
    }

    void hesap_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<int>("adet");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("kdvli");
        QTest::addColumn<double>("tutar");
        // 100 less 12.5 % is 87.50, and with 18 % VAT 103.25. For the line, 300 less 37.50 is
        // 262.50, plus 47.25 VAT gives 309.75.
        QTest::newRow("100 %12,5 %18 x3")
            << 100.0 << 12.5 << 18.0 << 3 << 87.50 << 103.25 << 309.75;
        // The net unit price is the price less the discount rounded on its own (0,625 is
        // 0,63), the line total the net amount 1,25 - 0,63 = 0,62 with 0,11 VAT: as the
        // server's cart holds them.
        QTest::newRow("1,25 %50 %18") << 1.25 << 50.0 << 18.0 << 1 << 0.63 << 0.74 << 0.73;
        // 2 x 9,50 = 19,00 less 0,95 is 18,05 net (9,03 a piece), VAT 3,61: 21,66. The dialog
        // used to show 9,02 and 21,64.
        QTest::newRow("9,50 %5 %20 x2") << 9.5 << 5.0 << 20.0 << 2 << 9.03 << 10.84 << 21.66;
        // With no discount the net price is the price itself. The line is 119.98 plus 24.00 VAT
        // (23.996 rounded), so 143.98.
        QTest::newRow("indirimsiz") << 59.99 << 0.0 << 20.0 << 2 << 59.99 << 71.99 << 143.98;
    }
    // The same inputs go through StokHesabi and through the dialog, and both must reach the
    // amounts in the table, so the two ways of computing cannot drift apart unseen.
    void hesap() {
        QFETCH(double, fiyat);
        QFETCH(double, indirim);
        QFETCH(double, kdv);
        QFETCH(int, adet);
        QFETCH(double, net);
        QFETCH(double, kdvli);
        QFETCH(double, tutar);
        StokHesabi h;
        h.birimfiyat = fiyat;
        h.indoran = indirim;
        h.kdvoran = kdv;
        h.adet = adet;
        h.FiyatHesapla();
        // QCOMPARE on doubles lets a tiny relative difference pass. sunucununTutarlari() is
        // stricter and compares with ==.
        QCOMPARE(h.indtutar, net);
        QCOMPARE(h.kdvdahiltutar, kdvli);
        QCOMPARE(h.geneltutar, tutar);
        // The dialog computes the same from its fields.
        Tstokayarinti d;
        // The VAT rate is a plain number in the dialog, while price, discount and quantity are
        // spin boxes. It must be set as well, or the VAT-inclusive amounts would be worked out
        // with another rate.
        d.kdvoran = kdv;
        d.birimfiyat->setValue(fiyat);
        d.indoran->setValue(indirim);
        d.adet->setValue(adet);
        d.FiyatHesapla();
        QCOMPARE(d.indtutar->value(), net);
        QCOMPARE(d.kdvdahiltutar->value(), kdvli);
        QCOMPARE(d.geneltutar->value(), tutar);
    }

    void tutarAlanlari() {
        Tstokayarinti d;
        // A value put into an amount field reads back rounded to two decimals.
        d.indoran->setValue(12.3456);
        QCOMPARE(d.indoran->value(), 12.35);
        QCOMPARE(StokHesabi::alan(12.3456), 12.35);
        // Price and discount can be typed only after setDuzenlenebilir(true). The net price stays
        // read-only even then, because it is a result of the other fields.
        QVERIFY(d.birimfiyat->isReadOnly());
        d.setDuzenlenebilir(true);
        QVERIFY(!d.birimfiyat->isReadOnly() && !d.indoran->isReadOnly());
        QVERIFY(d.indtutar->isReadOnly());
        // Quantities run from 1 to 10000 (refused past those when confirmed: miktarAraligi).
        QCOMPARE(kEnAzMiktar, 1);
        QCOMPARE(kEnCokMiktar, 10000);
        QCOMPARE(d.windowTitle(), QStringLiteral("Sepete Ekle"));
        // The line total when shown: quantity x the VAT-inclusive price.
        d.kdvlifiyat = 10.555;
        // With signals blocked, changing the quantity starts no connected calculation, so the
        // total checked below comes from the explicit TutarHesapla() call.
        d.adet->blockSignals(true);
        d.adet->setValue(3);
        d.adet->blockSignals(false);
        d.TutarHesapla();
        // 3 x 10.555 is 31.665, shown as 31.67. Rounding the unit price first would give 3 x 10.56
        // = 31.68, so the price must go into the product unrounded.
        QCOMPARE(d.geneltutar->value(), 31.67);
    }

    // 10001 and 99999 have as many digits as the highest allowed 10000. A limit on length could
    // not stop them, so the refusal has to come from the value.
    void miktarAraligi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("sıfır") << "0" << false;
        QTest::newRow("en az") << "1" << true;
        QTest::newRow("en çok") << "10000" << true;
        QTest::newRow("bir fazla") << "10001" << false;
        QTest::newRow("beş dokuz") << "99999" << false;
    }
    void miktarAraligi() {
        // Typed and confirmed with Enter: a quantity out of range is refused with a message,
        // the dialog stays open and the text stays as typed; nothing is cut or replaced.
        QFETCH(QString, yazilan);
        QFETCH(bool, kabul);
        QStringList mesajlar;
        // Stands in for the message box: it notes the text and answers at once, so no modal box
        // holds up the test.
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        Tstokayarinti d;
        QSignalSpy kabulEdildi(&d, &QDialog::accepted);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.adet->setFocus();
        // The field already holds a quantity. Selecting it makes the typed digits replace it
        // instead of joining it.
        d.adet->selectAll();
        QTest::keyClicks(d.adet, yazilan);
        // Checked before Enter: even a number out of range must stand in the field as typed.
        QCOMPARE(d.adet->text(), yazilan);
        QTest::keyClick(d.adet, Qt::Key_Return);
        QCOMPARE(kabulEdildi.size(), kabul ? 1 : 0);
        QCOMPARE(d.isVisible(), !kabul);
        QCOMPARE(mesajlar, kabul ? QStringList{} : QStringList{kMiktarAraligi});
        if (!kabul) QCOMPARE(d.adet->text(), yazilan);
        // The hook refers to the local list mesajlar, so it must be gone before the method
        // returns.
        ortamiDegistir()->mesaj = {};
    }

    // 100 less 10 % is 90, and with 18 % VAT 106.20. Two pieces make 180 net plus 32.40 VAT,
    // 212.40.
    void sepetSatiriDegistir_data() {
        QTest::addColumn<int>("miktar");
        QTest::addColumn<double>("tutar");
        QTest::newRow("adet 1") << 1 << 106.20;
        QTest::newRow("adet 2") << 2 << 212.40;
    }
    void sepetSatiriDegistir() {
        // A cart line opened for change: its price, discount and VAT; a quantity other than
        // 1 recomputes the amounts from them.
        QFETCH(int, miktar);
        QFETCH(double, tutar);
        BellekTablo sepet;
        for (const char* ad : {"STOKNO", "SIRANO"})
            sepet.sutunEkle({QString::fromLatin1(ad), dbx::Int32});
        for (const char* ad : {"MIKTAR", "BIRIMFIYAT", "INDIRIMORANI1", "NETBIRIMFIYAT", "KDV"})
            sepet.sutunEkle({QString::fromLatin1(ad), dbx::Double});
        for (const char* ad : {"BARKOD", "STOKADI", "MARKA", "FINISHKOD", "MODEL"})
            sepet.sutunEkle({QString::fromLatin1(ad), dbx::WideString});
        // Cells are set by index in the order the columns were added: 0 and 1 are the stock and
        // line numbers, 2 to 6 the amounts from MIKTAR to KDV, and 8 is STOKADI. Column 7, BARKOD,
        // stays unset.
        const int r = sepet.satirEkle();
        sepet.setTamsayi(r, 0, 77);
        sepet.setTamsayi(r, 1, 5);
        sepet.setOndalik(r, 2, miktar);
        sepet.setOndalik(r, 3, 100);
        sepet.setOndalik(r, 4, 10);
        sepet.setOndalik(r, 5, 90);
        sepet.setOndalik(r, 6, 18);
        sepet.setMetin(r, 8, QStringLiteral("FREN BALATASI ÖN"));
        SunucuBaglantisi bagc;
        TSonucBilgisi sbilgi;
        sbilgi.setMusteriTipi(0);
        QStringList goruldu;
        // SepetSatiriPenceresi() does not return until its dialog closes, so the timer is set
        // before the call and fires inside the dialog's event loop. It notes the fields and
        // rejects the dialog; without it the test would wait for a user.
        QTimer::singleShot(100, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<Tstokayarinti*>(w);
                if (!d || !d->isVisible()) continue;
                goruldu << QString::number(d->adet->value())
                        << QString::number(d->indtutar->value())
                        << QString::number(d->kdvdahiltutar->value())
                        << QString::number(d->geneltutar->value()) << d->adi->text();
                d->reject();
            }
        });
        SatirDegerleri degerler;
        // The rejected dialog makes the function answer false: there is no change to send.
        QVERIFY(!SepetSatiriPenceresi(nullptr, bagc, sbilgi, sepet, r, degerler));
        // QString::number() drops trailing zeros, so 106.20 is expected as "106.2".
        QCOMPARE(goruldu, (QStringList{QString::number(miktar), "90", "106.2",
                                       QString::number(tutar), "FREN BALATASI ÖN"}));
    }

    void resimIndirme() {
        DenemeSunucusu sunucu(300);
        SunucuBaglantisi bagc;
        sunucu.baglantiKur(bagc);
        appserver::Veritabani db(sunucu.veritabani);
        // Takes the lowest numbered part with a picture and the lowest without one in a single
        // row, so both outcomes are tested whatever numbers the data uses.
        appserver::Sorgu s(db,
                           "SELECT (SELECT MIN(stokno) FROM stoklar WHERE resimvar = 1), (SELECT "
                           "MIN(stokno) FROM stoklar WHERE resimvar = 0)");
        s.adim();
        const int resimli = static_cast<int>(s.tamsayi(0)),
                  resimsiz = static_cast<int>(s.tamsayi(1));
        s.sifirla();
        for (const auto& [stokno, beklenen] :
             {std::pair{resimli, true}, std::pair{resimsiz, false}}) {
            Tstokayarinti d;
            // Connection and part number must be in place before show(), because showing the
            // dialog is what starts the download.
            d._bag = &bagc;
            d._stokno = stokno;
            QSignalSpy bitti(&d, &Tstokayarinti::resimBitti);
            d.show();
            QVERIFY(bitti.wait(10000));
            // resimBitti comes in both cases, also for the part without a picture. Only
            // resimGeldi() tells whether there was one.
            QCOMPARE(d.resimGeldi(), beklenen);
            QVERIFY(!d.ProgressBar1->isVisible());
        }
        // A dialog closed while its picture comes: the finishing download touches nothing.
        {
            auto* d = new Tstokayarinti;
            d->_bag = &bagc;
            d->_stokno = resimli;
            d->show();
            d->reject();
            delete d;
        }
        // Runs the event loop for half a second while the server and connection still exist, so a
        // late end of the abandoned download would arrive here, inside the test.
        QTest::qWait(500);
    }

    void maliyet_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("usd");
        QTest::addColumn<double>("eur");
        QTest::addColumn<double>("beklenen");
        QTest::addColumn<bool>("gecerli");
        // The amount includes 18 % VAT: 118 / 1.18 is 100, then multiplied by the dollar rate.
        QTest::newRow("dolar, kur 1") << "$ 118.00 TL" << 1.0 << 1.0 << 100.00 << true;
        QTest::newRow("dolar, kur 30") << "$ 118.00 TL" << 30.0 << 35.0 << 3000.00 << true;
        // 23.60 / 1.18 is 20, and the euro sign picks the second rate: 20 x 35 = 700. Without a
        // sign, as in the next row, neither rate is used.
        QTest::newRow("avro") << "€ 23.60" << 30.0 << 35.0 << 700.00 << true;
        QTest::newRow("TL") << "59 TL" << 30.0 << 35.0 << 50.00 << true;
        QTest::newRow("sayı değil") << "$ yok" << 1.0 << 1.0 << 0.0 << false;
    }
    void maliyet() {
        QFETCH(QString, metin);
        QFETCH(double, usd);
        QFETCH(double, eur);
        QFETCH(double, beklenen);
        QFETCH(bool, gecerli);
        // Starts as the opposite of what is expected, so a function that never sets the flag fails
        // the test.
        bool oldu = !gecerli;
        QCOMPARE(MaliyetHesapla(metin, usd, eur, &oldu), beklenen);
        QCOMPARE(oldu, gecerli);
    }

    // What the dialog shows is what the server's cart then holds, for a table of prices,
    // discounts, quantities and VAT rates added by a salesperson (who sets price and
    // discount).
    void sunucununTutarlari() {
        struct Satir {
            double fiyat, indirim;
            int adet;
            double kdv;
        };
        const Satir satirlar[] = {{9.5, 5, 2, 20},     {1.25, 50, 1, 18}, {100, 12.5, 3, 18},
                                  {33.33, 10, 3, 20},  {0.99, 33, 7, 8},  {1234.56, 17.5, 11, 20},
                                  {19.99, 0, 13, 1},   {2.67, 3, 9, 18},  {0.05, 50, 1, 20},
                                  {4999.95, 99, 2, 10}};
        DenemeSunucusu sunucu(300);
        SunucuBaglantisi bagc;
        sunucu.baglantiKur(bagc, QStringLiteral("SATICI"));
        TSonucBilgisi sbilgi;
        sbilgi.setCARINO(4);
        sbilgi.setMusteriTipi(1);
        BellekTablo stok;
        QString baslik;
        QVERIFY(StokListesiAl(QStringLiteral("FREN"), bagc, sbilgi, stok, baslik).tamam());
        QVERIFY(stok.satirSayisi() > 0);
        // yeniSepetSatiri() gets the table but no row number, hence the move to row 0, the same
        // row stokno is read from.
        stok.git(0);
        const int stokno = stok.tamsayi(0, stok.sutunBul(u"STOK_STOKNO"));
        for (const Satir& r : satirlar) {
            // Prices have two decimals, as the dialog's price field holds them.
            const QString ad = QStringLiteral("%1 TL, indirim %2, %3 adet, KDV %4")
                                   .arg(r.fiyat)
                                   .arg(r.indirim)
                                   .arg(r.adet)
                                   .arg(r.kdv);
            {
                // Clearing the cart leaves exactly one line to read back as row 0. The VAT rate is
                // written to the part because the request carries only quantity, price and
                // discount. The braces close this direct access before the server is called.
                appserver::Veritabani db(sunucu.veritabani);
                appserver::Sorgu(db, "DELETE FROM sepet WHERE carino = 4").calistir();
                appserver::Sorgu k(db, "UPDATE stoklar SET kdv = ?1 WHERE stokno = ?2");
                k.bagla(1, r.kdv).bagla(2, stokno).calistir();
            }
            QVERIFY2(SepetSatirEkle(bagc, sbilgi,
                                    yeniSepetSatiri(stok, {double(r.adet), r.fiyat, r.indirim}))
                         .tamam(),
                     qPrintable(ad));
            BellekTablo sepet;
            QVERIFY(SepetiYukle(bagc, sbilgi, sepet).tamam());
            QCOMPARE(sepet.satirSayisi(), 1);
            auto sunucuda = [&](const char16_t* alan) {
                return sepet.ondalik(0, sepet.sutunBul(alan));
            };
            StokHesabi h;
            h.birimfiyat = r.fiyat;
            h.indoran = r.indirim;
            h.kdvoran = r.kdv;
            h.adet = r.adet;
            h.FiyatHesapla();
            // Compared with ==, so the client's rounding must give the very same double as the
            // server's. The rows run in one loop, and ad names the one that failed.
            QVERIFY2(h.indtutar == sunucuda(u"NETBIRIMFIYAT"), qPrintable(ad));
            // The server keeps net amount and VAT apart. Their sum is rounded again, since adding
            // two-decimal doubles can leave a stray tail.
            QVERIFY2(h.geneltutar == Yuvarla(sunucuda(u"NETTUTAR") + sunucuda(u"VERGITUTARI")),
                     qPrintable(ad));
            // The parts of the line total are compared too, so two errors that cancel out cannot
            // pass. First row: 19.00 gross, 0.95 discount, 18.05 net, 3.61 VAT.
            const SatirTutarlari t = satirTutarlari(r.adet, r.fiyat, r.indirim, r.kdv);
            QVERIFY2(t.tutar == sunucuda(u"TUTAR"), qPrintable(ad));
            QVERIFY2(t.indirimTutari == sunucuda(u"INDIRIMTUTAR"), qPrintable(ad));
            // The server subtracts without rounding (23,310000000000002): as shown, the same.
            QVERIFY2(t.net == Yuvarla(sunucuda(u"NETTUTAR")), qPrintable(ad));
            QVERIFY2(t.vergi == sunucuda(u"VERGITUTARI"), qPrintable(ad));
        }
    }

    // One continuous story in which each step builds on the one before: search, add a found part,
    // find its line in the cart, change it, then the other lists and the limits of a search.
    void sunucudaArama() {
        DenemeSunucusu sunucu(2000);
        SunucuBaglantisi bagc;
        sunucu.baglantiKur(bagc);
        TSonucBilgisi sbilgi;
        sbilgi.setCARINO(2);
        BellekTablo stok;
        QString baslik;
        QVERIFY(StokListesiAl(QStringLiteral("FREN"), bagc, sbilgi, stok, baslik).tamam());
        QVERIFY(stok.satirSayisi() > 0);
        QCOMPARE(baslik, QString::number(stok.satirSayisi()) + QStringLiteral("=Stok Listesi"));
        QCOMPARE(stok.sutun(stok.sutunBul(u"NETFIYAT")).gorunumBicimi,
                 QStringLiteral("#,###,##0.00"));
        // A found part into the cart, then its line changed.
        BellekTablo sepet;
        QVERIFY(SepetiYukle(bagc, sbilgi, sepet).tamam());
        // The cart need not be empty at the start, so the test counts the difference of one line
        // instead of a fixed number.
        const int once = sepet.satirSayisi();
        stok.git(0);
        const int stokno = stok.tamsayi(0, stok.sutunBul(u"STOK_STOKNO"));
        QVERIFY(SepetSatirEkle(bagc, sbilgi, yeniSepetSatiri(stok, {2, 1.0, 0})).tamam());
        // The call closes its connection when it is done.
        QVERIFY(!bagc.Connected());
        QVERIFY(SepetiYukle(bagc, sbilgi, sepet).tamam());
        QCOMPARE(sepet.satirSayisi(), once + 1);
        const int satir = sepetSatiri(sepet, stokno);
        QVERIFY(satir >= 0);
        QCOMPARE(sepet.ondalik(satir, sepet.sutunBul(u"MIKTAR")), 2.0);
        // A stock number that is not in the cart gives -1, not row 0.
        QCOMPARE(sepetSatiri(sepet, -5), -1);
        // The change is addressed by the line's SIRANO, so it must be taken from the freshly
        // loaded cart.
        const GuncellenecekSatir g = guncellenecekSatir(sepet, satir);
        QCOMPARE(g.sirano, sepet.tamsayi(satir, sepet.sutunBul(u"SIRANO")));
        QVERIFY(SepetSatirGuncelle(bagc, sbilgi, g, {7, 1.0, 0}).tamam());
        QVERIFY(SepetiYukle(bagc, sbilgi, sepet).tamam());
        // The row is looked up again after reloading, because nothing here promises that the line
        // keeps its place.
        QCOMPARE(sepet.ondalik(sepetSatiri(sepet, stokno), sepet.sutunBul(u"MIKTAR")), 7.0);
        // The new-items and campaign lists with their captions.
        for (auto tur : {ListeSekmesi::Tur::Yeniler, ListeSekmesi::Tur::Kampanyalar}) {
            BellekTablo liste;
            QString b;
            QVERIFY(ListeSekmesi::getir(tur, bagc, sbilgi, liste, b).tamam());
            QVERIFY(liste.satirSayisi() > 0);
            QCOMPARE(b, QString::number(liste.satirSayisi()) +
                            (tur == ListeSekmesi::Tur::Yeniler ? QStringLiteral("=Yeni Stoklar")
                                                               : QStringLiteral("=Kampanyalı")));
            if (tur == ListeSekmesi::Tur::Kampanyalar) QVERIFY(liste.sutunBul(u"MALIYET") >= 0);
        }
        // Nothing found: the count 0.
        QVERIFY(StokListesiAl(QStringLiteral("QQQXYZ"), bagc, sbilgi, stok, baslik).tamam());
        QCOMPARE(baslik, QStringLiteral("0=Stok Listesi"));
        // As many rows as an answer holds: there may be more, and the caption says so.
        QVERIFY(StokListesiAl(QStringLiteral("869"), bagc, sbilgi, stok, baslik).tamam());
        // The search hits more parts than one answer may hold, so exactly the maximum comes back.
        // The plus sign in the caption is what tells this from a full result of 500.
        QCOMPARE(stok.satirSayisi(), kAramaAzamiSatir);
        QCOMPARE(baslik, QStringLiteral("500+=Stok Listesi"));
        // The server unreachable: failed.
        ortamiDegistir()->bekle = [](int) {};
        // Nothing is expected to listen on port 1, so the connection is refused.
        bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");
        QCOMPARE(int(StokListesiAl(QStringLiteral("FREN"), bagc, sbilgi, stok, baslik).durum),
                 int(YuklemeSonucu::Durum::BaglantiYok));
        QVERIFY(!bagc.Connected());
    }
};

QTEST_MAIN(TstStokListesi)
#include "tst_stoklistesi.moc"
