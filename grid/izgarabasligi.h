#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>

namespace velmora {

class IzgaraGorunumu;

// The grid's header: a filter button in every section (its menu lets one value through),
// and the column chooser on a right click. A caption that does not fit shows whole as the
// section's tooltip; sizing to contents makes room for the caption and its button.
class FiltreBasligi : public QHeaderView {
  public:
    explicit FiltreBasligi(IzgaraGorunumu* izgara);

    static constexpr int kDugmePayi = 16;  // the filter button's room at the right
    // The caption of a section fits beside its button.
    bool baslikSigiyor(int bolum) const;
    // The width at which it does.
    int gerekenGenislik(int bolum) const;
    // The tooltip of a section: its whole caption when it does not fit, else nothing.
    QString ipucu(int bolum) const;
    // A section is being resized by the user's hand (a drag or a double click on its edge),
    // not by the program.
    bool elleBoyutlaniyor() const { return elle_; }

  protected:
    QSize sectionSizeFromContents(int bolum) const override;
    bool viewportEvent(QEvent* e) override;
    QRect dugme(int bolum) const;
    bool filtrelenir(int bolum) const;
    void paintSection(QPainter* p, const QRect& r, int bolum) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    IzgaraGorunumu* izgara_;
    bool elle_ = false;
    // Section sizes by caption, for the font, style, resolution and sort indicator they were
    // measured with (a change of any of them drops them all).
    struct BoyDurumu {
        QFont yazi;
        const QStyle* stil = nullptr;
        int dpi = 0;
        bool siralamaOku = false;
        bool operator==(const BoyDurumu&) const = default;
    };
    mutable BoyDurumu boyDurumu_;
    mutable QHash<QString, QSize> boylar_;
};

}  // namespace velmora
