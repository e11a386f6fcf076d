/*
 * Two dialogs over in-memory tables: one shows an order's lines with totals and footer texts, the
 * other a longer list of order lines. The caller fills the dialog's public table first and then
 * calls SepetHesapla, or Getir and Goster, which bind the table to the grid and fit the window.
 * Both grids start from the same column set, which the second one extends. The lower part of the
 * order window comes from a base struct: altAlaniKur makes its widgets, dipYaz and toplamYaz fill
 * them later.
 */
#include "siparisayrintisi.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "hesapkurallari.h"
#include "izgara.h"
#include "izgarakaydet.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "ortak.h"
#include "pencereyardimi.h"
#include "toplampaneli.h"

namespace velmora {

std::vector<OzetTanimi> satirOzetleri() {
    return {{QStringLiteral("VERILISTARIHI"), OzetTanimi::Tur::Sayi, {}, {}},
            {QStringLiteral("MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}},
            {QStringLiteral("KALAN"), OzetTanimi::Tur::Toplam, {}, {}}};
}

std::vector<KolonTanimi> siparisSatiriKolonlari() {
    // The detail shows the lines' own columns; the stock and first-price columns at the end
    // of the answer are for the list of all order lines.
    return kolonlarKur(Tablo::SiparisSatiri,
                       {KolonFarki::atla("ILKFIYAT"), KolonFarki::atla("STOKHAR_NO"),
                        KolonFarki::atla("ELDEKI"), KolonFarki::atla("DURUM"),
                        KolonFarki::atla("ALINANSIPARIS"), KolonFarki::atla("VERILENSIPARIS")});
}

std::vector<KolonTanimi> tumSiparisKolonlari() {
    std::vector<KolonTanimi> k = siparisSatiriKolonlari();
    // Searches anew on each call, because the inserts below invalidate iterators into the vector.
    // The result is used without a test, so the names asked for must be in the base set.
    auto bul = [&](const char* ad) {
        return std::find_if(k.begin(), k.end(),
                            [&](const KolonTanimi& c) { return c.alan == QString::fromUtf8(ad); });
    };
    bul("SIPARISNO")->sunulur = false;
    bul("SIPARISNO")->gorunur = false;
    const auto satir = sutunlar(Tablo::SiparisSatiri);
    const auto ilk = kolonlarSec(satir, {{"ILKFIYAT"}});
    // The first price goes directly after the unit price.
    k.insert(bul("BIRIMFIYAT") + 1, ilk.front());
    // The renaming below counts back 6 from the end to reach IDNO, so IDNO must stay first here
    // and that number must follow the length of this list.
    const auto son = kolonlarSec(
        satir,
        {{"IDNO"}, {"STOKHAR_NO"}, {"ELDEKI"}, {"DURUM"}, {"ALINANSIPARIS"}, {"VERILENSIPARIS"}});
    k.insert(k.end(), son.begin(), son.end());
    // The second IDNO column has a name of its own, so that both can be told apart.
    k[k.size() - 6].ad = QStringLiteral("IDNO2");
    return k;
}

QString ikiHaneliTutar(double tutar) {
    QString metin = SayiBicimle(tutar);
    // The rounded amount is tested, so one just under ten that rounds up to it gets no leading
    // zero.
    const double mutlak = std::fabs(Yuvarla(tutar));
    // The zero goes behind the minus sign, so -5 becomes -05,00. A negative amount that rounds to
    // zero gets it at the very front.
    if (mutlak < 10) metin.insert(tutar < 0 && mutlak > 0 ? 1 : 0, QLatin1Char('0'));
    return metin;
}

// ---- SiparisAltAlani -------------------------------------------------------------------

QHBoxLayout* SiparisAltAlani::altAlaniKur(QDialog* pencere, int notYuksekligi) {
    // The box writes its labels into the members given by address; dipYaz may run only after that.
    QGroupBox* bilgiler = degerKutusu(pencere, QStringLiteral("Sipariş Bilgileri"),
                                      {{"Sipariş Durumu:", &_sipdurun, "_sipdurun"},
                                       {"Teslim Cinsi:", &_teslimcinsi, "_teslimcinsi"},
                                       {"Kargo Cinsi:", &_kargocinsi, "_kargocinsi"},
                                       {"Kargo:", &_kargo, "_kargo"},
                                       {"Veren:", &_veren, "_veren"}});

    // Makes a read-only note box and stores the text field in the member passed by reference.
    auto not_ = [&](const QString& baslik, QPlainTextEdit*& m, const char* ad) {
        auto* g = new QGroupBox(baslik, pencere);
        m = new QPlainTextEdit(g);
        m->setObjectName(QString::fromUtf8(ad));
        m->setReadOnly(true);
        if (notYuksekligi > 0) m->setMaximumHeight(notYuksekligi);
        (new QVBoxLayout(g))->addWidget(m);
        return g;
    };
    QGroupBox* sizinKutu = not_(QStringLiteral("Mesajınız:"), _sizin, "_sizin");
    QGroupBox* bizimKutu = not_(QStringLiteral("Siparişi Alanın Notu:"), _bizim, "_bizim");

    auto* tutar = new QGroupBox(QStringLiteral("Tutar"), pencere);
    auto* tf = new QGridLayout(tutar);
    const ToplamEtiketleri t = toplamlariKur(tutar, tf);
    aratoplaml = t.aratoplaml, indiriml = t.indiriml, nettutarl = t.nettutarl;
    vergil = t.vergil, geneltoplaml = t.geneltoplaml;

    Button1 = adliDugme(pencere, QStringLiteral("Kapat"), "Button1");
    Button2 = adliDugme(pencere, QStringLiteral("Excel Kaydet"), "Button2");
    // Closing this way makes `exec` return Accepted. The export button stays unconnected here,
    // because it needs the grid, which belongs to the window.
    QObject::connect(Button1, &QPushButton::clicked, pencere, &QDialog::accept);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    dugmeler->addStretch();

    // The layout has no parent yet, so the caller must add it to its own. The three text boxes get
    // twice the stretch of the totals.
    auto* alt = new QHBoxLayout;
    alt->addWidget(bilgiler, 2);
    alt->addWidget(sizinKutu, 2);
    alt->addWidget(bizimKutu, 2);
    alt->addWidget(tutar, 1);
    alt->addLayout(dugmeler);
    return alt;
}

void SiparisAltAlani::dipYaz(const TSiparisDipAyrinti& dip) {
    _sipdurun->setText(dip.Durumu());
    _teslimcinsi->setText(dip.TeslimCinsi());
    _kargocinsi->setText(dip.KargoCinsi());
    _kargo->setText(dip.Kargo());
    _veren->setText(dip.Veren());
    _sizin->setPlainText(dip.SizinMesaj());
    _bizim->setPlainText(alaninNotu(dip.BizimMesaj(), dip.SaticiNotu()));
}

// Only the grand total gets the two-digit form; the other four are formatted plainly.
void SiparisAltAlani::toplamYaz(const ToplamBlogu& t) {
    aratoplaml->setText(SayiBicimle(t.toplam));
    indiriml->setText(SayiBicimle(t.indirim));
    nettutarl->setText(SayiBicimle(t.net));
    vergil->setText(SayiBicimle(t.vergi));
    geneltoplaml->setText(ikiHaneliTutar(t.genel));
}

// ---- Tayrinti_siparis ------------------------------------------------------------------

Tayrinti_siparis::Tayrinti_siparis(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tayrinti_siparis"));
    setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
    cxGrid2 = izgaraKur(this,
                        {.ad = "cxGrid2",
                         .duzenAdi = "",
                         .kolonlar = siparisSatiriKolonlari(),
                         .ozetler = satirOzetleri(),
                         .gorunum = QStringLiteral("Whiteprint"),
                         .programSimgeleri = true},
                        0, nullptr, this)
                  .gorunum;
    // The grid's resize events arrive in eventFilter, which has the column widths worked out
    // again.
    cxGrid2->installEventFilter(this);

    // altAlaniKur comes before the export is connected, since it creates `Button2`.
    QHBoxLayout* alt = altAlaniKur(this);
    excelKaydetBagla(Button2, cxGrid2, this, QStringLiteral("siparis"));
    auto* y = new QVBoxLayout(this);
    y->addWidget(cxGrid2, 1);
    y->addLayout(alt);
    // The table is still empty here; SepetHesapla binds it again when it has rows.
    cxGrid2->bagla(&sepet);
}

// The totals are taken before the number formats are applied, and the grid is bound after that.
// The footer texts come last, together with the fitting of the window.
void Tayrinti_siparis::SepetHesapla() {
    toplamYaz(satirlarinToplami(sepet));
    // The grid shows the rows the table now holds, with their formats.
    SayiBicimlendir(sepet);
    cxGrid2->bagla(&sepet);
    SiparisBilgileriYaz();
}

// The window is fitted to the screen after the texts are in, so their final size counts.
void Tayrinti_siparis::SiparisBilgileriYaz() {
    dipYaz(asagi);
    ekranaYay(this, 50);
}

void Tayrinti_siparis::cxGrid2Resize() {
    cxGrid2->agirlikliGenislik(30);
}

bool Tayrinti_siparis::eventFilter(QObject* nesne, QEvent* olay) {
    // The width change is queued, so it runs after the grid has handled the resize event itself.
    // The event is passed on, not swallowed.
    if (nesne == cxGrid2 && olay->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &Tayrinti_siparis::cxGrid2Resize, Qt::QueuedConnection);
    return QDialog::eventFilter(nesne, olay);
}

// ---- Ttumsiparisler --------------------------------------------------------------------

Ttumsiparisler::Ttumsiparisler(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Ttumsiparisler"));
    setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
    cxGrid1 = izgaraKur(this,
                        {.ad = "cxGrid1",
                         .duzenAdi = "",
                         .kolonlar = tumSiparisKolonlari(),
                         .ozetler = satirOzetleri(),
                         .gorunum = QStringLiteral("Whiteprint"),
                         .programSimgeleri = true},
                        0, nullptr, this)
                  .gorunum;
    // The helper makes both buttons and their layout; only the pointers are taken over here.
    const KaydetKapat d =
        kaydetKapatDugmeleri(this, cxGrid1, QStringLiteral("siparis-hareketleri"), Qt::Horizontal);
    Button1 = d.kapat;
    Button2 = d.kaydet;
    auto* y = new QVBoxLayout(this);
    y->addWidget(cxGrid1, 1);
    y->addLayout(d.yerlesim);
}

// Each test changes its column in one direction only, so a later call with another type does not
// undo an earlier one.
void Ttumsiparisler::musteriTipineUyarla(int tip) {
    if (saticiMi(tip)) cxGrid1->setKolonGorunur(QStringLiteral("ELDEKI"), true, true);
    if (stokDurumuGizliMi(tip)) cxGrid1->setKolonGorunur(QStringLiteral("DURUM"), false, false);
}

// The best widths depend on the rows, so they are set last, after formatting and binding.
void Ttumsiparisler::Getir() {
    SayiBicimlendir(bakiyesepet);
    cxGrid1->bagla(&bakiyesepet);
    cxGrid1->enIyiGenislik();
}

void Ttumsiparisler::Goster() {
    ekranaYay(this, 50);
}

}  // namespace velmora
