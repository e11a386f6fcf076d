// Quick order's rules: pasted texts read into lines, lines looked up on the reference
// server (expectations from the database by SQL), lines of one part merged, the message.
#include <QTest>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "baglantiu.h"
#include "denemesunucusu.h"
#include "hizlisiparis.h"
#include "hizlisiparispenceresi.h"
#include "mesaj.h"
#include "muadilsorgusu.h"
#include "ortam.h"
#include "oturum.h"
#include "parcalar.h"
#include "sepetislemleri.h"
#include "sepetsekmesi.h"
#include "xlsxyazici.h"

using namespace velmora;

namespace {
// A line as "number|code|quantity|other reading|error".
QStringList ozetle(const std::vector<HizliGirdi>& girdiler) {
    QStringList s;
    // The line number is filled in first, then the four texts in one arg call. That call replaces
    // %2 to %5 in a single pass, so a percent sign inside a code is not taken for a place marker.
    // A quantity of 2.0 is written "2" and 2.5 stays "2.5".
    for (const auto& g : girdiler)
        s << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(g.satirNo)
                 .arg(g.kod, QString::number(g.miktar), g.digerKod, g.hata);
    return s;
}

// A set drops row order and repeats, so the tests compare which parts came back and not how the
// server sorted them.
QSet<qint64> stoknolar(const BellekTablo& t) {
    QSet<qint64> s;
    const int k = t.sutunBul(u"STOK_STOKNO");
    for (int r = 0; r < t.satirSayisi(); ++r)
        s.insert(t.buyukTamsayi(r, k));
    return s;
}

// Reads the first column of the first row with a database handle of its own, so an expectation
// does not pass through the server calls under test. No row gives 0, which callers take as "no
// such part".
qint64 tekSayi(const std::string& veritabani, const char* sql) {
    appserver::Veritabani db(veritabani);
    appserver::Sorgu s(db, sql);
    return s.adim() ? s.tamsayi(0) : 0;
}
// The statement must have exactly the one parameter ?1, bound to the part number before the first
// step. No row gives a null string.
QString tekMetin(const std::string& veritabani, const std::string& sql, qint64 stokno) {
    appserver::Veritabani db(veritabani);
    appserver::Sorgu s(db, sql);
    s.bagla(1, stokno);
    return s.adim() ? s.qmetin(0) : QString();
}
}  // namespace

// One reference server lives as long as the test object and is shared by its tests, so cart lines
// left by one are there for the next. That is why pencere() empties the customer's cart before it
// counts anything.
class TstHizliSiparis : public QObject {
    Q_OBJECT
    DenemeSunucusu sunucu_{2000};

    // Takes one line of text along the window's own path: text to cells, cells to lines, line to
    // lookup. It returns a value, so it cannot use QVERIFY; a text that does not give exactly one
    // line comes back as an untouched HizliCozum for the caller's checks to judge.
    HizliCozum coz(const QString& metin) {
        const auto girdiler = hizliGirdiler(yapistirilanHucreler(metin));
        if (girdiler.size() != 1) return HizliCozum();
        SunucuBaglantisi b;
        sunucu_.baglantiKur(b);
        TSonucBilgisi bilgi;
        // The lookup is made for customer 2, the one whose price bulunur() expects to arrive with
        // the part.
        bilgi.setCARINO(2);
        return hizliCoz(girdiler[0], b, bilgi);
    }

