// A 500-line cart on the cart tab: from SepetiAl's call to the totals shown (a connection of
// its own, SepetVer, the table filled, the caption, the totals, the grid painted), beside the
// floor: the sum of what no client can skip, each measured alone in the same run (the
// server's own SepetVer, the same answer's bytes read over a kept-alive loopback connection,
// their simdjson parse, a plain QTableView's paint of the same rows); and the bare SepetVer
// call through the protocol and the filled grid's repaint alone.
//
//   build/bench/bench_sepet [lines=500] [rounds=30] [database=/tmp/velmora-bench-sepet.db]
#include <QApplication>
#include <QLabel>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "hizmetler.h"
#include "izgara.h"
#include "metotortak.h"
#include "olcum.h"
#include "oturum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sepetsekmesi.h"
#include "taban.h"
#include "veritabani.h"
#include "yerel.h"
#include "yerelbaglanti.h"

using namespace velmora;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YerelAyarlariKur(app);  // the locale and translations, as the program sets them up
    const int satirSayisi = argc > 1 ? std::atoi(argv[1]) : 500;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 30;
    appserver::ReferansAyarlari a;
    a.veritabani = argc > 3 ? argv[3] : "/tmp/velmora-bench-sepet.db";
    a.ag.port = 0;
    appserver::ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    // The customer's cart: `satirSayisi` lines of different parts.
    appserver::Veritabani db(a.veritabani);
    appserver::tekYazim(db, "DELETE FROM sepet WHERE carino = 2", [](appserver::Sorgu&) {});
    appserver::tekYazim(
        db,
        R"(INSERT INTO sepet (carino, stokno, miktar, kdv, birimfiyat, indirimorani1, kampanyali, verenid, sec, tarih)
        SELECT 2, stokno, 1 + stokno % 7, kdv, listefiyat, 5, 0, 2, 1, ?2 FROM stoklar ORDER BY stokno LIMIT ?1)",
        [&](appserver::Sorgu& s) { s.bagla(1, satirSayisi).bagla(2, appserver::simdi()); });

    Oturum oturum;
    SunucuBaglantisi& bagc = oturum.bagc;
    yerelBaglantiKur(bagc, port, QStringLiteral("MUSTERI"));
    oturum.sbilgi.setCARINO(2);
    AlanHizmetleri hizmetler;
    QWidget pencere;
    auto* sayfa = new QWidget(&pencere);
    sayfa->resize(1400, 800);
    pencere.resize(1400, 800);
    SepetSekmesi sekme(sekmeOrtami(&pencere, sayfa, &oturum, &hizmetler));
    const BellekTablo& sepet = *sekme.sepet;
    pencere.show();

    SunucuBaglantisi dogrudan;
    dogrudan.Params = bagc.Params;
    dogrudan.Open();
    TServerMethods1Client vekil(dogrudan);

    std::vector<double> sekmede, sunucuda, cagri;
    for (int i = -1; i < tur; ++i) {
        auto bas = olcum::Saat::now();
        const std::string json = appserver::sepetTablosu(db, 2);
        const double s = olcum::gecenMs(bas);
        bas = olcum::Saat::now();
        BellekTablo t;
        TabloOkuyucu o = vekil.SepetVer(2);
        TabloKopyala(o, t);
        const double c = olcum::gecenMs(bas);
        bas = olcum::Saat::now();
        // The load runs on a worker; the totals come on this thread when it ends.
        bool yuklendi = false;
        sekme.SepetiAl([&](bool) { yuklendi = true; });
        while (!yuklendi)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        sekme.cxGrid2->viewport()->repaint();
        sekme.geneltoplaml->repaint();
        const double u = olcum::gecenMs(bas);
        if (sepet.satirSayisi() != satirSayisi || t.satirSayisi() != satirSayisi || json.empty()) {
            std::fprintf(stderr, "the cart has %d lines, expected %d\n", sepet.satirSayisi(),
                         satirSayisi);
            return 1;
        }
        if (i >= 0) {
            sekmede.push_back(u);
            sunucuda.push_back(s);
            cagri.push_back(c);
        }
    }
    // What drawing the filled grid costs alone (part of the figure above): with the protocol
    // call's own figure it shows how much of the budget is left for the rest.
    std::vector<double> cizim;
    for (int i = 0; i < tur; ++i) {
        const auto bas = olcum::Saat::now();
        sekme.cxGrid2->viewport()->repaint();
        cizim.push_back(olcum::gecenMs(bas));
    }
    const double u = olcum::yuzdelik(sekmede, 50), s = olcum::yuzdelik(sunucuda, 50),
                 c = olcum::yuzdelik(cagri, 50);
    const std::string cevap = appserver::sepetTablosu(db, 2);
    const double aktarim = taban::loopbackOkuma(cevap, tur);
    const double cozme = taban::simdjsonCozme(cevap, tur);
    const double duz = taban::duzTabloCizimi(sepet, sekme.cxGrid2->viewport()->size(), tur);
    const double zemin = s + aktarim + cozme + duz;
    std::printf("%d-line cart, %d rounds (medians):\n", satirSayisi, tur);
    std::printf("SepetiAl to totals shown: %.1f ms (p99 %.1f; goal < 200 ms)\n", u,
                olcum::yuzdelik(sekmede, 99));
    std::printf(
        "the floor %.1f ms: the server's own SepetVer %.1f + its %zu bytes over a "
        "kept-alive loopback connection %.2f + simdjson parse %.2f + a plain "
        "QTableView's paint %.2f; ratio %.2f (goal <= 1.3)\n",
        zemin, s, cevap.size(), aktarim, cozme, duz, u / zemin);
    std::printf("SepetVer through the protocol into a table: %.1f ms; ratio %.2f\n", c, u / c);
    std::printf("the filled grid's repaint alone: %.2f ms\n", olcum::yuzdelik(cizim, 50));
    std::printf("totals shown: %s\n", qPrintable(sekme.geneltoplaml->text()));
    olcum::tabloSatiri(olcum::bicim("%d-line cart: SepetiAl to totals shown", satirSayisi),
                       olcum::bicim("%.1f ms", u),
                       olcum::bicim("%.1f ms = SepetVer %.1f + bytes %.2f + parse %.2f + plain "
                                    "paint %.2f",
                                    zemin, s, aktarim, cozme, duz),
                       olcum::bicim("%.2f", u / zemin), "<= 1.3", u / zemin <= 1.3);
    dogrudan.Close();
    sunucu.sunucu().durdur();
    return 0;
}
