// The account rules without widgets: the running balance and its letter, the footer's
// balance, which window a movement opens, an order's totals and the note texts.
#include <QLocale>
#include <QTest>

#include "bellektablo.h"
#include "hesapkurallari.h"
#include "ortak.h"
#include "sepetekopyala.h"
#include "siparisayrintisi.h"

using namespace velmora;

namespace {
// A statement of (BORC, ALACAK) rows; NaN stands for an empty cell.
BellekTablo ekstre(const QList<QPair<double, double>>& satirlar) {
    BellekTablo t(QStringLiteral("EKSTRE"));
    const int b = t.sutunEkle({QStringLiteral("BORC"), dbx::Double});
    const int a = t.sutunEkle({QStringLiteral("ALACAK"), dbx::Double});
    // BAKIYE lands at index 2 and D at index 3, and the tests below read them by those numbers. A
    // column added ahead of them would shift both.
    t.sutunEkle({QStringLiteral("BAKIYE"), dbx::Double});
    t.sutunEkle({QStringLiteral("D"), dbx::WideString, 1});
    for (const auto& [borc, alacak] : satirlar) {
        const int r = t.satirEkle();
        // A NaN leaves the cell as satirEkle made it. Writing 0 instead would turn the empty-cell
        // case of bakiyeler_data into an ordinary one.
        if (!std::isnan(borc)) t.setOndalik(r, b, borc);
        if (!std::isnan(alacak)) t.setOndalik(r, a, alacak);
    }
    return t;
}
}  // namespace

using Satirlar = QList<QPair<double, double>>;

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row, and initTestCase runs once ahead of the
// tests.
class TstHesapKurallari : public QObject {
    Q_OBJECT
  private slots:
    // Expected texts such as 1.234,50 have a decimal comma and a thousands dot. Setting the
    // default locale here keeps the results from depending on the machine's own settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // "Genel Toplam:" shows two integer digits at least.
    void ikiHaneliTutar_data() {
        // QFETCH finds a column by this name and checks its type, so both must agree with the
        // variable declared in the test.
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sıfır") << 0.0 << "00,00";
        QTest::newRow("beş") << 5.0 << "05,00";
        // The sign does not count as a digit: -5 is padded to 05 and the minus stands before it.
        QTest::newRow("eksi beş") << -5.0 << "-05,00";
        QTest::newRow("on iki buçuk") << 12.5 << "12,50";
        QTest::newRow("binli") << 1234.5 << "1.234,50";
        // Rounding can add an integer digit, so the padding has to look at the rounded amount:
        // 9.995 starts with one digit, its result 10,00 has two and gets no extra zero.
        QTest::newRow("dokuz doksan dokuz buçuk") << 9.995 << "10,00";
    }
    void ikiHaneliTutar() {
        QFETCH(double, tutar);
        QFETCH(QString, metin);
        // Inside the class the slot hides the free function of the same name. Without the
        // namespace the call would mean the slot itself, which takes no arguments.
        QCOMPARE(velmora::ikiHaneliTutar(tutar), metin);
    }

