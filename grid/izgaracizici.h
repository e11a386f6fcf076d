#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

namespace velmora {

class IzgaraGorunumu;

// The grid's cells: the focus rectangle as the grid wants it, icons alone where the
// column's alignment puts them, button cells and cells the owner draws.
// A number or date text as a cell or footer `genislik` pixels wide shows it: whole, or, when
// it does not fit, "…" alone (never a cut number that reads as another).
QString sigmayanSayi(const QString& metin, const QFontMetrics& olcer, int genislik);
inline const QString kSigmayanSayi = QStringLiteral("…");

class OdakCercevesiz : public QStyledItemDelegate {
  public:
    OdakCercevesiz(const bool* cerceve, IzgaraGorunumu* izgara);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;

    // A plain text cell (no icon, no check box, no line break or tab of its own, not
    // focused) as the style draws it, cut or wrapped as the style does, with each text laid
    // out once and kept: the style lays a cell's text out three times on every paint. False
    // when the cell is not such a cell (nothing drawn then).
    bool duzMetinCiz(QPainter* p, const QStyleOptionViewItem& k) const;
    // The options a cell is drawn and measured with: `o` and the model's roles for `i`.
    QStyleOptionViewItem hucreSecenegi(const QStyleOptionViewItem& o, const QModelIndex& i) const {
        QStyleOptionViewItem k = o;
        initStyleOption(&k, i);
        return k;
    }
    // The size the style gives such a cell (focus aside), from the kept layout; nothing when
    // the cell is not one.
    std::optional<QSize> duzMetinBoyu(const QStyleOptionViewItem& k) const;

  private:
    // A number or date cell whose text does not fit gets "…" instead (sigmayanSayi).
    void sigmayanSayiyiGizle(QStyleOptionViewItem& k) const;
    struct YaziMetinleri;
    // A text that wraps in a cell, as the style shows it: the lines that fit, laid out
    // once, and where they go in the text's box.
    struct SarilmisMetin {
        QSize kutuBoyu;
        qreal ust = 0;  // the first line's top below the box's
        QStaticText yazi;
    };
    struct SarilmisAnahtari {
        QString metin;
        QSize hucre;
        Qt::TextElideMode kirpma;
        bool tumHucre;  // the text has the whole cell (the selection covers it)
        bool operator==(const SarilmisAnahtari&) const = default;
        friend size_t qHash(const SarilmisAnahtari& a, size_t tohum = 0) {
            return qHashMulti(tohum, a.metin, a.hucre.width(), a.hucre.height(), int(a.kirpma),
                              a.tumHucre);
        }
    };
    const SarilmisMetin& sarilmis(YaziMetinleri& y, const QStyleOptionViewItem& k, int pay) const;
    static bool duzMetin(const QStyleOptionViewItem& k);
    YaziMetinleri& yaziBul(const QFont& yazi) const;
    const QStaticText& hazirMetin(YaziMetinleri& y, const QString& metin) const;

    const bool* cerceve_;
    IzgaraGorunumu* izgara_;
    // Laid-out texts per font (a grid uses one or two); each set is dropped when it grows
    // past a few screens' worth, so memory stays bounded on long scrolls.
    struct YaziMetinleri {
        QFont yazi;
        qreal satirYuksekligi;
        bool satirArasiYok;   // no leading: kept layouts stack lines as the style does
        int hucreYuksekligi;  // the style's height for a one-line text cell
        QHash<QString, QStaticText> metinler;
        QHash<SarilmisAnahtari, SarilmisMetin> sarilmislar;
    };
    mutable std::vector<YaziMetinleri> hazirlar_;
};

}  // namespace velmora
