// The Excel 97-2003 workbook, read back with two independent readers (freexl, and xlrd
// through tests/grid/xls_denetle.py).
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "xlsoku.h"
#include "xlsornegi.h"
#include "xlsyazici.h"

using namespace velmora;

XlsTablo ornek(int satirSayisi) {
    return xlsOrnegi(satirSayisi);
}

class TstXls : public QObject {
    Q_OBJECT
    QTemporaryDir dizin_;

    // The workbook read by the second reader: its row count and the given cells, each
    // [row, column, text | number | null for empty].
    void xlrdIleDenetle(const QString& yol, int satir, const QJsonArray& hucreler,
                        const QJsonArray& genislikler = {}) {
        QFile beklenen(yol + QStringLiteral(".json"));
        QVERIFY(beklenen.open(QIODevice::WriteOnly));
        beklenen.write(QJsonDocument(QJsonObject{{QStringLiteral("satir"), satir},
                                                 {QStringLiteral("hucreler"), hucreler},
                                                 {QStringLiteral("genislikler"), genislikler}})
                           .toJson());
        beklenen.close();
        QProcess p;
        // Debian's interpreter, where python3-xlrd is installed (another may come first on PATH).
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(XLS_DENETLE), yol, beklenen.fileName()});
        QVERIFY2(p.waitForFinished(60000), "python3 with xlrd did not run");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

  private slots:
    void okunur() {
        const QString yol = dizin_.filePath(QStringLiteral("sepet.xls"));
        xlsYaz(ornek(3), yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 5);
        QCOMPARE(o.sutun, 4);
        QCOMPARE(o.deger[0],
                 (std::vector<QString>{"Stok Açıklama", "Miktar", "Net Tutar", "Sipariş Tarihi"}));
        QCOMPARE(o.deger[1][0], QStringLiteral("FREN BALATASI ÖN ĞÜŞİÇ 0"));
        QCOMPARE(o.tur[1][1], FREEXL_CELL_DOUBLE);
        QCOMPARE(o.deger[3][1], QStringLiteral("3"));
        QCOMPARE(o.tur[3][2], FREEXL_CELL_DOUBLE);
        QCOMPARE(o.deger[3][2], QStringLiteral("21"));
        QCOMPARE(o.tur[2][3], FREEXL_CELL_DATE);
        QCOMPARE(o.deger[2][3], QStringLiteral("2026-12-02"));
        // The footer row, with an empty cell where the footer has nothing.
        QCOMPARE(o.deger[4][0], QStringLiteral("3 satır"));
        QCOMPARE(o.tur[4][1], FREEXL_CELL_NULL);
        QCOMPARE(o.deger[4][2], QStringLiteral("12345.67"));
    }

    void sayiOlmayanSayilar_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<int>("tur");  // the cell the reader finds
        QTest::addColumn<QString>("okunan");
        QTest::newRow("NaN") << qQNaN() << int(FREEXL_CELL_NULL) << QString();
        QTest::newRow("+sonsuz") << qInf() << int(FREEXL_CELL_NULL) << QString();
        QTest::newRow("-sonsuz") << -qInf() << int(FREEXL_CELL_NULL) << QString();
        QTest::newRow("-0") << -0.0 << int(FREEXL_CELL_DOUBLE) << QStringLiteral("0");
    }
    void sayiOlmayanSayilar() {
        // The format has no spelling for NaN and infinities: an empty cell; -0 is 0.
        QFETCH(double, deger);
        QFETCH(int, tur);
        QFETCH(QString, okunan);
        XlsTablo t = ornek(2);
        t.satirlar[0][2] = deger;
        const QString yol = dizin_.filePath(QStringLiteral("nan.xls"));
        xlsYaz(t, yol);
        const QByteArray b = xlsOlustur(t);
        // No NaN or infinity bytes anywhere in the cells' numbers.
        for (quint64 kotu : {0x7FF8000000000000ull, 0x7FF0000000000000ull, 0xFFF0000000000000ull,
                             0x8000000000000000ull})
            QVERIFY(!b.contains(QByteArray(reinterpret_cast<const char*>(&kotu), 8)));
        const Okunan o = oku(yol);
        QCOMPARE(int(o.tur[1][2]), tur);
        if (!okunan.isEmpty()) QCOMPARE(o.deger[1][2], okunan);
        // The cells around it are untouched.
        QCOMPARE(o.deger[2][2], QStringLiteral("10.5"));
    }

    void sayilarAynenOkunur_data() {
        QTest::addColumn<double>("deger");
        QTest::newRow("0") << 0.0;
        QTest::newRow("1") << 1.0;
        QTest::newRow("-7") << -7.0;
        QTest::newRow("30 bitin en büyüğü") << 536870911.0;
        QTest::newRow("30 biti aşan") << 536870912.0;
        QTest::newRow("30 bitin en küçüğü") << -536870912.0;
        QTest::newRow("30 bitin altı") << -536870913.0;
        QTest::newRow("kuruşlu fiyat") << 4640.32;
        QTest::newRow("eksi kuruş") << -0.01;
        QTest::newRow("yüz katı 30 biti aşan") << 5368709.12;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
        QTest::newRow("üçte bir") << 1.0 / 3;
        QTest::newRow("yarım gün") << 46000.5;
        QTest::newRow("çok büyük") << 1e300;
        QTest::newRow("en küçük") << 5e-324;
        QTest::newRow("küçük kesir") << 2.75e-5;
        QTest::newRow("büyük tam") << 1234567890123.0;
    }
    void sayilarAynenOkunur() {
        // Every number reads back as the very same double, whether it is stored compactly or
        // not, alone or beside other numbers in its row, listed or from a row source.
        QFETCH(double, deger);
        XlsTablo t;
        t.sutunlar = {{QStringLiteral("A"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("B"), XlsSutunu::Tur::Sayi, {}},
                      {QStringLiteral("C"), XlsSutunu::Tur::Sayi, {}},
                      {QStringLiteral("D"), XlsSutunu::Tur::Sayi, {}},
                      {QStringLiteral("E"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("F"), XlsSutunu::Tur::Sayi, QStringLiteral("#,##0.00")}};
        t.satirlar.push_back({QStringLiteral("a"), deger, 1.5, deger, QStringLiteral("b"), deger});
        t.kaynakSatirSayisi = 1;
        t.satirYaz = [&](int, XlsSatirYazici& y) {
            y.sayi(1, deger);
            y.sayi(2, 1.0 / 3);
            y.sayi(3, deger);
            y.sayi(5, deger);
        };
        const QString yol = dizin_.filePath(QStringLiteral("sayilar.xls"));
        xlsYaz(t, yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 3);
        for (int r : {1, 2})
            for (int c : {1, 3, 5}) {
                QCOMPARE(o.tur[r][c], FREEXL_CELL_DOUBLE);
                QVERIFY2(
                    o.sayi[r][c] == deger,
                    qPrintable(
                        QStringLiteral("(%1,%2): %3").arg(r).arg(c).arg(o.sayi[r][c], 0, 'g', 17)));
            }
        QVERIFY(o.sayi[1][2] == 1.5);
        QVERIFY(o.sayi[2][2] == 1.0 / 3);

        QJsonArray hucreler{QJsonArray{1, 0, QStringLiteral("a")},
                            QJsonArray{1, 4, QStringLiteral("b")}, QJsonArray{1, 2, 1.5},
                            QJsonArray{2, 2, 1.0 / 3}, QJsonArray{2, 0, QJsonValue()}};
        for (int r : {1, 2})
            for (int c : {1, 3, 5})
                hucreler.append(QJsonArray{r, c, deger});
        xlrdIleDenetle(yol, 3, hucreler);
    }

    void uzunMetinKesilir() {
        // A cell holds at most 32,767 characters: a longer text is cut there (never through a
        // surrogate pair), counted, and the file stays whole.
        QCOMPARE(hucreMetni(QString(70000, QLatin1Char('x'))).size(), 32767);
        QString cift =
            QString(32766, QLatin1Char('x')) + QString::fromUtf8("😀") + QStringLiteral("yz");
        QCOMPARE(hucreMetni(cift).size(), 32766);
        XlsTablo t = ornek(2);
        t.satirlar[0][0] = QString(70000, QLatin1Char('x'));
        int kesilen = -1;
        const QByteArray b = xlsOlustur(t, &kesilen);
        QCOMPARE(kesilen, 1);
        QVERIFY(!b.isEmpty());
        QCOMPARE(xlsYaz(ornek(2), dizin_.filePath(QStringLiteral("kisa.xls"))), 0);
    }

    void satirKaynagi() {
        // Rows from a source come after the listed ones, each cell from its typed value; texts
        // given as UTF-8 and as QString share one entry.
        XlsTablo t = ornek(1);
        t.altSatir.clear();
        t.kaynakSatirSayisi = 2;
        t.satirYaz = [&](int r, XlsSatirYazici& y) {
            if (r == 0) {
                y.metin(0, std::string_view("YAĞ FİLTRESİ"));
                y.sayi(1, 7);
                y.sayi(2, qQNaN());
                y.tarih(3, 46000.5);
                y.sayi(9, 1);  // no such column: nothing
            } else {
                y.metin(0, QStringLiteral("YAĞ FİLTRESİ"));
                y.deger(1, QVariant(2.5));
                y.tarih(3, 1e300);  // no date: an empty cell
            }
        };
        const QString yol = dizin_.filePath(QStringLiteral("kaynak.xls"));
        QCOMPARE(xlsYaz(t, yol), 0);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 4);
        QCOMPARE(o.deger[1][0], QStringLiteral("FREN BALATASI ÖN ĞÜŞİÇ 0"));
        QCOMPARE(o.deger[2][0], QStringLiteral("YAĞ FİLTRESİ"));
        QCOMPARE(o.deger[2][1], QStringLiteral("7"));
        QCOMPARE(o.tur[2][2], FREEXL_CELL_NULL);
        QCOMPARE(o.tur[2][3], FREEXL_CELL_DATE);
        QCOMPARE(o.deger[2][3], QStringLiteral("2025-12-09"));
        QCOMPARE(o.deger[3][0], QStringLiteral("YAĞ FİLTRESİ"));
        QCOMPARE(o.deger[3][1], QStringLiteral("2.5"));
        QCOMPARE(o.tur[3][3], FREEXL_CELL_NULL);
    }

    void kaynakListeyleAyni() {
        // Rows from a source make the very same file as the same cells listed: every text
        // cell points at its own string, the strings numbered in the order of first use.
        // Texts repeat within a row and across rows, come as UTF-8, as QString and as a
        // QVariant between them, with numbers in runs around them; 3,000 rows of new texts
        // make the string table grow several times.
        XlsTablo liste;
        liste.sutunlar = {{QStringLiteral("Kod"), XlsSutunu::Tur::Metin, {}},
                          {QStringLiteral("Miktar"), XlsSutunu::Tur::Sayi, {}},
                          {QStringLiteral("Marka"), XlsSutunu::Tur::Metin, {}},
                          {QStringLiteral("Grup"), XlsSutunu::Tur::Metin, {}},
                          {QStringLiteral("Fiyat"), XlsSutunu::Tur::Sayi, {}},
                          {QStringLiteral("Not"), XlsSutunu::Tur::Metin, {}}};
        const int satirSayisi = 3000;
        auto hucre = [](int r, int c) -> QVariant {
            switch (c) {
                case 0:
                    return QStringLiteral("KOD-%1").arg(r);
                case 1:
                    return r % 9;
                case 2:
                    return QStringLiteral("MARKA ĞÜŞ %1").arg(r % 7);
                case 3:
                    return r % 5 == 0 ? QString() : QStringLiteral("KOD-%1").arg(r * 2 + 1);
                case 4:
                    return 10.25 * r + 0.001;
                default:
                    return QStringLiteral("MARKA ĞÜŞ %1").arg(r % 7);
            }
        };
        for (int r = 0; r < satirSayisi; ++r) {
            std::vector<QVariant> satir;
            for (int c = 0; c < 6; ++c)
                satir.push_back(c == 3 && hucre(r, c).toString().isEmpty() ? QVariant()
                                                                           : hucre(r, c));
            liste.satirlar.push_back(std::move(satir));
        }
        XlsTablo kaynak = liste;
        kaynak.satirlar.clear();
        kaynak.kaynakSatirSayisi = satirSayisi;
        kaynak.satirYaz = [&](int r, XlsSatirYazici& y) {
            const QByteArray kod = hucre(r, 0).toString().toUtf8();
            y.metin(0, std::string_view(kod.constData(), kod.size()));
            y.sayi(1, hucre(r, 1).toDouble());
            y.metin(2, hucre(r, 2).toString());
            if (r % 5 != 0) y.deger(3, hucre(r, 3));
            y.sayi(4, hucre(r, 4).toDouble());
            const QByteArray not_ = hucre(r, 5).toString().toUtf8();
            y.metin(5, std::string_view(not_.constData(), not_.size()));
        };
        const QByteArray beklenen = xlsOlustur(liste);
        QVERIFY(!beklenen.isEmpty());
        QVERIFY(xlsOlustur(kaynak) == beklenen);
        // A source that leaves out what a pass does not ask for (numbers, texts' contents)
        // makes the same file; and the writer does ask for each of them in some pass.
        XlsTablo tutumlu = kaynak;
        bool sayiIstendi = false, metinIstendi = false;
        tutumlu.satirYaz = [&](int r, XlsSatirYazici& y) {
            const bool sayilar = y.sayilarIstenir(), metinler = y.metinlerIstenir();
            sayiIstendi |= sayilar;
            metinIstendi |= metinler;
            const QByteArray kod = metinler ? hucre(r, 0).toString().toUtf8() : QByteArray();
            y.metin(0, std::string_view(kod.constData(), kod.size()));
            if (sayilar) y.sayi(1, hucre(r, 1).toDouble());
            y.metin(2, metinler ? hucre(r, 2).toString() : QString());
            if (r % 5 != 0) y.deger(3, hucre(r, 3));
            if (sayilar) y.sayi(4, hucre(r, 4).toDouble());
            const QByteArray not_ = metinler ? hucre(r, 5).toString().toUtf8() : QByteArray();
            y.metin(5, std::string_view(not_.constData(), not_.size()));
        };
        QVERIFY(xlsOlustur(tutumlu) == beklenen);
        QVERIFY(sayiIstendi && metinIstendi);
        const QString yol = dizin_.filePath(QStringLiteral("kaynakliste.xls"));
        QCOMPARE(xlsYaz(kaynak, yol), 0);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, satirSayisi + 1);
        for (int r : {0, 1, 5, 1234, satirSayisi - 1})
            for (int c : {0, 2, 3, 5})
                QCOMPARE(o.deger[r + 1][c], hucre(r, c).toString());
    }

    void kaynaktakiUzunMetinKesilir() {
        // A long text from a source is cut and counted for every cell that holds it, given as
        // UTF-8 or as QString. (freexl overreads texts that run over many records, so this
        // file is not read back with it; ikinciOkuyucu reads cut texts with the second reader.)
        XlsTablo t = ornek(1);
        const QString uzun(40000, QLatin1Char('u'));
        const QByteArray uzunUtf8 = uzun.toUtf8();
        t.kaynakSatirSayisi = 1;
        t.satirYaz = [&](int, XlsSatirYazici& y) {
            y.metin(0, std::string_view(uzunUtf8.constData(), uzunUtf8.size()));
            y.metin(2, uzun);
        };
        int kesilen = -1;
        QVERIFY(!xlsOlustur(t, &kesilen).isEmpty());
        QCOMPARE(kesilen, 2);
    }

    void vekilCiftBolunmez() {
        // An emoji is two UTF-16 units; a text that runs on into a CONTINUE record is broken
        // before a pair, never between its halves (one widely used reader refuses that).
        XlsTablo t = ornek(1);
        QString metin = QStringLiteral("a");
        for (int i = 0; i < 2100; ++i)
            metin += QString::fromUtf8("😀");
        t.satirlar[0][0] = metin;
        const QByteArray b = xlsOlustur(t);
        // A high surrogate (3D D8, little-endian) right before a CONTINUE record's header.
        QVERIFY(!b.contains(QByteArray::fromHex("3DD83C00")));
        const QString yol = dizin_.filePath(QStringLiteral("emoji.xls"));
        xlsYaz(t, yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.deger[1][0], metin);
    }

    void bicimler() {
        // The number format travels with the column: its FORMAT record is in the file.
        const QByteArray b = xlsOlustur(ornek(2));
        QVERIFY(b.contains(
            QByteArray::fromRawData(reinterpret_cast<const char*>(u"#,###,##0.00"), 24)));
        QVERIFY(b.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
    }

    void bosTablo() {
        XlsTablo t = ornek(0);
        const QString yol = dizin_.filePath(QStringLiteral("bos.xls"));
        xlsYaz(t, yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 2);
        QCOMPARE(o.deger[0][1], QStringLiteral("Miktar"));
        QCOMPARE(o.deger[1][0], QStringLiteral("0 satır"));
    }

    void altSatirdaSayim() {
        // A count in the footer is a whole number under any column, a date column too; a
        // sum keeps its column's format.
        XlsTablo t = ornek(3);
        t.altSatir = {3, 3, 12345.67, 3};
        const QString yol = dizin_.filePath(QStringLiteral("sayim.xls"));
        xlsYaz(t, yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 5);
        for (int c : {0, 1, 3}) {
            QVERIFY2(o.tur[4][c] == FREEXL_CELL_INT || o.tur[4][c] == FREEXL_CELL_DOUBLE,
                     qPrintable(QString::number(o.tur[4][c])));
            QCOMPARE(o.deger[4][c], QStringLiteral("3"));
        }
        QCOMPARE(o.deger[4][2], QStringLiteral("12345.67"));
        QCOMPARE(o.tur[3][3], int(FREEXL_CELL_DATE));
    }

    void uzunMetinParcalanir_data() {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<int>("satirSayisi");
        QTest::newRow("uzun metin") << 5000 << 10;
        QTest::newRow("çok satır") << 10 << 60000;
        QTest::newRow("ikisi") << 5000 << 60000;
    }
    void uzunMetinParcalanir() {
        QFETCH(int, uzunluk);
        QFETCH(int, satirSayisi);
        // A text longer than one record runs on in CONTINUE records; many rows need more
        // FAT sectors than the header holds (DIFAT).
        XlsTablo t;
        t.sutunlar = {{QStringLiteral("Açıklama"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("No"), XlsSutunu::Tur::Sayi, {}}};
        const QString uzun = QString(uzunluk, QChar(u'Ş')) + QStringLiteral("son");
        t.satirlar.push_back({uzun, 1});
        for (int i = 0; i < satirSayisi; ++i)
            t.satirlar.push_back({QStringLiteral("satır %1 çğü").arg(i), i});
        const QString yol = dizin_.filePath(QStringLiteral("buyuk.xls"));
        xlsYaz(t, yol);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, satirSayisi + 2);
        QCOMPARE(o.deger[1][0], uzun);
        QCOMPARE(o.deger[satirSayisi + 1][0], QStringLiteral("satır %1 çğü").arg(satirSayisi - 1));
        QCOMPARE(o.deger[satirSayisi + 1][1], QString::number(satirSayisi - 1));
    }

    void fatBasligaSigmaz() {
        // Past 109 FAT sectors (about 7 MB) the FAT is listed in DIFAT sectors.
        XlsTablo t;
        for (int c = 0; c < 8; ++c)
            t.sutunlar.push_back({QStringLiteral("S%1").arg(c), XlsSutunu::Tur::Sayi, {}});
        for (int r = 0; r < 65000; ++r) {
            std::vector<QVariant> satir;
            // Thirds: numbers stored whole (18 bytes a cell), not compactly.
            for (int c = 0; c < 8; ++c)
                satir.emplace_back(r * 10.0 + c + 1.0 / 3);
            t.satirlar.push_back(std::move(satir));
        }
        const QString yol = dizin_.filePath(QStringLiteral("difat.xls"));
        xlsYaz(t, yol);
        QVERIFY(QFileInfo(yol).size() > 109LL * 128 * 512);
        const Okunan o = oku(yol);
        QCOMPARE(o.satir, 65001);
        QVERIFY(o.sayi[65000][7] == 649997 + 1.0 / 3);
    }

    // Texts that run over many CONTINUE records, pairs at record ends, cut texts and numbers
    // that are none, read by the second reader and compared cell by cell.
    void ikinciOkuyucu_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("sayi");
        QTest::addColumn<QVariant>("beklenenSayi");  // invalid: an empty cell
        QTest::newRow("32767 Ş, sekiz CONTINUE")
            << QString(32767, QChar(u'Ş')) << 1.5 << QVariant(1.5);
        QTest::newRow("emoji dolu")
            << QStringLiteral("a").repeated(1) + QString::fromUtf8("😀").repeated(8000) << -0.0
            << QVariant(0.0);
        QTest::newRow("kesilen") << QString(70000, QLatin1Char('x')) << qQNaN() << QVariant();
        QTest::newRow("tek baytlık harfler, beş CONTINUE")
            << QStringLiteral("ÇÖÜ çöü ").repeated(4000) << 2.5 << QVariant(2.5);
        QTest::newRow("baştaki iki BOM")
            << QString(2, QChar(0xFEFF)) + QStringLiteral("fren balatası") << 1.0 << QVariant(1.0);
        QTest::newRow("karışık")
            << (QStringLiteral("çğışöü ") + QString::fromUtf8("ĞÜŞ😀İ")).repeated(3000) << qInf()
            << QVariant();
    }
    void ikinciOkuyucu() {
        QFETCH(QString, metin);
        QFETCH(double, sayi);
        QFETCH(QVariant, beklenenSayi);
        XlsTablo t;
        t.sutunlar = {{QStringLiteral("Açıklama"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("Tutar"), XlsSutunu::Tur::Sayi, {}}};
        t.satirlar.push_back({metin, sayi});
        t.satirlar.push_back({QStringLiteral("sonraki satır"), 2});
        const QString yol = dizin_.filePath(QStringLiteral("ikinci.xls"));
        xlsYaz(t, yol);

        auto deger = [](const QVariant& v) {
            return v.isValid() ? QJsonValue(v.toDouble()) : QJsonValue(QJsonValue::Null);
        };
        QJsonArray hucreler{
            QJsonArray{0, 0, QStringLiteral("Açıklama")},
            QJsonArray{1, 0, hucreMetni(metin)},
            QJsonArray{1, 1, deger(beklenenSayi)},
            QJsonArray{2, 0, QStringLiteral("sonraki satır")},
            QJsonArray{2, 1, 2},
        };
        xlrdIleDenetle(yol, 3, hucreler);
    }

    // Column widths as given, in 1/256 of a digit (12.5 digits: 3200); a column without
    // one keeps the default.
    void sutunGenislikleri() {
        XlsTablo t = ornek(2);
        t.sutunlar[0].genislik = 12.5;
        t.sutunlar[2].genislik = 400;  // at most 255 digits: 65280
        const QString yol = dizin_.filePath(QStringLiteral("genislik.xls"));
        xlsYaz(t, yol);
        QCOMPARE(oku(yol).satir, 4);
        xlrdIleDenetle(
            yol, 4, QJsonArray{QJsonArray{0, 0, QStringLiteral("Stok Açıklama")}},
            {QJsonArray{0, 3200}, QJsonArray{1, QJsonValue::Null}, QJsonArray{2, 65280}});
    }

    void dosyaAdiVeUzerineYazma() {
        QCOMPARE(xlsDosyaAdi(QStringLiteral("/tmp/sepet.xlsx")), QStringLiteral("/tmp/sepet.xls"));
        QCOMPARE(xlsDosyaAdi(QStringLiteral("/tmp/sepet")), QStringLiteral("/tmp/sepet.xls"));
        QCOMPARE(xlsDosyaAdi(QStringLiteral("/tmp/a.b.csv")), QStringLiteral("/tmp/a.b.xls"));
        const QString yol = dizin_.filePath(QStringLiteral("iki.xls"));
        xlsYaz(ornek(5), yol);
        xlsYaz(ornek(1), yol);
        QCOMPARE(oku(yol).satir, 3);
    }

    void sinirlar() {
        XlsTablo t;
        t.sutunlar.resize(257);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xlsOlustur(t));
        t.sutunlar.resize(1);
        t.satirlar.resize(65536);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, xlsOlustur(t));
    }
};

QTEST_GUILESS_MAIN(TstXls)
#include "tst_xls.moc"
