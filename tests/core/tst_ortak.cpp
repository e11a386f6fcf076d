// Rounding, the amount format and the small table helpers.
#include <QDateTime>
#include <QKeySequence>
#include <QTest>
#include <cmath>
#include <random>

#include "ortak.h"
#include "parakutusu.h"
#include "tutarlar.h"
#include "yerel.h"

using namespace velmora;

// Pins the results of the money arithmetic, the locale-dependent texts and a table search. A slot
// named with _data fills rows of input and expected output, and the slot of the same name without
// that ending runs once for each row. Rounding is checked twice: by chosen rows, and by a second
// rule that works on decimal text over random values. The slots run in declaration order in one
// process, so a default locale or a translation set by one is still there for the next.
class TstOrtak : public QObject {
    Q_OBJECT
  private slots:
    void yuvarla_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("beklenen");
        // A half goes away from zero, so the signs mirror each other: 0.625 gives 0.63 and -0.625
        // gives -0.63.
        QTest::newRow("yarım yukarı") << 0.625 << 0.63;
        QTest::newRow("eksi yarım") << -0.625 << -0.63;
        QTest::newRow("dört hane") << 1234.5678 << 1234.57;
        QTest::newRow("sıfıra") << 0.004 << 0.0;
        QTest::newRow("yarım kuruş") << 0.005 << 0.01;
        // The decimal value, not the binary one: 1.005 is 1.00499999999999989... in binary.
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("2.675") << 2.675 << 2.68;
        QTest::newRow("1.015") << 1.015 << 1.02;
        QTest::newRow("12.345") << 12.345 << 12.35;
        QTest::newRow("tam") << 150.0 << 150.0;
        QTest::newRow("büyük") << 1234567.125 << 1234567.13;
        // From 1e12 on the fifteenth digit is at or above the cents: rounded there too.
        QTest::newRow("trilyon") << 1234567890123.125 << 1234567890123.13;
        QTest::newRow("eksi trilyon") << -1234567890123.125 << -1234567890123.13;
        // Past 10^13 fifteen digits stop short of the cents: the shortest digits that read
        // back as the double keep them.
        QTest::newRow("on trilyon") << 12345678901234.56 << 12345678901234.56;
        QTest::newRow("katrilyon ve yarım") << 1e15 + 0.5 << 1e15 + 0.5;
        // The largest amount is 2^53 / 100, the point up to which a double holds every whole
        // number of kuruş. 1e17 + 16 in the next row lies past it and comes back untouched.
        QTest::newRow("en büyük tutar") << 90071992547409.92 << 90071992547409.92;
        QTest::newRow("sınırın ötesi olduğu gibi") << 1e17 + 16 << 1e17 + 16;
        // The carry runs through every digit: the fifteenth digit is the 5 after the cents, so
        // twelve nines roll over to 1e12.
        QTest::newRow("trilyon sınırı") << 999999999999.995 << 1000000000000.0;
        QTest::newRow("sıfır") << 0.0 << 0.0;
        // 100 less 12.5 % is 87.5, and 87.5 * 1.18 is 103.25: noise from the binary product must
        // not move the cents.
        QTest::newRow("çarpım") << 100.0 * (1 - 12.5 / 100) * 1.18 << 103.25;
    }
    void yuvarla() {
        QFETCH(double, x);
        QFETCH(double, beklenen);
        QCOMPARE(Yuvarla(x), beklenen);
    }

    // Under a comma locale a single point followed by one or two digits is taken as the decimal
    // sign and becomes a comma. Three digits after it mean thousands, and a second point, a comma
    // or a missing digit leaves the text alone. Under a point locale nothing changes.
    void ondalikNoktasi_data() {
        QTest::addColumn<QString>("yerel");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("iki hane") << "tr_TR"
                                  << "1234.56"
                                  << "1234,56";
        QTest::newRow("bir hane, ek") << "tr_TR"
                                      << "12.5 TL"
                                      << "12,5 TL";
        QTest::newRow("üç hane binliktir") << "tr_TR"
                                           << "1.234"
                                           << "1.234";
        QTest::newRow("iki nokta") << "tr_TR"
                                   << "1.234.56"
                                   << "1.234.56";
        QTest::newRow("virgül de var") << "tr_TR"
                                       << "1.234,5"
                                       << "1.234,5";
        QTest::newRow("noktadan sonra rakam yok") << "tr_TR"
                                                  << "12."
                                                  << "12.";
        QTest::newRow("noktalı yerel") << "en_US"
                                       << "1234.56"
                                       << "1234.56";
    }
    void ondalikNoktasi() {
        QFETCH(QString, yerel);
        QFETCH(QString, metin);
        QFETCH(QString, sonuc);
        QCOMPARE(ondalikIsaretiniDuzelt(metin, QLocale(yerel)), sonuc);
    }

    void kuruslar_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("kurus");  // -1: refused
        QTest::newRow("1.005") << 1.005 << qint64(101);
        QTest::newRow("eksi yarım") << -0.625 << qint64(-63);
        QTest::newRow("on üç haneli") << 12345678901234.56 << qint64(1234567890123456);
        // 90071992547409.92 is still accepted and gives exactly 2^53 kuruş; the next row, 8 kuruş
        // more, is refused.
        QTest::newRow("en büyük") << 90071992547409.92 << qint64(9007199254740992);
        QTest::newRow("sınırın ötesi") << 90071992547410.0 << qint64(-1);
        QTest::newRow("sonsuz") << qInf() << qint64(-1);
        QTest::newRow("sayı değil") << qQNaN() << qint64(-1);
    }
    void kuruslar() {
        QFETCH(double, x);
        QFETCH(qint64, kurus);
        const auto k = kurusOlarak(x);
        // Since -1 marks a refusal, no row can expect a real result of -1 kuruş. The value is read
        // only when there is one, so a refused row ends after this check.
        QCOMPARE(k.has_value(), kurus != -1);
        if (k) QCOMPARE(*k, kurus);
    }

    // An amount in kuruş: each amount rounded once as it comes in, sums exact.
    void paraKurusla_data() {
        QTest::addColumn<double>("tl");
        QTest::addColumn<qint64>("kurus");  // -1: no amount
        // The product is rounded, not its factors: 0.145 * 3 is 0.435 and gives 44. Rounding 0.145
        // to 0.15 first would give 45.
        QTest::newRow("0,145 x 3") << 0.145 * 3 << qint64(44);
        QTest::newRow("eksi 1,005") << -1.005 << qint64(-101);
        QTest::newRow("sıfır") << 0.0 << qint64(0);
        QTest::newRow("sınırın ötesi") << 90071992547410.0 << qint64(-1);
        QTest::newRow("sayı değil") << qQNaN() << qint64(-1);
    }
    void paraKurusla() {
        QFETCH(double, tl);
        QFETCH(qint64, kurus);
        const auto p = Para::tl(tl);
        QCOMPARE(p.has_value(), kurus != -1);
        if (p) QCOMPARE(p->kurus(), kurus);
    }
    void paraToplami() {
        // Ten thousand times 0,10 as doubles: 1000.0000000001588; in kuruş: 1.000,00.
        Para p;
        double d = 0;
        for (int i = 0; i < 10000; ++i) {
            // 0.10 is well inside the range, so the optional can be read without a check; each
            // round adds exactly 10 kuruş.
            p += *Para::tl(0.10);
            d += 0.10;
        }
        QCOMPARE(p.kurus(), qint64(100000));
        QCOMPARE(p.tl(), 1000.0);
        // Needs QVERIFY with a plain comparison: QCOMPARE on doubles tolerates about one part in
        // 10^12, and the drift here is smaller than that.
        QVERIFY(d != 1000.0);
        // 18 % of 10,05 is 1,809; of -2,50 at 10 % -0,25; half a kuruş goes away from zero.
        QCOMPARE(Para::kurus(1005).yuzdesi(18).kurus(), qint64(181));
        QCOMPARE(Para::kurus(-250).yuzdesi(10).kurus(), qint64(-25));
        // 50 % of 5 kuruş is 2.5 and goes to 3; the negative twin goes to -3.
        QCOMPARE(Para::kurus(5).yuzdesi(50).kurus(), qint64(3));
        QCOMPARE(Para::kurus(-5).yuzdesi(50).kurus(), qint64(-3));
        // A default Para is zero, which is also what the sum above relies on.
        QVERIFY(Para::kurus(-1) < Para());
        QCOMPARE((Para::kurus(250) - Para::kurus(300)).kurus(), qint64(-50));
    }

    void yuvarlaOndalikYaziyla() {
        // Against the rule spelled out on the decimal text: round |x| to 15 significant
        // digits, then to the cents half up (over many magnitudes, signs and ties).
        const auto kural = [](double x) {
            if (x == 0) return 0.0;
            // One digit before the point and fourteen after it make the fifteen significant
            // digits; with the point removed, rakam holds just those digits.
            const QString e = QString::number(std::fabs(x), 'e', 14);
            const qsizetype us = e.indexOf(QLatin1Char('e'));
            QString rakam = e.left(us);
            rakam.remove(QLatin1Char('.'));
            // k counts the digits up to and including the cents: exponent + 1 before the point,
            // plus two. 1234.5678 has exponent 3, so k is 6 and the first six digits are 123456.
            int k = e.mid(us + 1).toInt() + 3;
            if (k >= 15) {
                // From 1e12 on: the shortest digits that read back as x.
                const QString kisa =
                    QString::number(std::fabs(x), 'e', QLocale::FloatingPointShortest);
                const qsizetype kus = kisa.indexOf(QLatin1Char('e'));
                rakam = kisa.left(kus);
                rakam.remove(QLatin1Char('.'));
                // The exponent is read again because rounding to fifteen digits may have carried x
                // up to the next power of ten, while the shortest text keeps the true one.
                k = kisa.mid(kus + 1).toInt() + 3;
                if (std::fabs(x) > 90071992547409.92) return x;
            }
            // The text ends at or before the cents, so there is nothing to round, only zeros to
            // add: 5e12 has the single digit 5 and k = 15, which gives 500000000000000 kuruş.
            if (k >= rakam.size()) {
                rakam = rakam.leftJustified(k, QLatin1Char('0'));
                return (x < 0 ? -1.0 : 1.0) * rakam.toDouble() / 100.0;
            }
            // A negative k means |x| is below 0.001, far from half a cent, and there is no digit
            // to look up. At k = 0 the first digit decides: 0.005 gives one cent, 0.004 none.
            if (k < 0) return 0.0;
            qint64 n = k == 0 ? 0 : rakam.left(k).toLongLong();
            // The first dropped digit settles it, whatever follows: for 1234.5678 it is 7, so
            // 123456 becomes 123457.
            if (rakam[k].digitValue() >= 5) ++n;
            return (x < 0 ? -1.0 : 1.0) * static_cast<double>(n) / 100.0;
        };
        // The fixed seed gives the same values on every run, so a failure can be repeated.
        std::mt19937_64 r(7);
        for (int i = 0; i < 20000; ++i) {
            // Scales run from 1e-12 to 1e17, so the values reach both the vanishing amounts and
            // those past the largest one.
            const double olcek = std::pow(10.0, static_cast<double>(r() % 30) - 12);
            double x = static_cast<double>(r() % 2000001) / 1000.0 * olcek;
            // Every third value is replaced by one with three decimals, from 0.005 to 100.004. It
            // lands on a half cent when the drawn number ends in 0: 10 gives 0.015.
            if (i % 3 == 0) x = static_cast<double>(r() % 100000) / 1000.0 + 0.005;  // ties
            if (r() % 2) x = -x;
            QCOMPARE(Yuvarla(x), kural(x));
        }
    }

    // SayiBicimle takes no locale and follows the default one at the time of the call, so the same
    // number changes its separators between the two halves. Two decimals are written even for 0.5.
    void sayiBicimi() {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        QCOMPARE(SayiBicimle(1234567.5), QStringLiteral("1.234.567,50"));
        QCOMPARE(SayiBicimle(0.5), QStringLiteral("0,50"));
        QCOMPARE(SayiBicimle(-24.3), QStringLiteral("-24,30"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(SayiBicimle(1234567.5), QStringLiteral("1,234,567.50"));
        // The default holds for the whole process; later slots start from C again.
        QLocale::setDefault(QLocale::c());
    }

    // Only the Double column receives a display format; the integer and Currency columns keep
    // theirs empty.
    void sayiBicimlendir() {
        BellekTablo t;
        t.sutunEkle({QStringLiteral("TUTAR"), dbx::Double});
        t.sutunEkle({QStringLiteral("ADET"), dbx::Int32});
        t.sutunEkle({QStringLiteral("PARA"), dbx::Currency});
        SayiBicimlendir(t);
        QCOMPARE(t.sutun(0).gorunumBicimi, QStringLiteral("#,###,##0.00"));
        QVERIFY(t.sutun(1).gorunumBicimi.isEmpty());
        QVERIFY(t.sutun(2).gorunumBicimi.isEmpty());
    }

    void seciliVar() {
        BellekTablo t;
        // A table without columns, and then one without rows, must answer no instead of failing on
        // the missing SEC value.
        QVERIFY(!TabloDolu(t));
        QVERIFY(!SeciliVar(t));
        t.sutunEkle({QStringLiteral("SEC"), dbx::Int32});
        QVERIFY(!SeciliVar(t));
        QCOMPARE(t.gecerliSatir(), -1);
        for (int i = 0; i < 5; ++i)
            t.setTamsayi(t.satirEkle(), 0, i == 2 ? 1 : 0);
        QVERIFY(TabloDolu(t));
        QVERIFY(SeciliVar(t));
        // The search moves the table: a hit leaves the current row on the selected one, index 2
        // here, and a miss leaves it at the end. A caller that needs its old row must keep it.
        QCOMPARE(t.gecerliSatir(), 2);
        t.setTamsayi(2, 0, 0);
        QVERIFY(!SeciliVar(t));
        QVERIFY(t.son());
    }

    void yerelAyar_data() {
        QTest::addColumn<QString>("sistem");
        QTest::addColumn<QString>("sayi");
        QTest::addColumn<QString>("tarih");
        // A fresh machine's C/POSIX locale: Turkish conventions.
        QTest::newRow("C") << "C"
                           << "1.583,73"
                           << "13.12.2026 01:08";
        QTest::newRow("POSIX") << "POSIX"
                               << "1.583,73"
                               << "13.12.2026 01:08";
        // A locale the user set keeps its separators.
        QTest::newRow("tr_TR") << "tr_TR"
                               << "1.583,73"
                               << "13.12.2026 01:08";
        QTest::newRow("en_GB") << "en_GB"
                               << "1,583.73"
                               << "13/12/2026 01:08";
    }
    void yerelAyar() {
        QFETCH(QString, sistem);
        QFETCH(QString, sayi);
        QFETCH(QString, tarih);
        // Day 13 cannot be read as a month, so a swapped order would show, and the hour and minute
        // below ten show whether the leading zeros are kept.
        const QLocale l = programYerelAyari(QLocale(sistem));
        QCOMPARE(l.toString(1583.73, 'f', 2), sayi);
        QCOMPARE(l.toString(QDateTime(QDate(2026, 12, 13), QTime(1, 8)), QLocale::ShortFormat),
                 tarih);
    }

    void turkceStandartPencereler() {
        // Qt's own texts (the save dialog's buttons and labels) speak Turkish.
        QVERIFY(YerelAyarlariKur(*QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Arama konumu:"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"),
                 QStringLiteral("Farklı Kaydet"));
        // The Enter key as its cap reads, not Qt's "Dönüş" and "Giriş".
        QCOMPARE(QCoreApplication::translate("QShortcut", "Return"), QStringLiteral("Enter"));
        // Qt has two keys here, Return on the main block and Enter on the number pad; both must
        // read the same in native text.
        QCOMPARE(QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                 QStringLiteral("Enter"));
        QCOMPARE(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText),
                 QStringLiteral("Enter"));
        QCOMPARE(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText),
                 QStringLiteral("Sil"));
    }
};

// Runs with a QCoreApplication and no display, which is also the instance the translation test
// uses. A test that opens a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TstOrtak)
#include "tst_ortak.moc"
