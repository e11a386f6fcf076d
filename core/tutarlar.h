#pragma once

#include <map>
#include <optional>

namespace velmora {

// The money totals block of a list of lines ("Toplam:", "İndirim Toplam:", "Ara Toplam:",
// "Vergi:", "Genel Toplam:"), shared by the cart, the order detail and the balances.
struct ToplamBlogu {
    double toplam = 0;   // sum of the lines' amounts
    double indirim = 0;  // sum of their discounts
    double net = 0;      // toplam - indirim
    double vergi = 0;    // the lines' VAT, each at its own rate
    double genel = 0;    // net + vergi
};

// Sums rounded with Yuvarla after every addition. The VAT is worked out per rate: the net
// amounts of the lines of one rate are summed, the group's VAT is rounded, and the groups'
// VAT added up; a line without a rate counts at 18 %.
class ToplamHesabi {
  public:
    static constexpr double kVarsayilanKdv = 18;

    void ekle(double tutar, double indirim, std::optional<double> kdvOrani);
    ToplamBlogu sonuc() const;

  private:
    ToplamBlogu t_;
    std::map<double, double> oranNetleri_;  // VAT rate -> net amount of its lines
};

}  // namespace velmora