  private slots:
    // Expected entries carry the line number of the pasted text, counted from 1 with header and
    // blank lines included, because messages later point the user to that number.
    void okuma_data() {
        // The quantity error is taken from the shared constant, so a change of its wording does
        // not break the rows; the short code error is spelled out and pins the text itself.
        const QString aralik = kMiktarAraligi;
        const QString kisa = QStringLiteral("Kod en az 3 karakter olmalıdır.");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        // The line break at the end does not produce a third, empty line.
        QTest::newRow("Excel'den, sekmeyle") << "FRN-000123\t3\nYAG-000045\t1\n"
                                             << QStringList{"1|FRN-000123|3||", "2|YAG-000045|1||"};
        QTest::newRow("başlık satırı")
            << "Parça Kodu\tMiktar\nFRN-000123\t2" << QStringList{"2|FRN-000123|2||"};
        // A header is recognised without a quantity column too. A line with a code alone gets
        // quantity 1.
        QTest::newRow("tek sütunlu başlık") << "KOD\nFRN-000123" << QStringList{"2|FRN-000123|1||"};
        // The quotes go, the spaces inside them stay. With a separator present the reading is
        // certain, so the fourth field, the other reading, is empty.
        QTest::newRow("noktalı virgül, tırnak")
            << "FRN-000123;2\n\"0 986 494 123\";5"
            << QStringList{"1|FRN-000123|2||", "2|0 986 494 123|5||"};
        QTest::newRow("virgül") << "FRN-000123,4\n\"0 986 494 123\",2"
                                << QStringList{"1|FRN-000123|4||", "2|0 986 494 123|2||"};
        // With spaces alone the text is ambiguous: the last group may be a quantity or the end of
        // the code. The first reading is code "0 986 494 123" with quantity 2, and the whole text
        // is kept as the other code for the lookup to settle.
        QTest::newRow("boşluk ve miktar")
            << "0 986 494 123 2" << QStringList{"1|0 986 494 123|2|0 986 494 123 2|"};
        // The blank line gives no entry but still counts, so the third line is numbered 3. A
        // barcode standing alone is a code, not a quantity.
        QTest::newRow("miktarsız, boş satır")
            << "FRN-000123\n\n8690000001234"
            << QStringList{"1|FRN-000123|1||", "3|8690000001234|1||"};
        // Comma is the decimal mark and dot groups thousands: "2,0" is 2 and "1.000" is 1000.
        // "2,5" is read as 2.5 but refused, since a quantity must be whole.
        QTest::newRow("Türkçe ondalık ve binlik")
            << "FRN-000123\t2,0\nFRN-000124\t2,5\nFRN-000125\t1.000"
            << QStringList{"1|FRN-000123|2||", "2|FRN-000124|2.5||" + aralik,
                           "3|FRN-000125|1000||"};
        // A refused line stays in the list with its error, so the user can be told about it. An
        // unreadable quantity such as "iki" shows as 1, hence the error has to be looked at before
        // the quantity is used.
        QTest::newRow("sınır dışı, kısa kod")
            << "FRN-000123\t0\nFRN-000124\t10001\nAB\t1\nFRN-000125\tiki"
            << QStringList{"1|FRN-000123|0||" + aralik, "2|FRN-000124|10001||" + aralik,
                           "3|AB|1||" + kisa, "4|FRN-000125|1||" + aralik};
        // The separator is found line by line, here tabs first and semicolons next, and empty
        // cells at the end do not shift the code or the quantity.
        QTest::newRow("Windows satır sonları, boş hücreler")
            << "A-100\t1\t\t\r\nB-200;2;;\r\n"
            << QStringList{"1|A-100|1||", "2|B-200|2||"};
        QTest::newRow("boş") << "\n  \n" << QStringList{};
    }
    void okuma() {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QCOMPARE(ozetle(hizliGirdiler(yapistirilanHucreler(metin))), beklenen);
    }

