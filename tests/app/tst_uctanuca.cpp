// Through the real windows against the reference server: log in, search, fill the cart,
// change and delete lines, choose delivery and cargo, send the order, and find what the
// server now holds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include "Unit1.h"

#include "acilinca.h"
#include "aktaransunucu.h"
#include "bakiyesekmesi.h"
#include "bakiyesiparisler.h"
#include "carisecimi.h"
#include "cikis.h"
#include "denemesunucusu.h"
#include "ekstresekmesi.h"
#include "evrakayrintisi.h"
#include "girisformu.h"
#include "girismantigi.h"
#include "girispencereleri.h"
#include "hizlisiparispenceresi.h"
#include "iletisim.h"
#include "izgara.h"
#include "izgarakaydet.h"
#include "kimlik.h"
#include "mesaj.h"
#include "modeldenetcisi.h"
#include "muadilsorgusu.h"
#include "onaysip.h"
#include "oncekisekmesi.h"
#include "ortak.h"
#include "ortam.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "secenekgrubu.h"
#include "sekmeler.h"
#include "sekmeyukleme.h"
#include "sepetbekle.h"
#include "sepetsekmesi.h"
#include "siparisayrintisi.h"
#include "stokayarinti.h"
#include "stoklistesi.h"
#include "stoksekmesi.h"
#include "veritabani.h"
#include "xlsoku.h"

using namespace velmora;

namespace {
// A reference server on a database of its own, this machine known as the workstation of
// `kullanici`, the settings in a folder of their own; messages answered by the test
// (questions with Evet).
struct Deneme {
    QTemporaryDir d;
    std::string veritabani;
    std::unique_ptr<appserver::ReferansSunucu> sunucu;
    // The texts of the messages asked for so far, in order. An empty list at the end of a test
    // shows that nothing interrupted the user.
    QStringList mesajlar;

    explicit Deneme(const QString& kullanici,
                    const std::function<void(appserver::ReferansAyarlari&)>& ayarla = {}) {
        // Settings of its own: the login tests running beside it write theirs too.
        qputenv("HOME", d.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        appserver::ReferansAyarlari a;
        a.ag.port = 0;
        veritabani = deneme::yeniVeritabani(d, QStringLiteral("uctanuca"));
        a.veritabani = veritabani;
        a.anahtarDosyasi = d.filePath(QStringLiteral("guncelleme-anahtari")).toStdString();
        a.parcaSayisi = 2000;
        if (ayarla) ayarla(a);
        sunucu = std::make_unique<appserver::ReferansSunucu>(a);
        const int port = sunucu->sunucu().bagla();
        sunucu->sunucu().arkaPlanda();
        QDir().mkpath(d.filePath(QStringLiteral("kok/sys/block/sda/device")));
        QFile seri(d.filePath(QStringLiteral("kok/sys/block/sda/device/serial")));
        if (!seri.open(QIODevice::WriteOnly)) qFatal("serial");
        seri.write(("WS-" + kullanici).toUtf8());
        seri.close();
        ortamiDegistir()->sistemKoku = d.filePath(QStringLiteral("kok"));
        yapilandirma().sunucuGenel = QStringLiteral("127.0.0.1");
        yapilandirma().sunucuYerel = QStringLiteral("127.0.0.1");
        yapilandirma().port = QString::number(port);
        yapilandirma().ipAdresi = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m.metin;
            return m.dugmeler == kEvetHayir ? int(mrEvet) : int(mrTamam);
        };
    }
    ~Deneme() {
        ortamiDegistir()->mesaj = {};
        sunucu->sunucu().durdur();
    }

    // The quantity still to be delivered of a customer's open orders, as the database holds
    // it (what the "Bakiyeler" badge counts).
    double acikMiktar(int carino) {
        appserver::Veritabani db(veritabani);
        appserver::Sorgu q(db,
                           "SELECT COALESCE(SUM(l.kalan), 0) FROM siparis_satirlari l JOIN "
                           "siparisler o ON o.idno = l.idno WHERE o.carino = ?1 AND l.kalan > 0 "
                           "AND o.durum < 7");
        q.bagla(1, carino).adim();
        return q.ondalik(0);
    }

    // Counts the program's ends; at the first, the login window (which stays up when the
    // program does not really end) is closed. Undone with ortamiDegistir()->programiBitir = {}.
    static void bitisleriSay(int& bitisler) {
        // The counter is held by reference, so it must outlive the handler; the tests take the
        // handler out before their counter goes out of scope.
        ortamiDegistir()->programiBitir = [&bitisler] {
            // Later ends are counted without touching a window. The reject is posted with a zero
            // timer, so the login window closes from the event loop after this callback has
            // returned, not in the middle of the code that asked for the end.
            if (++bitisler == 1)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* g = qobject_cast<Tgirisform*>(w))
                        QTimer::singleShot(0, g, &QDialog::reject);
        };
    }

    // SATICI logs in and works for customer `carino` (the customer choice answered so).
    static bool saticiGirer(TForm1& pencere, int carino) {
        // Stands in for the customer window: it writes the number into the login's result and
        // accepts.
        girisPencereleri().cariSecimi = [carino](QWidget*, SunucuBaglantisi&,
                                                 TSonucBilgisi& bilgi) {
            bilgi.setCARINO(carino);
            return true;
        };
        const bool girdi = girisYap(pencere, QStringLiteral("SATICI"), QStringLiteral("1234"));
        // Back to an answer that accepts without changing the customer, so that `carino` does not
        // leak into a later login.
        girisPencereleri().cariSecimi = [](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) {
            return true;
        };
        return girdi && pencere.sbilgi.CARINO() == carino;
    }

    // The login window answered as a user would; the window shown.
    static bool girisYap(TForm1& pencere, const QString& adi, const QString& sifre) {
        // Arranged before GirisYap() is called, because the login window opens and is answered
        // while that call is still running.
        acilincaYap<Tgirisform>([adi, sifre](Tgirisform* giris) {
            giris->adi->setText(adi);
            giris->sifre->setText(sifre);
            QTest::keyClick(giris->sifre, Qt::Key_Return);
        });
        // A refused or ended login leaves the main window unshown. The update and new user tests
        // expect this false.
        if (!pencere.GirisYap()) return false;
        pencere.resize(1300, 800);
        pencere.show();
        // Focus and shortcuts work in the active window, and the tests check hasFocus() and send
        // keys, so the login counts as done when the window is active.
        return QTest::qWaitForWindowActive(&pencere);
    }
};

// Typed one key at a time, as the keyboard sends Turkish letters.
void yaz(QWidget* w, const QString& metin) {
    // The letter travels as the event's text while the key code stays unknown, so letters such as
    // "Ö" and "ğ" need no key of their own. The press alone is sent, as the edit fields insert
    // text on the press.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
    }
}

