// The order balances window, its two dialogs and the salesperson's customer workspace,
// against the reference server (through a relay where the test reads what was sent).
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <mutex>
#include <set>

#include "acilinca.h"
#include "aktaransunucu.h"
#include "bakiyesekmesi.h"
#include "bakiyesiparisler.h"
#include "carisecimi.h"
#include "cikis.h"
#include "denemesunucusu.h"
#include "hesapkurallari.h"
#include "hizmetler.h"
#include "istekkaydi.h"
#include "izgara.h"
#include "mesaj.h"
#include "ortak.h"
#include "ortam.h"
#include "oturum.h"
#include "siparisayrintisi.h"
#include "veritabani.h"

using namespace velmora;

namespace {

// A reference server, a relay in front of it, and a login state for one demo user.
struct Deneme {
    // Declaration order matters here: the relay below takes this server's port and the recorder's
    // karar() in its constructor, so both have to exist before it. Destruction runs the other way,
    // so the relay goes before the server and recorder it leans on.
    DenemeSunucusu sunucu{300};
    Kayitci kayit;
    AktaranSunucu aktaran{sunucu.port, kayit.karar()};
    SunucuBaglantisi bag;
    TSonucBilgisi bilgi;
    QList<MesajIstegi> mesajlar;
    // Answers the message boxes when a test has no answer of its own: yes to a yes/no question, OK
    // to anything else. It is looked up at each message, so a test may swap it halfway, as
    // miktarVazgecGondermez does.
    std::function<int(const MesajIstegi&)> yanit = [](const MesajIstegi& m) {
        return m.dugmeler == kEvetHayir ? int(mrEvet) : int(mrTamam);
    };

    // The port is overwritten after baglantiKur, which leaves the connection pointing at the relay
    // and not at the server itself. Without that the calls would work but `kayit` would hold none
    // of them. `carino` and `tip` become the login state that the windows read.
    Deneme(const QString& kullanici, int carino, int tip) {
        sunucu.baglantiKur(bag, kullanici, QStringLiteral("1234"));
        bag.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        bilgi.setADI(kullanici);
        bilgi.setCARINO(carino);
        bilgi.setMusteriTipi(tip);
        // The handler holds `this` and sits in the program-wide environment, so a Deneme must stay
        // where it was built and one at a time should be alive. Messages are stored before they
        // are answered, so a test can check them in the order they were asked.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return yanit(m);
        };
    }
    // Takes the handler out again because it points into this object; a message raised by a later
    // test would otherwise reach a destroyed Deneme.
    ~Deneme() { ortamiDegistir()->mesaj = {}; }

    // Works on the server's database directly, past both server and relay, so nothing done here
    // shows up in `kayit`. A window that is already loaded does not see the change until it loads
    // again, hence the calls before bakiyeler().
    void sql(const std::string& komut) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu(db, komut).calistir();
    }
    // Gives the first column of the first row as a number. It is meant for queries that yield a
    // row, such as a COUNT or a lookup by a known sirano.
    double ondalik(const std::string& sorgu) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, sorgu);
        s.adim();
        return s.ondalik(0);
    }
    // A balances window for the user, loaded.
    std::unique_ptr<Tbakiyesiparisler> bakiyeler(
        BakiyeKullanimi kullanim = BakiyeKullanimi::Pencere, int carino = -1) {
        auto p = std::make_unique<Tbakiyesiparisler>();
        // Connection, login state and usage are all set before BakiyeAlalim, which starts the load
        // from them. The default `carino` of -1 keeps the login's own customer; 0 or more replaces
        // it in the window's record and leaves `bilgi` as it was.
        p->bagim = &bag;
        p->bilgi = bilgi;
        if (carino >= 0) p->bilgi.setCARINO(carino);
        p->kullanimaUyarla(kullanim, bilgi.MusteriTipi());
        p->resize(1300, 700);
        p->show();
        // The spy is set up before the load begins and wait() runs the event loop until the signal
        // comes. After 10 seconds without it the caller gets a null pointer, which is why the
        // tests put the result through QVERIFY before using it.
        QSignalSpy yuklendi(p.get(), &Tbakiyesiparisler::yuklendi);
        p->BakiyeAlalim();
        if (!yuklendi.wait(10000)) return nullptr;
        return p;
    }
};

// A stream answer one byte short at its end, with its announced sizes one less (the
// stream's own and the HTTP length): what a relay that cuts the last byte of a document and
// fixes the sizes sends. False when the answer is not of that form.
bool birBaytEksik(std::string& cevap) {
    // The blank line ends the HTTP header, so the body starts 4 bytes after `bas`. Requiring bas +
    // 5 bytes makes sure there is at least one body byte to take away.
    const auto bas = cevap.find("\r\n\r\n");
    if (bas == std::string::npos || cevap.size() < bas + 5) return false;
    std::string govde = cevap.substr(bas + 4);
    // The size is kept as decimal text because it is looked up as text in the header. A body of
    // 1000 bytes gives "1000" here and "999" after the cut; the header may get shorter, which does
    // no harm since both sizes count the body alone.
    const std::string eski = std::to_string(govde.size());
    // The document's last byte before any line end: "%%EOF\n" becomes "%%EO\n".
    const auto son = govde.find_last_not_of("\r\n");
    if (son == std::string::npos) return false;
    govde.erase(son, 1);
    const std::string yeni = std::to_string(govde.size());
    std::string baslik = cevap.substr(0, bas + 4);
    // The size in the out values and in the HTTP length, each where it stands.
    for (const char* ad : {"Content-Length: ", "X-Velmora-Result: "}) {
        // The old size has to stand on the same line as the header name: a match past that line's
        // end belongs to another header and is refused. In the result header the size may stand
        // among other values, so the search starts at the name and takes the first match.
        const auto satir = baslik.find(ad);
        if (satir == std::string::npos) return false;
        const auto deger = baslik.find(eski, satir);
        if (deger == std::string::npos || deger > baslik.find("\r\n", satir)) return false;
        baslik.replace(deger, eski.size(), yeni);
    }
    // All edits were made on copies, so a false return leaves `cevap` exactly as it came. The
    // caller relies on the result to decide whether to forward the answer or drop it.
    cevap = baslik + govde;
    return true;
}

// Focuses the grid row of the balance line `sirano`.
bool satiriOdakla(Tbakiyesiparisler& p, int sirano) {
    // The grid shows its rows through a filter model, so a row on screen need not be the same row
    // in the data. Each shown row is mapped back to its source row before SIRANO is read, while
    // the focus is set with the shown row's index. A line that is not shown gives false and leaves
    // the focus alone.
    const int k = p.bakiyesepet->sutunBul(u"SIRANO");
    IzgaraGorunumu* g = p.cxGrid2;
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const int kaynak = g->filtre()->mapToSource(g->filtre()->index(r, 0)).row();
        if (p.bakiyesepet->tamsayi(kaynak, k) == sirano) {
            g->setCurrentIndex(g->model()->index(r, 0));
            return true;
        }
    }
    return false;
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, and a slot ending in
// _data supplies the rows for the one of the same name. The server tests each start a server of
// their own, so changes to its data do not carry over. What is shared is the environment's
// handlers, which a test that replaces them has to put back, and acilanlar_.
class TstBakiyeler : public QObject {
    Q_OBJECT
    QTemporaryDir ev_;
    // The paths handed to the environment's belgeAc, in order. The handler stays installed for the
    // whole run, so a test that checks this list clears it first.
    QStringList acilanlar_;

