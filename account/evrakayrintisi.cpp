#include "evrakayrintisi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "izgara.h"
#include "izgarakaydet.h"
#include "kolontablosu.h"
#include "ortak.h"
#include "pencereyardimi.h"
#include "toplampaneli.h"

namespace velmora {

namespace {
using T = KolonTanimi::Tur;

}  // namespace

std::vector<KolonTanimi> faturaKolonlari() {
    return kolonlarKur(
        {{"OEMNO", "Oem No", true, true, 1, T::Metin},
         {"STOKADI", "Açıklama", true, true, 1, T::Metin},
         {"FINISHKOD", "Finish Kod", true, true, 1, T::Metin},
         {"MARKA", "Marka", true, true, 1, T::Metin},
         {"MODEL", "Model", true, true, 1, T::Metin},
         {"ANAGRUP", "Ana Grup", true, true, 1, T::Metin},
         {"OZELKOD", "Özel Kod", false, true, 1, T::Metin},
         {"BIRIM", "Birim", true, true, 1, T::Metin},
         {"BARKOD", "Barkod", false, true, 1, T::Metin},
         {"STOKHAR_HAREKETTARIHI", "Tarih", false, true, 1, T::Tarih},
         {"STOKHAR_HAREKETTIPI2", "Türü", false, true, 1, T::Metin},
         {"EVRAKNO", "Evrak No", false, true, 1, T::Metin},
         {"STOKHAR_MIKTAR", "Miktar", true, true, 1, T::Sayi},
         {"STOKHAR_TLBIRIMFIYATI", "Birim Fiyat", true, true, 1, T::Sayi},
         {"STOKHAR_TLVERGI", "Vergi", false, true, 1, T::Sayi},
         {"STOKHAR_TLTUTAR", "Tutar", true, true, 1, T::Sayi},
         {"STOKHAR_INDIRIM1", "%İnd1 ", true, true, 1, T::Sayi},
         {"STOKHAR_INDIRIM2", "%İnd2", true, true, 1, T::Sayi},
         {"STOKHAR_INDIRIM3", "%İnd3", false, false, 1, T::Sayi},
         {"STOKHAR_INDIRIM4", "%İnd4", false, false, 1, T::Sayi},
         {"STOKHAR_INDIRIM5", "%İnd5", false, false, 1, T::Sayi},
         {"STOKHAR_INDIRIM6", "%İnd6", false, false, 1, T::Sayi},
         {"STOKHAR_INDIRIM7", "%İnd7", false, false, 1, T::Sayi},
         {"STOKHAR_INDIRIM8", "%İnd8", false, false, 1, T::Sayi},
         {"STOKHAR_DOVIZBIRIMFIYATI", "Döviz Birim Fiyat", false, false, 1, T::Sayi},
         {"STOKHAR_DOVIZVERGI", "Döviz Vergi", false, false, 1, T::Sayi},
         {"STOKHAR_DOVIZTUTAR", "Döviz Tutar", false, false, 1, T::Sayi},
         {"IRSALIYEEVRAKNO", "İrsaliye No", false, true, 1, T::Metin},
         {"STOKHAR_IRSTARIHI", "İrsaliye Tarihi", false, true, 1, T::Tarih},
         {"KDV", "Kdv", true, true, 1, T::Sayi},
         {"STOKHAR_PARTI", "Parti", false, false, 1, T::Metin},
         {"STOKHAR_BEDEN", "Beden", false, false, 1, T::Metin},
         {"STOKHAR_RENK", "Renk", false, false, 1, T::Metin},
         {"SATIRACIKLMASI", "Açıklama", false, true, 1, T::Metin},
         {"STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı", true, true, 1, T::Sayi},
         {"STOKHAR_MASRAF1", "%Masraf1", false, false, 1, T::Sayi},
         {"STOKHAR_MASRAF2", "%Masraf2", false, false, 1, T::Sayi},
         {"STOKHAR_TOPLAMMASRAF", "Masraf Toplamı", true, true, 1, T::Sayi},
         {"STOKHAR_DOVIZTOPLAMINDIRIM", "Döviz İndirim Tutar", false, false, 1, T::Sayi},
         {"STOKHAR_DOVIZTOPLAMMASRAF", "Döviz Masraf Tutarı", false, false, 1, T::Sayi},
         {"STOKHAR_SAAT", "Saat", false, true, 1, T::Metin},
         {"STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat", true, true, 1, T::Sayi},
         {"STOKHAR_NETDOVIZBIRIMFIYATI", "Net Döviz Birim Fiyat", false, false, 1, T::Sayi},
         {"STOKHAR_NETTLTUTAR", "Net Tutar", true, true, 1, T::Sayi},
         {"STOKHAR_NETDOVIZTUTAR", "Net Döviz Tutar", false, false, 1, T::Sayi},
         {"STOKHAR_KURTL", "KurTL", false, false, 1, T::Sayi},
         {"STOKHAR_VADE", "Vade(Gün)", false, true, 1, T::Metin},
         {"SIPARISTIPI", nullptr, false, false, 1, T::Metin},
         {"SIPARISEVRAKNO", "Sipariş EvrakNo", false, true, 1, T::Metin},
         {"SIPARISTARIHI", "Sipariş Tarihi", false, true, 1, T::Tarih},
         {"IRSALIYETIPINO", nullptr, false, false, 1, T::Metin},
         {"IRSALIYETIP2", "İrsaliye Tipi", false, true, 1, T::Metin},
         {"STOKCARIKOD", nullptr, false, false, 1, T::Metin},
         {"SUBE_NO", nullptr, false, false, 1, T::Metin},
         {"STOKHAR_CARINO", nullptr, false, false, 1, T::Metin},
         {"KUR_KURSIMGE", nullptr, false, false, 1, T::Metin},
         {"SATICIADI", "Satıcısı", false, false, 1, T::Metin},
         {"URETICIKODU", nullptr, false, false, 1, T::Metin},
         {"DPKOD", nullptr, false, false, 1, T::Metin},
         {"ENADI", nullptr, false, false, 1, T::Metin},
         {"PKOD", nullptr, false, false, 1, T::Metin},
         {"BELGENO", nullptr, false, false, 1, T::Metin},
         {"IDNO", nullptr, false, false, 1, T::Metin}});
}

std::vector<KolonTanimi> tahsilatKolonlari() {
    return kolonlarKur({{"Tarih", nullptr, true, true, 1, T::Tarih},
                        {"Türü", nullptr, true, true, 1, T::Metin},
                        {"Cins", nullptr, true, true, 1, T::Metin},
                        {"EvrakNo", nullptr, false, true, 1, T::Metin},
                        {"Vade", nullptr, true, true, 1, T::Tarih},
                        {"Tutar", nullptr, true, true, 1, T::Sayi},
                        {"Kur", nullptr, false, false, 1, T::Metin},
                        {"KurTL", nullptr, false, false, 1, T::Sayi},
                        {"Açıklama", nullptr, true, true, 1, T::Metin},
                        {"Döviz Tutar", nullptr, false, false, 1, T::Sayi},
                        {"Ref", nullptr, false, true, 1, T::Metin},
                        {"Saat", nullptr, false, true, 1, T::Metin}});
}

// ---- Tayrinti_fatura -------------------------------------------------------------------

Tayrinti_fatura::Tayrinti_fatura(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tayrinti_fatura"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
    cxGrid2 = new IzgaraGorunumu(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setKolonlar(faturaKolonlari());
    cxGrid2->setOzetler({{QStringLiteral("OEMNO"), OzetTanimi::Tur::Sayi, {}, {}},
                         {QStringLiteral("STOKHAR_MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}}});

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

    Kapat = adliDugme(this, QStringLiteral("Kapat"), "Kapat");
    Button2 = adliDugme(this, QStringLiteral("Excel Kaydet"), "Button2");
    connect(Kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_fatura::Button2Click);
    auto* dugmeler = new QVBoxLayout;
    dugmeler->addWidget(Kapat);
    dugmeler->addWidget(Button2);
    dugmeler->addStretch();

    auto* ust_ = new QHBoxLayout;
    ust_->addWidget(bilgiler, 1);
    ust_->addStretch();
    auto* orta = new QHBoxLayout;
    orta->addWidget(cxGrid2, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(tutar);
    sag->addLayout(dugmeler);
    orta->addLayout(sag);
    auto* y = new QVBoxLayout(this);
    y->addLayout(ust_);
    y->addLayout(orta, 1);
    cxGrid2->bagla(&fatura);
}

void Tayrinti_fatura::EnIyile() {
    cxGrid2->bagla(&fatura);
    cxGrid2->enIyiGenislik();
    cxGrid2->setGorunum(QStringLiteral("Whiteprint"));
    FaturaBilgileriYaz();
}

void Tayrinti_fatura::FaturaBilgileriYaz() {
    // The totals from the last row of `alt`, the header from the last invoice line, as the
    // tables stand after loading.
    auto tutar = [this](QLabel* l, const char* alan) {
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

void Tayrinti_fatura::Button2Click() {
    IzgaraKaydet(cxGrid2, this, QStringLiteral("fatura"));
}

// ---- Tayrinti_tahsilat -----------------------------------------------------------------

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget* ust) : QDialog(ust) {
    setObjectName(QStringLiteral("Tayrinti_tahsilat"));
    setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
    cxGrid2 = new IzgaraGorunumu(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setKolonlar(tahsilatKolonlari());
    Kapat = adliDugme(this, QStringLiteral("Kapat"), "Kapat");
    Button2 = adliDugme(this, QStringLiteral("Excel Kaydet"), "Button2");
    connect(Kapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &Tayrinti_tahsilat::Button2Click);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button2);
    dugmeler->addWidget(Kapat);
    auto* y = new QVBoxLayout(this);
    y->addWidget(cxGrid2, 1);
    y->addLayout(dugmeler);
    resize(1064, 529);
    cxGrid2->bagla(&TAH);
}

void Tayrinti_tahsilat::EnIyile() {
    SayiBicimlendir(TAH);
    cxGrid2->bagla(&TAH);
    cxGrid2->setGorunum(QStringLiteral("Whiteprint"));
    cxGrid2->enIyiGenislik();
    ortala(this);
}

void Tayrinti_tahsilat::Button2Click() {
    IzgaraKaydet(cxGrid2, this, QStringLiteral("tahsilat"));
}

}  // namespace velmora
