#include "sepetsekmesi.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "izgara.h"
#include "mesaj.h"
#include "onaysip.h"
#include "ortak.h"
#include "secenekgrubu.h"
#include "sepeteekle.h"

namespace velmora {

namespace {
const QString kBelirsizSonuc = QStringLiteral(
    "Siparişin sunucuya ulaşıp ulaşmadığı bilinmiyor; sepet sunucudan yeniden yüklendi. "
    "Gönderilen satırlar sepette değilse sipariş kaydedilmiştir.");

void secenekleriDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler) {
    grup.temizle();
    for (const auto& s : secenekler)
        grup.ekle(s.metin, s.id);
}
}  // namespace

void teslimSecenekleriniDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler) {
    secenekleriDoldur(grup, secenekler);
    grup.setSecili(grup.sayi() == 1 ? 0 : 1);
}

SepetSekmesi::SepetSekmesi(Parcalar p, QObject* ust) : QObject(ust), p_(std::move(p)) {
    cxGrid2 = new IzgaraGorunumu(p_.sayfa);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setKolonlar(sepetKolonlari());
    cxGrid2->setGorunum(QStringLiteral("Office2010Blue"));
    cxGrid2->setOdakCercevesi(false);
    cxGrid2->setBaslikYuksekligi(40);
    cxGrid2->setSatirYuksekligi(40);
    cxGrid2->setSiralanabilir(true);
    cxGrid2->setOzetler({{QStringLiteral("VERILISTARIHI"), OzetTanimi::Tur::Sayi, {}, {}},
                         {QStringLiteral("MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}},
                         {QStringLiteral("NETTUTAR"), OzetTanimi::Tur::Toplam, {}, {}}});
    cxGrid2->bagla(p_.sepet);
    cxGrid2->installEventFilter(this);

    PopupMenu1 = new QMenu(cxGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Deitir1 = PopupMenu1->addAction(QStringLiteral("Satır Değiştir"));
    Deitir1->setObjectName(QStringLiteral("Deitir1"));
    PopupMenu1->addSeparator();
    SatrSil1 = PopupMenu1->addAction(QStringLiteral("Satır Sil"));
    SatrSil1->setObjectName(QStringLiteral("SatrSil1"));
    PopupMenu1->addSeparator();
    HepsiniSil1 = PopupMenu1->addAction(QStringLiteral("Hepsini Sil"));
    HepsiniSil1->setObjectName(QStringLiteral("HepsiniSil1"));
    // The keyboard reaches the same actions on the grid: Enter changes, Delete deletes.
    Deitir1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    SatrSil1->setShortcut(QKeySequence::Delete);
    HepsiniSil1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    for (QAction* a : {Deitir1, SatrSil1, HepsiniSil1}) {
        a->setShortcutContext(Qt::WidgetShortcut);
        cxGrid2->addAction(a);
    }
    cxGrid2->setAcilirMenu(PopupMenu1);
    connect(Deitir1, &QAction::triggered, this, &SepetSekmesi::Deitir1Click);
    connect(cxGrid2, &IzgaraGorunumu::ciftTiklandi, this, &SepetSekmesi::Deitir1Click);
    connect(SatrSil1, &QAction::triggered, this, &SepetSekmesi::SatrSil1Click);
    connect(HepsiniSil1, &QAction::triggered, this, &SepetSekmesi::HepsiniSil1Click);

    altPaneliKur();
    auto* dikey = new QVBoxLayout(p_.sayfa);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(4);
    dikey->addWidget(cxGrid2, 1);
    dikey->addWidget(altPanel);

    onayla = [](TONAYSIP& d) { return d.exec() == QDialog::Accepted; };
    SepetToplamHesapla();
}

void SepetSekmesi::altPaneliKur() {
    altPanel = new QWidget(p_.sayfa);
    altPanel->setObjectName(QStringLiteral("Panel4"));
    altPanel->setFixedHeight(190);
    auto* yatay = new QHBoxLayout(altPanel);
    yatay->setContentsMargins(4, 0, 4, 4);

    teslimbox = new SecenekGrubu(QStringLiteral("Teslim Durumu"), altPanel);
    teslimbox->setObjectName(QStringLiteral("teslimbox"));
    boxkargo = new SecenekGrubu(QStringLiteral("Kargo Türleri"), altPanel);
    boxkargo->setObjectName(QStringLiteral("boxkargo"));
    connect(boxkargo, &SecenekGrubu::tiklandi, this, &SepetSekmesi::boxkargoClick);
    yatay->addWidget(teslimbox);
    yatay->addWidget(boxkargo);

    auto* kargoGrubu = new QGroupBox(QStringLiteral("Kargo"), altPanel);
    auto* kargoDikey = new QVBoxLayout(kargoGrubu);
    kargocombo = new QComboBox(kargoGrubu);
    kargocombo->setObjectName(QStringLiteral("kargocombo"));
    kargocombo->setMinimumWidth(200);
    uyarikargo = new QLabel(kargoGrubu);
    uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
    uyarikargo->setWordWrap(true);
    uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    uyarikargo->setStyleSheet(QStringLiteral("color: #b00000;"));
    kargoDikey->addWidget(kargocombo);
    kargoDikey->addWidget(uyarikargo, 1);
    connect(kargocombo, &QComboBox::currentIndexChanged, this, &SepetSekmesi::kargocomboChange);
    yatay->addWidget(kargoGrubu, 1);

    auto* mesajGrubu = new QGroupBox(QStringLiteral("Mesaj"), altPanel);
    auto* mesajYatay = new QHBoxLayout(mesajGrubu);
    aciklamagir = new QPlainTextEdit(mesajGrubu);
    aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
    aciklamagir->setTabChangesFocus(true);
    aciklamagir->setMinimumWidth(220);
    mesajYatay->addWidget(aciklamagir, 1);
    auto* toplamlar = new QGridLayout;
    toplamlar->setVerticalSpacing(2);
    auto satir = [&](int s, const QString& baslik, QLabel*& deger, const char* ad, bool kalin) {
        auto* b = new QLabel(baslik, mesajGrubu);
        deger = new QLabel(mesajGrubu);
        deger->setObjectName(QLatin1String(ad));
        deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        deger->setMinimumWidth(110);
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (kalin) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            deger->setFont(f);
        }
        toplamlar->addWidget(b, s, 0, Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(deger, s, 1);
    };
    satir(0, QStringLiteral("Toplam:"), aratoplaml, "aratoplaml", false);
    satir(1, QStringLiteral("İndirim Toplam:"), indiriml, "indiriml", false);
    satir(2, QStringLiteral("Ara Toplam:"), nettutarl, "nettutarl", false);
    satir(3, QStringLiteral("Vergi:"), vergil, "vergil", false);
    satir(4, QStringLiteral("Genel Toplam:"), geneltoplaml, "geneltoplaml", true);
    mesajYatay->addLayout(toplamlar);
    yatay->addWidget(mesajGrubu, 2);

    auto* dugmeler = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Gönder"), altPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel Kaydet"), altPanel);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* d : {Button1, Button2})
        d->setMinimumSize(120, 40);
    QFont f = Button1->font();
    f.setBold(true);
    Button1->setFont(f);
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    dugmeler->addStretch(1);
    yatay->addLayout(dugmeler);
    connect(Button1, &QPushButton::clicked, this, &SepetSekmesi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SepetSekmesi::Button2Click);
}

