// Documents, the program update, mail and the request forms: the rules, then the windows
// against the reference server (and a scripted peer for streams the server never sends).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <thread>

#include "acilisreklam.h"
#include "aktaransunucu.h"
#include "denemesunucusu.h"
#include "dosyakurallari.h"
#include "dosyasekmesi.h"
#include "iletisim.h"
#include "imza.h"
#include "indirme.h"
#include "mesaj.h"
#include "modeldenetcisi.h"
#include "ortak.h"
#include "ortam.h"
#include "oturum.h"
#include "sahtesunucu.h"
#include "sekmeyukleme.h"
#include "veritabani.h"

using namespace velmora;

namespace {

// A reference server behind a relay that counts the calls, a home folder of its own (the
// desktop and the documents folder are in it), messages and opened documents written down.
struct Deneme {
    // The order of these members matters. The relay is built from sunucu.port, so the server has
    // to be declared before it, and on destruction the relay goes before the server it forwards
    // to. The home folder is declared first and therefore removed last, after both of them have
    // gone.
    QTemporaryDir ev;
    DenemeSunucusu sunucu{300};
    // Each call is passed on unchanged. The relay is there for its count: sayi("DosyaIndir") being
    // 0 proves that a window did not go to the server at all, which its texts alone could not
    // show.
    AktaranSunucu aktaran{sunucu.port,
                          [](const std::string&) { return AktaranSunucu::Yanit::Ilet; }};
    Oturum oturum;
    QList<MesajIstegi> mesajlar;
    QStringList acilanlar;
    // The answer every message box gets, since the hook returns at once and shows nothing. A test
    // that needs another answer sets this before the step that asks.
    int mesajYaniti = mrTamam;

    Deneme() {
        // Each fixture puts HOME on its own empty folder, so the list from dosyalar() holds only
        // what the test itself caused.
        qputenv("HOME", ev.path().toUtf8());
        // In test mode Qt doesn't read the desktop's user-dirs file, so the desktop and documents
        // folders are the plain "Desktop" and "Documents" under HOME that masaustu() and
        // belgeler() return, whatever the machine's own settings are.
        QStandardPaths::setTestModeEnabled(true);
        sunucu.baglantiKur(oturum.bagc);
        // Comes after baglantiKur(), which fills in the connection to the server itself. Only the
        // port is changed, so that the calls of the windows pass through the relay and are
        // counted.
        oturum.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        // The reference data has an account for this workstation. Tests that need an unknown one
        // put "WS-BASKA" here before they open the window.
        oturum.sbilgi.setBILGISAYARID(QStringLiteral("WS-MUSTERI"));
        oturum.sbilgi.setADI(QStringLiteral("MUSTERI"));
        oturum.sbilgi.setCariAdi(QStringLiteral("DENEME OTO"));
        // Both hooks are process-wide and hold a pointer to this fixture. Only one Deneme can
        // therefore be in use at a time, and it must not be copied or moved.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return mesajYaniti;
        };
        ortamiDegistir()->belgeAc = [this](const QString& yol) { acilanlar << yol; };
    }
    // The hooks outlive the fixture, so they are emptied here. Left in place, the next message or
    // opened document would write into a destroyed object.
    ~Deneme() {
        ortamiDegistir()->mesaj = {};
        ortamiDegistir()->belgeAc = {};
    }
    QString masaustu() const { return ev.filePath(QStringLiteral("Desktop")); }
    QString belgeler() const { return ev.filePath(QStringLiteral("Documents")); }
    // Runs one statement straight on the server's database, past the server. A null `deger` means
    // that the statement has no parameter; an empty string that is not null is still bound to ?1.
    void sql(const std::string& komut, const QString& deger = {}) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, komut);
        if (!deger.isNull()) s.bagla(1, deger);
        s.calistir();
    }
    // The document as the server has it stored, to compare with the saved file byte for byte. The
    // row has to exist, as the result of the step isn't looked at. The bytes are copied out before
    // the query and the database close.
    QByteArray belge(int sirano) {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, "SELECT icerik FROM belgeler WHERE sirano = ?1");
        s.bagla(1, sirano);
        s.adim();
        return QByteArray::fromStdString(std::string(s.blob(0)));
    }
    // The outbox, newest last: kind, subject and fields.
    QList<QJsonObject> giden() {
        appserver::Veritabani db(sunucu.veritabani);
        appserver::Sorgu s(db, "SELECT tur, baslik, alanlar FROM giden_posta ORDER BY sirano");
        QList<QJsonObject> v;
        while (s.adim()) {
            // The stored fields become the object, and the two columns are added under names with
            // a leading underscore, so that they can't be confused with a field the window sent.
            // Text that is no JSON object gives an object with just these two.
            QJsonObject o = QJsonDocument::fromJson(s.qmetin(2).toUtf8()).object();
            o[QStringLiteral("_tur")] = s.qmetin(0);
            o[QStringLiteral("_baslik")] = s.qmetin(1);
            v << o;
        }
        return v;
    }
    // Every file under the home folder, relative to it.
    QStringList dosyalar() const {
        QStringList v;
        // Hidden and system files are asked for by name because the iterator leaves them out
        // otherwise; a stray ".bashrc" or a temporary file with a leading dot would then go
        // unnoticed. Folders themselves are not listed.
        QDirIterator i(ev.path(), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
        while (i.hasNext())
            v << QDir(ev.path()).relativeFilePath(i.next());
        // The iterator promises no order. Expected lists must be in sorted order too before they
        // are compared with this one.
        v.sort();
        return v;
    }
    // A document window for `sirano` on `bag`, shown and run to its end.
    std::unique_ptr<Tbelgeindir> indir(int sirano, const SunucuBaglantisi* bag = nullptr) {
        // The window gets a clone of the connection, so the caller's `bag` or the session's own
        // stays with its owner.
        auto p = std::make_unique<Tbelgeindir>(nullptr, sirano, QStringLiteral("Belge"),
                                               oturum.sbilgi, (bag ? *bag : oturum.bagc).klonla());
        // wait() counts only signals that come after it is called. This relies on the window
        // reporting its end from the event loop and not from inside show().
        QSignalSpy bitti(p.get(), &Tbelgeindir::indirmeBitti);
        p->show();
        // Null after ten seconds without an end, so callers check the pointer before they use it.
        // A failed download also ends with the signal and returns the window, whose texts then
        // tell what happened.
        if (!bitti.wait(10000)) return nullptr;
        return p;
    }
};

// A peer answering every call with one stream: `boyut` announced, `govde` sent (and the
// document's name, for BelgeIndir2).
std::unique_ptr<SahteSunucu> akisSunucusu(qint64 boyut, std::string govde, bool belge) {
    // The handler runs for as long as the peer lives, well after this function has returned, so it
    // captures its values by copy.
    return std::make_unique<SahteSunucu>([=](int soket, const std::string&) {
        // The call's result travels in a header beside the stream. With boyut 5000 it reads
        // [5000,"kisa.pdf",null] for a document and [5000,null] for the program update.
        const std::string sonuc = belge ? "[" + std::to_string(boyut) + ",\"kisa.pdf\",null]"
                                        : "[" + std::to_string(boyut) + ",null]";
        // Content-Length is the true size of `govde`, not `boyut`. The HTTP answer is thus
        // complete even when fewer bytes come than were announced, and only a comparison with the
        // announced size can find the shortage.
        SahteSunucu::yaz(soket,
                         "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                         "Content-Length: " +
                             std::to_string(govde.size()) + "\r\nX-Velmora-Result: " + sonuc +
                             "\r\nConnection: close\r\n\r\n" + govde);
    });
}