    void bakiyeler_data() {
        QTest::addColumn<Satirlar>("satirlar");
        QTest::addColumn<QList<double>>("bakiyeler");
        QTest::addColumn<QStringList>("harfler");
        // Each balance is the one before plus BORC less ALACAK: 0 + 100 = 100, 100 - 30 = 70, 70 -
        // 70 = 0. A settled balance gets a single space as its letter, not an empty text.
        QTest::newRow("kapanan hesap") << Satirlar{{100, 0}, {0, 30}, {0, 70}}
                                       << QList<double>{100, 70, 0} << QStringList{"B", "B", " "};
        // A credit shows in both places, as a sign and as a letter: 50 - 80.25 gives -30.25 with
        // "A".
        QTest::newRow("alacakta biter")
            << Satirlar{{50, 0}, {0, 80.25}} << QList<double>{50, -30.25} << QStringList{"B", "A"};
        // In doubles 0.1 + 0.2 - 0.3 leaves 5.55e-17, which would show "B".
        QTest::newRow("kuruşlar kalıntısız")
            << Satirlar{{0.10, 0}, {0.20, 0}, {0, 0.30}} << QList<double>{0.1, 0.3, 0}
            << QStringList{"B", "B", " "};
        // The null debit counts as 0, so the first row gives 0 - 20 = -20. The null credit of the
        // second counts as 0 too and the 20 debit brings the balance back to 0.
        QTest::newRow("boş hücre sıfırdır") << Satirlar{{qQNaN(), 20}, {20, qQNaN()}}
                                            << QList<double>{-20, 0} << QStringList{"A", " "};
        // A statement without rows must still be accepted: the call has to return true although
        // there is nothing to write.
        QTest::newRow("boş ekstre") << Satirlar{} << QList<double>{} << QStringList{};
        // Amounts past 10^13 keep their cents (they used to be cut to 15 digits).
        QTest::newRow("on üç haneli")
            << Satirlar{{12345678901234.56, 0}, {0, 0.01}}
            << QList<double>{12345678901234.56, 12345678901234.55} << QStringList{"B", "B"};
        // The largest amount kept exact, on both sides.
        QTest::newRow("sınırda") << Satirlar{{90071992547409.92, 0}, {0, 90071992547409.92}}
                                 << QList<double>{90071992547409.92, 0} << QStringList{"B", " "};
    }
    void bakiyeler() {
        // The alias Satirlar is needed because QFETCH is a macro: the comma in QPair<double,
        // double> would split its arguments.
        QFETCH(Satirlar, satirlar);
        QFETCH(QList<double>, bakiyeler);
        QFETCH(QStringList, harfler);
        BellekTablo t = ekstre(satirlar);
        // The balances and letters are written into the table passed in; the return value says
        // only whether the amounts could be handled.
        QVERIFY(EkstreBakiyeHesapla(t));
        for (int r = 0; r < t.satirSayisi(); ++r) {
            // QCOMPARE allows doubles a small relative difference, but none when one side is 0. A
            // leftover of 5.55e-17 therefore fails against an expected 0.
            QCOMPARE(t.ondalik(r, 2), bakiyeler[r]);
            QCOMPARE(t.metin(r, 3), harfler[r]);
        }
    }

    // Amounts the cents cannot hold exactly are refused, never wrapped: two debits of 6e16
    // once summed past 64 bits into a large credit ("A").
    void sinirOtesiReddedilir_data() {
        QTest::addColumn<Satirlar>("satirlar");
        // 6e16 is 6e18 in cents, which fits a signed 64-bit integer; two of them make 1.2e19,
        // which does not.
        QTest::newRow("iki büyük borç") << Satirlar{{6e16, 0}, {6e16, 0}};
        // The largest accepted amount, 90071992547409.92, is 2^53 in cents, the point past which a
        // double skips whole numbers. This one is 9007199254741000 cents, 8 more.
        QTest::newRow("tek tutar sınırın ötesinde") << Satirlar{{90071992547410.0, 0}};
        // Either debit alone is accepted, being 9e15 cents against a limit of about 9.007e15. The
        // balance after the second row would be 1.8e16, so the running sum needs its own check.
        QTest::newRow("bakiye sınırı aşar") << Satirlar{{9e13, 0}, {9e13, 0}};
        // The balance is 0 on both rows, yet the credits add up to 1.8e14, beyond the limit. The
        // totals of each side are bounded too, not just the balance.
        QTest::newRow("alacak toplamı aşar") << Satirlar{{9e13, 9e13}, {9e13, 9e13}};
        // Infinity has no value in cents, so it must be refused before any conversion to an
        // integer.
        QTest::newRow("sonsuz") << Satirlar{{qInf(), 0}};
    }
    void sinirOtesiReddedilir() {
        QFETCH(Satirlar, satirlar);
        BellekTablo t = ekstre(satirlar);
        QVERIFY(!EkstreBakiyeHesapla(t));
        // The rows may hold anything but "A" after a refusal. The test does not fix what BAKIYE
        // contains then, so callers have to look at the return value first.
        for (int r = 0; r < t.satirSayisi(); ++r)
            QVERIFY2(t.metin(r, 3) != QStringLiteral("A"), "a debt shown as a credit");
    }