    // A part by any of its codes, written as the customer writes it.
    void bulunur_data() {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<qint64>("stokno");
        QTest::addColumn<double>("miktar");
        const std::string db = sunucu_.veritabani;
        // An in-stock part whose maker's code no other part has.
        const qint64 no = tekSayi(
            db,
            "SELECT stokno FROM stoklar s WHERE durum = 1 AND ureticikodu LIKE '0 986 %' AND "
            "(SELECT COUNT(*) FROM stoklar b WHERE replace(b.ureticikodu, ' ', '') = "
            "replace(s.ureticikodu, ' ', '')) = 1 ORDER BY stokno LIMIT 1");
        // Stops here when the data has no such part, before rows are built from empty codes.
        QVERIFY(no > 0);
        const QString kod = tekMetin(db, "SELECT kod FROM stoklar WHERE stokno = ?1", no);
        const QString uretici =
            tekMetin(db, "SELECT ureticikodu FROM stoklar WHERE stokno = ?1", no);
        const QString barkod = tekMetin(db, "SELECT barkod FROM stoklar WHERE stokno = ?1", no);
        QTest::newRow("kendi kodu") << kod + "\t3" << no << 3.0;
        // Upper case and dashes do not matter to the lookup, and the missing quantity becomes 1.
        QTest::newRow("kendi kodu küçük, tiresiz") << kod.toLower().remove(u'-') << no << 1.0;
        QTest::newRow("barkod") << barkod + ";2" << no << 2.0;
        // This code is not a column of the table: it is "FK" followed by the part number, so part
        // 12 is FK12.
        QTest::newRow("finish kod") << QStringLiteral("FK%1").arg(no) << no << 1.0;
        QTest::newRow("boşluklu üretici kodu ve miktar") << uretici + " 4" << no << 4.0;
        // The hard case of the two readings: the last digits of the code itself look like a
        // quantity. The lookup has to settle on the whole text as the code and quantity 1.
        QTest::newRow("boşluklu üretici kodu yalnız") << uretici << no << 1.0;
        QTest::newRow("noktalı üretici kodu") << QString(uretici).replace(u' ', u'.') << no << 1.0;
    }
    void bulunur() {
        QFETCH(QString, satir);
        QFETCH(qint64, stokno);
        QFETCH(double, miktar);
        const HizliCozum c = coz(satir);
        QCOMPARE(int(c.durum), int(HizliDurum::Bulundu));
        // Equality, not containment: a second candidate would fail here. It also makes row 0 this
        // part's row, which the price check below relies on.
        QCOMPARE(stoknolar(c.adaylar), QSet<qint64>{stokno});
        QCOMPARE(c.miktar, miktar);
        QCOMPARE(varsayilanSecim(c).stokno(), stokno);
        // This login's price came with it.
        QVERIFY(c.adaylar.ondalik(0, c.adaylar.sutunBul(u"NETFIYAT")) > 0);
    }

    // An OEM number several parts carry: all of them, none chosen.
    void birdenFazla() {
        // The helper's two parts are both expected among the finds for the first one's oem4.
        const auto [a, b] = farkliYazilanCift(sunucu_.veritabani);
        QVERIFY(a > 0);
        const QString oem =
            tekMetin(sunucu_.veritabani, "SELECT oem4 FROM stoklar WHERE stokno = ?1", a);
        const HizliCozum c = coz(oem + "\t2");
        QCOMPARE(int(c.durum), int(HizliDurum::Birden));
        // Containment is enough, since further parts in the data may carry the same number.
        QVERIFY(stoknolar(c.adaylar).contains(a));
        QVERIFY(stoknolar(c.adaylar).contains(b));
        // With several candidates nothing is preselected, so such a line cannot reach the cart
        // before the user has chosen.
        QVERIFY(!varsayilanSecim(c).secildi());
    }

    // Out of stock: its equivalents, the first in stock chosen.
    void stoktaYok() {
        const std::string db = sunucu_.veritabani;
        appserver::Veritabani v(db);
        // Removes spaces, dots and dashes, so numbers written differently compare equal: "0
        // 986.494-123" and "0986494123" are the same.
        const char* f = "replace(replace(replace(%1, ' ', ''), '.', ''), '-', '')";
        auto k = [&](const char* alan) { return QString::fromLatin1(f).arg(QLatin1String(alan)); };
        // Finds a part out of stock whose oem4 matches the oem1 of one in stock, so at least one
        // equivalent can be chosen below. The test for an empty oem4 matters because two blank
        // numbers would otherwise count as a match.
        appserver::Sorgu s(v, QStringLiteral("SELECT a.stokno, a.kod FROM stoklar a JOIN stoklar b "
                                             "ON b.stokno <> a.stokno AND b.durum = 1 AND %1 = %2 "
                                             "WHERE a.durum = 0 AND a.oem4 <> '' ORDER BY a.stokno "
                                             "LIMIT 1")
                                  .arg(k("a.oem4"), k("b.oem1"))
                                  .toStdString());
        QVERIFY(s.adim());
        const qint64 yok = s.tamsayi(0);
        const HizliCozum c = coz(s.qmetin(1));
        QCOMPARE(int(c.durum), int(HizliDurum::StoktaYok));
        QCOMPARE(stoknolar(c.muadiller), veritabanindakiMuadiller(db, yok));
        const HizliSecim secim = varsayilanSecim(c);
        // The choice points into the result it was made from, so the result must outlive it.
        // Comparing addresses proves that the row was taken from the equivalents and not from the
        // candidates.
        QCOMPARE(secim.tablo, &c.muadiller);
        QVERIFY(c.muadiller.tamsayi(secim.satir, c.muadiller.sutunBul(u"DURUM")) != 0);
    }

