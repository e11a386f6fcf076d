// The dealer's content: the picture text, the jump targets, the balloons, the scrolling
// text, the banner, the announcements tab and the opening advertisements, the last three
// against the reference server.
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <atomic>
#include <optional>

#include "acilisreklam.h"
#include "aktaransunucu.h"
#include "banner.h"
#include "baslangic.h"
#include "cizimler.h"
#include "denemesunucusu.h"
#include "duyurusekmesi.h"
#include "hizmetler.h"
#include "icerikkurallari.h"
#include "istekkaydi.h"
#include "kayanyazi.h"
#include "mesaj.h"
#include "ortam.h"
#include "oturum.h"
#include "sekmeyukleme.h"
#include "serbestizgara.h"
#include "veritabani.h"

using namespace velmora;

// The rows of a balloon answer: cart, new, campaign, announcements, balances.
using BalonSatirlari = std::vector<std::array<double, 5>>;
// The alias is needed here because the type itself holds a comma, which the macro would take as a
// second argument. The declaration lets Qt carry the rows in a test table's column, and it must
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(BalonSatirlari)

namespace {

// A server with a relay in front of it and a session that talks through the relay. The order of
// the members is part of the design: the relay is built from the server's port and from the
// recorder's decision function, so both must be declared before it, and on destruction it goes
// before them.
struct Deneme {
    DenemeSunucusu sunucu{300};
    Kayitci kayit;
    AktaranSunucu aktaran{sunucu.port, kayit.karar()};
    Oturum oturum;
    // Filled by the hook set in the constructor; tests read it to tell whether a message was asked
    // for, how many times and with what text.
    QList<MesajIstegi> mesajlar;

    Deneme() {
        // The server's settings go in first and only then is the port replaced by the relay's.
        // That puts the relay in the path of the session's calls, so that kayit can record them or
        // decide their answers.
        sunucu.baglantiKur(oturum.bagc);
        oturum.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        oturum.sbilgi.setCARINO(2);
        // The hook stands in for the message window: it stores the request and answers mrTamam at
        // once, so no test stops for a click. It holds this, so the fixture must stay where it was
        // built while the hook is set.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
    }
    // The body of a destructor runs before the members are destroyed, so the hook is gone before
    // the list it writes to. Left in place, a later message would write into a dead object.
    ~Deneme() { ortamiDegistir()->mesaj = {}; }
    // A statement; `icerik`, when given, is bound to ?1 as bytes.
    void sql(const std::string& komut, const std::optional<std::string>& icerik = {}) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, komut);
        // The test is whether a value was given, not whether it is empty: std::string() still
        // binds a blob of length zero, which the "sifir" row of bannerYuklemesi relies on. Without
        // an argument nothing is bound, as for a plain DELETE.
        if (icerik) s.baglaBlob(1, *icerik);
        s.calistir();
    }
    qint64 sayi(const std::string& sorgu) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, sorgu);
        // The result of the step is not looked at, so the query must be one that yields a row, as
        // SELECT COUNT(*) does even on an empty table.
        s.adim();
        return s.tamsayi(0);
    }
    // An advertisement window, its first load done.
    std::unique_ptr<Tacilisreklam> reklam() {
        auto p = std::make_unique<Tacilisreklam>();
        // The spy is attached before Ac starts the load, so the signal cannot be missed however
        // early it comes. If it does not come within ten seconds the caller gets a null pointer,
        // which the tests check before they use the window.
        QSignalSpy yuklendi(p.get(), &Tacilisreklam::yuklendi);
        p->Ac(oturum.bagc, oturum.sbilgi);
        p->show();
        if (!yuklendi.wait(10000)) return nullptr;
        return p;
    }
};

// Builds the table that balonBasliklari reads, one table row per array. The order in which the
// columns are added gives the indexes used below: 0 to 3 are the counts, 4 is the balance.
BellekTablo balonTablosu(const std::vector<std::array<double, 5>>& satirlar) {
    BellekTablo t;
    for (const char* ad : {"SEPET", "YENI", "KAMPANYA", "DUYURU"})
        t.sutunEkle(SutunTanimi(QString::fromLatin1(ad), dbx::Int32));
    t.sutunEkle(SutunTanimi(QStringLiteral("BAKIYE"), dbx::Double));
    for (const auto& s : satirlar) {
        const int r = t.satirEkle();
        // The four counts come in as doubles only because the array has one element type; the cast
        // drops any fraction. The balance is written apart from them, as a decimal, so that 2.5
        // arrives as 2.5.
        for (int k = 0; k < 4; ++k)
            t.setTamsayi(r, k, static_cast<qint64>(s[static_cast<std::size_t>(k)]));
        t.setOndalik(r, 4, s[4]);
    }
    return t;
}

// The surface a scrolling text shows on (one at a time in these tests).
QWindow* kayanYaziYuzeyi() {
    // allWindows also lists windows that are children of others, which a search of the top-level
    // windows would pass over. The first match is returned, so with two scrolling texts alive a
    // caller could not tell whose surface it got.
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->objectName() == QLatin1String("kayanyaziyuzeyi")) return w;
    return nullptr;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared. Where a slot has a partner of the