    void altBilgiFarki_data() {
        // The sums arrive as QVariant because a footer may have none. An invalid value and a text
        // that is no number both count as 0, so "abc" against 5 gives 0 - 5 = -5 with "A".
        QTest::addColumn<QVariant>("borc");
        QTest::addColumn<QVariant>("alacak");
        QTest::addColumn<double>("fark");
        QTest::addColumn<QString>("harf");
        QTest::newRow("kapanmış") << QVariant(100.0) << QVariant(100.0) << 0.0 << " ";
        QTest::newRow("borçlu") << QVariant(100.0) << QVariant(30.5) << 69.5 << "B";
        QTest::newRow("alacaklı") << QVariant(10.0) << QVariant(30.0) << -20.0 << "A";
        // 0.1 + 0.2 is slightly more than 0.3 in doubles. The difference must be rounded to cents
        // before it is returned, or the letter would be "B".
        QTest::newRow("kuruş kalıntısı") << QVariant(0.1 + 0.2) << QVariant(0.3) << 0.0 << " ";
        QTest::newRow("boş ekstre") << QVariant() << QVariant() << 0.0 << " ";
        QTest::newRow("sayı değil")
            << QVariant(QStringLiteral("abc")) << QVariant(5.0) << -5.0 << "A";
    }
    void altBilgiFarki() {
        QFETCH(QVariant, borc);
        QFETCH(QVariant, alacak);
        QFETCH(double, fark);
        QFETCH(QString, harf);
        const double f = ekstreFarki(borc, alacak);
        QCOMPARE(f, fark);
        // The letter is taken from the returned difference, as a caller would do it, so it depends
        // on the rounding in ekstreFarki.
        QCOMPARE(bakiyeHarfi(f), harf);
    }

    void hareketTurleri_data() {
        // The numbers are the values HareketTuruBul returns: 2 for both kinds of invoice, 1 for
        // Tahsilat and Tediye, 0 for a text it does not know. The match is exact, so another case
        // or a trailing space gives 0. The test that reads this table stands further down.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("pencere");
        QTest::newRow("satış faturası") << "Satış Faturası" << 2;
        QTest::newRow("iade faturası") << "İade Faturası" << 2;
        QTest::newRow("tahsilat") << "Tahsilat" << 1;
        QTest::newRow("tediye") << "Tediye" << 1;
        QTest::newRow("küçük harf") << "tahsilat" << 0;
        QTest::newRow("sonda boşluk") << "Tahsilat " << 0;
        QTest::newRow("küçük fatura") << "satış faturası" << 0;
        QTest::newRow("virman") << "Virman" << 0;
        QTest::newRow("boş") << "" << 0;
    }
    // The customers found: the exact code first, then codes ending in the text, then by name
    // in Turkish order (Ç after C, Ş after S, both before Z); a list without a text by name.
    void carilerinSirasi_data() {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QStringList>("kodlar");
        // Two codes end in "010": KOÇ before ZEYTİN; then CEYLAN (001 before 016), KORKMAZ,
        // ŞAHİN.
        QTest::newRow("010") << "010" << QStringList{"120.02.010", "120.01.010", "120.01.001",
                                                     "120.01.016", "120.01.100", "120.01.005"};
        // No other code ends in the full code, so the rest follows by name. KOÇ comes before
        // KORKMAZ because Ç sorts ahead of R, which a comparison by bytes would turn round.
        QTest::newRow("tam kod") << "120.01.016"
                                 << QStringList{"120.01.016", "120.01.001", "120.02.010",
                                                "120.01.100", "120.01.005", "120.01.010"};
        // Both CEYLAN OTO rows have the same name, so the code decides between them: 120.01.001
        // before 120.01.016, although the table holds them the other way round.
        QTest::newRow("metinsiz") << "" << QStringList{"120.01.001", "120.01.016", "120.02.010",
                                                       "120.01.100", "120.01.005", "120.01.010"};
    }
    void carilerinSirasi() {
        QFETCH(QString, aranan);
        QFETCH(QStringList, kodlar);
        BellekTablo t(QStringLiteral("CARILER"));
        // The loops below address these columns by number: 0 CARINO, 1 CARIKOD, 2 CARIADI, 3
        // TLBAKIYE.
        t.sutunEkle({QStringLiteral("CARINO"), dbx::Int32});
        t.sutunEkle({QStringLiteral("CARIKOD"), dbx::WideString});
        t.sutunEkle({QStringLiteral("CARIADI"), dbx::WideString});
        t.sutunEkle({QStringLiteral("TLBAKIYE"), dbx::Double});
        // As a server sorting by bytes sends them: Ç, Ş and Z after every other letter.
        const std::tuple<int, const char*, const char*> satirlar[] = {
            {1, "120.01.100", "KORKMAZ OTOMOTİV"}, {2, "120.01.010", "ZEYTİN OTO"},
            {3, "120.01.016", "CEYLAN OTO"},       {4, "120.01.001", "CEYLAN OTO"},
            {5, "120.02.010", "KOÇ OTOMOTİV"},     {6, "120.01.005", "ŞAHİN PARÇA"}};
        for (const auto& [no, kod, ad] : satirlar) {
            const int r = t.satirEkle();
            t.setTamsayi(r, 0, no);
            t.setMetin(r, 1, QString::fromUtf8(kod));
            t.setMetin(r, 2, QString::fromUtf8(ad));
            // The balance is derived from the number, 63 for customer 6, so a balance that lands
            // on the wrong row shows. Customer 3 gets none, to see that a null cell moves with its
            // row as well.
            if (no != 3) t.setOndalik(r, 3, no * 10.5);
        }
        carileriSirala(t, aranan);
        QStringList sira;
        for (int r = 0; r < t.satirSayisi(); ++r)
            sira << t.metin(r, 1);
        QCOMPARE(sira, kodlar);
        // Whole rows move: a customer keeps its number, name and balance (a null one too).
        for (int r = 0; r < t.satirSayisi(); ++r) {
            // The numbers run from 1 in the order of the array, so no - 1 finds the source row
            // wherever sorting has put the customer.
            const int no = t.tamsayi(r, 0);
            QCOMPARE(t.metin(r, 1), QString::fromUtf8(std::get<1>(satirlar[no - 1])));
            QCOMPARE(t.bosDeger(r, 3), no == 3);
            if (no != 3) QCOMPARE(t.ondalik(r, 3), no * 10.5);
        }
    }