// Gives the row in the table, not in the view: a caller that wants to focus it maps it through the
// grid's filter first. The first match wins, and -1 means there is none.
int satirBul(const BellekTablo& t, const char16_t* alan, int deger) {
    for (int r = 0; r < t.satirSayisi(); ++r)
        if (t.tamsayi(r, t.sutunBul(alan)) == deger) return r;
    return -1;
}
}  // namespace

class TstUctanUca : public QObject {
    Q_OBJECT
  private slots:
    void aramadanSepete() {
        Deneme d(QStringLiteral("MUSTERI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        // Held in a local so that the checkers live through the whole test, and declared after the
        // window so that they go before it.
        const auto denetciler = modelleriDenetle(pencere);
        QCOMPARE(pencere.sbilgi.ADI(), QStringLiteral("MUSTERI"));

        // Search.
        QSignalSpy bitti(pencere.sekme<StokSekmesi>(), &StokSekmesi::aramaBitti);
        pencere.araedit->setFocus();
        QTest::keyClicks(pencere.araedit, QStringLiteral("fren"));
        // Typed in small letters, shown in capitals by the box itself.
        QCOMPARE(pencere.araedit->text(), QStringLiteral("FREN"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QCOMPARE(bitti[0][0].toBool(), false);
        IzgaraGorunumu* izgara = pencere.sekme<StokSekmesi>()->cxGrid1;
        QVERIFY(izgara->model()->rowCount() > 0);
        // The count in front depends on the sample data, so just the end of the caption is fixed.
        QVERIFY(pencere.sPageControl1->baslik(pencere.sayfa("sstoklistesi"))
                    .endsWith(QStringLiteral("=Stok Listesi")));

        // Down from the search box goes to the rows.
        QTest::keyClick(pencere.araedit, Qt::Key_Down);
        QVERIFY(izgara->hasFocus());
        QCOMPARE(izgara->currentIndex().row(), 0);
        // Open the first part and add three of it.
        izgara->setCurrentIndex(izgara->model()->index(0, 6));
        // The focused row is asked for as a table row, since the view's row 0 need not be row 0 of
        // the table. The number is kept to find the line in the server's cart.
        const int stokno = pencere.sekme<StokSekmesi>()->stok->tamsayi(
            izgara->odakliSatir(), pencere.sekme<StokSekmesi>()->stok->sutunBul(u"STOK_STOKNO"));
        acilincaYap<Tstokayarinti>([](Tstokayarinti* d) {
            d->adet->setValue(3);
            QTest::mouseClick(d->ParcaliTus1, Qt::LeftButton);
        });
        // Enter on the focused row opens it, as a double-click does.
        QSignalSpy eklendi(pencere.sekme<StokSekmesi>(), &StokSekmesi::sepeteEklemeBitti);
        // The focus is set again before Enter because the key is meant for the list, not the
        // search box.
        izgara->setFocus();
        QTest::keyClick(izgara, Qt::Key_Return);
        // The dialog only gives the quantity; the line is sent to the server afterwards, so the
        // cart is read once this signal has come.
        QVERIFY(eklendi.wait(10000));
        QVERIFY(d.mesajlar.isEmpty());

        // The server's cart holds the line.
        const BellekTablo sepet = sunucudanTablo(
            pencere.bagc, [&](auto& v) { return v.SepetVer(pencere.sbilgi.CARINO()); });
        const int bulunan = satirBul(sepet, u"STOKNO", stokno);
        QVERIFY(bulunan >= 0);
        QCOMPARE(sepet.ondalik(bulunan, sepet.sutunBul(u"MIKTAR")), 3.0);
        // The cart tab's badge counts the server's lines.
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("ssepet")),
                 QString::number(sepet.satirSayisi()) + QStringLiteral("=Sepet"));
        // The window's own copy of the cart has followed the server without the tab being opened.
        QCOMPARE(pencere.sekme<SepetSekmesi>()->sepet->satirSayisi(), sepet.satirSayisi());

        // Nothing found: said inside the empty list, no window to close.
        bitti.clear();
        // The old text is selected so that typing replaces "FREN" instead of adding to it.
        pencere.araedit->selectAll();
        QTest::keyClicks(pencere.araedit, QStringLiteral("qqqxyz"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QCOMPARE(izgara->model()->rowCount(), 0);
        QCOMPARE(izgara->bosMetin(), kStokBulunamadi);
        QVERIFY(d.mesajlar.isEmpty());
        // The caption keeps the zero. Parsed as a tab caption, "0=Stok Listesi" shows no badge.
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("sstoklistesi")),
                 QStringLiteral("0=Stok Listesi"));
    }

    // A part's equivalents in its dialog, one opened from there and put into the cart by
    // its own dialog; then the same list in the stock list from its popup menu.
    void muadiller() {
        Deneme d(QStringLiteral("MUSTERI"));
        const std::string db = d.veritabani;
        const auto [parca, muadil] = farkliYazilanCift(db);
        QVERIFY(parca > 0);
        const QSet<qint64> beklenen = veritabanindakiMuadiller(db, parca);
        QVERIFY(beklenen.contains(muadil));
        QString parcaKodu, muadilAdi;
        {
            appserver::Veritabani v(db);
            appserver::Sorgu q(v,
                               "SELECT (SELECT kod FROM stoklar WHERE stokno = ?1), "
                               "(SELECT adi FROM stoklar WHERE stokno = ?2)");
            q.bagla(1, parca).bagla(2, muadil).adim();
            parcaKodu = q.qmetin(0);
            muadilAdi = q.qmetin(1);
        }
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        auto* sekme = pencere.sekme<StokSekmesi>();
        QSignalSpy bitti(sekme, &StokSekmesi::aramaBitti);
        pencere.araedit->setText(parcaKodu);
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        IzgaraGorunumu* izgara = sekme->cxGrid1;
        const int satir = satirBul(*sekme->stok, u"STOK_STOKNO", int(parca));
        QVERIFY(satir >= 0);
        izgara->setCurrentIndex(izgara->filtre()->mapFromSource(izgara->modeli()->index(satir, 6)));

        QSet<qint64> dialogda;
        QString ikinciAdi;
        bool ikinciAcildi = false;
        acilincaYap<Tstokayarinti>([&](Tstokayarinti* s) {
            QVERIFY(s->muadilIzgarasi);
            QSignalSpy geldi(s, &Tstokayarinti::muadillerBitti);
            if (s->muadiller()->satirSayisi() == 0) geldi.wait(10000);
            const BellekTablo& m = *s->muadiller();
            for (int r = 0; r < m.satirSayisi(); ++r)
                dialogda.insert(m.buyukTamsayi(r, m.sutunBul(u"STOK_STOKNO")));
            // The equivalent's row focused, Enter: its own dialog comes next.
            const int r = satirBul(m, u"STOK_STOKNO", int(muadil));
            if (r < 0) return s->reject();
            IzgaraGorunumu* g = s->muadilIzgarasi;
            g->setCurrentIndex(g->filtre()->mapFromSource(g->modeli()->index(r, 0)));
            g->setFocus();
            QTest::keyClick(g, Qt::Key_Return);
            acilincaYap<Tstokayarinti>([&](Tstokayarinti* ikinci) {
                ikinciAcildi = true;
                ikinciAdi = ikinci->adi->text();
                ikinci->adet->setValue(2);
                QTest::mouseClick(ikinci->ParcaliTus1, Qt::LeftButton);
            });
        });
        QSignalSpy eklendi(sekme, &StokSekmesi::sepeteEklemeBitti);
        sekme->sepeteEkle();
        QVERIFY(eklendi.wait(20000));
        QCOMPARE(dialogda, beklenen);
        QVERIFY(ikinciAcildi);
        QCOMPARE(ikinciAdi, muadilAdi);
        const BellekTablo sepet = sunucudanTablo(
            pencere.bagc, [&](auto& v) { return v.SepetVer(pencere.sbilgi.CARINO()); });
        const int eklenen = satirBul(sepet, u"STOKNO", int(muadil));
        QVERIFY(eklenen >= 0);
        QCOMPARE(sepet.ondalik(eklenen, sepet.sutunBul(u"MIKTAR")), 2.0);
        QCOMPARE(satirBul(sepet, u"STOKNO", int(parca)), -1);
        QVERIFY(d.mesajlar.isEmpty());

        // "Muadilleri Göster" on the part: its equivalents as the list's rows.
        const int yine = satirBul(*sekme->stok, u"STOK_STOKNO", int(parca));
        izgara->setCurrentIndex(izgara->filtre()->mapFromSource(izgara->modeli()->index(yine, 6)));
        bitti.clear();
        sekme->popstok->findChild<QAction*>(QStringLiteral("muadilleriGoster"))->trigger();
        QVERIFY(bitti.wait(10000));
        QSet<qint64> listede;
        for (int r = 0; r < sekme->stok->satirSayisi(); ++r)
            listede.insert(sekme->stok->buyukTamsayi(r, sekme->stok->sutunBul(u"STOK_STOKNO")));
        QCOMPARE(listede, beklenen);
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("sstoklistesi")),
                 QStringLiteral("%1=Muadiller").arg(beklenen.size()));
    }

