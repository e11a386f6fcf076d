#include "stoksekmesi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "baglanti.h"
#include "gosterge.h"
#include "izgara.h"
#include "mesaj.h"
#include "sepeteekle.h"
#include "stoklistesi.h"

namespace velmora {

StokSekmesi::StokSekmesi(Parcalar p, QObject* ust) : QObject(ust), p_(std::move(p)) {
    cxGrid1 = new IzgaraGorunumu(p_.sayfa);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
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
            // The column is 150 pixels wide less the scroll bar: a smaller type fits its lines.
            QFont f = o.font;
            f.setPixelSize(10);
            r->setFont(f);
            r->drawText(o.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter,
                        FiyatBilgisi(*p_.stok, satir).trimmed());
        };
    }
    cxGrid1->setKolonlar(std::move(kolonlar));
    cxGrid1->setGorunum(QStringLiteral("Office2010Blue"));
    cxGrid1->setBaslikYuksekligi(40);
    cxGrid1->setSiralanabilir(true);
    cxGrid1->bagla(p_.stok);
    auto* yerlesim = new QVBoxLayout(p_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGrid1);

    popstok = new QMenu(cxGrid1);
    popstok->setObjectName(QStringLiteral("popstok"));
    // The balance and order windows come with their own parts.
    QAction* S2 = popstok->addAction(QStringLiteral("Sepete Ekle"));
    S2->setObjectName(QStringLiteral("S2"));
    connect(S2, &QAction::triggered, this, &StokSekmesi::sepeteEkle);
    connect(cxGrid1, &IzgaraGorunumu::ciftTiklandi, this, &StokSekmesi::sepeteEkle);
    popstok->addSeparator();
    popstok->addAction(QStringLiteral("Sipariş Bakiyeleriniz"))
        ->setObjectName(QStringLiteral("B1"));
    popstok->addSeparator();
    popstok->addAction(QStringLiteral("Siparişleri Göster"))->setObjectName(QStringLiteral("s3"));
    cxGrid1->setAcilirMenu(popstok);

    AramaKutusunuDuzenle(p_.araedit);
    p_.araedit->installEventFilter(this);
    p_.pencere->installEventFilter(this);
    connect(p_.SpeedButton2, &QToolButton::clicked, this, &StokSekmesi::SpeedButton2Click);
    connect(p_.SpeedButton1, &QToolButton::clicked, this, &StokSekmesi::SpeedButton1Click);
}

bool StokSekmesi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == p_.araedit && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            SpeedButton2Click();
            return true;
        }
    }
    // The layout follows the window, never during a search.
    if (nesne == p_.pencere && olay->type() == QEvent::Resize && p_.araedit->isEnabled())
        StokKolonAyarla();
    return QObject::eventFilter(nesne, olay);
}

void StokSekmesi::SpeedButton2Click() {
    if (!p_.araedit->isEnabled()) return;
    p_.sekmeyiAc();
    const QString aranan = p_.araedit->text();
    if (!aramaYeterli(aranan)) {
        MesajGoster(kEnAz3Harf, mtUyari);
        return;
    }
    p_.araedit->setEnabled(false);
    p_.gifstokara->GosterAnim();
    cxGrid1->ayir();
    cxGrid1->filtre()->temizle();
    auto hata = std::make_shared<bool>(true);
    auto baslik = std::make_shared<QString>();
    Parcalar p = p_;
    // The untrimmed text goes to the server; the table is filled while the grid is detached.
    ArkaPlandaCalistir(
        [p, aranan, hata, baslik] {
            *hata = StokListesiAl(aranan, *p.bagc, *p.sbilgi, *p.stok, *baslik);
        },
        [this, hata, baslik] {
            p_.araedit->setEnabled(true);
            cxGrid1->bagla(p_.stok);
            p_.araedit->selectAll();
            p_.araedit->setFocus();
            p_.gifstokara->GizleDurdur();
            if (*hata) {
                MesajGoster(kBaglantiKurulamiyor, mtHata);
                cxGrid1->ayir();
                p_.stok->satirlariSil();
                cxGrid1->bagla(p_.stok);
                p_.basligiYaz(QStringLiteral("Stok Listesi"));
            } else {
                p_.basligiYaz(*baslik);
            }
            StokKolonAyarla();
            emit aramaBitti(*hata);
        });
}

void StokSekmesi::SpeedButton1Click() {
    if (!p_.araedit->isEnabled()) return;
    cxGrid1->ayir();
    p_.stok->satirlariSil();
    cxGrid1->bagla(p_.stok);
    p_.basligiYaz(QStringLiteral("Stok Listesi"));
    p_.sekmeyiAc();
    cxGrid1->filtre()->temizle();
    p_.araedit->clear();
    p_.araedit->selectAll();
    p_.araedit->setFocus();
}

void StokSekmesi::sepeteEkle() {
    SepeteKoy(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.stok, cxGrid1->odakliSatir(), *p_.sepet,
              p_.sepetiAl, [this](int stokno) {
                  return StokSepeteEkle(p_.pencere, *p_.bagc, *p_.sbilgi, *p_.stok, stokno);
              });
}

void StokSekmesi::StokKolonAyarla() {
    velmora::StokKolonAyarla(*cxGrid1, p_.pencere->width(),
                             cxGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void StokSekmesi::musteriTipineUyarla(int tip) {
    if (tip == 1 || tip == 2)
        for (const char* ad : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"})
            cxGrid1->setKolonGorunur(QString::fromLatin1(ad), true, true);
    if (tip == 4)
        for (const char* ad : {"KAMPFIYAT", "K"})
            cxGrid1->setKolonGorunur(QString::fromLatin1(ad), false, false);
}

}  // namespace velmora
