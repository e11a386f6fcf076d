// Load: concurrent clients on loopback, each with its own connection, searching, adding
// to its customer's cart and sending the order, for a bounded time. Reports throughput and
// p99 per operation, then checks that every order and cart line is accounted for.
//
//   build/bench/bench_yuk [clients=32] [seconds=60] [database=/tmp/velmora-bench-yuk.db]
#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

// Puts the server under mixed load and then checks its books. The main thread notes the highest
// order number and empties the carts in use, starts one thread per client, sleeps for the given
// time, sets dur and joins them. Clients share the atomic counters but keep their timings to
// themselves until they end, when they merge them under kilit. After the join, the counters are
// compared with what the database holds, and the exit code tells whether they agree and no call
// failed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int istemci = argc > 1 ? std::atoi(argv[1]) : 32;
    const int saniye = argc > 2 ? std::atoi(argv[2]) : 60;
    ReferansAyarlari a;
    a.veritabani = argc > 3 ? argv[3] : "/tmp/velmora-bench-yuk.db";
    a.ag.port = 0;
    // The worker count follows the client count and stays above it: 40 for the default 32 clients.
    a.ag.isParcacigi = istemci + 8;
    ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    Veritabani db(a.veritabani);
    // Orders from earlier runs may be in the same file, so the highest number before the load
    // marks where this run begins. COALESCE turns the NULL of an empty table into 0.
    Sorgu bas(db, "SELECT COALESCE(MAX(idno), 0), (SELECT COUNT(*) FROM stoklar) FROM siparisler");
    bas.adim();
    const qint64 ilkSiparis = bas.tamsayi(0);
    const int parca = static_cast<int>(bas.tamsayi(1));
    // The statement lives until main ends, so it is reset here and does not stay on its row during
    // the load.
    bas.sifirla();
    // Each client works for a customer of its own (a salesperson with rights on all).
    for (int i = 0; i < istemci; ++i) {
        Sorgu sil(db, "DELETE FROM sepet WHERE carino = ?1");
        // Client 0 gets customer 21 and client 39 gets 60; client 40 starts again at 21, so above
        // 40 clients some share a cart. Lines left over in these carts would be counted as added
        // by this run.
        sil.bagla(1, 21 + i % 40).calistir();
    }

    std::atomic<bool> dur{false};
    std::atomic<long> aramalar{0}, eklemeler{0}, siparisler{0}, hatalar{0};
    std::mutex kilit;
    std::vector<double> aramaMs, eklemeMs, siparisMs;
    std::vector<long> eklenenSatir(static_cast<std::size_t>(istemci), 0),
        gonderilenSiparis(static_cast<std::size_t>(istemci), 0);
    const QStringList sorgular = {QStringLiteral("FREN"),      QStringLiteral("FİLTRE"),
                                  QStringLiteral("AMORTİSÖR"), QStringLiteral("0 986"),
                                  QStringLiteral("CLIO"),      QStringLiteral("GÜÇ")};
    std::vector<std::thread> isler;
    const auto baslangic = olcum::Saat::now();
    for (int i = 0; i < istemci; ++i) {
        // i is captured by value because the loop goes on changing it. The rest is captured by
        // reference, which holds because main joins the threads before those variables go away.
        isler.emplace_back([&, i] {
            // Seeding with the client's number gives each client its own sequence of draws, the
            // same one in every run.
            std::mt19937 r(static_cast<unsigned>(i));
            std::vector<double> am, em, sm;
            try {
                SunucuBaglantisi b;
                yerelBaglantiKur(b, port, QStringLiteral("FIYATCI"));
                b.Open();
                TServerMethods1Client p(b);
                TSonucBilgisi bilgi;
                bilgi.setCARINO(21 + i % 40);
                // dur is looked at only between rounds, so a client finishes its search, its lines
                // and its order before it stops.
                while (!dur) {
                    // A failed call ends this round only, and the client goes on over the same
                    // connection. Lines it had already added stay counted, whether a later order
                    // takes them or they remain in the cart.
                    try {
                        auto t = olcum::Saat::now();
                        BellekTablo tablo;
                        TabloOkuyucu o = p.StokAraZornak(
                            sorgular[static_cast<int>(r() % sorgular.size())], bilgi.kopya());
                        TabloKopyala(o, tablo);
                        am.push_back(olcum::gecenMs(t));
                        ++aramalar;
                        // Adds one to three lines per round: r() % 3 is 0 to 2, plus 1.
                        for (int n = 1 + static_cast<int>(r() % 3); n > 0; --n) {
                            t = olcum::Saat::now();
                            p.SepetEkle(bilgi.kopya(), bilgi.CARINO(),
                                        1 + static_cast<int>(r() % static_cast<unsigned>(parca)),
                                        {}, {}, 1 + r() % 5, 20, 100, 5, 0, 0);
                            em.push_back(olcum::gecenMs(t));
                            // Reached only when SepetEkle did not throw, so eklemeler counts the
                            // adds the client saw succeed.
                            ++eklemeler;
                            ++eklenenSatir[static_cast<std::size_t>(i)];
                        }
                        t = olcum::Saat::now();
                        // An answer of false is timed but counted neither as an order nor as an
                        // error.
                        if (p.SiparisKaydet(bilgi.kopya(), bilgi.CARINO(), 2, 1,
                                            QStringLiteral("yük testi"), 0, 1)) {
                            ++siparisler;
                            ++gonderilenSiparis[static_cast<std::size_t>(i)];
                        }
                        sm.push_back(olcum::gecenMs(t));
                    } catch (const std::exception& h) {
                        // The old value is compared, so the first five errors, 0 to 4, are printed
                        // and later ones only counted.
                        if (hatalar++ < 5) std::fprintf(stderr, "client %d: %s\n", i, h.what());
                    }
                }
            } catch (const std::exception& h) {
                ++hatalar;
                std::fprintf(stderr, "client %d could not connect: %s\n", i, h.what());
            }
            std::lock_guard l(kilit);
            aramaMs.insert(aramaMs.end(), am.begin(), am.end());
            eklemeMs.insert(eklemeMs.end(), em.begin(), em.end());
            siparisMs.insert(siparisMs.end(), sm.begin(), sm.end());
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(saniye));
    dur = true;
    for (auto& t : isler)
        t.join();
    // Taken after the join, so the time covers the rounds that ran past the sleep, whose calls are
    // in the totals too.
    const double sure = olcum::gecenMs(baslangic) / 1000.0;
    sunucu.sunucu().durdur();

    const long islem = aramalar + eklemeler + siparisler;
    std::printf("%d clients, %.1f s: %ld calls, %.0f calls/s, %ld errors\n", istemci, sure, islem,
                islem / sure, hatalar.load());
    // load() is needed because an atomic cannot be copied into printf's variable arguments.
    std::printf("search     %7ld   p50 %6.2f ms  p99 %7.2f ms\n", aramalar.load(),
                olcum::yuzdelik(aramaMs, 50), olcum::yuzdelik(aramaMs, 99));
    std::printf("add line   %7ld   p50 %6.2f ms  p99 %7.2f ms\n", eklemeler.load(),
                olcum::yuzdelik(eklemeMs, 50), olcum::yuzdelik(eklemeMs, 99));
    std::printf("order      %7ld   p50 %6.2f ms  p99 %7.2f ms\n", siparisler.load(),
                olcum::yuzdelik(siparisMs, 50), olcum::yuzdelik(siparisMs, 99));

    // Every order the clients were told about exists with its lines; what was not ordered
    // is still in the carts.
    Sorgu o(db, "SELECT COUNT(*) FROM siparisler WHERE idno > ?1");
    o.bagla(1, ilkSiparis).adim();
    Sorgu l(db, "SELECT COUNT(*) FROM siparis_satirlari WHERE idno > ?1");
    l.bagla(1, ilkSiparis).adim();
    Sorgu s(db, "SELECT COUNT(*) FROM sepet WHERE carino BETWEEN 21 AND 60");
    s.adim();
    // Each add must turn up exactly once: with 5 adds, 4 order lines and 1 cart line agree, while
    // 4 and 0 mean a lost line. An order saved though its client got an error also breaks the
    // balance.
    const bool tutarli = o.tamsayi(0) == siparisler && l.tamsayi(0) + s.tamsayi(0) == eklemeler;
    std::printf(
        "accounted for: %lld orders (clients counted %ld), %lld order lines + %lld cart lines = "
        "%lld (clients added %ld): %s\n",
        static_cast<long long>(o.tamsayi(0)), siparisler.load(),
        static_cast<long long>(l.tamsayi(0)), static_cast<long long>(s.tamsayi(0)),
        static_cast<long long>(l.tamsayi(0) + s.tamsayi(0)), eklemeler.load(),
        tutarli ? "consistent" : "INCONSISTENT");
    const double eklemeP99 = olcum::yuzdelik(eklemeMs, 99),
                 siparisP99 = olcum::yuzdelik(siparisMs, 99);
    const std::string kac = olcum::bicim("%d writers, %d s", istemci, saniye);
    olcum::tabloSatiri("add-line p99, " + kac, olcum::bicim("%.1f ms", eklemeP99), "-", "-",
                       "< 100 ms", eklemeP99 < 100);
    olcum::tabloSatiri("order p99, " + kac, olcum::bicim("%.1f ms", siparisP99), "-", "-",
                       "< 100 ms", siparisP99 < 100);
    olcum::tabloSatiri("every order and cart line accounted for, " + kac,
                       tutarli && hatalar == 0 ? "all" : "NOT all", "-", "-", "nothing lost",
                       tutarli && hatalar == 0);
    // Slow p99 figures show in the table only; the exit code depends on the balance and on zero
    // errors.
    return tutarli && hatalar == 0 ? 0 : 1;
}
