// What a failed login costs, and whether its time tells a known user from an unknown one:
// the median of calls with a wrong password for an existing user, with an unknown user, and
// with the right password (remembered after the first), against the reference server.
//
//   build/bench/bench_giris [calls]
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "baglanti.h"
#include "olcum.h"
#include "proxim.h"
#include "referanssunucu.h"

using namespace velmora;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int cagri = argc > 1 ? std::atoi(argv[1]) : 30;
    QTemporaryDir dizin;
    appserver::ReferansAyarlari a;
    a.ag.port = 0;
    a.veritabani = dizin.filePath(QStringLiteral("giris.db")).toStdString();
    a.parcaSayisi = 100;
    // No brake here: the digest alone is measured.
    a.erisim.girisHatasi.serbest = 1000000;
    appserver::ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    auto olc = [&](const char* kullanici, const char* sifre) {
        SunucuBaglantisi b;
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port);
        b.Params[QStringLiteral("DSAuthUser")] = QString::fromUtf8(kullanici);
        b.Params[QStringLiteral("DSAuthPassword")] = QString::fromUtf8(sifre);
        b.Open();
        TServerMethods1Client p(b);
        return olcum::ortanca(cagri, [&] {
            try {
                double usd = 0, eur = 0;
                p.KurlariAl(usd, eur);
            } catch (const SunucuHatasi&) {
            }
        });
    };
    const double yanlisSifre = olc("MUSTERI", "yanlis");
    const double bilinmeyen = olc("KIMSE", "yanlis");
    const double dogru = olc("MUSTERI", "1234");
    std::printf("median of %d calls each\n", cagri);
    std::printf("wrong password, known user   %7.2f ms\n", yanlisSifre);
    std::printf("unknown user                 %7.2f ms   (ratio to the line above %.2f)\n",
                bilinmeyen, bilinmeyen / yanlisSifre);
    std::printf("right password, remembered   %7.2f ms\n", dogru);
    sunucu.sunucu().durdur();
    return 0;
}
