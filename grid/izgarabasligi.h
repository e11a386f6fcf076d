#pragma once

#include <QHeaderView>

namespace velmora {

class IzgaraGorunumu;

// The grid's header: a filter button in every section (its menu lets one value through),
// and the column chooser on a right click.
class FiltreBasligi : public QHeaderView {
  public:
    explicit FiltreBasligi(IzgaraGorunumu* izgara);

  protected:
    QRect dugme(int bolum) const;
    void paintSection(QPainter* p, const QRect& r, int bolum) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    IzgaraGorunumu* izgara_;
};

}  // namespace velmora
