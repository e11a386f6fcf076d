#pragma once

class QGridLayout;
class QLabel;
class QWidget;

namespace velmora {

// The five totals of a cart, an order or an invoice, as every window shows them: "Toplam:",
// "İndirim Toplam:", "Ara Toplam:", "Vergi:" and, in bold, "Genel Toplam:"; each value a
// selectable plain-text label to the right, named as the windows name them.
struct ToplamEtiketleri {
    QLabel *aratoplaml, *indiriml, *nettutarl, *vergil, *geneltoplaml;
};
// Puts them into `yerlesim` (on `ust`) from row `ilkSatir` on, the values at least
// `enAzGenislik` wide (0: as wide as their text).
ToplamEtiketleri toplamlariKur(QWidget* ust, QGridLayout* yerlesim, int ilkSatir = 0,
                               int enAzGenislik = 0);

}  // namespace velmora