// same name ending in _data, that one runs first and the test is then called once per row it
// added. Tests build their own windows and fixtures inside the call, so no objects pass from one
// to the next.
class TstIcerik : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the tests. Code that formats numbers with the default QLocale then writes a
    // decimal comma on any machine, as the balloon rows "2,5" and "1234,5" expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // ---- rules ----

    void hexCoz_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QByteArray>("baytlar");
        QTest::addColumn<bool>("hata");
        // An odd length is accepted: the pairs 4a and 4B give two bytes and the left-over 0 gives
        // a third, 0x00. The size 3 is written out because a QByteArray made from the bare literal
        // would end before that zero byte.
        QTest::newRow("tek karakter artar") << "4a4B0" << QByteArray("\x4A\x4B\x00", 3) << false;
        QTest::newRow("boş") << "" << QByteArray() << false;
        QTest::newRow("JPEG başı") << "FFD8ffe0" << QByteArray("\xFF\xD8\xFF\xE0") << false;
        QTest::newRow("onaltılık olmayan çift") << "4a zz" << QByteArray() << true;
        // A left-over last character is checked like the others: after the pair 4a the single g is
        // refused, where a 0 in its place is taken.
        QTest::newRow("son karakter onaltılık değil") << "4ag" << QByteArray() << true;
        QTest::newRow("Türkçe harf") << "4ağ1" << QByteArray() << true;
    }
    void hexCoz() {
        QFETCH(QString, metin);
        QFETCH(QByteArray, baytlar);
        QFETCH(bool, hata);
        // Both ways out check hata, so a row fails if the text is decoded when it should be
        // refused and also if it is refused when it should be decoded. In the second case the
        // exception's own text is shown as the reason.
        try {
            const QByteArray sonuc = HexCoz(metin);
            QVERIFY(!hata);
            QCOMPARE(sonuc, baytlar);
        } catch (const std::invalid_argument& h) {
            QVERIFY2(hata, h.what());
            QVERIFY(QString::fromUtf8(h.what()).contains(QStringLiteral("onaltılık")));
        }
    }

    void atlama_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<int>("hedef");
        QTest::newRow("kampanya") << "#KAMPANYA#" << int(Atlama::Kampanya);
        QTest::newRow("yeni") << "#YENİ#" << int(Atlama::Yeni);
        QTest::newRow("boşluklu işaret") << " #KAMPANYA# " << int(Atlama::Ara);
        QTest::newRow("küçük harfli işaret") << "#kampanya#" << int(Atlama::Ara);
        QTest::newRow("noktasız İ") << "#YENI#" << int(Atlama::Ara);
        QTest::newRow("stok kodu") << "FB-1234" << int(Atlama::Ara);
        // Blanks do count as nothing when the whole text is blank: "   " gives Yok, although "
        // #KAMPANYA# " above keeps its blanks and becomes a search.
        QTest::newRow("yalnız boşluk") << "   " << int(Atlama::Yok);
        QTest::newRow("boş") << "" << int(Atlama::Yok);
    }
    void atlama() {
        QFETCH(QString, arama);
        QFETCH(int, hedef);
        // The values are compared as int because the enum is not declared as a metatype for the
        // data table.
        QCOMPARE(int(atlamaHedefi(arama)), hedef);
    }

    void balonlar_data() {
        QTest::addColumn<BalonSatirlari>("satirlar");
        QTest::addColumn<QStringList>("basliklar");  // empty: none written
        using V = BalonSatirlari;
        QTest::newRow("bir satır") << V{{3, 12, 7, 5, 40}}
                                   << QStringList{"3=Sepet", "12=Yeni Stoklar", "7=Kampanyalı",
                                                  "5=Duyurular", "40=Bakiyeler"};
        QTest::newRow("kesirli bakiye") << V{{0, 0, 0, 0, 2.5}}
                                        << QStringList{"0=Sepet", "0=Yeni Stoklar", "0=Kampanyalı",
                                                       "0=Duyurular", "2,5=Bakiyeler"};
        // With more than one row the last one wins and nothing is added up: the counts are 2, not
        // 3. The balance 1234.5 is written "1234,5", with a decimal comma and no separator for the
        // thousands.
        QTest::newRow("son satır kalır") << V{{1, 1, 1, 1, 1}, {2, 2, 2, 2, 1234.5}}
                                         << QStringList{"2=Sepet", "2=Yeni Stoklar", "2=Kampanyalı",
                                                        "2=Duyurular", "1234,5=Bakiyeler"};
        // No row at all is different from a row of zeros: here no titles are produced, while zeros
        // give titles such as "0=Sepet".
        QTest::newRow("satır yok") << V{} << QStringList{};
    }
    void balonlar() {
        QFETCH(BalonSatirlari, satirlar);
        QFETCH(QStringList, basliklar);
        const auto b = balonBasliklari(balonTablosu(satirlar));
        // An empty list of expected titles stands for "no value returned". Once the two sides
        // agree on that, the early return skips the comparison, as there is nothing to
        // dereference.
        QCOMPARE(b.has_value(), !basliklar.isEmpty());
        if (!b) return;
        QCOMPARE(QStringList(b->begin(), b->end()), basliklar);
    }

    void kayanYaziHtmlDonusumu_data() {
        QTest::addColumn<QString>("gelen");
        QTest::addColumn<QString>("cizilen");
        // The tag is recognised whatever its case, and the opening and closing tags are both
        // rewritten; the text between them is left alone.
        QTest::newRow("strike") << "a<STRIKE>b</strike>c"
                                << "a<s>b</s>c";
        // The attribute becomes a background-color style. Its quotes are dropped, since the value
        // now sits inside the quotes of style, and the color attribute before it is kept as it
        // came.
        QTest::newRow("bgcolor") << "<font color=red bgcolor=\"#ff0\">x</font>"
                                 << "<font color=red style=\"background-color:#ff0\">x</font>";
        QTest::newRow("tırnaksız bgcolor") << "<FONT BGCOLOR=yellow>x</FONT>"
                                           << "<FONT style=\"background-color:yellow\">x</FONT>";
        // Text without tags passes through unchanged: a lone < or & is not escaped at this step.
        QTest::newRow("düz") << "5 < 6 & 7"
                             << "5 < 6 & 7";
    }
    void kayanYaziHtmlDonusumu() {
        QFETCH(QString, gelen);
        QFETCH(QString, cizilen);
        QCOMPARE(kayanYaziHtml(gelen), cizilen);
    }

    void baglantilar_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << "https://www.talvekor.com.tr/kampanya" << true;
        QTest::newRow("http") << "http://talvekor.com.tr" << true;
        QTest::newRow("betik") << "javascript:alert(1)" << false;
        QTest::newRow("yerel dosya") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://talvekor.com.tr/a" << false;
        QTest::newRow("posta") << "mailto:a@b.c" << false;
        // A relative address has no scheme at all, so it is refused along with the schemes other
        // than http and https.
        QTest::newRow("göreli") << "kampanya.html" << false;
    }
    void baglantilar() {
        QFETCH(QString, adres);
        QFETCH(bool, acilir);
        QCOMPARE(acilabilirBaglanti(QUrl(adres)), acilir);
    }

    // ---- the scrolling text ----

    void kayanYazi_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<bool>("ogeVar");
        // The two blanks after "kadar" are deliberate. Plain text must keep them, while rendered
        // markup would fold them into one.
        QTest::newRow("düz metin")
            << "Saat 15:00'e kadar  verilen siparişler & 5 < 6 kargoda"
            << "Saat 15:00'e kadar  verilen siparişler & 5 < 6 kargoda" << true;
        QTest::newRow("biçimli") << "<font face=\"Arial\" size=\"5\" color=\"red\" "
                                    "bgcolor=\"#ffff00\"><strong>Fren</strong></font> "
                                    "<strike>eski</strike> m<sup>2</sup> H<sub>2</sub>O "
                                    "<small>küçük</small> <big>büyük</big> &amp; &euro;"
                                 << "Fren eski m2 H2O küçük büyük & €" << true;
        // Blanks alone count as no text: the visible text is empty, not three blanks, and no item
        // is made.
        QTest::newRow("yalnız boşluk") << "   "
                                       << "" << false;
        // Markup is judged over the whole text: an entity alone is markup, and so is a tag
        // after a line break (which stays one line).
        QTest::newRow("yalnız varlık") << "Kampanya &bull; İndirim &amp; Kargo"
                                       << "Kampanya • İndirim & Kargo" << true;
        QTest::newRow("satır sonundan sonra biçim") << "Duyuru\n<b>Fren</b> indirimi"
                                                    << "Duyuru Fren indirimi" << true;
        QTest::newRow("düz metinde satır sonu") << "Birinci satır\nikinci satır"
                                                << "Birinci satır ikinci satır" << true;
    }
    void kayanYazi() {
        QFETCH(QString, html);
        QFETCH(QString, gorunen);
        QFETCH(bool, ogeVar);
        KayanYazi k;
        k.resize(800, 40);
        k.show();
        k.setMetin(html);
        // Plain text shows as it is; markup as its text; blanks give no item and it runs on.
        if (Qt::mightBeRichText(html))
            QCOMPARE(k.gorunenMetin().simplified(), gorunen);
        else
            QCOMPARE(k.gorunenMetin(), gorunen);
        QCOMPARE(k.ogeVar(), ogeVar);
        QCOMPARE(k.belge().blockCount(), 1);  // one line, however it came
        // This holds for the blank row too: the scrolling runs on without an item, and the
        // position check at the end expects it to move there as well.
        QVERIFY(k.calisiyor());
        // Each kind of markup draws as it says.
        auto bicim = [&](const QString& parca) {
            // A search that finds nothing gives a null cursor, answered here with a default
            // format. On a match the cursor stands at its end, so charFormat tells the format of
            // the last character found.
            QTextCursor c = k.belge().find(parca);
            return c.isNull() ? QTextCharFormat() : c.charFormat();
        };
        // Only the "biçimli" row contains this tag, so the checks of the single formats run for
        // that row alone.
        if (html.contains(QStringLiteral("<strike>"))) {
            QVERIFY(bicim(QStringLiteral("eski")).fontStrikeOut());
            QVERIFY(bicim(QStringLiteral("Fren")).font().bold());
            QCOMPARE(bicim(QStringLiteral("Fren")).foreground().color(), QColor(Qt::red));
            QCOMPARE(bicim(QStringLiteral("Fren")).background().color(), QColor(0xff, 0xff, 0));
            // The search starts at the beginning of the text, so the first "2" it meets is the one
            // in m², the superscript, and not the one in H₂O.
            QCOMPARE(bicim(QStringLiteral("2")).verticalAlignment(),
                     QTextCharFormat::AlignSuperScript);
            QVERIFY(!bicim(QStringLiteral("Saat")).fontStrikeOut());
        }
        // The text runs to the left, so progress shows as a smaller position. QTRY_VERIFY keeps
        // the event loop turning while it waits, without which no step would be taken.
        const int bas = k.konum();
        QTRY_VERIFY(k.konum() < bas);
    }

    // On screen the text is drawn on a surface of its own at each step: after a hundred and
    // fifty steps it must show what the widget itself paints for where the text now is (a
    // step not drawn, drawn at another place, or drawn over the last one differs).
    void kayanYaziAdimAdimAyni() {
        KayanYazi k;
        k.resize(300, 40);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        k.setMetin(
            QStringLiteral("<b>FREN</b> BALATASI <font color=\"#c0392b\">%20</font> "
                           "<i>kampanya</i> <u>aynı gün</u>"));
        QWindow* yuzey = kayanYaziYuzeyi();
        QVERIFY(yuzey);
        // The surface is a window of its own and becomes visible to the screen separately from the
        // widget, so it needs its own wait before its picture can be read.
        QTRY_VERIFY(yuzey->isExposed());
        // 150 steps take 1.5 s; a loaded machine (sanitizers, every test at once) gets more.
        QTRY_VERIFY_WITH_TIMEOUT(k.konum() < k.width() - 150, 20000);
        // Stopped before either picture is taken: one more step between the two would shift the
        // text, and the comparison would fail for that reason alone.
        k.durdur();
        // This picture is read back from the screen, while the next one is painted afresh by the
        // widget. Both are converted to the same format, so the pixels can be compared as plain
        // numbers.
        const QImage ekranda = yuzey->screen()
                                   ->grabWindow(yuzey->winId())
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage butun = k.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Must come before the loops, which read both pictures with the coordinates of one of
        // them.
        QCOMPARE(ekranda.size(), butun.size());
        // The second counter guards the first: two blank pictures would also have no differing
        // pixel, so the text must be shown to be there.
        int farkli = 0, yazili = 0;
        for (int y = 0; y < butun.height(); ++y)
            for (int x = 0; x < butun.width(); ++x) {
                farkli += ekranda.pixel(x, y) != butun.pixel(x, y);
                yazili += butun.pixelColor(x, y) != k.palette().window().color();
            }
        QVERIFY(yazili > 100);  // the text is in sight
        QCOMPARE(farkli, 0);
        // Worked out apart from the drawing: the text came in from the right edge and has not
        // wrapped, so on screen nothing but the background lies left of where it starts, and
        // its first letter ("F", bold) has ink within its first 20 pixels.
        const QRgb zemin = k.palette().window().color().rgb();
        int solda = 0, basta = 0;
        for (int y = 0; y < ekranda.height(); ++y) {
            // Format_RGB32 gives no meaning to the top byte, so it is set to 0xff on both sides
            // and only the colours are compared. The wait above left the position under 150 of 300
            // pixels, so the 20 columns that follow it stay within the picture's right edge.
            for (int x = 0; x < k.konum(); ++x)
                solda += (ekranda.pixel(x, y) | 0xff000000) != (zemin | 0xff000000);
            for (int x = k.konum(); x < k.konum() + 20; ++x)
                basta += (ekranda.pixel(x, y) | 0xff000000) != (zemin | 0xff000000);
        }
        QCOMPARE(solda, 0);
        QVERIFY(basta > 10);
    }

    // A text of a million characters keeps its first 10,000 and an ellipsis: it once took
    // 2 GB in one picture and froze the window for 20 s (the benchmark measures the time).
    void kayanYaziSiniri_data() {
        QTest::addColumn<bool>("isaretli");
        QTest::newRow("düz") << false;
        QTest::newRow("biçimli") << true;
    }
    void kayanYaziSiniri() {
        QFETCH(bool, isaretli);
        KayanYazi k;
        k.resize(800, 40);
        k.show();
        QString metin;
        // Enough for either row. The phrase has 25 characters, so the plain text ends at exactly
        // 1,000,000. With the opening tag it ends at 3 + 40,000 × 25 = 1,000,003, and the closing
        // tag makes it 1,000,007.
        metin.reserve(1000020);
        if (isaretli) metin += QStringLiteral("<b>");
        while (metin.size() < 1000000)
            metin += QStringLiteral("FREN BALATASI KAMPANYASI ");
        if (isaretli) metin += QStringLiteral("</b>");
        k.setMetin(metin);
        const QString gorunen = k.gorunenMetin();
        // The one extra character is the ellipsis. The limit counts what is seen and not the
        // markup, so both rows must give the same length.
        QCOMPARE(gorunen.size(), kEnUzunKayanYazi + 1);
        QVERIFY(gorunen.endsWith(u'…'));
        QVERIFY(gorunen.startsWith(QStringLiteral("FREN BALATASI")));
        const int bas = k.konum();
        QTRY_VERIFY(k.konum() < bas);
        // It paints: the text's first letters where the text starts.
        k.durdur();
        const QImage resim = k.grab().toImage();
        bool boyali = false;
        // Looks only at the first 60 pixels of the text, cut to the part inside the widget, since
        // the text may have only just begun to come in from the right. The search ends at the
        // first pixel that is not background.
        for (int x = std::max(0, k.konum()); x < std::min(k.width(), k.konum() + 60) && !boyali;
             ++x)
            for (int y = 0; y < resim.height() && !boyali; ++y)
                boyali = resim.pixelColor(x, y) != k.palette().window().color();
        QVERIFY(boyali);
    }

    void kayanYaziBaglantisi() {
        KayanYazi k;
        k.resize(800, 40);
        k.show();
        k.setMetin(
            QStringLiteral("<a href=\"https://www.talvekor.com.tr\">SİTEMİZ</a> "
                           "<a href=\"javascript:alert(1)\">BETİK</a> "
                           "<a href=\"file:///etc/passwd\">DOSYA</a>"));
        // The points clicked below are worked out from konum(), so the text has to stand still
        // from here on.
        k.durdur();
        QSignalSpy tiklandi(&k, &KayanYazi::baglantiTiklandi);
        const QFontMetrics fm(k.font());
        const int y = k.height() / 2;
        auto tikla = [&](const QString& once) {
            // The point is the start of the text plus the width of what comes before the link, and
            // 5 pixels more to land inside its first letter.
            const QPoint nokta(k.konum() + fm.horizontalAdvance(once) + 5, y);
            QTest::mouseClick(&k, Qt::LeftButton, {}, nokta);
            return nokta;
        };
        const QPoint site = tikla(QString());
        QCOMPARE(k.baglantiAt(site), QUrl(QStringLiteral("https://www.talvekor.com.tr")));
        tikla(QStringLiteral("SİTEMİZ "));
        tikla(QStringLiteral("SİTEMİZ BETİK "));
        // Three clicks, one signal: the links with javascript: and file: are laid out like the
        // first but announce nothing.
        QCOMPARE(tiklandi.size(), 1);
        QCOMPARE(tiklandi[0][0].toUrl(), QUrl(QStringLiteral("https://www.talvekor.com.tr")));
        // On screen a click arrives at the text's surface: the same link, and only it, opens.
        QWindow* yuzey = kayanYaziYuzeyi();
        QVERIFY(yuzey);
        QTRY_VERIFY(yuzey->isExposed());
        // The same point serves for the widget and its surface, so the two must share their
        // coordinates. The second click falls on the javascript link, which is why the total rises
        // by one and not by two.
        QTest::mouseClick(yuzey, Qt::LeftButton, {}, site);
        QTest::mouseClick(yuzey, Qt::LeftButton, {},
                          site + QPoint(fm.horizontalAdvance(QStringLiteral("SİTEMİZ ")), 0));
        QCOMPARE(tiklandi.size(), 2);
        QCOMPARE(tiklandi[1][0].toUrl(), QUrl(QStringLiteral("https://www.talvekor.com.tr")));
    }

    void resimYuklenmez() {
        // An image of the markup, local or remote, is never read.
        QTemporaryFile dosya;
        QVERIFY(dosya.open());
        // A real picture is written so that the local file exists and can be read. An empty result
        // below then means that the document refused it, not that it was missing.
        QImage(4, 4, QImage::Format_RGB32).save(&dosya, "PNG");
        dosya.close();
        GuvenliBelge belge;
        belge.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"https://example.com/a.png\">")
                          .arg(QUrl::fromLocalFile(dosya.fileName()).toString()));
        // QTextDocument asks for a resource when it is not already held, so this call goes through
        // the document's own loading and must still come back empty.
        QVERIFY(belge.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(dosya.fileName()))
                    .isNull());
        QVERIFY(belge
                    .resource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("https://example.com/a.png")))
                    .isNull());
    }

    // ---- the banner ----

    void banner() {
        const std::string gif =
            appserver::bannerGif({QStringLiteral("BİR"), QStringLiteral("İKİ")});
        const QByteArray veri = QByteArray::fromStdString(gif);
        QVERIFY(gifGecerli(veri));
        // Ten bytes still begin with the GIF signature but end inside the screen description that
        // follows it, so the signature alone must not be enough.
        QVERIFY(!gifGecerli(veri.left(10)));
        QVERIFY(!gifGecerli(QByteArray("\xFF\xD8\xFF\xE0 not a gif")));
        BannerResmi b;
        b.resize(458, 100);
        // A refused picture must also leave the state alone: the banner does not count as
        // downloaded afterwards. The accepted one starts playing without a further call.
        QVERIFY(!b.setGif(QByteArray("GIF89a bozuk")));
        QVERIFY(!b.indirilmis());
        QVERIFY(b.setGif(veri));
        QVERIFY(b.indirilmis());
        QCOMPARE(b.film()->state(), QMovie::Running);
        QVERIFY(b.film()->frameCount() > 1);  // the demo banner is animated
    }

    void bannerYuklemesi_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("degisir");
        QTest::newRow("bütün") << "butun" << true;
        QTest::newRow("boyut 0") << "sifir" << false;
        QTest::newRow("kısa akış") << "kisa" << false;
        QTest::newRow("GIF değil") << "gifdegil" << false;
        QTest::newRow("20 MB üstü") << "buyuk" << false;
    }
    void bannerYuklemesi() {
        QFETCH(QString, durum);
        QFETCH(bool, degisir);
        Deneme d;
        if (durum == QLatin1String("sifir"))
            d.sql("UPDATE dosya_icerikleri SET icerik = ?1 WHERE ad = 'banner.gif'", std::string());
        // The length 10 is given because the bytes hold a zero in the fifth place, where a string
        // made from the bare literal would end.
        if (durum == QLatin1String("gifdegil"))
            d.sql("UPDATE dosya_icerikleri SET icerik = ?1 WHERE ad = 'banner.gif'",
                  std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
        if (durum == QLatin1String("buyuk"))
            d.sql("UPDATE dosya_icerikleri SET icerik = ?1 WHERE ad = 'banner.gif'",
                  std::string(21 * 1024 * 1024, '\0'));
        // Declared outside the if so that the relay lives until the download below is over.
        std::unique_ptr<AktaranSunucu> kesen;
        if (durum == QLatin1String("kisa")) {
            // Takes the last 50 bytes off the answer, sends the rest and closes the connection, so
            // the reader meets the end of the stream too early.
            kesen = std::make_unique<AktaranSunucu>(
                d.sunucu.port, AktaranSunucu::Donusum([](const std::string&, std::string& c) {
                    c.resize(c.size() - 50);
                    return AktaranSunucu::Yanit::GonderVeKapat;
                }));
            // The session now goes to this relay, which forwards straight to the server. The
            // fixture's own relay, and with it the recorder, is left out of the path.
            d.oturum.bagc.Params[QStringLiteral("Port")] = QString::number(kesen->port());
        }
        int gelen = 0;
        QObject pencere;
        BaslangicHedefi hedef;
        hedef.baglam = &pencere;
        hedef.banner = [&](const QByteArray& gif) {
            // Counted before the check, because a failing QVERIFY leaves only this lambda; the
            // call is then still seen by the comparison below.
            gelen++;
            QVERIFY(gif.startsWith("GIF"));
        };
        auto anlik = d.oturum.anlik();
        BannerREsimAl(*anlik, hedef);
        // The count is read directly after the call, with no event loop in between, so the banner
        // has to be delivered before BannerREsimAl returns. In the failing rows the target must
        // not be called at all, which leaves the old banner in place.
        QCOMPARE(gelen, degisir ? 1 : 0);
        QVERIFY(d.mesajlar.isEmpty());  // a banner's failure is never reported
    }

    // ---- the announcements tab ----

    void duyurular() {
        Deneme d;
        AlanHizmetleri hizmetler;
        QStringList gidilen;
        hizmetler.hedefeGit = [&](const QString& a) { gidilen << a; };
        QWidget pencere;
        SekmeOrtami o;
        o.pencere = &pencere;
        o.sayfa = new QWidget(&pencere);
        o.oturum = &d.oturum;
        o.hizmetler = &hizmetler;
        // The environment is filled in before the tab is built from it. The tab is declared after
        // the window that owns the page, so it is destroyed first.
        DuyuruSekmesi s(o);
        pencere.resize(900, 700);
        o.sayfa->resize(900, 700);
        pencere.show();
        QSignalSpy bitti(s.yukleme, &SekmeYukleme::bitti);
        s.goster();
        QVERIFY(bitti.wait(10000));
        const int n = int(d.sayi("SELECT COUNT(*) FROM duyurular"));
        QCOMPARE(s.cxGridduyuru->satirSayisi(), n);
        QVERIFY(n >= 5);
        // The cell is 5 pixels larger each way than the 600 by 400 that the picture is held to
        // below.
        QCOMPARE(s.cxGridduyuru->rowHeight(0), 405);
        QCOMPARE(s.cxGridduyuru->columnWidth(0), 605);
        QVERIFY(s.cxGridduyuru->isColumnHidden(1) && s.cxGridduyuru->isColumnHidden(2));
        const QImage resim = s.cxGridduyuru->hucre(0, 0).value<QImage>();
        QVERIFY(!resim.isNull());
        QVERIFY(resim.width() <= 600 && resim.height() <= 400);
        // A double-click follows the row's target; a row without one does nothing.
        for (int r = 0; r < n; ++r) {
            // The double-click handler takes no argument and works on the current row, so the row
            // has to be made current first.
            s.cxGridduyuru->setCurrentIndex(s.cxGridduyuru->model()->index(r, 0));
            s.cxGridduyuruBandedDuyuruDblClick();
        }
        QStringList beklenen;
        appserver::Veritabani db(d.sunucu.veritabani);
        appserver::Sorgu q(db, "SELECT arama FROM duyurular ORDER BY sirano");
        // The expected list is read straight from the database, in sirano order, so the comparison
        // also fixes the order of the grid's rows. Trimming only decides whether there is a
        // target; the text itself is compared untrimmed.
        while (q.adim())
            if (!q.qmetin(0).trimmed().isEmpty()) beklenen << q.qmetin(0);
        QCOMPARE(gidilen, beklenen);
        QVERIFY(gidilen.contains(QStringLiteral("#KAMPANYA#")));
        QVERIFY(gidilen.contains(QStringLiteral("#YENİ#")));
        QVERIFY(d.mesajlar.isEmpty());

        // Every showing loads again; an empty list empties the grid without a message.
        d.sql("DELETE FROM duyurular");
        s.goster();
        // The same spy serves again: wait looks for a new emission, so the one from the first load
        // does not satisfy it.
        QVERIFY(bitti.wait(10000));
        QCOMPARE(s.cxGridduyuru->satirSayisi(), 0);
        QVERIFY(d.mesajlar.isEmpty());
    }

    void bozukDuyuruResmi() {
        // A picture text that is not hexadecimal: the error is reported once the grid is
        // back, and the rows of the previous load stay.
        Deneme d;
        // Off for the first load, so that there are good rows to keep, then switched on. It is
        // atomic because the test sets it while the relay's function reads it, and it is declared
        // before the relay, which holds a reference to it.
        std::atomic<bool> boz{false};
        AktaranSunucu bozan(d.sunucu.port,
                            AktaranSunucu::Donusum([&](const std::string& istek, std::string& c) {
                                if (boz && istek.find("/AcilisEkranlarVer2") != std::string::npos) {
                                    // Same length, so the head's size still holds.
                                    const auto i = c.find("\"FResim\":\"");
                                    // The name searched for, with its quotes and colon, is 10
                                    // characters long, so i + 10 is the first character of the
                                    // value: FFD8 becomes ZZD8. Only the first match is changed,
                                    // so one bad picture is enough to fail the load.
                                    if (i != std::string::npos) c.replace(i + 10, 2, "ZZ");
                                }
                                return AktaranSunucu::Yanit::Ilet;
                            }));
        d.oturum.bagc.Params[QStringLiteral("Port")] = QString::number(bozan.port());
        QWidget pencere;
        SekmeOrtami o;
        o.pencere = &pencere;
        o.sayfa = new QWidget(&pencere);
        o.oturum = &d.oturum;
        DuyuruSekmesi s(o);
        QSignalSpy bitti(s.yukleme, &SekmeYukleme::bitti);
        s.goster();
        QVERIFY(bitti.wait(10000));
        const int once = s.cxGridduyuru->satirSayisi();
        QVERIFY(once > 0);
        QVERIFY(d.mesajlar.isEmpty());
        boz = true;
        s.goster();
        QVERIFY(bitti.wait(10000));
        // The grid must be usable again after a failed load as after a good one, and the message
        // has to name the pair that could not be read.
        QVERIFY(s.cxGridduyuru->isEnabled());
        QCOMPARE(s.cxGridduyuru->satirSayisi(), once);
        QCOMPARE(d.mesajlar.size(), 1);
        QVERIFY(d.mesajlar[0].metin.contains(QStringLiteral("'ZZ'")));
    }

    // ---- the opening advertisements ----

    void reklamSayfalama() {
        Deneme d;
        const int adet = int(d.sayi("SELECT COUNT(*) FROM duyurular WHERE acilis = 1"));
        // Fixed at three because the position texts below, such as "1 / 3", are written out.
        QCOMPARE(adet, 3);
        auto p = d.reklam();
        QVERIFY(p);
        QCOMPARE(p->Label2->text(), QStringLiteral("1 / 3"));
        const QString ilkBaslik = p->Label1->text();
        QVERIFY(!ilkBaslik.isEmpty());
        QVERIFY(!p->cxImage1->pixmap().isNull());
        // Previous on the first does nothing.
        QTest::keyClick(p.get(), Qt::Key_Left);
        QVERIFY(!p->yukleniyor());
        QCOMPARE(p->sirasi, 1);
        // Right pressed repeatedly during a load moves one position.
        QSignalSpy yuklendi(p.get(), &Tacilisreklam::yuklendi);
        QTest::keyClick(p.get(), Qt::Key_Right);
        QVERIFY(p->yukleniyor());
        // The position text moves as soon as the load starts, before the answer arrives. The title
        // changes only with the answer.
        QCOMPARE(p->Label2->text(), QStringLiteral("2 / 3"));
        QTest::keyClick(p.get(), Qt::Key_Right);
        QTest::keyClick(p.get(), Qt::Key_Right);
        p->Button2->click();
        QCOMPARE(p->sirasi, 2);
        QVERIFY(yuklendi.wait(10000));
        // Still 2 after the load has ended: the presses made meanwhile were dropped, not kept for
        // later.
        QCOMPARE(p->sirasi, 2);
        QVERIFY(p->Label1->text() != ilkBaslik);
        p->Button2->click();
        QVERIFY(yuklendi.wait(10000));
        QCOMPARE(p->Label2->text(), QStringLiteral("3 / 3"));
        // Next on the last does nothing.
        QTest::keyClick(p.get(), Qt::Key_Right);
        QVERIFY(!p->yukleniyor());
        QCOMPARE(p->sirasi, 3);
        QVERIFY(p->isVisible());
        // One call for each advertisement shown. The presses at either end and those during the
        // load sent nothing to the server.
        QCOMPARE(int(d.kayit.metot("AcilisREklamVer").size()), 3);
        QCOMPARE(d.kayit.metot("AcilisREklamVer")[2][0].toInt(), 2);  // counted from 0
    }

    void reklamTuslariKapatir_data() {
        QTest::addColumn<int>("tus");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("harf") << int(Qt::Key_A);
        // Down is not a paging key as Left and Right are, so it closes the window like any letter.
        QTest::newRow("aşağı ok") << int(Qt::Key_Down);
    }
    void reklamTuslariKapatir() {
        QFETCH(int, tus);
        Deneme d;
        auto p = d.reklam();
        QVERIFY(p);
        QTest::keyClick(p.get(), Qt::Key_Shift);  // a modifier alone is not a key
        QVERIFY(p->isVisible());
        QTest::keyClick(p.get(), Qt::Key(tus));
        QVERIFY(!p->isVisible());
        QCOMPARE(p->result(), int(QDialog::Rejected));
    }

    void reklamTiklamasi_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("kampanya") << "#KAMPANYA#" << int(QDialog::Accepted);
        QTest::newRow("stok kodu") << "FB-1234" << int(QDialog::Accepted);
        // A target made only of blanks counts as none, so the click must not end in Accepted,
        // which the other rows give for a mark and for a stock code alike.
        QTest::newRow("hedefsiz") << "  " << int(QDialog::Rejected);
    }
    void reklamTiklamasi() {
        QFETCH(QString, arama);
        QFETCH(int, sonuc);
        Deneme d;
        appserver::Veritabani db(d.sunucu.veritabani);
        appserver::Sorgu s(db, "UPDATE duyurular SET arama = ?1 WHERE sirano = 1");
        // Changed before the window is opened, since the first load reads the target that the
        // click then uses.
        s.bagla(1, arama).calistir();
        auto p = d.reklam();
        QVERIFY(p);
        // The window keeps the target as it was stored, blanks included; whether it leads anywhere
        // is decided at the click.
        QCOMPARE(p->arama, arama);
        QTest::mouseClick(p->cxImage1, Qt::LeftButton);
        QCOMPARE(p->result(), sonuc);
    }

    void jpegOlmayanResimOncekiniKorur() {
        Deneme d;
        // The second advertisement's picture is a PNG.
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            QImage(10, 10, QImage::Format_RGB32).save(&b, "PNG");
        }
        appserver::Veritabani db(d.sunucu.veritabani);
        appserver::Sorgu s(db, "UPDATE duyurular SET resim = ?1 WHERE sirano = 2");
        s.baglaBlob(1, png.toStdString()).calistir();
        auto p = d.reklam();
        QVERIFY(p);
        const QString baslik = p->Label1->text();
        const QString arama = p->arama;
        // The cache key changes when the label is given another picture, so an equal key
        // afterwards shows that the old one was left in place and not merely replaced by one that
        // looks alike.
        const qint64 resim = p->cxImage1->pixmap().cacheKey();
        QSignalSpy yuklendi(p.get(), &Tacilisreklam::yuklendi);
        p->Button2Click();
        QVERIFY(yuklendi.wait(10000));
        // The position does move on to the second advertisement, while title, target and picture
        // stay together as those of the first. A picture that cannot be used is passed over
        // without a message.
        QCOMPARE(p->Label2->text(), QStringLiteral("2 / 3"));
        QCOMPARE(p->Label1->text(), baslik);
        QCOMPARE(p->arama, arama);
        QCOMPARE(p->cxImage1->pixmap().cacheKey(), resim);
        QVERIFY(d.mesajlar.isEmpty());
    }

    // The server fails the advertisement's call: the error is said once, and the window
    // keeps the advertisement it showed and stays usable.
    void reklamHatasiSoylenir() {
        Deneme d;
        auto p = d.reklam();
        QVERIFY(p);
        const QString baslik = p->Label1->text();
        const qint64 resim = p->cxImage1->pixmap().cacheKey();
        // Set only after the first advertisement has loaded, so there is something to keep. Calls
        // other than this one are still forwarded.
        d.kayit.yanit = [](const std::string& metot) {
            return metot == "AcilisREklamVer" ? AktaranSunucu::Yanit::Dusur
                                              : AktaranSunucu::Yanit::Ilet;
        };
        QSignalSpy yuklendi(p.get(), &Tacilisreklam::yuklendi);
        p->Button2Click();
        // The signal comes after a failed load too; it marks the end of loading, not its success.
        QVERIFY(yuklendi.wait(10000));
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].tur, int(mtHata));
        // The connection itself can be made here and only the call is lost, so the text must not
        // be the one for a server that cannot be reached.
        QVERIFY(d.mesajlar[0].metin != kBaglantiKurulamiyor);
        QCOMPARE(p->Label1->text(), baslik);
        QCOMPARE(p->cxImage1->pixmap().cacheKey(), resim);
        QVERIFY(p->Button1->isEnabled() && p->Button2->isEnabled());
    }
};

// Makes the application object, which the widgets need before they can be built, and runs the
// slots above. The class is defined in a source file, so the output of moc has to be included
// after it.
QTEST_MAIN(TstIcerik)
#include "tst_icerik.moc"
