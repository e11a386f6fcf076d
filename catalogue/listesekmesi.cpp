#include "listesekmesi.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "izgara.h"
#include "kodlar.h"
#include "ortak.h"
#include "oturum.h"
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

ListeSekmesi::ListeSekmesi(Tur tur_, const SekmeOrtami& ortam)
    : Sekme(ortam),
      tur(tur_),
      tablo(std::make_shared<BellekTablo>(tur_ == Tur::Yeniler ? QStringLiteral("YENILER")
                                                               : QStringLiteral("kampstok"))) {
    izgara = new IzgaraGorunumu(ortam_.sayfa);
    izgara->setObjectName(tur == Tur::Yeniler ? QStringLiteral("cxGrid6")
                                              : QStringLiteral("cxkampanyali"));
    izgara->setKolonlar(tur == Tur::Yeniler ? yenilerKolonlari() : kampanyaKolonlari());
    izgara->setGorunum(QStringLiteral("Whiteprint"));
    izgara->setBaslikYuksekligi(40);
    izgara->setSatirYuksekligi(40);
    izgara->modeli()->programSimgeleri();
    izgara->bagla(tablo.get());
    izgaraBagi_.koru(izgara);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(izgara);
    connect(izgara, &IzgaraGorunumu::ciftTiklandi, this, &ListeSekmesi::sepeteEkle);
    // Enter on a row opens the part as a double-click does.
    auto* ac = new QAction(izgara);
    ac->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ac->setShortcutContext(Qt::WidgetShortcut);
    connect(ac, &QAction::triggered, this, &ListeSekmesi::sepeteEkle);
    izgara->addAction(ac);
    auto baslik = std::make_shared<QString>();
    Oturum* o = ortam_.oturum;
    yukleme = new SekmeYukleme(
        izgara, ortam_.gosterge,
        SekmeYukleme::Adimlar{[o, t = tur, tablo = tablo, baslik]() -> SekmeYukleme::Is {
                                  return [anlik = o->anlik(), t, tablo, baslik] {
                                      return getir(t, *anlik->baglanti, anlik->bilgi, *tablo,
                                                   *baslik);
                                  };
                              },
                              [this] { izgara->ayir(); },
                              [this] {
                                  izgara->bagla(tablo.get());
                                  if (tur == Tur::Kampanyalar) KolonAyarla();
                              },
                              [this, baslik](const YuklemeSonucu&) {
                                  // The caption on the user-interface thread.
                                  if (!baslik->isEmpty()) ortam_.basligiYaz(*baslik);
                                  baslik->clear();
                              }},
        this);
    // The prices are the customer's.
    cariyeBagla(*yukleme, *o, [this] { tablo->satirlariSil(); });
    if (tur == Tur::Kampanyalar) ortam_.pencere->installEventFilter(this);
}

ListeSekmesi::~ListeSekmesi() = default;

YuklemeSonucu ListeSekmesi::getir(Tur tur, SunucuBaglantisi& baglanti, const TSonucBilgisi& sbilgi,
                                  BellekTablo& tablo, QString& baslik) {
    return SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        if (tur == Tur::Yeniler) {
            TabloOkuyucu o = vekil.YenilerVer(sbilgi.CARINO());
            TabloKopyala(o, tablo);
            baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Yeni Stoklar");
        } else {
            TabloOkuyucu o = vekil.KampanyaliVer(sbilgi.CARINO(), sbilgi.MusteriTipi());
            TabloKopyala(o, tablo);
            baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Kampanyalı");
        }
        SayiBicimlendir(tablo);
    });
}

void ListeSekmesi::goster() {
    yukleme->baslat();
}

bool ListeSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == ortam_.pencere && olay->type() == QEvent::Resize && izgara->isEnabled() &&
        izgara->isVisible())
        KolonAyarla();
    return QObject::eventFilter(nesne, olay);
}

void ListeSekmesi::sepeteEkle() {
    if (ekleniyor_ || yukleme->calisiyor()) return;
    ekleniyor_ = true;
    izgara->setEnabled(false);
    Oturum* o = ortam_.oturum;
    QWidget* sahip = ortam_.pencere;
    const SepetListesi liste = tur == Tur::Yeniler ? SepetListesi::Yeni : SepetListesi::Kampanya;
    SepeteKoy(
        this, *ortam_.hizmetler, *tablo, izgara->odakliSatir(),
        [o, sahip](const BellekTablo& sepet, int satir, SatirDegerleri& d) {
            return SepetSatiriPenceresi(sahip, o->bagc, o->sbilgi, sepet, satir, d);
        },
        [this, o, sahip, liste](int stokno, SatirDegerleri& d) {
            return YeniSatirPenceresi(sahip, o->bagc, o->sbilgi, *tablo, stokno, liste, o->usdKur,
                                      o->eurKur, d);
        },
        [this] {
            ekleniyor_ = false;
            izgara->setEnabled(true);
            izgara->setFocus();
            emit sepeteEklemeBitti();
        });
}

void ListeSekmesi::KolonAyarla() {
    const QScreen* ekran = ortam_.pencere->screen();
    if (ekran && ekran->geometry().width() > 1152)
        izgara->agirlikliGenislik(30);
    else
        izgara->enIyiGenislik();
}

void ListeSekmesi::musteriTipineUyarla(int tip) {
    if (saticiMi(tip))
        for (const char* ad : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            izgara->setKolonGorunur(QString::fromUtf8(ad), true, true);
    if (kampanyaGizliMi(tip) && tur == Tur::Yeniler)
        for (const char* ad : {"K", "KAMPFIYAT"})
            izgara->setKolonGorunur(QString::fromUtf8(ad), false, false);
    // A customer without campaigns does not see the campaign list.
    if (kampanyaGizliMi(tip) && tur == Tur::Kampanyalar) ortam_.setGorunur(false);
}

}  // namespace velmora
