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

using namespace velmora;

namespace {
// The floor: the least a table model can be.
class EnAzModel : public QAbstractTableModel {
  public:
    BellekTablo* t = nullptr;
    int rowCount(const QModelIndex& u = {}) const override {
        return u.isValid() || !t ? 0 : t->satirSayisi();
    }
    int columnCount(const QModelIndex& u = {}) const override {
        return u.isValid() || !t ? 0 : t->sutunSayisi();
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (rol != Qt::DisplayRole || !t) return {};
        return t->metin(i.row(), i.column());
    }
    void yenile(BellekTablo* tablo) {
        beginResetModel();
        t = tablo;
        endResetModel();
    }
};

template <class F>
double sure(F&& is) {
    return olcum::ortanca(5, is);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string json = stokCevabi(n);
    simdjson::dom::parser p;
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
    QCoreApplication::processEvents();

    const int marka = t.sutunBul(u"MARKA"), fiyat = t.sutunBul(u"FIYAT");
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
    const double filtreT = sure([&] {
        tabanFiltre.setFilterKeyColumn(marka);
        tabanFiltre.setFilterFixedString(QStringLiteral("FORD"));
        tabanFiltre.setFilterFixedString(QString());
    });
    const double altG = sure([&] {
        g.setOzetler(g.ozetler());
        (void)g.ozetDegeri(QStringLiteral("FIYAT"));
    });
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
    BellekTablo k;
    {
        const std::string j2 = stokCevabi(60000);
        simdjson::padded_string m2(j2);
        auto o2 = TabloOkuyucu::olustur(p.parse(m2).value()["result"].at(0).value());
        TabloKopyala(o2, k);
        SayiBicimlendir(k);
    }
    g.bagla(&k);
    const auto bas = olcum::Saat::now();
    IzgaraXlsYaz(&g, d.filePath(QStringLiteral("x.xls")));
    const double ms = olcum::gecenMs(bas);
    std::printf("export of 60,000 rows x 40 columns: %.0f ms, %.0f rows/s\n", ms,
                60000 / (ms / 1000));
    return 0;
}
