#pragma once

// A reference server on a database of its own in a temporary folder, listening on a free
// loopback port, and a connection to it with a demo user's credentials.

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "baglanti.h"
#include "bellektablo.h"
#include "denemeveritabani.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sema.h"
#include "tohum.h"
#include "veritabani.h"

struct DenemeSunucusu {
    QTemporaryDir dizin;
    std::string veritabani;
    std::unique_ptr<velmora::appserver::ReferansSunucu> sunucu;
    int port = 0;

    explicit DenemeSunucusu(int parcaSayisi = 2000) {
        velmora::appserver::ReferansAyarlari a;
        a.ag.port = 0;
        static int sayac = 0;
        // The demo data is the same for every server of a size: written once per process,
        // then copied (seeding takes most of a second, copying a few milliseconds).
        veritabani = deneme::veritabaniKopyasi(sablon(parcaSayisi), dizin,
                                               QStringLiteral("deneme%1").arg(++sayac));
        a.veritabani = veritabani;
        a.parcaSayisi = parcaSayisi;
        a.anahtarDosyasi = dizin.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        sunucu = std::make_unique<velmora::appserver::ReferansSunucu>(a);
        port = sunucu->sunucu().bagla();
        // Said at once: a test waiting for a server that never listened would hang instead.
        if (port <= 0) qFatal("the test server found no port to listen on");
        sunucu->sunucu().arkaPlanda();
    }
    ~DenemeSunucusu() { sunucu->sunucu().durdur(); }

    static std::string sablon(int parcaSayisi) {
        static QTemporaryDir sablonDizini;
        static std::map<int, std::string> sablonlar;
        auto [o, yeni] = sablonlar.try_emplace(parcaSayisi);
        if (yeni) {
            o->second =
                deneme::yeniVeritabani(sablonDizini, QStringLiteral("sablon_%1").arg(parcaSayisi));
            velmora::appserver::Veritabani db(o->second);
            velmora::appserver::semaKur(db);
            velmora::appserver::TohumAyarlari t;
            t.parcaSayisi = parcaSayisi;
            velmora::appserver::demoVerisiYukle(db, t);
        }
        return o->second;
    }

    // Closed; credentials and address set, as the login leaves `bagc`.
    void baglantiKur(velmora::SunucuBaglantisi& b,
                     const QString& kullanici = QStringLiteral("MUSTERI"),
                     const QString& sifre = QStringLiteral("1234")) const {
        b.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
        b.Params[QStringLiteral("Port")] = QString::number(port);
        b.Params[QStringLiteral("DSAuthUser")] = kullanici;
        b.Params[QStringLiteral("DSAuthPassword")] = sifre;
    }
};

// A table the server answers, asked on a connection of its own with the credentials and
// address of `ornek`.
inline velmora::BellekTablo sunucudanTablo(
    const velmora::SunucuBaglantisi& ornek,
    const std::function<velmora::TabloOkuyucu(velmora::TServerMethods1Client&)>& al) {
    auto b = ornek.klonla();
    b->Open();
    velmora::TServerMethods1Client vekil(*b);
    velmora::TabloOkuyucu o = al(vekil);
    velmora::BellekTablo t;
    velmora::TabloKopyala(o, t);
    return t;
}
