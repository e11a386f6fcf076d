// The cart tab: its totals, its choices, the deletes with their questions, the checks of
// "Gönder", the order against the reference server (also over a connection that drops
// after the server saved the order), and the export.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <map>

#include "aktaransunucu.h"
#include "baglanti.h"
#include "denemesunucusu.h"
#include "gosterge.h"
#include "izgara.h"
#include "izgarakaydet.h"
#include "mesaj.h"
#include "modeldenetcisi.h"
#include "onaysip.h"
#include "ortam.h"
#include "oturum.h"
#include "proxim.h"
#include "secenekgrubu.h"
#include "sepetbekle.h"
#include "sepethesabi.h"
#include "sepetsekmesi.h"
#include "xlsoku.h"

using namespace velmora;

namespace {

// A cart table with the columns the totals read.
struct Satir {
    // 1 for a line that is to be ordered, 0 for one left out of the totals.
    int sec;
    // The discount is an amount, not a rate: 100 with 10 off is 90 net. The VAT is a percentage,
    // and NaN stands for a line without one.
    double tutar, indirim, kdv;
};
// The cells are filled by position, so the order of the columns is fixed: SEC 0, SIRANO 1, TUTAR
// 2, INDIRIMTUTAR 3, KDV 4, MIKTAR 5, NETTUTAR 6. A column added in the middle would shift the
// numbers below.
BellekTablo sepetTablosu(const QList<Satir>& satirlar) {
    BellekTablo t(QStringLiteral("sepet"));
    for (const char* ad : {"SEC", "SIRANO"})
        t.sutunEkle({QString::fromLatin1(ad), dbx::Int32});
    for (const char* ad : {"TUTAR", "INDIRIMTUTAR", "KDV", "MIKTAR", "NETTUTAR"})
        t.sutunEkle({QString::fromLatin1(ad), dbx::Double});
    for (const Satir& s : satirlar) {
        const int r = t.satirEkle();
        t.setTamsayi(r, 0, s.sec);
        // Line numbers start at 1, rows at 0.
        t.setTamsayi(r, 1, r + 1);
        t.setOndalik(r, 2, s.tutar);
        t.setOndalik(r, 3, s.indirim);
        // An absent rate has to be a null cell, not 0: a null is taxed at 18 %, while 0 would be a
        // rate of its own.
        if (qIsNaN(s.kdv))
            t.bosYap(r, 4);  // no rate
        else
            t.setOndalik(r, 4, s.kdv);
        // Quantity 1 on each line, so the footer's quantity sum equals the number of lines.
        t.setOndalik(r, 5, 1);
        t.setOndalik(r, 6, s.tutar - s.indirim);
    }
    return t;
}

// The tab over a given cart table, with no server behind it.
SekmeOrtami sepetOrtami(
    QWidget* pencere, QWidget* sayfa, Oturum* oturum, AlanHizmetleri* h,
    std::function<void(const QString&)> basligiYaz = [](const QString&) {}) {
    // Stores plain pointers and owns nothing, so the window, page, session and services must
    // outlive the tab made from it.
    SekmeOrtami o;
    o.pencere = pencere;
    o.sayfa = sayfa;
    o.oturum = oturum;
    o.hizmetler = h;
    o.basligiYaz = std::move(basligiYaz);
    return o;
}

// The tab is the last member: it is built after the page, session and services it points to, and
// destroyed before them.
struct SunucusuzSekme {
    QWidget sayfa;
    Oturum oturum;
    AlanHizmetleri hizmetler;
    SepetSekmesi sekme;
    explicit SunucusuzSekme(const BellekTablo& sepet)
        : sekme(sepetOrtami(&sayfa, &sayfa, &oturum, &hizmetler)) {
        // The grid lets go of the table before its contents are replaced and is bound again
        // afterwards, so it does not keep rows and columns of the old contents.
        sekme.cxGrid2->ayir();
        *sekme.sepet = sepet;
        sekme.cxGrid2->bagla(sekme.sepet.get());
    }
};

// The tab on a page of its own, against a reference server, logged in as a customer;
// messages and the confirmation answered by the test.
struct SepetDenemesi {
    // A server for each instance, so orders sent and lines deleted in one test are not seen by
    // another.
    DenemeSunucusu sunucu{300};
    QWidget pencere;
    QWidget* sayfa;
    Oturum oturum;
    // Refers to the connection inside the session the tab works with, so a test that changes the
    // port here changes it for the tab too. The session must be declared before its two
    // references.
    SunucuBaglantisi& bagc = oturum.bagc;
    TSonucBilgisi& sbilgi = oturum.sbilgi;
    AlanHizmetleri hizmetler;
    QString baslik;
    // Created in the constructor's body, since the page it needs is only made there. Being
    // declared after the session and services, it goes before they do.
    std::unique_ptr<SepetSekmesi> sekme;
    QList<MesajIstegi> mesajlar;
    // No by default, so a delete happens only in a test that asks for it; the order confirmation
    // below defaults to yes.
    int soruYaniti = mrHayir;
    bool onayYaniti = true;
    int onaySayisi = 0;
    QString ozet;
    ModelDenetcileri denetciler;

    explicit SepetDenemesi(const QString& kullanici = QStringLiteral("MUSTERI"),
                           const QString& sifre = QStringLiteral("1234"), int carino = 2) {
        sunucu.baglantiKur(bagc, kullanici, sifre);
        sbilgi.setCARINO(carino);
        sbilgi.setADI(kullanici);
        sbilgi.setCariAdi(QStringLiteral("DENEME OTOMOTİV"));
        sbilgi.setMusteriTipi(0);
        sayfa = new QWidget(&pencere);
        (new QVBoxLayout(&pencere))->addWidget(sayfa);
        sekme = std::make_unique<SepetSekmesi>(sepetOrtami(
            &pencere, sayfa, &oturum, &hizmetler, [this](const QString& b) { baslik = b; }));
        // Takes the place of the confirmation window: counts the questions and keeps the summary
        // the user would have read, without opening a modal dialog.
        sekme->onayla = [this](TONAYSIP& d) {
            ++onaySayisi;
            ozet = d.Label2->text();
            return onayYaniti;
        };
        // A message with Yes and No buttons gets the answer set by the test, other messages are
        // closed with OK. Both kinds are recorded in the order they came.
        ortamiDegistir()->mesaj = [this](const MesajIstegi& m) {
            mesajlar << m;
            return m.dugmeler == kEvetHayir ? soruYaniti : int(mrTamam);
        };
        pencere.resize(1300, 700);
        denetciler = modelleriDenetle(pencere);
    }
    // The message function is shared by the whole program and holds a pointer to this object, so
    // it must be removed before the object goes.
    ~SepetDenemesi() { ortamiDegistir()->mesaj = {}; }

