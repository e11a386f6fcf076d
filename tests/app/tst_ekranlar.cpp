// Every window and dialog of the program on the screen it runs on (the test is run once per
// screen size: 1024 x 768, 1366 x 768, 1920 x 1080): it opens within the screen's available
// area, and no label or button text in it is cut, nor a grid's header while the grid leaves
// room.
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Unit1.h"
#include "acilisreklam.h"
#include "bakiyesiparisler.h"
#include "carisecimi.h"
#include "denemesunucusu.h"
#include "evrakayrintisi.h"
#include "girisformu.h"
#include "iletisim.h"
#include "indirme.h"
#include "izgara.h"
#include "izgarabasligi.h"
#include "onaysip.h"
#include "sekmeler.h"
#include "siparisayrintisi.h"
#include "stokayarinti.h"
#include "stoklistesi.h"
#include "stoksekmesi.h"
#include "yerlesim.h"

using namespace velmora;

namespace {
using Yapici = std::function<QWidget*(QWidget* sahip)>;

// What is cut in `w`: a label or a button whose text is wider than the room it has, a
// grid header narrower than its caption while the grid has room left over.
QStringList kesilenler(QWidget* w) {
    QStringList kesik;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // Visibility is judged relative to the window under test. Wrapped labels can grow
        // downwards, rich text would be measured with its tags, and picture labels have no text to
        // cut, so these are skipped.
        if (!l->isVisibleTo(w) || l->wordWrap() || l->text().isEmpty() ||
            l->textFormat() == Qt::RichText || !l->pixmap().isNull())
            continue;
        // The widest line decides: for a two-line label needing 80 and 120 pixels, 120 must fit.
        int gereken = 0;
        for (const QString& satir : l->text().split(QLatin1Char('\n')))
            gereken = std::max(gereken, l->fontMetrics().horizontalAdvance(satir));
        if (gereken > l->contentsRect().width())
            kesik << QStringLiteral("etiket \"%1\": %2 < %3")
                         .arg(l->text())
                         .arg(l->contentsRect().width())
                         .arg(gereken);
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        // The class name is looked up through the inheritance chain, so classes derived from
        // QToolButton are skipped as well.
        if (!b->isVisibleTo(w) || b->text().isEmpty() || b->inherits("QToolButton")) continue;
        // The minimum size hint covers the button's frame and margins besides its text, so
        // measuring the text alone would ask for too little.
        if (b->width() < b->minimumSizeHint().width())
            kesik << QStringLiteral("düğme \"%1\": %2 < %3")
                         .arg(b->text())
                         .arg(b->width())
                         .arg(b->minimumSizeHint().width());
    }
    for (IzgaraGorunumu* g : w->findChildren<IzgaraGorunumu*>()) {
        if (!g->isVisibleTo(w)) continue;
        // Grids with another kind of header give null here and are passed over, as only
        // FiltreBasligi can tell the width a caption needs.
        const auto* h = dynamic_cast<const FiltreBasligi*>(g->horizontalHeader());
        if (!h) continue;
        // The room the columns leave; a caption that lacks no more than that is cut for
        // nothing.
        const int bos = g->bosGenislik();
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
            const int eksik = h->gerekenGenislik(c) - h->sectionSize(c);
            // With 40 free pixels, a caption lacking 12 is reported; with 5 free it is accepted,
            // since the grid has no room to give. Each column is compared with the whole free
            // width on its own.
            if (eksik > 0 && eksik <= bos)
                kesik << QStringLiteral("başlık \"%1\": %2 px eksik, %3 px boş")
                             .arg(g->model()->headerData(c, Qt::Horizontal).toString())
                             .arg(eksik)
                             .arg(bos);
        }
    }
    return kesik;
}
}  // namespace

// The data-driven test builds each window afresh, shows it and checks its frame and its texts. The
// remaining tests cover what that general pass does not reach: the cart panel, leaving the date
// dialog, and the stock list filled with search results.
class TstEkranlar : public QObject {
    Q_OBJECT
    QWidget sahip_;  // stands for the main window, maximised on the screen

