// A list brought in a spreadsheet file: comma-separated text, Excel 97-2003 and the
// workbook of today read back as rows of texts.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tablookuyucu.h"
#include "xlsornegi.h"
#include "xlsxyazici.h"

using namespace velmora;

namespace {
// Rows joined by '\n', cells by '|'.
QString birlestir(const std::vector<QStringList>& satirlar) {
    // A row without cells becomes an empty line and an empty cell leaves nothing between its bars,
    // so gaps stay visible in a comparison: cells "a", "", "b" give "a||b".
    QStringList s;
    for (const auto& satir : satirlar)
        s << satir.join(u'|');
    return s.join(u'\n');
}
}  // namespace

// Puts small files in one temporary folder and checks what tabloDosyasiOku makes of them: CSV
// bytes written by hand, workbooks from the project's own writers, and one made by a Python
// script. The folder lives as long as the test object, so file names are shared by all tests and a
// reused name overwrites the earlier file.
class TstTabloOkuyucu : public QObject {
    Q_OBJECT
    QTemporaryDir dizin_;

    QString dosya(const QString& ad, const QByteArray& veri) {
        const QString yol = dizin_.filePath(ad);
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly)) return {};
        // The file is closed, and its buffer flushed, when f goes out of scope; the path is usable
        // only after the return.
        f.write(veri);
        return yol;
    }

  private slots:
    void csv_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("beklenen");
        // The last CR LF ends the second row and must not add a third.
        QTest::newRow("noktalı virgül, CR LF")
            << QByteArray("kod;miktar\r\nFRN-1;2\r\n") << "kod|miktar\nFRN-1|2";
        // Spaces inside quotes are kept, a doubled quote stands for one, and the spaces around the
        // bare 3 are dropped.
        QTest::newRow("virgül, tırnaklar")
            << QByteArray("\"0 986 494 123\",2\n\"A \"\"B\"\"\", 3 \n")
            << "0 986 494 123|2\nA \"B\"|3";
        QTest::newRow("sekme, boş satır") << QByteArray("A\t1\n\nB\t2") << "A|1\n\nB|2";
        // These bytes are not valid UTF-8, so the reader has to fall back to the Turkish code
        // page.
        QTest::newRow("Windows-1254") << QByteArray("\xDE\xC7\xD0\xDD;1\n") << "ŞÇĞİ|1";
        QTest::newRow("UTF-8 imli") << QByteArray("\xEF\xBB\xBFKOD;1") << "KOD|1";
        QTest::newRow("tırnak içinde ayırıcı") << QByteArray("\"a;b\";1") << "a;b|1";
    }
    void csv() {
        QFETCH(QByteArray, veri);
        QFETCH(QString, beklenen);
        QCOMPARE(birlestir(csvOku(veri)), beklenen);
        // The same bytes again through a file, which also covers the choice of reader for a .csv
        // name.
        QCOMPARE(birlestir(tabloDosyasiOku(dosya(QStringLiteral("liste.csv"), veri))), beklenen);
    }

    void xls() {
        const QString yol = dizin_.filePath(QStringLiteral("liste.xls"));
        xlsYaz(xlsOrnegi(2), yol);
        const auto satirlar = tabloDosyasiOku(yol);
        // Header, two data rows and the footer.
        QCOMPARE(satirlar.size(), 4u);
        QCOMPARE(satirlar[0],
                 (QStringList{"Stok Açıklama", "Miktar", "Net Tutar", "Sipariş Tarihi"}));
        // The date column is left out of the comparison.
        QCOMPARE(satirlar[2].mid(0, 3), (QStringList{"FREN BALATASI ÖN ĞÜŞİÇ 1", "2", "10.5"}));
    }

    // Ours (texts in the cells) and another program's (texts in the shared table, a gap).
    void xlsx() {
        const QString bizim = dizin_.filePath(QStringLiteral("bizim.xlsx"));
        xlsxYaz(xlsOrnegi(2), bizim);
        const auto satirlar = tabloDosyasiOku(bizim);
        QCOMPARE(satirlar.size(), 4u);
        QCOMPARE(satirlar[1].mid(0, 3), (QStringList{"FREN BALATASI ÖN ĞÜŞİÇ 0", "1", "0"}));
        QCOMPARE(satirlar[2][2], QStringLiteral("10.5"));

        const QString baska = dizin_.filePath(QStringLiteral("baska.xlsx"));
        QProcess p;
        p.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import openpyxl,sys\nk=openpyxl.Workbook()\ns=k.active\n"
                            "s['A1']='Parça Kodu'\ns['B1']='Miktar'\ns['A2']='0 986 494 123'\n"
                            "s['B2']=3\ns['A4']='YAĞ FİLTRESİ'\ns['C4']=2.5\nk.save(sys.argv[1])"),
             baska});
        // A missing openpyxl shows up here as a non-zero exit code, before any reading.
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        // Row 3 and cell B4 were never written; both must come back as gaps, or later cells would
        // shift.
        QCOMPARE(birlestir(tabloDosyasiOku(baska)),
                 QStringLiteral("Parça Kodu|Miktar\n0 986 494 123|3\n\nYAĞ FİLTRESİ||2.5"));
    }

    void okunamaz_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("veri");
        QTest::newRow("bilinmeyen uzantı") << "liste.pdf" << QByteArray("%PDF");
        QTest::newRow("zip olmayan xlsx") << "bozuk.xlsx" << QByteArray("bu bir zip değil");
        QTest::newRow("bozuk xls") << "bozuk.xls" << QByteArray(600, 'x');
        QTest::newRow("olmayan dosya") << "" << QByteArray();
    }
    void okunamaz() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, veri);
        // The empty name stands for a file that is never created, so no other test may write
        // yok.csv.
        const QString yol =
            ad.isEmpty() ? dizin_.filePath(QStringLiteral("yok.csv")) : dosya(ad, veri);
        try {
            tabloDosyasiOku(yol);
            // QFAIL returns from the test instead of throwing, so the catch below does not see it.
            QFAIL("read");
        } catch (const std::runtime_error& e) {
            const QString m = QString::fromUtf8(e.what());
            QVERIFY2(
                m.contains(QFileInfo(yol).fileName()) && m.contains(QStringLiteral("okunamadı")),
                e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TstTabloOkuyucu)
#include "tst_tablookuyucu.moc"