    // A list copied anywhere goes to quick order with Ctrl+Shift+H in the main window, and
    // the general menu opens it empty.
    void hizliSiparisKisayolu() {
        Deneme d(QStringLiteral("MUSTERI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        // One part a line, code and quantity parted by a tab. Neither code is in the sample data,
        // so both must end as not found.
        QGuiApplication::clipboard()->setText(QStringLiteral("QQQ-999999\t2\nQQQ-999998\t1"));
        // Ctrl+F takes the keys to the search box from anywhere.
        pencere.sekme<StokSekmesi>()->cxGrid1->setFocus();
        // Sent to the grid, not the search box, to show that the shortcut works from elsewhere in
        // the window.
        QTest::keyClick(pencere.sekme<StokSekmesi>()->cxGrid1, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(pencere.araedit->hasFocus());
        QTest::keyClick(pencere.araedit, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        // The window is found right after the key, with no dialog handler, so it does not block
        // the main window.
        auto* w = pencere.findChild<THizliSiparis*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // Both lines stand in the preview before the server has looked up their codes;
        // hepsiCozuldu below tells when it has.
        QCOMPARE(w->satirSayisi(), 2);
        QSignalSpy bitti(w, &THizliSiparis::hepsiCozuldu);
        QVERIFY(bitti.wait(10000));
        QCOMPARE(w->onizleme->item(0, 8)->text(), QStringLiteral("Bulunamadı"));
        w->close();
        // A closed window is deleted a little later. Waiting for that matters, or the next
        // findChild() could return the old window with its two lines.
        QTRY_VERIFY(!pencere.findChild<THizliSiparis*>());
        pencere.hizliSiparisItem->trigger();
        w = pencere.findChild<THizliSiparis*>();
        QVERIFY(w);
        // The clipboard still holds the two lines, so an empty window shows that the menu does not
        // paste them.
        QCOMPARE(w->satirSayisi(), 0);
        w->close();
    }

    void sepettenSiparise() {
        Deneme d(QStringLiteral("DEMO"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("DEMO"), QStringLiteral("DEMO")));
        const auto denetciler = modelleriDenetle(pencere);
        const int carino = pencere.sbilgi.CARINO();

        // Two parts into the cart: two of the first, one of the second.
        QSignalSpy bitti(pencere.sekme<StokSekmesi>(), &StokSekmesi::aramaBitti);
        pencere.araedit->setFocus();
        QTest::keyClicks(pencere.araedit, QStringLiteral("fren"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        IzgaraGorunumu* liste = pencere.sekme<StokSekmesi>()->cxGrid1;
        // Two different parts are needed below, so a search with a single result must stop the
        // test here.
        QVERIFY(liste->model()->rowCount() >= 2);
        int stoknolar[2];
        for (int i : {0, 1}) {
            liste->setCurrentIndex(liste->model()->index(i, 6));
            // The numbers are kept by position: the first part will be changed and ordered, the
            // second deleted.
            stoknolar[i] = pencere.sekme<StokSekmesi>()->stok->tamsayi(
                liste->odakliSatir(), pencere.sekme<StokSekmesi>()->stok->sutunBul(u"STOK_STOKNO"));
            acilincaYap<Tstokayarinti>([i](Tstokayarinti* s) {
                // Gives 2 pieces for the first part and 1 for the second.
                s->adet->setValue(2 - i);
                QTest::mouseClick(s->ParcaliTus1, Qt::LeftButton);
            });
            // A new spy in each turn, so the wait is for this part's signal and not for that of
            // the one before.
            QSignalSpy eklendi(pencere.sekme<StokSekmesi>(), &StokSekmesi::sepeteEklemeBitti);
            pencere.sekme<StokSekmesi>()->sepeteEkle();
            QVERIFY(eklendi.wait(10000));
        }
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("ssepet")), QStringLiteral("2=Sepet"));

        // The cart tab: both lines, the delivery options with the second one chosen.
        SepetSekmesi* sekme = pencere.sekme<SepetSekmesi>();
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("ssepet"));
        // Asked after each step that talks to the server, before the table or the badge is read,
        // because the cart is refreshed in the background.
        QVERIFY(sepetBosta(*sekme));
        QCOMPARE(sekme->cxGrid2->model()->rowCount(), 2);
        QCOMPARE(sekme->teslimbox->seciliMetin(), QStringLiteral("Adrese Teslim"));
        IzgaraGorunumu* g = sekme->cxGrid2;
        // Looks the part up anew at each call, since changes and deletions replace the rows. It
        // returns the view's index as well, which the double-click needs to find the place on the
        // screen.
        auto odakla = [&](int stokno) {
            const int satir = satirBul(*pencere.sekme<SepetSekmesi>()->sepet, u"STOKNO", stokno);
            const QModelIndex i = g->filtre()->mapFromSource(
                g->modeli()->index(satir, g->modeli()->kolonBul(u"STOKADI")));
            g->setCurrentIndex(i);
            return i;
        };

        // The first line's quantity changed to 5 with a double-click.
        const QModelIndex ilk = odakla(stoknolar[0]);
        acilincaYap<Tstokayarinti>([](Tstokayarinti* s) {
            // The dialog opens with the quantity in the cart. The new value replaces it: the line
            // ends at 5, not at 2 + 5 = 7.
            QCOMPARE(s->adet->value(), 2);
            s->adet->setValue(5);
            QTest::mouseClick(s->ParcaliTus1, Qt::LeftButton);
        });
        // Sent to the viewport, the child widget in which a Qt item view receives its mouse
        // events; visualRect() is in the same coordinates.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(ilk).center());
        QVERIFY(sepetBosta(*sekme));
        QCOMPARE(pencere.sekme<SepetSekmesi>()->sepet->ondalik(
                     satirBul(*pencere.sekme<SepetSekmesi>()->sepet, u"STOKNO", stoknolar[0]),
                     pencere.sekme<SepetSekmesi>()->sepet->sutunBul(u"MIKTAR")),
                 5.0);
        // The second one deleted from the keyboard, the question answered Evet.
        odakla(stoknolar[1]);
        // Back to the main window after the dialog, as the window manager does.
        pencere.activateWindow();
        // The delete key below goes to the grid through the focus, which needs the main window
        // active again.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Delete);
        QVERIFY(sepetBosta(*sekme));
        // The whole list is compared, so it also shows that adding the two parts and changing a
        // quantity raised no message. The blank at the end of the question belongs to the text.
        QCOMPARE(d.mesajlar, (QStringList{QStringLiteral("Satırı silmek istiyor musunuz "),
                                          QStringLiteral("Satır silindi !")}));
        QCOMPARE(pencere.sekme<SepetSekmesi>()->sepet->satirSayisi(), 1);
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("ssepet")), QStringLiteral("1=Sepet"));

        // Delivery, cargo type and company, and a note of two lines.
        QTest::mouseClick(sekme->teslimbox->dugme(0), Qt::LeftButton);
        QTest::mouseClick(sekme->boxkargo->dugme(2), Qt::LeftButton);
        // Choosing a cargo type fetches its companies, so the combo box is read after the cart is
        // idle again.
        QVERIFY(sepetBosta(*sekme));
        // The first entry is blank and stands for no company chosen; the companies begin at index
        // 1.
        QCOMPARE(sekme->kargocombo->itemText(0), QStringLiteral(" "));
        sekme->kargocombo->setCurrentIndex(1);
        QCOMPARE(sekme->kargocombo->currentText(), QStringLiteral("Talvekor Servis Aracı"));
        QVERIFY(!sekme->uyarikargo->text().isEmpty());
        sekme->aciklamagir->setFocus();
        // Typed through yaz() because of its Turkish letters. The Return between the two parts
        // makes the line break that the order must keep.
        yaz(sekme->aciklamagir, QStringLiteral("Öğleden önce"));
        QTest::keyClick(sekme->aciklamagir, Qt::Key_Return);
        yaz(sekme->aciklamagir, QStringLiteral("Depoya teslim"));

        // "Gönder", the summary confirmed with "Evet".
        QString ozet;
        // The summary is copied out while its window exists; it is checked after the order is
        // sent.
        acilincaYap<TONAYSIP>([&ozet](TONAYSIP* o) {
            ozet = o->Label2->text();
            QTest::mouseClick(o->Button1, Qt::LeftButton);
        });
        QSignalSpy gonderildi(sekme, &SepetSekmesi::siparisBitti);
        QTest::mouseClick(sekme->Button1, Qt::LeftButton);
        QVERIFY(gonderildi.wait(10000));
        // The summary's own lines end in "\r\n", while the break inside the note stays a plain
        // "\n". The note comes last, with nothing after it.
        QVERIFY(ozet.startsWith(QStringLiteral("Kullanıcı: DEMO\r\n")));
        QVERIFY(ozet.contains(QStringLiteral("Teslim   : Gel Al\r\n")));
        QVERIFY(ozet.contains(QStringLiteral("Kargo    : Talvekor Servis Aracı\r\n")));
        QVERIFY(ozet.endsWith(QStringLiteral("Açıklama : Öğleden önce\nDepoya teslim")));
        QCOMPARE(d.mesajlar.last(), QStringLiteral("Siparişiniz Gönderildi !"));
        // After sending, the cart, its badge and the note are emptied in the window; the server's
        // side is checked separately below.
        QCOMPARE(pencere.sekme<SepetSekmesi>()->sepet->satirSayisi(), 0);
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("ssepet")), QStringLiteral("0=Sepet"));
        QCOMPARE(sekme->aciklamagir->toPlainText(), QString());