  private slots:
    void initTestCase() {
        // Number and date texts follow the default locale and so do their widths, which is why it
        // is set before any window is shown.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        pencereleriEkranaSigdir();
        sahip_.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        sahip_.show();
        qInfo("ekran %dx%d", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height());
    }

    void pencereler_data() {
        // The factory travels as a plain pointer, which the test framework can store without
        // std::function being registered as a type.
        QTest::addColumn<void*>("yapici");
        // Static because the rows hold addresses of its elements, and they are used after this
        // function has returned. Adding elements after the rows are made could move them and leave
        // those addresses dangling.
        static std::vector<std::pair<const char*, Yapici>> yapicilar = {
            {"ana pencere",
             [](QWidget*) -> QWidget* {
                 auto* f = new TForm1;
                 f->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
                 return f;
             }},
            {"giriş",
             [](QWidget* s) -> QWidget* {
                 // The connection and the result object are static so that they outlive this call;
                 // the form is used after the factory returns.
                 static SunucuBaglantisi b;
                 static TSonucBilgisi bilgi;
                 return new Tgirisform(b, bilgi, s);
             }},
            {"cari seçimi", [](QWidget* s) -> QWidget* { return new Tseccari(s); }},
            {"tarih seç", [](QWidget* s) -> QWidget* { return new Ttarihsec(s); }},
            {"stok ayrıntısı", [](QWidget* s) -> QWidget* { return new Tstokayarinti(s); }},
            {"sipariş onayı", [](QWidget* s) -> QWidget* { return new TONAYSIP(s); }},
            {"bakiyeler",
             [](QWidget* s) -> QWidget* {
                 auto* w = new Tbakiyesiparisler(s);
                 w->Goster();
                 return w;
             }},
            {"bakiye değiştir", [](QWidget* s) -> QWidget* { return new Tbakiyedegistir(s); }},
            {"fiyat değiştir", [](QWidget* s) -> QWidget* { return new Tfiyatdegistir(s); }},
            {"sipariş ayrıntısı", [](QWidget* s) -> QWidget* { return new Tayrinti_siparis(s); }},
            {"sipariş hareketleri",
             [](QWidget* s) -> QWidget* {
                 auto* w = new Ttumsiparisler(s);
                 w->Goster();
                 return w;
             }},
            {"fatura", [](QWidget* s) -> QWidget* { return new Tayrinti_fatura(s); }},
            {"tahsilat",
             [](QWidget* s) -> QWidget* {
                 auto* w = new Tayrinti_tahsilat(s);
                 w->EnIyile();
                 return w;
             }},
            {"açılış reklamı", [](QWidget* s) -> QWidget* { return new Tacilisreklam(s); }},
            {"mail", [](QWidget* s) -> QWidget* { return new Tmailform(s); }},
            {"kullanıcı kaydı", [](QWidget* s) -> QWidget* { return new Tkullanicikayit(s); }},
        };
        // Bound by reference on purpose: the address must be that of the element in the static
        // list, not of a copy that ends with the loop pass.
        for (auto& [ad, y] : yapicilar)
            QTest::newRow(ad) << static_cast<void*>(&y);
    }
    void pencereler() {
        QFETCH(void*, yapici);
        // The window has both a parent and this owner. Deleting it here detaches it from the
        // parent, so it is not deleted twice.
        std::unique_ptr<QWidget> w((*static_cast<Yapici*>(yapici))(&sahip_));
        // Closing must not delete the window, because the unique_ptr already does.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Gives layout work queued by the first show a chance to run before anything is measured.
        QTest::qWait(20);
        const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame geometry includes the title bar and borders, so a window whose content fits
        // but whose frame does not still fails.
        QVERIFY2(alan.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 ekranda değil")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        const QStringList kesik = kesilenler(w.get());
        QVERIFY2(kesik.isEmpty(), qPrintable(kesik.join(QStringLiteral("; "))));
    }

    // The cart's order panel fits the window's width: no sideways scrolling under the cart.
    void sepetPaneliSigar() {
        TForm1 f;
        f.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The cart page has to be the active one, otherwise its panel stays hidden and has no
        // settled width to compare.
        f.sPageControl1->setAktifSayfa(f.sayfa("ssepet"));
        auto* kaydirma = f.findChild<QScrollArea*>(QStringLiteral("altKaydirma"));
        QVERIFY(kaydirma);
        QTRY_VERIFY(kaydirma->isVisible());
        // Comparing widths gives the numbers on failure and also catches an oversized panel when
        // no scroll bar is displayed.
        QVERIFY2(kaydirma->widget()->minimumSizeHint().width() <= kaydirma->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(kaydirma->widget()->minimumSizeHint().width())
                                .arg(kaydirma->viewport()->width())));
        QVERIFY(!kaydirma->horizontalScrollBar()->isVisible());
    }

