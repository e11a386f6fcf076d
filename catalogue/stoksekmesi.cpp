#include "stoksekmesi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "gosterge.h"
#include "izgara.h"
#include "izgaratanimi.h"
#include "kodlar.h"
#include "mesaj.h"
#include "oturum.h"
#include "parcalar.h"
#include "sepeteekle.h"
#include "stoklistesi.h"

namespace velmora {

StokSekmesi::StokSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    auto kolonlar = stokKolonlari();
    // The price summary is drawn by the program: right-aligned lines, the skin's colours.
    for (auto& k : kolonlar) {
        if (k.adi() != QLatin1String("FiyatBilgisi")) continue;
        k.ciz = [this](QPainter* r, const QStyleOptionViewItem& o, int satir) {
            const bool secili = o.state & QStyle::State_Selected;
            const QPalette& pal = cxGrid1->palette();
            const int gorsel =
                cxGrid1->filtre()->mapFromSource(cxGrid1->modeli()->index(satir, 0)).row();
            r->fillRect(o.rect, secili       ? pal.color(QPalette::Highlight)
                                : gorsel % 2 ? pal.color(QPalette::AlternateBase)
                                             : pal.color(QPalette::Base));
            r->setPen(secili ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
            // The column is 150 pixels wide less the scroll bar, or as wide as its lines need:
            // a smaller type fits them.
            r->setFont(fiyatBilgisiYazisi(o.font));
            r->drawText(o.rect.adjusted(kFiyatBilgisiPayi, 0, -kFiyatBilgisiPayi, 0),
                        Qt::AlignRight | Qt::AlignVCenter, FiyatBilgisi(*stok, satir).trimmed());
        };
    }
    const IzgaraTanimi tanim{
        .ad = "cxGrid1",
        .duzenAdi = "stok",
        .kolonlar = std::move(kolonlar),
        .menuAdi = "popstok",
        // "Sipariş Bakiyeleriniz" and "Siparişleri Göster" open the account's windows.
        .eylemler =
            {// Enter on a row opens the part as a double-click does.
             {.ad = "S2",
              .metin = QStringLiteral("Sepete Ekle"),
              .calistir = [this] { sepeteEkle(); },
              .tuslar = enterTuslari(),
              .ciftTik = true},
             {.ad = "B1",
              .metin = QStringLiteral("Sipariş Bakiyeleriniz"),
              .calistir =
                  [this] {
                      if (ortam_.hizmetler && ortam_.hizmetler->bakiyeler)
                          ortam_.hizmetler->bakiyeler->bakiyeleriGoster();
                  },
              .ayracOnce = true},
             {.ad = "s3",
              .metin = QStringLiteral("Siparişleri Göster"),
              .calistir = [this] { s3Click(); },
              .ayracOnce = true},
             {.ad = "muadilleriGoster",
              .metin = QStringLiteral("Muadilleri Göster"),
              .calistir = [this] { muadilleriGoster(); }}},
        .gorunum = QStringLiteral("Office2010Blue"),
        .baslikYuksekligi = 40,
        .programSimgeleri = true,
    };
    const KurulanIzgara k =
        izgaraKur(ortam_.sayfa, tanim, ortam_.oturum->sbilgi.Sirano(), stok.get(), this);
    cxGrid1 = k.gorunum;
    popstok = k.menu;
    connect(cxGrid1, &IzgaraGorunumu::varsayilanDuzeneDonuldu, this, [this] { StokKolonAyarla(); });
    izgaraBagi_.koru(cxGrid1);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGrid1);

    AramaKutusunuDuzenle(ortam_.araedit);
    ortam_.araedit->installEventFilter(this);
    ortam_.pencere->installEventFilter(this);
    connect(ortam_.araDugmesi, &QToolButton::clicked, this, &StokSekmesi::SpeedButton2Click);
    connect(ortam_.temizleDugmesi, &QToolButton::clicked, this, &StokSekmesi::SpeedButton1Click);
    connect(ortam_.oturum, &Oturum::cariDegisti, this, &StokSekmesi::cariDegisti);
    // The cart changes its lines in the stock detail dialog.
    ortam_.hizmetler->satirPenceresi = this;
}

StokSekmesi::~StokSekmesi() {
    AlanHizmetleri::geriCek<SatirPenceresi>(ortam_.hizmetler->satirPenceresi, this);
}