  private slots:
    void initTestCase() {
        // The expected texts depend on this locale: comma as the decimal mark, point between
        // thousands, as in "10.000,00". The spin boxes also read typed text by the default locale,
        // so this has to be set before any of them is created.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // Home and the standard paths are moved before any test writes a report, so the files made
        // and replaced below do not land among those of the user running the tests.
        qputenv("HOME", ev_.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        ortamiDegistir()->belgeAc = [this](const QString& yol) { acilanlar_ << yol; };
    }

    // ---- the rules and the dialogs ----

    void raporAdi_data() {
        QTest::addColumn<int>("raporno");
        QTest::addColumn<int>("carino");
        QTest::addColumn<QString>("ad");
        // The number in the name is the sum of report number and customer number: 6 + 1234 = 1240.
        // With customer 0 the report number stands alone, and 7 + 3 gives 10.
        QTest::newRow("cari özeti") << 6 << 1234 << "rapor1240.pdf";
        QTest::newRow("toplu alacak") << 6 << 0 << "rapor6.pdf";
        QTest::newRow("alış satış") << 7 << 3 << "rapor10.pdf";
    }
    void raporAdi() {
        QFETCH(int, raporno);
        QFETCH(int, carino);
        QFETCH(QString, ad);
        QCOMPARE(raporDosyaAdi(raporno, carino), ad);
    }

    void raporGecerliligi_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("duyurulan");
        QTest::addColumn<bool>("gecerli");
        // This sample is 35 bytes long: a header, one empty object and the end marker with a line
        // end. The rows below spoil one property at a time, so a failing row tells which check was
        // lost.
        const QByteArray pdf("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n");
        QTest::newRow("bütün") << pdf << qint64(pdf.size()) << true;
        // 10 bytes have come where 35 were announced. The next row is the opposite case, 35 bytes
        // against 34 announced: the sizes must be equal, so receiving more than was announced is
        // refused as well.
        QTest::newRow("kısa") << pdf.left(10) << qint64(pdf.size()) << false;
        QTest::newRow("uzun") << pdf << qint64(pdf.size() - 1) << false;
        // The size is right but the content is not a PDF at all, so the size check alone would let
        // it through.
        QTest::newRow("PDF değil") << QByteArray(pdf.size(), 'x') << qint64(pdf.size()) << false;
        // Both sizes are 0 and therefore agree; an empty report must still be refused.
        QTest::newRow("boyut 0") << QByteArray() << qint64(0) << false;
        // Cut by one byte with a size that agrees: it ends "%%EO", not whole.
        const QByteArray kesik = pdf.left(pdf.size() - 2);
        QTest::newRow("sonu kesik") << kesik << qint64(kesik.size()) << false;
        // Line ends after the marker are allowed, here four more bytes for 39 in all, announced as
        // such. A check for the marker at the very last byte would wrongly refuse this file.
        QTest::newRow("sonda satır sonları") << pdf + "\r\n\r\n" << qint64(pdf.size() + 4) << true;
        // Taking 7 bytes off the end removes the whole marker line and the line end before it,
        // leaving 28 bytes that stop at "endobj". The announced size agrees, so the missing end
        // marker is what has to refuse it.
        QTest::newRow("sonsuz") << pdf.left(pdf.size() - 7) << qint64(pdf.size() - 7) << false;
    }
    void raporGecerliligi() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, duyurulan);
        QFETCH(bool, gecerli);
        // The rule sees the first 5 bytes, the last 64 and the two sizes, not the whole content.
        // The end marker therefore has to lie within the last 64 bytes; for these short samples
        // right(64) is simply all of the data.
        QCOMPARE(raporGecerli(veri.left(5), veri.right(64), veri.size(), duyurulan), gecerli);
    }

    void fiyatPenceresi_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("iskonto");
        QTest::addColumn<double>("kdv");  // the line's rate; -1 for none
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("kdvDahil");
        // 100 less 10 % is 90,00, and with 18 % VAT on top 106,20: the discount is taken first and
        // the VAT is worked out on what remains.
        QTest::newRow("100 / 10") << 100.0 << 10.0 << 18.0 << "90,00"
                                  << "106,20";
        // The whole part is padded to at least two digits, so 5 is shown as "05,00" and 5 x 1,18
        // as "05,90". Longer numbers are grouped instead, as in the "10.000,00" row.
        QTest::newRow("5 / 0") << 5.0 << 0.0 << 18.0 << "05,00"
                               << "05,90";
        QTest::newRow("satırın kendi oranı") << 100.0 << 10.0 << 8.0 << "90,00"
                                             << "97,20";
        // With -1 the test leaves kdvOrani untouched, so this row pins the dialog's starting rate:
        // 100 becomes 118,00, which is 18 %.
        QTest::newRow("oransız satır") << 100.0 << 0.0 << -1.0 << "100,00"
                                       << "118,00";
        // 12500 less 20 % is 10000, and 20 % VAT on that gives 12000. The price is typed with its
        // point too, as "12.500,00", so reading and writing of the grouping are both covered.
        QTest::newRow("binlik ayırıcı") << 12500.0 << 20.0 << 20.0 << "10.000,00"
                                        << "12.000,00";
        // A full discount is allowed and brings both prices to zero, still shown with two digits
        // before the comma.
        QTest::newRow("100 indirim") << 50.0 << 100.0 << 18.0 << "00,00"
                                     << "00,00";
    }
    void fiyatPenceresi() {
        QFETCH(double, fiyat);
        QFETCH(double, iskonto);
        QFETCH(double, kdv);
        QFETCH(QString, net);
        QFETCH(QString, kdvDahil);
        Tfiyatdegistir p;
        if (kdv >= 0) p.kdvOrani = kdv;
        // Typed, as the user does: every change brings the prices along.
        p._fiyat->selectAll();
        QTest::keyClicks(p._fiyat, QLocale().toString(fiyat, 'f', 2));
        p._iskonto->selectAll();
        QTest::keyClicks(p._iskonto, QLocale().toString(iskonto, 'f', 0));
        // Makes the box take the typed text as its value at once, so the labels read next do not
        // depend on the field losing focus or on Enter.
        p._iskonto->interpretText();
        QCOMPARE(p.LBLNET->text(), net);
        QCOMPARE(p.LABELKDV->text(), kdvDahil);
        QVERIFY(p._fiyat->text().endsWith(QStringLiteral(" TL")));
        // A discount outside 0 to 100 goes to the nearer bound.
        p._iskonto->setValue(250);
        QCOMPARE(p._iskonto->value(), 100.0);
        // The same bounds are checked in the rule itself, including the lower one: -5 becomes 0
        // and 250 becomes 100. The box is tried with the upper bound above.
        QCOMPARE(iskontoSinirla(-5), 0.0);
        QCOMPARE(iskontoSinirla(250), 100.0);
    }

    void miktarPenceresi_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("eldekiGorunur");
        // The customer, type 0, must not see the quantity in stock; types 1 and 2 must. The value
        // is filled in for all three rows, so a hidden field here is the window's choice and not a
        // lack of data.
        QTest::newRow("müşteri") << 0 << false;
        QTest::newRow("satıcı") << 1 << true;
        QTest::newRow("fiyatçı") << 2 << true;
    }
    // The line's texts come from the server: shown as they are, never as markup.
    void degerlerDuzMetin() {
        BakiyeSatiri s;
        s.aciklama = QStringLiteral("<img src=\"file:///etc/passwd\">");
        Tbakiyedegistir p;
        p.doldur(s, 0);
        // A QLabel left at its default format guesses whether its text is markup and would render
        // this as an image tag. The format is checked as well as the text, because text() returns
        // the same string in either case.
        QCOMPARE(p.adi->textFormat(), Qt::PlainText);
        QCOMPARE(p.adi->text(), s.aciklama);
    }

    void miktarPenceresi() {
        QFETCH(int, tip);
        QFETCH(bool, eldekiGorunur);
        BakiyeSatiri s;
        s.miktar = 10;
        s.teslimedilen = 4;
        s.kalan = 6;
        s.eldeki = QStringLiteral("25");
        s.barkod = QStringLiteral("8690000000017");
        Tbakiyedegistir p;
        p.doldur(s, tip);
        p.show();
        QCOMPARE(p.alinansiparis->text(), QStringLiteral("10"));
        QCOMPARE(p.teslimedilen->text(), QStringLiteral("4"));
        QCOMPARE(p.eskibakiye->text(), QStringLiteral("6"));
        QCOMPARE(p.barkod->text(), s.barkod);
        // isVisible() is true just for a widget whose window is shown too, so this check needs the
        // show() above; before it every row would read as hidden.
        QCOMPARE(p.elimizde->isVisible(), eldekiGorunur);
        // The dialog offers 1 to begin with, not the present balance of 6, so Enter straight away
        // would ask for a new balance of 1.
        QCOMPARE(p.adet->value(), 1);
        // 0 can be typed (to be refused, not read as 1); no more than the 10 - 4 = 6 still to
        // be delivered.
        QCOMPARE(p.adet->minimum(), 0);
        QCOMPARE(p.adet->maximum(), 6);
        // Enter in the quantity closes with OK.
        p.adet->setValue(3);
        QTest::keyClick(p.adet, Qt::Key_Return);
        QCOMPARE(p.result(), int(QDialog::Accepted));
        // General numbers drop needless decimals: 2.5 is written "2,5", while the quantity 10
        // above appears as "10" without a comma.
        QCOMPARE(genelSayi(2.5), QStringLiteral("2,5"));
    }

    // A value the dialog cannot accept is refused in the dialog: typed 0 used to save 1.
    void miktarReddi_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<int>("deger");
        QTest::addColumn<QString>("mesaj");
        const QString aralik =
            QStringLiteral("Yeni bakiye 1 ile 6 arasında bir tam sayı olmalıdır");
        // The typed 0 stays in the box after the refusal; it is not quietly raised to 1. The
        // message names the range from 1 to 6, 6 being the 10 ordered less the 4 delivered.
        QTest::newRow("sıfır") << "0" << false << 0 << aralik;
        QTest::newRow("bir") << "1" << true << 1 << QString();
        QTest::newRow("kalan kadar") << "6" << true << 6 << QString();
        // More than is left cannot be typed: the keystroke is refused, the 1 stays.
        QTest::newRow("fazlası yazılamaz") << "7" << true << 1 << QString();
    }
    void miktarReddi() {
        QFETCH(QString, yazilan);
        QFETCH(bool, kabul);
        QFETCH(int, deger);
        QFETCH(QString, mesaj);
        QStringList mesajlar;
        // This handler refers to the local list, so it is taken out at the end of the test, before
        // the list goes out of scope.
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        };
        BakiyeSatiri s;
        s.miktar = 10;
        s.teslimedilen = 4;
        s.kalan = 6;
        Tbakiyedegistir p;
        p.doldur(s, 0);
        p.show();
        p.adet->selectAll();
        QTest::keyClicks(p.adet, yazilan);
        QTest::keyClick(p.adet, Qt::Key_Return);
        QCOMPARE(p.isVisible(), !kabul);
        // Rejected is also the result of a dialog that has not been closed yet, so for a refused
        // value this line says little by itself; the isVisible() check above is what shows that
        // the dialog stayed open.
        QCOMPARE(p.result(), kabul ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(p.adet->value(), deger);
        QCOMPARE(mesajlar, mesaj.isEmpty() ? QStringList{} : QStringList{mesaj});
        if (!kabul) {
            // "Değiştir" is refused the same way.
            p.Button1->click();
            QVERIFY(p.isVisible());
            // One message came from Enter and the second from the button, so each attempt is told
            // its reason again.
            QCOMPARE(mesajlar.size(), 2);
        }
        ortamiDegistir()->mesaj = {};
    }

    // A line with nothing left to deliver cannot get a new balance.
    void teslimEdilecekYok() {
        // Ordered less delivered, cut down to a whole number and held to at most 1000: 10 - 4
        // gives 6, 2.5 - 0 gives 2, and 5000 - 0 gives 1000. The result is the upper limit of what
        // can be entered as a new balance.
        QCOMPARE(teslimEdilecek(5, 5), 0);
        QCOMPARE(teslimEdilecek(10, 4), 6);
        QCOMPARE(teslimEdilecek(2.5, 0), 2);
        QCOMPARE(teslimEdilecek(5000, 0), 1000);
        // The first argument is the wanted balance, the second the most that is allowed. A limit
        // of 0 gets a message of its own, since a range from 1 to 0 would make no sense. The limit
        // itself is accepted, as 2 of 2 shows.
        QCOMPARE(yeniBakiyeHatasi(1, 0), QStringLiteral("Bu satırın teslim edilmemiş miktarı yok"));
        QVERIFY(yeniBakiyeHatasi(2, 2).isEmpty());
    }

    // A typed point where the comma is the decimal mark, when it cannot group thousands.
    void fiyatNoktayla_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("fiyat");
        // Thousands are grouped in threes, so a point followed by two digits or one cannot be
        // grouping and is read as the decimal mark.
        QTest::newRow("nokta ve iki hane") << "1234.56" << 1234.56;
        QTest::newRow("nokta ve bir hane") << "12.5" << 12.5;
        // Three digits after the point do make a valid group, so this stays 1234 and does not
        // become 1,234. A change to the rule above must keep this case.
        QTest::newRow("binlik ayırıcı") << "1.234" << 1234.0;
        QTest::newRow("virgül") << "1234,56" << 1234.56;
        QTest::newRow("binlik ve virgül") << "1.234,56" << 1234.56;
    }
    void fiyatNoktayla() {
        QFETCH(QString, yazilan);
        QFETCH(double, fiyat);
        Tfiyatdegistir p;
        p._fiyat->selectAll();
        QTest::keyClicks(p._fiyat, yazilan);
        p._fiyat->interpretText();
        QCOMPARE(p._fiyat->value(), fiyat);
    }

    // A price of 0 or more than tenfold away from the line's asks once, "Hayır" first; "Hayır"
    // keeps the dialog open.
    void fiyatOnayi_data() {
        QTest::addColumn<double>("eski");
        QTest::addColumn<double>("yeni");
        QTest::addColumn<QString>("soru");
        // A new price of 0 has its own question, ahead of the comparison with the old price.
        QTest::newRow("sıfır") << 25.0 << 0.0
                               << "Fiyat 0,00 TL olarak kaydedilecek. Emin misiniz ?";
        // The limit is 25 x 10 = 250 and 251 lies past it. Downwards it is 25 / 10 = 2,50, so the
        // next row's 2,49 asks too. Exactly 250 does not ask, as the limit itself still counts as
        // ordinary.
        QTest::newRow("on katından fazla")
            << 25.0 << 251.0
            << "Yeni fiyat 251,00 TL, eski fiyatın (25,00 TL) on katından fazla farklı. Emin "
               "misiniz ?";
        QTest::newRow("onda birinden az")
            << 25.0 << 2.49
            << "Yeni fiyat 2,49 TL, eski fiyatın (25,00 TL) on katından fazla farklı. Emin "
               "misiniz ?";
        QTest::newRow("tam on katı") << 25.0 << 250.0 << QString();
        QTest::newRow("olağan") << 25.0 << 27.5 << QString();
        // With an old price of 0 there is nothing to compare with, so even a very large new price
        // passes without a question.
        QTest::newRow("eskisi sıfır") << 0.0 << 999999999.0 << QString();
    }
    void fiyatOnayi() {
        QFETCH(double, eski);
        QFETCH(double, yeni);
        QFETCH(QString, soru);
        QCOMPARE(fiyatOnaySorusu(eski, yeni), soru);
        QList<MesajIstegi> sorular;
        // Captured by reference below, so the test can change the answer from no to yes between
        // the two clicks on the same open dialog.
        int cevap = mrHayir;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            sorular << m;
            return cevap;
        };
        Tfiyatdegistir p;
        p.eskiFiyat = eski;
        p._fiyat->setValue(yeni);
        p.show();
        p.Button1->click();
        QCOMPARE(p.isVisible(), !soru.isEmpty());
        if (!soru.isEmpty()) {
            QCOMPARE(sorular.size(), 1);
            QCOMPARE(sorular[0].metin, soru);
            QCOMPARE(sorular[0].odak, int(mbHayir));
            cevap = mrEvet;
            p.Button1->click();
            QVERIFY(!p.isVisible());
            // The refusal is not remembered: pressing the button again with the same price asks
            // again, and it is the yes to this second question that closes the dialog.
            QCOMPARE(sorular.size(), 2);
        }
        QCOMPARE(p.result(), int(QDialog::Accepted));
        ortamiDegistir()->mesaj = {};
    }

    // ---- the balances window against the server ----

    void yuklemeToplamlarVeDip() {
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        // Three open lines of known amounts; customer 2's others delivered in full.
        const std::string musteri2 = "(SELECT idno FROM siparisler WHERE carino = 2 AND durum < 7)";
        // Closes all of customer 2's lines first, so that the totals below depend on the three
        // lines set up next and not on the amounts in the demo data.
        d.sql(
            "UPDATE siparis_satirlari SET kalan = 0 WHERE idno IN (SELECT idno FROM "
            "siparisler WHERE carino = 2)");
        // Picks lines by order and sirano, not by `kalan`. The loop changes `kalan` as it goes, so
        // a choice that depended on it would shift with each step; this way offsets 0, 1 and 2
        // name three different lines. The offset is appended at the end of the text.
        const std::string ilkUc = "SELECT sirano FROM siparis_satirlari WHERE idno IN " + musteri2 +
                                  " ORDER BY sirano LIMIT 1 OFFSET ";
        const std::string satirlar[3] = {
            "miktar = 2, kalan = 2, birimfiyat = 9.5, indirimorani1 = 5, kdv = 20",
            "miktar = 3, kalan = 3, birimfiyat = 33.33, indirimorani1 = 10, kdv = 20",
            "miktar = 1, kalan = 1, birimfiyat = 100, indirimorani1 = 0, kdv = 10"};
        for (int i = 0; i < 3; ++i)
            d.sql("UPDATE siparis_satirlari SET teslimedilen = 0, " + satirlar[i] +
                  " WHERE sirano = (" + ilkUc + std::to_string(i) + ")");
        auto p = d.bakiyeler();
        QVERIFY(p);
        const int acik = int(d.ondalik(
            "SELECT COUNT(*) FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno "
            "WHERE o.carino = 2 AND l.kalan > 0 AND o.durum < 7"));
        // Checks the setup before the window: were there fewer than three such lines, an UPDATE
        // above would have matched nothing and the totals would be wrong for a reason that has
        // nothing to do with the window.
        QCOMPARE(acik, 3);
        QCOMPARE(p->bakiyesepet->satirSayisi(), acik);
        // Worked out by hand: amounts 19,00 + 99,99 + 100,00 = 218,99; discounts 0,95 + 10,00
        // = 10,95; net 208,04. VAT per rate: 20 % of 18,05 + 89,99 = 108,04 is 21,61; 10 % of
        // 100,00 is 10,00; together 31,61. Grand total 208,04 + 31,61 = 239,65.
        QCOMPARE(p->vergil->text(), QStringLiteral("31,61"));
        QCOMPARE(p->geneltoplaml->text(), QStringLiteral("239,65"));
        // The first line is focused and its order's footer follows.
        QSignalSpy dip(p.get(), &Tbakiyesiparisler::dipYazildi);
        // The footer is fetched by a call of its own and may already have arrived while the list
        // was loading. Waiting regardless would then time out, as wait() counts new signals alone.
        if (p->_sipdurun->text().isEmpty()) QVERIFY(dip.wait(5000));
        QVERIFY(!p->_sipdurun->text().isEmpty());
        QVERIFY(p->_bizim->toPlainText().indexOf(QStringLiteral("Satıcı Notu:")) < 0);
        QVERIFY(p->Panel3->findChildren<QLabel*>().size() >= 13);
        QVERIFY(d.mesajlar.isEmpty());
    }

    void kolonlarVeMenu_data() {
        QTest::addColumn<int>("kullanim");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("ilkFiyat");
        QTest::addColumn<bool>("eldeki");
        QTest::addColumn<bool>("alinan");
        QTest::addColumn<bool>("durum");
        using K = BakiyeKullanimi;
        // The pattern behind the rows: ILKFIYAT is for type 2; ELDEKI for types 1 and 2; the two
        // order columns for types 1 and 2 too, but not in the Pencere use; DURUM for all but type
        // 3.
        QTest::newRow("sekme, müşteri") << int(K::Sekme) << 0 << false << false << false << true;
        QTest::newRow("sekme, satıcı") << int(K::Sekme) << 1 << false << true << true << true;
        QTest::newRow("sekme, fiyatçı") << int(K::Sekme) << 2 << true << true << true << true;
        QTest::newRow("sekme, stoksuz") << int(K::Sekme) << 3 << false << false << false << false;
        QTest::newRow("pencere, satıcı") << int(K::Pencere) << 1 << false << true << false << true;
        QTest::newRow("pencere, fiyatçı") << int(K::Pencere) << 2 << true << true << false << true;
        QTest::newRow("pencere, stoksuz")
            << int(K::Pencere) << 3 << false << false << false << false;
        QTest::newRow("başka cari, satıcı")
            << int(K::BaskaCari) << 1 << false << true << true << true;
        QTest::newRow("başka cari, fiyatçı")
            << int(K::BaskaCari) << 2 << true << true << true << true;
    }
    void kolonlarVeMenu() {
        QFETCH(int, kullanim);
        QFETCH(int, tip);
        QFETCH(bool, ilkFiyat);
        QFETCH(bool, eldeki);
        QFETCH(bool, alinan);
        QFETCH(bool, durum);
        Tbakiyesiparisler p;
        p.kullanimaUyarla(BakiyeKullanimi(kullanim), tip);
        QCOMPARE(p.cxGrid2->kolonGorunur(QStringLiteral("ILKFIYAT")), ilkFiyat);
        QCOMPARE(p.F1->isVisible(), tip == 2);
        QCOMPARE(p.cxGrid2->kolonGorunur(QStringLiteral("ELDEKI")), eldeki);
        QCOMPARE(p.cxGrid2->kolonGorunur(QStringLiteral("ALINANSIPARIS")), alinan);
        QCOMPARE(p.cxGrid2->kolonGorunur(QStringLiteral("VERILENSIPARIS")), alinan);
        QCOMPARE(p.cxGrid2->kolonGorunur(QStringLiteral("DURUM")), durum);
        // The window is not shown in this test, so isVisible() would be false whatever the
        // setting. isVisibleTo() tells whether the widget would appear if the window did.
        QCOMPARE(p.Button1->isVisibleTo(&p), kullanim != int(BakiyeKullanimi::Sekme));
        QCOMPARE(p.Panel3->isVisibleTo(&p), kullanim != int(BakiyeKullanimi::Sekme));
        // What is hidden for good is not offered either.
        const int k = p.cxGrid2->modeli()->kolonBul(u"DURUM");
        QCOMPARE(p.cxGrid2->modeli()->kolon(k).sunulur, durum);
    }

    void miktarDegisikligi() {
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        auto ilk = d.bakiyeler();
        QVERIFY(ilk);
        // The first window serves to find a line that is really in the list. It is closed before
        // the database is changed, and a second one is opened so that it loads the new amounts.
        const int sirano = ilk->bakiyesepet->tamsayi(0, ilk->bakiyesepet->sutunBul(u"SIRANO"));
        ilk.reset();
        d.sql(
            "UPDATE siparis_satirlari SET miktar = 10, teslimedilen = 4, kalan = 6 WHERE sirano "
            "= " +
            std::to_string(sirano));
        auto p = d.bakiyeler();
        QVERIFY(p && satiriOdakla(*p, sirano));
        QStringList gorulen;
        // Has to be in place before B2Click, which opens the dialog: the function given here works
        // the dialog as the user would. The three texts are copied now because the dialog is gone
        // by the time they are compared.
        acilincaYap<Tbakiyedegistir>([&](Tbakiyedegistir* w) {
            gorulen << w->alinansiparis->text() << w->teslimedilen->text() << w->eskibakiye->text();
            w->adet->setValue(3);
            w->Button1->click();
        });
        QSignalSpy bitti(p.get(), &Tbakiyesiparisler::islemBitti);
        p->B2Click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(gorulen, (QStringList{"10", "4", "6"}));
        const auto istekler = d.kayit.metot("BakiyeDegistir");
        QCOMPARE(int(istekler.size()), 1);
        // Argument 2 of the call is the line's key; arguments 4 and 5 both carry the new balance,
        // 3.
        QCOMPARE(istekler[0][2].toInt(), sirano);
        QCOMPARE(istekler[0][4].toDouble(), 3.0);
        QCOMPARE(istekler[0][5].toDouble(), 3.0);
        // The question, then the confirmation after the list was reloaded.
        QCOMPARE(d.mesajlar.size(), 2);
        QCOMPARE(d.mesajlar[0].metin,
                 QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"));
        QCOMPARE(d.mesajlar[0].odak, int(mbEvet));
        QCOMPARE(d.mesajlar[1].metin, QStringLiteral("Bakiye Değiştirildi !"));
        QCOMPARE(d.mesajlar[1].tur, int(mtBilgi));
        const std::string satir =
            " FROM siparis_satirlari WHERE sirano = " + std::to_string(sirano);
        // Only the open quantity may change, from 6 to 3; the ordered quantity stays 10. The
        // database is read directly, so this does not rest on what the window displays.
        QCOMPARE(d.ondalik("SELECT kalan" + satir), 3.0);
        QCOMPARE(d.ondalik("SELECT miktar" + satir), 10.0);
        // The list was loaded again, so the line is looked up anew by its key before the shown
        // value is compared.
        QVERIFY(satiriOdakla(*p, sirano));
        QCOMPARE(bakiyeSatiriOku(*p->bakiyesepet, p->cxGrid2->odakliSatir()).kalan, 3.0);
    }

    // After a change the reloaded list keeps the focus on the changed line (by its key, not
    // its row: it used to jump to the first line); after a delete, on the line that followed.
    void odakDegisenSatirdaKalir() {
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        // Every line gets 10 open pieces, so the new balance of 4 is valid whichever line turns
        // out to be the third.
        d.sql(
            "UPDATE siparis_satirlari SET miktar = 10, teslimedilen = 0, kalan = 10 WHERE idno "
            "IN (SELECT idno FROM siparisler WHERE carino = 2)");
        auto p = d.bakiyeler();
        QVERIFY(p && p->cxGrid2->model()->rowCount() >= 4);
        auto siraNo = [&](int gorunen) {
            const int kaynak =
                p->cxGrid2->filtre()->mapToSource(p->cxGrid2->filtre()->index(gorunen, 0)).row();
            return p->bakiyesepet->tamsayi(kaynak, p->bakiyesepet->sutunBul(u"SIRANO"));
        };
        auto odaktaki = [&] {
            const int satir = p->cxGrid2->odakliSatir();
            return satir < 0 ? -1
                             : p->bakiyesepet->tamsayi(satir, p->bakiyesepet->sutunBul(u"SIRANO"));
        };
        // The keys of the third and fourth shown lines are noted before anything changes. Row
        // numbers would not do afterwards, since the list is reloaded and the delete moves later
        // lines up.
        const int ucuncu = siraNo(2), dorduncu = siraNo(3);
        QVERIFY(satiriOdakla(*p, ucuncu));
        acilincaYap<Tbakiyedegistir>([](Tbakiyedegistir* w) {
            w->adet->setValue(4);
            w->Button1->click();
        });
        QSignalSpy bitti(p.get(), &Tbakiyesiparisler::islemBitti);
        p->B2Click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(odaktaki(), ucuncu);
        // Deleted: the focus goes to the line that was shown after it.
        bitti.clear();
        // The default answer of Deneme says yes to the delete question, so this removes the third
        // line, and the fourth is expected to take over the focus.
        p->B1Click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(odaktaki(), dorduncu);
    }

    void miktarVazgecGondermez() {
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        auto p = d.bakiyeler();
        QVERIFY(p);
        // "Hayır" on the question, then "Vazgeç" in the dialog: nothing is sent.
        d.yanit = [](const MesajIstegi&) { return int(mrHayir); };
        p->B2Click();
        d.yanit = [](const MesajIstegi&) { return int(mrEvet); };
        acilincaYap<Tbakiyedegistir>([](Tbakiyedegistir* w) { w->Button2->click(); });
        p->B2Click();
        // A request sent by mistake would travel in the background; this gives it time to reach
        // the relay before the check that there was none.
        QTest::qWait(100);
        QVERIFY(d.kayit.metot("BakiyeDegistir").empty());
        QVERIFY(!p->mesgul());
    }

    void fiyatDegisikligi() {
        // The dealer's price manager (type 2) changes a line of customer 2.
        Deneme d(QStringLiteral("FIYATCI"), 2, 2);
        // Lines at 80 TL and 20 % VAT: 100 TL less 10 % is 90,00, with VAT 108,00.
        d.sql(
            "UPDATE siparis_satirlari SET birimfiyat = 80, kdv = 20 WHERE idno IN (SELECT "
            "idno FROM siparisler WHERE carino = 2)");
        auto p = d.bakiyeler(BakiyeKullanimi::Pencere);
        QVERIFY(p);
        QVERIFY(p->F1->isVisible());
        const int satir = p->cxGrid2->odakliSatir();
        // Read before the change, so the request can be compared with the line as the user saw it.
        // The load leaves a line focused, so none has to be picked here.
        const BakiyeSatiri s = bakiyeSatiriOku(*p->bakiyesepet, satir);
        QString kdvDahil;
        acilincaYap<Tfiyatdegistir>([&](Tfiyatdegistir* w) {
            w->_fiyat->setValue(100);
            w->_iskonto->setValue(10);
            kdvDahil = w->LABELKDV->text();
            w->Button1->click();
        });
        QSignalSpy bitti(p.get(), &Tbakiyesiparisler::islemBitti);
        p->F1Click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(kdvDahil, QStringLiteral("108,00"));
        const auto istekler = d.kayit.metot("BakiyeFiyatDegistir");
        QCOMPARE(int(istekler.size()), 1);
        QCOMPARE(istekler[0][1].toInt(), 0);  // the stock number goes as 0
        QCOMPARE(istekler[0][2].toInt(), s.sirano);
        // Arguments 4 and 5 both carry the ordered quantity unchanged, since it is the price that
        // changes; 7 is the new price before discount and 8 the discount in percent.
        QCOMPARE(istekler[0][4].toDouble(), s.miktar);
        QCOMPARE(istekler[0][5].toDouble(), s.miktar);
        QCOMPARE(istekler[0][7].toDouble(), 100.0);
        QCOMPARE(istekler[0][8].toDouble(), 10.0);
        // Just the confirmation: going from 80 to 100 is well within tenfold, so the question
        // tested in fiyatOnayi does not come up.
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, QStringLiteral("Fiyat Değiştirildi !"));
        QCOMPARE(d.ondalik("SELECT birimfiyat FROM siparis_satirlari WHERE sirano = " +
                           std::to_string(s.sirano)),
                 100.0);
    }

    void silmeSorusu_data() {
        QTest::addColumn<bool>("enter");  // Enter: the focused button answers
        QTest::addColumn<bool>("silinir");
        QTest::newRow("Enter silmez") << true << false;
        QTest::newRow("Evet siler") << false << true;
    }
    void silmeSorusu() {
        QFETCH(bool, enter);
        QFETCH(bool, silinir);
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        // Plays the Enter key by giving the answer of whichever button the message has focused. If
        // the focus moved to yes, the first row would delete the line and fail.
        d.yanit = [enter](const MesajIstegi& m) {
            if (!enter) return int(mrEvet);
            return m.odak == mbHayir ? int(mrHayir) : int(mrEvet);
        };
        auto p = d.bakiyeler();
        QVERIFY(p);
        const int once = p->bakiyesepet->satirSayisi();
        QSignalSpy bitti(p.get(), &Tbakiyesiparisler::islemBitti);
        QTest::keyClick(p->cxGrid2, Qt::Key_Delete);  // the keyboard's way to the same item
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin,
                 QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"));
        QCOMPARE(d.mesajlar[0].odak, int(mbHayir));
        if (silinir) QVERIFY(bitti.wait(10000));
        // The delete goes out as a BakiyeDuzenle call; when it is refused there must be none, and
        // the list keeps its length.
        QCOMPARE(int(d.kayit.metot("BakiyeDuzenle").size()), silinir ? 1 : 0);
        QCOMPARE(p->bakiyesepet->satirSayisi(), silinir ? once - 1 : once);
        QCOMPARE(d.mesajlar.size(), 1);  // no message follows a delete
    }

    void dipOkTuslariylaIzler() {
        // Holding the down-arrow key: at most one footer call runs at a time, and the footer
        // ends up showing the order of the row that stayed focused.
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        auto p = d.bakiyeler();
        QVERIFY(p);
        QSignalSpy dip(p.get(), &Tbakiyesiparisler::dipYazildi);
        // The first footer may have come during the load or just after it, so an earlier signal
        // counts too. Waiting for it keeps that call apart from those the arrow keys cause.
        QVERIFY(dip.count() > 0 || dip.wait(5000));
        p->cxGrid2->setFocus();
        const int satirlar = p->cxGrid2->model()->rowCount();
        // Starts at 1 because the first row already has the focus: with 5 rows, 4 key presses
        // reach the last one.
        for (int i = 1; i < satirlar; ++i)
            QTest::keyClick(p->cxGrid2, Qt::Key_Down);
        const int satir = p->cxGrid2->odakliSatir();
        const int idno = p->bakiyesepet->tamsayi(satir, p->bakiyesepet->sutunBul(u"IDNO"));
        // The signal carries the number of the order whose footer was written, so the last signal
        // tells what the window shows now.
        QTRY_VERIFY_WITH_TIMEOUT(!dip.isEmpty() && dip.last().first().toInt() == idno, 5000);
        // Leaves room for a late answer to an earlier row. Were such an answer written over the
        // right one, the comparison that follows would see its order number.
        QTest::qWait(100);
        QCOMPARE(dip.last().first().toInt(), idno);
        std::set<int> siparisler;
        for (int r = 0; r < p->bakiyesepet->satirSayisi(); ++r)
            siparisler.insert(p->bakiyesepet->tamsayi(r, p->bakiyesepet->sutunBul(u"IDNO")));
        // Lines of one order share a footer and rows passed quickly may be skipped, so there can
        // be fewer calls than orders but not more.
        QVERIFY(int(d.kayit.metot("SiparisAytintisiDip").size()) <= int(siparisler.size()));
        appserver::Veritabani db(d.sunucu.veritabani);
        appserver::Sorgu s(db, "SELECT verennotu FROM siparisler WHERE idno = ?1");
        s.bagla(1, idno).adim();
        QCOMPARE(p->_sizin->toPlainText(), s.qmetin(0));
    }

    void dipKayitsizsaBos() {
        // An order that is not there: no record, empty texts, the window usable.
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        auto anlik = anlikAl(d.bag, d.bilgi);
        TSiparisDipAyrinti dip;
        // Filled with an old value on purpose: the check on Durumu() then proves that the call
        // emptied the record, not merely that it left it alone. The call still reports success,
        // because an order without a record is not an error.
        dip.setDurumu(QStringLiteral("eski"));
        QVERIFY(Tbakiyesiparisler::SiparisDipAl(*anlik, 999999, dip).tamam());
        QCOMPARE(dip.Durumu(), QString());
    }

    void baskaSaticininCarisiReddedilir() {
        // A salesperson (type 1, salesperson 1) cannot open the balances of customer 2
        // (salesperson 2): the server's refusal is reported and the list stays empty.
        Deneme d(QStringLiteral("SATICI"), 2, 1);
        auto p = d.bakiyeler();
        // A window comes back although the server refuses: yuklendi is also sent when the load
        // fails, so whoever waits for it is not left hanging.
        QVERIFY(p);
        QCOMPARE(d.mesajlar.size(), 1);
        QVERIFY(d.mesajlar[0].metin.contains(QStringLiteral("yetkiniz yok")));
        QCOMPARE(p->bakiyesepet->satirSayisi(), 0);
    }

    void sekmeHerGosterimdeYeniden() {
        Deneme d(QStringLiteral("MUSTERI"), 2, 0);
        Oturum oturum;
        // The session gets the connection settings that point at the relay, so the tab's own calls
        // are counted in `kayit` as well.
        oturum.bagc.Params = d.bag.Params;
        oturum.sbilgi = d.bilgi;
        AlanHizmetleri hizmetler;
        QStackedWidget yigin;
        SekmeOrtami o;
        o.pencere = &yigin;
        o.sayfa = new QWidget;
        o.oturum = &oturum;
        o.hizmetler = &hizmetler;
        auto* baska = new QWidget;
        yigin.addWidget(baska);
        yigin.addWidget(o.sayfa);
        yigin.resize(1200, 700);
        yigin.show();
        // Built after the stack, session and services it is given, and so destroyed before them.
        // Building it also fills in hizmetler.bakiyeler, which is checked next.
        BakiyeSekmesi sekme(o);
        QVERIFY(hizmetler.bakiyeler);
        yigin.setCurrentWidget(o.sayfa);
        sekme.goster();
        // A QPointer turns null when its object is destroyed, which is how the test sees that the
        // window is really gone. The spy can still be attached after goster() because the load
        // finishes through the event loop.
        QPointer<Tbakiyesiparisler> ilk = sekme.benimbakiyesiparisler();
        QVERIFY(ilk);
        QVERIFY(!ilk->Button1->isVisible());
        QSignalSpy yuklendi(ilk.data(), &Tbakiyesiparisler::yuklendi);
        QVERIFY(yuklendi.wait(10000));
        yigin.setCurrentWidget(baska);
        // Leaving the page destroys the window at once, with no event loop run in between; coming
        // back builds a new one.
        QVERIFY(!ilk);
        QVERIFY(!sekme.benimbakiyesiparisler());
        yigin.setCurrentWidget(o.sayfa);
        sekme.goster();
        QVERIFY(sekme.benimbakiyesiparisler());
        QSignalSpy ikinci(sekme.benimbakiyesiparisler(), &Tbakiyesiparisler::yuklendi);
        QVERIFY(ikinci.wait(10000));
        // Two showings, two loads: the second window does not reuse the first one's list.
        QCOMPARE(int(d.kayit.metot("BakiyelerVer").size()), 2);
        // Another customer chosen: the window shown is rebuilt for it.
        QPointer<Tbakiyesiparisler> ikinciPencere = sekme.benimbakiyesiparisler();
        // The choice is made while the tab is on show, so the old window is replaced within this
        // call and the new one already belongs to customer 1.
        oturum.cariSec(1, QStringLiteral("120.01.001"), QStringLiteral("KORKMAZ"));
        QVERIFY(!ikinciPencere);
        QCOMPARE(sekme.benimbakiyesiparisler()->bilgi.CARINO(), 1);
    }

    // ---- the customer workspace ----

    void cariAramaVeAyrintilar() {
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        d.sql("UPDATE cariler SET indirim = 12.5");
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        p.show();
        QVERIFY(!p.GroupBox1->isVisible());
        // Enter with empty text lists every customer in reach, as the "all" button does.
        QSignalSpy listelendi(&p, &Tseccari::listelendi);
        QTest::keyClick(p.NEdit1, Qt::Key_Return);
        QVERIFY(listelendi.wait(10000));
        const int hepsi = p.CARILER->satirSayisi();
        QVERIFY(hepsi >= 20);
        // The "all" button ignores the typed text and clears it, so the full number of customers
        // must come back and not just those matching this name.
        p.NEdit1->setText(QStringLiteral("ÖZTÜRK"));
        p.sBitBtn2->click();
        QVERIFY(listelendi.wait(10000));
        QCOMPARE(p.NEdit1->text(), QString());
        QCOMPARE(p.CARILER->satirSayisi(), hepsi);
        QVERIFY(p.GroupBox1->isVisible());
        // The details show the focused row, so the expected code is read from that row and not
        // from row 0.
        QCOMPARE(p.carikod->text(),
                 p.CARILER->metin(p.cxGrid1->odakliSatir(), p.CARILER->sutunBul(u"CARIKOD")));
        QVERIFY(p.ilce->text().contains(QLatin1Char('/')));
        QVERIFY(p.bakiye->text().contains(QLatin1Char(',')));
        // The discount in the locale's format (it showed the wire's "12.5").
        QCOMPARE(p.indirim->text(), QStringLiteral("12,5"));
        // A folded search: lower case and Turkish letters.
        for (const QChar c : QStringLiteral("çelik")) {
            // The letter is sent as the event's text with key code 0, so that Turkish letters
            // reach the field unchanged.
            QKeyEvent tus(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(p.NEdit1, &tus);
        }
        // Upper case here is folded: "i" becomes a plain "I" and not the dotted capital that
        // Turkish rules would give, while the "Ç" is kept.
        QCOMPARE(p.NEdit1->text(), QStringLiteral("ÇELIK"));
        QTest::keyClick(p.NEdit1, Qt::Key_Return);
        QVERIFY(listelendi.wait(10000));
        QVERIFY(p.CARILER->satirSayisi() > 0 && p.CARILER->satirSayisi() < hepsi);
        // After a search for typed text the text stays but is selected, so the next keystroke
        // replaces it. The "all" button above left the field empty instead.
        QVERIFY(p.NEdit1->hasSelectedText());
        QVERIFY(d.mesajlar.isEmpty());
    }

    void sayaclar() {
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        // No cart among the salesperson's customers: the cart button shows no number.
        d.sql("DELETE FROM sepet");
        // Has to run before the UPDATE below: once the remaining orders have gone from state 7 to
        // 6, this condition would match nothing. Together the two leave no order in state 7.
        d.sql(
            "DELETE FROM siparisler WHERE durum = 7 AND idno NOT IN (SELECT idno FROM "
            "siparis_satirlari)");
        d.sql("UPDATE siparisler SET durum = 6 WHERE durum = 7");
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        // A marker, so that the empty text expected below proves the counter was written and did
        // not merely start out empty.
        p.sepettus->setText(QStringLiteral("?"));
        QSignalSpy yazildi(&p, &Tseccari::sayacYazildi);
        p.SepetSayisiYaz();
        p.TusSonuclari();
        // The two counters are separate calls and may finish in either order, so the test waits
        // for two signals, not for a particular one.
        QTRY_COMPARE_WITH_TIMEOUT(yazildi.count(), 2, 10000);
        // Both counts came without a message (one would leave the buttons without numbers).
        QVERIFY2(d.mesajlar.isEmpty(),
                 qPrintable(d.mesajlar.isEmpty() ? QString() : d.mesajlar[0].metin));
        // A count of zero looks different on the two buttons: the cart button goes blank, the
        // other one shows "0".
        QCOMPARE(p.sepettus->text(), QString());
        QCOMPARE(p.sevktus->text(), QStringLiteral("0"));
        QVERIFY(p.alinditus->text().toInt() > 0);
        // The status list of one state names the customers with such orders.
        QSignalSpy listelendi(&p, &Tseccari::listelendi);
        p.alinditus->click();
        QVERIFY(listelendi.wait(10000));
        QVERIFY(p.CARILER->satirSayisi() > 0);
        QCOMPARE(int(d.kayit.metot("CariSepetVer").size()), 1);
        // The clicked button asks for one order state, sent as argument 1 of the call: here 2.
        QCOMPARE(d.kayit.metot("CariSepetVer")[0][1].toInt(), 2);
        // The counters go with a blank record: the credentials name the caller.
        QCOMPARE(d.kayit.metot("TusSonuclariVer")[0][0]
                     .toObject()
                     .value(QStringLiteral("fields"))
                     .toObject()
                     .value(QStringLiteral("CARINO"))
                     .toInt(),
                 0);
    }

    void secim_data() {
        QTest::addColumn<int>("carino");  // the row's CARINO as the test leaves it
        QTest::addColumn<bool>("secilir");
        // -1 leaves the row's number as the server sent it; 0 or more is written over it in the
        // loaded table alone, not in the database.
        QTest::newRow("cari") << -1 << true;
        QTest::newRow("CARINO 0") << 0 << false;
    }
    void secim() {
        QFETCH(int, carino);
        QFETCH(bool, secilir);
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        p.show();
        QSignalSpy listelendi(&p, &Tseccari::listelendi);
        p.CarileriAra();
        QVERIFY(listelendi.wait(10000));
        const int satir = p.cxGrid1->odakliSatir();
        const int k = p.CARILER->sutunBul(u"CARINO");
        if (carino >= 0) p.CARILER->setTamsayi(satir, k, carino);
        const int beklenen = p.CARILER->tamsayi(satir, k);
        const QString kod = p.CARILER->metin(satir, p.CARILER->sutunBul(u"CARIKOD"));
        p.Button1->click();
        // A valid choice closes the window and writes number and code into the login state that
        // `bilgim` points to. With customer number 0 the window stays open and the state keeps
        // customer 3.
        QCOMPARE(p.isVisible(), !secilir);
        QCOMPARE(d.bilgi.CARINO(), secilir ? beklenen : 3);
        if (secilir) QCOMPARE(d.bilgi.carikod(), kod);
    }

    void vazgecProgramiBitirir() {
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        int bitti = 0;
        // Stands in for ending the program, which would end the test run too; counting the calls
        // shows that it is asked for exactly once. It refers to a local, so it is removed right
        // after the click.
        ortamiDegistir()->programiBitir = [&] { ++bitti; };
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        p.show();
        p.Button2->click();
        ortamiDegistir()->programiBitir = {};
        QCOMPARE(bitti, 1);
        QCOMPARE(d.bilgi.CARINO(), 3);
    }

    void baskaCarininBakiyeleri() {
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        p.show();
        QSignalSpy listelendi(&p, &Tseccari::listelendi);
        p.NEdit1->setText(QStringLiteral("120.01.004"));
        p.CarileriAra();
        QVERIFY(listelendi.wait(10000));
        QCOMPARE(p.CARILER->satirSayisi(), 1);
        int satirlar = -1, carino = -1;
        bool eldeki = false;
        acilincaYap<Tbakiyesiparisler>([&](Tbakiyesiparisler* w) {
            auto bak = [&, w] {
                satirlar = w->bakiyesepet->satirSayisi();
                carino = w->bilgi.CARINO();
                eldeki = w->cxGrid2->kolonGorunur(QStringLiteral("ALINANSIPARIS"));
                w->accept();
            };
            // The window may or may not have finished loading when it is handed over. If it has,
            // yuklendi will not come again, so the values are read at once; otherwise the reading
            // waits for the signal.
            if (!w->mesgul()) return bak();
            // The lambda is copied into the connection and outlives this call, which is why it
            // holds `w` by value. The locals it refers to are still there, since B1Click returns
            // after the window is closed by accept().
            connect(w, &Tbakiyesiparisler::yuklendi, w, bak);
        });
        p.B1Click();
        QCOMPARE(carino, 4);
        // Holds whether ALINANSIPARIS was visible. For type 1 that column is hidden in the Pencere
        // use, so this shows that the window was set up for another customer.
        QVERIFY(eldeki);
        QCOMPARE(satirlar,
                 int(d.ondalik("SELECT COUNT(*) FROM siparis_satirlari l JOIN siparisler o "
                               "ON o.idno = l.idno WHERE o.carino = 4 AND l.kalan > 0 "
                               "AND o.durum < 7")));
        // Looking at another customer's balances is not the same as choosing that customer: the
        // login state still names 3.
        QCOMPARE(d.bilgi.CARINO(), 3);
    }

    void raporlar_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("raporno");
        QTest::addColumn<int>("carino");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("satici");
        // Customer 4 is focused; the login's own account is 3.
        QTest::newRow("cari özeti") << "C1" << 6 << 4 << "rapor10.pdf"
                                    << "MEHMET YILMAZ";
        QTest::newRow("alış satış") << "CariAlSatTablosuSatcl1" << 7 << 3 << "rapor10.pdf"
                                    << "MEHMET YILMAZ";
        QTest::newRow("toplu alacak") << "CariTopluAlacakVadeleri1" << 6 << 0 << "rapor6.pdf"
                                      << "SATICI";
    }
    void raporlar() {
        QFETCH(QString, menu);
        QFETCH(int, raporno);
        QFETCH(int, carino);
        QFETCH(QString, dosya);
        QFETCH(QString, satici);
        Deneme d(QStringLiteral("SATICI"), 3, 1);
        Tseccari p;
        p.bag = &d.bag;
        p.bilgim = &d.bilgi;
        // Replaces the date dialog, which would otherwise wait for a user. Returning true means
        // the dates were accepted.
        p.tarihSor = [](QWidget*, bool, QDate& t1, QDate& t2) {
            t1 = QDate::currentDate().addMonths(-6);
            t2 = QDate::currentDate();
            return true;
        };
        p.show();
        QSignalSpy listelendi(&p, &Tseccari::listelendi);
        p.NEdit1->setText(QStringLiteral("120.01.004"));
        p.CarileriAra();
        QVERIFY(listelendi.wait(10000));
        const QString yol = Tseccari::raporYolu(raporno, carino);
        QCOMPARE(QFileInfo(yol).fileName(), dosya);
        // An older file of the name goes before the request.
        QDir().mkpath(QFileInfo(yol).absolutePath());
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            // Not a PDF on purpose: finding "%PDF-" at the start later proves that the old file
            // was replaced.
            eski.write("eski");
        }
        acilanlar_.clear();
        QSignalSpy bitti(&p, &Tseccari::raporBitti);
        p.findChild<QAction*>(menu)->trigger();
        QVERIFY(bitti.wait(10000));
        // The signal carries the path of the finished report, and the same path must have been
        // opened exactly once.
        QCOMPARE(bitti.first().first().toString(), yol);
        QCOMPARE(acilanlar_, QStringList{yol});
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        const auto istek = d.kayit.metot("RaporGetir");
        QCOMPARE(int(istek.size()), 1);
        // Arguments 0 and 1 both carry the report number, 3 the customer and 4 the name that goes
        // with the chosen entry.
        QCOMPARE(istek[0][0].toInt(), raporno);
        QCOMPARE(istek[0][1].toInt(), raporno);
        QCOMPARE(istek[0][3].toInt(), carino);
        QCOMPARE(istek[0][4].toString(), satici);
        QVERIFY(d.mesajlar.isEmpty());
    }

    // A report that did not come whole is said in a message, leaves nothing half-written and
    // keeps the earlier report (it used to be deleted first, and nothing was said).
    void eksikRaporDosyaBirakmaz_data() {
        // A keyword that tells the relay below how to spoil the answer; each row pairs it with the
        // message the user must get.
        QTest::addColumn<QString>("bozulma");
        QTest::addColumn<QString>("mesaj");  // what the message starts with
        QTest::newRow("kısa") << "kisa"
                              << "Rapor eksik geldi, yeniden deneyin.";
        QTest::newRow("PDF değil") << "pdfdegil"
                                   << "Gelen dosya bir PDF raporu değil";
        QTest::newRow("bağlantı kesik") << "dusur"
                                        << "Rapor alınamadı: ";
        // One byte short of its end, the announced size made to agree: "%%EO".
        QTest::newRow("bir bayt eksik") << "birbayt"
                                        << "Rapor eksik geldi, yeniden deneyin.";
        QTest::newRow("sunucu hatası") << "hata"
                                       << "Rapor alınamadı: Rapor bulunamadı";
    }
    void eksikRaporDosyaBirakmaz() {
        QFETCH(QString, bozulma);
        QFETCH(QString, mesaj);
        // Built by hand instead of with Deneme, whose relay records the calls; this one needs a
        // relay that changes the answers.
        DenemeSunucusu sunucu(300);
        AktaranSunucu aktaran(
            sunucu.port,
            AktaranSunucu::Donusum([bozulma](const std::string& istek, std::string& cevap) {
                // Calls other than the report's pass unchanged, so what fails is the report and
                // nothing before it.
                if (istek.find("/RaporGetir") == std::string::npos)
                    return AktaranSunucu::Yanit::Ilet;
                if (bozulma == QLatin1String("dusur")) return AktaranSunucu::Yanit::Dusur;
                const auto bas = cevap.find("\r\n\r\n") + 4;
                if (bozulma == QLatin1String("kisa")) {
                    // The announced length stays as it was, so the client would go on waiting for
                    // the missing 100 bytes. Closing the connection after sending is what makes
                    // the cut visible to it.
                    cevap.resize(cevap.size() - 100);
                    return AktaranSunucu::Yanit::GonderVeKapat;
                }
                if (bozulma == QLatin1String("hata")) {
                    // The server's refusal, as its errors come.
                    const std::string govde = "{\"error\":\"Rapor bulunamadı\"}";
                    // The length is counted from the std::string, that is in bytes and not in
                    // letters; the Turkish letters of the message take two bytes each in UTF-8.
                    cevap =
                        "HTTP/1.1 500 Internal Server Error\r\nContent-Type: "
                        "application/json\r\nContent-Length: " +
                        std::to_string(govde.size()) + "\r\n\r\n" + govde;
                    return AktaranSunucu::Yanit::Ilet;
                }
                // If the answer is not in the form birBaytEksik expects, the connection is
                // dropped. That gives a different message from the one this row awaits, so the
                // test fails instead of passing on an unspoiled report.
                if (bozulma == QLatin1String("birbayt")) {
                    // The last byte of the document gone and both sizes told one less: the
                    // stream's own size and the HTTP length.
                    return birBaytEksik(cevap) ? AktaranSunucu::Yanit::Ilet
                                               : AktaranSunucu::Yanit::Dusur;
                }
                const auto pdf = cevap.find("%PDF-", bas);
                // Five bytes for five: all sizes still agree and the end marker is in place, so
                // the wrong start is the one thing that can give this away.
                if (pdf != std::string::npos) cevap.replace(pdf, 5, "%XYZ-");
                return AktaranSunucu::Yanit::Ilet;
            }));
        SunucuBaglantisi bag;
        sunucu.baglantiKur(bag, QStringLiteral("SATICI"));
        bag.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        bag.Params[QStringLiteral("CommunicationTimeout")] = QStringLiteral("3000");
        TSonucBilgisi bilgi;
        bilgi.setCARINO(3);
        bilgi.setMusteriTipi(1);
        QList<MesajIstegi> mesajlar;
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            mesajlar << m;
            return int(mrTamam);
        };
        Tseccari p;
        p.bag = &bag;
        p.bilgim = &bilgi;
        const QString yol = Tseccari::raporYolu(6, 0);
        QDir().mkpath(QFileInfo(yol).absolutePath());
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write("%PDF-eski");
        }
        acilanlar_.clear();
        QSignalSpy bitti(&p, &Tseccari::raporBitti);
        // Called directly, without a customer list or the date dialog. Report 6 with customer 0
        // gives the name rapor6.pdf, the file prepared above.
        p.RaporAl(6, 0, QDate::currentDate(), QDate::currentDate(), QStringLiteral("."));
        QVERIFY(bitti.wait(10000));
        // Removed before the checks, because a failing check leaves the function at once and the
        // handler refers to its locals.
        ortamiDegistir()->mesaj = {};
        // An empty path in raporBitti stands for failure. The signal comes in that case too, so a
        // caller waiting for the report learns of its end either way.
        QCOMPARE(bitti.first().first().toString(), QString());
        // The earlier report is still there, as it was.
        QFile eski(yol);
        QVERIFY(eski.open(QIODevice::ReadOnly));
        QCOMPARE(eski.readAll(), QByteArray("%PDF-eski"));
        QVERIFY(acilanlar_.isEmpty());
        QCOMPARE(mesajlar.size(), 1);
        QVERIFY2(mesajlar[0].metin.startsWith(mesaj), qPrintable(mesajlar[0].metin));
        // A failed report must also release the window, or no further request could be started
        // from it.
        QVERIFY(!p.mesgul());
        // Nothing half-written is left beside it either.
        QCOMPARE(QDir(QFileInfo(yol).absolutePath())
                     .entryList({QStringLiteral("rapor6*")}, QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    }
};

// Supplies main() with a QApplication and runs the slots of the class. The .moc file has to be
// included below because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TstBakiyeler)
#include "tst_bakiyeler.moc"
