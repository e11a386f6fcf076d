// The in-memory table and the copy of a table answer into it.
#include <simdjson.h>

#include <QTest>

#include "bellektablo.h"
#include "degerler.h"
#include "tablokodu.h"

using namespace velmora;

namespace {
// Parses a table answer and copies it into `t`, as a command's caller does.
void doldur(const std::string& json, BellekTablo& t) {
    // The parser, the padded text and the reader must all live until the copy is done: simdjson's
    // elements point into the parser's buffers, and its parser reads a little past the end of the
    // text, which the padded string allows for. That is why the parse and the copy share this
    // function and no reader is handed back.
    simdjson::dom::parser p;
    simdjson::padded_string metin(json);
    auto okuyucu = TabloOkuyucu::olustur(p.parse(metin).value());
    TabloKopyala(okuyucu, t);
}

// Three rows chosen for their contrasts: row 0 has a value in every column, row 1 has only its
// number and six nulls, row 2 has edge values (quotes that JSON must escape, a negative decimal, a
// zero date, an empty blob). Several tests check these cells by position, so a change here has to
// be followed there.
std::string ornekTablo() {
    TabloYazici y({{"STOKNO", dbx::Int32},
                   {"ADI", dbx::WideString},
                   {"FIYAT", dbx::Double},
                   {"TARIH", dbx::DateTime},
                   {"VAR", dbx::Boolean},
                   {"BUYUK", dbx::Int64},
                   {"RESIM", dbx::BinaryBlob}});
    // The date travels as a day count: 46000.5 is read back as 9 December 2025, 12:00, the half
    // being noon. 9000000000 does not fit 32 bits, so it shows that the wide column is not
    // narrowed. The blob's length is given because its last byte is zero; taken as a C string it
    // would end after two bytes.
    y.tamsayi(0, 1), y.metin(0 + 1, std::string_view("FREN BALATASI ÖN")), y.ondalik(2, 1234567.5),
        y.ondalik(3, 46000.5), y.mantiksal(4, true), y.tamsayi(5, 9000000000LL),
        y.ikili(6, std::string_view("\xff\xd8\x00", 3));
    y.satirBitti();
    y.tamsayi(0, 2), y.bos(1), y.bos(2), y.bos(3), y.bos(4), y.bos(5), y.bos(6);
    y.satirBitti();
    // The empty view in column 6 is an empty blob, not a null as in the row before; the copy has
    // to keep the two apart.
    y.tamsayi(0, 3), y.metin(1, std::string_view("YAĞ FİLTRESİ \"özel\"")), y.ondalik(2, -0.5),
        y.ondalik(3, 0), y.mantiksal(4, false), y.tamsayi(5, -1), y.ikili(6, std::string_view());
    y.satirBitti();
    return y.bitir();
}

// 2,000 rows x 40 columns: large enough that its columns are filled on two threads. Column c
// is an integer, a text, a decimal or a yes/no as c % 4 is 0, 1, 2 or 3; a cell is null where
// (row + column) % 7 == 0; row 1234 of an integer column holds 900000000 + its column, a
// number no other cell holds.
constexpr int kBuyukSatir = 2000, kBuyukSutun = 40;
bool buyukBos(int r, int c) {
    return (r + c) % 7 == 0;
}
// Ordinary cells go no higher than 1999 x 40 + 36 = 79996, so the numbers of row 1234 can be found
// in the JSON by a plain text search. buyukTablodaBozukDeger depends on that.
qint64 buyukTamsayi(int r, int c) {
    return r == 1234 ? 900000000 + c : r * kBuyukSutun + c;
}
std::string buyukTablo() {
    std::vector<SutunTanimi> sutunlar;
    const int turler[] = {dbx::Int32, dbx::WideString, dbx::Double, dbx::Boolean};
    for (int c = 0; c < kBuyukSutun; ++c)
        sutunlar.push_back({QStringLiteral("S%1").arg(c), turler[c % 4]});
    TabloYazici y(sutunlar);
    for (int r = 0; r < kBuyukSatir; ++r) {
        for (int c = 0; c < kBuyukSutun; ++c) {
            if (buyukBos(r, c)) {
                y.bos(c);
                continue;
            }
            switch (c % 4) {
                case 0:
                    y.tamsayi(c, buyukTamsayi(r, c));
                    break;
                case 1:
                    y.metin(c, QStringLiteral("Ş%1-%2").arg(c).arg(r));
                    break;
                case 2:
                    // Quarters are exact in binary, so the tests may compare these decimals with
                    // == and need no tolerance.
                    y.ondalik(c, r + c / 4.0);
                    break;
                case 3:
                    // The columns of this case are all odd, so the value is true in even rows and
                    // false in odd ones.
                    y.mantiksal(c, (r + c) % 2 == 1);
                    break;
            }
        }
        y.satirBitti();
    }
    return y.bitir();
}
}  // namespace

