// The grid over an in-memory table: filters and the footer, the column chooser,
// incremental search, detaching, the weighted widths, and the export of what it shows.
#include <freexl.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "acilinca.h"
#include "degerler.h"
#include "izgara.h"
#include "izgarabasligi.h"
#include "izgaracizici.h"
#include "izgarakaydet.h"
#include "izgaramodeli.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "mesaj.h"
#include "ortak.h"
#include "ortam.h"
#include "serbestizgara.h"
#include "xlsxoku.h"

using namespace velmora;

namespace {
// Refills the table from nothing: temizle comes first because tests call this again on a table
// already filled. The tests count on its formulas: row i takes name and make number i % 3, MIKTAR
// i + 1 and NETTUTAR (i + 1) * 10.25. Nine rows therefore hold quantities summing to 45 and
// amounts summing to 461.25. A test that refills a table under a grid detaches the grid before and
// attaches it again after.
void doldur(BellekTablo& t, int n) {
    t.temizle();
    t.sutunEkle({QStringLiteral("STOKADI"), dbx::WideString});
    t.sutunEkle({QStringLiteral("MARKA"), dbx::WideString});
    t.sutunEkle({QStringLiteral("MIKTAR"), dbx::Double});
    t.sutunEkle({QStringLiteral("NETTUTAR"), dbx::Double});
    t.sutunEkle({QStringLiteral("GIZLI"), dbx::WideString});
    const char* markalar[] = {"FORD", "FIAT", "RENAULT"};
    const char* adlar[] = {"FREN BALATASI ÖN", "AMORTİSÖR ARKA SOL", "YAĞ FİLTRESİ"};
    for (int i = 0; i < n; ++i) {
        const int r = t.satirEkle();
        // Name and make use the same i % 3, so a make goes with one name: FORD with the brake
        // pads, FIAT with the shock absorber, RENAULT with the oil filter. The filter tests rely
        // on this pairing.
        t.setMetin(r, 0, QString::fromUtf8(adlar[i % 3]));
        t.setMetin(r, 1, QString::fromUtf8(markalar[i % 3]));
        t.setOndalik(r, 2, i + 1);
        t.setOndalik(r, 3, (i + 1) * 10.25);
        t.setMetin(r, 4, QStringLiteral("x"));
    }
    SayiBicimlendir(t);
}

// The five columns over doldur's fields, in the table's order, so column 3 is NETTUTAR in both. A
// new vector comes back from each call, and a test may change a caption or a kind without touching
// another grid. The weights are 3 and 2 for the texts and the default 1 for the numbers.
std::vector<KolonTanimi> kolonlar() {
    KolonTanimi ad{QStringLiteral("STOKADI"), QStringLiteral("Stok Açıklama")};
    ad.etiket = 3;
    KolonTanimi marka{QStringLiteral("MARKA"), QStringLiteral("Marka")};
    marka.etiket = 2;
    KolonTanimi miktar{QStringLiteral("MIKTAR"), QStringLiteral("Miktar")};
    KolonTanimi net{QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar")};
    // No caption is given, so the heading falls back to the field's name. With both flags off the
    // column is neither shown nor offered in the chooser, yet it stays in the model as column 4.
    KolonTanimi gizli{QStringLiteral("GIZLI"), std::nullopt};
    gizli.gorunur = false;
    gizli.sunulur = false;
    return {ad, marka, miktar, net, gizli};
}
// A plain header, its section sizes within reach.
class AcikBaslik : public QHeaderView {
  public:
    // Horizontal like the grid's own header, which baslikBoyu measures against this one.
    // QHeaderView keeps sectionSizeFromContents protected; the using line below makes it callable
    // from the test.
    AcikBaslik() : QHeaderView(Qt::Horizontal) {}
    using QHeaderView::sectionSizeFromContents;
};
}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Tests that need a table or a grid build their own. What they share is
// the temporary folder, where the tests use different file names, and the state of the process:
// the default locale, the message hook and HOME. A test that changes one of these puts it back, or
// the tests after it would run under it.
class TstIzgara : public QObject {
    Q_OBJECT
    QTemporaryDir dizin_;

