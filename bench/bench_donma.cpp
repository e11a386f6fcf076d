// The window with the server gone: pressing the cart tab, deleting a cart line and choosing a
// cargo type while every connection attempt is refused (11 attempts, 500 ms apart, as the
// program makes them). Reports the longest user-interface stall during each action, measured
// by a timer that should tick every millisecond, beside the same timer's longest stall in an
// idle event loop in the same run (the floor).
//
//   build/bench/bench_donma [database=/tmp/velmora-bench-donma.db]
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "hizmetler.h"
#include "izgara.h"
#include "mesaj.h"
#include "olcum.h"
#include "ortam.h"
#include "oturum.h"
#include "referanssunucu.h"
#include "secenekgrubu.h"
#include "sepetsekmesi.h"
#include "yerelbaglanti.h"

using namespace velmora;

namespace {
// Runs the event loop until `bitti` holds; the longest stall meanwhile.
template <class F>
qint64 enUzunTakilma(F&& bitti) {
    TakilmaOlcer olcer;
    olcer.baslat();
    while (!bitti())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return olcer.durdur();
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appserver::ReferansAyarlari a;
    a.veritabani = argc > 1 ? argv[1] : "/tmp/velmora-bench-donma.db";
    a.parcaSayisi = 2000;
    a.ag.port = 0;
    auto sunucu = std::make_unique<appserver::ReferansSunucu>(a);
    const int port = sunucu->sunucu().bagla();
    sunucu->sunucu().arkaPlanda();

    int mesajlar = 0;
    ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
        if (m.metin == kBaglantiKurulamiyor) ++mesajlar;
        return m.dugmeler == kEvetHayir ? int(mrEvet) : int(mrTamam);
    };
    Oturum oturum;
    yerelBaglantiKur(oturum.bagc, port, QStringLiteral("MUSTERI"));
    oturum.sbilgi.setCARINO(2);
    AlanHizmetleri hizmetler;
    QWidget pencere;
    auto* sayfa = new QWidget(&pencere);
    pencere.resize(1400, 800);
    SepetSekmesi sekme(sekmeOrtami(&pencere, sayfa, &oturum, &hizmetler));
    pencere.show();

    // With the server up: the cart and its choices shown.
    sekme.ssepetShow();
    enUzunTakilma([&] { return sekme.bosta(); });
    if (sekme.sepet->satirSayisi() == 0 || sekme.boxkargo->sayi() == 0) {
        std::fprintf(stderr, "no cart or no cargo types to work on\n");
        return 1;
    }
    IzgaraGorunumu* g = sekme.cxGrid2;

    // The floor: the idle event loop for as long as one action takes.
    QElapsedTimer bosSure;
    bosSure.start();
    const qint64 taban = enUzunTakilma([&] { return bosSure.elapsed() >= 2000; });

    // The server goes; its port refuses every attempt.
    sunucu->sunucu().durdur();
    sunucu.reset();
    struct Eylem {
        const char* ad;
        std::function<void()> calistir;
    };
    const Eylem eylemler[] = {
        {"cart tab shown (the cart, then the choices)", [&] { sekme.ssepetShow(); }},
        {"cart line deleted (question answered Evet)",
         [&] {
             g->setCurrentIndex(g->model()->index(0, g->modeli()->kolonBul(u"STOKADI")));
             sekme.SatrSil1Click();
         }},
        {"cargo type chosen", [&] { sekme.boxkargo->dugme(0)->click(); }},
    };
    std::printf(
        "the server refusing connections; the longest user-interface stall (1 ms timer):\n");
    std::printf("  idle event loop, 2 s: %lld ms (the floor)\n", static_cast<long long>(taban));
    bool hepsi = true;
    for (const Eylem& e : eylemler) {
        const int onceki = mesajlar;
        QElapsedTimer sure;
        sure.start();
        // The action starts inside the measured loop, as a click would.
        QTimer::singleShot(0, [&] { e.calistir(); });
        const qint64 takilma = enUzunTakilma([&] { return sure.elapsed() > 50 && sekme.bosta(); });
        const bool mesaj = mesajlar > onceki;
        hepsi = hepsi && takilma < 50 && mesaj;
        std::printf("  %s: %lld ms over %.1f s%s (goal < 50 ms)\n", e.ad,
                    static_cast<long long>(takilma), sure.elapsed() / 1000.0,
                    mesaj ? ", then the connection message" : ", NO connection message");
    }
    ortamiDegistir()->mesaj = {};
    std::printf("%s\n", hepsi ? "all under 50 ms" : "NOT all under 50 ms");
    return hepsi ? 0 : 1;
}
