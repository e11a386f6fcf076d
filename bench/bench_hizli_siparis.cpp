// Quick order: 200 pasted lines of mixed codes (the parts' own codes, barcodes, makers'
// codes written with blanks, OEM numbers, a few that no part has) looked up by the window,
// four at a time, on the demo catalogue and on the 1,000,000-part one: the time until the
// last line is resolved, and the longest stall of the user-interface thread meanwhile.
// Beside it, the floor: the same 200 look-ups one after another.
//
//   build/bench/bench_hizli_siparis [large database] [parts-if-new]
//   (default: /tmp/velmora-bench-1m.db with 1,000,000 parts, created on first run; the demo
//   catalogue of 20,000 parts is made in a temporary folder)
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "hizlisiparispenceresi.h"
#include "olcum.h"
#include "oturum.h"
#include "referanssunucu.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {
// 200 lines from the catalogue, the same for a catalogue every run: 110 own codes, 30
// barcodes, 25 makers' codes with a quantity in one cell, 25 OEM numbers, 10 unknown codes.
QString liste(const std::string& veritabani) {
    Veritabani db(veritabani);
    Sorgu s(db,
            "SELECT kod, barkod, ureticikodu, oem1 FROM stoklar WHERE stokno % 97 = 5 "
            "ORDER BY stokno LIMIT 190");
    QStringList satirlar{QStringLiteral("Parça Kodu\tMiktar")};
    int i = 0;
    while (s.adim()) {
        const QString miktar = QString::number(i % 5 + 1);
        if (i < 110)
            satirlar << s.qmetin(0) + u'\t' + miktar;
        else if (i < 140)
            satirlar << s.qmetin(1) + u';' + miktar;
        else if (i < 165)
            satirlar << s.qmetin(2) + u' ' + miktar;
        else
            satirlar << s.qmetin(3) + u'\t' + miktar;
        ++i;
    }
    for (int k = 0; k < 10; ++k)
        satirlar << QStringLiteral("QQQ-%1\t1").arg(900000 + k);
    return satirlar.join(u'\n');
}

struct Olcum {
    double sure = 0, taban = 0;
    qint64 takilma = 0;
    int satir = 0, bulunan = 0;
};

Olcum olc(const std::string& veritabani, int parcaSayisi) {
    ReferansAyarlari a;
    a.veritabani = veritabani;
    a.parcaSayisi = parcaSayisi;
    a.ag.port = 0;
    a.ilerleme = [](int n, int hepsi) { std::fprintf(stderr, "\rcatalogue: %d / %d", n, hepsi); };
    ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();
    const QString metin = liste(veritabani);
    Olcum o;

    Oturum oturum;
    yerelBaglantiKur(oturum.bagc, port, QStringLiteral("MUSTERI"));
    oturum.sbilgi.setCARINO(2);
    // The floor: the same look-ups one after another, warm after a first round.
    {
        const auto girdiler = hizliGirdiler(yapistirilanHucreler(metin));
        SunucuBaglantisi b;
        yerelBaglantiKur(b, port, QStringLiteral("MUSTERI"));
        for (int tur = 0; tur < 2; ++tur) {
            const auto bas = olcum::Saat::now();
            for (const auto& g : girdiler)
                hizliCoz(g, b, oturum.sbilgi);
            o.taban = olcum::gecenMs(bas);
        }
    }
    THizliSiparis::Sepet sepet;
    sepet.sepetHazir = [](std::function<void(bool)> sonra) { sonra(true); };
    sepet.tablo = [] { return static_cast<const BellekTablo*>(nullptr); };
    for (int tur = 0; tur < 2; ++tur) {  // a warm-up round, then the measured one
        THizliSiparis w(nullptr, oturum, sepet);
        w.show();
        QEventLoop dongu;
        QObject::connect(&w, &THizliSiparis::hepsiCozuldu, &dongu, &QEventLoop::quit);
        QTimer::singleShot(120000, &dongu, &QEventLoop::quit);
        TakilmaOlcer takilma;
        takilma.baslat();
        const auto bas = olcum::Saat::now();
        w.metniYukle(metin);
        dongu.exec();
        o.sure = olcum::gecenMs(bas);
        o.takilma = takilma.durdur();
        o.satir = w.satirSayisi();
        o.bulunan = 0;
        for (int i = 0; i < w.satirSayisi(); ++i)
            if (w.cozum(i) && !w.cozum(i)->adaylar.bosMu()) ++o.bulunan;
        if (w.cozulen() != w.satirSayisi())
            std::fprintf(stderr, "not every line resolved: %d / %d\n", w.cozulen(),
                         w.satirSayisi());
    }
    sunucu.sunucu().durdur();
    return o;
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dizin;
    const std::string demo = dizin.filePath(QStringLiteral("demo.db")).toStdString();
    const std::string buyuk = argc > 1 ? argv[1] : "/tmp/velmora-bench-1m.db";
    const int buyukParca = argc > 2 ? std::atoi(argv[2]) : 1000000;
    struct {
        const char* ad;
        std::string db;
        int parca;
        double hedef;
    } const katalog[] = {{"demo catalogue (20,000 parts)", demo, 20000, 2000},
                         {"1,000,000 parts", buyuk, buyukParca, 5000}};
    for (const auto& k : katalog) {
        const Olcum o = olc(k.db, k.parca);
        std::printf(
            "\nquick order, %s: %d lines (%d with parts), last resolved after %.0f ms "
            "(goal < %.0f ms); longest stall %lld ms (goal < 50 ms); the same look-ups "
            "one after another %.0f ms\n",
            k.ad, o.satir, o.bulunan, o.sure, k.hedef, static_cast<long long>(o.takilma), o.taban);
        olcum::tabloSatiri(std::string("quick order, 200 lines resolved, ") + k.ad,
                           olcum::bicim("%.0f ms", o.sure),
                           olcum::bicim("%.0f ms look-ups in a row", o.taban),
                           olcum::bicim("%.2f", o.sure / o.taban),
                           olcum::bicim("< %.0f ms", k.hedef), o.sure < k.hedef);
        olcum::tabloSatiri(std::string("quick order, longest stall meanwhile, ") + k.ad,
                           olcum::bicim("%lld ms", static_cast<long long>(o.takilma)), "-", "-",
                           "< 50 ms", o.takilma < 50);
    }
    return 0;
}