// Qt Test calls the private slots one by one, and a slot whose name ends in _data first supplies
// the rows its namesake runs with. The class has no fields: every test builds its own tables, so
// the order of the tests carries no values from one to the next.
class TstBellekTablo : public QObject {
    Q_OBJECT
  private slots:
    void kopyaDegerleriVeBoslari() {
        BellekTablo t(QStringLiteral("stok"));
        doldur(ornekTablo(), t);
        QCOMPARE(t.sutunSayisi(), 7);
        QCOMPARE(t.satirSayisi(), 3);
        QCOMPARE(t.sutun(1).ad, QStringLiteral("ADI"));
        QCOMPARE(t.sutun(2).tur(), SutunTuru::Ondalik);
        // The column was defined as FIYAT: the lookup ignores case, and a name that is not there
        // gives -1, not an error.
        QCOMPARE(t.sutunBul(u"fiyat"), 2);
        QCOMPARE(t.sutunBul(u"YOK"), -1);

        QCOMPARE(t.tamsayi(0, 0), 1);
        QCOMPARE(t.metin(0, 1), QStringLiteral("FREN BALATASI ÖN"));
        QCOMPARE(t.ondalik(0, 2), 1234567.5);
        QCOMPARE(t.deger(0, 3).toDateTime(), QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
        QVERIFY(t.mantiksal(0, 4));
        QCOMPARE(t.buyukTamsayi(0, 5), 9000000000LL);
        QCOMPARE(t.deger(0, 6).toByteArray(), QByteArray("\xff\xd8\x00", 3));

        // Starts at 1 because column 0 is the one cell of this row that holds a value.
        for (int c = 1; c < 7; ++c) {
            QVERIFY(t.bosDeger(1, c));
            QVERIFY(t.deger(1, c).isNull());
        }
        QVERIFY(!t.bosDeger(1, 0));
        QCOMPARE(t.metin(2, 1), QStringLiteral("YAĞ FİLTRESİ \"özel\""));
        QVERIFY(!t.bosDeger(2, 6));
        QCOMPARE(t.deger(2, 6).toByteArray(), QByteArray());
        // After a fill the current row is the first one; with no rows it is -1, as
        // bosCevapSutunlariKorur checks.
        QCOMPARE(t.gecerliSatir(), 0);
    }

    void bosCevapSutunlariKorur() {
        BellekTablo t;
        // No row is ever finished, so the answer has column definitions and empty value arrays.
        TabloYazici y({{"SIRANO", dbx::Int32}, {"ACIKLAMA", dbx::WideString}});
        doldur(y.bitir(), t);
        QCOMPARE(t.sutunSayisi(), 2);
        QCOMPARE(t.satirSayisi(), 0);
        QVERIFY(t.bosMu());
        QCOMPARE(t.gecerliSatir(), -1);
    }

    void ikinciDoldurmaIlkiniSiler() {
        BellekTablo t;
        doldur(ornekTablo(), t);
        TabloYazici y({{"KOD", dbx::WideString}});
        y.metin(0, std::string_view("X"));
        y.satirBitti();
        doldur(y.bitir(), t);
        QCOMPARE(t.sutunSayisi(), 1);
        QCOMPARE(t.satirSayisi(), 1);
        QCOMPARE(t.metin(0, 0), QStringLiteral("X"));
    }

    void uzayanMetinlerKorunur() {
        // The first values are short and the later ones long (past 127 and 16,383 bytes,
        // where a length takes another byte): the texts' room grows on the way and every
        // text reads back whole, the nulls between them too.
        TabloYazici y({{"NO", dbx::Int32}, {"ADI", dbx::WideString}});
        // Gives the same text for the same i, so the writing loop and the checking loop need no
        // stored copy. Up to 99 it is one letter; from 100 on, multiples of 7 are empty, the
        // others 128 bytes below 150 and 20,000 bytes from there.
        const auto metin = [](int i) {
            if (i < 100) return std::string(1, static_cast<char>('A' + i % 26));
            if (i % 7 == 0) return std::string();
            return std::string(static_cast<std::size_t>(i < 150 ? 128 : 20000),
                               static_cast<char>('a' + i % 26));
        };
        for (int i = 0; i < 300; ++i) {
            y.tamsayi(0, i);
            if (i % 11 == 5)
                y.bos(1);
            else
                y.metin(1, std::string_view(metin(i)));
            y.satirBitti();
        }
        BellekTablo t;
        doldur(y.bitir(), t);
        QCOMPARE(t.satirSayisi(), 300);
        for (int i = 0; i < 300; ++i) {
            // Only i % 11 == 5 makes a null. An empty text, such as row 140, must come back as a
            // value of length zero.
            QCOMPARE(t.bosDeger(i, 1), i % 11 == 5);
            if (i % 11 != 5) QCOMPARE(t.utf8(i, 1), std::string_view(metin(i)));
        }
        // One row of each kind by hand: 160 is past 150 and no multiple of 7, 101 lies in the
        // 128-byte range, and 140 = 7 x 20 is empty. None of them leaves 5 when divided by 11, so
        // none is null.
        QCOMPARE(t.utf8(160, 1).size(), std::size_t{20000});
        QCOMPARE(t.utf8(101, 1).size(), std::size_t{128});
        QCOMPARE(t.utf8(140, 1), std::string_view());
    }

    void birakilanBellekYenidenKullanilir() {
        // Large tables give their storage back for the next fill: a table filled in storage
        // that another one left holds its own values and nulls only.
        const int n = 20000;
        // With false every row is full and its text long; with true the odd rows are null and the
        // texts short. The constants 7 and 99.0 stand out if they show through in the second
        // table.
        const auto yaz = [n](bool ikinci) {
            TabloYazici y({{"NO", dbx::Int32}, {"KOD", dbx::WideString}, {"FIYAT", dbx::Double}});
            for (int r = 0; r < n; ++r) {
                if (ikinci && r % 2) {
                    y.bos(0), y.bos(1), y.bos(2);
                } else {
                    y.tamsayi(0, ikinci ? r : 7);
                    y.metin(1, ikinci ? QStringLiteral("K%1").arg(r)
                                      : QStringLiteral("ESKİ DEĞER %1 ÇOK DAHA UZUN").arg(r));
                    y.ondalik(2, ikinci ? r * 0.5 : 99.0);
                }
                y.satirBitti();
            }
            return y.bitir();
        };
        {
            // The inner block matters: this table must be destroyed before the next one is filled,
            // or there would be no storage given back to take over.
            BellekTablo eski;
            doldur(yaz(false), eski);
            QCOMPARE(eski.metin(n - 1, 1),
                     QStringLiteral("ESKİ DEĞER %1 ÇOK DAHA UZUN").arg(n - 1));
        }
        BellekTablo t;
        doldur(yaz(true), t);
        QCOMPARE(t.satirSayisi(), n);
        for (int r = 0; r < n; ++r) {
            if (r % 2) {
                QVERIFY(t.bosDeger(r, 0) && t.bosDeger(r, 1) && t.bosDeger(r, 2));
                // A null text must also read as empty, so that the old text of this row cannot be
                // seen through the plain getter.
                QCOMPARE(t.metin(r, 1), QString());
            } else {
                QVERIFY(!t.bosDeger(r, 0));
                QCOMPARE(t.tamsayi(r, 0), r);
                QCOMPARE(t.metin(r, 1), QStringLiteral("K%1").arg(r));
                QCOMPARE(t.ondalik(r, 2), r * 0.5);
            }
        }
        // The other way round: longer texts into the storage the short ones left.
        doldur(yaz(false), t);
        // A sample of 21 rows, 0 to 19940. The step is odd, so it lands on even rows and odd ones
        // in turn, and the odd ones were null in the fill before.
        for (int r = 0; r < n; r += 997)
            QCOMPARE(t.metin(r, 1), QStringLiteral("ESKİ DEĞER %1 ÇOK DAHA UZUN").arg(r));
    }

    void gidisDonus() {
        BellekTablo t;
        doldur(ornekTablo(), t);
        BellekTablo geri;
        // Table to wire form and back: the comparison goes through deger(), so it covers all seven
        // column types and the nulls of row 1.
        doldur(TabloYazici::tablodan(t), geri);
        QCOMPARE(geri.satirSayisi(), t.satirSayisi());
        for (int r = 0; r < t.satirSayisi(); ++r)
            for (int c = 0; c < t.sutunSayisi(); ++c)
                QCOMPARE(geri.deger(r, c), t.deger(r, c));
    }

    void onAltiMilyonSatir() {
        // simdjson counts an array's values up to 16,777,215 and then stops: a column of
        // 16,777,216 values is counted one by one, filled whole, and columns whose lengths
        // differ past that count are refused, not copied past the end of the storage.
        constexpr std::size_t n = 0xFFFFFF + 1;
        // Writes an array of `adet` one-digit numbers, all zero but the last: sutun(3, '7') gives
        // [0,0,7]. The text takes 2 x adet + 1 bytes, so the reserve is enough and a string this
        // long is not moved as it grows.
        auto sutun = [](std::size_t adet, char son) {
            std::string v;
            v.reserve(2 * adet + 2);
            v += '[';
            for (std::size_t i = 0; i + 1 < adet; ++i)
                v += "0,";
            v += son;
            v += ']';
            return v;
        };
        {
            BellekTablo t;
            doldur(R"({"table":[["A",6]],"A":)" + sutun(n, '7') + "}", t);
            QCOMPARE(t.satirSayisi(), int(n));
            // The 7 is the very last value, so reading it shows that the fill went past the point
            // where simdjson's own count stops.
            QCOMPARE(t.tamsayi(int(n) - 1, 0), 7);
        }
        BellekTablo t;
        // Here A has 16,777,216 values and B one more. simdjson's count is the same for both, so
        // only a real count can tell them apart.
        QVERIFY_THROWS_EXCEPTION(
            SunucuHatasi, doldur(R"({"table":[["A",6],["B",6]],"A":)" + sutun(n, '1') + R"(,"B":)" +
                                     sutun(n + 1, '1') + "}",
                                 t));
        QCOMPARE(t.satirSayisi(), 0);
    }

    void bomKorunur_data() {
        QTest::addColumn<QString>("metin");
        const QChar bom(0xFEFF);
        // QString::fromUtf8 drops a mark at the start of its input. Two or three marks in a row
        // also show up a repair that puts back only one.
        QTest::newRow("one mark") << bom + QStringLiteral("x");
        QTest::newRow("two marks") << QString(2, bom) + QStringLiteral("x");
        QTest::newRow("only marks") << QString(3, bom);
        QTest::newRow("a mark inside") << QStringLiteral("x") + bom + QStringLiteral("y");
    }

    void bomKorunur() {
        // A text cell that starts with byte-order marks keeps every one through the wire form.
        QFETCH(QString, metin);
        BellekTablo t;
        t.sutunEkle({QStringLiteral("A"), dbx::WideString});
        // satirEkle returns the index of the row it adds, which is used at once as the row to
        // write.
        t.setMetin(t.satirEkle(), 0, metin);
        BellekTablo geri;
        doldur(TabloYazici::tablodan(t), geri);
        // The text getter and the variant getter are both checked, so neither may lose a mark.
        QCOMPARE(geri.metin(0, 0), metin);
        QCOMPARE(geri.deger(0, 0).toString(), metin);
    }

    void ileriOkuma() {
        // The parser and the text are kept here, not in doldur, because the reader is used step by
        // step and needs both to the end of the test.
        simdjson::dom::parser p;
        simdjson::padded_string metin(ornekTablo());
        auto o = TabloOkuyucu::olustur(p.parse(metin).value());
        QCOMPARE(o.satirSayisi(), 3);
        QVERIFY(o.sonraki());
        QCOMPARE(o.deger(1).toString(), QStringLiteral("FREN BALATASI ÖN"));
        QVERIFY(o.sonraki());
        QVERIFY(o.deger(1).isNull());
        // A copy from here gives the current row and the rest.
        BellekTablo t;
        TabloKopyala(o, t);
        QCOMPARE(t.satirSayisi(), 2);
        QCOMPARE(t.tamsayi(0, 0), 2);
        // The copy has used up the reader, so there is no row left to step to.
        QVERIFY(!o.sonraki());
        // Once made invalid, the reader answers with an exception even to a question as simple as
        // its row count.
        o.gecersizKil();
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, o.satirSayisi());
    }

