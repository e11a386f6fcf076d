// Load: concurrent clients on loopback, each with its own connection and customer,
// searching, adding to its customer's cart and sending the order, for a bounded time.
// Reports throughput and p50/p99 per operation, then checks that every order and cart line
// is accounted for in the database.
//
//   build/bench/bench_yuk [clients=32] [seconds=60] [database=/tmp/velmora-bench-yuk.db] [port]
//
// With a port the clients go to the server (or HAProxy) already listening there on
// 127.0.0.1, and the database (a file or a postgresql:// address) is the one behind it;
// without one, a server on the database runs in this process. A call that failed in the
// middle (a server killed under the load) may or may not have been carried out: such calls
// are counted apart, and the check then bounds what the database holds by them.
#include <QGuiApplication>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "tohum.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int istemci = argc > 1 ? std::atoi(argv[1]) : 32;
    const int saniye = argc > 2 ? std::atoi(argv[2]) : 60;
    ReferansAyarlari a;
    a.veritabani = argc > 3 ? argv[3] : "/tmp/velmora-bench-yuk.db";
    a.ag.port = 0;
    a.ag.isParcacigi = istemci + 8;
    const int disPort = argc > 4 ? std::atoi(argv[4]) : 0;
    std::unique_ptr<ReferansSunucu> sunucu;
    int port = disPort;
    if (!disPort) {
        sunucu = std::make_unique<ReferansSunucu>(a);
        port = sunucu->sunucu().bagla();
        sunucu->sunucu().arkaPlanda();
    }

    Veritabani db(a.veritabani);
    // A customer for each client: as many as there are clients, from number 21 on.
    {
        Sorgu enBuyuk(db, "SELECT COALESCE(MAX(carino), 0) FROM cariler");
        enBuyuk.adim();
        const qint64 eksik = 20 + istemci - enBuyuk.tamsayi(0);
        if (eksik > 0) carilerEkle(db, static_cast<int>(eksik), 7);
    }
    Sorgu bas(db, "SELECT COALESCE(MAX(idno), 0), (SELECT COUNT(*) FROM stoklar) FROM siparisler");
    bas.adim();
    const qint64 ilkSiparis = bas.tamsayi(0);
    const int parca = static_cast<int>(bas.tamsayi(1));
    bas.sifirla();
    // Each client works for a customer of its own (a salesperson with rights on all).
    {
        Sorgu sil(db, "DELETE FROM sepet WHERE carino BETWEEN 21 AND ?1");
        sil.bagla(1, 20 + istemci).calistir();
    }

    std::atomic<bool> dur{false};
    std::atomic<long> aramalar{0}, eklemeler{0}, siparisler{0}, hatalar{0};
    // Writes whose answer never came: carried out or not, nobody knows.
    std::atomic<long> belirsizEkleme{0}, belirsizSiparis{0};
    std::mutex kilit;
    std::vector<double> aramaMs, eklemeMs, siparisMs;
    std::vector<long> eklenenSatir(static_cast<std::size_t>(istemci), 0),
        gonderilenSiparis(static_cast<std::size_t>(istemci), 0);
    const QStringList sorgular = {QStringLiteral("FREN"),      QStringLiteral("FİLTRE"),
                                  QStringLiteral("AMORTİSÖR"), QStringLiteral("0 986"),
                                  QStringLiteral("CLIO"),      QStringLiteral("GÜÇ")};
    std::vector<std::thread> isler;
    // The clients log in one after another before the load starts, as people do: first
    // logins side by side would meet the login brake, which counts the attempts not yet
    // proven (each server process proves a user once).
    std::mutex girisSirasi;
    std::atomic<int> hazir{0};
    std::atomic<bool> basla{false};
    for (int i = 0; i < istemci; ++i) {
        isler.emplace_back([&, i] {
            std::mt19937 r(static_cast<unsigned>(i));
            std::vector<double> am, em, sm;
            try {
                SunucuBaglantisi b;
                yerelBaglantiKur(b, port, QStringLiteral("FIYATCI"));
                b.Open();
                TServerMethods1Client p(b);
                TSonucBilgisi bilgi;
                bilgi.setCARINO(21 + i);
                {
                    std::lock_guard l(girisSirasi);
                    double usd = 0, eur = 0;
                    p.KurlariAl(usd, eur);
                }
                ++hazir;
                while (!basla)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                while (!dur) {
                    enum { Arama, Ekleme, Siparis } adim = Arama;
                    try {
                        auto t = olcum::Saat::now();
                        BellekTablo tablo;
                        TabloOkuyucu o = p.StokAraZornak(
                            sorgular[static_cast<int>(r() % sorgular.size())], bilgi.kopya());
                        TabloKopyala(o, tablo);
                        am.push_back(olcum::gecenMs(t));
                        ++aramalar;
                        for (int n = 1 + static_cast<int>(r() % 3); n > 0; --n) {
                            adim = Ekleme;
                            t = olcum::Saat::now();
                            p.SepetEkle(bilgi.kopya(), bilgi.CARINO(),
                                        1 + static_cast<int>(r() % static_cast<unsigned>(parca)),
                                        {}, {}, 1 + r() % 5, 20, 100, 5, 0, 0);
                            em.push_back(olcum::gecenMs(t));
                            ++eklemeler;
                            ++eklenenSatir[static_cast<std::size_t>(i)];
                        }
                        adim = Siparis;
                        t = olcum::Saat::now();
                        if (p.SiparisKaydet(bilgi.kopya(), bilgi.CARINO(), 2, 1,
                                            QStringLiteral("yük testi"), 0, 1)) {
                            ++siparisler;
                            ++gonderilenSiparis[static_cast<std::size_t>(i)];
                        }
                        sm.push_back(olcum::gecenMs(t));
                    } catch (const std::exception& h) {
                        if (adim == Ekleme) ++belirsizEkleme;
                        if (adim == Siparis) ++belirsizSiparis;
                        if (hatalar++ < 5) std::fprintf(stderr, "client %d: %s\n", i, h.what());
                    }
                }
            } catch (const std::exception& h) {
                ++hatalar;
                ++hazir;
                std::fprintf(stderr, "client %d could not connect: %s\n", i, h.what());
            }
            std::lock_guard l(kilit);
            aramaMs.insert(aramaMs.end(), am.begin(), am.end());
            eklemeMs.insert(eklemeMs.end(), em.begin(), em.end());
            siparisMs.insert(siparisMs.end(), sm.begin(), sm.end());
        });
    }
    while (hazir < istemci)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto baslangic = olcum::Saat::now();
    basla = true;
    std::this_thread::sleep_for(std::chrono::seconds(saniye));
    dur = true;
    for (auto& t : isler)
        t.join();
    const double sure = olcum::gecenMs(baslangic) / 1000.0;
    if (sunucu) sunucu->sunucu().durdur();

    const long islem = aramalar + eklemeler + siparisler;
    std::printf(
        "%d clients, %.1f s: %ld calls, %.0f calls/s, %ld errors (%ld line adds and %ld "
        "orders in doubt)\n",
        istemci, sure, islem, islem / sure, hatalar.load(), belirsizEkleme.load(),
        belirsizSiparis.load());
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
    Sorgu s(db, "SELECT COUNT(*) FROM sepet WHERE carino BETWEEN 21 AND ?1");
    s.bagla(1, 20 + istemci).adim();
    // Nothing told done is missing, nothing is there twice: what the database holds is what
    // the clients were told, plus at most the calls in doubt.
    const qint64 siparisVar = o.tamsayi(0), satirVar = l.tamsayi(0) + s.tamsayi(0);
    const bool tutarli = siparisVar >= siparisler && siparisVar <= siparisler + belirsizSiparis &&
                         satirVar >= eklemeler && satirVar <= eklemeler + belirsizEkleme;
    std::printf(
        "accounted for: %lld orders (clients counted %ld, %ld in doubt), %lld order lines + %lld "
        "cart lines = %lld (clients added %ld, %ld in doubt): %s\n",
        static_cast<long long>(siparisVar), siparisler.load(), belirsizSiparis.load(),
        static_cast<long long>(l.tamsayi(0)), static_cast<long long>(s.tamsayi(0)),
        static_cast<long long>(satirVar), eklemeler.load(), belirsizEkleme.load(),
        tutarli ? "consistent" : "INCONSISTENT");
    std::printf("@yuk\t%d\t%.0f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%ld\t%s\n", istemci,
                islem / sure, olcum::yuzdelik(aramaMs, 50), olcum::yuzdelik(aramaMs, 99),
                olcum::yuzdelik(eklemeMs, 50), olcum::yuzdelik(eklemeMs, 99),
                olcum::yuzdelik(siparisMs, 50), olcum::yuzdelik(siparisMs, 99), hatalar.load(),
                tutarli ? "all" : "NOT-all");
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
    return tutarli && hatalar == 0 ? 0 : 1;
}