bool SepetSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    // The grid's own resize, not its viewport's (a scroll bar coming and going with the rows);
    // the pass runs once the grid has laid out its new size.
    if (nesne == cxGrid2 && olay->type() == QEvent::Resize && cxGrid2->isEnabled() &&
        !kolonAyariBekliyor_) {
        kolonAyariBekliyor_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                kolonAyariBekliyor_ = false;
                SepetKolonAyarla();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(nesne, olay);
}

void SepetSekmesi::ssepetShow() {
    SepetiAl();
    TeslimKargoAl();
}

void SepetSekmesi::SepetiAl() {
    bool yuklendi = false;
    // The grid looks at nothing while the table is refilled.
    cxGrid2->ayir();
    HataRaporla([&] { yuklendi = SepetiYukle(*p_.bagc, *p_.sbilgi, *p_.sepet); });
    cxGrid2->bagla(p_.sepet);
    if (!yuklendi) return;
    p_.basligiYaz(QString::number(p_.sepet->satirSayisi()) + QStringLiteral("=Sepet"));
    SepetToplamHesapla();
}

void SepetSekmesi::SepetToplamHesapla() {
    cxGrid2->guncellemeBaslat();
    const SepetToplamlari t = SepetToplamiHesapla(*p_.sepet);
    aratoplaml->setText(SayiBicimle(t.toplam));
    indiriml->setText(SayiBicimle(t.indirim));
    nettutarl->setText(SayiBicimle(t.net));
    vergil->setText(SayiBicimle(t.vergi));
    geneltoplaml->setText(SayiBicimle(t.genel));
    // The walk's last line is the focused row.
    const int son = p_.sepet->gecerliSatir();
    if (son >= 0) {
        int kolon = cxGrid2->currentIndex().column();
        if (kolon < 0) kolon = cxGrid2->modeli()->kolonBul(u"STOKADI");
        const QModelIndex i =
            cxGrid2->filtre()->mapFromSource(cxGrid2->modeli()->index(son, kolon));
        if (i.isValid()) cxGrid2->setCurrentIndex(i);
    }
    cxGrid2->guncellemeBitir();
}

