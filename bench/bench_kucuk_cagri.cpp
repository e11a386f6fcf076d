// A small call over a kept-alive loopback connection: the proxy's EchoString against the
// reference server's transport in the same process, p50 and p99 over 10,000 calls.
//
//   build/bench/bench_kucuk_cagri [calls]
#include <QCoreApplication>
#include <cstdio>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "sunucucekirdegi.h"
#include "temelmetotlar.h"

using namespace velmora;

// Runs the server and its client in one process, so a timed call pays for the protocol and the
// loopback but not for a real network. The server starts first because its port is known only
// after bagla(). One opened connection then carries the warm-up and the timed EchoString calls.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int cagri = argc > 1 ? std::atoi(argv[1]) : 10000;
    appserver::SunucuAyarlari a;
    // Port 0 lets the system choose a free port.
    a.port = 0;
    a.isParcacigi = 4;
    appserver::UygulamaSunucusu sunucu(a);
    appserver::temelMetotlariKaydet(sunucu);
    const int port = sunucu.bagla();
    sunucu.arkaPlanda();

    SunucuBaglantisi b;
    b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    b.Params[QStringLiteral("Port")] = QString::number(port);
    b.Open();
    TServerMethods1Client p(b);
    const QString deger = QStringLiteral("Merhaba dünya");
    for (int i = 0; i < 200; ++i)
        p.EchoString(deger);  // warm-up

    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(cagri));
    for (int i = 0; i < cagri; ++i) {
        const auto bas = olcum::Saat::now();
        if (p.EchoString(deger) != deger) return 1;
        // gecenMs gives milliseconds, so 0.15 ms is stored as 150 us. The comparison of the answer
        // lies inside the timed span.
        us.push_back(olcum::gecenMs(bas) * 1000.0);
    }
    std::printf("EchoString over one kept-alive loopback connection, %d calls\n", cagri);
    std::printf("p50 %.0f us   p99 %.0f us   (goal p50 < 200 us)\n", olcum::yuzdelik(us, 50),
                olcum::yuzdelik(us, 99));
    sunucu.durdur();
    return 0;
}
