// The grid on a 100,000-row x 40-column table: re-attaching and painting the first screen,
// applying a header filter, recomputing the footer, each beside the same step done by a
// plain QTableView over a minimal model of the same data (the floor), in the same run;
// and the export of 60,000 rows.
//
//   build/bench/bench_izgara [rows=100000]
#include <simdjson.h>

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <cstdio>

#include "izgara.h"
#include "izgarakaydet.h"
#include "olcum.h"
#include "ornekveri.h"
#include "ortak.h"
#include "yerel.h"

using namespace velmora;

namespace {
// The floor: the least a table model can be.
class EnAzModel : public QAbstractTableModel {
  public:
    // Borrowed, not owned: the table has to outlive its use here. While it is null the model
    // reports 0 rows and 0 columns.
    BellekTablo* t = nullptr;
    // A valid parent means a cell is asked for its children; a flat table has none, so the answer
    // is 0.
    int rowCount(const QModelIndex& u = {}) const override {
        return u.isValid() || !t ? 0 : t->satirSayisi();
    }
    int columnCount(const QModelIndex& u = {}) const override {
        return u.isValid() || !t ? 0 : t->sutunSayisi();
    }
    // Only the display text is served; every other role gets an empty QVariant, which keeps the
    // painting cost of the plain view low.
    QVariant data(const QModelIndex& i, int rol) const override {
        if (rol != Qt::DisplayRole || !t) return {};
        return t->metin(i.row(), i.column());
    }
    // The reset pair makes the proxy and the view drop what they hold, even when the same table is
    // passed again, as the timed rounds do.
    void yenile(BellekTablo* tablo) {
        beginResetModel();
        t = tablo;
        endResetModel();
    }
};

// Runs the step five times and gives the median in milliseconds, so a step must leave things as it
// found them for the next run.
template <class F>
double sure(F&& is) {
    return olcum::ortanca(5, is);
}
}  // namespace