void SepetSekmesi::SepetKolonAyarla() {
    QScreen* ekran = p_.pencere->screen();
    velmora::SepetKolonAyarla(*cxGrid2, ekran ? ekran->geometry().width() : 0);
}

void SepetSekmesi::TeslimKargoAl() {
    HataRaporla([&] {
        std::vector<Secenek> teslim, kargo;
        if (!TeslimKargoVer(*p_.bagc, teslim, kargo)) return;
        teslimSecenekleriniDoldur(*teslimbox, teslim);
        secenekleriDoldur(*boxkargo, kargo);
        // The companies belong to a cargo type: with none chosen there are none.
        kargocombo->clear();
        p_.kargo->satirlariSil();
        uyarikargo->clear();
    });
}

void SepetSekmesi::boxkargoClick() {
    uyarikargo->clear();
    if (boxkargo->secili() >= 0) KargolariAl(boxkargo->seciliId());
}

void SepetSekmesi::KargolariAl(int kargoTuru) {
    HataRaporla([&] {
        if (!KargolariVer(*p_.bagc, kargoTuru, *p_.kargo)) return;
        const QSignalBlocker sessiz(kargocombo);
        kargocombo->clear();
        kargocombo->addItem(QStringLiteral(" "));
        const int adi = p_.kargo->sutunBul(u"ADI");
        for (int r = 0; adi >= 0 && r < p_.kargo->satirSayisi(); ++r)
            kargocombo->addItem(p_.kargo->metin(r, adi));
        kargocombo->setCurrentIndex(-1);
    });
}

void SepetSekmesi::kargocomboChange() {
    try {
        uyarikargo->setText(kargoUyarisi(*p_.kargo, kargocombo->currentText()));
    } catch (...) {
        uyarikargo->clear();
    }
}

int SepetSekmesi::odakliSiraNo() {
    const int satir = cxGrid2->odakliSatir();
    if (satir < 0) return -1;
    p_.sepet->git(satir);
    return p_.sepet->tamsayi(satir, p_.sepet->sutunBul(u"SIRANO"));
}

void SepetSekmesi::Deitir1Click() {
    if (gonderiliyor_) return;
    const int sirano = odakliSiraNo();
    if (sirano < 0) return;
    HataRaporla([&] {
        if (SepetSatirDegistir(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.sepet, sirano)) SepetiAl();
    });
}

void SepetSekmesi::SatrSil1Click() {
    if (gonderiliyor_) return;
    const int sirano = odakliSiraNo();
    if (sirano < 0) return;
    HataRaporla([&] {
        if (MesajGoster(QStringLiteral("Satırı silmek istiyor musunuz "), mtSoru, kEvetHayir,
                        mbHayir) != mrEvet)
            return;
        if (!SepetSatiriSil(*p_.bagc, *p_.sbilgi, *p_.sepet, sirano)) return;
        SepetiAl();
        MesajGoster(QStringLiteral("Satır silindi !"), mtBilgi);
    });
}