    // "Tarih Seç" can be left without a report: "Vazgeç" rejects it, as Esc does.
    void tarihSecVazgec() {
        Ttarihsec d(&sahip_);
        // exec blocks in an event loop of its own, so the click is queued beforehand and is
        // delivered once that loop runs.
        QTimer::singleShot(0, &d, [&d] { QTest::mouseClick(d.Vazgec, Qt::LeftButton); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(d.Vazgec->text(), QStringLiteral("Vazgeç"));
    }

    // The stock list after a search, in the main window on the whole screen: at least eight
    // parts whole in sight, their prices whole and in the window.
    void stokListesiSayfasi() {
        DenemeSunucusu sunucu{300};
        TForm1 f;
        sunucu.baglantiKur(f.bagc);
        f.sbilgi.setCARINO(2);
        f.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        StokSekmesi* stok = f.sekme<StokSekmesi>();
        // The spy is in place before Return is pressed, so a quick search cannot finish unnoticed.
        QSignalSpy bitti(stok, &StokSekmesi::aramaBitti);
        f.araedit->setText(QStringLiteral("FREN"));
        QTest::keyClick(f.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QCOMPARE(bitti[0][0].toBool(), false);
        IzgaraGorunumu* g = stok->cxGrid1;
        // With fewer than eight results the count of visible rows below could not reach eight
        // whatever the layout.
        QVERIFY(g->model()->rowCount() >= 8);
        const int gorunen = g->viewport()->height();
        int tam = 0;
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const int ust = g->rowViewportPosition(r);
            // A row counts only if its top and bottom are both inside: in a 300-pixel viewport, a
            // 30-pixel row starting at 270 ends at 300 and counts, while one starting at 280 does
            // not.
            if (ust >= 0 && ust + g->rowHeight(r) <= gorunen) ++tam;
        }
        QVERIFY2(tam >= 8, qPrintable(QStringLiteral("%1 parça görünüyor (satır %2 px, alan %3 px)")
                                          .arg(tam)
                                          .arg(g->verticalHeader()->defaultSectionSize())
                                          .arg(gorunen)));
        // Column positions are relative to the scrolled view, so the edge check below would prove
        // little if the grid had been moved sideways.
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        // When the summary column is visible it is checked in place of the three separate price
        // columns.
        const bool dar = g->kolonGorunur(QStringLiteral("FiyatBilgisi"));
        const QStringList fiyatlar =
            dar ? QStringList{QStringLiteral("FiyatBilgisi")}
                : QStringList{QStringLiteral("LISTEFIYAT1"), QStringLiteral("NETFIYAT"),
                              QStringLiteral("KDVDAHIL")};
        for (const QString& ad : fiyatlar) {
            const int k = g->modeli()->kolonBul(ad);
            // The right edge is start plus width: a column at 900 that is 110 wide ends at 1010,
            // which fits a 1024-pixel viewport.
            const int sag = g->columnViewportPosition(k) + g->columnWidth(k);
            QVERIFY2(sag <= g->viewport()->width(),
                     qPrintable(ad + QStringLiteral(" pencerenin dışında: %1 > %2")
                                         .arg(sag)
                                         .arg(g->viewport()->width())));
            // The summary column has its own width calculation, while an ordinary price column is
            // measured by its content.
            const int gereken = dar ? fiyatBilgisiGenisligi(*g) : g->icerikGenisligi(k);
            QVERIFY2(
                g->columnWidth(k) >= gereken,
                qPrintable(ad +
                           QStringLiteral(" kesik: %1 < %2").arg(g->columnWidth(k)).arg(gereken)));
        }
    }
};

QTEST_MAIN(TstEkranlar)
#include "tst_ekranlar.moc"
