// The stock search as the user sees it, on the 1,000,000-part catalogue: from Enter to the
// rows shown in the grid, beside the floor: the sum of what no client can skip, each measured
// alone in the same run (the server's own search, the same answer's bytes read over a
// kept-alive loopback connection, their simdjson parse, a plain QTableView's paint of the
// same rows); the longest time the user-interface thread was blocked meanwhile; and
// a 2 MB picture's progress bar moving before the download completes.
//
//   build/bench/bench_katalog [database=/tmp/velmora-bench-1m.db] [parts-if-new=1000000]
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "erisim.h"
#include "gosterge.h"
#include "hizmetler.h"
#include "izgara.h"
#include "metotortak.h"
#include "olcum.h"
#include "oturum.h"
#include "referanssunucu.h"
#include "stokayarinti.h"
#include "stoksekmesi.h"
#include "taban.h"
#include "veritabani.h"
#include "yerel.h"
#include "yerelbaglanti.h"

using namespace velmora;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    YerelAyarlariKur(app);  // the locale and translations, as the program sets them up
    appserver::ReferansAyarlari a;
    a.veritabani = argc > 1 ? argv[1] : "/tmp/velmora-bench-1m.db";
    a.parcaSayisi = argc > 2 ? std::atoi(argv[2]) : 1000000;
    a.ag.port = 0;
    appserver::ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();

    Oturum oturum;
    SunucuBaglantisi& bagc = oturum.bagc;
    yerelBaglantiKur(bagc, port, QStringLiteral("MUSTERI"));
    oturum.sbilgi.setCARINO(2);
    AlanHizmetleri hizmetler;
    QWidget pencere, sayfa(&pencere);
    pencere.resize(1400, 800);
    QLineEdit araedit(&pencere);
    QToolButton ara(&pencere), temizle(&pencere);
    EtkinlikGostergesi gosterge(&pencere);
    SekmeOrtami ortam = sekmeOrtami(&pencere, &sayfa, &oturum, &hizmetler);
    ortam.gosterge = &gosterge;
    ortam.araedit = &araedit;
    ortam.araDugmesi = &ara;
    ortam.temizleDugmesi = &temizle;
    StokSekmesi sekme(ortam);
    // As in the program's window: the search bar in a strip of its own above the page, so
    // that a repaint of the grid is the grid's alone.
    araedit.setGeometry(10, 5, 300, 25);
    ara.setGeometry(315, 5, 25, 25);
    temizle.setGeometry(345, 5, 25, 25);
    gosterge.setGeometry(375, 1, 28, 33);
    sayfa.setGeometry(0, 35, 1400, 700);
    pencere.show();

    // The user-interface thread's longest stall during each search.
    TakilmaOlcer takilma;

    appserver::Veritabani db(a.veritabani);
    appserver::FiyatBaglami f;
    f.indirim = appserver::cariIndirimi(db, 2);
    const QStringList sorgular = {QStringLiteral("FREN"),      QStringLiteral("FİLTRE"),
                                  QStringLiteral("AMORTİSÖR"), QStringLiteral("CLIO"),
                                  QStringLiteral("GÜÇ KAYIŞ"), QStringLiteral("0 986")};
    std::vector<double> arayuz, sunucuSuresi;
    std::vector<qint64> takilmalar;
    std::vector<int> sorgusu;  // the query of each measurement
    // Each query's answer and the rows it showed, for the rest of its floor.
    std::vector<std::string> cevaplar(static_cast<std::size_t>(sorgular.size()));
    std::vector<BellekTablo> gosterilen(static_cast<std::size_t>(sorgular.size()));
    for (int tur = -1; tur < 5; ++tur) {
        for (int k = 0; k < sorgular.size(); ++k) {
            const QString& q = sorgular[k];
            auto bas = olcum::Saat::now();
            cevaplar[std::size_t(k)] = appserver::stokAramaTablosu(db, q, f);
            const double s = olcum::gecenMs(bas);
            QSignalSpy bitti(&sekme, &StokSekmesi::aramaBitti);
            araedit.setText(q);
            takilma.baslat();
            bas = olcum::Saat::now();
            sekme.SpeedButton2Click();
            bitti.wait(30000);
            sekme.cxGrid1->viewport()->repaint();
            const double u = olcum::gecenMs(bas);
            const qint64 enUzun = takilma.durdur();
            if (tur >= 0) {
                arayuz.push_back(u);
                sunucuSuresi.push_back(s);
                takilmalar.push_back(enUzun);
                sorgusu.push_back(k);
            }
            gosterilen[std::size_t(k)] = *sekme.stok;
        }
    }
    // The floor of each search: its server time and the rest of what its answer costs.
    std::vector<double> aktarim, cozme, duz, zemin;
    for (int k = 0; k < sorgular.size(); ++k) {
        aktarim.push_back(taban::loopbackOkuma(cevaplar[std::size_t(k)], 5));
        cozme.push_back(taban::simdjsonCozme(cevaplar[std::size_t(k)], 5));
        duz.push_back(taban::duzTabloCizimi(gosterilen[std::size_t(k)],
                                            sekme.cxGrid1->viewport()->size(), 5));
    }
    for (std::size_t i = 0; i < arayuz.size(); ++i) {
        const auto k = std::size_t(sorgusu[i]);
        zemin.push_back(sunucuSuresi[i] + aktarim[k] + cozme[k] + duz[k]);
    }
    std::vector<double> t(takilmalar.begin(), takilmalar.end());
    std::printf("search (500 rows at most) on the 1,000,000-part catalogue, %zu searches:\n",
                arayuz.size());
    {
        const double u = olcum::yuzdelik(arayuz, 50), z = olcum::yuzdelik(zemin, 50),
                     s = olcum::yuzdelik(sunucuSuresi, 50), a = olcum::yuzdelik(aktarim, 50),
                     c = olcum::yuzdelik(cozme, 50), d = olcum::yuzdelik(duz, 50);
        std::printf(
            "Enter to rows shown: median %.1f ms; the floor: median %.1f ms (the server's own "
            "search %.1f + bytes over loopback %.2f + simdjson parse %.2f + a plain "
            "QTableView's paint %.2f, medians); ratio %.2f (goal <= 1.2)\n",
            u, z, s, a, c, d, u / z);
        olcum::tabloSatiri("Enter to rows shown, 1,000,000 parts", olcum::bicim("%.1f ms", u),
                           olcum::bicim("%.1f ms = search %.1f + bytes %.2f + parse %.2f + "
                                        "plain paint %.2f",
                                        z, s, a, c, d),
                           olcum::bicim("%.2f", u / z), "<= 1.2", u / z <= 1.2);
    }
    std::printf(
        "longest user-interface stall during a search: median %.0f ms, worst %.0f ms (goal < 50 "
        "ms)\n",
        olcum::yuzdelik(t, 50), olcum::yuzdelik(t, 100));

    // A 2 MB picture: the bar moves before it completes.
    QImage resim(1800, 1400, QImage::Format_RGB32);
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            resim.setPixel(x, y, qRgb((x * 7 + y) & 255, (x ^ y) & 255, (x * y) & 255));
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        resim.save(&b, "JPEG", 98);
    }
    appserver::Sorgu yaz(db, "INSERT OR REPLACE INTO stok_resimleri (stokno, jpeg) VALUES (1, ?1)");
    yaz.baglaBlob(1, std::string_view(jpeg.constData(), static_cast<std::size_t>(jpeg.size())))
        .calistir();
    appserver::Sorgu isaret(db, "UPDATE stoklar SET resimvar = 1 WHERE stokno = 1");
    isaret.calistir();
    Tstokayarinti d;
    d._bag = &bagc;
    d._stokno = 1;
    int adim = 0, enBuyuk = 0;
    QObject::connect(d.ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
        ++adim;
        enBuyuk = std::max(enBuyuk, v);
    });
    QSignalSpy resimBitti(&d, &Tstokayarinti::resimBitti);
    d.show();
    resimBitti.wait(30000);
    std::printf(
        "picture of %lld bytes: the progress bar moved %d times up to %d before it was shown "
        "(%s)\n",
        static_cast<long long>(jpeg.size()), adim, enBuyuk, d.resimGeldi() ? "shown" : "NOT shown");
    sunucu.sunucu().durdur();
    return 0;
}