    // Three outcomes that must stay apart: an unknown code, a line at fault (Hatali) and a call
    // that failed (Hata).
    void bulunamaz() {
        QCOMPARE(int(coz(QStringLiteral("QQQ-999999\t2")).durum), int(HizliDurum::Bulunamadi));
        // A line that cannot be ordered is not asked for.
        const HizliCozum hatali = coz(QStringLiteral("FRN-000123\t0"));
        QCOMPARE(int(hatali.durum), int(HizliDurum::Hatali));
        QCOMPARE(hatali.hata, kMiktarAraligi);
        // No server: said, not taken for "not found".
        SunucuBaglantisi b;
        // The connection is filled in first and its port overwritten afterwards; the other way
        // round the good port would come back.
        sunucu_.baglantiKur(b);
        b.Params[QStringLiteral("Port")] = QStringLiteral("1");
        const HizliCozum c = hizliCoz(hizliGirdiler({{QStringLiteral("FRN-000123")}})[0], b, {});
        QCOMPARE(int(c.durum), int(HizliDurum::Hata));
        QVERIFY(!c.hata.isEmpty());
    }

    void birlestirme_data() {
        // An expected value is the index, from 0, of the first line with the same part. In {5, 6,
        // 5, 5} the last two lines both point to 0, not one to the other, so one line collects the
        // whole quantity.
        QTest::addColumn<QList<qint64>>("stoknolar");
        QTest::addColumn<QList<int>>("beklenen");  // -1: not merged
        QTest::newRow("hepsi ayrı") << QList<qint64>{5, 6, 7} << QList<int>{-1, -1, -1};
        QTest::newRow("ikisi bir") << QList<qint64>{5, 6, 5, 5} << QList<int>{-1, -1, 0, 0};
        // 0 stands for "no part chosen", so two such lines are not the same part.
        QTest::newRow("seçilmemiş birleşmez") << QList<qint64>{0, 0, 6} << QList<int>{-1, -1, -1};
    }
    void birlestirme() {
        QFETCH(QList<qint64>, stoknolar);
        QFETCH(QList<int>, beklenen);
        const auto b = birlestirmeler({stoknolar.begin(), stoknolar.end()});
        QList<int> sonuc;
        // The absent value is turned into -1, which cannot be an index, so plain lists of int can
        // be compared.
        for (const auto& x : b)
            sonuc << (x ? *x : -1);
        QCOMPARE(sonuc, beklenen);
    }