    void cariliBasliklar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("ad ve kod") << "KORKMAZ OTOMOTİV LTD. ŞTİ."
                                   << "120.01.016"
                                   << "Bakiye Siparişler — KORKMAZ OTOMOTİV LTD. ŞTİ. (120.01.016)";
        // A code of blanks counts as missing, and the parentheses go with it.
        QTest::newRow("kodsuz") << "KORKMAZ OTOMOTİV"
                                << " "
                                << "Bakiye Siparişler — KORKMAZ OTOMOTİV";
        // Without a name the title stays bare: the code alone is not shown.
        QTest::newRow("adsız") << ""
                               << "120.01.016"
                               << "Bakiye Siparişler";
    }
    void cariliBasliklar() {
        QFETCH(QString, ad);
        QFETCH(QString, kod);
        QFETCH(QString, baslik);
        QCOMPARE(cariliBaslik(QStringLiteral("Bakiye Siparişler"), ad, kod), baslik);
    }

    void hareketTurleri() {
        QFETCH(QString, tur);
        QFETCH(int, pencere);
        // The table holds plain integers, so renumbering the returned type fails here even when
        // the texts still map to the same kinds.
        QCOMPARE(static_cast<int>(HareketTuruBul(tur)), pencere);
    }

    void siparisToplamlari_data() {
        QTest::addColumn<QList<double>>("tutarlar");  // TUTAR, INDIRIMTUTAR, KDV per line
        QTest::addColumn<QList<double>>("beklenen");  // toplam, indirim, net, vergi, genel
        // Each addition is rounded: three times 0.004 stays 0.
        QTest::newRow("üç kere 0.004") << QList<double>{0.004, 0, 18, 0.004, 0, 18, 0.004, 0, 18}
                                       << QList<double>{0, 0, 0, 0, 0};
        // Tax is taken line by line from the discounted amount: (100 - 10) at 20 % is 18 and 50 at
        // 10 % is 5, together 23. Net is 150 - 10 = 140 and the grand total 140 + 23 = 163.
        QTest::newRow("satırın kendi oranı")
            << QList<double>{100, 10, 20, 50, 0, 10} << QList<double>{150, 10, 140, 23, 163};
        QTest::newRow("boş sipariş") << QList<double>{} << QList<double>{0, 0, 0, 0, 0};
    }
    void siparisToplamlari() {
        QFETCH(QList<double>, tutarlar);
        QFETCH(QList<double>, beklenen);
        BellekTablo t;
        const int tu = t.sutunEkle({QStringLiteral("TUTAR"), dbx::Double});
        const int in = t.sutunEkle({QStringLiteral("INDIRIMTUTAR"), dbx::Double});
        const int kd = t.sutunEkle({QStringLiteral("KDV"), dbx::Double});
        // Three numbers make one order line. The bound i + 2 keeps the reads inside the list and
        // leaves the table without rows for an empty one.
        for (int i = 0; i + 2 < tutarlar.size(); i += 3) {
            const int r = t.satirEkle();
            t.setOndalik(r, tu, tutarlar[i]);
            t.setOndalik(r, in, tutarlar[i + 1]);
            t.setOndalik(r, kd, tutarlar[i + 2]);
        }
        // Rounding only at the end would fail the 0.004 case: the sum 0.012 would become 0.01
        // instead of 0.
        const ToplamBlogu b = velmora::satirlarinToplami(t);
        QCOMPARE(b.toplam, beklenen[0]);
        QCOMPARE(b.indirim, beklenen[1]);
        QCOMPARE(b.net, beklenen[2]);
        QCOMPARE(b.vergi, beklenen[3]);
        QCOMPARE(b.genel, beklenen[4]);
    }

    void alaninNotu_data() {
        QTest::addColumn<QString>("bizim");
        QTest::addColumn<QString>("satici");
        QTest::addColumn<QString>("metin");
        QTest::newRow("not yok") << "Hazırlandı"
                                 << ""
                                 << "Hazırlandı";
        QTest::newRow("boşluk not sayılmaz") << "Hazırlandı"
                                             << "   "
                                             << "Hazırlandı";
        // Blanks decide only whether there is a note. One that has text is added as it stands,
        // with its leading and trailing space.
        QTest::newRow("ayraçla eklenir")
            << "Hazırlandı"
            << " Pazartesi gönder "
            << "Hazırlandı\n----------------------\nSatıcı Notu:\n Pazartesi gönder ";
        // With no text of our own the separator comes first, without a line break before it.
        QTest::newRow("yalnız satıcı notu") << ""
                                            << "Acil"
                                            << "----------------------\nSatıcı Notu:\nAcil";
    }
    void alaninNotu() {
        QFETCH(QString, bizim);
        QFETCH(QString, satici);
        QFETCH(QString, metin);
        QCOMPARE(velmora::alaninNotu(bizim, satici), metin);
    }

    void saticiTipleri() {
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments. Only types 1 and 2 count as salespeople; the neighbours 0 and 3 mark the
        // limits.
        QCOMPARE((QList<bool>{saticiMi(0), saticiMi(1), saticiMi(2), saticiMi(3), saticiMi(4)}),
                 (QList<bool>{false, true, true, false, false}));
    }

    // A part as it is today: gone, out of stock, or at another price.
    void bugunkuHali_data() {
        QTest::addColumn<bool>("var");
        QTest::addColumn<int>("durum");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<bool>("bulundu");
        QTest::addColumn<bool>("yok");
        QTest::addColumn<bool>("degisti");
        QTest::newRow("aynı") << true << 1 << 100.0 << true << false << false;
        // 100.004 rounds to the old price of 100,00, so no change is reported.
        QTest::newRow("yarım kuruş aynı sayılır") << true << 1 << 100.004 << true << false << false;
        QTest::newRow("fiyatı değişmiş") << true << 1 << 111.0 << true << false << true;
        QTest::newRow("stokta yok") << true << 0 << 100.0 << true << true << false;
        // A part that is gone reports neither "out of stock" nor a price change; the three
        // outcomes stay apart.
        QTest::newRow("artık yok") << false << 1 << 0.0 << false << false << false;
    }

    // The net price decides, not the list price: a discount that went from 20 % to 5 % at
    // the same price is a change the summary names, with the old and new net.
    void netDegisimi_data() {
        QTest::addColumn<double>("eskiFiyat");
        QTest::addColumn<double>("eskiIndirim");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("indirim");
        QTest::addColumn<QString>("satir");  // the summary's line (empty: not asked)
        QTest::addColumn<bool>("degisti");
        QTest::newRow("indirim düştü")
            << 100.0 << 20.0 << 100.0 << 5.0 << "BALATA: net 80,00 → 95,00 (indirim %20,00 → %5,00)"
            << true;
        // The parentheses name only what differs: the discount is 0 on both sides and is left out.
        QTest::newRow("fiyat arttı")
            << 9.5 << 0.0 << 11.0 << 0.0 << "BALATA: net 9,50 → 11,00 (fiyat 9,50 → 11,00)" << true;
        // 100 less 10 % and 120 less 25 % are both 90: the net did not change.
        QTest::newRow("net aynı kaldı")
            << 100.0 << 10.0 << 120.0 << 25.0
            << "BALATA: net 90,00 → 90,00 (fiyat 100,00 → 120,00, indirim %10,00 → %25,00)"
            << false;
        QTest::newRow("aynı") << 100.0 << 10.0 << 100.0 << 10.0 << QString() << false;
        // 9,50 at 5 % is 9,025, rounded 9,03, as the cart rounds it; 9,504 gives 9,03 too.
        QTest::newRow("yuvarlamada aynı") << 9.5 << 5.0 << 9.504 << 5.0 << QString() << false;
    }
    void netDegisimi() {
        QFETCH(double, eskiFiyat);
        QFETCH(double, eskiIndirim);
        QFETCH(double, fiyat);
        QFETCH(double, indirim);
        QFETCH(QString, satir);
        KopyaSatiri s;
        s.adi = QStringLiteral("BALATA");
        // bugunkuHali is not called in this test, so the mark that the part was found is set by
        // hand.
        s.bulundu = true;
        s.eskiFiyat = eskiFiyat;
        s.eskiIndirim = eskiIndirim;
        s.fiyat = fiyat;
        s.indirim = indirim;
        QFETCH(bool, degisti);
        QCOMPARE(s.fiyatDegisti(), degisti);
        // The flag is checked for each row, the text only where the row gives one.
        if (!satir.isEmpty()) QCOMPARE(velmora::netDegisimi(s), satir);
    }
    void bugunkuHali() {
        QFETCH(bool, var);
        QFETCH(int, durum);
        QFETCH(double, fiyat);
        QFETCH(bool, bulundu);
        QFETCH(bool, yok);
        QFETCH(bool, degisti);
        KopyaSatiri s;
        s.stokno = 7;
        // The rows of the table are measured against this old price: 111.0 is a change, 100.004 is
        // not.
        s.eskiFiyat = 100;
        s.adi = QStringLiteral("FREN BALATASI");
        TMobilStok m;
        m.setStokNo(7);
        m.setDurum(durum);
        m.setFiyat(fiyat);
        // A null pointer stands for a part that no longer exists; in that case the values put into
        // m are not used.
        velmora::bugunkuHali(s, var ? &m : nullptr);
        QCOMPARE(s.bulundu, bulundu);
        QCOMPARE(s.yok, yok);
        QCOMPARE(s.fiyatDegisti(), degisti);
    }

    void kopyaOzeti() {
        KopyaOzeti o;
        // The lines copied are those added plus those raised: 1 + 1 = 2 of the 4. The list for
        // parts out of stock stays empty, so its heading must not appear at all.
        o.satir = 4;
        o.eklenen = 1;
        o.artirilan = 1;
        o.fiyatDegisen << QStringLiteral("A: 1,00 → 2,00");
        o.bulunamayan << QStringLiteral("B");
        const QString m = kopyaOzetMetni(o);
        QVERIFY(m.startsWith(QStringLiteral("Siparişteki 4 satırdan 2 satır sepete kopyalandı.")));
        QVERIFY(m.contains(
            QStringLiteral("Fiyatı değişenler (bugünkü fiyatla eklendi):\n  A: 1,00 → 2,00")));
        QVERIFY(m.contains(QStringLiteral("Artık bulunmayanlar (eklenmedi):\n  B")));
        QVERIFY(!m.contains(QStringLiteral("Stokta olmayanlar")));
    }
};

// This main creates a QCoreApplication, so the rules run without a display. A test that needs a
// widget cannot live in this class.
QTEST_GUILESS_MAIN(TstHesapKurallari)
#include "tst_hesapkurallari.moc"
