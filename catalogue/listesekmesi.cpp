#include "listesekmesi.h"

#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "izgara.h"
#include "ortak.h"
#include "proxim.h"
#include "sekmeyukleme.h"
#include "sepeteekle.h"
#include "stoklistesi.h"

namespace velmora {

namespace {
using T = KolonTanimi::Tur;
}  // namespace

std::vector<KolonTanimi> yenilerKolonlari() {
    return kolonlarKur({{"OEM1", "Oem1", false, false, 2, T::Metin},
                        {"OEM2", "Oem2", false, false, 2, T::Metin},
                        {"OEM3", "Oem3", false, false, 2, T::Metin},
                        {"ADI", "Açıklama", true, true, 3, T::Metin},
                        {"RESIM", "Resim", true, true, 1, T::EvetHayirSimgesi},
                        {"BARKOD", "Barkod", false, true, 2, T::Metin},
                        {"OEM4", "Oem4", false, false, 2, T::Metin},
                        {"STOK_STOKNO", nullptr, false, false, 1, T::Metin},
                        {"FINISHKOD", "Finish Kod", true, true, 2, T::Metin},
                        {"URETICIKODU", "Üretici Kod", false, true, 2, T::Metin},
                        {"BARKOD_BARKODNO", nullptr, false, false, 1, T::Metin},
                        {"DPKOD", nullptr, false, false, 2, T::Metin},
                        {"DIGERADI", "Diğer Adı", false, true, 3, T::Metin},
                        {"OEMNO", "Oem No", false, true, 2, T::Metin},
                        {"BIRIM", "Birim", true, true, 1, T::Metin},
                        {"MARKA", "Marka", true, true, 2, T::Metin},
                        {"MODEL", "Model", true, true, 2, T::Metin},
                        {"ANAGRUP", "Ana Grup", false, true, 2, T::Metin},
                        {"OZELKOD", "Özel Kod", false, true, 2, T::Metin},
                        {"KALAN", nullptr, false, false, 1, T::Metin},
                        {"ALINANSIPARIS", nullptr, false, false, 1, T::Metin},
                        {"VERILENSIPARIS", nullptr, false, false, 1, T::Metin},
                        {"PKOD", nullptr, false, false, 1, T::Metin},
                        {"KDV", nullptr, false, true, 1, T::Sayi},
                        {"FIYAT", "Liste Fiyatı2", false, true, 2, T::Sayi},
                        {"K", "Kampanyalı", true, true, 1, T::EvetHayirSimgesi},
                        {"LISTEFIYAT1", "Liste Fiyatı", true, true, 2, T::Sayi},
                        {"KAMPFIYAT", "Kampanyalı Fiyatı", true, true, 2, T::Sayi},
                        {"INDIRIM", "İndirim Oran", true, true, 1, T::Sayi},
                        {"NETFIYAT", "Net Fiyatı", true, true, 2, T::Sayi},
                        {"KDVDAHIL", "KDV Dahil Fiyat", true, true, 2, T::Sayi}});
}

std::vector<KolonTanimi> kampanyaKolonlari() {
    return kolonlarKur({{"OEM1", "Oem1", false, false, 2, T::Metin},
                        {"OEM2", "Oem2", false, false, 2, T::Metin},
                        {"OEM3", "Oem3", false, false, 2, T::Metin},
                        {"ADI", "Açıklama", true, true, 3, T::Metin},
                        {"BARKOD", "Barkod", false, true, 2, T::Metin},
                        {"OEM4", "Oem4", false, false, 2, T::Metin},
                        {"STOK_STOKNO", nullptr, false, false, 1, T::Metin},
                        {"RESIM", "Resim", true, true, 1, T::EvetHayirSimgesi},
                        {"FINISHKOD", "Finish Kod", true, true, 2, T::Metin},
                        {"URETICIKODU", "Üretici Kod", false, true, 2, T::Metin},
                        {"BARKOD_BARKODNO", nullptr, false, false, 1, T::Metin},
                        {"DPKOD", nullptr, false, false, 2, T::Metin},
                        {"DIGERADI", "Diğer Adı", false, true, 3, T::Metin},
                        {"OEMNO", "Oem No", false, true, 2, T::Metin},
                        {"BIRIM", "Birim", true, true, 1, T::Metin},
                        {"MARKA", "Marka", true, true, 2, T::Metin},
                        {"MODEL", "Model", true, true, 2, T::Metin},
                        {"ANAGRUP", "Ana Grup", false, true, 2, T::Metin},
                        {"OZELKOD", "Özel Kod", false, true, 2, T::Metin},
                        {"KALAN", nullptr, false, false, 1, T::Metin},
                        {"ALINANSIPARIS", nullptr, false, false, 1, T::Metin},
                        {"VERILENSIPARIS", nullptr, false, false, 1, T::Metin},
                        {"PKOD", nullptr, false, false, 1, T::Metin},
                        {"KDV", nullptr, false, true, 1, T::Sayi},
                        {"ESKIFIYAT", "Liste Fiyatı", true, true, 2, T::Sayi},
                        {"FIYAT", "Kampanyalı Fiyatı", true, true, 2, T::Sayi},
                        {"Y", "Yeni", true, true, 1, T::EvetHayirSimgesi},
                        {"K", "Kampanyalı", true, true, 1, T::EvetHayirSimgesi},
                        {"INDIRIM", "İndirim Oran", true, true, 1, T::Sayi},
                        {"NETFIYAT", "Net Fiyatı", true, true, 2, T::Sayi},
                        {"KDVDAHIL", "KDV Dahil Fiyat", true, true, 2, T::Sayi},
                        {"DURUM", "Durum", true, true, 1, T::DurumSimgesi}});
}

ListeSekmesi::ListeSekmesi(Parcalar p, QObject* ust) : QObject(ust), p_(std::move(p)) {
    izgara = new IzgaraGorunumu(p_.sayfa);
    izgara->setObjectName(p_.tur == Tur::Yeniler ? QStringLiteral("cxGrid6")
                                                 : QStringLiteral("cxkampanyali"));
    izgara->setKolonlar(p_.tur == Tur::Yeniler ? yenilerKolonlari() : kampanyaKolonlari());
    izgara->setGorunum(QStringLiteral("Whiteprint"));
    izgara->setBaslikYuksekligi(40);
    izgara->setSatirYuksekligi(40);
    izgara->bagla(p_.tablo);
    auto* yerlesim = new QVBoxLayout(p_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(izgara);
    connect(izgara, &IzgaraGorunumu::ciftTiklandi, this, &ListeSekmesi::sepeteEkle);
    Parcalar kopya = p_;
    auto baslik = std::make_shared<QString>();
    yukleme_ = std::make_unique<SekmeYukleme>(
        izgara, p_.gosterge,
        SekmeYukleme::Adimlar{[kopya, baslik] { return getir(kopya, *baslik); },
                              [this] { izgara->ayir(); },
                              [this] {
                                  izgara->bagla(p_.tablo);
                                  if (p_.tur == Tur::Kampanyalar) KolonAyarla();
                              },
                              [this, baslik] {
                                  // The caption on the user-interface thread.
                                  if (!baslik->isEmpty()) p_.basligiYaz(*baslik);
                                  baslik->clear();
                              }});
    if (p_.tur == Tur::Kampanyalar) p_.pencere->installEventFilter(this);
}

ListeSekmesi::~ListeSekmesi() = default;

bool ListeSekmesi::getir(const Parcalar& p, QString& baslik) {
    auto klon = p.bagc->klonla();
    if (!BaglantiAc(*klon, false)) return true;
    TServerMethods1Client vekil(*klon);
    if (p.tur == Tur::Yeniler) {
        TabloOkuyucu o = vekil.YenilerVer(p.sbilgi->CARINO());
        TabloKopyala(o, *p.tablo);
        baslik = QString::number(p.tablo->satirSayisi()) + QStringLiteral("=Yeni Stoklar");
    } else {
        TabloOkuyucu o = vekil.KampanyaliVer(p.sbilgi->CARINO(), p.sbilgi->MusteriTipi());
        TabloKopyala(o, *p.tablo);
        baslik = QString::number(p.tablo->satirSayisi()) + QStringLiteral("=Kampanyalı");
    }
    SayiBicimlendir(*p.tablo);
    klon->Close();
    return false;
}

void ListeSekmesi::goster() {
    yukleme_->baslat();
}

bool ListeSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == p_.pencere && olay->type() == QEvent::Resize && izgara->isEnabled() &&
        izgara->isVisible())
        KolonAyarla();
    return QObject::eventFilter(nesne, olay);
}

void ListeSekmesi::sepeteEkle() {
    SepeteKoy(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.tablo, izgara->odakliSatir(), *p_.sepet,
              p_.sepetiAl, [this](int stokno) {
                  if (p_.tur == Tur::Yeniler)
                      return YeniSepeteEkle(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.tablo, stokno);
                  return KampanyaliSepeteEkle(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.tablo, stokno,
                                              *p_.usdKur, *p_.eurKur);
              });
}

void ListeSekmesi::KolonAyarla() {
    const QScreen* ekran = p_.pencere->screen();
    if (ekran && ekran->geometry().width() > 1152)
        izgara->agirlikliGenislik(30);
    else
        izgara->enIyiGenislik();
}

void ListeSekmesi::musteriTipineUyarla(int tip) {
    if (tip == 1 || tip == 2)
        for (const char* ad : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            izgara->setKolonGorunur(QString::fromLatin1(ad), true, true);
    if (tip == 4 && p_.tur == Tur::Yeniler)
        for (const char* ad : {"K", "KAMPFIYAT"})
            izgara->setKolonGorunur(QString::fromLatin1(ad), false, false);
}

}  // namespace velmora
