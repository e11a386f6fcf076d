// StokAraZornak on a large catalogue: p50 and p99 through the protocol (the proxy's call
// and the copy into the in-memory table), beside the same search run directly on the
// database in the same process (the limit), in the same run.
//
//   build/bench/bench_stok_arama [database] [parts-if-new]
//   (default: /tmp/velmora-bench-1m.db with 1,000,000 parts, created on first run)
#include <QGuiApplication>
#include <cstdio>

#include "baglanti.h"
#include "erisim.h"
#include "metotortak.h"
#include "olcum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

// Weighs the protocol against the search itself: a query runs first through stokAramaTablosu on
// db, then through the proxy p, on the same database file and for the same customer. The timings
// go in pairs into dogrudan and protokol, and their medians give the ratio. A second loop times
// barcode prefixes through the protocol alone. The server is set up before both paths, since it is
// given the size of a new catalogue and supplies the port.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ReferansAyarlari a;
    a.veritabani = argc > 1 ? argv[1] : "/tmp/velmora-bench-1m.db";
    a.parcaSayisi = argc > 2 ? std::atoi(argv[2]) : 1000000;
    a.ag.port = 0;
    // The carriage return rewrites one progress line on stderr, which keeps the figures on stdout
    // apart from it.
    a.ilerleme = [](int n, int hepsi) { std::fprintf(stderr, "\rcatalogue: %d / %d", n, hepsi); };
    ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    Veritabani db(a.veritabani);
    // The count is read from the database and not taken from the arguments, because a catalogue
    // that already exists may hold another number of parts than the one asked for.
    Sorgu say(db, "SELECT COUNT(*) FROM stoklar");
    say.adim();
    const auto parca = say.tamsayi(0);

    // 3- to 10-letter queries: names, makes, groups and codes; several words in any order.
    const QStringList sorgular = {QStringLiteral("FRE"),
                                  QStringLiteral("FREN"),
                                  QStringLiteral("YAĞ"),
                                  QStringLiteral("BUJİ"),
                                  QStringLiteral("AMORTİSÖR"),
                                  QStringLiteral("GÜÇ KAYIŞ"),
                                  QStringLiteral("RADYATÖR"),
                                  QStringLiteral("CLIO"),
                                  QStringLiteral("0 986 4"),
                                  QStringLiteral("SNZ-0001"),
                                  QStringLiteral("DEBRİYAJ S"),
                                  QStringLiteral("TERMOSTAT"),
                                  QStringLiteral("8690000123"),
                                  QStringLiteral("FİLTRE"),
                                  QStringLiteral("ÖN SAĞ"),
                                  QStringLiteral("PASSAT"),
                                  QStringLiteral("BALATA HILUX"),
                                  QStringLiteral("HILUX BALATA"),
                                  QStringLiteral("FİLTRE TOYOTA COROLLA"),
                                  QStringLiteral("AMORTİSÖR ARKA CLIO")};
    SunucuBaglantisi b;
    yerelBaglantiKur(b, port, QStringLiteral("MUSTERI"));
    b.Open();
    TServerMethods1Client p(b);
    TSonucBilgisi bilgi;
    bilgi.setCARINO(2);

    FiyatBaglami f;
    // The direct search needs customer 2's discount handed to it; the call through the protocol
    // carries the same customer in bilgi instead.
    f.indirim = cariIndirimi(db, 2);
    const int tur = 20;
    std::vector<double> protokol, dogrudan;
    std::size_t satir = 0;
    // Rounds -2 and -1 run but are not recorded. The 20 that count, times 20 queries, give 400
    // samples for each path.
    for (int t = -2; t < tur; ++t) {  // two warm-up rounds
        for (const auto& q : sorgular) {
            auto bas = olcum::Saat::now();
            const std::string json = stokAramaTablosu(db, q, f);
            const double d = olcum::gecenMs(bas);
            bas = olcum::Saat::now();
            // The timed span runs until the rows are in tablo, so decoding and copying count as
            // part of the protocol's cost. The direct figure stops at the JSON string.
            TabloOkuyucu o = p.StokAraZornak(q, bilgi.kopya());
            BellekTablo tablo;
            TabloKopyala(o, tablo);
            const double pr = olcum::gecenMs(bas);
            if (t >= 0) {
                dogrudan.push_back(d);
                protokol.push_back(pr);
                // Rows are summed in the counted rounds only, so dividing by protokol.size() below
                // gives a true average per answer.
                satir += static_cast<std::size_t>(tablo.satirSayisi());
            }
            (void)json;
        }
    }
    // yuzdelik sorts a copy, so the samples keep their order. With 400 of them p99 is index 0.99 *
    // 399 + 0.5, cut to 395: the fifth slowest search.
    const double p50p = olcum::yuzdelik(protokol, 50), p99p = olcum::yuzdelik(protokol, 99);
    const double p50d = olcum::yuzdelik(dogrudan, 50), p99d = olcum::yuzdelik(dogrudan, 99);
    std::printf(
        "\nStokAraZornak on %lld parts, %zu searches of %lld queries (3-10 letters), %.0f rows per "
        "answer on average\n",
        static_cast<long long>(parca), protokol.size(), static_cast<long long>(sorgular.size()),
        static_cast<double>(satir) / static_cast<double>(protokol.size()));
    std::printf("through the protocol: p50 %6.2f ms  p99 %6.2f ms   (goal p50 < 30 ms)\n", p50p,
                p99p);
    std::printf("directly on the db:   p50 %6.2f ms  p99 %6.2f ms   (the limit)\n", p50d, p99d);
    std::printf("ratio p50 protocol / direct: %.2f   (goal < 1.5)\n", p50p / p50d);
    olcum::tabloSatiri("search p50 through the protocol, 1,000,000 parts",
                       olcum::bicim("%.2f ms", p50p), olcum::bicim("%.2f ms on the db", p50d),
                       olcum::bicim("%.2f", p50p / p50d), "< 1.5", p50p / p50d < 1.5);

    // Barcode prefixes: every demo barcode starts with 869, so the shortest prefixes match
    // nearly every part.
    const QStringList barkodlar = {QStringLiteral("869"),      QStringLiteral("8690"),
                                   QStringLiteral("8691"),     QStringLiteral("86955"),
                                   QStringLiteral("869012"),   QStringLiteral("8697"),
                                   QStringLiteral("86934567"), QStringLiteral("8699999")};
    std::vector<double> barkodMs;
    // One warm-up round, then 20 rounds of 8 prefixes make 160 samples. Their p99 is index 157,
    // the third slowest, so a few slow searches are enough to move it.
    for (int t = -1; t < tur; ++t)
        for (const auto& q : barkodlar) {
            const auto bas = olcum::Saat::now();
            TabloOkuyucu o = p.StokAraZornak(q, bilgi.kopya());
            BellekTablo tablo;
            TabloKopyala(o, tablo);
            if (t >= 0) barkodMs.push_back(olcum::gecenMs(bas));
        }
    const double barkodP99 = olcum::yuzdelik(barkodMs, 99);
    std::printf(
        "barcode prefixes (869...), %zu searches: p50 %6.2f ms  p99 %6.2f ms (goal p99 < 50 "
        "ms)\n",
        barkodMs.size(), olcum::yuzdelik(barkodMs, 50), barkodP99);
    // The dashes stand for the floor and the ratio: no direct search is timed for the prefixes,
    // and the goal is a fixed time.
    olcum::tabloSatiri("barcode-prefix search p99, 1,000,000 parts",
                       olcum::bicim("%.1f ms", barkodP99), "-", "-", "< 50 ms", barkodP99 < 50);
    sunucu.sunucu().durdur();
    return 0;
}
