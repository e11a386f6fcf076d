#include "izgaracizici.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "izgara.h"

namespace velmora {

QString sigmayanSayi(const QString& metin, const QFontMetrics& olcer, int genislik) {
    if (olcer.horizontalAdvance(metin) <= genislik) return metin;
    // A number cut on either side, or broken over two lines, reads as another number: what
    // does not fit shows as an ellipsis alone, which no one reads as a digit.
    return kSigmayanSayi;
}

void OdakCercevesiz::sigmayanSayiyiGizle(QStyleOptionViewItem& k) const {
    if (k.text.isEmpty()) return;
    QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
    const int pay = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, k.widget) + 1;
    // The text's width from the layout the painter keeps for it anyway: on every repaint of
    // a number column, a lookup rather than measuring the text again.
    if (hazirMetin(yaziBul(k.font), k.text).size().width() <= k.rect.width() - 2 * pay) return;
    k.text = kSigmayanSayi;
    k.features &= ~QStyleOptionViewItem::WrapText;
}

OdakCercevesiz::OdakCercevesiz(const bool* cerceve, IzgaraGorunumu* izgara)
    : QStyledItemDelegate(izgara), cerceve_(cerceve), izgara_(izgara) {}

void OdakCercevesiz::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    QStyleOptionViewItem k = o;
    if (!*cerceve_) k.state &= ~QStyle::State_HasFocus;
    const auto& tanim = izgara_->modeli()->kolon(i.column());
    const bool simgeKolonu = tanim.tur == KolonTanimi::Tur::DurumSimgesi ||
                             tanim.tur == KolonTanimi::Tur::EvetHayirSimgesi;
    initStyleOption(&k, i);
    if (tanim.tur == KolonTanimi::Tur::Sayi || tanim.tur == KolonTanimi::Tur::Tarih)
        sigmayanSayiyiGizle(k);
    if (!simgeKolonu && tanim.tur != KolonTanimi::Tur::Ozel &&
        tanim.tur != KolonTanimi::Tur::Dugme) {
        // The common case.
        if (duzMetinCiz(p, k)) return;
        QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
        return stil->drawControl(QStyle::CE_ItemViewItem, &k, p, k.widget);
    }
    const int kaynak = izgara_->filtre()->mapToSource(i).row();
    if (tanim.tur == KolonTanimi::Tur::Ozel && tanim.ciz) return tanim.ciz(p, k, kaynak);
    if (tanim.tur == KolonTanimi::Tur::Dugme) {
        QStyleOptionButton d;
        d.rect = k.rect.adjusted(2, 2, -2, -2);
        d.text = tanim.dugmeMetni;
        d.icon = tanim.dugmeSimgesi;
        d.iconSize = QSize(16, 16);
        d.state = QStyle::State_Enabled | QStyle::State_Raised;
        d.palette = k.palette;
        (k.widget ? k.widget->style() : QApplication::style())
            ->drawControl(QStyle::CE_PushButton, &d, p, k.widget);
        return;
    }
    if (k.text.isEmpty() && !k.icon.isNull()) {
        // An icon alone (stock state, yes/no) sits where the column's alignment puts it.
        const QIcon simge = k.icon;
        k.icon = QIcon();
        k.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
        if (!duzMetinCiz(p, k)) stil->drawControl(QStyle::CE_ItemViewItem, &k, p, k.widget);
        const QSize boy = k.decorationSize;
        const QRect alan =
            QStyle::alignedRect(k.direction, k.displayAlignment, boy, k.rect.adjusted(3, 0, -3, 0));
        simge.paint(p, alan);
        return;
    }
    if (duzMetinCiz(p, k)) return;
    QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &k, p, k.widget);
}

QSize OdakCercevesiz::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const QVariant istenen = i.data(Qt::SizeHintRole);
    if (istenen.isValid()) return qvariant_cast<QSize>(istenen);
    QStyleOptionViewItem k = o;
    initStyleOption(&k, i);
    if (const auto boy = duzMetinBoyu(k)) return *boy;
    QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
    return stil->sizeFromContents(QStyle::CT_ItemViewItem, &k, QSize(), k.widget);
}