    // The window end to end: a pasted list of mixed codes found as it resolves, a choice
    // made among several, the lines put into the server's cart with one message, and
    // nothing put twice by a second press.
    void pencere() {
        const std::string db = sunucu_.veritabani;
        // Gives the lowest numbered part in stock that meets the condition and is not excluded.
        // The parts must differ, because two lines of one part would merge and change the counts
        // in the message.
        auto parca = [&](const char* kosul, std::initializer_list<qint64> haric) {
            QString sql = QStringLiteral("SELECT stokno FROM stoklar s WHERE durum = 1 AND %1")
                              .arg(QLatin1String(kosul));
            for (qint64 h : haric)
                sql += QStringLiteral(" AND stokno <> %1").arg(h);
            sql += QStringLiteral(" ORDER BY stokno LIMIT 1");
            return tekSayi(db, sql.toUtf8().constData());
        };
        const auto [a, b] = farkliYazilanCift(db);
        qint64 yok = 0;
        {
            // The same pairing as in stoktaYok(). The block ends the query and its database handle
            // before the window starts writing to the cart.
            appserver::Veritabani v(db);
            appserver::Sorgu q(v,
                               "SELECT a.stokno FROM stoklar a JOIN stoklar b ON b.stokno <> "
                               "a.stokno AND b.durum = 1 AND replace(replace(replace(a.oem4, "
                               "' ', ''), '.', ''), '-', '') = replace(replace(replace(b.oem1, "
                               "' ', ''), '.', ''), '-', '') WHERE a.durum = 0 AND a.oem4 <> '' "
                               "ORDER BY a.stokno LIMIT 1");
            QVERIFY(q.adim());
            yok = q.tamsayi(0);
        }
        const qint64 p1 = parca("1 = 1", {a, b, yok});
        const qint64 p2 = parca("1 = 1", {a, b, yok, p1});
        // A maker's code with spaces that no other part shares, so "code 3" in the list leads to
        // one part with quantity 3.
        const qint64 p3 = parca(
            "ureticikodu LIKE '0 986 %' AND (SELECT COUNT(*) FROM stoklar b "
            "WHERE replace(b.ureticikodu, ' ', '') = replace(s.ureticikodu, "
            "' ', '')) = 1",
            {a, b, yok, p1, p2});
        const qint64 p4 = parca("1 = 1", {a, b, yok, p1, p2, p3});
        const qint64 p5 = parca("1 = 1", {a, b, yok, p1, p2, p3, p4});
        // The column name goes into the SQL text itself, so it must be a literal from this test;
        // the part number is bound.
        auto alan = [&](const char* ad, qint64 no) {
            return tekMetin(db, "SELECT " + std::string(ad) + " FROM stoklar WHERE stokno = ?1",
                            no);
        };
        const QString liste = QStringLiteral("Kod\tMiktar\n") + alan("kod", p1) + "\t2\n" +
                              alan("barkod", p2) + ";1\n" + alan("ureticikodu", p3) + " 3\n" +
                              alan("oem4", a) + "\t1\n" + alan("kod", yok) +
                              "\t1\nQQQ-999999\t1\n" + alan("kod", p1).toLower().remove(u'-') +
                              "\t1\n" + alan("kod", p4) + "\t0\n" + alan("kod", p5) + "\t2\n";

        // The cart: p5 in it once.
        QWidget ana;
        auto* sayfa = new QWidget(&ana);
        (new QVBoxLayout(&ana))->addWidget(sayfa);
        Oturum oturum;
        sunucu_.baglantiKur(oturum.bagc);
        oturum.sbilgi.setCARINO(2);
        oturum.sbilgi.setADI(QStringLiteral("MUSTERI"));
        AlanHizmetleri hizmetler;
        SekmeOrtami o;
        o.pencere = &ana;
        o.sayfa = sayfa;
        o.oturum = &oturum;
        o.hizmetler = &hizmetler;
        o.basligiYaz = [](const QString&) {};
        // Declared after the window, the session and the services it is given by pointer, so it is
        // destroyed before them.
        SepetSekmesi sekme(o);
        {
            appserver::Veritabani v(db);
            // Starts from an empty cart, so the quantities compared later are exact.
            appserver::Sorgu(v, "DELETE FROM sepet WHERE carino = 2").calistir();
        }
        const BellekTablo stok = sunucudanTablo(oturum.bagc, [&](TServerMethods1Client& v) {
            return v.StokAraZornak(alan("kod", p5), oturum.sbilgi.kopya());
        });
        // One p5 is in the cart beforehand, so the list's 2 must raise that line to 3 instead of
        // adding another.
        YeniSepetSatiri bes = yeniSepetSatiri(stok, stokSatirDegerleri(stok, 0, 1), 0);
        QCOMPARE(bes.stokno, int(p5));
        QVERIFY(SepetSatirEkle(oturum.bagc, oturum.sbilgi, bes).tamam());

        QStringList mesajlar;
        // Answers messages at once, as a modal box would halt the test, and collects their texts.
        // The function refers to the local list and is therefore removed before this test returns.
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        THizliSiparis* w = sekme.hizliSiparisAc(liste);
        QSignalSpy bitti(w, &THizliSiparis::hepsiCozuldu);
        // The rows are there as soon as the window opens; their lookup goes on afterwards.
        QCOMPARE(w->satirSayisi(), 9);
        QVERIFY(!w->ekleDugmesi->isEnabled());  // not while lines are looked up
        QVERIFY(bitti.wait(30000));
        auto durum = [&](int satir) { return w->onizleme->item(satir, 8)->text(); };
        QCOMPARE(durum(0), QStringLiteral("Bulundu"));
        QCOMPARE(durum(2), QStringLiteral("Bulundu"));
        QCOMPARE(w->cozum(2)->miktar, 3.0);
        QCOMPARE(durum(3), QStringLiteral("Birden çok parça: seçiniz"));
        QVERIFY(qobject_cast<QComboBox*>(w->onizleme->cellWidget(3, 2)));
        QCOMPARE(durum(4), QStringLiteral("Stokta yok: muadili seçildi"));
        QCOMPARE(durum(5), QStringLiteral("Bulunamadı"));
        QCOMPARE(durum(6), QStringLiteral("2. satırla birleştirildi"));
        QCOMPARE(durum(7), kMiktarAraligi);
        // The part's own text from the list, and this customer's price.
        QCOMPARE(w->onizleme->item(1, 1)->text(), alan("barkod", p2) + QStringLiteral("  1"));
        QVERIFY(!w->onizleme->item(0, 5)->text().isEmpty());
        // The part's stock state in words, the quantity as written.
        QCOMPARE(w->onizleme->item(0, 6)->text(), QStringLiteral("Var"));
        QCOMPARE(w->onizleme->item(0, 7)->text(), QStringLiteral("2"));
        // Several: the user takes part a.
        const BellekTablo& adaylar = w->cozum(3)->adaylar;
        // The order of the candidates is not assumed: the row of part a is searched by its number,
        // because sec() takes a row of the candidate table.
        int secenek = -1;
        for (int r = 0; r < adaylar.satirSayisi(); ++r)
            if (adaylar.buyukTamsayi(r, adaylar.sutunBul(u"STOK_STOKNO")) == a) secenek = r;
        QVERIFY(secenek >= 0);
        w->sec(3, secenek);
        QCOMPARE(durum(3), QStringLiteral("Seçildi"));
        const qint64 muadil = w->secim(4).stokno();
        QVERIFY(veritabanindakiMuadiller(db, yok).contains(muadil));

        QSignalSpy eklendi(w, &THizliSiparis::eklemeBitti);
        QVERIFY(w->ekleDugmesi->isEnabled());
        w->ekleDugmesi->click();
        QVERIFY(eklendi.wait(30000));
        QCOMPARE(mesajlar.size(), 1);
        QCOMPARE(mesajlar[0],
                 QStringLiteral("5 satır sepete eklendi, 1 satır sepetteki satırın miktarına "
                                "eklendi, 1 satır aynı parçanın satırıyla birleştirildi, 2 satır "
                                "atlandı.\n\nsatır 7: Bulunamadı\nsatır 9: ") +
                     kMiktarAraligi);
        // Quantities are summed by part, so a part put in twice shows as a larger number even if
        // it sits on two cart lines.
        auto sepetMiktarlari = [&] {
            const BellekTablo sepet = sunucudanTablo(
                oturum.bagc, [&](TServerMethods1Client& v) { return v.SepetVer(2); });
            std::map<qint64, double> m;
            for (int r = 0; r < sepet.satirSayisi(); ++r)
                m[sepet.buyukTamsayi(r, sepet.sutunBul(u"STOKNO"))] +=
                    sepet.ondalik(r, sepet.sutunBul(u"MIKTAR"));
            return m;
        };
        // p1 is 2 plus the 1 merged from row 6, and p5 is the 1 already there plus 2.
        const std::map<qint64, double> beklenen{{p1, 3}, {p2, 1},     {p3, 3},
                                                {a, 1},  {muadil, 1}, {p5, 3}};
        QCOMPARE(sepetMiktarlari(), beklenen);
        QCOMPARE(durum(0), QStringLiteral("Sepete eklendi"));
        // A second press sends nothing again.
        eklendi.clear();
        // eklemeBitti is emitted for this press as well, so the wait marks its end before the cart
        // is compared again.
        w->ekleDugmesi->click();
        QVERIFY(eklendi.wait(30000));
        QCOMPARE(sepetMiktarlari(), beklenen);
        ortamiDegistir()->mesaj = {};
        w->close();
    }