    void bozukTablolar_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("table yok") << R"({"A":[1]})";
        QTest::newRow("değerler yok") << R"({"table":[["A",6,0,0,0,0,0]]})";
        QTest::newRow("farklı uzunluk") << R"({"table":[["A",6],["B",6]],"A":[1,2],"B":[1]})";
        QTest::newRow("tamsayıda metin") << R"({"table":[["A",6]],"A":["x"]})";
        // 3000000000 is above 2,147,483,647, the largest signed 32-bit integer; it must be
        // refused, not wrapped round.
        QTest::newRow("tamsayı taşıyor") << R"({"table":[["A",6]],"A":[3000000000]})";
        QTest::newRow("metinde sayı") << R"({"table":[["A",26]],"A":[1]})";
        QTest::newRow("bozuk onaltılık") << R"({"table":[["A",33]],"A":["zz"]})";
        QTest::newRow("tanım eksik") << R"({"table":[["A"]],"A":[1]})";
    }
    void bozukTablolar() {
        // The row reader refuses what the copy refuses, value by value.
        {
            QFETCH(QString, json);
            const std::string metin = json.toStdString();
            simdjson::dom::parser p;
            simdjson::padded_string ps(metin);
            simdjson::dom::element kok;
            // get() returns an error code, zero on success, so the block runs when the text is
            // valid JSON and only the table in it is wrong.
            if (!p.parse(ps).get(kok)) {
                bool reddedildi = false;
                try {
                    auto o = TabloOkuyucu::olustur(kok);
                    // The refusal may come when the reader is created, on a step or on reading a
                    // value. Every cell is read so that a fault that shows only in a value is met
                    // too.
                    while (o.sonraki())
                        for (int c = 0; c < o.sutunSayisi(); ++c)
                            (void)o.deger(c);
                } catch (const SunucuHatasi&) {
                    reddedildi = true;
                }
                QVERIFY2(reddedildi, qPrintable(json));
            }
        }
        QFETCH(QString, json);
        BellekTablo t;
        // Filled with good rows first, so that there is something a failed fill could damage.
        doldur(ornekTablo(), t);
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi, doldur(json.toStdString(), t));
        // Never half filled: a failed fill leaves the table as it was.
        QCOMPARE(t.sutunSayisi(), 7);
        QCOMPARE(t.satirSayisi(), 3);
        QCOMPARE(t.metin(2, 1), QStringLiteral("YAĞ FİLTRESİ \"özel\""));
        // The table must also still work after the failure: a row can be added, and its cells
        // start null.
        t.satirEkle();
        QCOMPARE(t.satirSayisi(), 4);
        QVERIFY(t.bosDeger(3, 1));
    }

    void buyukTabloIkiIstemde() {
        BellekTablo t;
        doldur(buyukTablo(), t);
        QCOMPARE(t.satirSayisi(), kBuyukSatir);
        QCOMPARE(t.sutunSayisi(), kBuyukSutun);
        // Worked out by hand from the rule above.
        QVERIFY(t.bosDeger(0, 0));
        // From the rule: 1 x 40 + 0 = 40 and 1999 x 40 + 36 = 79996. The decimal below is 1998 +
        // 38 / 4 = 2007.5, and the yes/no is false because 1999 + 39 is even.
        QCOMPARE(t.tamsayi(1, 0), 40);
        QCOMPARE(t.tamsayi(1999, 36), 79996);
        QCOMPARE(t.metin(1999, 37), QStringLiteral("Ş37-1999"));
        QVERIFY(t.bosDeger(1999, 38));  // 1999 + 38 = 2037 = 7 x 291
        QCOMPARE(t.ondalik(1998, 38), 2007.5);
        QVERIFY(!t.mantiksal(1999, 39));
        QCOMPARE(t.tamsayi(1234, 20), 900000020);
        // Every cell, each column whichever thread filled it.
        int yanlis = 0;
        // Wrong cells are counted, not compared with QCOMPARE, which would end the test at the
        // first one; the total shows how far a fault spreads.
        for (int r = 0; r < kBuyukSatir; ++r) {
            for (int c = 0; c < kBuyukSutun; ++c) {
                if (t.bosDeger(r, c) != buyukBos(r, c)) {
                    ++yanlis;
                    continue;
                }
                // Both sides are null here, so there is no value to compare.
                if (buyukBos(r, c)) continue;
                bool dogru = false;
                switch (c % 4) {
                    case 0:
                        dogru = t.tamsayi(r, c) == buyukTamsayi(r, c);
                        break;
                    case 1:
                        dogru = t.metin(r, c) == QStringLiteral("Ş%1-%2").arg(c).arg(r);
                        break;
                    case 2:
                        dogru = t.ondalik(r, c) == r + c / 4.0;
                        break;
                    case 3:
                        dogru = t.mantiksal(r, c) == ((r + c) % 2 == 1);
                        break;
                }
                yanlis += !dogru;
            }
        }
        QCOMPARE(yanlis, 0);
    }

    void buyukTablodaBozukDeger_data() {
        QTest::addColumn<QList<int>>("bozukSutunlar");
        QTest::newRow("first column") << QList<int>{0};
        // Columns named here must be integer ones (a multiple of 4) whose cell in row 1234 is not
        // null. Column 12 would not do: 1234 + 12 = 1246 = 7 x 178, so its number is never written
        // and the search would find nothing.
        QTest::newRow("a middle column") << QList<int>{20};
        QTest::newRow("last integer column") << QList<int>{36};
        QTest::newRow("first and last") << QList<int>{0, 36};
    }
    void buyukTablodaBozukDeger() {
        // A text where a number belongs, in row 1234 of the columns named: the fill fails as
        // a whole, whichever thread met the value, and the table keeps what it held.
        QFETCH(QList<int>, bozukSutunlar);
        std::string json = buyukTablo();
        for (int c : bozukSutunlar) {
            const std::string sayi = std::to_string(900000000 + c);
            const auto yer = json.find(sayi);
            QVERIFY(yer != std::string::npos);
            // The quotes are part of the replacement: the JSON stays valid and only the type of
            // this one value is wrong.
            json.replace(yer, sayi.size(), "\"x\"");
        }
        BellekTablo t;
        doldur(ornekTablo(), t);
        // A try block in place of the throwing macro, because the message is checked too: the
        // fault must be reported as a text met where a number was expected.
        try {
            doldur(json, t);
            QFAIL("a text in an integer column was taken");
        } catch (const SunucuHatasi& h) {
            QVERIFY2(h.mesaj().contains(QStringLiteral("sayı beklenirken")), qPrintable(h.mesaj()));
        }
        QCOMPARE(t.sutunSayisi(), 7);
        QCOMPARE(t.satirSayisi(), 3);
        QCOMPARE(t.metin(2, 1), QStringLiteral("YAĞ FİLTRESİ \"özel\""));
        // The same table without the fault fills afterwards.
        doldur(buyukTablo(), t);
        // This is the cell that the first data row spoils, now with its number back.
        QCOMPARE(t.tamsayi(1234, 0), 900000000);
    }

    void satirEkleVeDegistir() {
        BellekTablo t;
        t.sutunEkle({"SEC", dbx::Int32});
        t.sutunEkle({"ADI", dbx::WideString});
        t.sutunEkle({"TUTAR", dbx::Double});
        for (int i = 0; i < 130; ++i) {  // past two words of null bits
            const int r = t.satirEkle();
            t.setTamsayi(r, 0, i % 2);
            // Rows whose index is a multiple of 3 get no text and keep the null they started with;
            // 129 = 3 x 43 is one of them, 128 is not.
            if (i % 3) t.setMetin(r, 1, QStringLiteral("Satır %1 ğ").arg(i));
            t.setOndalik(r, 2, i * 1.5);
        }
        QCOMPARE(t.satirSayisi(), 130);
        QVERIFY(t.bosDeger(129, 1));
        QCOMPARE(t.metin(128, 1), QStringLiteral("Satır 128 ğ"));
        t.setMetin(128, 1, QStringLiteral("değişti"));
        QCOMPARE(t.metin(128, 1), QStringLiteral("değişti"));
        // An empty variant turns a cell that held a value back into a null. The row before it, 127
        // x 1.5 = 190.5, must not change.
        t.setDeger(128, 2, QVariant());
        QVERIFY(t.bosDeger(128, 2));
        QCOMPARE(t.ondalik(127, 2), 190.5);
        // A column added later starts null in every row.
        const int yeni = t.sutunEkle({"YENI", dbx::Int32});
        QVERIFY(t.bosDeger(64, yeni));
        // Walks with the table's own cursor: son() turns true only after a step past the last row.
        // Of 130 rows the 65 odd ones hold 1, row 129 among them, so a walk that stopped one row
        // early would give 64.
        t.ilk();
        int n = 0;
        while (!t.son()) {
            n += t.tamsayi(t.gecerliSatir(), 0);
            t.sonraki();
        }
        QCOMPARE(n, 65);
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TstBellekTablo)
#include "tst_bellektablo.moc"