bool StokSekmesi::sepetSatiriPenceresi(QWidget* sahip, const BellekTablo& sepet, int satir,
                                       SatirDegerleri& d) {
    return SepetSatiriPenceresi(sahip, oturum().bagc, oturum().sbilgi, sepet, satir, d);
}

void StokSekmesi::s3Click() {
    // The order-line history of the focused part, opened by the account area.
    const int satir = cxGrid1->odakliSatir();
    const int k = stok->sutunBul(u"STOK_STOKNO");
    if (satir < 0 || k < 0 || !ortam_.hizmetler->siparisHareketleri) return;
    ortam_.hizmetler->siparisHareketleri->siparisHareketleriniGoster(stok->tamsayi(satir, k));
}

bool StokSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == ortam_.araedit && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            SpeedButton2Click();
            return true;
        }
        // Down from the box goes to the list's rows (Enter there opens the part).
        if (tus == Qt::Key_Down && cxGrid1->model()->rowCount() > 0) {
            cxGrid1->setFocus(Qt::TabFocusReason);
            if (!cxGrid1->currentIndex().isValid())
                cxGrid1->setCurrentIndex(cxGrid1->model()->index(0, 0));
            return true;
        }
    }
    // The layout follows the window, never during a search.
    if (nesne == ortam_.pencere && olay->type() == QEvent::Resize && ortam_.araedit->isEnabled())
        StokKolonAyarla();
    return QObject::eventFilter(nesne, olay);
}

void StokSekmesi::SpeedButton2Click() {
    QLineEdit* araedit = ortam_.araedit;
    if (!araedit->isEnabled()) return;
    ortam_.aktifYap();
    const QString aranan = araedit->text();
    if (!aramaYeterli(aranan)) {
        MesajGoster(kEnAz3Harf, mtUyari);
        return;
    }
    // The untrimmed text goes to the server.
    ara([aranan](OturumAnligi& anlik, BellekTablo& tablo, QString& baslik) {
        return StokListesiAl(aranan, *anlik.baglanti, anlik.bilgi, tablo, baslik);
    });
}

void StokSekmesi::muadilleriGoster() {
    const int satir = cxGrid1->odakliSatir();
    if (satir < 0 || !ortam_.araedit->isEnabled()) return;
    const QStringList oemler = oemNumaralari(*stok, satir);
    const int no = stok->sutunBul(u"STOK_STOKNO");
    if (oemler.isEmpty() || no < 0) {
        MesajGoster(QStringLiteral("Bu parçanın OEM numarası yok."), mtBilgi);
        return;
    }
    const qint32 stokno = stok->tamsayi(satir, no);
    ara([oemler, stokno](OturumAnligi& anlik, BellekTablo& tablo, QString& baslik) {
        const YuklemeSonucu r = MuadilleriAl(oemler, stokno, *anlik.baglanti, anlik.bilgi, tablo);
        baslik = QString::number(tablo.satirSayisi()) + QStringLiteral("=Muadiller");
        return r;
    });
}

void StokSekmesi::ara(AramaIsi is) {
    QLineEdit* araedit = ortam_.araedit;
    araedit->setEnabled(false);
    ortam_.gosterge->GosterAnim();
    cxGrid1->ayir();
    cxGrid1->filtre()->temizle();
    auto sonuc = std::make_shared<YuklemeSonucu>();
    auto baslik = std::make_shared<QString>();
    auto anlik = oturum().anlik();
    // The table is filled while the grid is detached.
    ArkaPlandaCalistir(
        this,
        [tablo = stok, anlik, is = std::move(is), sonuc, baslik] {
            *sonuc = is(*anlik, *tablo, *baslik);
        },
        [this, sonuc, baslik, gecerli = oturum().gecerlilik()] {
            // The prices were asked for another customer: none of them is shown, and nothing
            // can be put into the new customer's cart from them.
            if (!gecerli()) {
                stok->satirlariSil();
                *sonuc = YuklemeSonucu::eskidi();
            }
            QLineEdit* araedit = ortam_.araedit;
            araedit->setEnabled(true);
            cxGrid1->bagla(stok.get());
            araedit->selectAll();
            araedit->setFocus();
            ortam_.gosterge->GizleDurdur();
            const bool hata = !sonuc->tamam();
            // Nothing found: said in the empty list, not in a window to close.
            cxGrid1->setBosMetin(hata ? QString() : kStokBulunamadi);
            if (sonuc->durum == YuklemeSonucu::Durum::Eskidi) {
                ortam_.basligiYaz(QStringLiteral("0=Stok Listesi"));
            } else if (hata) {
                // Whatever went wrong, the search says the connection failed.
                MesajGoster(kBaglantiKurulamiyor, mtHata);
                listeyiBosalt(QStringLiteral("Stok Listesi"));
            } else {
                ortam_.basligiYaz(*baslik);
            }
            StokKolonAyarla();
            emit aramaBitti(hata);
        });
}

