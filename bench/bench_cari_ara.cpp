// The salesperson's customer search (CariAra) over 50,000 customers on the reference
// server: p50 and p99 through the protocol (the call and the copy into the in-memory
// table), for the dealer's price manager (every customer) and a field salesperson (a third
// of them), beside the bare match of the same folded text on the database (the floor) in
// the same run.
//
//   build/bench/bench_cari_ara [database=/tmp/velmora-bench-cari.db] [customers=50000]
#include <QGuiApplication>
#include <cstdio>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sema.h"
#include "tohum.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ReferansAyarlari a;
    a.veritabani = argc > 1 ? argv[1] : "/tmp/velmora-bench-cari.db";
    const int hedef = argc > 2 ? std::atoi(argv[2]) : 50000;
    a.ag.port = 0;
    ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    Veritabani db(a.veritabani);
    {
        Sorgu say(db, "SELECT COUNT(*) FROM cariler");
        say.adim();
        if (say.tamsayi(0) < hedef) carilerEkle(db, hedef - static_cast<int>(say.tamsayi(0)), 7);
    }
    Sorgu say(db, "SELECT COUNT(*) FROM cariler");
    say.adim();
    const auto cariler = say.tamsayi(0);

    // What a salesperson types: a code with or without its points, a number, a name or a
    // part of it, in any case, with or without Turkish letters.
    const QStringList sorgular = {QStringLiteral("120.12.345"),
                                  QStringLiteral("12012345"),
                                  QStringLiteral("31415"),
                                  QStringLiteral("öztürk motor 27182"),
                                  QStringLiteral("ŞAHİN OTO ELEKTRİK 4"),
                                  QStringLiteral("kilic yedek parca 1"),
                                  QStringLiteral("ERDOĞAN OTOMOTİV 40"),
                                  QStringLiteral("korkmaz oto servis 9"),
                                  QStringLiteral("GÜNEŞ 123"),
                                  QStringLiteral("120.33")};
    std::printf("%lld customers; %lld queries of %lld texts x 20 rounds per user\n",
                static_cast<long long>(cariler), static_cast<long long>(sorgular.size() * 20),
                static_cast<long long>(sorgular.size()));
    for (const QString& kullanici : {QStringLiteral("FIYATCI"), QStringLiteral("SATICI")}) {
        SunucuBaglantisi b;
        yerelBaglantiKur(b, port, kullanici);
        b.Open();
        TServerMethods1Client p(b);
        std::vector<double> protokol, dogrudan;
        std::size_t satir = 0;
        Sorgu taban(db, "SELECT COUNT(*) FROM cariler WHERE arama LIKE ?1");
        for (int t = -2; t < 20; ++t) {  // two warm-up rounds
            for (const auto& q : sorgular) {
                auto bas = olcum::Saat::now();
                taban.sifirla();
                taban.bagla(1, QStringLiteral("%") + aramaBicimi(q) + QStringLiteral("%"));
                taban.adim();
                const double d = olcum::gecenMs(bas);
                bas = olcum::Saat::now();
                TabloOkuyucu o = p.CariAra(std::make_unique<TSonucBilgisi>(), q);
                BellekTablo tablo;
                TabloKopyala(o, tablo);
                const double c = olcum::gecenMs(bas);
                if (t < 0) continue;
                protokol.push_back(c);
                dogrudan.push_back(d);
                satir += static_cast<std::size_t>(tablo.satirSayisi());
            }
        }
        const double p50 = olcum::yuzdelik(protokol, 50), d50 = olcum::yuzdelik(dogrudan, 50);
        std::printf("%-8s through the protocol p50 %6.2f ms  p99 %6.2f ms   (goal p50 < 30)\n",
                    qPrintable(kullanici), p50, olcum::yuzdelik(protokol, 99));
        std::printf(
            "%-8s bare match on the db p50 %6.2f ms  p99 %6.2f ms   ratio p50 %.2f; "
            "%.1f rows a search\n",
            "", d50, olcum::yuzdelik(dogrudan, 99), p50 / d50,
            static_cast<double>(satir) / static_cast<double>(protokol.size()));
    }
    return 0;
}
