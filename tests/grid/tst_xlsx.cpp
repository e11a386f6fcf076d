// The workbook of today, read back by a second reader (openpyxl, through
// tests/grid/xlsx_oku.py): cells, kinds, number formats, bold header and footer, widths.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "xlsornegi.h"
#include "xlsxoku.h"
#include "xlsxyazici.h"

using namespace velmora;

// The sample of the older format's tests, with widths for the first two columns.
XlsTablo ornek(int satirSayisi) {
    XlsTablo t = xlsOrnegi(satirSayisi);
    t.sutunlar[0].genislik = 30;
    t.sutunlar[1].genislik = 8;
    return t;
}

class TstXlsx : public QObject {
    Q_OBJECT
    QTemporaryDir dizin_;

  private slots:
    void okunur() {
        const QString yol = dizin_.filePath(QStringLiteral("sepet.xlsx"));
        QCOMPARE(xlsxYaz(ornek(3), yol), 0);
        const XlsxOkunan o = xlsxOku(yol);
        QCOMPARE(o.sayfalar, 1);
        QCOMPARE(o.satirlar.size(), 5);
        // The header: bold captions.
        const QStringList basliklar{"Stok Açıklama", "Miktar", "Net Tutar", "Sipariş Tarihi"};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(o.deger(0, c).toString(), basliklar[c]);
            QVERIFY(o.kalin(0, c));
        }
        QCOMPARE(o.deger(1, 0).toString(), QStringLiteral("FREN BALATASI ÖN ĞÜŞİÇ 0"));
        QVERIFY(!o.kalin(1, 0));
        QCOMPARE(o.tur(3, 1), QStringLiteral("n"));
        QCOMPARE(o.deger(3, 1).toDouble(), 3.0);
        QCOMPARE(o.deger(3, 2).toDouble(), 21.0);
        QCOMPARE(o.bicim(3, 2), QStringLiteral("#,###,##0.00"));
        QCOMPARE(o.tur(2, 3), QStringLiteral("d"));
        QCOMPARE(o.deger(2, 3).toString(), QStringLiteral("2026-12-02"));
        // The footer: bold, the sum in its column's format, an empty cell where it has nothing.
        QCOMPARE(o.deger(4, 0).toString(), QStringLiteral("3 satır"));
        QVERIFY(o.kalin(4, 0));
        QVERIFY(o.hucre(4, 1).isNull());
        QCOMPARE(o.deger(4, 2).toDouble(), 12345.67);
        QVERIFY(o.kalin(4, 2));
        QCOMPARE(o.bicim(4, 2), QStringLiteral("#,###,##0.00"));
        // Widths as given, with the 5 pixels of padding a spreadsheet adds to 7-pixel digits:
        // 30 -> (210 + 5) / 7 = 30.714..., kept in 1/256: 7862 / 256.
        QCOMPARE(o.genislikler[QStringLiteral("A")].toDouble(), 7862 / 256.0);
        QCOMPARE(o.genislikler[QStringLiteral("B")].toDouble(), 2230 / 256.0);
        QVERIFY(!o.genislikler.contains(QStringLiteral("C")));
    }

    // A count in the footer is a whole number in the general format, even under a date.
    void altSatirdaSayim() {
        XlsTablo t = ornek(2);
        t.altSatir = {QVariant(), QVariant(), QVariant(), QVariant(qint64(2))};
        const QString yol = dizin_.filePath(QStringLiteral("sayim.xlsx"));
        xlsxYaz(t, yol);
        const XlsxOkunan o = xlsxOku(yol);
        QCOMPARE(o.tur(3, 3), QStringLiteral("n"));
        QCOMPARE(o.deger(3, 3).toDouble(), 2.0);
        QCOMPARE(o.bicim(3, 3), QStringLiteral("General"));
        QVERIFY(o.kalin(3, 3));
    }

    // Texts cut at 32,767 characters (and counted), pairs kept whole, numbers that are none
    // left empty, -0 written as 0.
    void hucreler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("sayi");
        QTest::addColumn<QString>("beklenenMetin");
        QTest::addColumn<QVariant>("beklenenSayi");  // invalid: an empty cell
        QTest::addColumn<int>("kesilen");
        QTest::newRow("kesilen") << QString(70000, QLatin1Char('x')) << 1.5
                                 << QString(32767, QLatin1Char('x')) << QVariant(1.5) << 1;
        const QString emoji = QStringLiteral("a") + QString::fromUtf8("😀").repeated(8000);
        QTest::newRow("emoji dolu") << emoji << -0.0 << emoji << QVariant(0.0) << 0;
        QTest::newRow("NaN") << QStringLiteral("YAĞ FİLTRESİ") << qQNaN()
                             << QStringLiteral("YAĞ FİLTRESİ") << QVariant() << 0;
        QTest::newRow("sonsuz") << QStringLiteral("satır\tbir\nsatır iki") << -qInf()
                                << QStringLiteral("satır\tbir\nsatır iki") << QVariant() << 0;
        QTest::newRow("XML imleri") << QStringLiteral("<b>&amp;\"'</b>") << 1e15
                                    << QStringLiteral("<b>&amp;\"'</b>") << QVariant(1e15) << 0;
    }
    void hucreler() {
        QFETCH(QString, metin);
        QFETCH(double, sayi);
        QFETCH(QString, beklenenMetin);
        QFETCH(QVariant, beklenenSayi);
        QFETCH(int, kesilen);
        XlsTablo t;
        t.sutunlar = {{QStringLiteral("Açıklama"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("Tutar"), XlsSutunu::Tur::Sayi, {}}};
        t.satirlar.push_back({metin, sayi});
        const QString yol = dizin_.filePath(QStringLiteral("hucre.xlsx"));
        QCOMPARE(xlsxYaz(t, yol), kesilen);
        const XlsxOkunan o = xlsxOku(yol);
        QCOMPARE(o.satirlar.size(), 2);
        QCOMPARE(o.deger(1, 0).toString(), beklenenMetin);
        if (beklenenSayi.isValid()) {
            QCOMPARE(o.tur(1, 1), QStringLiteral("n"));
            QCOMPARE(o.deger(1, 1).toDouble(), beklenenSayi.toDouble());
        } else {
            QVERIFY(o.satirlar[1].toArray().size() < 2 || o.hucre(1, 1).isNull());
        }
    }

    void satirKaynagi() {
        // Rows from a source come after the listed ones, each cell from its typed value.
        XlsTablo t = ornek(1);
        t.altSatir.clear();
        t.kaynakSatirSayisi = 2;
        t.satirYaz = [](int r, XlsSatirYazici& y) {
            if (r == 0) {
                y.metin(0, std::string_view("YAĞ FİLTRESİ"));
                y.sayi(1, 7);
                y.sayi(2, qQNaN());
                y.tarih(3, 46000.5);
                y.sayi(9, 1);  // no such column: nothing
            } else {
                y.metin(0, QStringLiteral("HAVA FİLTRESİ"));
                y.deger(1, QVariant(2.5));
                y.tarih(3, 1e300);  // no date: an empty cell
                y.deger(-1, QVariant(1));
            }
        };
        const QString yol = dizin_.filePath(QStringLiteral("kaynak.xlsx"));
        QCOMPARE(xlsxYaz(t, yol), 0);
        const XlsxOkunan o = xlsxOku(yol);
        QCOMPARE(o.satirlar.size(), 4);
        QCOMPARE(o.deger(2, 0).toString(), QStringLiteral("YAĞ FİLTRESİ"));
        QCOMPARE(o.deger(2, 1).toDouble(), 7.0);
        QVERIFY(o.hucre(2, 2).isNull());
        // Day 46000 is 9 December 2025; its half is noon.
        QCOMPARE(o.tur(2, 3), QStringLiteral("d"));
        QCOMPARE(o.deger(2, 3).toString(), QStringLiteral("2025-12-09 12:00:00"));
        QCOMPARE(o.deger(3, 0).toString(), QStringLiteral("HAVA FİLTRESİ"));
        QCOMPARE(o.deger(3, 1).toDouble(), 2.5);
        QVERIFY(o.satirlar[3].toArray().size() < 4 || o.hucre(3, 3).isNull());
    }

    // A write that fails leaves the file that was there as it was, and nothing beside it.
    void hatadaEskiDosyaKalir() {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(QStringLiteral("sepet.xlsx"));
        xlsxYaz(ornek(5), yol);
        XlsTablo t = ornek(1);
        t.kaynakSatirSayisi = 3;
        t.satirYaz = [](int r, XlsSatirYazici& y) {
            if (r == 2) throw std::runtime_error("kaynak okunamadı");
            y.sayi(1, r);
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xlsxYaz(t, yol));
        QCOMPARE(xlsxOku(yol).satirlar.size(), 7);
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("sepet.xlsx")});
        // A folder that is not there: the message names the file.
        try {
            xlsxYaz(ornek(1), QStringLiteral("/olmayan/klasor/sepet.xlsx"));
            QFAIL("no error");
        } catch (const std::runtime_error& e) {
            QVERIFY2(
                QString::fromUtf8(e.what()).contains(QStringLiteral("/olmayan/klasor/sepet.xlsx")),
                e.what());
        }
    }

    void dosyaAdi_data() {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("xls") << "/tmp/sepet.xls"
                             << "/tmp/sepet.xlsx";
        QTest::newRow("uzantısız") << "/tmp/sepet"
                                   << "/tmp/sepet.xlsx";
        QTest::newRow("iki nokta") << "/tmp/a.b.csv"
                                   << "/tmp/a.b.xlsx";
        QTest::newRow("zaten xlsx") << "/tmp/sepet.xlsx"
                                    << "/tmp/sepet.xlsx";
    }
    void dosyaAdi() {
        QFETCH(QString, secilen);
        QFETCH(QString, beklenen);
        QCOMPARE(xlsxDosyaAdi(secilen), beklenen);
    }

    void sinirlar() {
        XlsTablo t;
        t.sutunlar.resize(16385);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 xlsxYaz(t, dizin_.filePath(QStringLiteral("genis.xlsx"))));
        t.sutunlar.resize(1);
        // 1,048,576 rows and a header: one too many; refused before anything is written.
        t.kaynakSatirSayisi = 1048576;
        t.satirYaz = [](int, XlsSatirYazici&) {};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 xlsxYaz(t, dizin_.filePath(QStringLiteral("uzun.xlsx"))));
        QVERIFY(!QFile::exists(dizin_.filePath(QStringLiteral("uzun.xlsx"))));
    }
};

QTEST_GUILESS_MAIN(TstXlsx)
#include "tst_xlsx.moc"
