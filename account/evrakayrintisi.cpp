/*
 * Builds the two detail dialogs that a statement movement opens in, and fills their labels and
 * grids. Each constructor creates the widgets and binds the grid to the dialog's own table, which
 * is still empty at that point. The caller puts the loaded rows into the public tables and then
 * calls EnIyile, which binds the grid again and fits its columns. For an invoice EnIyile also
 * writes the header and totals labels.
 */
#include "evrakayrintisi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "izgara.h"
#include "izgarakaydet.h"
#include "izgaratanimi.h"
#include "kolontablosu.h"
#include "ortak.h"
#include "pencereyardimi.h"
#include "toplampaneli.h"

namespace velmora {

std::vector<KolonTanimi> faturaKolonlari() {
    return kolonlarKur(Tablo::Fatura);
}

std::vector<KolonTanimi> tahsilatKolonlari() {
    return kolonlarKur(Tablo::Tahsilat);
}

// ---- Tayrinti_fatura -------------------------------------------------------------------

Tayrinti_fatura::Tayrinti_fatura(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    // No table is passed here; the grid gets `fatura` from bagla at the end of the constructor.
    cxGrid2 =
        izgaraKur(this,
                  {.ad = "cxGrid2",
                   .duzenAdi = "",
                   .kolonlar = faturaKolonlari(),
                   .ozetler = {{QStringLiteral("OEMNO"), OzetTanimi::Tur::Sayi, {}, {}},
                               {QStringLiteral("STOKHAR_MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}}},
                   .gorunum = QStringLiteral("Whiteprint")},
                  0, nullptr, this)
            .gorunum;

    // The box takes the addresses of the label members so that it can set them; FaturaBilgileriYaz
    // later writes through those pointers.
    QGroupBox* bilgiler = degerKutusu(this, QStringLiteral("Evrak Bilgileri"),
                                      {{"Tarih:", &_tarih, "_tarih"},
                                       {"Evrak Cinsi:", &_evrakcinsi, "_evrakcinsi"},
                                       {"Temsilci:", &_saticiadi, "_saticiadi"},
                                       {"Evrak No:", &_evrakno, "_evrakno"},
                                       {"Vade (Gün):", &_vadegun, "_vadegun"}});

    auto* tutar = new QGroupBox(this);
    auto* tf = new QGridLayout(tutar);
    const ToplamEtiketleri t = toplamlariKur(tutar, tf);
    aratoplaml = t.aratoplaml, indiriml = t.indiriml, nettutarl = t.nettutarl;
    vergil = t.vergil, geneltoplaml = t.geneltoplaml;

    const KaydetKapat d =
        kaydetKapatDugmeleri(this, cxGrid2, QStringLiteral("fatura"), Qt::Vertical, "Kapat");
    Kapat = d.kapat;
    Button2 = d.kaydet;

    auto* ust_ = new QHBoxLayout;
    ust_->addWidget(bilgiler, 1);
    ust_->addStretch();
    auto* orta = new QHBoxLayout;
    orta->addWidget(cxGrid2, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(tutar);
    sag->addLayout(d.yerlesim);
    orta->addLayout(sag);
    // The inner layouts are created without a parent; adding them to this one, which belongs to
    // the dialog, hands over their ownership and places their widgets in the dialog.
    auto* y = new QVBoxLayout(this);
    y->addLayout(ust_);
    y->addLayout(orta, 1);
    cxGrid2->bagla(&fatura);
}

void Tayrinti_fatura::EnIyile() {
    // Binding comes first: the width fit works on the bound rows, and FaturaBilgileriYaz reads the
    // header texts through the grid's model.
    cxGrid2->bagla(&fatura);
    cxGrid2->enIyiGenislik();
    FaturaBilgileriYaz();
}

void Tayrinti_fatura::FaturaBilgileriYaz() {
    // The totals from the last row of `alt`, the header from the last invoice line, as the
    // tables stand after loading.
    auto tutar = [this](QLabel* l, const char* alan) {
        // A missing column or an empty table (r = -1) shows as a formatted 0; with three rows, row
        // 2 is read.
        const int k = alt.sutunBul(QString::fromUtf8(alan));
        const int r = alt.satirSayisi() - 1;
        l->setText(SayiBicimle(k >= 0 && r >= 0 ? alt.ondalik(r, k) : 0.0));
    };
    tutar(aratoplaml, "TOPLAM");
    tutar(indiriml, "TOPLAMINDIRIM");
    tutar(nettutarl, "MATRAH");
    tutar(vergil, "KDVTUTAR");
    tutar(geneltoplaml, "KDVDAHIL");
    auto bas = [this](QLabel* l, const char* alan) {
        // The header goes through the grid's model rather than the table, so a date reads as the
        // grid displays it. `k` is therefore a column of the model, not of `fatura`, while the row
        // number comes from the table.
        const int k = cxGrid2->modeli()->kolonBul(QString::fromUtf8(alan));
        const int r = fatura.satirSayisi() - 1;
        l->setText(k >= 0 && r >= 0
                       ? cxGrid2->modeli()->data(cxGrid2->modeli()->index(r, k)).toString()
                       : QString());
    };
    bas(_tarih, "STOKHAR_HAREKETTARIHI");
    bas(_evrakcinsi, "STOKHAR_HAREKETTIPI2");
    bas(_saticiadi, "SATICIADI");
    bas(_evrakno, "EVRAKNO");
    bas(_vadegun, "STOKHAR_VADE");
    ekranaYay(this, 40);
    SayiBicimlendir(fatura);
}

// ---- Tayrinti_tahsilat -----------------------------------------------------------------

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    cxGrid2 = izgaraKur(this,
                        {.ad = "cxGrid2",
                         .duzenAdi = "",
                         .kolonlar = tahsilatKolonlari(),
                         .gorunum = QStringLiteral("Whiteprint")},
                        0, nullptr, this)
                  .gorunum;
    const KaydetKapat d =
        kaydetKapatDugmeleri(this, cxGrid2, QStringLiteral("tahsilat"), Qt::Horizontal, "Kapat");
    Kapat = d.kapat;
    Button2 = d.kaydet;
    auto* y = new QVBoxLayout(this);
    y->addWidget(cxGrid2, 1);
    y->addLayout(d.yerlesim);
    resize(1064, 529);
    cxGrid2->bagla(&TAH);
}

void Tayrinti_tahsilat::EnIyile() {
    // Unlike in the invoice dialog, SayiBicimlendir runs before the grid is bound and its columns
    // are fitted.
    SayiBicimlendir(TAH);
    cxGrid2->bagla(&TAH);
    cxGrid2->enIyiGenislik();
    ortala(this);
}

}  // namespace velmora
