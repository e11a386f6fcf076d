#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <csignal>

#include "sunucucekirdegi.h"
#include "temelmetotlar.h"

using namespace velmora::appserver;

namespace {
UygulamaSunucusu* gSunucu = nullptr;
void durdurSinyali(int) {
    if (gSunucu) gSunucu->durdur();
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-appserver"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Velmora reference application server"));
    p.addHelpOption();
    p.addOption({{QStringLiteral("a"), QStringLiteral("address")},
                 QStringLiteral("Address to listen on."),
                 QStringLiteral("address"),
                 QStringLiteral("127.0.0.1")});
    p.addOption({{QStringLiteral("p"), QStringLiteral("port")},
                 QStringLiteral("Port to listen on (0: any free port)."),
                 QStringLiteral("port"),
                 QStringLiteral("9090")});
    p.addOption({QStringLiteral("threads"), QStringLiteral("Worker threads."), QStringLiteral("n"),
                 QStringLiteral("64")});
    p.process(app);

    SunucuAyarlari ayarlar;
    ayarlar.adres = p.value(QStringLiteral("address")).toStdString();
    ayarlar.port = p.value(QStringLiteral("port")).toInt();
    ayarlar.isParcacigi = std::max(4, p.value(QStringLiteral("threads")).toInt());
    UygulamaSunucusu sunucu(ayarlar);
    temelMetotlariKaydet(sunucu);
    const int port = sunucu.bagla();
    QTextStream err(stderr);
    if (port < 0) {
        err << "velmora-appserver: cannot listen on " << QString::fromStdString(ayarlar.adres)
            << ':' << ayarlar.port << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "velmora-appserver listening on "
                        << QString::fromStdString(ayarlar.adres) << ':' << port << Qt::endl;
    gSunucu = &sunucu;
    std::signal(SIGINT, durdurSinyali);
    std::signal(SIGTERM, durdurSinyali);
    sunucu.calistir();
    return 0;
}
