// The first stock search after the server starts: the real server program on the
// 1,000,000-part catalogue, started afresh, and StokAraZornak("FREN") 5 s later; beside it
// the same search once the server is warm (the floor). Two starts; the slower one counts.
//
//   build/bench/bench_ilk_arama [db] [wait in ms = 5000]
//   (default: /tmp/velmora-bench-1m.db; made by bench_stok_arama or bench_katalog when missing)
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <cstdio>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "yerelbaglanti.h"

using namespace velmora;

namespace {
double ara(int port, const QString& metin) {
    SunucuBaglantisi b;
    yerelBaglantiKur(b, port, QStringLiteral("MUSTERI"));
    TSonucBilgisi bilgi;
    bilgi.setCARINO(2);
    b.Open();
    TServerMethods1Client p(b);
    const auto bas = olcum::Saat::now();
    TabloOkuyucu o = p.StokAraZornak(metin, bilgi.kopya());
    BellekTablo t;
    TabloKopyala(o, t);
    const double ms = olcum::gecenMs(bas);
    b.Close();
    return ms;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString db =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/velmora-bench-1m.db");
    const int bekle = argc > 2 ? std::atoi(argv[2]) : 5000;
    if (!QFile::exists(db)) {
        std::fprintf(stderr, "no catalogue at %s: run bench_stok_arama first\n", qPrintable(db));
        return 2;
    }
    constexpr int kPort = 9317;
    double ilk = 0, ilik = 0;
    for (int tur = 0; tur < 2; ++tur) {
        QProcess sunucu;
        sunucu.start(
            QStringLiteral(VELMORA_SUNUCU),
            {QStringLiteral("--port"), QString::number(kPort), QStringLiteral("--database"), db});
        if (!sunucu.waitForStarted()) return 2;
        // Listening: then the wait starts.
        for (int i = 0; i < 300; ++i) {
            QTcpSocket s;
            s.connectToHost(QStringLiteral("127.0.0.1"), kPort);
            if (s.waitForConnected(100)) break;
            QThread::msleep(50);
        }
        QThread::msleep(static_cast<unsigned long>(bekle));
        ilk = std::max(ilk, ara(kPort, QStringLiteral("FREN")));
        double enAz = 1e9;
        for (int i = 0; i < 5; ++i)
            enAz = std::min(enAz, ara(kPort, QStringLiteral("FREN")));
        ilik = std::max(ilik, enAz);
        sunucu.terminate();
        if (!sunucu.waitForFinished(10000)) sunucu.kill();
    }
    std::printf(
        "first StokAraZornak(\"FREN\") %d ms after the server started: %.1f ms (goal < 500 "
        "ms); the same search warm: %.1f ms\n",
        bekle, ilk, ilik);
    olcum::tabloSatiri("first stock search 5 s after the server starts, 1,000,000 parts",
                       olcum::bicim("%.0f ms", ilk), olcum::bicim("%.1f ms warm", ilik),
                       olcum::bicim("%.1f", ilk / ilik), "< 500 ms", ilk < 500);
    return 0;
}
