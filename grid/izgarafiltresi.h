#pragma once

#include <QSortFilterProxyModel>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace velmora {

// The header filters: for each column, the display texts it lets through.
class IzgaraFiltresi : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setIzinli(int kolon, std::optional<std::set<QString>> degerler);
    bool filtreli(int kolon) const { return izinli_.count(kolon) > 0; }
    void temizle();

  protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override;

  private:
    void sifirla(const std::function<void()>& degistir);
    std::map<int, std::set<QString>> izinli_;
};

}  // namespace velmora
