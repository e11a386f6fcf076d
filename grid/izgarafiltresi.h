#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace velmora {

// How the grid orders two cells' values (the model's Qt::UserRole): empty cells first,
// numbers by value, dates by date, texts in Turkish collation (ç after c, ı before i, İ with
// i). Negative, zero or positive.
int izgaraDegerKarsilastir(const QVariant& a, const QVariant& b);

// The header filters: for each column, the display texts it lets through. Sorting orders
// the rows by their values, not their display texts.
class IzgaraFiltresi : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setIzinli(int kolon, std::optional<std::set<QString>> degerler);
    bool filtreli(int kolon) const { return izinli_.count(kolon) > 0; }
    void temizle();
    // The cell's roles asked of the table's model in one go, the row mapped once (the view
    // asks seven roles for each cell it draws).
    void multiData(const QModelIndex& i, QModelRoleDataSpan roller) const override;

  protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override;
    bool lessThan(const QModelIndex& sol, const QModelIndex& sag) const override;

  private:
    void sifirla(const std::function<void()>& degistir);
    std::map<int, std::set<QString>> izinli_;
};

}  // namespace velmora
