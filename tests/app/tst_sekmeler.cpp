// Tab captions with a count badge, and the tab strip that wraps into rows.
#include <QImage>
#include <QTest>

#include "sekmeler.h"
#include "simgeler.h"

using namespace velmora;

// Checks the caption parser alone, then the tab strip through its geometry and its pixels, then
// the paged container built on it. The table-driven tests take their cases from the _data method
// of the same name, and each test builds its own widgets, so no state passes between them.
class TstSekmeler : public QObject {
    Q_OBJECT
  private slots:
    void baslikCozumu_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("rozet");
        QTest::newRow("sayılı") << "5=Sepet" << 5 << "Sepet"
                                << "5";
        QTest::newRow("sıfır") << "0=Sepet" << 0 << "Sepet"
                               << "";
        QTest::newRow("düz") << "Stok Listesi" << 0 << "Stok Listesi"
                             << "";
        // A fraction is not a whole count, so sayi stays 0, but the text is kept as the badge
        // exactly as written, comma or point.
        QTest::newRow("kesirli") << "12,5=Bakiyeler" << 0 << "Bakiyeler"
                                 << "12,5";
        QTest::newRow("noktalı kesir") << "3.75=Bakiyeler" << 0 << "Bakiyeler"
                                       << "3.75";
        QTest::newRow("en çoğu") << "500+=Stok Listesi" << 500 << "Stok Listesi"
                                 << "500+";
        // What stands before the sign is dropped even when it is no number: "abc=Yeni Stoklar"
        // leaves "Yeni Stoklar", no count and no badge.
        QTest::newRow("sayı değil") << "abc=Yeni Stoklar" << 0 << "Yeni Stoklar"
                                    << "";
        QTest::newRow("boş sayı") << "=Duyurular" << 0 << "Duyurular"
                                  << "";
        // The split is at the first sign; a later one belongs to the caption.
        QTest::newRow("iki eşittir") << "2=a=b" << 2 << "a=b"
                                     << "2";
        // The caption is cut to 100 characters, counted after the "1=" is taken off.
        QTest::newRow("uzun") << "1=" + QString(150, QLatin1Char('x')) << 1
                              << QString(100, QLatin1Char('x')) << "1";
    }
    void baslikCozumu() {
        QFETCH(QString, baslik);
        QFETCH(int, sayi);
        QFETCH(QString, metin);
        QFETCH(QString, rozet);
        const TSonuc s = sekmeBasligiCoz(baslik);
        QCOMPARE(s.sayi, sayi);
        QCOMPARE(s.baslik, metin);
        QCOMPARE(s.sayiMetni, rozet);
    }

    void rozetTuruncu() {
        SekmeCubugu c;
        c.resize(2 * SekmeCubugu::kGenislik, 60);
        c.ekle(QStringLiteral("5=Sepet"), sekmeSimgesi(8));
        c.ekle(QStringLiteral("Stok Listesi"), sekmeSimgesi(0));
        c.ekle(QStringLiteral("12,5=Bakiyeler"), sekmeSimgesi(7));
        const QImage resim = c.grab().toImage();
        // Looks for one pixel of exactly the badge colour. Blended edge pixels do not match, so a
        // hit means solid orange. QRect's bottom() and right() are the last pixels inside, hence
        // the <= in both loops.
        auto turuncuVar = [&](QRect alan) {
            for (int y = alan.top(); y <= alan.bottom(); ++y)
                for (int x = alan.left(); x <= alan.right(); ++x)
                    if (resim.pixelColor(x, y) == QColor(255, 106, 0)) return true;
            return false;
        };
        // The badge sits at the top right of its tab; a plain caption has none.
        const QRect ilk = c.sekmeAlani(0);
        QVERIFY(turuncuVar(QRect(ilk.center().x(), ilk.top(), ilk.width() / 2, ilk.height() / 2)));
        QVERIFY(!turuncuVar(c.sekmeAlani(1)));
        QVERIFY(turuncuVar(c.sekmeAlani(2)));
    }

    void basliklarKirpilmaz_data() {
        QTest::addColumn<QString>("baslik");
        QTest::newRow("büyük rozet") << "1052=Yeni Stoklar";
        QTest::newRow("rozet") << "500=Stok Listesi";
        QTest::newRow("uzun başlık") << "Kampanyalı Stoklar";
        QTest::newRow("uzun başlık ve rozet") << "12345=Önceki Siparişler";
        QTest::newRow("kesirli rozet") << "12,75=Bakiyeler";
        QTest::newRow("tek kelime") << "Duyurular";
    }
    void basliklarKirpilmaz() {
        // The caption is never clipped nor covered by the badge, selected or not, and keeps
        // the same lines in both states.
        QFETCH(QString, baslik);
        SekmeCubugu c;
        // A neighbour is needed so that tab 1 can also be measured while it is not selected.
        c.ekle(QStringLiteral("A"), sekmeSimgesi(0));
        c.ekle(baslik, sekmeSimgesi(1));
        c.resize(1000, 60);
        const QStringList satirlar = c.yaziSatirlari(1);
        QVERIFY(satirlar.size() <= 2);
        for (int aktif : {0, 1}) {
            c.setAktif(aktif);
            QFont f = c.font();
            // The selected tab is measured in bold, whose wider letters are the harder case for
            // fitting the same lines.
            f.setBold(aktif == 1);
            const QFontMetrics fm(f);
            const QRect yazi = c.yaziAlani(1);
            for (const QString& s : satirlar)
                QVERIFY2(fm.horizontalAdvance(s) <= yazi.width(), qPrintable(s));
            QVERIFY(fm.height() * satirlar.size() <= yazi.height());
            QCOMPARE(c.yaziSatirlari(1), satirlar);
            if (!c.rozetAlani(1).isEmpty()) QVERIFY(!c.rozetAlani(1).intersects(yazi));
            QVERIFY(c.sekmeAlani(1).contains(c.rozetAlani(1)) || c.rozetAlani(1).isEmpty());
        }
        // Its words all show.
        QCOMPARE(satirlar.join(QLatin1Char(' ')), sekmeBasligiCoz(baslik).baslik);
    }

    void satirlaraSarar() {
        SekmeCubugu c;
        for (int i = 0; i < 9; ++i)
            c.ekle(QStringLiteral("Sekme %1").arg(i), sekmeSimgesi(i));
        // Shown before resizing, because Qt holds back the resize event of a hidden widget and the
        // strip sets its own height when its width changes.
        c.show();
        c.resize(9 * SekmeCubugu::kGenislik, 50);
        QCOMPARE(c.heightForWidth(9 * SekmeCubugu::kGenislik), 52);
        QCOMPARE(c.sekmeAlani(8), QRect(8 * 110, 0, 110, 50));
        // 350 pixels hold three tabs of 110, so nine tabs make three rows: 3 * 50 + 2 = 152. Tab 4
        // is then in row 1, column 1, at (110, 50).
        c.resize(3 * SekmeCubugu::kGenislik + 20, 50);
        QCOMPARE(c.height(), 3 * 50 + 2);
        QCOMPARE(c.sekmeAlani(4), QRect(110, 50, 110, 50));
        // A hidden tab leaves no gap.
        c.setGorunur(0, false);
        QCOMPARE(c.sekmeAlani(1), QRect(0, 0, 110, 50));
        QVERIFY(c.sekmeAlani(0).isEmpty());
    }

    void sayfaGecisleri() {
        SekmeSayfalari s;
        // Declared after the container, so the pages are destroyed before it; a Qt parent deletes
        // the children it still has, which must not happen to stack objects.
        QWidget a, b, k;
        s.sayfaEkle(&a, QStringLiteral("A"), {});
        s.sayfaEkle(&b, QStringLiteral("B"), {});
        s.sayfaEkle(&k, QStringLiteral("C"), {});
        QList<QWidget*> gosterilen, gizlenen;
        connect(&s, &SekmeSayfalari::sayfaGosterildi, this, [&](QWidget* w) { gosterilen << w; });
        connect(&s, &SekmeSayfalari::sayfaGizlendi, this, [&](QWidget* w) { gizlenen << w; });
        s.setAktifSayfa(&b);
        // Choosing the page that is already active must send no signal, so both lists below hold
        // one entry.
        s.setAktifSayfa(&b);
        QCOMPARE(gosterilen, QList<QWidget*>{&b});
        QCOMPARE(gizlenen, QList<QWidget*>{&a});
        // Hiding the active tab moves to the first visible one; keys move between tabs.
        s.setSayfaGorunur(&b, false);
        QCOMPARE(s.aktifSayfa(), &a);
        // From the first page the right arrow skips the hidden second one and lands on the third.
        QTest::keyClick(s.cubuk(), Qt::Key_Right);
        QCOMPARE(s.aktifSayfa(), &k);
        // The caption comes back whole, with its count, not as the parsed text.
        s.setBaslik(&k, QStringLiteral("7=C"));
        QCOMPARE(s.baslik(&k), QStringLiteral("7=C"));
    }
};

QTEST_MAIN(TstSekmeler)
#include "tst_sekmeler.moc"