// The timed steps build on each other: the re-attach steps give both sides their table, and the
// filter and footer steps then work on it.
int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YerelAyarlariKur(app);  // the locale and translations, as the program sets them up
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string json = stokCevabi(n);
    simdjson::dom::parser p;
    // simdjson may read a little past the end of its input, hence the padded copy.
    simdjson::padded_string metin(json);
    auto okuyucu = TabloOkuyucu::olustur(p.parse(metin).value()["result"].at(0).value());
    BellekTablo t;
    TabloKopyala(okuyucu, t);
    SayiBicimlendir(t);

    IzgaraGorunumu g;
    std::vector<KolonTanimi> kolonlar;
    for (int c = 0; c < t.sutunSayisi(); ++c)
        kolonlar.emplace_back(t.sutun(c).ad);
    g.setKolonlar(kolonlar);
    g.setOzetler({{QStringLiteral("KOD"), OzetTanimi::Tur::Sayi, {}, {}},
                  {QStringLiteral("FIYAT"), OzetTanimi::Tur::Toplam, {}, {}}});
    g.resize(1400, 800);
    g.show();

    EnAzModel taban;
    QTableView tv;
    QSortFilterProxyModel tabanFiltre;
    tabanFiltre.setSourceModel(&taban);
    tv.setModel(&tabanFiltre);
    tv.resize(1400, 800);
    tv.show();
    // Handles the pending show and layout events now, so that they don't fall into the first
    // measurement.
    QCoreApplication::processEvents();

    const int marka = t.sutunBul(u"MARKA"), fiyat = t.sutunBul(u"FIYAT");
    // Detaching first makes each run a full attach. grab() paints at once, without waiting for the
    // event loop, so the painting is inside the time.
    const double baglaG = sure([&] {
        g.ayir();
        g.bagla(&t);
        g.grab();
    });
    const double baglaT = sure([&] {
        taban.yenile(&t);
        tv.grab();
    });
    const double filtreG = sure([&] {
        g.filtre()->setIzinli(marka, std::set<QString>{QStringLiteral("FORD")});
        g.filtre()->setIzinli(marka, std::nullopt);
    });
    // The key column comes first, since the proxy filters on column 0 by default.
    const double filtreT = sure([&] {
        tabanFiltre.setFilterKeyColumn(marka);
        tabanFiltre.setFilterFixedString(QStringLiteral("FORD"));
        tabanFiltre.setFilterFixedString(QString());
    });
    // Handing the grid its own footers again triggers the recompute, and reading the sum back
    // keeps the result inside the timed part.
    const double altG = sure([&] {
        g.setOzetler(g.ozetler());
        (void)g.ozetDegeri(QStringLiteral("FIYAT"));
    });
    // Reads through the proxy, so each row costs an index mapping and a QVariant as well as the
    // addition.
    const double altT = sure([&] {
        double toplam = 0;
        for (int r = 0; r < tabanFiltre.rowCount(); ++r)
            toplam += tabanFiltre.index(r, fiyat).data().toDouble();
        (void)toplam;
    });
    std::printf("grid over %d rows x %d columns (medians of 5)\n", t.satirSayisi(),
                t.sutunSayisi());
    std::printf("re-attach + first screen:  %8.1f ms   plain QTableView %8.1f ms   ratio %.2f\n",
                baglaG, baglaT, baglaG / baglaT);
    std::printf(
        "header filter (on + off):  %8.1f ms   QSortFilterProxyModel %8.1f ms   ratio %.2f\n",
        filtreG, filtreT, filtreG / filtreT);
    std::printf(
        "footer recompute:          %8.1f ms   plain sum over the model %8.1f ms   ratio %.2f\n",
        altG, altT, altG / altT);

    QTemporaryDir d;
    g.filtre()->setIzinli(marka, std::nullopt);
    // Declared outside the block because the grid reads it during the export; the JSON text and
    // its reader go at the block's end.
    BellekTablo k;
    {
        const std::string j2 = stokCevabi(60000);
        simdjson::padded_string m2(j2);
        // A second parse with the same parser invalidates the first document, so okuyucu must not
        // be read from here on.
        auto o2 = TabloOkuyucu::olustur(p.parse(m2).value()["result"].at(0).value());
        TabloKopyala(o2, k);
        SayiBicimlendir(k);
    }
    g.bagla(&k);
    // The export, then its floor: the same cell values as raw binary records (type, length,
    // row, column, the value's bytes) written to a file through a 1 MB buffer.
    const double ms =
        olcum::ortanca(3, [&] { IzgaraXlsYaz(&g, d.filePath(QStringLiteral("x.xls"))); });
    // Opening, truncating and closing the file are part of each of the three runs.
    const double hamMs = olcum::ortanca(3, [&] {
        std::FILE* dosya = std::fopen(qPrintable(d.filePath(QStringLiteral("ham.bin"))), "wb");
        if (!dosya) std::abort();
        std::vector<char> tampon;
        tampon.reserve(1 << 20);
        const auto kayit = [&](int tur, int r, int c, const void* veri, std::size_t boy) {
            // An 8-byte header of four 16-bit fields. Row numbers up to 65,535 fit, which covers
            // the 60,000 rows here.
            const std::uint16_t bas[4] = {
                static_cast<std::uint16_t>(tur), static_cast<std::uint16_t>(boy),
                static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(c)};
            // Writes out before a record would outgrow the buffer; clear() keeps the capacity. At
            // a capacity of 1,048,576 with 1,048,560 bytes used, a 16-byte number record still
            // fits exactly, and the next one causes the write.
            if (tampon.size() + sizeof bas + boy > tampon.capacity()) {
                std::fwrite(tampon.data(), 1, tampon.size(), dosya);
                tampon.clear();
            }
            const char* b = reinterpret_cast<const char*>(bas);
            tampon.insert(tampon.end(), b, b + sizeof bas);
            const char* v = static_cast<const char*>(veri);
            tampon.insert(tampon.end(), v, v + boy);
        };
        for (int r = 0; r < k.satirSayisi(); ++r)
            for (int c = 0; c < k.sutunSayisi(); ++c) {
                if (k.bosDeger(r, c)) continue;
                // Text goes out as its UTF-8 bytes under type 1; every other column type goes out
                // as an 8-byte double under type 2.
                if (k.sutun(c).tur() == SutunTuru::Metin) {
                    const std::string_view v = k.utf8(r, c);
                    kayit(1, r, c, v.data(), v.size());
                } else {
                    const double v = k.ondalik(r, c);
                    kayit(2, r, c, &v, sizeof v);
                }
            }
        // The last, partly filled buffer; kayit writes only when the next record does not fit.
        std::fwrite(tampon.data(), 1, tampon.size(), dosya);
        std::fclose(dosya);
    });
    // Milliseconds to rows per second: 400 ms gives 60000 / 0.4 = 150,000, exactly the goal below.
    const double satirHizi = 60000 / (ms / 1000);
    std::printf("export of 60,000 rows x 40 columns: %.0f ms, %.0f rows/s (median of 3)\n", ms,
                satirHizi);
    std::printf("raw binary records of the same values: %.0f ms; ratio %.2f (goal <= 2.5)\n", hamMs,
                ms / hamMs);
    olcum::tabloSatiri("grid re-attach and first screen, 100,000 x 40",
                       olcum::bicim("%.1f ms", baglaG),
                       olcum::bicim("%.1f ms plain QTableView", baglaT),
                       olcum::bicim("%.2f", baglaG / baglaT), "<= 1.2", baglaG / baglaT <= 1.2);
    // Here higher is better, so the test is >=, unlike the two ratio rows around it.
    olcum::tabloSatiri("export 60,000 x 40 to .xls: rows per second",
                       olcum::bicim("%.0f rows/s", satirHizi), "-", "-", ">= 150000",
                       satirHizi >= 150000);
    olcum::tabloSatiri("export 60,000 x 40 to .xls against raw records",
                       olcum::bicim("%.0f ms", ms), olcum::bicim("%.0f ms raw records", hamMs),
                       olcum::bicim("%.2f", ms / hamMs), "<= 2.5", ms / hamMs <= 2.5);
    // A missed goal shows only in the table rows; the exit code stays 0.
    return 0;
}