// A program that writes its arguments into `kayit` and exits.
QByteArray kaydedenProgram(const QString& kayit) {
    // "$@" keeps each argument whole and printf puts each on a line of its own, so a start with
    // the one argument /silent leaves "/silent\n". The path stands in single quotes in the script
    // and must not contain one itself.
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + kayit.toUtf8() + "'\n";
}

}  // namespace

// Each slot that needs a server makes its own Deneme, so no data passes from one slot to the next
// and they can be run singly. A slot ending in _data fills the rows for the slot of the same name,
// which then runs once for each row.
class TstDosyalar : public QObject {
    Q_OBJECT
  private slots:
    // Runs before the other slots. Numbers formatted through the default locale then get a decimal
    // comma on every machine, as the expected texts have it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    // ---- rules ----

    void guvenliDosyaAdi_data() {
        // The rules seen in the rows: only the part after the last slash or backslash counts, dots
        // and blanks at its end go, and a leading dot or a device name gets a "_" in front. Names
        // with control characters, names that are too long and names with nothing left are
        // refused, not repaired.
        QTest::addColumn<QString>("sunucuAdi");
        QTest::addColumn<QString>("ad");  // null: refused
        QTest::newRow("düz ad") << "Fiyat Listesi 2026.pdf"
                                << "Fiyat Listesi 2026.pdf";
        // No hidden file: a "_" before a leading dot (".bashrc" ran at the next login).
        QTest::newRow("üst klasöre çıkan") << "../../.bashrc"
                                           << "_.bashrc";
        QTest::newRow("nokta dosyası") << ".profile"
                                       << "_.profile";
        // The whole run of dots and blanks at the end goes, not just the last character:
        // "fiyat.pdf. . " loses four characters.
        QTest::newRow("sonda nokta ve boşluk") << "fiyat.pdf. . "
                                               << "fiyat.pdf";
        // Windows reserves such names in any letter case and also with an extension, so "nul.txt"
        // and "COM1.pdf" are changed as well. The comparison is with the whole part before the
        // dot: "CONSOLE.pdf" merely begins with CON and stays as it is.
        QTest::newRow("aygıt adı") << "CON"
                                   << "_CON";
        QTest::newRow("uzantılı aygıt adı") << "nul.txt"
                                            << "_nul.txt";
        QTest::newRow("COM1") << "COM1.pdf"
                              << "_COM1.pdf";
        QTest::newRow("aygıta benzeyen") << "CONSOLE.pdf"
                                         << "CONSOLE.pdf";
        // Trimming leaves nothing of this name. It is refused; no substitute name is made up.
        QTest::newRow("yalnız noktalar") << "..." << QString();
        QTest::newRow("boşluk ve nokta") << " . " << QString();
        // Put together from pieces because a plain string literal would end at the NUL when turned
        // into a QString, and the row would test the name "a".
        QTest::newRow("NUL karakterli")
            << QStringLiteral("a") + QChar(0) + QStringLiteral(".pdf") << QString();
        QTest::newRow("300 karakter") << QString(300, QLatin1Char('b')) << QString();
        QTest::newRow("mutlak yol") << "/etc/passwd"
                                    << "passwd";
        QTest::newRow("ters bölü") << "a\\..\\b"
                                   << "b";
        QTest::newRow("sürücü harfli") << "C:\\Users\\x\\y.xls"
                                       << "y.xls";
        QTest::newRow("satır sonlu") << "a\nb.pdf" << QString();
        QTest::newRow("sekmeli") << "a\tb.pdf" << QString();
        QTest::newRow("boş") << "" << QString();
        QTest::newRow("nokta") << "." << QString();
        // The last part is what counts, and here it is "..". In the next row the slash stands at
        // the end, so the last part is empty; both are refused.
        QTest::newRow("iki nokta") << "belgeler/.." << QString();
        QTest::newRow("klasör") << "belgeler/" << QString();
        // The longest name still taken, and it comes back uncut. One byte more is refused, not
        // shortened.
        QTest::newRow("255 bayt") << QString(255, QLatin1Char('a'))
                                  << QString(255, QLatin1Char('a'));
        QTest::newRow("256 bayt") << QString(256, QLatin1Char('a')) << QString();
        // The limit is counted in UTF-8 bytes and not in characters: 128 times "ş" at two bytes
        // each makes 256, one over, although the string is only 128 characters long.
        QTest::newRow("Türkçe 256 bayt") << QString(128, QChar(u'ş')) << QString();
    }
    void guvenliDosyaAdi() {
        QFETCH(QString, sunucuAdi);
        QFETCH(QString, ad);
        const auto sonuc = velmora::guvenliDosyaAdi(sunucuAdi);
        // A null `ad` stands for a refusal, so this compares whether there is a result at all. The
        // value is read only when there is one, since an empty optional must not be dereferenced.
        QCOMPARE(sonuc.has_value(), !ad.isNull());
        if (sonuc) QCOMPARE(*sonuc, ad);
    }

    void aktarimBilgisi_data() {
        QTest::addColumn<qint64>("alinan");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<QString>("metin");
        // 1024 bytes are about 0,001 Mb, so a small file shows 0,00 on both sides while the
        // percentage still works from the bytes.
        QTest::newRow("başta") << qint64(0) << qint64(1024) << "Bilgi: %0  İndirilen: 0,00/0,00 Mb";
        // A megabyte is 1048576 bytes here: 1572864 divided by it is 1,50 and 3145728 is 3,00.
        QTest::newRow("yarısı") << qint64(1572864) << qint64(3145728)
                                << "Bilgi: %50  İndirilen: 1,50/3,00 Mb";
        // 99,9 percent is shown as 99. Rounding to the nearest would show 100 while a byte is
        // still to come.
        QTest::newRow("aşağı yuvarlanır")
            << qint64(999) << qint64(1000) << "Bilgi: %99  İndirilen: 0,00/0,00 Mb";
        // 2147483648 is one more than a signed 32-bit number holds, and the percentage multiplies
        // further, so the sums have to be done in 64 bits. The megabytes come out as 2048,00 and
        // not as 2.048,00.
        QTest::newRow("2 GB, binlik ayırıcısız") << qint64(2147483648) << qint64(2147483648)
                                                 << "Bilgi: %100  İndirilen: 2048,00/2048,00 Mb";
    }
    void aktarimBilgisi() {
        QFETCH(qint64, alinan);
        QFETCH(qint64, boyut);
        QFETCH(QString, metin);
        QCOMPARE(velmora::aktarimBilgisi(alinan, boyut), metin);
    }

