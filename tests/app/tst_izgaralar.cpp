// Every grid of the program with its real columns: a number (and its footer total) is never
// drawn cut, whichever way the grid sizes its columns and however narrow the window.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include "Unit1.h"
#include "bakiyesiparisler.h"
#include "carisecimi.h"
#include "ekstresekmesi.h"
#include "evrakayrintisi.h"
#include "izgara.h"
#include "izgaracizici.h"
#include "listesekmesi.h"
#include "oncekisekmesi.h"
#include "ortak.h"
#include "sepethesabi.h"
#include "siparisayrintisi.h"
#include "stoklistesi.h"

using namespace velmora;

namespace {
using Kolonlar = std::vector<KolonTanimi> (*)();

// A table with the grid's columns: every number column holds large amounts that, side by
// side with the captions, crowd the window, and a text that would push them narrow.
BellekTablo tabloKur(const std::vector<KolonTanimi>& kolonlar) {
    BellekTablo t;
    for (const auto& k : kolonlar) {
        if (k.tur == KolonTanimi::Tur::Ozel || k.tur == KolonTanimi::Tur::Dugme) continue;
        const bool sayi = k.tur == KolonTanimi::Tur::Sayi;
        const bool tarih = k.tur == KolonTanimi::Tur::Tarih;
        if (k.alan.isEmpty() || t.sutunBul(k.alan) >= 0) continue;
        t.sutunEkle({k.alan, sayi ? dbx::Double : tarih ? dbx::DateTime : dbx::WideString});
    }
    const double tutarlar[] = {819952.19, 11601.92, 1234567.89};
    for (const double tutar : tutarlar) {
        const int r = t.satirEkle();
        for (int c = 0; c < t.sutunSayisi(); ++c) {
            switch (t.sutun(c).tur()) {
                case SutunTuru::Ondalik:
                    t.setOndalik(r, c, tutar);
                    break;
                case SutunTuru::Tarih:
                    t.setOndalik(r, c, 46000.5);
                    break;
                default:
                    t.setMetin(r, c, QStringLiteral("FREN BALATASI ÖN TAKIM"));
            }
        }
    }
    SayiBicimlendir(t);
    return t;
}
}  // namespace

