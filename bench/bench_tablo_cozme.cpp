// Decoding a 100,000-row x 40-column stock table answer into the in-memory table, beside
// parsing the same bytes with simdjson alone (the floor), in the same run.
//
//   build/bench/bench_tablo_cozme [rows]
#include <simdjson.h>

#include <QCoreApplication>
#include <cstdio>
#include <random>

#include "bellektablo.h"
#include "olcum.h"
#include "ornekveri.h"
#include "tablokodu.h"

using namespace velmora;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int satir = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int tekrar = 7;
    const std::string cevap = stokCevabi(satir);
    // The answer lies in a buffer with the parser's padding behind it, as it arrives.
    std::string tampon = cevap;
    tampon.resize(cevap.size() + simdjson::SIMDJSON_PADDING);

    simdjson::dom::parser ayristirici;
    // Warm-up: the parser sizes its buffers once.
    (void)ayristirici.parse(tampon.data(), cevap.size(), false);

    // Two rounds in the same process: the second shows whether the first's memory is reused
    // and not only fresh (the goal holds for both).
    BellekTablo tablo(QStringLiteral("stok"));
    for (int tur = 1; tur <= 2; ++tur) {
        const double ayristirma = olcum::ortanca(tekrar, [&] {
            simdjson::dom::element e;
            if (ayristirici.parse(tampon.data(), cevap.size(), false).get(e)) std::abort();
        });
        const double cozme = olcum::ortanca(tekrar, [&] {
            simdjson::dom::element e;
            if (ayristirici.parse(tampon.data(), cevap.size(), false).get(e)) std::abort();
            auto okuyucu = TabloOkuyucu::olustur(e["result"].at(0).value());
            TabloKopyala(okuyucu, tablo);
        });
        const double oran = cozme / ayristirma;
        std::printf("round %d\n", tur);
        std::printf("  simdjson parse only (floor): %8.1f ms  (median of %d)\n", ayristirma,
                    tekrar);
        std::printf("  decode into the table:       %8.1f ms  (median of %d)  %.0f rows/s\n", cozme,
                    tekrar, satir / (cozme / 1000.0));
        std::printf("  ratio decode / parse:        %8.2f x  (goal <= 1.4)\n", oran);
        olcum::tabloSatiri(olcum::bicim("decode %d x 40 into the table, round %d", satir, tur),
                           olcum::bicim("%.1f ms", cozme),
                           olcum::bicim("%.1f ms simdjson parse", ayristirma),
                           olcum::bicim("%.2f", oran), "<= 1.4", oran <= 1.4);
    }

    const double mb = static_cast<double>(cevap.size()) / (1024.0 * 1024.0);
    const double tabloMb = static_cast<double>(tablo.bellekBoyutu()) / (1024.0 * 1024.0);
    std::printf("table answer: %d rows x %d columns, %.1f MiB of JSON\n", tablo.satirSayisi(),
                tablo.sutunSayisi(), mb);
    std::printf("filled table in memory:      %8.1f MiB = %.2f x the answer (goal <= 2)\n", tabloMb,
                tabloMb / mb);
    return 0;
}