void SepetSekmesi::HepsiniSil1Click() {
    if (gonderiliyor_ || !TabloDolu(*p_.sepet)) return;
    HataRaporla([&] {
        if (MesajGoster(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "), mtSoru, kEvetHayir,
                        mbHayir) != mrEvet)
            return;
        if (!SepetiBosalt(*p_.bagc, *p_.sbilgi)) return;
        MesajGoster(QStringLiteral("Sepet Silindi !"), mtBilgi);
        SepetiAl();
    });
}

void SepetSekmesi::Button1Click() {
    // One press sends at most one order: nothing happens while one is on its way.
    if (gonderiliyor_) return;
    HataRaporla([&] {
        const QString engel = siparisEngeli({SeciliVar(*p_.sepet), teslimbox->secili(),
                                             boxkargo->secili(), kargocombo->currentIndex()});
        if (!engel.isEmpty()) {
            MesajGoster(engel, mtUyari);
            if (engel == kKargoSeciniz) {
                if (QLineEdit* e = kargocombo->lineEdit()) e->selectAll();
                kargocombo->setFocus();
            }
            return;
        }
        const int firmaNo = kargoFirmaNo(*p_.kargo, kargocombo->currentText());
        const int teslim = teslimbox->seciliId();
        const int kargoTuru = boxkargo->seciliId();
        TONAYSIP d(p_.pencere);
        d.Label2->setText(
            siparisOzetiMetni({p_.sbilgi->ADI(), p_.sbilgi->CariAdi(), teslimbox->seciliMetin(),
                               boxkargo->seciliMetin(), geneltoplaml->text(),
                               kargocombo->currentText(), aciklamagir->toPlainText()}));
        if (!onayla(d)) return;
        gonderimBaslat(firmaNo, kargoTuru, teslim);
    });
}

void SepetSekmesi::gonderimBaslat(int firmaNo, int kargoTuru, int teslim) {
    gonderiliyor_ = true;
    setGonderimde(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    struct Sonuc {
        bool gonderildi = false;
        bool belirsiz = false;  // the call failed: the order may or may not be saved
        QString hata;
    };
    auto sonuc = std::make_shared<Sonuc>();
    auto klon = std::shared_ptr<SunucuBaglantisi>(p_.bagc->klonla());
    auto bilgi = std::shared_ptr<TSonucBilgisi>(p_.sbilgi->kopya());
    const QString aciklama = aciklamagir->toPlainText();
    QPointer<SepetSekmesi> bu(this);
    // The window stays responsive while the order travels, on a connection of its own.
    ArkaPlandaCalistir(
        [=] {
            try {
                sonuc->gonderildi =
                    SiparisGonder(*klon, *bilgi, firmaNo, kargoTuru, teslim, aciklama);
            } catch (...) {
                sonuc->belirsiz = true;
                sonuc->hata = hataMetni(std::current_exception());
            }
            klon->Close();
        },
        [bu, sonuc] {
            QApplication::restoreOverrideCursor();
            if (!bu) return;
            if (sonuc->belirsiz) {
                // What the server now holds tells whether the order went through.
                bu->SepetiAl();
                MesajGoster(sonuc->hata + QStringLiteral("\n\n") + kBelirsizSonuc, mtHata);
            } else if (sonuc->gonderildi) {
                MesajGoster(kSiparisGonderildi, mtBilgi);
                bu->SepetiAl();
                bu->aciklamagir->clear();
            } else {
                MesajGoster(kSiparisHatasi, mtHata);
            }
            bu->gonderiliyor_ = false;
            bu->setGonderimde(false);
            emit bu->siparisBitti();
        });
}

void SepetSekmesi::setGonderimde(bool evet) {
    // While the order travels its choices and lines stay as they were sent.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, teslimbox, boxkargo, kargocombo})
        w->setEnabled(!evet);
    for (QAction* a : {Deitir1, SatrSil1, HepsiniSil1})
        a->setEnabled(!evet);
}

void SepetSekmesi::Button2Click() {
    IzgaraKaydet(cxGrid2, p_.pencere);
}

void SepetSekmesi::musteriTipineUyarla(int tip) {
    if (tip == 1 || tip == 2) cxGrid2->setKolonGorunur(QStringLiteral("KALAN"), true, true);
    if (tip == 3) cxGrid2->setKolonGorunur(QStringLiteral("DURUM"), false, false);
}

}  // namespace velmora
