// A statement of 100,000 movements: from the answer's arrival to the grid shown with its
// balances and footer, beside the bare decode of the same answer into the in-memory table
// (the floor), in the same run; and the longest stall of the user-interface thread, which
// does only the part after the decode (the decode runs on a worker); and the whole statement
// sorted by its date and by an amount.
//
//   build/bench/bench_ekstre [rows=100000]
#include <simdjson.h>

#include <QApplication>
#include <cstdio>

#include "arayuzolcumu.h"
#include "ekstresekmesi.h"
#include "hesapkurallari.h"
#include "hizmetler.h"
#include "izgara.h"
#include "olcum.h"
#include "ortak.h"
#include "oturum.h"
#include "tablokodu.h"
#include "yerel.h"

using namespace velmora;

namespace {
std::string ekstreCevabi(int n) {
    TabloYazici y({SutunTanimi(QStringLiteral("CARINO"), dbx::Int32),
                   SutunTanimi(QStringLiteral("TARIH"), dbx::DateTime),
                   SutunTanimi(QStringLiteral("TURADI"), dbx::WideString, 60),
                   SutunTanimi(QStringLiteral("EVRAK"), dbx::WideString, 60),
                   SutunTanimi(QStringLiteral("BORC"), dbx::Double),
                   SutunTanimi(QStringLiteral("ALACAK"), dbx::Double),
                   SutunTanimi(QStringLiteral("KUR"), dbx::WideString, 60),
                   SutunTanimi(QStringLiteral("BAKIYE"), dbx::Double),
                   SutunTanimi(QStringLiteral("D"), dbx::WideString, 1),
                   SutunTanimi(QStringLiteral("IDNO"), dbx::Int32),
                   SutunTanimi(QStringLiteral("ACIKLAMA"), dbx::WideString, 250)});
    for (int i = 0; i < n; ++i) {
        const bool fatura = i % 3 != 2;
        y.tamsayi(0, 2);
        y.ondalik(1, 45000 + i * 0.01);
        y.metin(1 + 1, std::string_view(fatura ? "Satış Faturası" : "Tahsilat"));
        y.metin(3, QStringLiteral("TLV%1").arg(i));
        y.ondalik(4, fatura ? 100 + (i % 997) * 1.37 : 0);
        y.ondalik(5, fatura ? 0 : 150 + (i % 991) * 1.11);
        y.metin(6, std::string_view("TL"));
        y.ondalik(7, 0);
        y.metin(8, std::string_view(""));
        y.tamsayi(9, i + 1);
        y.metin(10, std::string_view(fatura ? "Perakende satış" : "Cari hesaba mahsuben"));
        y.satirBitti();
    }
    return "{\"result\":[" + y.bitir() + "]}";
}

// The worker's step: the answer into the table.
void coz(const std::string& json, BellekTablo& t) {
    static simdjson::dom::parser p;
    simdjson::padded_string metin(json);
    auto o = TabloOkuyucu::olustur(p.parse(metin).value()["result"].at(0).value());
    TabloKopyala(o, t);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YerelAyarlariKur(app);  // the locale and translations, as the program sets them up
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string json = ekstreCevabi(n);

    QWidget pencere;
    QWidget* sayfa = new QWidget(&pencere);
    Oturum oturum;
    AlanHizmetleri hizmetler;
    EkstreSekmesi sekme(sekmeOrtami(&pencere, sayfa, &oturum, &hizmetler));
    pencere.resize(1400, 900);
    sayfa->resize(1400, 800);
    pencere.show();
    QCoreApplication::processEvents();

    std::vector<double> cozme, butun, arayuz;
    for (int tur = 0; tur < 5; ++tur) {
        BellekTablo yalin;
        auto bas = olcum::Saat::now();
        coz(json, yalin);
        cozme.push_back(olcum::gecenMs(bas));

        // The tab's own steps: detach, the worker's decode, then on this thread the balances,
        // the formats, the re-attach, the footer and the first screen painted.
        sekme.cxGrid5->ayir();
        bas = olcum::Saat::now();
        coz(json, *sekme.EKSTRE);
        const auto arayuzBasi = olcum::Saat::now();
        if (!EkstreBakiyeHesapla(*sekme.EKSTRE)) {
            std::fprintf(stderr, "bench_ekstre: amounts beyond the limit\n");
            return 1;
        }
        SayiBicimlendir(*sekme.EKSTRE);
        sekme.cxGrid5->bagla(sekme.EKSTRE.get());
        sekme.cxGrid5->enIyiGenislik();
        const QString alt = sekme.cxGrid5->ozetMetni(QStringLiteral("BAKIYE"));
        sekme.cxGrid5->viewport()->repaint();
        sekme.cxGrid5->altBilgi()->repaint();
        arayuz.push_back(olcum::gecenMs(arayuzBasi));
        butun.push_back(olcum::gecenMs(bas));
        if (alt.isEmpty() || sekme.EKSTRE->satirSayisi() != n) return 1;
        QCoreApplication::processEvents();
    }
    // Sorting the whole statement by its date and by an amount, as a click on the header does.
    auto siralama = [&](const char16_t* kolonAdi) {
        const int k = sekme.cxGrid5->modeli()->kolonBul(QStringView(kolonAdi));
        std::vector<double> t;
        for (int i = 0; i < 4; ++i) {
            const auto bas = olcum::Saat::now();
            sekme.cxGrid5->sortByColumn(k, i % 2 ? Qt::AscendingOrder : Qt::DescendingOrder);
            t.push_back(olcum::gecenMs(bas));
        }
        return olcum::yuzdelik(t, 50);
    };
    const double tarihle = siralama(u"TARIH"), tutarla = siralama(u"BORC");
    const double c = olcum::yuzdelik(cozme, 50), b = olcum::yuzdelik(butun, 50);
    std::printf("statement of %d movements, median of 5\n", n);
    std::printf("bare decode into the table        %8.1f ms (the floor)\n", c);
    std::printf("answer to grid shown with footer  %8.1f ms   ratio %.2f (goal <= 1.5)\n", b,
                b / c);
    std::printf("user-interface thread, longest    %8.1f ms   (goal < 50)\n",
                *std::max_element(arayuz.begin(), arayuz.end()));
    std::printf("sorted by date                    %8.1f ms   by an amount %.1f ms (median of 4)\n",
                tarihle, tutarla);
    return 0;
}