void StokSekmesi::listeyiBosalt(const QString& baslik) {
    cxGrid1->setBosMetin({});
    cxGrid1->ayir();
    stok->satirlariSil();
    cxGrid1->bagla(stok.get());
    ortam_.basligiYaz(baslik);
}

void StokSekmesi::SpeedButton1Click() {
    if (!ortam_.araedit->isEnabled()) return;
    listeyiBosalt(QStringLiteral("Stok Listesi"));
    ortam_.aktifYap();
    cxGrid1->filtre()->temizle();
    ortam_.araedit->clear();
    ortam_.araedit->selectAll();
    ortam_.araedit->setFocus();
}

void StokSekmesi::cariDegisti() {
    // The prices were the previous customer's. A search under way is left to finish and then
    // dropped, as it was asked for the previous customer.
    if (ortam_.araedit->isEnabled()) listeyiBosalt(QStringLiteral("0=Stok Listesi"));
    ortam_.aktifYap();
    ortam_.araedit->selectAll();
    ortam_.araedit->setFocus();
}

void StokSekmesi::sepeteEkle() {
    if (ekleniyor_ || !ortam_.araedit->isEnabled()) return;
    parcayiSepeteKoy(stok, cxGrid1->odakliSatir());
}

void StokSekmesi::parcayiSepeteKoy(std::shared_ptr<BellekTablo> kaynak, int satir) {
    ekleniyor_ = true;
    cxGrid1->setEnabled(false);
    Oturum* o = ortam_.oturum;
    QWidget* sahip = ortam_.pencere;
    // Kept while its lines may still be read (the table of a closed dialog's equivalents).
    if (kaynak != stok) muadilKaynagi_ = kaynak;
    auto secim = std::make_shared<MuadilSecimi>();
    SepeteKoy(
        this, *ortam_.hizmetler, *kaynak, satir,
        [o, sahip](const BellekTablo& sepet, int satir, SatirDegerleri& d) {
            return SepetSatiriPenceresi(sahip, o->bagc, o->sbilgi, sepet, satir, d);
        },
        [o, sahip, kaynak, secim](int stokno, SatirDegerleri& d) {
            return YeniSatirPenceresi(sahip, o->bagc, o->sbilgi, *kaynak, stokno,
                                      SepetListesi::Stok, o->usdKur, o->eurKur, d, secim.get());
        },
        [this, secim, gecerli = o->gecerlilik()] {
            ekleniyor_ = false;
            cxGrid1->setEnabled(true);
            cxGrid1->setFocus();
            // An equivalent opened from the dialog: its own dialog next, by the same path,
            // unless the customer changed meanwhile (its prices were the previous one's).
            if (secim->tablo && secim->satir >= 0 && gecerli()) {
                QTimer::singleShot(0, this, [this, secim] {
                    if (!ekleniyor_) parcayiSepeteKoy(secim->tablo, secim->satir);
                });
                return;
            }
            emit sepeteEklemeBitti();
        });
}

void StokSekmesi::StokKolonAyarla() {
    velmora::StokKolonAyarla(*cxGrid1, ortam_.pencere->width(),
                             cxGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                             ortam_.pencere->height());
}

void StokSekmesi::musteriTipineUyarla(int tip) {
    if (saticiMi(tip))
        for (const char* ad : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            cxGrid1->setKolonGorunur(QString::fromUtf8(ad), true, true);
    if (kampanyaGizliMi(tip))
        for (const char* ad : {"KAMPFIYAT", "K"})
            cxGrid1->setKolonGorunur(QString::fromUtf8(ad), false, false);
}

}  // namespace velmora
