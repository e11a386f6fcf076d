#pragma once

#include <QStyledItemDelegate>

namespace velmora {

class IzgaraGorunumu;

// The grid's cells: the focus rectangle as the grid wants it, icons alone where the
// column's alignment puts them, button cells and cells the owner draws.
class OdakCercevesiz : public QStyledItemDelegate {
  public:
    OdakCercevesiz(const bool* cerceve, IzgaraGorunumu* izgara);
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

  private:
    const bool* cerceve_;
    IzgaraGorunumu* izgara_;
};

}  // namespace velmora
