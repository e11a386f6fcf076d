#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace velmora {

// A footer summary: count or sum over the rows the filter leaves; the owner may replace
// the value and the text.
struct OzetTanimi {
    enum class Tur { Sayi, Toplam };
    QString kolon;  // the column's name
    Tur tur = Tur::Toplam;
    std::function<QVariant(const QVariant& hesaplanan)> degerKancasi;
    std::function<QString(const QVariant& deger)> metinKancasi;
};

class IzgaraGorunumu;

// The footer's margin on each side of a summary, in pixels.
inline constexpr int kOzetPayi = 3;

// The footer under the grid: each summary right-aligned under its column.
class IzgaraAltBilgisi : public QWidget {
  public:
    explicit IzgaraAltBilgisi(IzgaraGorunumu* izgara);

    // The width column `kolon` needs for its summary in the footer's bold type (0 for none).
    int gerekenGenislik(int kolon) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    IzgaraGorunumu* izgara_;
};

}  // namespace velmora