    // The cart shown, a cargo type and company chosen (type "Gönderici Ödemeli", company
    // "Sürat Kargo"), a note written.
    void hazirla(const QString& not_ = QStringLiteral("Acele\nArka kapı")) {
        // The order matters. Showing the tab resets the choices, and picking a type replaces the
        // company list, so the company can be set only after both. Index 2 is the second company,
        // because a blank entry comes first.
        QVERIFY(sepetiGoster(*sekme));
        QVERIFY(kargoTuruSec(*sekme, 1));
        sekme->kargocombo->setCurrentIndex(2);
        sekme->aciklamagir->setPlainText(not_);
    }

    // The table the tab shows, which may differ from what the server holds; sunucuSepeti() asks
    // the server itself.
    BellekTablo& sepet() { return *sekme->sepet; }

    // What the server holds.
    int sunucuSepeti() {
        // Asks for customer 2, the default of the constructor, over the same connection as the
        // tab.
        return sunucudanTablo(bagc, [](auto& v) { return v.SepetVer(2); }).satirSayisi();
    }
    BellekTablo siparisler() {
        return sunucudanTablo(bagc, [](auto& v) { return v.OncekiSiparisler2(2); });
    }
};

}  // namespace

// Totals, columns and texts are tested without a server; a test that needs one builds a
// SepetDenemesi of its own, so the tests do not depend on their order.
class TstSepet : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The expected texts have a decimal comma, and the tab formats with the default locale.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // The pause between the attempts of a failing call takes no time in these tests.
        // sunucuKapaliykenPencereDonmaz() puts a blocking one in its place for a while and
        // restores this one.
        ortamiDegistir()->bekle = [](int) {};
    }

    void toplamlar_data() {
        QTest::addColumn<QList<Satir>>("satirlar");
        QTest::addColumn<QList<double>>("beklenen");  // toplam, indirim, net, vergi, genel
        // Net is 90 + 45 = 135, VAT at 18 % is 24.30, and the grand total 159.30.
        QTest::newRow("örnek") << QList<Satir>{{1, 100, 10, 18}, {1, 50, 5, 18}}
                               << QList<double>{150, 15, 135, 24.30, 159.30};
        // The added line with SEC 0 changes none of the five totals.
        QTest::newRow("seçilmemiş satır sayılmaz")
            << QList<Satir>{{1, 100, 10, 18}, {0, 999, 99, 18}, {1, 50, 5, 18}}
            << QList<double>{150, 15, 135, 24.30, 159.30};
        // Each line's VAT at its own rate: 90 at 8 % and 45 at 1 %.
        QTest::newRow("her satır kendi KDV'siyle") << QList<Satir>{{1, 100, 10, 8}, {1, 50, 5, 1}}
                                                   << QList<double>{150, 15, 135, 7.65, 142.65};
        // 20, 10 and 1 %, and a line without a rate at 18 %: 20 + 5 + 0,10 + 7,20.
        QTest::newRow("karışık oranlar, oransız satır")
            << QList<Satir>{{1, 100, 0, 20}, {1, 50, 0, 10}, {1, 10, 0, 1}, {1, 40, 0, qQNaN()}}
            << QList<double>{200, 0, 200, 32.30, 232.30};
        // One rate: its lines' net summed first, then the VAT rounded once (3 x 0,05 at 10 %
        // is 0,02, not 3 x 0,01).
        QTest::newRow("aynı oran birlikte yuvarlanır")
            << QList<Satir>{{1, 0.05, 0, 10}, {1, 0.05, 0, 10}, {1, 0.05, 0, 10}}
            << QList<double>{0.15, 0, 0.15, 0.02, 0.17};
        // The running sum is rounded after each addition: 0.005 becomes 0.01, then 0.015 becomes
        // 0.02 and 0.025 becomes 0.03. Adding first and rounding once would give 0.02. VAT on 0.03
        // is 0.0054, so 0.01.
        QTest::newRow("her toplamada yuvarlanır")
            << QList<Satir>{{1, 0.005, 0, 18}, {1, 0.005, 0, 18}, {1, 0.005, 0, 18}}
            << QList<double>{0.03, 0, 0.03, 0.01, 0.04};
        // No lines gives zeros, not an error.
        QTest::newRow("boş") << QList<Satir>{} << QList<double>{0, 0, 0, 0, 0};
        QTest::newRow("hiçbiri seçili değil")
            << QList<Satir>{{0, 100, 10, 18}} << QList<double>{0, 0, 0, 0, 0};
    }
    void toplamlar() {
        QFETCH(QList<Satir>, satirlar);
        QFETCH(QList<double>, beklenen);
        BellekTablo t = sepetTablosu(satirlar);
        const SepetToplamlari s = SepetToplamiHesapla(t);
        // Listed in the order of the expected values, so the index in a failure message tells
        // which total is wrong.
        const double bulunan[] = {s.toplam, s.indirim, s.net, s.vergi, s.genel};
        // Decimal amounts have no exact binary form, hence the small tolerance. The message prints
        // 17 digits, enough to show such a difference.
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(bulunan[i] - beklenen[i]) < 1e-9,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(bulunan[i], 0, 'g', 17)));
        // The walk leaves the last line current.
        QCOMPARE(t.gecerliSatir(), satirlar.size() - 1);

        // On the tab: the five labels in the locale's format, the last line focused.
        SunucusuzSekme deneme(t);
        SepetSekmesi& sekme = deneme.sekme;
        sekme.SepetToplamHesapla();
        QLabel* etiketler[] = {sekme.aratoplaml, sekme.indiriml, sekme.nettutarl, sekme.vergil,
                               sekme.geneltoplaml};
        // The labels are compared in text form, so the number of decimals is checked along with
        // the value.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(etiketler[i]->text(), QLocale().toString(beklenen[i], 'f', 2));
        // For an empty cart this is -1, meaning no line has the focus.
        QCOMPARE(sekme.cxGrid2->odakliSatir(), satirlar.size() - 1);
    }

    void ornekEtiketleri() {
        // Two lines of 100 and 50 with 10 and 5 off, as the user reads them.
        BellekTablo t = sepetTablosu({{1, 100, 10, 18}, {1, 50, 5, 18}});
        SunucusuzSekme deneme(t);
        SepetSekmesi& sekme = deneme.sekme;
        sekme.SepetToplamHesapla();
        // Written out as literals, so a wrong separator shows here; toplamlar() formats its
        // expectations with the same locale as the tab and could not notice it.
        QCOMPARE(sekme.aratoplaml->text(), QStringLiteral("150,00"));
        QCOMPARE(sekme.indiriml->text(), QStringLiteral("15,00"));
        QCOMPARE(sekme.nettutarl->text(), QStringLiteral("135,00"));
        QCOMPARE(sekme.vergil->text(), QStringLiteral("24,30"));
        QCOMPARE(sekme.geneltoplaml->text(), QStringLiteral("159,30"));
        // The footer: the line count, the sums of quantity and net amount.
        QCOMPARE(sekme.cxGrid2->ozetMetni(QStringLiteral("VERILISTARIHI")), QStringLiteral("2"));
        // Two lines with quantity 1 each, and below it 90 + 45 as the net amount.
        QCOMPARE(sekme.cxGrid2->ozetMetni(QStringLiteral("MIKTAR")), QStringLiteral("2,00"));
        QCOMPARE(sekme.cxGrid2->ozetMetni(QStringLiteral("NETTUTAR")), QStringLiteral("135,00"));
    }

    void kolonlar_data() {
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("durum");
        QTest::addColumn<bool>("kalan");
        // Both seller types see KALAN, a customer does not. DURUM disappears for type 3 alone.
        QTest::newRow("müşteri") << 0 << true << false;
        QTest::newRow("satıcı") << 1 << true << true;
        QTest::newRow("fiyat yetkili satıcı") << 2 << true << true;
        QTest::newRow("stok durumsuz") << 3 << false << false;
    }
    void kolonlar() {
        QFETCH(int, tip);
        QFETCH(bool, durum);
        QFETCH(bool, kalan);
        // An empty table is enough, as the columns follow the customer type and not the lines.
        BellekTablo sepet;
        SunucusuzSekme deneme(sepet);
        SepetSekmesi& sekme = deneme.sekme;
        sekme.musteriTipineUyarla(tip);
        IzgaraGorunumu* g = sekme.cxGrid2;
        QCOMPARE(g->kolonGorunur(QStringLiteral("DURUM")), durum);
        QCOMPARE(g->kolonGorunur(QStringLiteral("KALAN")), kalan);
        // The column's own flag must agree with what the grid shows, so the two are checked side
        // by side.
        const auto& k = g->modeli()->kolonlar();
        QCOMPARE(k[g->modeli()->kolonBul(u"DURUM")].sunulur, durum);
        QCOMPARE(k[g->modeli()->kolonBul(u"KALAN")].sunulur, kalan);
        // The heading is there for types that do not see the column as well.
        QCOMPARE(g->modeli()->headerData(g->modeli()->kolonBul(u"KALAN"), Qt::Horizontal),
                 QVariant(QStringLiteral("Kalan")));
    }

    void kolonAyari_data() {
        QTest::addColumn<int>("ekran");
        QTest::addColumn<bool>("agirlikli");
        // The two rows sit on either side of the limit: up to 1152 the widths follow the content,
        // from 1153 the weights.
        QTest::newRow("1152: içeriğe göre") << 1152 << false;
        QTest::newRow("1153: ağırlıklara göre") << 1153 << true;
    }
    void kolonAyari() {
        QFETCH(int, ekran);
        QFETCH(bool, agirlikli);
        BellekTablo t = sepetTablosu({{1, 100, 10, 18}});
        IzgaraGorunumu g;
        g.setKolonlar(sepetKolonlari());
        g.bagla(&t);
        g.resize(1000, 300);
        g.show();
        // The screen width is an argument of its own, apart from the grid's 1000 pixels, so both
        // layouts can be tested on any screen.
        SepetKolonAyarla(g, ekran);
        const int barkod = g.modeli()->kolonBul(u"BARKOD");
        const int miktar = g.modeli()->kolonBul(u"MIKTAR");
        const int aciklama = g.modeli()->kolonBul(u"STOKADI");
        if (agirlikli) {
            // Weights 2, 1 and 3 of one unit.
            QCOMPARE(g.columnWidth(barkod), 2 * g.columnWidth(miktar));
            QCOMPARE(g.columnWidth(aciklama), 3 * g.columnWidth(miktar));
        } else {
            // Each column as wide as its content: the header where the cells are empty.
            QHeaderView* h = g.horizontalHeader();
            // The test table has no BARKOD column, so its cells are empty and the heading alone
            // decides the width. MIKTAR does have cells, which is why it is only required to be at
            // least as wide as its heading.
            QCOMPARE(g.columnWidth(barkod), h->sectionSizeHint(barkod));
            QVERIFY(g.columnWidth(miktar) >= h->sectionSizeHint(miktar));
            // The weighted ratio must not appear here, which shows that the weights were not
            // applied.
            QVERIFY(g.columnWidth(aciklama) != 3 * g.columnWidth(miktar));
        }
    }

    void teslimOnSecimi_data() {
        QTest::addColumn<int>("secenekSayisi");
        QTest::addColumn<int>("secili");
        // A single option is chosen by itself; from two on it is the second one, index 1; with
        // none there is nothing to choose.
        QTest::newRow("yok") << 0 << -1;
        QTest::newRow("tek") << 1 << 0;
        QTest::newRow("iki") << 2 << 1;
        QTest::newRow("üç") << 3 << 1;
    }
    void teslimOnSecimi() {
        QFETCH(int, secenekSayisi);
        QFETCH(int, secili);
        SecenekGrubu g(QStringLiteral("Teslim Durumu"));
        std::vector<Secenek> s;
        // The ids start at 10 so that they cannot be mistaken for indexes: index 1 has id 11.
        for (int i = 0; i < secenekSayisi; ++i)
            s.push_back({10 + i, QStringLiteral("Seçenek %1").arg(i)});
        // Filled twice: the second filling replaces the first.
        teslimSecenekleriniDoldur(g, s);
        // The choice is cleared between the two fillings, so the one checked below must come from
        // the second.
        g.setSecili(-1);
        teslimSecenekleriniDoldur(g, s);
        // Options appended instead of replaced would give twice the number.
        QCOMPARE(g.sayi(), secenekSayisi);
        QCOMPARE(g.secili(), secili);
        if (secili >= 0) QCOMPARE(g.seciliId(), 10 + secili);
    }

    void secimlerSunucudan() {
        SepetDenemesi d;
        QVERIFY(sepetiGoster(*d.sekme));
        QVERIFY(d.mesajlar.isEmpty());
        // The cart and its caption.
        QVERIFY(d.sepet().satirSayisi() > 0);
        // The caption carries the line count before the equals sign, as in "0=Sepet" for an empty
        // cart.
        QCOMPARE(d.baslik, QString::number(d.sepet().satirSayisi()) + QStringLiteral("=Sepet"));
        QCOMPARE(d.sekme->cxGrid2->model()->rowCount(), d.sepet().satirSayisi());
        // "Vergi:" is the lines' VAT at their own rates (the demo's parts carry 20, 18 and 10
        // %), within a cent a rate of the sum of the amounts the lines show.
        {
            const BellekTablo& t = d.sepet();
            // Net amounts are collected by rate, because the VAT is rounded once for a rate and
            // not once for a line.
            std::map<double, double> netler;
            double satirVergisi = 0;
            for (int r = 0; r < t.satirSayisi(); ++r) {
                // Lines not chosen have no part in the totals, so they are left out of the
                // expectation too.
                if (t.tamsayi(r, t.sutunBul(u"SEC")) != 1) continue;
                const double net =
                    t.ondalik(r, t.sutunBul(u"TUTAR")) - t.ondalik(r, t.sutunBul(u"INDIRIMTUTAR"));
                netler[t.ondalik(r, t.sutunBul(u"KDV"))] += net;
                satirVergisi += t.ondalik(r, t.sutunBul(u"VERGITUTARI"));
            }
            double vergi = 0;
            // Net times the percentage is the VAT in hundredths: 135 x 18 = 2430, rounded as a
            // whole number and divided by 100 to 24.30.
            for (const auto& [oran, net] : netler)
                vergi += std::round(net * oran) / 100;
            // The label is read back with the locale that wrote it, because its decimal mark is a
            // comma.
            const double gosterilen = QLocale().toDouble(d.sekme->vergil->text());
            QVERIFY2(qAbs(gosterilen - vergi) < 0.005, qPrintable(d.sekme->vergil->text()));
            QVERIFY(qAbs(gosterilen - satirVergisi) <= 0.01 * double(netler.size()));
        }
        // Three delivery options, the second one chosen; three cargo types, none chosen.
        QCOMPARE(d.sekme->teslimbox->sayi(), 3);
        QCOMPARE(d.sekme->teslimbox->seciliMetin(), QStringLiteral("Adrese Teslim"));
        QCOMPARE(d.sekme->boxkargo->sayi(), 3);
        QCOMPARE(d.sekme->boxkargo->secili(), -1);
        // A type: its companies after a blank entry, none chosen.
        QVERIFY(kargoTuruSec(*d.sekme, 0));
        QComboBox* c = d.sekme->kargocombo;
        // The blank entry and three companies. Index -1 means nothing was picked, index 0 that the
        // blank was; "Gönder" refuses both.
        QCOMPARE(c->count(), 4);
        QCOMPARE(c->itemText(0), QStringLiteral(" "));
        QCOMPARE(c->itemText(1), QStringLiteral("Yurtiçi Kargo"));
        QCOMPARE(c->currentIndex(), -1);
        // A company shows its warning; one without a warning and the blank entry empty it.
        c->setCurrentIndex(1);
        QCOMPARE(d.sekme->uyarikargo->text(),
                 QStringLiteral("Alıcı ödemeli gönderilerde kargo ücreti teslimde tahsil edilir."));
        // The warning of company 1 is still on the label at this point, so the label must be
        // emptied and not merely left alone. The blank entry is tested the same way after company
        // 3.
        c->setCurrentIndex(2);
        QCOMPARE(d.sekme->uyarikargo->text(), QString());
        c->setCurrentIndex(3);
        QVERIFY(!d.sekme->uyarikargo->text().isEmpty());
        c->setCurrentIndex(0);
        QCOMPARE(d.sekme->uyarikargo->text(), QString());
        // Another type replaces the list; showing the tab again resets the choices.
        QVERIFY(kargoTuruSec(*d.sekme, 2));
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->itemText(1), QStringLiteral("Talvekor Servis Aracı"));
        // Moves the choice away from the default, otherwise the reset to index 1 could not be
        // seen.
        d.sekme->teslimbox->dugme(0)->click();
        QVERIFY(sepetiGoster(*d.sekme));
        QCOMPARE(d.sekme->teslimbox->secili(), 1);
        QCOMPARE(d.sekme->boxkargo->secili(), -1);
        // Without a cargo type there are no companies to list, not even the blank entry.
        QCOMPARE(c->count(), 0);
        QVERIFY(d.mesajlar.isEmpty());
    }

    void secimlerSunucuDonunceGelir() {
        // Shown while the server was away: the choices stay empty with the message. Shown
        // again once it is back: the lists are there, without toggling anything.
        SepetDenemesi d;
        // The real port is kept so that the same connection can be brought back later.
        const QString port = d.bagc.Params.value(QStringLiteral("Port"));
        d.bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");
        // This holds although the server cannot be reached: it tells that the showing came to an
        // end, not that the lists were loaded.
        QVERIFY(sepetiGoster(*d.sekme));
        QCOMPARE(d.sekme->teslimbox->sayi(), 0);
        QCOMPARE(d.sekme->boxkargo->sayi(), 0);
        QVERIFY(!d.mesajlar.isEmpty());
        d.bagc.Params[QStringLiteral("Port")] = port;
        // Forgets the connection messages, so the check below speaks for the second showing alone.
        d.mesajlar.clear();
        QVERIFY(sepetiGoster(*d.sekme));
        QVERIFY(d.mesajlar.isEmpty());
        QCOMPARE(d.sekme->teslimbox->sayi(), 3);
        QCOMPARE(d.sekme->boxkargo->sayi(), 3);
        // A type can be picked and its companies fetched, so the recovered lists are usable and
        // not just filled.
        QVERIFY(kargoTuruSec(*d.sekme, 0));
        QCOMPARE(d.sekme->kargocombo->count(), 4);
    }

    void bosSepet() {
        // A customer without lines: no badge, all totals zero, the footer counts none.
        SepetDenemesi d(QStringLiteral("DEMO"), QStringLiteral("DEMO"), 1);
        QVERIFY(sepetiGoster(*d.sekme));
        QCOMPARE(d.baslik, QStringLiteral("0=Sepet"));
        for (QLabel* l : {d.sekme->aratoplaml, d.sekme->indiriml, d.sekme->nettutarl,
                          d.sekme->vergil, d.sekme->geneltoplaml})
            QCOMPARE(l->text(), QStringLiteral("0,00"));
        QCOMPARE(d.sekme->cxGrid2->ozetMetni(QStringLiteral("VERILISTARIHI")), QStringLiteral("0"));
        // Nothing to delete: no question.
        d.sekme->HepsiniSil1Click();
        // The handlers are called directly, past their menu actions, so the check for an empty
        // cart must be in the handlers themselves.
        d.sekme->SatrSil1Click();
        QVERIFY(d.mesajlar.isEmpty());
    }

    void silmeler_data() {
        QTest::addColumn<bool>("hepsi");
        QTest::addColumn<int>("yanit");
        QTest::addColumn<bool>("silinir");
        QTest::newRow("satır, Hayır") << false << int(mrHayir) << false;
        // Closing the window without an answer counts as No: nothing but Yes deletes.
        QTest::newRow("satır, pencere kapatıldı") << false << int(mrIptal) << false;
        QTest::newRow("satır, Evet") << false << int(mrEvet) << true;
        QTest::newRow("hepsi, Hayır") << true << int(mrHayir) << false;
        QTest::newRow("hepsi, pencere kapatıldı") << true << int(mrIptal) << false;
        QTest::newRow("hepsi, Evet") << true << int(mrEvet) << true;
    }
    void silmeler() {
        QFETCH(bool, hepsi);
        QFETCH(int, yanit);
        QFETCH(bool, silinir);
        SepetDenemesi d;
        d.soruYaniti = yanit;
        QVERIFY(sepetiGoster(*d.sekme));
        const int once = d.sunucuSepeti();
        // With two lines or more, deleting one and deleting all leave different counts.
        QVERIFY(once >= 2);
        IzgaraGorunumu* g = d.sekme->cxGrid2;
        // The focused line is the one "Satır sil" works on. Its SIRANO is noted before the delete,
        // because row numbers shift once a line is gone.
        g->setCurrentIndex(g->model()->index(0, g->modeli()->kolonBul(u"STOKADI")));
        const int sirano = d.sepet().tamsayi(g->odakliSatir(), d.sepet().sutunBul(u"SIRANO"));
        if (hepsi)
            d.sekme->HepsiniSil1->trigger();
        else
            d.sekme->SatrSil1->trigger();
        // The delete goes on in the background after the question, so messages and counts are
        // looked at once the tab is idle again.
        QVERIFY(sepetBosta(*d.sekme));
        QVERIFY(!d.mesajlar.isEmpty());
        const MesajIstegi soru = d.mesajlar.first();
        QCOMPARE(soru.metin, hepsi ? QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz ")
                                   : QStringLiteral("Satırı silmek istiyor musunuz "));
        QCOMPARE(soru.dugmeler, kEvetHayir);
        // The focus is on No, so pressing Enter without reading keeps the lines.
        QCOMPARE(soru.odak, int(mbHayir));
        const int sonra = d.sunucuSepeti();
        // After any answer, the table shown and the server's cart must have the same number of
        // lines.
        QCOMPARE(d.sepet().satirSayisi(), sonra);
        // On No the question is the only message and the server keeps its lines.
        if (!silinir) {
            QCOMPARE(d.mesajlar.size(), 1);
            QCOMPARE(sonra, once);
            return;
        }
        QCOMPARE(d.mesajlar.size(), 2);
        QCOMPARE(d.mesajlar[1].metin,
                 hepsi ? QStringLiteral("Sepet Silindi !") : QStringLiteral("Satır silindi !"));
        QCOMPARE(d.mesajlar[1].tur, int(mtBilgi));
        QCOMPARE(sonra, hepsi ? 0 : once - 1);
        QCOMPARE(d.baslik, QString::number(sonra) + QStringLiteral("=Sepet"));
        // After a single delete this proves that the right line went; after deleting all there is
        // nothing to walk through.
        for (int r = 0; r < d.sepet().satirSayisi(); ++r)
            QVERIFY(d.sepet().tamsayi(r, d.sepet().sutunBul(u"SIRANO")) != sirano);
    }

    // A changed line keeps the focus after the reload (it used to go to the last line), and a
    // deleted one hands it to the line that was shown after it; both found by their key.
    void odakDegisenSatirda() {
        SepetDenemesi d;
        d.soruYaniti = mrEvet;
        QVERIFY(sepetiGoster(*d.sekme));
        // The second line is deleted below and a third is needed to take over the focus.
        QVERIFY(d.sepet().satirSayisi() >= 3);
        IzgaraGorunumu* g = d.sekme->cxGrid2;
        const int kolon = g->modeli()->kolonBul(u"STOKADI");
        // The grid shows the table through a filter model, so a shown row is mapped to its table
        // row before the key is read; with sorting or filtering the two numbers differ.
        auto siraNo = [&](int gorunen) {
            const int kaynak = g->filtre()->mapToSource(g->filtre()->index(gorunen, 0)).row();
            return d.sepet().tamsayi(kaynak, d.sepet().sutunBul(u"SIRANO"));
        };
        // The focused row is already a row of the table and needs no mapping. -1 stands for no
        // focus.
        auto odaktaki = [&] {
            const int satir = g->odakliSatir();
            return satir < 0 ? -1 : d.sepet().tamsayi(satir, d.sepet().sutunBul(u"SIRANO"));
        };
        // The keys are taken before anything changes, since the reload may move the rows.
        const int ikinci = siraNo(1), ucuncu = siraNo(2);
        // The quantity changed to 5 by the line window.
        struct BesAdet : SatirPenceresi {
            // Stands in for the line window: sets the quantity and returns true as if the user had
            // confirmed, without showing a dialog.
            bool sepetSatiriPenceresi(QWidget*, const BellekTablo&, int,
                                      SatirDegerleri& s) override {
                s.miktar = 5;
                return true;
            }
        } besAdet;
        d.hizmetler.satirPenceresi = &besAdet;
        g->setCurrentIndex(g->filtre()->index(1, kolon));
        QSignalSpy bitti(d.sekme.get(), &SepetSekmesi::islemBitti);
        d.sekme->Deitir1->trigger();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(odaktaki(), ikinci);
        bitti.clear();
        // The focus is not set again, so this deletes the line on which the change left it, and
        // the third line is expected next.
        d.sekme->SatrSil1->trigger();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(odaktaki(), ucuncu);
    }

    void gonderDenetimleri_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        // The states build on each other, and this follows the order of the checks: parts,
        // delivery, cargo type, company. State 0 lacks everything, yet only the first message
        // appears.
        QTest::newRow("sepet yüklenmemiş, hiçbir seçim yok") << 0 << kGonderilecekParcaYok;
        QTest::newRow("hiçbir satır seçili değil") << 1 << kGonderilecekParcaYok;
        QTest::newRow("teslim durumu yok") << 2 << kTeslimSeciniz;
        QTest::newRow("kargo türü yok") << 3 << kKargoTuruSeciniz;
        QTest::newRow("boş firma seçili") << 4 << kKargoSeciniz;
        QTest::newRow("firma seçilmedi") << 5 << kKargoSeciniz;
    }
    void gonderDenetimleri() {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        SepetDenemesi d;
        d.pencere.show();
        // Keyboard focus exists only in an active window, and the focus is part of what is
        // checked.
        QVERIFY(QTest::qWaitForWindowActive(&d.pencere));
        if (durum >= 1) QVERIFY(sepetiGoster(*d.sekme));
        // The lines are deselected in the shown table alone, which is enough: "Gönder" decides by
        // what the user sees.
        if (durum == 1)
            for (int r = 0; r < d.sepet().satirSayisi(); ++r)
                d.sepet().setTamsayi(r, d.sepet().sutunBul(u"SEC"), 0);
        // Showing the tab preselects a delivery option, so it has to be removed by hand. The cargo
        // type needs no such step in state 3, as none is preselected.
        if (durum == 2) d.sekme->teslimbox->setSecili(-1);
        if (durum >= 4) QVERIFY(kargoTuruSec(*d.sekme, 0));
        // State 4 picks the blank entry, state 5 leaves the list at -1; both must give the same
        // message.
        if (durum == 4) d.sekme->kargocombo->setCurrentIndex(0);
        // The focus starts on the button, so finding it on the company list later is the work of
        // the check.
        d.sekme->Button1->setFocus();
        const int siparisler = d.siparisler().satirSayisi();
        QTest::mouseClick(d.sekme->Button1, Qt::LeftButton);
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, mesaj);
        QCOMPARE(d.mesajlar[0].tur, int(mtUyari));
        QCOMPARE(d.onaySayisi, 0);
        // Of the four messages, just the one about the company moves the focus to its list.
        QCOMPARE(d.sekme->kargocombo->hasFocus(), durum >= 4);
        QCOMPARE(d.siparisler().satirSayisi(), siparisler);
    }

    void onayOzeti() {
        const QString o =
            siparisOzetiMetni({QStringLiteral("MUSTERI"), QStringLiteral("DENEME OTOMOTİV"),
                               QStringLiteral("Adrese Teslim"), QStringLiteral("Gönderici Ödemeli"),
                               QStringLiteral("1.234,56"), QStringLiteral("Sürat Kargo"),
                               QStringLiteral("Acele\nArka kapı")});
        // The labels are padded so that the colons stand under each other, which needs the fixed
        // pitch font checked in onayPenceresi(). "Kargo" comes twice, first the type and then the
        // company. Fields are parted by \r\n, while the note keeps its own \n.
        QCOMPARE(o, QStringLiteral("Kullanıcı: MUSTERI\r\n"
                                   "Cari     : DENEME OTOMOTİV\r\n"
                                   "Teslim   : Adrese Teslim\r\n"
                                   "Kargo    : Gönderici Ödemeli\r\n"
                                   "Tutar    : 1.234,56\r\n"
                                   "Kargo    : Sürat Kargo\r\n"
                                   "Açıklama : Acele\nArka kapı"));
    }

    void onayHayir() {
        SepetDenemesi d;
        d.onayYaniti = false;
        d.hazirla();
        const int siparisler = d.siparisler().satirSayisi();
        const int sepet = d.sunucuSepeti();
        d.sekme->Button1Click();
        // Declining comes after the question, so the checks for missing choices have passed and
        // the summary is complete.
        QCOMPARE(d.onaySayisi, 1);
        // The summary the user confirms, with the shown total and both note lines.
        QCOMPARE(d.ozet, siparisOzetiMetni(
                             {QStringLiteral("MUSTERI"), QStringLiteral("DENEME OTOMOTİV"),
                              QStringLiteral("Adrese Teslim"), QStringLiteral("Gönderici Ödemeli"),
                              d.sekme->geneltoplaml->text(), QStringLiteral("Sürat Kargo"),
                              QStringLiteral("Acele\nArka kapı")}));
        // Nothing was started, so there is no signal to wait for and the state can be read right
        // after the call.
        QVERIFY(!d.sekme->gonderiliyor());
        QVERIFY(d.mesajlar.isEmpty());
        QCOMPARE(d.siparisler().satirSayisi(), siparisler);
        QCOMPARE(d.sunucuSepeti(), sepet);
        QCOMPARE(d.sekme->aciklamagir->toPlainText(), QStringLiteral("Acele\nArka kapı"));
    }

    void onayPenceresi() {
        QWidget ana;
        // A known position and size for the parent, against which the centring is measured.
        ana.setGeometry(100, 100, 1000, 700);
        TONAYSIP d(&ana);
        QCOMPARE(d.windowTitle(), QStringLiteral("Sipariş Onay"));
        QCOMPARE(d.size(), QSize(527, 334));
        QVERIFY(d.windowFlags() & Qt::Tool);
        // Without a fixed pitch the padded labels of the summary would not line up.
        QVERIFY(d.Label2->font().fixedPitch());
        QCOMPARE(d.Label2->font().pixelSize(), 16);
        QVERIFY(d.Label2->font().bold());
        QCOMPARE(d.Label1->text(),
                 QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"));
        // Centres are whole pixels and halves are rounded, so a small difference is accepted.
        QVERIFY((d.geometry().center() - ana.geometry().center()).manhattanLength() <= 2);
        // "Evet" accepts, "Hayır" rejects.
        QSignalSpy kabul(&d, &QDialog::accepted), ret(&d, &QDialog::rejected);
        // Both buttons are pressed on one dialog, and the counts of 1 show that neither press sets
        // off the other's signal.
        d.Button1->click();
        d.Button2->click();
        QCOMPARE(kabul.size(), 1);
        QCOMPARE(ret.size(), 1);
    }

    void sunucuHayirDer() {
        // The server's cart was emptied meanwhile (another session): it says no. The
        // message, and the cart and note left as they were.
        SepetDenemesi d;
        d.hazirla();
        {
            // A second connection plays the other session. The tab is not told, so its table goes
            // on showing lines the server no longer has.
            SunucuBaglantisi b;
            d.sunucu.baglantiKur(b);
            QVERIFY(SepetiBosalt(b, d.sbilgi).tamam());
        }
        const int gorunen = d.sepet().satirSayisi();
        const int siparisler = d.siparisler().satirSayisi();
        QSignalSpy bitti(d.sekme.get(), &SepetSekmesi::siparisBitti);
        d.sekme->Button1Click();
        QVERIFY(bitti.wait(10000));
        QCOMPARE(d.mesajlar.size(), 1);
        // An answer that says no leaves the outcome certain: no order was saved. So the tab keeps
        // its contents, unlike after a lost connection, where it reloads the cart.
        QCOMPARE(d.mesajlar[0].metin, kSiparisHatasi);
        QCOMPARE(d.mesajlar[0].tur, int(mtHata));
        QCOMPARE(d.sepet().satirSayisi(), gorunen);
        QCOMPARE(d.sekme->aciklamagir->toPlainText(), QStringLiteral("Acele\nArka kapı"));
        QCOMPARE(d.siparisler().satirSayisi(), siparisler);
        // The button is free again, so the user can try once more.
        QVERIFY(d.sekme->Button1->isEnabled());
    }

    void baglantiKayitSonrasiKoparsa() {
        // The server saves the order, then the connection drops before its answer arrives.
        SepetDenemesi d;
        // A relay between the tab and the server. It searches for the call's name with a slash
        // before and a space after it, so a longer name beginning the same way is not caught.
        AktaranSunucu aktaran(d.sunucu.port, [](const std::string& istek) {
            return istek.find("/SiparisKaydet ") != std::string::npos ? AktaranSunucu::Yanit::Dusur
                                                                      : AktaranSunucu::Yanit::Ilet;
        });
        // Set before the cart is loaded, so all calls of the tab pass through the relay and the
        // others are forwarded untouched.
        d.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        d.hazirla();
        const int once = d.siparisler().satirSayisi();
        QVERIFY(d.sepet().satirSayisi() > 0);
        QSignalSpy bitti(d.sekme.get(), &SepetSekmesi::siparisBitti);
        d.sekme->Button1Click();
        QVERIFY(bitti.wait(10000));
        // The failed call is not repeated: the client cannot know whether the order was saved, and
        // a second attempt could order twice.
        QCOMPARE(aktaran.sayi("SiparisKaydet"), 1);
        // An error, not a success; the cart shown is the server's: the order went through.
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].tur, int(mtHata));
        QVERIFY(d.mesajlar[0].metin.contains(QStringLiteral("sepet sunucudan yeniden yüklendi")));
        // The reload is what settles the doubt: the server emptied the cart when it saved the
        // order.
        QCOMPARE(d.sepet().satirSayisi(), 0);
        QCOMPARE(d.baslik, QStringLiteral("0=Sepet"));
        QCOMPARE(d.siparisler().satirSayisi(), once + 1);
        // Pressing again cannot send it twice: nothing is left to send.
        d.sekme->Button1Click();
        // The second press ends at the first check, an empty cart, and so does not reach the
        // relay.
        QCOMPARE(d.mesajlar.size(), 2);
        QCOMPARE(d.mesajlar[1].metin, kGonderilecekParcaYok);
        QCOMPARE(aktaran.sayi("SiparisKaydet"), 1);
        QCOMPARE(d.siparisler().satirSayisi(), once + 1);
    }

    void gonderirkenIkinciBasis() {
        // A slow answer: pressing "Gönder" again meanwhile neither asks nor sends.
        SepetDenemesi d;
        // Atomic because the relay reads it while the test's thread sets it. It is declared before
        // the relay and so outlives it.
        std::atomic<bool> bekle{true};
        AktaranSunucu aktaran(d.sunucu.port, [&bekle](const std::string& istek) {
            // Only the answer to the order is held back; loading the cart and the lists goes on as
            // usual.
            if (istek.find("/SiparisKaydet ") != std::string::npos)
                while (bekle)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return AktaranSunucu::Yanit::Ilet;
        });
        d.bagc.Params[QStringLiteral("Port")] = QString::number(aktaran.port());
        d.pencere.show();
        d.hazirla();
        const int once = d.siparisler().satirSayisi();
        QSignalSpy bitti(d.sekme.get(), &SepetSekmesi::siparisBitti);
        // Returns while the order is still under way, as the answer cannot come before the flag is
        // cleared.
        d.sekme->Button1Click();
        QCOMPARE(d.onaySayisi, 1);
        // Runs the event loop until the order has reached the relay. From here on the tab is
        // certainly in the middle of sending.
        QTRY_COMPARE(aktaran.sayi("SiparisKaydet"), 1);
        QVERIFY(d.sekme->gonderiliyor());
        QVERIFY(!d.sekme->Button1->isEnabled());
        // The window answers meanwhile; a press of the button or of its handler does nothing.
        QTest::mouseClick(d.sekme->Button1, Qt::LeftButton);
        // The disabled button swallows the click above; this call goes past it and tests the
        // handler's own guard.
        d.sekme->Button1Click();
        // The lines and choices stay as they were sent: no change, no delete asked.
        QVERIFY(!d.sekme->kargocombo->isEnabled());
        QVERIFY(!d.sekme->SatrSil1->isEnabled());
        // Called directly for the same reason: the disabled actions alone would not stop a call
        // from elsewhere.
        d.sekme->SatrSil1Click();
        d.sekme->HepsiniSil1Click();
        d.sekme->Deitir1Click();
        // Gives a wrongly started action time to show itself before the counts are checked.
        QTest::qWait(50);
        QCOMPARE(d.onaySayisi, 1);
        QVERIFY(d.mesajlar.isEmpty());
        // Must come before the wait, or the answer would not arrive at all.
        bekle = false;
        QVERIFY(bitti.wait(10000));
        // One finish and one request for three presses.
        QCOMPARE(bitti.size(), 1);
        QCOMPARE(aktaran.sayi("SiparisKaydet"), 1);
        QCOMPARE(d.mesajlar.size(), 1);
        QCOMPARE(d.mesajlar[0].metin, kSiparisGonderildi);
        QCOMPARE(d.mesajlar[0].tur, int(mtBilgi));
        QCOMPARE(d.siparisler().satirSayisi(), once + 1);
        QCOMPARE(d.sepet().satirSayisi(), 0);
        // After success the note is emptied with the cart, so it does not go along with the next
        // order.
        QCOMPARE(d.sekme->aciklamagir->toPlainText(), QString());
        QVERIFY(d.sekme->Button1->isEnabled());
        QVERIFY(d.sekme->kargocombo->isEnabled());
        QVERIFY(d.sekme->SatrSil1->isEnabled());
    }

    void sunucuKapaliykenPencereDonmaz_data() {
        QTest::addColumn<QString>("eylem");
        // Three ways to start a server call: showing the tab, deleting a line and choosing a cargo
        // type. They lock different controls.
        QTest::newRow("Sepet sekmesi") << QStringLiteral("sepet");
        QTest::newRow("satır silme") << QStringLiteral("sil");
        QTest::newRow("kargo türü") << QStringLiteral("kargo");
    }
    void sunucuKapaliykenPencereDonmaz() {
        // The server stops answering: the call waits on a closed port between its attempts,
        // held there by the test. Meanwhile the event loop runs (a timer ticks) and the
        // action's controls are locked; when the attempts end, the connection message comes
        // and the controls are back.
        QFETCH(QString, eylem);
        SepetDenemesi d;
        d.soruYaniti = mrEvet;
        d.pencere.show();
        // The cart is loaded while the server can still be reached; the port is changed
        // afterwards, so the failure hits only the action under test.
        QVERIFY(sepetiGoster(*d.sekme));
        QVERIFY(d.sepet().satirSayisi() > 0);
        IzgaraGorunumu* g = d.sekme->cxGrid2;
        g->setCurrentIndex(g->model()->index(0, g->modeli()->kolonBul(u"STOKADI")));
        d.mesajlar.clear();
        d.bagc.Params[QStringLiteral("Port")] = QStringLiteral("1");  // nothing listens there
        std::atomic<bool> serbest{false};
        std::atomic<int> denemeler{0};
        // Called between two attempts. It holds the calling thread until the test lets go, which
        // keeps the call under way for as long as the checks need. It refers to local variables
        // and is replaced before they go.
        ortamiDegistir()->bekle = [&](int) {
            ++denemeler;
            while (!serbest)
                QThread::msleep(2);
        };
        int vurus = 0;
        QTimer nabiz;
        connect(&nabiz, &QTimer::timeout, [&] { ++vurus; });
        nabiz.start(5);
        // Stored as functions because they are to be asked later, once the call is known to be
        // waiting.
        QList<std::function<bool()>> kilitliler;
        if (eylem == QLatin1String("sepet")) {
            d.sekme->ssepetShow();
            // While the tab loads, the button may stay enabled as long as the tab reports itself
            // busy.
            kilitliler = {[&] { return !g->isEnabled(); },
                          [&] { return !d.sekme->Button1->isEnabled() || d.sekme->mesgul(); }};
        } else if (eylem == QLatin1String("sil")) {
            d.sekme->SatrSil1->trigger();
            kilitliler = {[&] { return !d.sekme->SatrSil1->isEnabled(); },
                          [&] { return !d.sekme->Button1->isEnabled(); },
                          [&] { return !d.sekme->HepsiniSil1->isEnabled(); }};
        } else {
            d.sekme->boxkargo->dugme(0)->click();
            // Choosing a type concerns the company list alone, so nothing else is expected to be
            // locked.
            kilitliler = {[&] { return !d.sekme->kargocombo->isEnabled(); }};
        }
        // The call is waiting; the event loop goes on.
        QTRY_VERIFY(denemeler > 0);
        // Ticks come from the event loop of the window's thread: 20 of them at 5 ms while the call
        // is blocked show that the window is not frozen.
        QTRY_VERIFY(vurus >= 20);
        QVERIFY(!d.sekme->bosta());
        QVERIFY(d.sekme->gifsepet->calisiyor());
        for (const auto& kilitli : kilitliler)
            QVERIFY(kilitli());
        // A second press meanwhile starts nothing new.
        if (eylem == QLatin1String("sil")) {
            // Goes past the disabled action to the handler, which must return before asking a
            // second time.
            d.sekme->SatrSil1Click();
            QCOMPARE(d.mesajlar.size(), 1);  // the first question only
        }
        // Stays true, so the pauses of the remaining attempts pass at once.
        serbest = true;
        QVERIFY(sepetBosta(*d.sekme));
        ortamiDegistir()->bekle = [](int) {};
        // Searched for among the messages, because the delete question may stand before it.
        QVERIFY(std::any_of(d.mesajlar.begin(), d.mesajlar.end(), [](const MesajIstegi& m) {
            return m.metin == kBaglantiKurulamiyor && m.tur == mtHata;
        }));
        // The failed call has to release what it locked, whichever action started it.
        QVERIFY(g->isEnabled());
        QVERIFY(d.sekme->Button1->isEnabled());
        QVERIFY(d.sekme->SatrSil1->isEnabled());
        QVERIFY(d.sekme->kargocombo->isEnabled());
        QVERIFY(!d.sekme->gifsepet->calisiyor());
    }

    void excelKaydet() {
        QTemporaryDir dizin;
        SepetDenemesi d;
        d.pencere.show();
        QVERIFY(sepetiGoster(*d.sekme));
        const int satir = d.sepet().satirSayisi();
        QVERIFY(satir > 0);
        // "sepet.xlsx" becomes "sepet.xls": header, the lines, the footer.
        IzgaraKaydetYola(d.sekme->cxGrid2, dizin.filePath(QStringLiteral("sepet.xlsx")));
        const QString yol = dizin.filePath(QStringLiteral("sepet.xls"));
        QVERIFY(QFile::exists(yol));
        QVERIFY(!QFile::exists(dizin.filePath(QStringLiteral("sepet.xlsx"))));
        Okunan o = oku(yol);
        // One row of headings and one footer row besides the lines.
        QCOMPARE(o.satir, satir + 2);
        // The grid's columns in their order. "Kalan" is not among them, since a customer of type 0
        // does not see it.
        const QStringList basliklar{
            "Sipariş Tarihi", "Barkod",          "Stok Açıklama", "Miktar", "Birim Fiyat",
            "Tutar",          "İndirim Oranı %", "Net Fiyat",     "KDV",    "Vergi Tutarı",
            "Net Tutar",      "Veren",           "Durum"};
        QCOMPARE(o.sutun, basliklar.size());
        for (int c = 0; c < o.sutun; ++c)
            QCOMPARE(o.deger[0][c], basliklar[c]);
        // Quantities as numbers; the footer's count and sum.
        const int miktar = basliklar.indexOf(QStringLiteral("Miktar"));
        double toplam = 0;
        for (int r = 0; r < satir; ++r) {
            // Line r is in row r + 1 of the sheet, below the headings. A number stored as text
            // could not be summed in the spreadsheet.
            QCOMPARE(o.tur[r + 1][miktar], int(FREEXL_CELL_DOUBLE));
            toplam += o.deger[r + 1][miktar].toDouble();
        }
        // The footer is row satir + 1, and its first cell holds the line count.
        QCOMPARE(o.deger[satir + 1][0], QString::number(satir));
        // The state icon goes as its words ("Var", "Yok", ...), not as a bare code.
        const int durum = basliklar.indexOf(QStringLiteral("Durum"));
        const QStringList kelimeler{"Yok",   "Var",          "Telefon Açınız",
                                    "Yolda", "Özel Sipariş", "Tedarik Sürecinde"};
        for (int r = 0; r < satir; ++r) {
            // The cell has to be text from the file's shared strings; a number here would be the
            // bare code behind the icon.
            QCOMPARE(o.tur[r + 1][durum], int(FREEXL_CELL_SST_TEXT));
            QVERIFY2(kelimeler.contains(o.deger[r + 1][durum]), qPrintable(o.deger[r + 1][durum]));
        }
        // The footer's sum is compared with the sum of the cells as read back from the file, not
        // with the tab's own figure.
        QCOMPARE(o.deger[satir + 1][miktar].toDouble(), toplam);
        // A column the customer type hides is not exported; the file is replaced unasked.
        d.sekme->musteriTipineUyarla(3);
        // Type 3 hides DURUM, the last column, so "Veren" closes the row and the sheet is one
        // column narrower.
        IzgaraKaydetYola(d.sekme->cxGrid2, yol);
        o = oku(yol);
        QCOMPARE(o.sutun, basliklar.size() - 1);
        QVERIFY(!o.deger[0].empty() && o.deger[0].back() == QStringLiteral("Veren"));
        // An empty cart: the header and the footer.
        d.soruYaniti = mrEvet;
        d.sekme->HepsiniSil1Click();
        // The delete runs in the background; the export must wait for it or it would still find
        // the old lines.
        QVERIFY(sepetBosta(*d.sekme));
        IzgaraKaydetYola(d.sekme->cxGrid2, yol);
        QCOMPARE(oku(yol).satir, 2);
    }
};

// Brings up the application object for the widgets. The moc output is included after it because
// the test class, with its Q_OBJECT, is defined in this source file.
QTEST_MAIN(TstSepet)
#include "tst_sepet.moc"