bool OdakCercevesiz::duzMetin(const QStyleOptionViewItem& k) {
    constexpr auto ozellikler =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // A style sheet draws cells its own way.
    if ((k.features & ozellikler) || (k.widget && k.widget->testAttribute(Qt::WA_StyleSheet)))
        return false;
    for (const QChar c : k.text)
        if (c == u'\n' || c == QChar::LineSeparator || c == u'\t' || c == QChar(0x9c)) return false;
    return true;
}

std::optional<QSize> OdakCercevesiz::duzMetinBoyu(const QStyleOptionViewItem& k) const {
    if (!duzMetin(k) || k.text.isEmpty() || !(k.features & QStyleOptionViewItem::HasDisplay))
        return std::nullopt;
    QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
    const int pay = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, k.widget) + 1;
    YaziMetinleri& y = yaziBul(k.font);
    const qreal genislik = hazirMetin(y, k.text).size().width();
    // A text wider than a given cell is measured as the lines it breaks into.
    if ((k.features & QStyleOptionViewItem::WrapText) && k.rect.isValid() &&
        genislik > k.rect.width() - 2 * pay)
        return std::nullopt;
    if (y.hucreYuksekligi < 0) {
        QStyleOptionViewItem ornek = k;
        ornek.text = QStringLiteral("0");
        y.hucreYuksekligi =
            stil->sizeFromContents(QStyle::CT_ItemViewItem, &ornek, QSize(), k.widget).height();
    }
    return QSize(qCeil(genislik) + 2 * pay, y.hucreYuksekligi);
}