  private slots:
    // A grid's columns from a table's usual columns with its own differences laid over:
    // only what the grid names changes, in the table's order.
    void kolonFarklari() {
        using T = GosterimTuru;
        // The fields differ in what they declare: A a caption, B an offer with weight 2 and no
        // caption, C a caption alone, D a kind with a null caption. The checks below tell these
        // usual values apart from what the differences lay over them.
        const Sutun sutunlar[] = {alan::metin("A").goster("Alan A"),
                                  alan::ondalik("B").sun(nullptr, 2),
                                  alan::tarih("C").adla("Tarihi"),
                                  alan::tamsayi("D").olarak(T::StokDurumu).goster(nullptr)};
        // The two flags after a name are shown and offered. B was offered but not shown and
        // becomes both; C stays offered and is hidden. A and D aren't named and come through as
        // declared.
        const auto k = kolonlarKur(sutunlar, {{"B", true, true, "Bee"}, {"C", false, true}});
        QCOMPARE(k.size(), std::size_t(4));
        QCOMPARE(k[0].basligi(), QStringLiteral("Alan A"));
        QVERIFY(k[0].gorunur && k[0].sunulur);
        QCOMPARE(k[1].alan, QStringLiteral("B"));
        QCOMPARE(k[1].basligi(), QStringLiteral("Bee"));
        QVERIFY(k[1].gorunur && k[1].sunulur);
        // The difference for B says nothing of a weight, so the 2 given with sun stays.
        QCOMPARE(k[1].etiket, 2);
        // Neither the field nor its difference names a kind here: a decimal field becomes a number
        // column by itself, aligned to the right.
        QVERIFY(k[1].tur == KolonTanimi::Tur::Sayi);
        QCOMPARE(k[1].hiza, Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(k[2].basligi(), QStringLiteral("Tarihi"));
        QVERIFY(!k[2].gorunur && k[2].sunulur);
        QVERIFY(k[2].tur == KolonTanimi::Tur::Tarih);
        // A null caption falls back to the field's name.
        QCOMPARE(k[3].basligi(), QStringLiteral("D"));
        QVERIFY(k[3].tur == KolonTanimi::Tur::DurumSimgesi);
        QCOMPARE(k[3].hiza, Qt::Alignment(Qt::AlignCenter));
    }

    // The empty list's hint reads on every skin: at least 4.5 : 1 against the background
    // (it was the palette's placeholder grey, about 1.5 : 1 on the dark skin).
    void bosMetinOkunur_data() {
        QTest::addColumn<QString>("gorunum");
        QTest::newRow("Darkroom") << "Darkroom";
        QTest::newRow("Office2010Blue") << "Office2010Blue";
        QTest::newRow("Whiteprint") << "Whiteprint";
    }
    void bosMetinOkunur() {
        QFETCH(QString, gorunum);
        IzgaraGorunumu g;
        g.setGorunum(gorunum);
        // The relative luminance of WCAG: each channel is brought to 0..1 and made linear, then
        // the three are weighted, green the most. White gives 1 and black 0.
        auto parlaklik = [](const QColor& c) {
            auto kanal = [](double v) {
                v /= 255;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
        };
        const double a = parlaklik(g.bosMetinRengi()),
                     b = parlaklik(g.palette().color(QPalette::Base));
        // The lighter over the darker, whichever of the two the text is, with 0.05 added to both
        // so that black doesn't divide by zero. White on black gives 1.05 / 0.05 = 21, two equal
        // colours give 1.
        const double oran = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(oran >= 4.5, qPrintable(QString::number(oran)));
        // And quieter than a row's text.
        QVERIFY(g.bosMetinRengi() != g.palette().color(QPalette::Text));
    }

    // A grid without a row height of its own has rows for two wrapped lines of its type,
    // accents and dots included (the order detail's 30-pixel rows cut the dots of "ÖN").
    void ikiSatirSigar() {
        BellekTablo t;
        t.sutunEkle(SutunTanimi(QStringLiteral("STOKADI"), dbx::WideString, 60));
        const int r = t.satirEkle();
        t.setMetin(r, 0, QStringLiteral("FREN BALATASI ÖN TAKIM ÜST"));
        KolonTanimi k(QStringLiteral("STOKADI"));
        k.kaydir = true;
        IzgaraGorunumu g;
        g.setKolonlar({k});
        g.bagla(&t);
        // Too narrow for the text on one line. The expected height below is measured at 130, ten
        // pixels less, which leaves room for the cell's margins.
        g.setColumnWidth(0, 140);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QFontMetrics fm(g.font());
        // The 1000 is only a limit for the layout; boundingRect returns the height the wrapped
        // lines really take, accents and dots included.
        const QRect iki = fm.boundingRect(QRect(0, 0, 130, 1000), Qt::TextWordWrap,
                                          QStringLiteral("FREN BALATASI ÖN TAKIM ÜST"));
        // Guards the check after it: if the text fitted on one line with some font, a row of
        // ordinary height would pass and prove nothing.
        QVERIFY(iki.height() >= 2 * fm.height());  // two lines at this width
        QVERIFY2(g.rowHeight(0) >= iki.height() + 4,
                 qPrintable(QStringLiteral("%1 < %2").arg(g.rowHeight(0)).arg(iki.height() + 4)));
        // A height a list sets stays as it is.
        g.setSatirYuksekligi(40);
        QCOMPARE(g.rowHeight(0), 40);
    }

    // A grid may leave out a field of the table; the others keep their order and showing.
    void kolonAtlanir() {
        const Sutun sutunlar[] = {alan::metin("A").goster("Alan A"), alan::tamsayi("B"),
                                  alan::ondalik("C").sun("Cee")};
        // atla takes the field out of the result altogether, unlike a hidden column, which would
        // keep its place: three fields give two columns, and C moves up to index 1.
        const auto k = kolonlarKur(sutunlar, {KolonFarki::atla("B")});
        QCOMPARE(k.size(), std::size_t(2));
        QCOMPARE(k[0].alan, QStringLiteral("A"));
        QCOMPARE(k[1].alan, QStringLiteral("C"));
        QCOMPARE(k[1].basligi(), QStringLiteral("Cee"));
        // sun offers a field in the chooser without showing it, and leaving out B must not change
        // that for C.
        QVERIFY(!k[1].gorunur && k[1].sunulur);
    }

    // A list that picks fields by name: its own order, the usual showing where it says
    // nothing, and only what it names changed.
    void alanSecimi() {
        using T = GosterimTuru;
        const Sutun sozluk[] = {alan::metin("A").goster("Alan A"),
                                alan::ondalik("B").sun(nullptr, 2),
                                alan::tamsayi("C").olarak(T::EvetHayir).goster("Evet")};
        // After the name come shown and offered, where 0 is no, 1 is yes and -1 keeps the field's
        // usual value. B is usually offered but not shown, so 1, -1 shows it and leaves it
        // offered, while its weight goes from 2 to 4. C loses both flags but keeps its kind and
        // caption. A, with nothing but its name, keeps its showing.
        const auto k = kolonlarSec(sozluk, {{"C", 0, 0}, {"A"}, {"B", 1, -1, "Bee", 4}});
        QCOMPARE(k.size(), std::size_t(3));
        QCOMPARE(k[0].alan, QStringLiteral("C"));
        QVERIFY(!k[0].gorunur && !k[0].sunulur);
        QVERIFY(k[0].tur == KolonTanimi::Tur::EvetHayirSimgesi);
        QCOMPARE(k[0].basligi(), QStringLiteral("Evet"));
        QCOMPARE(k[1].alan, QStringLiteral("A"));
        QVERIFY(k[1].gorunur && k[1].sunulur);
        // Nobody gave A a weight, neither the field nor the list, so it has the default.
        QCOMPARE(k[1].etiket, 1);
        QCOMPARE(k[2].basligi(), QStringLiteral("Bee"));
        QVERIFY(k[2].gorunur && k[2].sunulur);
        QCOMPARE(k[2].etiket, 4);
        QCOMPARE(k[2].hiza, Qt::AlignRight | Qt::AlignVCenter);
    }

    // The room given to cut captions keeps a vertical scroll bar's width while the bar is
    // hidden: when rows arrive and it shows, no column is pushed out of the window (the stock
    // list's last price was cut at the window's edge at 1366 pixels).
    void basliklarKaydirmaCubugunaYerBirakir() {
        std::vector<KolonTanimi> k(2);
        for (int i = 0; i < 2; ++i) {
            k[static_cast<std::size_t>(i)] =
                KolonTanimi(QStringLiteral("A%1").arg(i), QStringLiteral("Kampanyalı Fiyatı"));
            // Equal weights, so the weighted pass gives both columns the same width and the sum in
            // the resize below holds.
            k[static_cast<std::size_t>(i)].etiket = 1;
        }
        IzgaraGorunumu g;
        g.setKolonlar(k);
        BellekTablo t;
        t.sutunEkle(SutunTanimi(QStringLiteral("A0"), dbx::WideString, 20));
        t.sutunEkle(SutunTanimi(QStringLiteral("A1"), dbx::WideString, 20));
        g.bagla(&t);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const auto* baslik = static_cast<const FiltreBasligi*>(g.horizontalHeader());
        // Each column 14 pixels short of its caption after the weighted pass with 30 kept.
        const int birim = baslik->gerekenGenislik(0) - 14;
        // The view's width less its viewport's is what the frame and the headers take. Added back,
        // it makes the viewport exactly 2 * birim + 30 wide, and the weighted pass then has 2 *
        // birim to share between two columns: birim for each, 14 short of the caption.
        g.resize(2 * birim + 30 + (g.width() - g.viewport()->width()), 300);
        QTRY_COMPARE(g.viewport()->width(), 2 * birim + 30);
        // The room for the bar is only tested if the widths are worked out while the bar is still
        // hidden.
        QVERIFY(!g.verticalScrollBar()->isVisible());
        g.agirlikliGenislik(30);
        // Sixty rows can't fit in a window 300 pixels high, so the bar comes up at the next
        // attachment and takes its width from the viewport.
        for (int i = 0; i < 60; ++i)
            t.setMetin(t.satirEkle(), 0, QStringLiteral("satır"));
        g.bagla(&t);
        QTRY_VERIFY(g.verticalScrollBar()->isVisible());
        // The header's length is the sum of its visible sections. If the captions had been given
        // the bar's width too, this sum would now pass the narrower viewport.
        QVERIFY2(g.horizontalHeader()->length() <= g.viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(g.horizontalHeader()->length())
                                .arg(g.viewport()->width())));
    }

    void modelDenetimi() {
        BellekTablo t;
        doldur(t, 50);
        IzgaraGorunumu g;
        // The testers listen to the signals of the model and of the filter over it, and fail the
        // test when one breaks the rules of Qt's models, such as a row count that doesn't match
        // the rows announced. They are made before the columns are set, so that setting, attaching
        // and detaching are watched as well.
        QAbstractItemModelTester m1(g.modeli(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester m2(g.filtre(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        QCOMPARE(g.model()->rowCount(), 50);
        // Detached, the view shows nothing and doesn't look at the table, which may change.
        g.ayir();
        QCOMPARE(g.model()->rowCount(), 0);
        doldur(t, 7);
        g.bagla(&t);
        QCOMPARE(g.model()->rowCount(), 7);
        // Row 0 holds 1 * 10.25. The cell must read as SayiBicimle writes it, not as a bare
        // number.
        QCOMPARE(g.model()->index(0, 3).data().toString(), SayiBicimle(10.25));
        // A hidden column still answers for its heading, here the field's name, as it has no
        // caption.
        QCOMPARE(g.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("GIZLI"));
        QVERIFY(g.isColumnHidden(4));
    }

    void modelDenetimiFiltreVeSiralama() {
        // The testers watch the model and the filter while filters come and go, the rows are
        // sorted both ways and the table is refilled under a filter and a sort order.
        BellekTablo t;
        doldur(t, 30);
        IzgaraGorunumu g;
        QAbstractItemModelTester m1(g.modeli(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester m2(g.filtre(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setKolonlar(kolonlar());
        g.setSiralanabilir(true);
        g.bagla(&t);
        // Asked through the view's model, which is the filter, so row 0 is the first row shown and
        // not the first of the table.
        auto ilkAd = [&] { return g.model()->index(0, 0).data().toString(); };
        g.sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(ilkAd(), QStringLiteral("YAĞ FİLTRESİ"));
        // Thirty rows hold ten of each make: one make leaves 10 rows, the two allowed further down
        // leave 20. The sort order set before must hold through both changes.
        g.filtre()->setIzinli(1, std::set<QString>{QStringLiteral("FORD")});
        QCOMPARE(g.model()->rowCount(), 10);
        QCOMPARE(ilkAd(), QStringLiteral("FREN BALATASI ÖN"));
        g.filtre()->setIzinli(1, std::set<QString>{QStringLiteral("FORD"), QStringLiteral("FIAT")});
        QCOMPARE(g.model()->rowCount(), 20);
        g.sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(ilkAd(), QStringLiteral("AMORTİSÖR ARKA SOL"));
        // The oil filter goes only with RENAULT, which the filter on column 1 keeps out. Filters
        // on two columns must both let a row through, so none is left.
        g.filtre()->setIzinli(0, std::set<QString>{QStringLiteral("YAĞ FİLTRESİ")});
        QCOMPARE(g.model()->rowCount(), 0);
        // nullopt lifts the filter of this column alone; the one on the makes goes on and the
        // count returns to 20.
        g.filtre()->setIzinli(0, std::nullopt);
        QCOMPARE(g.model()->rowCount(), 20);
        // Refilled under the filter and the order.
        g.ayir();
        doldur(t, 12);
        g.bagla(&t);
        // Twelve rows hold four of each make, and FORD and FIAT are still the ones allowed: 8. The
        // filter and the ascending order outlived the detaching and the refill.
        QCOMPARE(g.model()->rowCount(), 8);
        QCOMPARE(ilkAd(), QStringLiteral("AMORTİSÖR ARKA SOL"));
        g.filtre()->temizle();
        QCOMPARE(g.model()->rowCount(), 12);
        g.sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(g.model()->index(0, 1).data().toString(), QStringLiteral("RENAULT"));
        // The roles asked in one go are the roles asked one by one, filtered and sorted.
        g.filtre()->setIzinli(1, std::set<QString>{QStringLiteral("FIAT")});
        for (int r = 0; r < g.model()->rowCount(); ++r)
            for (int c = 0; c < g.model()->columnCount(); ++c) {
                const QModelIndex i = g.model()->index(r, c);
                // Made anew for each cell because multiData writes its answers into it. Qt's item
                // delegate asks for its roles this way when it draws, so an answer that differed
                // from data would show one thing and report another.
                std::array<QModelRoleData, 4> roller{
                    QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::TextAlignmentRole),
                    QModelRoleData(Qt::UserRole), QModelRoleData(Qt::BackgroundRole)};
                i.multiData(roller);
                for (const QModelRoleData& rol : roller)
                    QCOMPARE(rol.data(), i.data(rol.role()));
            }
        // An invalid index has no data, and multiData must say so by clearing what the array
        // holds. With the old text put in first, a model that just returned would leave it there
        // and be caught.
        std::array<QModelRoleData, 1> bos{QModelRoleData(Qt::DisplayRole)};
        bos[0].setData(QStringLiteral("eski"));
        g.model()->multiData(QModelIndex(), bos);
        QVERIFY(!bos[0].data().isValid());
    }

    void degereGoreSiralama_data() {
        QTest::addColumn<int>("kolon");
        QTest::addColumn<QStringList>("artan");  // the display texts, ascending
        // As texts these would go 1.001,05, 12.500,00, 997,98, with the smallest price last.
        QTest::newRow("fiyat sayı olarak") << 1 << QStringList{"997,98", "1.001,05", "12.500,00"};
        QTest::newRow("tarih tarih olarak")
            << 2 << QStringList{"9.02.2026", "15.11.2026", "1.12.2026"};
        // The first value is the earliest but begins with a 3, so an order by text would put it
        // last. The two on the same day are told apart by their times.
        QTest::newRow("tarih ve saat")
            << 3 << QStringList{"31.12.2025 23:59", "1.12.2026 09:05", "1.12.2026 14:30"};
        // The Turkish alphabet has ç after c and ı before i. İnce and ipek begin with the same
        // letter in a different case, so n before p decides between them.
        QTest::newRow("metin Türkçe sırayla")
            << 0 << QStringList{"cam", "çam", "dal", "ılık", "İnce", "ipek"};
    }
    void degereGoreSiralama() {
        // "1.001,05" before "997,98" is the order of texts, not of prices.
        QFETCH(int, kolon);
        QFETCH(QStringList, artan);
        // Set before the cells are formatted and read, because the expected texts have a decimal
        // comma and dates with the day first.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        BellekTablo t;
        t.sutunEkle({QStringLiteral("ADI"), dbx::WideString});
        t.sutunEkle({QStringLiteral("FIYAT"), dbx::Double});
        t.sutunEkle({QStringLiteral("TARIH"), dbx::Date});
        t.sutunEkle({QStringLiteral("ZAMAN"), dbx::DateTime});
        // Six names but three prices and dates: the last three rows keep empty cells in those
        // columns, which lets the same table show where empty values are sorted.
        const QStringList adlar{"ipek", "çam", "ılık", "cam", "İnce", "dal"};
        const double fiyatlar[] = {1001.05, 12500, 997.98};
        const QDate tarihler[] = {QDate(2026, 12, 1), QDate(2026, 2, 9), QDate(2026, 11, 15)};
        const QDateTime zamanlar[] = {QDateTime(QDate(2026, 12, 1), QTime(14, 30)),
                                      QDateTime(QDate(2025, 12, 31), QTime(23, 59, 30)),
                                      QDateTime(QDate(2026, 12, 1), QTime(9, 5))};
        for (int i = 0; i < adlar.size(); ++i) {
            const int r = t.satirEkle();
            t.setMetin(r, 0, adlar[i]);
            if (i < 3) {
                t.setOndalik(r, 1, fiyatlar[i]);
                t.setOndalik(r, 2, tarihSayisi(tarihler[i]));
                t.setOndalik(r, 3, tarihSaatSayisi(zamanlar[i]));
            }
        }
        SayiBicimlendir(t);
        IzgaraGorunumu g;
        g.setKolonlar({KolonTanimi(QStringLiteral("ADI")), KolonTanimi(QStringLiteral("FIYAT")),
                       KolonTanimi(QStringLiteral("TARIH")), KolonTanimi(QStringLiteral("ZAMAN"))});
        g.setSiralanabilir(true);
        g.bagla(&t);
        // The shown texts of the tested column from top to bottom, empty cells left out, so the
        // result lines up with the three expected values wherever the empty rows are.
        auto sutun = [&] {
            QStringList v;
            for (int r = 0; r < g.model()->rowCount(); ++r)
                if (const QString m = g.model()->index(r, kolon).data().toString(); !m.isEmpty())
                    v << m;
            return v;
        };
        g.sortByColumn(kolon, Qt::AscendingOrder);
        QCOMPARE(sutun(), artan);
        // Empty cells come first going up.
        if (kolon != 0) QVERIFY(g.model()->index(0, kolon).data().toString().isEmpty());
        g.sortByColumn(kolon, Qt::DescendingOrder);
        QStringList azalan = artan;
        std::reverse(azalan.begin(), azalan.end());
        QCOMPARE(sutun(), azalan);
        // The header filter lists the values in the same order.
        std::unique_ptr<QMenu> m(g.filtreMenusu(kolon, nullptr));
        // The first two entries are the one that shows everything and a separator. The entry for
        // empty cells is skipped as well, as it isn't one of the column's values.
        QStringList menu;
        for (QAction* a : m->actions().mid(2))
            if (a->text() != QStringLiteral("(Boş)")) menu << a->text();
        QCOMPARE(menu, artan);
        QLocale::setDefault(QLocale::c());
    }

    void tarihMetni_data() {
        QTest::addColumn<double>("gun");
        QTest::addColumn<QString>("yerel");
        QTest::newRow("gece yarısı, tarih yalnız") << 46357.0 << "tr_TR";
        // The fraction is the part of the day that has passed: 0.604166... of 24 hours is 14.5, or
        // 14:30.
        QTest::newRow("saatle") << 46357.604166666664 << "tr_TR";
        // Less than a microsecond short of midnight. Rounded to milliseconds it is midnight of the
        // next day, and so the cell must show that day without a time.
        QTest::newRow("milisaniye yuvarlanır, ertesi güne geçer") << 46357.99999999999 << "tr_TR";
        QTest::newRow("sıfır gününden önce") << -1.25 << "tr_TR";
        QTest::newRow("başka bir yerel biçim") << 46357.604166666664 << "en_US";
        // Far beyond the dates that can be shown: the date and time is invalid, and the cell must
        // be empty.
        QTest::newRow("tarih olmayan sayı") << 1e12 << "tr_TR";
    }
    void tarihMetni() {
        // A date cell reads as the locale writes the local date and time.
        QFETCH(double, gun);
        QFETCH(QString, yerel);
        QLocale::setDefault(QLocale(yerel));
        BellekTablo t;
        t.sutunEkle({QStringLiteral("ZAMAN"), dbx::DateTime});
        t.setOndalik(t.satirEkle(), 0, gun);
        // The model alone, without a view or a filter, is enough to read a cell's text.
        IzgaraModeli m;
        m.setKolonlar({KolonTanimi(QStringLiteral("ZAMAN"))});
        m.bagla(&t);
        const QDateTime z = sayidanTarihSaat(gun);
        // A time of exactly midnight is taken as a date with no time, so only the date is written.
        const QString beklenen = z.time() == QTime(0, 0)
                                     ? QLocale().toString(z.date(), QLocale::ShortFormat)
                                     : QLocale().toString(z, QLocale::ShortFormat);
        QCOMPARE(m.index(0, 0).data().toString(), beklenen);
        // Holds in both directions: a number that is no date reads as nothing, and a real date
        // isn't lost as an empty text. Without it, two empty texts could agree for a valid date.
        QCOMPARE(beklenen.isEmpty(), !z.isValid());
        QLocale::setDefault(QLocale::c());
    }

    void izgaraCizgileri_data() {
        QTest::addColumn<bool>("sagdanSola");
        QTest::addColumn<QPoint>("kaydirma");  // columns and rows scrolled by
        QTest::addColumn<bool>("gizliler");    // a column and a row hidden
        QTest::addColumn<bool>("baslikGizli");
        QTest::addColumn<QRect>("bolge");   // the part drawn; empty: the whole view
        QTest::addColumn<int>("genislik");  // the first column's width
        QTest::newRow("bütün") << false << QPoint() << false << false << QRect() << 90;
        QTest::newRow("kaydırılmış") << false << QPoint(1, 7) << false << false << QRect() << 90;
        QTest::newRow("gizli kolon ve satır")
            << false << QPoint() << true << false << QRect() << 90;
        QTest::newRow("sağdan sola") << true << QPoint(1, 3) << true << false << QRect() << 90;
        QTest::newRow("başlık gizli") << false << QPoint(0, 2) << false << true << QRect() << 90;
        QTest::newRow("başlık gizli, en üstte")
            << false << QPoint() << false << true << QRect() << 40;
        QTest::newRow("bir parça")
            << false << QPoint() << false << false << QRect(37, 41, 90, 55) << 90;
        // First widths of 40 make the four shown columns 40, 47, 54 and 61 wide, 202 in all, so a
        // part that begins at x = 300 lies wholly beyond the last column. The mirrored case after
        // it looks for the same empty space on the left.
        QTest::newRow("son kolonun ötesi")
            << false << QPoint() << false << false << QRect(300, 10, 60, 200) << 40;
        QTest::newRow("sağdan sola, son kolonun ötesi")
            << true << QPoint() << false << false << QRect(20, 10, 60, 200) << 40;
        QTest::newRow("son satırın altı")
            << false << QPoint(0, 55) << false << false << QRect(10, 150, 300, 100) << 90;
    }
    void izgaraCizgileri() {
        // The grid draws its solid lines itself; they fall on the very pixels QTableView's own
        // lines do, whatever is scrolled, hidden or repainted.
        QFETCH(bool, sagdanSola);
        QFETCH(QPoint, kaydirma);
        QFETCH(bool, gizliler);
        QFETCH(bool, baslikGizli);
        QFETCH(QRect, bolge);
        QFETCH(int, genislik);
        BellekTablo t;
        doldur(t, 60);
        // Both grids go through the same steps, so the line drawing is all that can differ. The
        // scroll bars are set after show, because until the view is laid out they have no range
        // and would cut the values to 0.
        auto kur = [&](IzgaraGorunumu& g) {
            g.setLayoutDirection(sagdanSola ? Qt::RightToLeft : Qt::LeftToRight);
            g.setKolonlar(kolonlar());
            g.bagla(&t);
            g.resize(420, 300);
            // Each column is 7 pixels wider than the one before, so a line placed with a
            // neighbour's width would miss its pixel.
            for (int k = 0; k < 4; ++k)
                g.setColumnWidth(k, genislik + 7 * k);
            if (gizliler) {
                g.setColumnHidden(1, true);
                g.setRowHidden(2, true);
            }
            if (baslikGizli) g.horizontalHeader()->hide();
            g.show();
            g.horizontalScrollBar()->setValue(kaydirma.x());
            g.verticalScrollBar()->setValue(kaydirma.y());
        };
        IzgaraGorunumu bizim, qt;
        kur(bizim);
        kur(qt);
        // The grid keeps Qt's lines off and draws its own. A solid style set on the second grid
        // brings QTableView's lines back, and those serve as the model to match.
        QCOMPARE(bizim.gridStyle(), Qt::NoPen);
        qt.setGridStyle(Qt::SolidLine);
        auto resim = [&](IzgaraGorunumu& g) {
            // Filled with a colour the grid doesn't use, so pixels left unpainted must be the same
            // ones in both pictures.
            QImage r(g.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            r.fill(Qt::magenta);
            g.viewport()->render(&r, QPoint(),
                                 bolge.isEmpty() ? QRegion(g.viewport()->rect()) : QRegion(bolge));
            return r;
        };
        const QImage b = resim(bizim);
        QCOMPARE(b, resim(qt));
        if (bolge.isEmpty()) {
            // There are lines to compare.
            QStyleOptionViewItem o;
            o.initFrom(&bizim);
            const QRgb renk = static_cast<QRgb>(
                bizim.style()->styleHint(QStyle::SH_Table_GridLineColor, &o, &bizim));
            // Two pictures without a single line would also be equal. Counting the pixels in the
            // style's line colour shows that lines were drawn. The small parts aren't counted, as
            // some lie where there are few lines or none.
            int n = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    n += b.pixel(x, y) == renk;
            QVERIFY2(n > 500, qPrintable(QString::number(n)));
        }
    }

    void kirpilanBaslikIpucu() {
        // A clipped caption shows whole as its tooltip; the best fit leaves room for the
        // caption and its filter button, and then there is no tooltip.
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        auto k = kolonlar();
        k[2].baslik = QStringLiteral("Kampanyalı Fiyatı");
        g.setKolonlar(k);
        g.bagla(&t);
        g.show();
        auto* baslik = dynamic_cast<FiltreBasligi*>(g.horizontalHeader());
        QVERIFY(baslik);
        // Too narrow for the long caption, so the header must report it as cut and offer it whole.
        g.setColumnWidth(2, 40);
        QVERIFY(!baslik->baslikSigiyor(2));
        QCOMPARE(baslik->ipucu(2), QStringLiteral("Kampanyalı Fiyatı"));
        g.enIyiGenislik();
        // The four shown columns; the fifth is hidden and has no caption to read.
        for (int c = 0; c < 4; ++c) {
            QVERIFY2(baslik->baslikSigiyor(c), qPrintable(QString::number(c)));
            QCOMPARE(baslik->ipucu(c), QString());
        }
    }

    void baslikBoyu_data() {
        QTest::addColumn<QString>("degisiklik");
        QTest::newRow("hiçbiri") << QString();
        QTest::newRow("başlık") << QStringLiteral("başlık");
        QTest::newRow("sıralama oku") << QStringLiteral("sıralama");
        QTest::newRow("yazı tipi") << QStringLiteral("yazı");
        QTest::newRow("stil") << QStringLiteral("stil");
    }
    void baslikBoyu() {
        // The sections' sizes are measured once per caption and kept: after each change
        // that moves them they are what Qt's header finds, with room for the filter button.
        QFETCH(QString, degisiklik);
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        g.show();
        QHeaderView* h = g.horizontalHeader();
        // Asking once here makes the header keep its sizes before the change. Without this the
        // question below would be the first, measured afresh, and a kept size that wasn't dropped
        // would go unseen.
        for (int c = 0; c < 4; ++c)
            (void)h->sectionSizeHint(c);
        const int yukseklik = h->sizeHint().height();
        // QWidget::setStyle doesn't take ownership, so the test holds the style itself. This
        // pointer is declared after the grid and destroyed before it, which is why the test ends
        // by giving the header back the application's style.
        std::unique_ptr<QStyle> stil;
        if (degisiklik == u"başlık") {
            auto k = kolonlar();
            k[1].baslik = QStringLiteral("Marka ve Üretici Kodu");
            g.setKolonlar(k);
        } else if (degisiklik == u"sıralama") {
            g.setSiralanabilir(true);
        } else if (degisiklik == u"yazı") {
            QFont f = h->font();
            // pixelSize is -1 for a font whose size is set in points; doubling that would be no
            // size at all, so 26 stands in.
            f.setPixelSize(f.pixelSize() > 0 ? f.pixelSize() * 2 : 26);
            h->setFont(f);
        } else if (degisiklik == u"stil") {
            stil.reset(QStyleFactory::create(QStringLiteral("Windows")));
            QVERIFY(stil);
            h->setStyle(stil.get());
        }
        // Qt's own header with the same model, font, style and sort arrow. Each of these goes into
        // the measure, and one left out would make the expected sizes those of another header.
        AcikBaslik ornek;
        ornek.setModel(g.model());
        ornek.setFont(h->font());
        ornek.setStyle(h->style());
        ornek.setSortIndicatorShown(h->isSortIndicatorShown());
        int enYuksek = 0;
        for (int c = 0; c < 4; ++c) {
            const QSize beklenen = ornek.sectionSizeFromContents(c);
            enYuksek = std::max(enYuksek, beklenen.height());
            // The button's share is added to Qt's width first and the sum then held between the
            // header's limits, so a long caption is still stopped at the maximum.
            QCOMPARE(h->sectionSizeHint(c),
                     qBound(h->minimumSectionSize(), beklenen.width() + FiltreBasligi::kDugmePayi,
                            h->maximumSectionSize()));
        }
        // (Qt's header keeps its own size hint across a change of style.)
        if (degisiklik != u"stil") QCOMPARE(h->sizeHint().height(), enYuksek);
        // The larger font must have moved the height; otherwise equal heights could both be the
        // old one.
        if (degisiklik == u"yazı") QVERIFY(enYuksek > yukseklik);
        h->setStyle(nullptr);
    }

    void filtreVeAltBilgi() {
        BellekTablo t;
        doldur(t, 9);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        // An entry names a field and a kind, then two optional functions: one changes a value
        // before it is added, the other writes the result. For MIKTAR the values 1 to 9 are
        // doubled and sum to 90, which is written x90.
        g.setOzetler({{QStringLiteral("STOKADI"), OzetTanimi::Tur::Sayi, {}, {}},
                      {QStringLiteral("NETTUTAR"), OzetTanimi::Tur::Toplam, {}, {}},
                      {QStringLiteral("MIKTAR"), OzetTanimi::Tur::Toplam,
                       [](const QVariant& v) { return v.toDouble() * 2; },
                       [](const QVariant& v) { return QStringLiteral("x%1").arg(v.toDouble()); }}});
        g.bagla(&t);
        QCOMPARE(g.ozetDegeri(QStringLiteral("STOKADI")).toInt(), 9);
        // 45 * 10.25, the quantities 1 to 9 times the unit amount.
        QCOMPARE(g.ozetDegeri(QStringLiteral("NETTUTAR")).toDouble(), 461.25);
        QCOMPARE(g.ozetMetni(QStringLiteral("MIKTAR")), QStringLiteral("x90"));
        // The header filter: only FIAT rows (2, 5, 8), and the footer follows.
        std::unique_ptr<QMenu> m(g.filtreMenusu(1, nullptr));
        QAction* fiat = nullptr;
        for (QAction* a : m->actions())
            if (a->text() == QLatin1String("FIAT")) fiat = a;
        QVERIFY(fiat);
        QCOMPARE(m->actions().size(), 5);  // (Tümü), separator, three makes
        // With no filter set, choosing a make leaves only that make, as if the others had been
        // cleared.
        fiat->trigger();
        QCOMPARE(g.model()->rowCount(), 3);
        QCOMPARE(g.ozetDegeri(QStringLiteral("STOKADI")).toInt(), 3);
        // The FIAT rows hold the quantities 2, 5 and 8: 15 * 10.25 = 153.75. The sum is over the
        // rows shown, not over the table.
        QCOMPARE(g.ozetDegeri(QStringLiteral("NETTUTAR")).toDouble(), (2 + 5 + 8) * 10.25);
        // The first entry lifts the column's filter, and the menu that set the filter can still be
        // used for it.
        m->actions().first()->trigger();
        QCOMPARE(g.model()->rowCount(), 9);
    }

    void kolonSecici() {
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        // Built without a parent, the menu belongs to the caller, so the unique_ptr deletes it.
        std::unique_ptr<QMenu> m(g.kolonSecici(nullptr));
        QStringList teklif;
        for (QAction* a : m->actions())
            teklif << a->text();
        // A never-offered column is not in the chooser.
        QCOMPARE(teklif, (QStringList{"Stok Açıklama", "Marka", "Miktar", "Net Tutar"}));
        // Entry 1 is Marka. Clearing its tick hides the column at once, without the menu being
        // shown or closed.
        m->actions()[1]->setChecked(false);
        QVERIFY(!g.kolonGorunur(QStringLiteral("MARKA")));
        // Once the program shows it this way, the column that was never offered is offered too: a
        // menu built afterwards has five entries.
        g.setKolonGorunur(QStringLiteral("GIZLI"), true, true);
        std::unique_ptr<QMenu> m2(g.kolonSecici(nullptr));
        QCOMPARE(m2->actions().size(), 5);
    }

    // The arrangement a user leaves (order, a width dragged by hand, a column hidden with the
    // chooser, the sort) comes back in the next run of a grid of the same columns.
    void duzenGeriGelir() {
        const QString dosya = dizin_.filePath(QStringLiteral("duzen1.ini"));
        BellekTablo t;
        doldur(t, 3);
        {
            // The block stands for the first run of the program. The grid is destroyed at its end,
            // and that writes the arrangement; nothing here calls duzeniKaydet.
            IzgaraGorunumu g;
            g.setKolonlar(kolonlar());
            g.bagla(&t);
            g.resize(700, 300);
            g.show();
            QVERIFY(QTest::qWaitForWindowExposed(&g));
            // Called after the columns are set, because a kept arrangement is compared with them.
            // The name is the group in the settings file and has the user in it, which keeps two
            // users of one grid apart.
            g.duzeniHatirla(dosya, QStringLiteral("kullanici-5/deneme"));
            // Marka before Stok Açıklama; Miktar hidden from the chooser.
            g.horizontalHeader()->moveSection(1, 0);
            std::unique_ptr<QMenu> m(g.kolonSecici(nullptr));
            // Moving Marka only swapped the first two columns, so Miktar is third in the chooser
            // either way.
            m->actions()[2]->setChecked(false);
            g.sortByColumn(3, Qt::DescendingOrder);
            // Net Tutar's right edge dragged 40 pixels to the right.
            QHeaderView* b = g.horizontalHeader();
            g.setColumnWidth(3, 90);
            QVERIFY(!g.genislikleriElle());  // the program's widths are not the user's
            // The last pixel inside the section, near enough to its edge for the header to take
            // the press as the start of a resize and not as a click that sorts. Moved by 40, the
            // 90 pixels become 130.
            const int x = b->sectionViewportPosition(3) + b->sectionSize(3) - 1;
            const int y = b->height() / 2;
            QTest::mousePress(b->viewport(), Qt::LeftButton, {}, QPoint(x, y));
            // A move with the button held (QTest's own move carries no buttons).
            QMouseEvent surukle(QEvent::MouseMove, QPointF(x + 40, y),
                                b->viewport()->mapToGlobal(QPointF(x + 40, y)), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers the move at once, so it reaches the header between the press and
            // the release.
            QApplication::sendEvent(b->viewport(), &surukle);
            QTest::mouseRelease(b->viewport(), Qt::LeftButton, {}, QPoint(x + 40, y));
            QCOMPARE(g.columnWidth(3), 130);
            QVERIFY(g.genislikleriElle());
        }  // written when the grid goes
        // The second run: the same columns and table, and the same name in the same file. The
        // arrangement takes effect inside duzeniHatirla, so the checks need no event loop.
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        g.duzeniHatirla(dosya, QStringLiteral("kullanici-5/deneme"));
        QHeaderView* b = g.horizontalHeader();
        // logicalIndex goes from place to column: the first place holds column 1, Marka, and the
        // second column 0.
        QCOMPARE(b->logicalIndex(0), 1);
        QCOMPARE(b->logicalIndex(1), 0);
        QVERIFY(!g.kolonGorunur(QStringLiteral("MIKTAR")));
        QVERIFY(!g.kolonGorunur(QStringLiteral("GIZLI")));
        QCOMPARE(b->sortIndicatorSection(), 3);
        QCOMPARE(b->sortIndicatorOrder(), Qt::DescendingOrder);
        // The sort itself is back, not just its arrow: the third row has the largest amount,
        // 30.75, and comes first.
        QCOMPARE(g.model()->index(0, 0).data().toString(), QStringLiteral("YAĞ FİLTRESİ"));
        QCOMPARE(g.columnWidth(3), 130);
        // The sizing passes leave widths the user set.
        g.enIyiGenislik();
        g.agirlikliGenislik(30);
        QCOMPARE(g.columnWidth(3), 130);
        // Another user's grid of the same name is not touched.
        IzgaraGorunumu baska;
        // No table is attached, as order and visibility belong to the header alone. Nothing is
        // kept under this user's name, so the program's arrangement stands.
        baska.setKolonlar(kolonlar());
        baska.duzeniHatirla(dosya, QStringLiteral("kullanici-6/deneme"));
        QCOMPARE(baska.horizontalHeader()->logicalIndex(0), 0);
        QVERIFY(baska.kolonGorunur(QStringLiteral("MIKTAR")));
    }

    // An arrangement kept for another set of columns is dropped without a word.
    void duzenKolonlarDegisince() {
        const QString dosya = dizin_.filePath(QStringLiteral("duzen2.ini"));
        {
            IzgaraGorunumu g;
            g.setKolonlar(kolonlar());
            g.duzeniHatirla(dosya, QStringLiteral("k/d"));
            g.horizontalHeader()->moveSection(2, 0);
            // Written by an explicit call here; the grid in the earlier test leaves it to its
            // destruction.
            g.duzeniKaydet();
        }
        {
            // With the same columns the arrangement does come back. This shows that it was
            // written, so its absence further down can only come from the changed columns.
            IzgaraGorunumu g;
            g.setKolonlar(kolonlar());
            g.duzeniHatirla(dosya, QStringLiteral("k/d"));
            QCOMPARE(g.horizontalHeader()->logicalIndex(0), 2);
        }
        // One column more than the arrangement was kept for is enough to make it another set.
        auto yeni = kolonlar();
        yeni.push_back(KolonTanimi{QStringLiteral("KDV"), QStringLiteral("KDV")});
        IzgaraGorunumu g;
        g.setKolonlar(yeni);
        g.duzeniHatirla(dosya, QStringLiteral("k/d"));
        QCOMPARE(g.horizontalHeader()->logicalIndex(0), 0);
        // The old arrangement is not merely passed over but removed from the file. QSettings
        // objects on one file share their values within a process, so this one sees the removal
        // without waiting for a write.
        QSettings ayar(dosya, QSettings::IniFormat);
        QVERIFY(!ayar.contains(QStringLiteral("k/d/kolonlar")));
    }

    // "Varsayılan Düzen" in the header's menu: the program's order, columns, widths and the
    // server's row order again, the kept arrangement forgotten.
    void varsayilanDuzen() {
        const QString dosya = dizin_.filePath(QStringLiteral("duzen3.ini"));
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        g.resize(700, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The program's own widths are set before the arrangement is remembered, and the width of
        // column 0 is noted here to compare after the return.
        g.agirlikliGenislik(30);
        const int programinGenisligi = g.columnWidth(0);
        g.duzeniHatirla(dosya, QStringLiteral("k/d"));
        // Once an arrangement is being remembered the chooser has an entry for going back, found
        // by its object name and not by its text or place. In a grid that remembers nothing, as in
        // kolonSecici, the menu holds the columns alone.
        std::unique_ptr<QMenu> ilk(g.kolonSecici(nullptr));
        QVERIFY(ilk->findChild<QAction*>(QStringLiteral("varsayilanDuzen")));
        g.horizontalHeader()->moveSection(3, 0);
        g.setKolonGorunur(QStringLiteral("MARKA"), false);
        g.sortByColumn(3, Qt::DescendingOrder);
        g.duzeniKaydet();
        // Makes sure there is something to forget: without the key in the file now, its absence at
        // the end would prove nothing.
        QSettings ayar(dosya, QSettings::IniFormat);
        QVERIFY(ayar.contains(QStringLiteral("k/d/sira")));
        QSignalSpy donuldu(&g, &IzgaraGorunumu::varsayilanDuzeneDonuldu);
        std::unique_ptr<QMenu> m(g.kolonSecici(nullptr));
        m->findChild<QAction*>(QStringLiteral("varsayilanDuzen"))->trigger();
        QCOMPARE(donuldu.size(), 1);
        // All five sections are checked, the hidden one too, as it has a place in the order like
        // the others.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(g.horizontalHeader()->logicalIndex(i), i);
        QVERIFY(g.kolonGorunur(QStringLiteral("MARKA")));
        QVERIFY(!g.kolonGorunur(QStringLiteral("GIZLI")));
        // -1 means sorted by no column. The rows are then in the table's own order, with the brake
        // pads of row 0 first instead of the oil filter that the descending sort had brought up.
        QCOMPARE(g.horizontalHeader()->sortIndicatorSection(), -1);
        QCOMPARE(g.model()->index(0, 0).data().toString(), QStringLiteral("FREN BALATASI ÖN"));
        QCOMPARE(g.columnWidth(0), programinGenisligi);
        // sync reads the file again, so the check is on what is stored and not on values this
        // object read before.
        ayar.sync();
        QVERIFY(!ayar.contains(QStringLiteral("k/d/sira")));
    }

    void artimliArama() {
        BellekTablo t;
        doldur(t, 9);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        // The search goes through the column of the current cell, so the column set here decides
        // which texts are compared.
        g.setCurrentIndex(g.model()->index(0, 0));
        g.keyboardSearch(QStringLiteral("AMO"));
        QCOMPARE(g.currentIndex().row(), 1);
        // Moving the current cell moves the grid's focused row and also the table's own current
        // row, which code working on the table reads.
        QCOMPARE(g.odakliSatir(), 1);
        QCOMPARE(t.gecerliSatir(), 1);
        // Keys typed within the input interval are joined into one search text. Without the wait
        // the R would make AMOR, which matches no make; after it, R starts a new search and finds
        // RENAULT in row 2.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        g.setCurrentIndex(g.model()->index(0, 1));
        g.keyboardSearch(QStringLiteral("R"));
        QCOMPARE(g.currentIndex().row(), 2);
    }

    void agirlikliGenislik() {
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.resize(700, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const int w = g.viewport()->width();
        g.agirlikliGenislik(30);
        // The division drops the remainder. In a viewport 660 wide a unit is 630 / 7 = 90, which
        // gives columns of 270, 180 and 90 pixels. With no table attached, there is no content to
        // ask for more than the weights give.
        const int birim = (w - 30) / 7;  // weights 3 + 2 + 1 + 1 of the visible columns
        QCOMPARE(g.columnWidth(0), 3 * birim);
        QCOMPARE(g.columnWidth(1), 2 * birim);
        QCOMPARE(g.columnWidth(3), birim);
    }

    void agirlikliGenislikSayilariBolmez() {
        // A narrow grid: the weights give each column a few pixels, but a number column keeps
        // the width of its content (a number over two lines reads as two values).
        BellekTablo t;
        // The table has only two of the five fields. Columns find their field by name, so the
        // amount is field 1 of the table but column 3 of the grid, and the columns without a field
        // are still sized by weight.
        t.sutunEkle(SutunTanimi(QStringLiteral("STOKADI"), dbx::WideString, 60));
        t.sutunEkle(SutunTanimi(QStringLiteral("NETTUTAR"), dbx::Double));
        for (int i = 0; i < 20; ++i) {
            const int r = t.satirEkle();
            t.setMetin(r, 0, QStringLiteral("FREN BALATASI ÖN TAKIM %1").arg(i));
            t.setOndalik(r, 1, 1234567.89 + i);
        }
        auto k = kolonlar();
        // The kind is what marks a column as one whose content must not be broken; the plain
        // column definitions leave it unset.
        k[3].tur = KolonTanimi::Tur::Sayi;
        IzgaraGorunumu g;
        g.setKolonlar(k);
        g.bagla(&t);
        g.resize(260, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.agirlikliGenislik(30);
        // The text column has its weighted width; the number column's weight would give less.
        const int birim = g.columnWidth(0) / 3;
        QCOMPARE(g.columnWidth(1), 2 * birim);
        // The width of the last number as drawn in the grid's font. All twenty amounts have the
        // same number of digits, so one row can speak for the column.
        const int metin =
            g.fontMetrics().horizontalAdvance(g.model()->index(19, 3).data().toString());
        // Shows that the window is narrow enough: if a unit had room for the number, the check
        // after it would pass with the weights alone.
        QVERIFY(birim < metin);
        QVERIFY(g.columnWidth(3) > metin);
    }

    void agirliksizGenislikDegismez() {
        // Only columns of weight 0 visible: nothing divides by zero, widths stay.
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.resize(700, 300);
        for (int i = 0; i < g.model()->columnCount(); ++i) {
            // The weight is changed in the model's own column definitions, after they were set, so
            // the pass finds a sum of 0 to divide by.
            g.modeli()->kolon(i).etiket = 0;
            g.setColumnWidth(i, 77);
        }
        g.agirlikliGenislik(30);
        // Qt reports a width of 0 for a hidden column, so that one is left out.
        for (int i = 0; i < g.model()->columnCount(); ++i)
            if (!g.isColumnHidden(i)) QCOMPARE(g.columnWidth(i), 77);
    }

    void cizilenVeDugmeHucreleri() {
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        auto k = kolonlar();
        KolonTanimi ozel;
        ozel.ad = QStringLiteral("FiyatBilgisi");
        ozel.tur = KolonTanimi::Tur::Ozel;
        // A set, because a row may be painted more than once before the check; what counts is that
        // each row was asked for.
        std::set<int> cizilen;
        ozel.ciz = [&](QPainter*, const QStyleOptionViewItem&, int satir) {
            cizilen.insert(satir);
        };
        // No field of the table stands behind this column. It is known by ad alone, which is also
        // what the click signal passes on.
        KolonTanimi dugme(QString(), QStringLiteral("İndir"));
        dugme.ad = QStringLiteral("BUTTON");
        dugme.tur = KolonTanimi::Tur::Dugme;
        dugme.dugmeMetni = QStringLiteral("İndir");
        k.push_back(ozel);
        k.push_back(dugme);
        g.setKolonlar(k);
        g.bagla(&t);
        g.resize(900, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // grab draws the grid into a picture and so calls the drawing function for the visible
        // rows, even if the window system hasn't asked for a repaint yet.
        g.grab();
        QTRY_COMPARE(cizilen, (std::set<int>{0, 1, 2}));
        QSignalSpy tik(&g, &IzgaraGorunumu::dugmeTiklandi);
        // kolonlar gives columns 0 to 4, so the drawn column is 5 and the button 6; the hidden
        // fourth index is counted too.
        const QRect hucre = g.visualRect(g.model()->index(1, 6));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, hucre.center());
        QCOMPARE(tik.count(), 1);
        // The signal carries the row and the column's ad, so one handler can serve several
        // buttons.
        QCOMPARE(tik[0][0].toInt(), 1);
        QCOMPARE(tik[0][1].toString(), QStringLiteral("BUTTON"));
    }

    // A declared grid: its menu in the declared order with its separators, a keys-only
    // action outside the menu, Enter and a double-click on a row, the sort and the empty
    // text as declared; actions stop with their owner.
    void izgaraTanimi() {
        BellekTablo t;
        doldur(t, 3);
        QWidget sayfa;
        // Kept apart from the page so that the test can destroy the owner while the grid, the menu
        // and the actions live on.
        auto sahip = std::make_unique<QObject>();
        int ac = 0, sil = 0, kopya = 0;
        // The three actions cover the cases: ac has keys and also answers a double-click, sil has
        // a separator before it and no keys, kopya has keys but no text, which keeps it out of the
        // menu. Their functions count calls, so the checks can tell one trigger from two.
        const IzgaraTanimi tanim{
            .ad = "deneme",
            .duzenAdi = "",
            .kolonlar = kolonlar(),
            .bosMetin = QStringLiteral("Satır yok"),
            .menuAdi = "menu",
            .eylemler = {{.ad = "ac",
                          .metin = QStringLiteral("Aç"),
                          .calistir = [&] { ++ac; },
                          .tuslar = enterTuslari(),
                          .ciftTik = true},
                         {.ad = "sil",
                          .metin = QStringLiteral("Sil"),
                          .calistir = [&] { ++sil; },
                          .ayracOnce = true},
                         {.ad = "kopya",
                          .calistir = [&] { ++kopya; },
                          .tuslar = {QKeySequence(QKeySequence::Copy)}}},
            .siralanabilir = false,
        };
        const KurulanIzgara k = izgaraKur(&sayfa, tanim, 0, &t, sahip.get());
        // The grid is a child of the page and is deleted with it; k only hands out pointers.
        IzgaraGorunumu* g = k.gorunum;
        QCOMPARE(g->objectName(), QStringLiteral("deneme"));
        QCOMPARE(g->parent(), &sayfa);
        QVERIFY(!g->isSortingEnabled());
        QCOMPARE(g->bosMetin(), QStringLiteral("Satır yok"));
        QCOMPARE(g->model()->rowCount(), 3);
        QVERIFY(k.menu);
        QCOMPARE(k.menu->objectName(), QStringLiteral("menu"));
        const auto menude = k.menu->actions();
        QCOMPARE(menude.size(), 3);
        QCOMPARE(menude[0]->text(), QStringLiteral("Aç"));
        QVERIFY(menude[1]->isSeparator());
        QCOMPARE(menude[2]->text(), QStringLiteral("Sil"));
        // The list of actions keeps the declared order and has no separators, so its indices
        // differ from the menu's: Sil is 1 here and 2 there.
        QCOMPARE(k.eylemler.size(), std::size_t(3));
        QCOMPARE(k.eylemler[2]->objectName(), QStringLiteral("kopya"));
        QVERIFY(!menude.contains(k.eylemler[2]));
        // Only the actions with keys sit on the grid, and only for the grid.
        QCOMPARE(g->actions(), (QList<QAction*>{k.eylemler[0], k.eylemler[2]}));
        // A widget shortcut works only while the grid itself has the focus, which is why the test
        // gives it the focus before it sends keys. Two grids on one page can then use the same
        // keys.
        QCOMPARE(k.eylemler[0]->shortcutContext(), Qt::WidgetShortcut);

        g->resize(600, 300);
        sayfa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
        g->setFocus();
        // Enter works on the current row, so one has to be set before the key is sent.
        g->setCurrentIndex(g->model()->index(1, 0));
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(ac, 1);
        QTest::keySequence(g, QKeySequence::Copy);
        QCOMPARE(kopya, 1);
        const QPoint orta = g->visualRect(g->model()->index(1, 0)).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, orta);
        QCOMPARE(ac, 2);
        // Sil has neither keys nor a double-click, so it is reached through its action.
        k.eylemler[1]->trigger();
        QCOMPARE(sil, 1);

        // The actions are still there and can be triggered, but their functions belonged to the
        // owner and must not run after it. The count stays at 2 for the action and for the
        // double-click.
        sahip.reset();
        k.eylemler[0]->trigger();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, orta);
        QCOMPARE(ac, 2);
    }

    // A grid's load: detached (no rows) while its table is refilled, attached again after,
    // then the owner's own step.
    void izgaraYuklemesiAyirirVeBaglar() {
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        int baglaninca = 0;
        // Returns the steps of a load without running any. The test plays the loader: ayir, then
        // the refill, then bagla.
        const SekmeYukleme::Adimlar a = izgaraYuklemesi(&g, &t, {}, [&] { ++baglaninca; });
        a.ayir();
        QCOMPARE(g.model()->rowCount(), 0);
        doldur(t, 5);
        // The owner's step belongs after attaching, when the rows can be seen. Neither the
        // detaching nor the refill may run it.
        QCOMPARE(baglaninca, 0);
        a.bagla();
        QCOMPARE(g.model()->rowCount(), 5);
        QCOMPARE(baglaninca, 1);
    }

    // A grid without a table behind it: the headings are set first, then rows are added as lists
    // of values, a picture or a text in each cell.
    void serbestIzgara() {
        SerbestIzgara g;
        g.setBasliklar({QStringLiteral("Resim"), QStringLiteral("Başlık")});
        QImage resim(200, 80, QImage::Format_RGB32);
        resim.fill(Qt::red);
        // The rows are added between the start and the end of one update, and the reading starts
        // after the end.
        g.guncellemeBaslat();
        g.satirEkle({QPixmap::fromImage(resim), QStringLiteral("Fren Kampanyası")});
        // An invalid value leaves the picture cell empty; the row still counts and can be clicked.
        g.satirEkle({QVariant(), QStringLiteral("Bayram Tatili")});
        g.guncellemeBitir();
        QCOMPARE(g.satirSayisi(), 2);
        QCOMPARE(g.hucre(0, 1).toString(), QStringLiteral("Fren Kampanyası"));
        // A pixmap among the values is served as the cell's decoration, the role from which the
        // delegate draws pictures.
        QVERIFY(!g.model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        // Rows grow to their pictures.
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The picture is 80 pixels high; a row of text height would cut it.
        QVERIFY(g.rowHeight(0) >= 80);
        QSignalSpy cift(&g, &SerbestIzgara::ciftTiklandi);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                           g.visualRect(g.model()->index(1, 1)).center());
        QCOMPARE(cift.count(), 1);
        // The signal's first value is the row, here the second one.
        QCOMPARE(cift[0][0].toInt(), 1);
        g.temizle();
        QCOMPARE(g.satirSayisi(), 0);
    }

    void kaydetmeYolu() {
        BellekTablo t;
        doldur(t, 2);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        QStringList mesajlar;
        // Takes the place of the message box, which would wait for a click. It records the text
        // and answers as if OK had been pressed.
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        // With no format named the older workbook is written, and the ending follows the format:
        // sepet.xlsx becomes sepet.xls. The caller must use the path returned and not the one it
        // passed.
        QCOMPARE(IzgaraKaydetYola(&g, dizin_.filePath(QStringLiteral("sepet.xlsx"))),
                 dizin_.filePath(QStringLiteral("sepet.xls")));
        QVERIFY(QFile::exists(dizin_.filePath(QStringLiteral("sepet.xls"))));
        QVERIFY(!QFile::exists(dizin_.filePath(QStringLiteral("sepet.xlsx"))));
        QVERIFY(mesajlar.isEmpty());
        // A failure while writing reaches the default error report.
        QCOMPARE(IzgaraKaydetYola(&g, QStringLiteral("/olmayan/klasor/sepet.xls")), QString());
        // The empty path tells the caller that nothing was saved, while the user gets one message
        // that names the file.
        QCOMPARE(mesajlar.size(), 1);
        QVERIFY(mesajlar[0].contains(QStringLiteral("/olmayan/klasor/sepet.xls")));
        // The hook refers to a list on this function's stack, so it is emptied before the list
        // goes.
        ortamiDegistir()->mesaj = {};
    }

    // The workbook of today from a grid: the columns as the user arranged them (order,
    // widths), the hidden one left out, the rows under them.
    void kaydetmeXlsx() {
        BellekTablo t;
        doldur(t, 3);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        g.horizontalHeader()->moveSection(1, 0);  // Marka first
        g.setColumnWidth(0, 300);
        g.setColumnWidth(1, 100);
        // The sheet's contents without a file, which lets the widths be checked; the file is read
        // back for its values alone.
        const XlsTablo tablo = izgaraTablosu(&g);
        QCOMPARE(tablo.sutunlar.size(), 4u);
        QCOMPARE(tablo.sutunlar[0].baslik, QStringLiteral("Marka"));
        // Marka is first in the sheet with 100 pixels and the name second with 300. The unit in
        // the sheet is another one, so the ratio is what can be compared.
        QVERIFY(qFuzzyCompare(tablo.sutunlar[1].genislik, 3 * tablo.sutunlar[0].genislik));
        // The other way round from kaydetmeYolu: an .xls name with the newer format asked for
        // becomes .xlsx.
        const QString yol = IzgaraKaydetYola(&g, dizin_.filePath(QStringLiteral("liste.xls")),
                                             nullptr, ExcelBicimi::Xlsx);
        QCOMPARE(yol, dizin_.filePath(QStringLiteral("liste.xlsx")));
        const XlsxOkunan o = xlsxOku(yol);
        // One row of headings and three of data.
        QCOMPARE(o.satirlar.size(), 4);
        const QStringList basliklar{"Marka", "Stok Açıklama", "Miktar", "Net Tutar"};
        QCOMPARE(o.satirlar[0].toArray().size(), basliklar.size());
        for (int c = 0; c < basliklar.size(); ++c)
            QCOMPARE(o.deger(0, c).toString(), basliklar[c]);
        // Row 3 under the headings is the table's row 2: the third make and name, the quantity 3
        // and 3 * 10.25 = 30.75.
        QCOMPARE(o.deger(3, 0).toString(), QStringLiteral("RENAULT"));
        QCOMPARE(o.deger(3, 1).toString(), QStringLiteral("YAĞ FİLTRESİ"));
        QCOMPARE(o.deger(3, 2).toDouble(), 3.0);
        QCOMPARE(o.deger(3, 3).toDouble(), 30.75);
    }

    // Every window's "Excel Kaydet" ends with one message: where the file is, and how many
    // texts were cut at the 32,767 characters a cell holds (only the cart's said so).
    void kaydetmeMesaji_data() {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<int>("tur");
        QTest::newRow("kesilmeden") << 10 << int(mtBilgi);
        // 40000 characters pass the cell's limit, so the message changes from a note to a warning
        // and counts the one cell that was cut.
        QTest::newRow("bir hücre kesildi") << 40000 << int(mtUyari);
    }
    void kaydetmeMesaji() {
        QFETCH(int, uzunluk);
        QFETCH(int, tur);
        BellekTablo t;
        doldur(t, 2);
        // Only this cell is replaced, found by its field's name; the other texts are short, so the
        // number of cut cells is 0 or 1.
        t.setMetin(0, t.sutunBul(u"STOKADI"), QString(uzunluk, u'a'));
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        QList<MesajIstegi> mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
        // The name the dialog proposes, taken as it is, in a home folder of the test's own.
        const QByteArray ev = qgetenv("HOME");
        // The documents folder is found from HOME, so pointing it at the temporary folder keeps
        // the file out of the real one. The startsWith check below stops the test if it didn't
        // work.
        qputenv("HOME", dizin_.path().toUtf8());
        const QString yol = kaydetmeOnerisi(QStringLiteral("deneme"), QDate::currentDate());
        QVERIFY(yol.startsWith(dizin_.path()));
        // The proposed folder doesn't exist in the new home yet, and the dialog can't accept a
        // file in a folder that isn't there.
        QDir().mkpath(QFileInfo(yol).absolutePath());
        // The data row before this one leaves a file of the same name, and the dialog could stop
        // to ask about overwriting it.
        QFile::remove(yol);
        // Set up before the call, because IzgaraKaydet doesn't return until its dialog is closed.
        // accept is protected in QFileDialog, so it is invoked by name.
        acilincaYap<QFileDialog>([](QFileDialog* d) { QMetaObject::invokeMethod(d, "accept"); });
        const QString kaydedilen = IzgaraKaydet(&g, nullptr, QStringLiteral("deneme"));
        // Put back before the comparisons: a QCOMPARE that fails returns from the function, and
        // lines after it would not run.
        qputenv("HOME", ev);
        ortamiDegistir()->mesaj = {};
        QCOMPARE(kaydedilen, yol);
        QCOMPARE(mesajlar.size(), 1);
        QCOMPARE(mesajlar[0].tur, tur);
        QCOMPARE(mesajlar[0].metin,
                 uzunluk > 32767
                     ? QStringLiteral("Kaydedildi: %1 (1 hücrenin metni 32.767 karakterde kesildi)")
                           .arg(QDir::toNativeSeparators(yol))
                     : QStringLiteral("Kaydedildi: %1").arg(QDir::toNativeSeparators(yol)));
    }

    void kaydetmeOnerisiBelgelerde() {
        // The dialog proposes a dated name in the documents folder; the note names the path.
        const QString oneri = kaydetmeOnerisi(QStringLiteral("sepet"), QDate(2026, 12, 13));
        QCOMPARE(QFileInfo(oneri).fileName(), QStringLiteral("sepet-2026-12-13.xls"));
        // Both sides are turned into absolute paths, so a different spelling of the same folder
        // doesn't count as a difference.
        QCOMPARE(QFileInfo(oneri).absolutePath(), QDir(BelgelerKlasoru()).absolutePath());
        QVERIFY(kaydedildiMesaji(QStringLiteral("/a/b.xls")).endsWith(QStringLiteral("/a/b.xls")));
    }

    void icerikGenisligi_data() {
        QTest::addColumn<QList<double>>("degerler");
        QTest::addColumn<bool>("ilkSatirlarGizli");
        QTest::newRow("artan") << QList<double>{1, 22.5, 333.25, 4444.75, 55555.5} << false;
        QTest::newRow("en genişi başta") << QList<double>{9999999.99, 1, 2, 3} << false;
        QTest::newRow("eksi ve noktalar")
            << QList<double>{-1111.11, 1111111, 8888.88, -0.01} << false;
        // In most fonts 1 is narrower than 8 unless the digits share a width, so the longest text
        // need not be the widest. Texts close to the longest have to be measured too.
        QTest::newRow("birler ve sekizler") << QList<double>{1111111.11, 888888.88} << false;
        // The widest value is in row 0, which is hidden below. A hidden row must not widen the
        // column.
        QTest::newRow("kaydırılmış")
            << QList<double>{123456789.5, 1, 2, 3, 4, 5, 6, 7, 8, 9} << true;
        // NaN stands for a cell that is emptied when the table is filled, so the first rows give
        // no text to measure.
        QTest::newRow("ilk hücreler boş") << QList<double>{qQNaN(), qQNaN(), 7, 77.5} << false;
    }
    void icerikGenisligi() {
        // The width a number column needs is what the table view itself finds over the same
        // rows, measured on the longest texts alone.
        QFETCH(QList<double>, degerler);
        QFETCH(bool, ilkSatirlarGizli);
        BellekTablo t;
        // doldur makes the columns and as many rows as there are values; the loop then replaces
        // the amounts in column 3 alone.
        doldur(t, static_cast<int>(degerler.size()));
        for (int r = 0; r < degerler.size(); ++r) {
            if (qIsNaN(degerler[r]))
                t.setDeger(r, 3, QVariant());
            else
                t.setOndalik(r, 3, degerler[r]);
        }
        IzgaraGorunumu g;
        // The number columns as the program declares them (measured from their texts alone);
        // the name column as any other.
        auto k = kolonlar();
        for (int i : {2, 3}) {
            k[i].tur = KolonTanimi::Tur::Sayi;
            k[i].hiza = Qt::AlignRight | Qt::AlignVCenter;
        }
        g.setKolonlar(k);
        g.bagla(&t);
        g.resize(600, 300);
        if (ilkSatirlarGizli) g.setRowHidden(0, true);
        g.show();
        // Qt's own answer is asked through the base class, as sizeHintForColumn is protected in
        // QTableView but public in QAbstractItemView. Column 1 has nothing of its own to show and
        // is left out.
        for (int k : {0, 2, 3})
            QCOMPARE(g.icerikGenisligi(k), static_cast<QAbstractItemView&>(g).sizeHintForColumn(k));
    }

    void duzMetinHucresi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("hiza");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("kalin");
        QTest::addColumn<bool>("sarma");
        // False where duzMetinCiz must decline and leave the cell to the style. The pictures are
        // then not compared, only the refusal is checked.
        QTest::addColumn<bool>("kendisiCizer");
        QTest::addColumn<int>("yukseklik");
        const int sol = Qt::AlignLeft | Qt::AlignVCenter, sag = Qt::AlignRight | Qt::AlignVCenter;
        // The state of an ordinary cell in a window that is in front; the cases below add the
        // selection to it or take a part away.
        const int acik = QStyle::State_Enabled | QStyle::State_Active;
        const QString ad = QStringLiteral("FREN BALATASI ÖN ŞIĞ");
        QTest::newRow("sola") << ad << sol << 220 << acik << false << true << true << 22;
        QTest::newRow("sağa") << QStringLiteral("1,234,567.89") << sag << 140 << acik << false
                              << true << true << 22;
        QTest::newRow("ortada") << ad << int(Qt::AlignCenter) << 260 << acik << false << true
                                << true << 22;
        QTest::newRow("seçili") << ad << sol << 220 << (acik | int(QStyle::State_Selected)) << false
                                << true << true << 22;
        QTest::newRow("seçili, pencere arkada")
            << ad << sol << 220 << (int(QStyle::State_Enabled) | int(QStyle::State_Selected))
            << false << true << true << 22;
        QTest::newRow("kapalı") << ad << sol << 220 << 0 << false << true << true << 22;
        QTest::newRow("kalın") << QStringLiteral("7,056,723.03") << sag << 150 << acik << true
                               << true << true << 22;
        QTest::newRow("sığmayan, kırpılır")
            << ad << sol << 70 << acik << false << false << true << 22;
        QTest::newRow("sığmayan sağda, kırpılır")
            << QStringLiteral("1,234,567.89") << sag << 50 << acik << false << false << true << 22;
        QTest::newRow("boş") << QString() << sol << 120 << acik << false << true << true << 22;
        // Wrapping in a row one line high: the first line and an ellipsis.
        QTest::newRow("sığmayan, satırlara bölünür")
            << ad << sol << 70 << acik << false << true << true << 22;
        QTest::newRow("sığmayan, seçili, satırlara bölünür")
            << ad << sol << 150 << (acik | int(QStyle::State_Selected)) << true << true << true
            << 22;
        // Two and three lines in taller rows, the last one that shows cut; a word longer
        // than the cell, alone or among others.
        QTest::newRow("iki satır sığar") << ad << sol << 70 << acik << false << true << true << 40;
        QTest::newRow("üç satır, ikisi görünür")
            << ad + ad << sol << 90 << acik << false << true << true << 39;
        QTest::newRow("dört satır sığar") << ad << sol << 60 << acik << true << true << true << 80;
        QTest::newRow("tek uzun sözcük") << QStringLiteral("AMORTİSÖRLERİNİZDEN") << sol << 60
                                         << acik << false << true << true << 22;
        QTest::newRow("tek uzun sözcük, yüksek satır")
            << QStringLiteral("AMORTİSÖRLERİNİZDEN") << sol << 60 << acik << false << true << true
            << 39;
        QTest::newRow("uzun sözcüklü satırlar")
            << QStringLiteral("AMORTİSÖRLERİNİZDEN VE DİĞERLERİNDEN") << sol << 60 << acik << false
            << true << true << 39;
        // Left to the style: wrapping to the right, a text of several lines.
        QTest::newRow("sağda satırlara bölünür")
            << ad << sag << 70 << acik << false << true << false << 22;
        QTest::newRow("iki satır")
            << QStringLiteral("BİR\nİKİ") << sol << 220 << acik << false << false << false << 22;
    }
    void duzMetinHucresi() {
        // A plain cell drawn with its text laid out once looks exactly as the style draws it.
        QFETCH(QString, metin);
        QFETCH(int, hiza);
        QFETCH(int, genislik);
        QFETCH(int, durum);
        QFETCH(bool, kalin);
        QFETCH(bool, sarma);
        QFETCH(bool, kendisiCizer);
        QFETCH(int, yukseklik);
        IzgaraGorunumu g;
        g.resize(400, 200);
        // The test needs the delegate the grid installs for itself, not a new one; the cast gives
        // null if it is of another class, and the test stops there.
        auto* cizici = dynamic_cast<OdakCercevesiz*>(g.itemDelegate());
        QVERIFY(cizici);
        // Filled by hand and not from a model, so that each data row sets exactly one state, width
        // and text. initFrom comes first, as it would overwrite the rectangle, the state and the
        // palette set after it.
        QStyleOptionViewItem k;
        k.initFrom(g.viewport());
        k.widget = &g;
        // The image is 6 pixels wider and 4 higher than the cell, which leaves a border of 3 and 2
        // around it. Anything drawn outside the cell lands there and makes the comparison fail.
        k.rect = QRect(3, 2, genislik, yukseklik);
        k.state = QStyle::State(durum);
        k.text = metin;
        k.displayAlignment = Qt::Alignment(hiza);
        k.features = QStyleOptionViewItem::HasDisplay;
        if (sarma) k.features |= QStyleOptionViewItem::WrapText;
        k.textElideMode = Qt::ElideRight;
        k.font = g.font();
        k.font.setBold(kalin);
        // A background and a text colour that differ from the palette's, so a drawing that ignored
        // either would be seen.
        k.backgroundBrush = QBrush(QColor(0xfa, 0xf0, 0xd2));
        k.palette.setColor(QPalette::Text, QColor(0x20, 0x40, 0x90));
        // The text in its own box, and in the whole cell (as where the selection covers it).
        for (const bool tumHucre : {false, true}) {
            k.showDecorationSelected = tumHucre;
            QImage beklenen(genislik + 6, yukseklik + 4, QImage::Format_ARGB32_Premultiplied),
                cizilen = beklenen;
            beklenen.fill(Qt::white);
            {
                // In a block of its own, so that the painter ends before the image is read.
                QPainter p(&beklenen);
                g.style()->drawControl(QStyle::CE_ItemViewItem, &k, &p, &g);
            }
            bool cizdi = false;
            // The picture is cleared for each pass, so the one compared holds only the second
            // drawing. An error in the kept layout can't hide under a correct first one.
            for (int tur = 0; tur < 2; ++tur) {  // the second time from the kept layout
                cizilen.fill(Qt::white);
                QPainter p(&cizilen);
                cizdi = cizici->duzMetinCiz(&p, k);
            }
            QCOMPARE(cizdi, kendisiCizer);
            // When the delegate declined, the image shows no cell to compare.
            if (cizdi) QCOMPARE(cizilen, beklenen);
        }
    }

    void duzMetinBoyu_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kalin");
        QTest::addColumn<int>("hucreGenisligi");  // 0: no cell given, as when sizing a column
        // Whether duzMetinBoyu gives a size at all. It returns nothing for an empty text or one
        // that doesn't fit the cell's width, where the height would depend on the wrapped lines.
        QTest::addColumn<bool>("olculur");
        const QString ad = QStringLiteral("AMORTİSÖR ARKA SOL ŞIĞÜÇ");
        QTest::newRow("sayı") << QStringLiteral("1,234,567.89") << false << 0 << true;
        QTest::newRow("kalın sayı") << QStringLiteral("-0.01") << true << 0 << true;
        QTest::newRow("ad") << ad << false << 0 << true;
        QTest::newRow("tek harf") << QStringLiteral("i") << false << 0 << true;
        QTest::newRow("sığan hücrede") << ad << false << 400 << true;
        QTest::newRow("sığmayan hücrede") << ad << false << 60 << false;
        QTest::newRow("boş") << QString() << false << 0 << false;
    }
    void duzMetinBoyu() {
        // A plain cell's size from the kept layout is the style's own.
        QFETCH(QString, metin);
        QFETCH(bool, kalin);
        QFETCH(int, hucreGenisligi);
        QFETCH(bool, olculur);
        IzgaraGorunumu g;
        auto* cizici = dynamic_cast<OdakCercevesiz*>(g.itemDelegate());
        QVERIFY(cizici);
        QStyleOptionViewItem k;
        k.initFrom(g.viewport());
        k.widget = &g;
        if (hucreGenisligi > 0) k.rect = QRect(0, 0, hucreGenisligi, 22);
        k.text = metin;
        k.features = QStyleOptionViewItem::WrapText;
        // An option for an empty text has no display flag, as there is nothing to draw.
        if (!metin.isEmpty()) k.features |= QStyleOptionViewItem::HasDisplay;
        k.font = g.font();
        k.font.setBold(kalin);
        const auto boy = cizici->duzMetinBoyu(k);
        QCOMPARE(boy.has_value(), olculur);
        // Measured by the style from the same option, so margins, font and bold count in both
        // alike.
        if (boy) QCOMPARE(*boy, g.style()->sizeFromContents(QStyle::CT_ItemViewItem, &k, {}, &g));
    }

    void izgaraStilinCizdigiGibi() {
        // The whole grid, a selected row, a cut text and the focused cell included, looks as
        // the style's own cell drawing makes it.
        BellekTablo t;
        doldur(t, 40);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.bagla(&t);
        g.resize(520, 300);
        g.setColumnWidth(0, 90);
        g.show();
        // The index comes from the filter, which is the view's model; one from the model under it
        // would not be valid for the view.
        g.setCurrentIndex(g.filtre()->index(2, 1));
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const QImage bizim = g.viewport()->grab().toImage();
        // A view doesn't own its delegate and setItemDelegate doesn't delete the old one. It is
        // deleted by hand once the new one is in place, so the view never holds a deleted
        // delegate.
        auto* eski = g.itemDelegate();
        g.setItemDelegate(new QStyledItemDelegate(&g));
        delete eski;
        // The same view in the same state is drawn again, so any pixel that differs comes from the
        // delegate.
        const QImage stilin = g.viewport()->grab().toImage();
        QCOMPARE(bizim, stilin);
    }

    void disaAktarim() {
        BellekTablo t;
        doldur(t, 4);
        IzgaraGorunumu g;
        g.setKolonlar(kolonlar());
        g.setOzetler({{QStringLiteral("STOKADI"), OzetTanimi::Tur::Sayi, {}, {}},
                      {QStringLiteral("NETTUTAR"), OzetTanimi::Tur::Toplam, {}, {}}});
        g.bagla(&t);
        // Displayed order: Miktar moved first; the hidden column stays out.
        g.horizontalHeader()->moveSection(2, 0);
        const QString yol = dizin_.filePath(QStringLiteral("izgara.xls"));
        // Writes straight to the path, with no dialog and no message.
        IzgaraXlsYaz(&g, yol);
        const void* h = nullptr;
        // Read back with FreeXL, so the file is checked by a reader that shares no code with the
        // writer.
        QCOMPARE(freexl_open(yol.toUtf8().constData(), &h), FREEXL_OK);
        // FreeXL answers for the active worksheet, so one is selected before sizes and cells are
        // read.
        QCOMPARE(freexl_select_active_worksheet(h, 0), FREEXL_OK);
        unsigned int satir = 0;
        unsigned short sutun = 0;
        freexl_worksheet_dimensions(h, &satir, &sutun);
        // The headings, four rows and the footer.
        QCOMPARE(satir, 6u);
        QCOMPARE(sutun, static_cast<unsigned short>(4));
        // A whole number may be stored as an integer or as a double; both become the same text, so
        // 4 matches either way. An empty cell gives a null text, which is what the footer check
        // under Miktar expects. Texts are copied into a QString and stay good after the file is
        // closed.
        auto metin = [&](int r, int c) {
            FreeXL_CellValue v;
            freexl_get_cell_value(h, static_cast<unsigned>(r), static_cast<unsigned short>(c), &v);
            if (v.type == FREEXL_CELL_DOUBLE) return QString::number(v.value.double_value);
            if (v.type == FREEXL_CELL_INT) return QString::number(v.value.int_value);
            return v.type == FREEXL_CELL_NULL ? QString() : QString::fromUtf8(v.value.text_value);
        };
        // Miktar was moved from place 2 to 0, so the sheet has Miktar, Stok Açıklama, Marka and
        // Net Tutar in that order.
        QCOMPARE(metin(0, 0), QStringLiteral("Miktar"));
        QCOMPARE(metin(0, 1), QStringLiteral("Stok Açıklama"));
        QCOMPARE(metin(1, 1), QStringLiteral("FREN BALATASI ÖN"));
        // Sheet row 4 is the last of the four data rows, with the quantity 4; the footer is row 5.
        QCOMPARE(metin(4, 0), QStringLiteral("4"));
        QCOMPARE(metin(5, 1), QStringLiteral("4"));      // the count under its column
        QCOMPARE(metin(5, 3), QStringLiteral("102.5"));  // the sum
        // No summary is declared for Miktar in this grid, so its footer cell stays empty instead
        // of taking a neighbour's value after the move. The sum beside it is (1 + 2 + 3 + 4) *
        // 10.25.
        QCOMPARE(metin(5, 0), QString());
        freexl_close(h);
    }
};

// Makes the application object that widgets need and runs the slots. The class is declared in a
// source file, so the code moc generates for it is included below.
QTEST_MAIN(TstIzgara)
#include "tst_izgara.moc"
