/*
 * Builds the caption and value labels of a totals block from one table, so that a row's caption,
 * object name and struct member stay together. The value labels come back without text for the
 * caller to fill. They are children of `ust`, and the returned pointers hold only while it lives.
 */
#include "toplampaneli.h"

#include <QGridLayout>
#include <QLabel>

namespace velmora {

ToplamEtiketleri toplamlariKur(QWidget* ust, QGridLayout* yerlesim, int ilkSatir,
                               int enAzGenislik) {
    ToplamEtiketleri t{};
    struct Satir {
        const char* baslik;
        QLabel* ToplamEtiketleri::*deger;
        const char* ad;
    };
    // The order here is the order on the screen: with `ilkSatir` 3, "Toplam:" lands in row 3 and
    // "Genel Toplam:" in row 7.
    const Satir satirlar[] = {{"Toplam:", &ToplamEtiketleri::aratoplaml, "aratoplaml"},
                              {"İndirim Toplam:", &ToplamEtiketleri::indiriml, "indiriml"},
                              {"Ara Toplam:", &ToplamEtiketleri::nettutarl, "nettutarl"},
                              {"Vergi:", &ToplamEtiketleri::vergil, "vergil"},
                              {"Genel Toplam:", &ToplamEtiketleri::geneltoplaml, "geneltoplaml"}};
    int satir = ilkSatir;
    for (const Satir& s : satirlar) {
        auto* b = new QLabel(QString::fromUtf8(s.baslik), ust);
        auto* d = new QLabel(ust);
        d->setObjectName(QString::fromUtf8(s.ad));
        d->setTextFormat(Qt::PlainText);  // amounts, never markup
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (enAzGenislik > 0) d->setMinimumWidth(enAzGenislik);
        if (s.deger == &ToplamEtiketleri::geneltoplaml) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            d->setFont(f);
        }
        yerlesim->addWidget(b, satir, 0, Qt::AlignRight | Qt::AlignVCenter);
        yerlesim->addWidget(d, satir++, 1);
        t.*(s.deger) = d;
    }
    return t;
}

}  // namespace velmora