        // The server: the order with its choices, note and line; the cart emptied.
        const BellekTablo siparisler =
            sunucudanTablo(pencere.bagc, [&](auto& v) { return v.OncekiSiparisler2(carino); });
        // The new order is taken to be the one with the highest number, so the search does not
        // lean on the order in which the server lists them. Both variables move together: yeni is
        // the row, idno the number.
        int yeni = -1, idno = 0;
        for (int r = 0; r < siparisler.satirSayisi(); ++r)
            if (const int n = siparisler.tamsayi(r, siparisler.sutunBul(u"IDNO")); n > idno)
                idno = n, yeni = r;
        QVERIFY(yeni >= 0);
        // Reads a column of the new order's row, which is why it comes after yeni has been
        // checked.
        auto alan = [&](const char16_t* ad) {
            return siparisler.metin(yeni, siparisler.sutunBul(ad));
        };
        QCOMPARE(alan(u"VERENINNOTU"), QStringLiteral("Öğleden önce\nDepoya teslim"));
        QCOMPARE(alan(u"TESLIM"), QStringLiteral("Gel Al"));
        // The third cargo button's type, which goes into a field of its own beside the company's
        // name.
        QCOMPARE(alan(u"KARGO"), QStringLiteral("Anlaşmalı"));
        QCOMPARE(alan(u"KARGOADI"), QStringLiteral("Talvekor Servis Aracı"));
        const BellekTablo satirlar =
            sunucudanTablo(pencere.bagc, [&](auto& v) { return v.SiparisAyrintisi(carino, idno); });
        // One line, because the second part was deleted before sending, and with the changed
        // quantity of 5 instead of the first 2.
        QCOMPARE(satirlar.satirSayisi(), 1);
        QCOMPARE(satirlar.tamsayi(0, satirlar.sutunBul(u"STOKNO")), stoknolar[0]);
        QCOMPARE(satirlar.ondalik(0, satirlar.sutunBul(u"MIKTAR")), 5.0);
        QCOMPARE(
            sunucudanTablo(pencere.bagc, [&](auto& v) { return v.SepetVer(carino); }).satirSayisi(),
            0);
        // The counts follow the order: the 5 pieces ordered are open now, and the
        // "Bakiyeler" badge says so (it used to keep the count from the start).
        const QString bakiye = QString::number(d.acikMiktar(carino)) + QStringLiteral("=Bakiyeler");
        // The expected count is already in the database, but the badge is fetched again in the
        // background, so the caption is watched for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(pencere.sPageControl1->baslik(pencere.sayfa("sTabbakiyeler")),
                                  bakiye, 10000);
    }

    // "Siparişleri Göster" on a found part opens its order lines, with that part's number.
    void parcaninSiparisleri() {
        Deneme d(QStringLiteral("MUSTERI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        StokSekmesi* stok = pencere.sekme<StokSekmesi>();
        QSignalSpy bitti(stok, &StokSekmesi::aramaBitti);
        pencere.araedit->setFocus();
        QTest::keyClicks(pencere.araedit, QStringLiteral("filtre"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        IzgaraGorunumu* liste = stok->cxGrid1;
        // More than one row is needed because the second is used: a window that simply took the
        // first part would give the wrong number.
        QVERIFY(liste->model()->rowCount() > 1);
        liste->setCurrentIndex(liste->model()->index(1, 6));
        const int stokno =
            stok->stok->tamsayi(liste->odakliSatir(), stok->stok->sutunBul(u"STOK_STOKNO"));
        // gelen starts at -1, so a window that did not open is told apart from one with the right
        // part. yanlis counts the lines that belong to some other part.
        int gelen = -1, yanlis = 0;
        acilincaYap<Ttumsiparisler>([&](Ttumsiparisler* p) {
            gelen = p->stokno;
            const int k = p->bakiyesepet.sutunBul(u"STOKNO");
            for (int r = 0; r < p->bakiyesepet.satirSayisi(); ++r)
                yanlis += p->bakiyesepet.tamsayi(r, k) != stokno;
            p->Button1->click();
        });
        // The window is opened from the stock list, but its closing is reported by the previous
        // orders tab, so the spy is set there.
        QSignalSpy kapandi(pencere.sekme<OncekiSekmesi>(), &OncekiSekmesi::pencereKapandi);
        // The menu action is found by its object name and triggered without opening the menu.
        QAction* s3 = pencere.findChild<QAction*>(QStringLiteral("s3"));
        QVERIFY(s3);
        s3->trigger();
        QVERIFY(kapandi.wait(10000));
        QCOMPARE(gelen, stokno);
        QCOMPARE(yanlis, 0);
        QVERIFY(d.mesajlar.isEmpty());
    }

    // Log in, previous orders, open the newest order, export its lines.
    void oncekiSiparistenExcele() {
        Deneme d(QStringLiteral("MUSTERI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        const auto denetciler = modelleriDenetle(pencere);
        OncekiSekmesi* onceki = pencere.sekme<OncekiSekmesi>();
        QVERIFY(onceki);
        // Set before the tab is chosen, since choosing it starts the loading.
        QSignalSpy yuklendi(onceki->yukleme, &SekmeYukleme::bitti);
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("sonceki"));
        QVERIFY(yuklendi.wait(10000));
        IzgaraGorunumu* liste = onceki->cxGrid3;
        QVERIFY(liste->model()->rowCount() > 0);
        liste->setCurrentIndex(liste->model()->index(0, 1));
        const QString yol = d.d.filePath(QStringLiteral("siparis.xls"));
        int satirlar = -1;
        // The export is done while the dialog is open, because its grid goes with it; the number
        // of lines is kept for comparison with the file.
        acilincaYap<Tayrinti_siparis>([&](Tayrinti_siparis* p) {
            satirlar = p->sepet.satirSayisi();
            IzgaraKaydetYola(p->cxGrid2, yol);
            p->Button1->click();
        });
        QSignalSpy kapandi(onceki, &OncekiSekmesi::pencereKapandi);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Return);  // "Siparişi İncele"
        QVERIFY(kapandi.wait(10000));
        // Still -1 if the dialog did not open. An order without lines would be accepted.
        QVERIFY(satirlar >= 0);
        // The file has two rows more than the order has lines: an order of 3 lines is read back as
        // 5 rows.
        QCOMPARE(oku(yol).satir, satirlar + 2);
        QVERIFY(d.mesajlar.isEmpty());
    }

    // Log in, the statement, open the first invoice.
    void ekstredenFaturaya() {
        Deneme d(QStringLiteral("MUSTERI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234")));
        const auto denetciler = modelleriDenetle(pencere);
        EkstreSekmesi* ekstre = pencere.sekme<EkstreSekmesi>();
        QVERIFY(ekstre);
        QSignalSpy yuklendi(ekstre->yukleme, &SekmeYukleme::bitti);
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("sccariekstre"));
        QVERIFY(yuklendi.wait(10000));
        const BellekTablo& e = *ekstre->EKSTRE;
        int fatura = -1;
        // Stops at the first match, as the condition also asks that none has been found. The
        // statement holds other kinds of entry too, so the row cannot be assumed.
        for (int r = 0; r < e.satirSayisi() && fatura < 0; ++r)
            if (e.metin(r, e.sutunBul(u"TURADI")).contains(QStringLiteral("Fatura"))) fatura = r;
        QVERIFY(fatura >= 0);
        IzgaraGorunumu* g = ekstre->cxGrid5;
        // fatura is a row of the table, so it goes through the filter before the grid can focus
        // it.
        g->setCurrentIndex(g->filtre()->mapFromSource(g->modeli()->index(fatura, 2)));
        QString genel;
        int satirlar = -1;
        acilincaYap<Tayrinti_fatura>([&](Tayrinti_fatura* p) {
            satirlar = p->fatura.satirSayisi();
            genel = p->geneltoplaml->text();
            p->Kapat->click();
        });
        QSignalSpy kapandi(ekstre, &EkstreSekmesi::pencereKapandi);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);  // "Hareket İncele"
        QVERIFY(kapandi.wait(10000));
        QVERIFY(satirlar > 0);
        // The invoice's grand total must be the debit of the statement row it was opened from. The
        // dialog gives text, so the number is put into the program's own format first.
        QCOMPARE(genel, SayiBicimle(e.ondalik(fatura, e.sutunBul(u"BORC"))));
        QVERIFY(d.mesajlar.isEmpty());
    }
    // A server that reports another version: the login downloads the update, verifies it
    // against the dealer's key, starts it with "/silent" and ends the program.
    void girisGuncellemeyiBaslatir() {
        // Holds the package and the record of its start, and is declared before Deneme, so it
        // outlasts the server that offers the package.
        QTemporaryDir paketler;
        const QString kayit = paketler.filePath(QStringLiteral("argumanlar.txt"));
        QFile paket(paketler.filePath(QStringLiteral("paket.sh")));
        QVERIFY(paket.open(QIODevice::WriteOnly));
        // The package is a script that writes its arguments to a file, one a line, which lets the
        // test see how it was started.
        paket.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + kayit.toUtf8() + "'\n");
        // Closed so that the whole script is on disk before the server is given its path.
        paket.close();
        // Changes the server's settings before it is made: a version number that differs from the
        // program's, and the script as the package to offer.
        Deneme d(QStringLiteral("MUSTERI"), [&](appserver::ReferansAyarlari& a) {
            a.programSurumu = 3;
            a.guncellemePaketi = paket.fileName().toStdString();
        });
        // The key comes from the server object, so it can be set only once that exists. The
        // program checks the downloaded package against it.
        yapilandirma().guncellemeAnahtari = d.sunucu->guncellemeAnahtari();
        GirisPencereleriniKur();
        int bitisler = 0;
        Deneme::bitisleriSay(bitisler);
        TForm1 pencere(true);
        const bool girdi =
            Deneme::girisYap(pencere, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
        // These three settings are global, and the first holds a reference to bitisler. They are
        // put back before the checks, because a failing QVERIFY leaves the test at once and would
        // carry them into the next one.
        ortamiDegistir()->programiBitir = {};
        girisPencereleri() = GirisPencereleri{};
        yapilandirma().guncellemeAnahtari.clear();
        // The name and password are right, yet the login gives false, since the program is to end
        // for the update.
        QVERIFY(!girdi);
        QVERIFY(bitisler >= 1);
        QVERIFY(QFileInfo(QDir(BelgelerKlasoru()).filePath(QStringLiteral("BorvelinVelmora.exe")))
                    .isExecutable());
        // The package runs as a process of its own, so its record appears some time after the
        // login has returned.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(kayit).size() > 0, 10000);
        QFile f(kayit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One line means one argument, and nothing else was passed.
        QCOMPARE(f.readAll(), QByteArray("/silent\n"));
    }

    // A workstation the server does not know: the login opens the new user's request form,
    // whose request reaches the server's outbox, and then ends the program.
    void bilinmeyenBilgisayarIstekGonderir() {
        Deneme d(QStringLiteral("YENI"));
        GirisPencereleriniKur();
        bool gonderildi = false;
        // Fills in the request form and sends it. The form has to be answered here, since it opens
        // while the login call further down is running.
        acilincaYap<Tkullanicikayit>([&](Tkullanicikayit* p) {
            QCOMPARE(p->windowTitle(), QStringLiteral("B2B İstek Formu"));
            const QStringList degerler = {"YENİ OTO",
                                          "Atatürk Cad. 5",
                                          "",
                                          "Merkez",
                                          "Eskişehir",
                                          "0222 000 00 00",
                                          "",
                                          "",
                                          "",
                                          "Veli Yılmaz",
                                          "YENIOTO",
                                          "s1fre",
                                          "veli@yeni.example",
                                          ""};
            // The values go in by position, so the list above must keep the order of alanlar() and
            // have at least as many entries. An empty text leaves that field blank.
            const auto alanlar = p->alanlar();
            for (std::size_t i = 0; i < alanlar.size(); ++i)
                alanlar[i]->setText(degerler[int(i)]);
            // The form is closed after the answer to the request has come, not right after the
            // button. With p as the context object the connection ends together with the form.
            QObject::connect(p, &Tkullanicikayit::gonderimBitti, p, [p, &gonderildi](bool tamam) {
                gonderildi = tamam;
                p->Button1->click();
            });
            p->Button2->click();
        });
        int bitisler = 0;
        Deneme::bitisleriSay(bitisler);
        TForm1 pencere(true);
        const bool girdi =
            Deneme::girisYap(pencere, QStringLiteral("YENIOTO"), QStringLiteral("x"));
        // Put back before the checks, as a failing one would leave the handler with a reference to
        // a counter that no longer exists.
        ortamiDegistir()->programiBitir = {};
        girisPencereleri() = GirisPencereleri{};
        QVERIFY(!girdi);
        QVERIFY(gonderildi);
        QVERIFY(bitisler >= 1);
        QVERIFY(d.mesajlar.contains(QStringLiteral("İsteğiniz Gönderildi!")));
        // The outbox is read from the server's database, so the request is shown to have arrived,
        // not just to have been reported as sent.
        appserver::Veritabani db(d.sunucu->kaynak().yol());
        appserver::Sorgu s(db, "SELECT tur, idsi, baslik, alanlar FROM giden_posta");
        QVERIFY(s.adim());
        QCOMPARE(s.qmetin(0), QStringLiteral("yeni-kullanici"));
        // The request carries this machine's identity, made from the serial that Deneme wrote.
        QCOMPARE(s.qmetin(1), QStringLiteral("WS-YENI"));
        QCOMPARE(s.qmetin(2), QStringLiteral("B2B Yeni Kullanıcı İstek"));
        QVERIFY(s.qmetin(3).contains(QStringLiteral("\"firmaadi\":\"YENİ OTO\"")));
        // The password typed into the form must not appear in the stored request.
        QVERIFY(!s.qmetin(3).contains(QStringLiteral("s1fre")));
    }

    // A salesperson logs in and chooses a customer, changes a balance in the Bakiyeler tab,
    // fetches a report from the workspace and switches customer from the main window.
    void saticininCalismaAlani() {
        Deneme d(QStringLiteral("SATICI"));
        QStringList acilanlar;
        // Records the path instead of opening a viewer. It refers to a local list, so it is taken
        // out again once the report is done.
        ortamiDegistir()->belgeAc = [&](const QString& yol) { acilanlar << yol; };
        // Uses the real customer window, where the other salesperson tests put in a ready answer.
        girisPencereleri().cariSecimi = [](QWidget* sahip, SunucuBaglantisi& bag,
                                           TSonucBilgisi& bilgi) {
            return CariSecimiAc(sahip, bag, bilgi);
        };
        // Chooses the customer `kod` in the workspace once it is up; `sonra` runs first on
        // the found customer, then "Seç" is pressed.
        auto cariSec = [](const QString& kod,
                          std::function<void(Tseccari*, std::function<void()>)> sonra) {
            acilincaYap<Tseccari>([kod, sonra](Tseccari* p) {
                // The connection is kept on the heap because the handler must end it itself: the
                // handle has to be reachable from inside the lambda and to outlive the function
                // that made it.
                auto* baglanti = new QMetaObject::Connection;
                *baglanti = QObject::connect(p, &Tseccari::listelendi, p, [p, sonra, baglanti] {
                    // Ended at the first listing, so a later one in the same window does not run
                    // `sonra` again.
                    QObject::disconnect(*baglanti);
                    delete baglanti;
                    // The press of "Seç" is handed over as a function, so a caller can do it at
                    // once or after something else has finished.
                    sonra(p, [p] { p->Button1->click(); });
                });
                p->NEdit1->setText(kod);
                QTest::keyClick(p->NEdit1, Qt::Key_Return);
            });
        };
        // Arranged before the login, which opens the customer window itself. This caller chooses
        // at once; the code belongs to customer 4, as checked below.
        cariSec(QStringLiteral("120.01.004"), [](Tseccari*, std::function<void()> sec) { sec(); });
        TForm1 pencere(true);
        QVERIFY(Deneme::girisYap(pencere, QStringLiteral("SATICI"), QStringLiteral("1234")));
        girisPencereleri().cariSecimi = [](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) {
            return true;
        };
        QCOMPARE(pencere.sbilgi.CARINO(), 4);
        QVERIFY(pencere.musteritus->isVisible());
        // Kept to show later that the name changed with the customer.
        const QString ad4 = pencere.sbilgi.CariAdi();
        QVERIFY(!ad4.isEmpty());

        // The Bakiyeler tab: customer 4's open balances; one changed to 1.
        BakiyeSekmesi* bakiyeler = pencere.sekme<BakiyeSekmesi>();
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("sTabbakiyeler"));
        // The tab's inner window exists once the tab has been chosen. Its data comes later, so a
        // spy set now still catches the loading.
        Tbakiyesiparisler* b = bakiyeler->benimbakiyesiparisler();
        QVERIFY(b);
        QSignalSpy yuklendi(b, &Tbakiyesiparisler::yuklendi);
        QVERIFY(yuklendi.wait(10000));
        QVERIFY(b->bakiyesepet->satirSayisi() > 0);
        QCOMPARE(b->bilgi.CARINO(), 4);
        // Read before the change, because the list is loaded anew afterwards; sirano then finds
        // the same line again.
        const BakiyeSatiri satir = bakiyeSatiriOku(*b->bakiyesepet, b->cxGrid2->odakliSatir());
        acilincaYap<Tbakiyedegistir>([](Tbakiyedegistir* w) {
            w->adet->setValue(1);
            w->Button1->click();
        });
        QSignalSpy bitti(b, &Tbakiyesiparisler::islemBitti);
        b->B2Click();
        QVERIFY(bitti.wait(10000));
        QVERIFY(d.mesajlar.contains(QStringLiteral("Bakiye Değiştirildi !")));
        const BellekTablo sonra =
            sunucudanTablo(pencere.bagc, [](auto& v) { return v.BakiyelerVer(4); });
        // The line is found by its number in a fresh table from the server, whose order need not
        // be that of the window.
        QCOMPARE(sonra.ondalik(satirBul(sonra, u"SIRANO", satir.sirano), sonra.sutunBul(u"KALAN")),
                 1.0);

        // "Başka Cari Seç": a report of customer 7, then customer 7 chosen.
        QString rapor;
        cariSec(QStringLiteral("120.01.007"), [&rapor](Tseccari* p, std::function<void()> sec) {
            // Answers the date question without a window: today for both ends, and true to go on.
            p->tarihSor = [](QWidget*, bool, QDate& t1, QDate& t2) {
                t1 = t2 = QDate::currentDate();
                return true;
            };
            // The customer is chosen only when the report is finished, because choosing closes the
            // window that is fetching it.
            QObject::connect(p, &Tseccari::raporBitti, p, [&rapor, sec](const QString& yol) {
                rapor = yol;
                sec();
            });
            p->C1->trigger();
        });
        // The customer window is open during this click, so the report and the choice are both
        // done when it returns.
        pencere.musteritus->click();
        ortamiDegistir()->belgeAc = {};
        QCOMPARE(QFileInfo(rapor).fileName(), QStringLiteral("rapor13.pdf"));
        // Opened once, and with the path the report signal gave.
        QCOMPARE(acilanlar, QStringList{rapor});
        QCOMPARE(pencere.sbilgi.CARINO(), 7);
        QVERIFY(pencere.sbilgi.CariAdi() != ad4);
        QCOMPARE(pencere.cariadilbl->text(), pencere.sbilgi.CariAdi());
        // After the change the window is back on the stock list, emptied, so no price of the
        // former customer stays on the screen.
        QCOMPARE(pencere.sPageControl1->aktifSayfa(), pencere.sayfa("sstoklistesi"));
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("sstoklistesi")),
                 QStringLiteral("0=Stok Listesi"));
        // The former customer's balances window is gone, not merely emptied.
        QVERIFY(!bakiyeler->benimbakiyesiparisler());
        SepetSekmesi* sepet = pencere.sekme<SepetSekmesi>();
        // The new customer's cart is fetched in the background, so the comparison is repeated
        // until it fits or ten seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(
            sepet->sepet->satirSayisi(),
            sunucudanTablo(pencere.bagc, [](auto& v) { return v.SepetVer(7); }).satirSayisi(),
            10000);
    }

    // A search asked for one customer whose answer comes after the salesperson chose
    // another: its prices are never shown for the new customer, nor put into its cart; every
    // customer-bound list is emptied at the change. The answer is held by a relay until the
    // change is made, so the order of events does not depend on timing.
    void cariDegisinceEskiSonucDusurulur() {
        Deneme d(QStringLiteral("SATICI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::saticiGirer(pencere, 4));
        const auto denetciler = modelleriDenetle(pencere);
        // The lock guards tut and tutuldu, which this thread and the relay's share. They are
        // declared before the relay so that they outlive it.
        std::mutex kilit;
        std::condition_variable kosul;
        bool tut = true, tutuldu = false;
        // Stops at the search request, reports that it has it and waits until tut is false; other
        // requests pass at once. The wait gives the lock back while it sleeps, so the test can
        // take it to change tut.
        AktaranSunucu aktaran(d.sunucu->sunucu().port(), [&](const std::string& istek) {
            if (istek.find("/StokAraZornak") != std::string::npos) {
                std::unique_lock k(kilit);
                tutuldu = true;
                kosul.notify_all();
                kosul.wait(k, [&] { return !tut; });
            }
            return AktaranSunucu::Yanit::Ilet;
        });
        // Turned to the relay after the login, so everything the window asks from here on passes
        // through it.
        pencere.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());

        // The previous orders of customer 4 are on the screen.
        OncekiSekmesi* onceki = pencere.sekme<OncekiSekmesi>();
        QSignalSpy oncekiBitti(onceki->yukleme, &SekmeYukleme::bitti);
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("sonceki"));
        QVERIFY(oncekiBitti.wait(10000));
        // The list must have rows now, or finding it empty after the change would prove nothing.
        QVERIFY(onceki->ONCEKILER->satirSayisi() > 0);
        pencere.sPageControl1->setAktifSayfa(pencere.sayfa("sstoklistesi"));

        StokSekmesi* stok = pencere.sekme<StokSekmesi>();
        QSignalSpy bitti(stok, &StokSekmesi::aramaBitti);
        pencere.araedit->setText(QStringLiteral("FREN"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        {
            std::unique_lock k(kilit);
            // The condition is looked at before sleeping, so a request that arrived earlier is not
            // missed. No event loop runs during this wait, so the request has to travel on another
            // thread.
            QVERIFY(kosul.wait_for(k, std::chrono::seconds(10), [&] { return tutuldu; }));
        }
        // The other customer is chosen while customer 4's prices are on their way.
        pencere.oturum.cariSec(7, QStringLiteral("120.01.007"), QStringLiteral("YEDİ"));
        // Checked without waiting: the list is emptied within the change itself.
        QCOMPARE(onceki->ONCEKILER->satirSayisi(), 0);
        // The counts are asked again: the "Bakiyeler" badge is customer 7's open quantity
        // (it used to keep customer 4's).
        QVERIFY(d.acikMiktar(7) != d.acikMiktar(4));
        // The search is still held at this point, so this also shows that the counts do not wait
        // for it.
        QTRY_COMPARE_WITH_TIMEOUT(pencere.sPageControl1->baslik(pencere.sayfa("sTabbakiyeler")),
                                  QString::number(d.acikMiktar(7)) + QStringLiteral("=Bakiyeler"),
                                  10000);
        {
            // Changed under the lock so that the relay cannot check the old value and then miss
            // the wake-up.
            std::lock_guard k(kilit);
            tut = false;
        }
        kosul.notify_all();
        // The end of the search is reported even though its answer is dropped; the empty table
        // below tells the two apart.
        QVERIFY(bitti.wait(10000));
        QCOMPARE(stok->stok->satirSayisi(), 0);
        QCOMPARE(stok->cxGrid1->model()->rowCount(), 0);
        QCOMPARE(pencere.sPageControl1->baslik(pencere.sayfa("sstoklistesi")),
                 QStringLiteral("0=Stok Listesi"));
        QVERIFY2(d.mesajlar.isEmpty(), qPrintable(d.mesajlar.join(u'|')));
        // Nothing to put into customer 7's cart from it.
        const int sepette =
            sunucudanTablo(pencere.bagc, [](auto& v) { return v.SepetVer(7); }).satirSayisi();
        // No dialog answer is arranged, as with an empty list nothing should open. The short wait
        // after it gives a request sent by mistake time to reach the server before the cart is
        // counted again.
        stok->sepeteEkle();
        QTest::qWait(100);
        QCOMPARE(sunucudanTablo(pencere.bagc, [](auto& v) { return v.SepetVer(7); }).satirSayisi(),
                 sepette);
        // A search now shows customer 7's prices.
        bitti.clear();
        // The search box still holds "FREN", so Enter alone repeats the search, now for customer
        // 7.
        pencere.araedit->setFocus();
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QVERIFY(stok->stok->satirSayisi() > 0);
    }

    // "Vazgeç" in "Başka Cari Seç" asks the program's exit question: "Hayır" keeps the main
    // window with its customer, "Evet" ends the program. (It used to end it at once.)
    void baskaCariVazgec() {
        Deneme d(QStringLiteral("SATICI"));
        TForm1 pencere(true);
        QVERIFY(Deneme::saticiGirer(pencere, 4));
        QCOMPARE(pencere.sbilgi.CARINO(), 4);
        int bitisler = 0;
        Deneme::bitisleriSay(bitisler);
        QStringList sorular;
        int cevap = mrHayir;
        // Takes the place of Deneme's handler, which answers such questions with Evet. This one
        // notes the text and gives the answer of the current turn.
        ortamiDegistir()->mesaj = [&](const MesajIstegi& m) {
            sorular << m.metin;
            return m.dugmeler == kEvetHayir ? cevap : int(mrTamam);
        };
        // "Hayır" comes first because the window must still be usable for the second turn.
        for (const int c : {int(mrHayir), int(mrEvet)}) {
            cevap = c;
            acilincaYap<Tseccari>([](Tseccari* p) { p->Button2->click(); });
            pencere.musteritus->click();
            // value() gives an empty text for an empty list, so a question that was not asked
            // fails the comparison instead of reading outside the list.
            QCOMPARE(sorular.value(sorular.size() - 1),
                     QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"));
            if (c == mrHayir) {
                // Gives an end that comes late from the event loop time to show itself before the
                // counter is checked.
                QTest::qWait(200);
                QCOMPARE(bitisler, 0);
                QCOMPARE(pencere.sbilgi.CARINO(), 4);
                QVERIFY(pencere.isVisible());
            }
        }
        // One end from the two turns: the "Evet" one, which may arrive after the click has
        // returned.
        QTRY_COMPARE_WITH_TIMEOUT(bitisler, 1, 10000);
        // Both handlers refer to locals of this test, so they are taken out before it returns.
        ortamiDegistir()->programiBitir = {};
        ortamiDegistir()->mesaj = {};
    }
};

QTEST_MAIN(TstUctanUca)
#include "tst_uctanuca.moc"