bool OdakCercevesiz::duzMetinCiz(QPainter* p, const QStyleOptionViewItem& k) const {
    // A focused cell is one in a screen.
    if (!duzMetin(k) || (k.state & (QStyle::State_HasFocus | QStyle::State_Editing))) return false;
    QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
    const int pay = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, k.widget) + 1;
    const QRect& hucre = k.rect;
    YaziMetinleri& y = yaziBul(k.font);
    const QStaticText* yazi = nullptr;
    const SarilmisMetin* cokSatir = nullptr;
    // The text's own box before it is aligned in the cell, as the style measures it; the
    // whole text's line height (a character from another font can make it taller).
    QSize kutuBoyu;
    qreal satirYuksekligi = y.satirYuksekligi;
    if (!k.text.isEmpty()) {
        yazi = &hazirMetin(y, k.text);
        const qreal tamGenislik = yazi->size().width();
        if (y.satirArasiYok) satirYuksekligi = yazi->size().height();
        kutuBoyu = QSize(qCeil(tamGenislik) + 2 * pay, qCeil(satirYuksekligi));
        if (tamGenislik > hucre.width() - 2 * pay) {
            if (k.features & QStyleOptionViewItem::WrapText) {
                // Where the grid wraps words: the lines that show, the last one cut with an
                // ellipsis. Texts aligned other than left and fonts with a line gap are left
                // to the style.
                const Qt::Alignment yatay =
                    QStyle::visualAlignment(k.direction, k.displayAlignment);
                if (!(yatay & Qt::AlignLeft) || !y.satirArasiYok) return false;
                const SarilmisMetin& s = sarilmis(y, k, pay);
                kutuBoyu = s.kutuBoyu;
                cokSatir = &s;
                yazi = &s.yazi;
            } else {
                yazi = &hazirMetin(y, QFontMetrics(k.font).elidedText(k.text, k.textElideMode,
                                                                      hucre.width() - 2 * pay));
            }
        }
    }
    stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &k, p, k.widget);
    if (!yazi) return true;
    QPalette::ColorGroup grup =
        (k.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (grup == QPalette::Normal && !(k.state & QStyle::State_Active)) grup = QPalette::Inactive;
    const QColor renk = k.palette.color(
        grup, (k.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    // Where the style puts the line: the text's own box (whole pixels) aligned in the cell,
    // the line aligned in that box less the margins (in 64ths of a pixel, halved as whole
    // 64ths for centring), down by the rounded line height.
    const QRect kutu = k.showDecorationSelected
                           ? hucre
                           : QStyle::alignedRect(k.direction, k.displayAlignment,
                                                 kutuBoyu.boundedTo(hucre.size()), hucre);
    QPointF konum;
    if (cokSatir) {
        konum = QPointF(kutu.left() + pay, kutu.top() + cokSatir->ust);
    } else {
        const QRect satir = kutu.adjusted(pay, 0, -pay, 0);
        const qreal bos = satir.width() - yazi->size().width();
        const Qt::Alignment yatay =
            QStyle::visualAlignment(k.direction, k.displayAlignment) & Qt::AlignHorizontal_Mask;
        const qreal x = satir.left() + (yatay & Qt::AlignRight     ? bos
                                        : yatay & Qt::AlignHCenter ? std::trunc(bos * 32) / 64
                                                                   : 0);
        const int ust = QStyle::alignedRect(Qt::LayoutDirectionAuto, k.displayAlignment,
                                            QSize(satir.width(), qRound(satirYuksekligi)), satir)
                            .top();
        konum = QPointF(x, ust);
    }
    // The line is cut to the cell's width already: the clip, and the painter's state saved
    // for it, only where lines could spill over (wrapped text, a line taller than the cell).
    // Otherwise the pen and font are set and put back by hand, the font only when it differs
    // (saving the state and setting the font each time were about 8 % of a screen's repaint).
    const bool tasabilir = cokSatir || !QRectF(hucre).contains(QRectF(konum, yazi->size()));
    if (tasabilir) {
        p->save();
        p->setClipRect(hucre);
        p->setPen(renk);
        p->setFont(k.font);
        p->drawStaticText(konum, *yazi);
        p->restore();
        return true;
    }
    const QPen kalem = p->pen();
    const bool yaziFarkli = p->font() != k.font;
    const QFont eskiYazi = yaziFarkli ? p->font() : QFont();
    p->setPen(renk);
    if (yaziFarkli) p->setFont(k.font);
    p->drawStaticText(konum, *yazi);
    p->setPen(kalem);
    if (yaziFarkli) p->setFont(eskiYazi);
    return true;
}

const OdakCercevesiz::SarilmisMetin& OdakCercevesiz::sarilmis(YaziMetinleri& y,
                                                              const QStyleOptionViewItem& k,
                                                              int pay) const {
    const SarilmisAnahtari anahtar{k.text, k.rect.size(), k.textElideMode,
                                   k.showDecorationSelected};
    auto bulunan = y.sarilmislar.constFind(anahtar);
    if (bulunan != y.sarilmislar.cend()) return *bulunan;
    if (y.sarilmislar.size() >= 4000) y.sarilmislar.clear();
    SarilmisMetin s;
    QTextOption sarma;
    sarma.setWrapMode(QTextOption::WordWrap);
    // The text's box as the style measures it: its lines broken at the cell's width.
    const int genislik = k.rect.width() - 2 * pay;
    qreal toplam = 0, enGenis = 0;
    {
        QTextLayout olcu(k.text, y.yazi);
        olcu.setTextOption(sarma);
        olcu.beginLayout();
        for (QTextLine l = olcu.createLine(); l.isValid(); l = olcu.createLine()) {
            l.setLineWidth(genislik);
            l.setPosition(QPointF(0, toplam));
            toplam += l.height();
            enGenis = std::max(enGenis, l.naturalTextWidth());
        }
        olcu.endLayout();
    }
    s.kutuBoyu = QSize(qCeil(enGenis) + 2 * pay, qCeil(toplam));
    // Where the selection covers the whole cell, the text has the whole cell.
    const QSize kutu =
        k.showDecorationSelected ? k.rect.size() : s.kutuBoyu.boundedTo(k.rect.size());
    const int w = kutu.width() - 2 * pay, h = kutu.height();

    // The lines the style shows: it lays the text out in the box until the next line would
    // not fit, then cuts the last line it keeps (ellipsis added) and any line too wide.
    sarma.setAlignment(QStyle::visualAlignment(k.direction, k.displayAlignment));
    sarma.setTextDirection(k.direction);
    QTextLayout dizgi(k.text, y.yazi);
    dizgi.setTextOption(sarma);
    int sonGorunen = -1;
    dizgi.beginLayout();
    qreal yukseklik = 0;
    for (int i = 0;; ++i) {
        QTextLine l = dizgi.createLine();
        if (!l.isValid()) break;
        l.setLineWidth(w);
        l.setPosition(QPointF(0, yukseklik));
        yukseklik += l.height();
        if (h > 0 && yukseklik + l.height() > h) {
            sonGorunen = dizgi.createLine().isValid() ? i : -1;
            break;
        }
    }
    dizgi.endLayout();
    const int ust = (h - qRound(dizgi.boundingRect().height())) / 2;
    qreal y0 = ust;
    QString gorunen;
    const QFontMetricsF olcer(y.yazi);
    yukseklik = 0;
    for (int i = 0; i < dizgi.lineCount(); ++i) {
        const QTextLine l = dizgi.lineAt(i);
        yukseklik += l.height();
        if (yukseklik + ust <= 0) {
            y0 += l.height();
            continue;
        }
        const bool genis = l.naturalTextWidth() > w;
        bool sonunuKes = sonGorunen == i;
        if (!genis && i + 1 < dizgi.lineCount()) {
            const int sonraki = static_cast<int>(yukseklik + dizgi.lineAt(i + 1).height() / 2);
            if (sonraki + ust > h) sonunuKes = true;
        }
        QString parca = k.text.mid(l.textStart(), l.textLength());
        if (genis || sonunuKes) {
            if (sonunuKes) parca += QChar(0x2026);
            gorunen += olcer.elidedText(parca, k.textElideMode, w);
            if (i < dizgi.lineCount() - 1 && !gorunen.endsWith(QChar::LineSeparator))
                gorunen += QChar::LineSeparator;
        } else {
            gorunen += parca;
        }
        if (yukseklik + ust >= h - 1 || (sonGorunen >= 0 && sonGorunen == i)) break;
    }
    s.ust = y0;
    s.yazi.setText(gorunen);
    s.yazi.setTextFormat(Qt::PlainText);
    s.yazi.setTextWidth(w);
    s.yazi.setTextOption(sarma);
    s.yazi.prepare(QTransform(), y.yazi);
    return *y.sarilmislar.insert(anahtar, std::move(s));
}

OdakCercevesiz::YaziMetinleri& OdakCercevesiz::yaziBul(const QFont& yazi) const {
    auto y = std::find_if(hazirlar_.begin(), hazirlar_.end(),
                          [&](const YaziMetinleri& h) { return h.yazi == yazi; });
    if (y != hazirlar_.end()) return *y;
    if (hazirlar_.size() >= 8) hazirlar_.clear();
    return hazirlar_.emplace_back(YaziMetinleri{
        yazi, QFontMetricsF(yazi).height(), QFontMetricsF(yazi).leading() == 0, -1, {}, {}});
}

const QStaticText& OdakCercevesiz::hazirMetin(YaziMetinleri& y, const QString& metin) const {
    auto bulunan = y.metinler.constFind(metin);
    if (bulunan != y.metinler.cend()) return *bulunan;
    if (y.metinler.size() >= 20000) y.metinler.clear();
    QStaticText hazir(metin);
    hazir.setTextFormat(Qt::PlainText);
    hazir.prepare(QTransform(), y.yazi);
    return *y.metinler.insert(metin, std::move(hazir));
}

}  // namespace velmora