    void calistirilabilir_data() {
        // Either sign is enough to make a file a program: the ending of its name, in any letter
        // case, or its first bytes. The rows with an ending hold harmless contents, and the last
        // three have a harmless name, so each sign is tested by itself.
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<bool>("program");
        QTest::newRow("PDF") << "a.pdf" << QByteArray("%PDF-1.4\n") << false;
        // The length is given because the bytes include a NUL; without it the array would end
        // there.
        QTest::newRow("Excel") << "a.xls" << QByteArray("\x09\x08\x08\x00", 4) << false;
        QTest::newRow("metin") << "a.txt" << QByteArray("Sipariş saatleri\r\n") << false;
        QTest::newRow(".exe") << "kur.exe" << QByteArray("x") << true;
        QTest::newRow(".EXE büyük harf") << "KUR.EXE" << QByteArray("x") << true;
        QTest::newRow(".sh") << "a.sh" << QByteArray("echo") << true;
        QTest::newRow(".desktop") << "a.desktop" << QByteArray("[Desktop Entry]") << true;
        QTest::newRow(".bat") << "a.bat" << QByteArray("@echo off") << true;
        QTest::newRow(".cmd") << "a.cmd" << QByteArray("x") << true;
        QTest::newRow(".js") << "a.js" << QByteArray("x") << true;
        QTest::newRow(".jar") << "a.jar" << QByteArray("PK\x03\x04") << true;
        QTest::newRow(".AppImage") << "a.AppImage" << QByteArray("x") << true;
        QTest::newRow("betik başı, PDF adı")
            << "fatura.pdf" << QByteArray("#!/bin/sh\nrm -rf ~") << true;
        // The literal is split after \x7f because E is a hexadecimal digit: written in one piece,
        // the escape would take it in as well.
        QTest::newRow("ELF başı") << "resim.jpg"
                                  << QByteArray(
                                         "\x7f"
                                         "ELF\x02\x01")
                                  << true;
        QTest::newRow("MZ başı") << "belge.doc" << QByteArray("MZ\x90\x00", 4) << true;
    }
    void calistirilabilir() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(bool, program);
        QTemporaryDir d;
        QFile f(d.filePath(ad));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        // Closed before the check so that the bytes are on disk when the function opens the file
        // by its name.
        f.close();
        QCOMPARE(calistirilabilirDosya(f.fileName()), program);
    }

    void virgulluMetin_data() {
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("metin");
        // Lines are joined with commas. A line with a blank, a comma, a quotation mark or a tab
        // goes in quotation marks, and "Merhaba" without any of these stays bare.
        QTest::newRow("ikinci satırda boşluk") << "Merhaba\nsipariş durumu"
                                               << "Merhaba,\"sipariş durumu\"";
        // Marks inside a line are doubled: the second line "x" with its own marks becomes two
        // marks, x and two marks, and the outer pair makes three on each side.
        QTest::newRow("virgül ve tırnak") << "a,b\n\"x\""
                                          << "\"a,b\",\"\"\"x\"\"\"";
        // An empty line in between keeps its place as an empty item, while a line break at the
        // very end adds none, as the next row shows.
        QTest::newRow("boş satır arada") << "a\n\nb"
                                         << "a,,b";
        QTest::newRow("sonda satır sonu") << "tek\n"
                                          << "tek";
        QTest::newRow("sekme") << "a\tb"
                               << "\"a\tb\"";
        QTest::newRow("boş") << ""
                             << "";
    }
    void virgulluMetin() {
        QFETCH(QString, govde);
        // The text goes through metinSatirlari() first, so these rows hold for the splitting and
        // the joining together.
        QFETCH(QString, metin);
        QCOMPARE(velmora::virgulluMetin(metinSatirlari(govde)), metin);
    }

    // ---- documents ----

    void belgeIndir_data() {
        QTest::addColumn<int>("sirano");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("varOlan");
        QTest::newRow("PDF") << 1 << "Fiyat Listesi 2026.pdf" << false;
        QTest::newRow("Excel") << 4 << "Fiyat Listesi 2026.xls" << false;
        // A size that 1024 divides evenly has no short last block, so a read loop that waits for
        // one would not end, or would end one block wrong.
        QTest::newRow("1024'ün tam katı") << 6 << "Teslim Süreleri.csv" << false;
        // A file of that name is kept: the document takes "name (2).ext" and says so.
        QTest::newRow("var olanın yanına") << 5 << "Sipariş Saatleri.txt" << true;
    }
    void belgeIndir() {
        QFETCH(int, sirano);
        QFETCH(QString, ad);
        QFETCH(bool, varOlan);
        Deneme d;
        const QString yol = QDir(d.masaustu()).filePath(ad);
        // The desktop folder is made here only for the row that needs a file in it. In the other
        // rows the home folder is empty and the download has to create the folder itself.
        if (varOlan) {
            QDir().mkpath(d.masaustu());
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            // Contents that no document has, so a file that was overwritten, cut or appended to
            // would show in the comparison further down.
            eski.write(QByteArray(100000, 'x'));
        }
        auto p = d.indir(sirano);
        QVERIFY(p);
        const QString kaydedilen = varOlan ? QStringLiteral("Sipariş Saatleri (2).txt") : ad;
        const QString yeniYol = QDir(d.masaustu()).filePath(kaydedilen);
        QFile f(yeniYol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compared with the bytes in the database, not with a copy kept in the test, so a change
        // of the reference documents needs no change here.
        QCOMPARE(f.readAll(), d.belge(sirano));
        // Opened exactly once, and under the name it was finally saved with.
        QCOMPARE(d.acilanlar, QStringList{yeniYol});
        QCOMPARE(p->result(), int(QDialog::Accepted));
        QCOMPARE(p->sLabel1->text(),
                 QStringLiteral("Belge: ") + kaydedilen + "\nMasaüstüne\nİndirildi");
        QVERIFY(p->indirildi);
        // No temporary file left; the user's file untouched beside the new one.
        QStringList beklenen{"Desktop/" + kaydedilen};
        if (varOlan) {
            beklenen << "Desktop/" + ad;
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::ReadOnly));
            QCOMPARE(eski.readAll(), QByteArray(100000, 'x'));
            // The message appears only when the file got another name than the server's, because
            // the user would look for it under the old one. In the plain case the window says
            // enough.
            QCOMPARE(d.mesajlar.size(), 1);
            QCOMPARE(d.mesajlar[0].metin,
                     QStringLiteral("Belge kaydedildi: ") + QDir::toNativeSeparators(yeniYol));
        } else {
            QVERIFY(d.mesajlar.isEmpty());
        }
        // Put in the order dosyalar() gives. "Sipariş Saatleri (2).txt" sorts before "Sipariş
        // Saatleri.txt", as a blank comes before a dot.
        beklenen.sort();
        QCOMPARE(d.dosyalar(), beklenen);
    }

    // The server's description and file name show as plain text: markup in them loads no
    // local file and opens no link.
    void sunucuMetniDuzMetin() {
        Deneme d;
        const QString aciklama =
            QStringLiteral("<img src=\"file:///etc/passwd\"><a href=\"x\">y</a>");
        Tbelgeindir p(nullptr, 1, aciklama, d.oturum.sbilgi, d.oturum.bagc.klonla());
        // A QLabel left at its default guesses the format from the text and would render this
        // description as rich text. The windows are only built and never shown here, as the format
        // is set by then.
        QCOMPARE(p.sLabel1->textFormat(), Qt::PlainText);
        QVERIFY(p.sLabel1->text().contains(aciklama));
        QCOMPARE(p.bilgi->textFormat(), Qt::PlainText);
        Tacilisreklam r;
        QCOMPARE(r.Label1->textFormat(), Qt::PlainText);
        QCOMPARE(r.Label2->textFormat(), Qt::PlainText);
    }

    void bosBelge() {
        Deneme d;
        // Row 7 is a document without contents. It counts as downloaded, yet no file is made and
        // nothing is opened; the window stays up with its panel until Button1 accepts it.
        auto p = d.indir(7);
        QVERIFY(p);
        QVERIFY(p->bilgi->text().isEmpty());
        QVERIFY(!p->Panel1->isHidden());
        QVERIFY(p->indirildi);
        QVERIFY(p->isVisible());
        QVERIFY(d.dosyalar().isEmpty());
        QVERIFY(d.acilanlar.isEmpty());
        p->Button1->click();
        QCOMPARE(p->result(), int(QDialog::Accepted));
    }

    void eksikBelge() {
        // 5000 bytes announced, 3000 sent: nothing saved, not even a part.
        Deneme d;
        // The HTTP answer is complete with its 3000 bytes, so the window can see the shortage only
        // from the announced 5000.
        auto sahte = akisSunucusu(5000, std::string(3000, 'a'), true);
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        // All the settings of the real server are kept except the port, which leads to the
        // scripted peer. The number 1 asked for below doesn't matter, since the peer gives every
        // call the same answer.
        bag.Params[QStringLiteral("Port")] = QString::number(sahte->port());
        auto p = d.indir(1, &bag);
        QVERIFY(p);
        QCOMPARE(p->bilgi->text(), QStringLiteral("Belge İndirimede Hata"));
        QVERIFY(!p->Panel1->isHidden());
        // The list includes hidden files, so a temporary file left behind by the broken download
        // would fail this too.
        QVERIFY(d.dosyalar().isEmpty());
        QVERIFY(d.acilanlar.isEmpty());
    }

    void baglantiYok() {
        Deneme d;
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        // Nothing is expected to listen on port 1, so the connection is refused at once and the
        // test need not wait for a timeout.
        bag.Params[QStringLiteral("Port")] = QStringLiteral("1");
        auto p = d.indir(1, &bag);
        QVERIFY(p);
        // Only the beginning is compared, because the rest of the text comes from the system and
        // differs between machines.
        QVERIFY2(p->bilgi->text().startsWith(QStringLiteral("Hata: SunucuHatasi: ")),
                 qPrintable(p->bilgi->text()));
        QVERIFY(!p->Panel1->isHidden());
    }

    void sunucununDosyaAdi_data() {
        // The same rules as in guvenliDosyaAdi(), now through the whole way from the server's
        // record to the file on disk. Paths are relative to the home folder, as dosyalar() gives
        // them.
        QTest::addColumn<QString>("sunucuAdi");
        QTest::addColumn<QString>("kaydedilen");  // null: refused
        QTest::newRow("../../.bashrc") << "../../.bashrc"
                                       << "Desktop/_.bashrc";
        QTest::newRow(".profile") << ".profile"
                                  << "Desktop/_.profile";
        QTest::newRow("CON.pdf") << "CON.pdf"
                                 << "Desktop/_CON.pdf";
        QTest::newRow("/etc/passwd") << "/etc/passwd"
                                     << "Desktop/passwd";
        QTest::newRow("a\\..\\b") << "a\\..\\b"
                                  << "Desktop/b";
        QTest::newRow("satır sonlu") << "a\nb.pdf" << QString();
        QTest::newRow("..") << ".." << QString();
    }
    void sunucununDosyaAdi() {
        QFETCH(QString, sunucuAdi);
        QFETCH(QString, kaydedilen);
        Deneme d;
        // Changed in the database before the window asks, so the name comes through the server
        // like any other.
        d.sql("UPDATE belgeler SET adi = ?1 WHERE sirano = 1", sunucuAdi);
        auto p = d.indir(1);
        QVERIFY(p);
        if (kaydedilen.isNull()) {
            QVERIFY2(p->bilgi->text().startsWith(QStringLiteral("Hata: DosyaAdiHatasi: ")),
                     qPrintable(p->bilgi->text()));
            // The refused name may contain a line break itself; the message must not carry it into
            // the label.
            QVERIFY(!p->bilgi->text().contains(QLatin1Char('\n')));
            // The heading says it failed, and the long reason wraps whole inside the window
            // (it was cut at the window's fixed width).
            QVERIFY(p->sLabel1->text().endsWith(QStringLiteral("İndirilemedi")));
            QVERIFY(p->bilgi->wordWrap());
            // The height the wrapped text needs at the label's present width has to fit into the
            // height the label has. This holds only once the window has been shown and laid out,
            // which indir() has done.
            QVERIFY(p->bilgi->heightForWidth(p->bilgi->width()) <= p->bilgi->height());
            QCOMPARE(p->ProgressBar1->value(), 0);
            QVERIFY(d.dosyalar().isEmpty());
            QVERIFY(d.acilanlar.isEmpty());
        } else {
            // Nothing anywhere but the one file on the desktop.
            QCOMPARE(d.dosyalar(), QStringList{kaydedilen});
            QCOMPARE(d.acilanlar, QStringList{d.ev.filePath(kaydedilen)});
        }
    }

    // Where the desktop folder is the home folder (XDG_DESKTOP_DIR="$HOME/"), nothing is
    // written into the home folder itself: the documents folder's "Velmora" folder takes it.
    // A name taken there already gets "(2)"; the user's file is never replaced.
    void evKlasorunaYazilmaz() {
        Deneme d;
        // The desktop's user-dirs file is read outside Qt's test mode only.
        QStandardPaths::setTestModeEnabled(false);
        // Kept to be put back below. The variable has to lead to the test's own folder, or Qt
        // would read the user-dirs file of whoever runs the tests.
        const QByteArray ayarlar = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", d.ev.filePath(QStringLiteral(".config")).toUtf8());
        // The checks below return from the function when they fail, so the settings are put back
        // by a destructor and not by lines at the end; the slots after this one count on test
        // mode. A variable that was not set comes back as an empty one, which Qt treats the same.
        struct Geri {
            QByteArray ayarlar;
            ~Geri() {
                qputenv("XDG_CONFIG_HOME", ayarlar);
                QStandardPaths::setTestModeEnabled(true);
            }
        } geri{ayarlar};
        QDir().mkpath(d.ev.filePath(QStringLiteral(".config")));
        {
            // The block closes the file, and so writes it out, before the first question for the
            // desktop folder reads it.
            QFile dizinler(d.ev.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(dizinler.open(QIODevice::WriteOnly));
            dizinler.write("XDG_DESKTOP_DIR=\"$HOME/\"\n");
        }
        // Checks the premise before the download: the desktop really is the home folder now. The
        // entry ends in a slash, so both sides are cleaned before they are compared.
        QCOMPARE(QDir::cleanPath(MasaustuKlasoru()), QDir::cleanPath(d.ev.path()));
        QCOMPARE(IndirmeKlasoru(), QDir(d.belgeler()).filePath(QStringLiteral("Velmora")));
        d.sql("UPDATE belgeler SET adi = ?1 WHERE sirano = 1", QStringLiteral(".profile"));
        auto p = d.indir(1);
        QVERIFY(p);
        // Without the detour and the "_", the document would now be the file a login shell runs.
        QVERIFY(!QFile::exists(d.ev.filePath(QStringLiteral(".profile"))));
        QCOMPARE(d.acilanlar,
                 QStringList{d.ev.filePath(QStringLiteral("Documents/Velmora/_.profile"))});
        // Again: the first one stays, the second is "_ (2).profile".
        d.acilanlar.clear();
        // The old window is still there while the new one downloads and is released only by this
        // assignment.
        p = d.indir(1);
        QVERIFY(p);
        // The number goes before the extension. In "_.profile" the stem is just "_" and the
        // extension "profile", which gives "_ (2).profile".
        QCOMPARE(d.acilanlar,
                 QStringList{d.ev.filePath(QStringLiteral("Documents/Velmora/_ (2).profile"))});
        QCOMPARE(d.dosyalar(),
                 (QStringList{".config/user-dirs.dirs", "Documents/Velmora/_ (2).profile",
                              "Documents/Velmora/_.profile"}));
    }

    // A name the user's desktop already holds: "../../kacak.txt" once replaced "kacak.txt".
    void varOlanDosyaKorunur() {
        Deneme d;
        QDir().mkpath(d.masaustu());
        QFile kacak(QDir(d.masaustu()).filePath(QStringLiteral("kacak.txt")));
        QVERIFY(kacak.open(QIODevice::WriteOnly));
        kacak.write("kullanıcının");
        // Closed so that the text is on disk before the download. The same object is opened again
        // by its name afterwards, so it would read a file that had been put in its place.
        kacak.close();
        d.sql("UPDATE belgeler SET adi = ?1 WHERE sirano = 1", QStringLiteral("../../kacak.txt"));
        auto p = d.indir(1);
        QVERIFY(p);
        QVERIFY(kacak.open(QIODevice::ReadOnly));
        QCOMPARE(kacak.readAll(), QByteArray("kullanıcının"));
        // The path parts of the server's name are dropped first and only then is the name looked
        // up on the desktop: "../../kacak.txt" becomes "kacak.txt", which is taken, and so "kacak
        // (2).txt".
        QCOMPARE(d.dosyalar(), (QStringList{"Desktop/kacak (2).txt", "Desktop/kacak.txt"}));
    }

    // Where nothing can open the saved document, the user is told where it is.
    void acacakProgramYok() {
        Deneme d;
        // Without the hook the program uses its real way of opening a document, which is what this
        // test is about.
        ortamiDegistir()->belgeAc = {};
        const QByteArray yollar = qgetenv("PATH");
        qputenv("PATH", d.ev.path().toUtf8());  // no xdg-open to be found
        auto p = d.indir(1);
        // Put back before the first check, because a failed check returns from the function and
        // the slots after it would run with a PATH that finds nothing.
        qputenv("PATH", yollar);
        QVERIFY(p);
        const QString yol = QDir(d.masaustu()).filePath(QStringLiteral("Fiyat Listesi 2026.pdf"));
        QVERIFY(QFile::exists(yol));
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, acilamadiMetni(yol));
    }

    void programAcilmaz_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        // One row for each sign by which a program is known: the ending of the name, and the first
        // bytes under a harmless name.
        QTest::newRow("adından") << "kurulum.exe" << QByteArray("MZ....");
        QTest::newRow("başından") << "fatura.pdf" << QByteArray("#!/bin/sh\necho\n");
    }
    void programAcilmaz() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        Deneme d;
        // The name goes in through sql(), the contents through a query of their own below, since
        // they must be bound as a blob and sql() binds text.
        d.sql("UPDATE belgeler SET adi = ?1 WHERE sirano = 2", ad);
        {
            appserver::Veritabani db(d.sunucu.veritabani);
            appserver::Sorgu(db, "UPDATE belgeler SET icerik = ?1 WHERE sirano = 2")
                .baglaBlob(1, icerik.toStdString())
                .calistir();
        }
        auto p = d.indir(2);
        QVERIFY(p);
        const QString yol = QDir(d.masaustu()).filePath(ad);
        QVERIFY(QFile::exists(yol));
        // The file is kept, as the user asked for it, but it is not opened. A warning with its
        // path takes the place of opening, and the file has no right to be executed.
        QVERIFY(d.acilanlar.isEmpty());
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].tur, int(mtUyari));
        QVERIFY2(d.mesajlar[0].metin.contains(yol), qPrintable(d.mesajlar[0].metin));
        QVERIFY(!(QFile::permissions(yol) & (QFileDevice::ExeOwner | QFileDevice::ExeUser)));
    }

    void dosyaSekmesi() {
        Deneme d;
        QWidget pencere;
        QStringList basliklar;
        SekmeOrtami o;
        o.pencere = &pencere;
        o.sayfa = new QWidget(&pencere);
        o.oturum = &d.oturum;
        // The tab reports its title through this function. It refers to `basliklar`, which is
        // declared before the tab and so outlives it.
        o.basligiYaz = [&](const QString& b) { basliklar << b; };
        DosyaSekmesi s(o);
        // Called once the tab has built its grid in the window, and kept in a variable so that the
        // checking goes on through every load until the end of the test.
        const auto denetciler = modelleriDenetle(pencere);
        pencere.resize(900, 600);
        o.sayfa->resize(900, 600);
        pencere.show();
        QSignalSpy bitti(s.yukleme, &SekmeYukleme::bitti);
        s.goster();
        QVERIFY(bitti.wait(10000));
        // The number before the equals sign is the count of documents, the same seven the model
        // has below.
        QCOMPARE(basliklar, QStringList{"7=Dosyalar"});
        auto* g = s.cxgriddosyalar;
        QCOMPARE(g->model()->rowCount(), 7);
        QVERIFY(g->isColumnHidden(0) && g->isColumnHidden(3));
        QCOMPARE(g->columnWidth(1), 679);
        QCOMPARE(g->columnWidth(2), 113);
        QCOMPARE(g->rowHeight(0), 45);

        // "Hayır" opens nothing.
        g->setCurrentIndex(g->model()->index(2, 1));
        // Set before the click, because the question is answered inside the call and the result
        // can be checked as soon as it returns.
        d.mesajYaniti = mrHayir;
        s.cxGridDBTableViewdosyalarBUTTONPropertiesButtonClick();
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin,
                 QStringLiteral("Belge: Kampanya Broşürü\r\nİndirmek İstiyor musunuz ?"));
        QCOMPARE(d.mesajlar[0].dugmeler, kEvetHayir);
        QCOMPARE(d.mesajlar[0].odak, int(mbEvet));
        QVERIFY(d.dosyalar().isEmpty());

        // "Evet", here by Enter on the row: the window downloads and opens the document.
        d.mesajYaniti = mrEvet;
        // Keys and focus go to the active window only, so the test waits for that before it
        // presses Enter.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        // Checked without any waiting: the key press returns only when the download window has
        // finished, so the file is already there and opened.
        QCOMPARE(d.dosyalar(), QStringList{"Desktop/Kampanya Broşürü.pdf"});
        QCOMPARE(d.acilanlar.size(), 1);

        // Every showing loads again; an empty list is "0=Dosyalar".
        d.sql("DELETE FROM belgeler");
        s.goster();
        // The same spy serves again, as wait() looks for one more signal and not for the first.
        QVERIFY(bitti.wait(10000));
        QCOMPARE(basliklar.last(), QStringLiteral("0=Dosyalar"));
        QCOMPARE(g->model()->rowCount(), 0);
    }

    // ---- the program update ----

    // The update takes only a release signed with the dealer's key that names this program,
    // a newer version and the package that follows; an old release replayed, another
    // program's, a package that is not the one named, a changed or missing signature are
    // refused with their reason, and nothing is left or run.
    void guncelleme_data() {
        // `bozma` names what is changed on the way, and `mesaj` is the text the window must then
        // show. The texts tell which check refused: the signature, the package, the version or the
        // program's name.
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QString>("mesaj");  // empty: installed and started
        const QString imza = QStringLiteral(
            "Yeni sürümün imzası doğrulanamadı: program kaydedilmedi ve başlatılmadı.");
        const QString uyusmuyor = QStringLiteral(
            "Paket imzalı bildirgesiyle uyuşmuyor: program kaydedilmedi ve başlatılmadı.");
        QTest::newRow("geçerli imza") << ""
                                      << "";
        // The changed byte decides the message. One in the signed header breaks the signature; one
        // in the package leaves the signature valid, and the package no longer matches the
        // manifest it came with.
        QTest::newRow("başlıkta bir bayt değişmiş") << "bayt" << imza;
        QTest::newRow("pakette bir bayt değişmiş") << "paketbayti" << uyusmuyor;
        QTest::newRow("imza yok") << "imzasiz" << imza;
        QTest::newRow("başka anahtar") << "anahtar" << imza;
        QTest::newRow("eksik") << "eksik"
                               << "Dosya İndirimede Hata";
        // Version 2 against version 2: an equal version is refused just as an older one is.
        QTest::newRow("eski sürüm yeniden") << "eski"
                                            << "Sunucunun verdiği sürüm (2) bu programdan (2) "
                                               "yeni değil: eski sürüm kurulmadı.";
        QTest::newRow("başka program") << "baskaprogram"
                                       << "Sunucunun verdiği paket bu programın değil: program "
                                          "kaydedilmedi ve başlatılmadı.";
        QTest::newRow("başka paket") << "baskapaket" << uyusmuyor;
    }
    void guncelleme() {
        QFETCH(QString, bozma);
        QFETCH(QString, mesaj);
        Deneme d;
        // The only sign that the package ran. The package writes this file itself, so its absence
        // at the end shows that nothing was started.
        const QString kayit = d.ev.filePath(QStringLiteral("argumanlar.txt"));
        const QByteArray program = kaydedenProgram(kayit);
        // Lies in the home folder and not in the documents folder, which has to be empty after a
        // refused update.
        QFile paket(d.ev.filePath(QStringLiteral("paket.sh")));
        QVERIFY(paket.open(QIODevice::WriteOnly));
        paket.write(program);
        paket.close();
        // A server of its own that serves this package as its release 3.
        QTemporaryDir veri;
        const std::string db = deneme::veritabaniKopyasi(DenemeSunucusu::sablon(300), veri,
                                                         QStringLiteral("guncelleme"));
        appserver::ReferansAyarlari a;
        // Port 0 lets the system pick a free one, and bagla() returns which. The number is
        // therefore known only after binding.
        a.ag.port = 0;
        a.veritabani = db;
        a.anahtarDosyasi = veri.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        a.guncellemePaketi = paket.fileName().toStdString();
        a.programSurumu = 3;
        auto sunucu = std::make_unique<appserver::ReferansSunucu>(a);
        const int port = sunucu->sunucu().bagla();
        sunucu->sunucu().arkaPlanda();
        // Stops the server's background thread on every way out, including a failed check. It is
        // declared after `sunucu`, so it runs while the server object still exists.
        struct Durdur {
            appserver::ReferansSunucu* s;
            ~Durdur() { s->sunucu().durdur(); }
        } durdur{sunucu.get()};
        // The public key as the server hands it out, decoded from its text form. The window gets
        // this one, except in the row that replaces it with a stranger's.
        QByteArray anahtar = acikAnahtarCoz(sunucu->guncellemeAnahtari());
        QCOMPARE(anahtar.size(), kAcikAnahtarBoyutu);
        // The dealer's key, for releases made by the test.
        const QByteArray gizli =
            appserver::imzaAnahtariYukle(veri.filePath(QStringLiteral("guncelleme-anahtari")))
                .gizli;

        // The stream as a peer sends it: the server's, or changed on the way.
        std::unique_ptr<AktaranSunucu> aktaran;
        std::unique_ptr<SahteSunucu> sahte;
        // The port the window will be sent to. It stays the real server's for a valid release and
        // for the row with another key, where the stream itself is in order.
        int hedef = port;
        // Sets up a peer that sends `govde` in place of the server's release. Without `duyurulan`
        // the true size is announced; -1 stands for that, since 0 could be a real size.
        auto sahteSurum = [&](const QByteArray& govde, qint64 duyurulan = -1) {
            sahte =
                akisSunucusu(duyurulan < 0 ? govde.size() : duyurulan, govde.toStdString(), false);
            hedef = sahte->port();
        };
        if (bozma == QLatin1String("bayt") || bozma == QLatin1String("paketbayti")) {
            const bool basta = bozma == QLatin1String("bayt");
            aktaran = std::make_unique<AktaranSunucu>(
                port, AktaranSunucu::Donusum([basta](const std::string&, std::string& cevap) {
                    // The blank line ending the HTTP headers is four bytes long, so 20 past its
                    // start is the 17th byte of the body, within the release's header. The third
                    // byte from the end belongs to the package. Flipping one bit keeps the length,
                    // so nothing but the contents can give the change away.
                    cevap[basta ? cevap.find("\r\n\r\n") + 20 : cevap.size() - 3] ^= 0x01;
                    return AktaranSunucu::Yanit::Ilet;
                }));
            hedef = aktaran->port();
        } else if (bozma == QLatin1String("imzasiz")) {
            // The bare package with no header before it, so there is no signature to check.
            sahteSurum(program);
        } else if (bozma == QLatin1String("eksik")) {
            // The last 20 bytes are held back while the full size is announced. This ends as an
            // incomplete download, before the signature is judged.
            const QByteArray surum = surumDosyasi(gizli, 3, program);
            sahteSurum(surum.left(surum.size() - 20), surum.size());
        } else if (bozma == QLatin1String("anahtar")) {
            // The release is properly signed and comes straight from the server, but the window
            // holds the public half of another pair.
            anahtar = ImzaAnahtarCifti::uret().acik;
        } else if (bozma == QLatin1String("eski")) {
            // A release the dealer really signed once, for the version now running.
            sahteSurum(surumDosyasi(gizli, 2, program));
        } else if (bozma == QLatin1String("baskaprogram")) {
            // Signed with the right key and new enough; only the program's name in the manifest
            // differs.
            sahteSurum(surumDosyasi(gizli, 3, program, QStringLiteral("baska")));
        } else if (bozma == QLatin1String("baskapaket")) {
            // A manifest for one package followed by another of the same size.
            QByteArray surum = surumDosyasi(gizli, 3, program);
            // Overwrites exactly the package at the end and leaves the signed header alone. The
            // size stays the same, so a check of the length would not find it.
            surum.replace(surum.size() - program.size(), program.size(),
                          QByteArray(program.size(), '#'));
            sahteSurum(surum);
        }
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        bag.Params[QStringLiteral("Port")] = QString::number(hedef);

        Tdosyaindir p(nullptr, bag, 3, anahtar);
        // The last line gives the offered version and then the running one, 3 and 2.
        QCOMPARE(p.sLabel1->text(),
                 QStringLiteral("TALVEKOR Online Sipariş (Velmora) Programının\nYeni versiyonu "
                                "indirilecektir\nLütfen Bekleyiniz...!\nVersion: 3-2"));
        QSignalSpy bitti(&p, &Tdosyaindir::indirmeBitti);
        p.show();
        QVERIFY(bitti.wait(10000));
        const QString hedefYol = QDir(d.belgeler()).filePath(kGuncellemeDosyasi);
        if (mesaj.isEmpty()) {
            QCOMPARE(p.result(), int(QDialog::Accepted));
            QVERIFY(QFileInfo(hedefYol).isExecutable());
            // The program runs as a process of its own, so its file comes some time after the
            // window has closed. The shell creates the file before it writes to it, which is why
            // the size is checked too.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kayit) && QFileInfo(kayit).size() > 0, 10000);
            QFile f(kayit);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("/silent\n"));
            return;
        }
        QVERIFY2(p.isVisible(), qPrintable(p.bilgi->text()));
        // 0 because the window was neither accepted nor closed: after a refusal it stays up with
        // the reason.
        QCOMPARE(p.result(), 0);
        QCOMPARE(p.bilgi->text(), mesaj);
        // The heading says it failed, and "Kapat" closes the window.
        QCOMPARE(p.sLabel1->text(), QStringLiteral("Güncelleme yapılamadı"));
        QCOMPARE(p.ProgressBar1->value(), 0);
        QVERIFY(p.Button1->isVisible());
        // Nothing was left, executable or not, and nothing ran.
        QVERIFY(!QFile::exists(hedefYol));
        QCOMPARE(QDir(d.belgeler()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // A program started by mistake would need a moment to write its file. Without this pause
        // the check below could pass just because it came too early.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(kayit));
        p.Button1->click();
        QVERIFY(!p.isVisible());
    }

    // A reported version not above the running one is not even fetched.
    void eskiSurumIndirilmez() {
        Deneme d;
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        bag.Params[QStringLiteral("Port")] = QString::number(d.aktaran.port());
        // Version 1 against the running 2. The key is valid in form but is never needed, as the
        // version is judged before anything is fetched.
        Tdosyaindir p(nullptr, bag, 1, ImzaAnahtarCifti::uret().acik);
        p.show();
        QTRY_VERIFY(!p.bilgi->text().isEmpty());
        QCOMPARE(p.bilgi->text(), QStringLiteral("Sunucunun bildirdiği sürüm (1) bu programdan (2) "
                                                 "yeni değil: güncelleme yapılmadı."));
        // Counted at the relay: the call for the package never left.
        QCOMPARE(d.aktaran.sayi("DosyaIndir"), 0);
        QVERIFY(p.Button1->isVisible());
    }

    void anahtarsizGuncellemeIndirilmez() {
        Deneme d;
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        bag.Params[QStringLiteral("Port")] = QString::number(d.aktaran.port());
        // With an empty key no signature could be checked, so the window gives its reason without
        // fetching the package, even though version 3 is newer.
        Tdosyaindir p(nullptr, bag, 3, QByteArray());
        p.show();
        QTRY_VERIFY(!p.bilgi->text().isEmpty());
        QVERIFY(p.bilgi->text().contains(QStringLiteral("anahtarı yok")));
        QCOMPARE(d.aktaran.sayi("DosyaIndir"), 0);
    }

    void guncellemeEtkinlesinceYeniden() {
        // A failed download is tried again each time the window becomes active again.
        Deneme d;
        SunucuBaglantisi bag;
        d.sunucu.baglantiKur(bag);
        bag.Params[QStringLiteral("Port")] = QString::number(d.aktaran.port());
        Tdosyaindir p(nullptr, bag, 3, ImzaAnahtarCifti::uret().acik);  // a key it won't match
        QSignalSpy bitti(&p, &Tdosyaindir::indirmeBitti);
        p.show();
        QVERIFY(bitti.wait(10000));
        // The count is taken after the first attempt and only a rise is looked for below, so it
        // doesn't matter how many calls one attempt makes.
        const int ilk = d.aktaran.sayi("DosyaIndir");
        QVERIFY(ilk >= 1);
        // Another window has to take the activation first, as a window that is already active
        // would not get the change that starts the new attempt.
        QWidget baska;
        baska.show();
        baska.activateWindow();
        QTRY_VERIFY(baska.isActiveWindow());
        p.activateWindow();
        QTRY_VERIFY(p.isActiveWindow());
        QTRY_VERIFY(d.aktaran.sayi("DosyaIndir") > ilk);
        // Waits for the second attempt to end, so that the window and the server are not torn down
        // in the middle of it.
        QTRY_VERIFY(!p.calisiyor());
    }

    // ---- mail ----

    void mailKontrol_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        // Only blanks count as empty, in the subject as in the text, where a body made of nothing
        // but blank lines is refused as well.
        QTest::newRow("boşluk başlık") << "   "
                                       << "metin"
                                       << "Lütfen Başlık Giriniz !"
                                       << "baslik";
        QTest::newRow("boş satırlı gövde") << "Konu"
                                           << "\n  \n\n"
                                           << "Lütfen Konu Giriniz !"
                                           << "konu";
    }
    void mailKontrol() {
        QFETCH(QString, baslik);
        QFETCH(QString, govde);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        Deneme d;
        Tmailform p;
        p.Ac(d.oturum.bagc, d.oturum.sbilgi);
        p.show();
        // focusWidget() is null unless a window of the program is active, so the check of the
        // focus below depends on this.
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.baslik->setText(baslik);
        p.konu->setPlainText(govde);
        p.Button2->click();
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, mesaj);
        QCOMPARE(d.mesajlar[0].tur, int(mtUyari));
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QVERIFY(p.Button2->isEnabled());
        // Gives a call sent by mistake the time to reach the relay before the count is read.
        QTest::qWait(100);
        QCOMPARE(d.aktaran.sayi("MailGonserCariNormal"), 0);
    }

    // The mail's text as the server gets it (its lines joined) stops at the server's 4,000:
    // what is left shows, and an edit past it is undone (it used to be refused by the server
    // after sending, with only "Mail Göndermede Hata").
    void mailSiniri() {
        Tmailform p;
        QCOMPARE(p.kalan->text(), QStringLiteral("Kalan: 4000 karakter"));
        // No server is needed here, as the limit is kept while typing. 3995 letters without blanks
        // go as they are, which leaves 4000 - 3995 = 5.
        p.konu->setPlainText(QString(3995, u'x'));
        QCOMPARE(p.kalan->text(), QStringLiteral("Kalan: 5 karakter"));
        // "a,b" on a line of its own goes as ',"a,b"': six more, one too many.
        QTextCursor c = p.konu->textCursor();
        // setPlainText() leaves the cursor at the start. The insertions have to come at the end to
        // form a new last line.
        c.movePosition(QTextCursor::End);
        p.konu->setTextCursor(c);
        p.konu->insertPlainText(QStringLiteral("\na,b"));
        // The whole insertion is taken back, not just the character that was too many.
        QCOMPARE(p.konu->toPlainText(), QString(3995, u'x'));
        QCOMPARE(p.kalan->text(), QStringLiteral("Kalan: 5 karakter"));
        // "ab" needs no quotation marks, so the new line costs a comma and two letters: 3995 + 3 =
        // 3998, and 2 are left.
        p.konu->insertPlainText(QStringLiteral("\nab"));
        QCOMPARE(p.konu->toPlainText().size(), 3998);
        QCOMPARE(p.kalan->text(), QStringLiteral("Kalan: 2 karakter"));
        QCOMPARE(p.baslik->maxLength(), 500);
    }

    void mailGider() {
        Deneme d;
        Tmailform p;
        p.Ac(d.oturum.bagc, d.oturum.sbilgi);
        p.show();
        p.baslik->setText(QStringLiteral("  Fatura sorusu"));
        p.konu->setPlainText(QStringLiteral("Merhaba\nsipariş durumu"));
        QSignalSpy bitti(&p, &Tmailform::gonderimBitti);
        p.Button2->click();
        // Disabled as soon as the click returns, so a second click can't send the same mail twice.
        QVERIFY(!p.Button2->isEnabled());
        // While it goes, neither "Kapat" nor the close box nor Escape closes the window.
        p.Button1->click();
        p.close();
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(p.isVisible());
        QVERIFY(bitti.wait(10000));
        QCOMPARE(bitti[0][0].toBool(), true);
        QVERIFY(p.Button2->isEnabled());
        QCOMPARE(d.mesajlar.last().metin, QStringLiteral("Mail Gönderildi !"));
        QCOMPARE(d.mesajlar.last().tur, int(mtBilgi));
        // A second send through the same window.
        p.Button2->click();
        // Waits for the second sending. The relay and the outbox then show two mails that must
        // agree in every field.
        QVERIFY(bitti.wait(10000));
        const auto giden = d.giden();
        QCOMPARE(giden.size(), 2);
        for (const QJsonObject& m : giden) {
            QCOMPARE(m[QStringLiteral("_tur")].toString(), QStringLiteral("mail"));
            // The blanks in front are kept. The check for an empty subject looks past them, but
            // what is sent is the text as typed.
            QCOMPARE(m[QStringLiteral("_baslik")].toString(), QStringLiteral("  Fatura sorusu"));
            QCOMPARE(m[QStringLiteral("konu")].toString(),
                     QStringLiteral("Merhaba,\"sipariş durumu\""));
            QCOMPARE(m[QStringLiteral("idsi")].toString(), QStringLiteral("WS-MUSTERI"));
            QVERIFY(!m[QStringLiteral("firmaadi")].toString().isEmpty());
            QCOMPARE(m[QStringLiteral("kullaniciadi")].toString(), QStringLiteral("MUSTERI"));
            // No password of the account travels.
            QCOMPARE(m[QStringLiteral("sifre_ozeti")].toString(), QString());
        }
        // The same button that did nothing during the sending closes the window now.
        p.Button1->click();
        QVERIFY(!p.isVisible());
    }

    void mailKayitsizGitmez() {
        // The server has no account record for this workstation: the send fails.
        Deneme d;
        d.oturum.sbilgi.setBILGISAYARID(QStringLiteral("WS-BASKA"));
        Tmailform p;
        p.Ac(d.oturum.bagc, d.oturum.sbilgi);
        // The window is filled and sends without having been shown; nothing in the sending depends
        // on its being visible.
        p.baslik->setText(QStringLiteral("Konu"));
        p.konu->setPlainText(QStringLiteral("Metin"));
        QSignalSpy bitti(&p, &Tmailform::gonderimBitti);
        p.Button2->click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(bitti[0][0].toBool(), false);
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin,
                 QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"));
        QCOMPARE(d.mesajlar[0].tur, int(mtHata));
        QVERIFY(d.giden().isEmpty());
    }

    // ---- requests ----

    void istekIlkBosAlan() {
        // Company name and mail empty: only the company name is reported.
        Deneme d;
        Tkullanicikayit p;
        p.Yeni(d.oturum.bagc, d.oturum.sbilgi);
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // Every field gets a value first, so that the two emptied below are the only ones that can
        // be reported.
        for (QLineEdit* e : p.alanlar())
            e->setText(QStringLiteral("x"));
        p.firmaadi->setText(QStringLiteral("  "));
        p.mail->clear();
        p.Button2->click();
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, QStringLiteral("Firma Adı boş olamaz !"));
        QCOMPARE(QApplication::focusWidget(), p.firmaadi);
        // The text in the field is selected as a whole, so that typing replaces the blanks.
        QCOMPARE(p.firmaadi->selectedText(), QStringLiteral("  "));
        QTest::qWait(100);
        QCOMPARE(d.aktaran.sayi("MailGonserCari"), 0);
    }

    void yeniKullaniciIstegi() {
        Deneme d;
        Tkullanicikayit p;
        p.Yeni(d.oturum.bagc, d.oturum.sbilgi);
        QCOMPARE(p.windowTitle(), QStringLiteral("B2B İstek Formu"));
        QCOMPARE(p.lblid->text(), QStringLiteral("Bilgisayar ID: WS-MUSTERI"));
        // Yeni() starts with empty fields, unlike Ac(), which fills in what is known of the
        // account.
        for (QLineEdit* e : p.alanlar())
            QVERIFY(e->text().isEmpty());
        // The password is typed unseen unless asked for.
        QCOMPARE(p.sifre->echoMode(), QLineEdit::Password);
        p.sifreGoster->setChecked(true);
        QCOMPARE(p.sifre->echoMode(), QLineEdit::Normal);
        p.firmaadi->setText(QStringLiteral(" ACAR OTO "));
        p.adres1->setText(QStringLiteral("Sanayi Sitesi 4. Blok"));
        p.ilce->setText(QStringLiteral("Osmangazi"));
        p.sehir->setText(QStringLiteral("Bursa"));
        p.telefon->setText(QStringLiteral("0224 000 00 00"));
        p.yetkili->setText(QStringLiteral("Ali Acar"));
        p.kullaniciadi->setText(QStringLiteral("ACAR"));
        p.sifre->setText(QStringLiteral("gizli-1"));
        p.mail->setText(QStringLiteral("ali@acar.example"));
        QSignalSpy bitti(&p, &Tkullanicikayit::gonderimBitti);
        p.Button2->click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, QStringLiteral("İsteğiniz Gönderildi!"));
        const auto giden = d.giden();
        QCOMPARE(giden.size(), 1);
        const QJsonObject& m = giden[0];
        QCOMPARE(m[QStringLiteral("_tur")].toString(), QStringLiteral("yeni-kullanici"));
        QCOMPARE(m[QStringLiteral("_baslik")].toString(),
                 QStringLiteral("B2B Yeni Kullanıcı İstek"));
        QCOMPARE(m[QStringLiteral("firmaadi")].toString(), QStringLiteral(" ACAR OTO "));
        // Fields left empty don't stop the request. A missing key would read as an empty string
        // here too.
        QCOMPARE(m[QStringLiteral("adres2")].toString(), QString());
        QCOMPARE(m[QStringLiteral("kargoambar")].toString(), QString());
        // The requested password is kept only as its digest.
        const QString ozet = m[QStringLiteral("sifre_ozeti")].toString();
        QVERIFY(ozet.startsWith(QStringLiteral("pbkdf2-sha256$")));
        // Searches everything stored for this request, so the password may not turn up in any
        // other field either.
        QVERIFY(!QJsonDocument(m).toJson().contains("gizli-1"));
        // The window stays with its contents.
        QCOMPARE(p.firmaadi->text(), QStringLiteral(" ACAR OTO "));
    }

    void sifreIstegiDoldurulur_data() {
        QTest::addColumn<QString>("idsi");
        QTest::addColumn<bool>("kayitVar");
        QTest::newRow("kayıt var") << "WS-MUSTERI" << true;
        QTest::newRow("kayıt yok") << "WS-BASKA" << false;
    }
    void sifreIstegiDoldurulur() {
        QFETCH(QString, idsi);
        QFETCH(bool, kayitVar);
        Deneme d;
        d.oturum.sbilgi.setBILGISAYARID(idsi);
        Tkullanicikayit p;
        // Attached before Ac(), which starts the filling.
        QSignalSpy doldu(&p, &Tkullanicikayit::doldurmaBitti);
        p.Ac(d.oturum.bagc, d.oturum.sbilgi);
        p.show();
        QVERIFY(doldu.wait(10000));
        QVERIFY(p.isVisible());
        QCOMPARE(p.windowTitle(), QStringLiteral("Şifre Değiştirme İsteği"));
        QCOMPARE(p.durum, TIstek::teski);
        // These two come from the session and are there even when the server knows nothing of the
        // workstation. The other fields come from the server's record.
        QCOMPARE(p.kullaniciadi->text(), QStringLiteral("MUSTERI"));
        QCOMPARE(p.firmaadi->text(), QStringLiteral("DENEME OTO"));
        appserver::Veritabani db(d.sunucu.veritabani);
        // The expected values are read from the reference data itself, through the user's customer
        // record, and not written into the test.
        appserver::Sorgu s(db,
                           "SELECT c.adres1, c.il, c.tel1, c.vergino FROM kullanicilar u JOIN "
                           "cariler c ON c.carino = u.carino WHERE u.adi = 'MUSTERI'");
        QVERIFY(s.adim());
        QCOMPARE(p.adres1->text(), kayitVar ? s.qmetin(0) : QString());
        QCOMPARE(p.sehir->text(), kayitVar ? s.qmetin(1) : QString());
        QCOMPARE(p.telefon->text(), kayitVar ? s.qmetin(2) : QString());
        QCOMPARE(p.vn->text(), kayitVar ? s.qmetin(3) : QString());
        // Two empty strings would also be equal. This makes sure that the row with a record really
        // had an address to fill in.
        QVERIFY(!kayitVar || !p.adres1->text().isEmpty());
        QVERIFY(p.sifre->text().isEmpty());
        QVERIFY(p.Button2->isEnabled());
        // An unknown workstation is not an error here: the fields stay empty for the user to fill
        // in, and no message appears.
        QVERIFY(d.mesajlar.isEmpty());
    }
};

// Makes the QApplication that the windows need and runs the slots. As the class is declared in a
// .cpp file, its moc output has to be included after it.
QTEST_MAIN(TstDosyalar)
#include "tst_dosyalar.moc"
