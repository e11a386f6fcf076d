// The balances window on 1,000 open balance lines against the reference server on
// loopback: the load from the call to the totals shown, beside the bare BakiyelerVer call
// through the protocol (the floor) in the same run; then the down-arrow key held over 200
// lines at a key-repeat rate of 30 per second, the footer following: the time from the last
// key to the footer of the last line's order, the footer calls made, and the longest stall
// of the user-interface thread throughout.
//
//   build/bench/bench_bakiye [lines=1000] [rounds=10] [database=/tmp/velmora-bench-bakiye.db]
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "bakiyesiparisler.h"
#include "izgara.h"
#include "metotortak.h"
#include "olcum.h"
#include "oturum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "veritabani.h"
#include "yerel.h"
#include "yerelbaglanti.h"

using namespace velmora;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YerelAyarlariKur(app);  // the locale and translations, as the program sets them up
    const int satirSayisi = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int tur = argc > 2 ? std::atoi(argv[2]) : 10;
    appserver::ReferansAyarlari a;
    a.veritabani = argc > 3 ? argv[3] : "/tmp/velmora-bench-bakiye.db";
    a.ag.port = 0;
    appserver::ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    // Customer 2's open balances: `satirSayisi` lines, two to an order.
    appserver::Veritabani db(a.veritabani);
    appserver::tekYazim(db,
                        "DELETE FROM siparis_satirlari WHERE idno IN (SELECT idno FROM siparisler "
                        "WHERE carino = 2)",
                        [](appserver::Sorgu&) {});
    appserver::tekYazim(db, "DELETE FROM siparisler WHERE carino = 2", [](appserver::Sorgu&) {});
    for (int i = 0; i < satirSayisi / 2; ++i) {
        qint64 idno = 0;
        {
            appserver::Islem islem(db);
            appserver::Sorgu s(
                db,
                R"(INSERT INTO siparisler (carino, tarih, teslimid, kargoid, kargofirmaid, verenid, durum, verennotu, alannotu, saticinotu)
                VALUES (2, ?1, 1, 1, 1, 2, 3, ?2, 'Hazırlanıyor', '') RETURNING idno)");
            s.bagla(1, appserver::simdi() - i).bagla(2, QStringLiteral("Sipariş notu %1").arg(i));
            idno = s.eklenenAnahtar();
            islem.onayla();
        }
        appserver::tekYazim(
            db,
            R"(INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, ilkfiyat, birimfiyat, indirimorani1)
            SELECT ?1, stokno, 10, 4, 6, kdv, listefiyat, listefiyat, 5 FROM stoklar WHERE stokno BETWEEN ?2 AND ?2 + 1)",
            [&](appserver::Sorgu& s) { s.bagla(1, idno).bagla(2, 1 + 2 * i); });
    }

    SunucuBaglantisi bag;
    yerelBaglantiKur(bag, port, QStringLiteral("MUSTERI"));
    TSonucBilgisi bilgi;
    bilgi.setCARINO(2);
    Tbakiyesiparisler pencere;
    pencere.bagim = &bag;
    pencere.bilgi = bilgi;
    pencere.kullanimaUyarla(BakiyeKullanimi::Pencere, 0);
    pencere.resize(1400, 900);
    pencere.show();
    QCoreApplication::processEvents();

    SunucuBaglantisi dogrudan;
    dogrudan.Params = bag.Params;
    dogrudan.Open();
    TServerMethods1Client vekil(dogrudan);

    TakilmaOlcer takilma;
    std::vector<double> yukleme, cagri;
    qint64 enUzunYukleme = 0;
    for (int i = -1; i < tur; ++i) {
        auto bas = olcum::Saat::now();
        {
            BellekTablo t;
            TabloOkuyucu o = vekil.BakiyelerVer(2);
            TabloKopyala(o, t);
            if (t.satirSayisi() != satirSayisi) return 1;
        }
        const double c = olcum::gecenMs(bas);
        QSignalSpy yuklendi(&pencere, &Tbakiyesiparisler::yuklendi);
        takilma.baslat();
        bas = olcum::Saat::now();
        pencere.BakiyeAlalim();
        while (yuklendi.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pencere.cxGrid2->viewport()->repaint();
        const double y = olcum::gecenMs(bas);
        const qint64 t = takilma.durdur();
        if (pencere.bakiyesepet->satirSayisi() != satirSayisi ||
            pencere.geneltoplaml->text().isEmpty())
            return 1;
        if (i < 0) continue;  // the first round warms the caches
        yukleme.push_back(y);
        cagri.push_back(c);
        enUzunYukleme = std::max(enUzunYukleme, t);
        QTest::qWait(50);
    }
    const double y = olcum::yuzdelik(yukleme, 50), c = olcum::yuzdelik(cagri, 50);

    // The arrow key held: 200 presses at 30 per second, the footer following.
    QSignalSpy dip(&pencere, &Tbakiyesiparisler::dipYazildi);
    QTest::qWait(300);
    pencere.cxGrid2->setFocus();
    pencere.cxGrid2->selectRow(0);
    QTest::qWait(300);
    dip.clear();
    takilma.baslat();
    for (int k = 0; k < 200; ++k) {
        QTest::keyClick(pencere.cxGrid2, Qt::Key_Down);
        QTest::qWait(33);
    }
    const auto son = olcum::Saat::now();
    const int satir = pencere.cxGrid2->odakliSatir();
    const int idno = pencere.bakiyesepet->tamsayi(satir, pencere.bakiyesepet->sutunBul(u"IDNO"));
    while (dip.isEmpty() || dip.last().first().toInt() != idno)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double dipGecikmesi = olcum::gecenMs(son);
    const qint64 okTakilma = takilma.durdur();
    const auto gosterilen = dip.count();

    std::printf("%d open balance lines, median of %d loads\n", satirSayisi, tur);
    std::printf("bare BakiyelerVer through the protocol  %7.1f ms (the floor)\n", c);
    std::printf("load to totals shown                    %7.1f ms   ratio %.2f\n", y, y / c);
    std::printf("longest user-interface stall, loads     %7lld ms   (goal < 50)\n",
                static_cast<long long>(enUzunYukleme));
    std::printf(
        "down-arrow over 200 lines at 30/s: footer of the last line %.1f ms after the "
        "last key; %d footers shown for 200 moves\n",
        dipGecikmesi, static_cast<int>(gosterilen));
    std::printf("longest user-interface stall, arrows    %7lld ms   (goal < 50)\n",
                static_cast<long long>(okTakilma));
    return 0;
}