    // A list from a workbook: its two columns read as lines and looked up; a file that is
    // not one said in a message, the window as it was.
    void dosyadan() {
        QTemporaryDir dizin;
        XlsTablo t;
        t.sutunlar = {{QStringLiteral("Parça Kodu"), XlsSutunu::Tur::Metin, {}},
                      {QStringLiteral("Adet"), XlsSutunu::Tur::Sayi, {}}};
        // Codes that no part has, so the test needs nothing particular from the database.
        t.satirlar = {{QStringLiteral("QQQ-999999"), 3}, {QStringLiteral("QQQ-999998"), 1}};
        const QString yol = dizin.filePath(QStringLiteral("liste.xlsx"));
        xlsxYaz(t, yol);
        Oturum oturum;
        sunucu_.baglantiKur(oturum.bagc);
        oturum.sbilgi.setCARINO(2);
        QStringList mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        THizliSiparis w(nullptr, oturum, {});
        QSignalSpy bitti(&w, &THizliSiparis::hepsiCozuldu);
        QVERIFY(w.dosyaYukle(yol));
        QCOMPARE(w.satirSayisi(), 2);
        // The sheet is put into the text box as tab separated text, numbers without decimals, so a
        // workbook goes through the same reading as a paste and the user can still edit it.
        QCOMPARE(w.metinKutusu->toPlainText(),
                 QStringLiteral("Parça Kodu\tAdet\nQQQ-999999\t3\nQQQ-999998\t1"));
        QVERIFY(bitti.wait(10000));
        QCOMPARE(w.cozum(0)->miktar, 3.0);
        QCOMPARE(int(w.cozum(1)->durum), int(HizliDurum::Bulunamadi));
        QVERIFY(mesajlar.isEmpty());
        const QString bozuk = dizin.filePath(QStringLiteral("bozuk.xlsx"));
        QFile f(bozuk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An xlsx file is a zip archive, so plain text under that name has to be refused.
        f.write("zip değil");
        f.close();
        QVERIFY(!w.dosyaYukle(bozuk));
        QCOMPARE(mesajlar.size(), 1);
        QVERIFY2(mesajlar[0].contains(QStringLiteral("bozuk.xlsx okunamadı")),
                 qPrintable(mesajlar[0]));
        // A failed load keeps the two lines of the earlier file.
        QCOMPARE(w.satirSayisi(), 2);
        ortamiDegistir()->mesaj = {};
    }

    void mesaj() {
        HizliEklemeOzeti o;
        o.eklenen = 3;
        o.birlesen = 1;
        o.atlananlar = {QStringLiteral("satır 4: Bulunamadı")};
        // The number of skipped lines is the length of the list, whose entries follow the sentence
        // after a blank line.
        QCOMPARE(hizliEklemeMesaji(o),
                 QStringLiteral("3 satır sepete eklendi, 1 satır aynı parçanın satırıyla "
                                "birleştirildi, 1 satır atlandı.\n\nsatır 4: Bulunamadı"));
        // Clauses with a zero count are left out, and without skipped lines the text ends at the
        // full stop.
        QCOMPARE(hizliEklemeMesaji({2, 1, 0, {}}),
                 QStringLiteral("2 satır sepete eklendi, 1 satır sepetteki satırın miktarına "
                                "eklendi."));
    }
};

// Creates the application object the widgets need. The moc include after it is required because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstHizliSiparis)
#include "tst_hizlisiparis.moc"