class TstIzgaralar : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // The cart and an order's lines share the order line's columns and differ where they
    // say so: the cart hides the finish and OEM codes (offered) and names the discount rate
    // in full; the order detail shows both codes and the short caption.
    void siparisSatiriFarklari() {
        auto kolon = [](const std::vector<KolonTanimi>& k, const char* alan) {
            for (const auto& c : k)
                if (c.alan == QLatin1String(alan)) return c;
            return KolonTanimi();
        };
        const auto sepet = sepetKolonlari(), siparis = siparisSatiriKolonlari();
        QCOMPARE(sepet.front().alan, QStringLiteral("SEC"));
        QCOMPARE(sepet.back().alan, QStringLiteral("KALAN"));
        QCOMPARE(sepet.size(), std::size_t(50));
        QCOMPARE(siparis.front().alan, QStringLiteral("VERILISTARIHI"));
        QCOMPARE(siparis.back().basligi(), QStringLiteral("Kalan Bakiye"));
        QCOMPARE(siparis.size(), std::size_t(51));
        QCOMPARE(kolon(sepet, "INDIRIMORANI1").basligi(), QStringLiteral("İndirim Oranı %"));
        QCOMPARE(kolon(siparis, "INDIRIMORANI1").basligi(), QStringLiteral("İn.Oranı%"));
        for (const char* alan : {"FINISHKOD", "OEMNO"}) {
            QVERIFY2(!kolon(sepet, alan).gorunur && kolon(sepet, alan).sunulur, alan);
            QVERIFY2(kolon(siparis, alan).gorunur, alan);
        }
        QCOMPARE(kolon(sepet, "STOKADI").etiket, 3);
        QCOMPARE(kolon(siparis, "BARKOD").etiket, 2);
    }

    // Every list of the program sorts on a header click, except the statement, whose order
    // is its running balance's.
    void herIzgaraSiralanir() {
        TForm1 f;
        std::vector<std::unique_ptr<QWidget>> pencereler;
        pencereler.emplace_back(new Tseccari);
        pencereler.emplace_back(new Tbakiyesiparisler);
        pencereler.emplace_back(new Tayrinti_siparis);
        pencereler.emplace_back(new Ttumsiparisler);
        pencereler.emplace_back(new Tayrinti_fatura);
        pencereler.emplace_back(new Tayrinti_tahsilat);
        QList<IzgaraGorunumu*> izgaralar = f.findChildren<IzgaraGorunumu*>();
        for (const auto& p : pencereler)
            izgaralar += p->findChildren<IzgaraGorunumu*>();
        QVERIFY(izgaralar.size() >= 13);
        QStringList siralanmayan;
        for (IzgaraGorunumu* g : izgaralar) {
            const QString ad = g->window()->objectName() + QLatin1Char('/') +
                               (g->parentWidget() ? g->parentWidget()->objectName() : QString()) +
                               QLatin1Char('/') + g->objectName();
            if (!g->isSortingEnabled()) siralanmayan << ad;
        }
        QCOMPARE(siralanmayan, QStringList{QStringLiteral("Form1/sccariekstre/cxGrid5")});
    }

    void sayilarKesilmez_data() {
        QTest::addColumn<void*>("kolonlar");
        QTest::addColumn<int>("genislik");
        const std::pair<const char*, Kolonlar> izgaralar[] = {
            {"stok listesi", &stokKolonlari},
            {"sepet", &sepetKolonlari},
            {"yeni stoklar", &yenilerKolonlari},
            {"kampanyalı", &kampanyaKolonlari},
            {"önceki siparişler", &oncekiKolonlari},
            {"sipariş satırları", &siparisSatiriKolonlari},
            {"tüm siparişler", &tumSiparisKolonlari},
            {"bakiyeler", &bakiyeKolonlari},
            {"ekstre", &ekstreKolonlari},
            {"fatura", &faturaKolonlari},
            {"tahsilat", &tahsilatKolonlari},
            {"cari seçimi", &cariKolonlari}};
        for (const auto& [ad, kolonlar] : izgaralar)
            for (const int genislik : {1024, 1366})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(ad)).arg(genislik)))
                    << reinterpret_cast<void*>(kolonlar) << genislik;
    }
    void sayilarKesilmez() {
        QFETCH(void*, kolonlar);
        QFETCH(int, genislik);
        const std::vector<KolonTanimi> k = reinterpret_cast<Kolonlar>(kolonlar)();
        BellekTablo t = tabloKur(k);
        IzgaraGorunumu g;
        g.setKolonlar(k);
        // A total under every number column, as the program's footers have.
        std::vector<OzetTanimi> ozetler;
        for (const auto& c : k)
            if (c.tur == KolonTanimi::Tur::Sayi)
                ozetler.push_back({c.adi(), OzetTanimi::Tur::Toplam, {}, {}});
        g.setOzetler(ozetler);
        g.bagla(&t);
        g.resize(genislik - 40, 400);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        const int pay = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
        QFont kalin = g.font();
        kalin.setBold(true);
        const QFontMetrics olcer(g.font()), kalinOlcer(kalin);
        // Both ways the program sizes its grids: to the content, and by weights in the width.
        for (const bool agirlikli : {false, true}) {
            if (agirlikli)
                g.agirlikliGenislik(20);
            else
                g.enIyiGenislik();
            for (int c = 0; c < g.modeli()->columnCount(); ++c) {
                const KolonTanimi& tanim = g.modeli()->kolon(c);
                if (g.isColumnHidden(c) || tanim.tur != KolonTanimi::Tur::Sayi) continue;
                int gereken = 0;
                for (int r = 0; r < g.model()->rowCount(); ++r)
                    gereken = std::max(
                        gereken, olcer.horizontalAdvance(g.model()->index(r, c).data().toString()) +
                                     2 * pay);
                const QString toplam = g.ozetMetni(tanim.adi());
                QCOMPARE(toplam, SayiBicimle(819952.19 + 11601.92 + 1234567.89));
                gereken = std::max(gereken, kalinOlcer.horizontalAdvance(toplam) + 2 * kOzetPayi);
                QVERIFY2(g.columnWidth(c) >= gereken,
                         qPrintable(QStringLiteral("%1 (%2): %3 < %4")
                                        .arg(tanim.adi(), agirlikli ? "ağırlıklı" : "içeriğe göre")
                                        .arg(g.columnWidth(c))
                                        .arg(gereken)));
            }
        }
    }

    // The stock list's price summary at 1024 and 1100 pixels: each of its lines fits (the
    // "Liste Fiyatı: 1.583,7" of a 150-pixel column).
    void fiyatBilgisiKesilmez_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("1024") << 1024;
        QTest::newRow("1100") << 1100;
    }
    void fiyatBilgisiKesilmez() {
        QFETCH(int, genislik);
        const std::vector<KolonTanimi> k = stokKolonlari();
        BellekTablo t = tabloKur(k);
        IzgaraGorunumu g;
        g.setKolonlar(k);
        g.bagla(&t);
        g.resize(genislik, 600);
        const int cubuk = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        StokKolonAyarla(g, genislik, cubuk);
        const int c = g.modeli()->kolonBul(u"FiyatBilgisi");
        QVERIFY(c >= 0 && !g.isColumnHidden(c));
        // And the row stays within the window: a price cut off at its edge reads as another.
        int toplam = 0;
        for (int k = 0; k < g.modeli()->columnCount(); ++k)
            if (!g.isColumnHidden(k)) toplam += g.columnWidth(k);
        QVERIFY2(toplam <= genislik - cubuk - 10,
                 qPrintable(QStringLiteral("%1 > %2").arg(toplam).arg(genislik - cubuk - 10)));
        const QFontMetrics olcer(fiyatBilgisiYazisi(g.font()));
        for (int r = 0; r < t.satirSayisi(); ++r)
            for (const QString& satir :
                 FiyatBilgisi(t, r).trimmed().split(QStringLiteral("\r\n"))) {
                QVERIFY(satir.contains(QStringLiteral("1.234.567,89")) ||
                        satir.contains(QStringLiteral("819.952,19")) ||
                        satir.contains(QStringLiteral("11.601,92")));
                QVERIFY2(olcer.horizontalAdvance(satir) + 2 * kFiyatBilgisiPayi <= g.columnWidth(c),
                         qPrintable(satir));
            }
    }

    // Where a number cannot fit, it shows as "…" alone, never as a cut number that reads as
    // another ("11.601,92" cut at the left read "1.601,92").
    void sigmayanSayi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("eksik");  // pixels fewer than the text needs
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("sığar") << "11.601,92" << 0 << "11.601,92";
        QTest::newRow("bir piksel eksik") << "11.601,92" << 1 << "…";
        QTest::newRow("yarısı") << "819.952,19" << 30 << "…";
    }
    void sigmayanSayi() {
        QFETCH(QString, metin);
        QFETCH(int, eksik);
        QFETCH(QString, gorunen);
        const QFontMetrics olcer(QApplication::font());
        QCOMPARE(velmora::sigmayanSayi(metin, olcer, olcer.horizontalAdvance(metin) - eksik),
                 gorunen);
    }
};

QTEST_MAIN(TstIzgaralar)
#include "tst_izgaralar.moc"
