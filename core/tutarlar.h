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

// One line's amounts as the dealer's server works them out and the cart shows them: the
// amount (quantity x price) rounded to the cent, the discount worked out on that rounded
// amount and rounded, the net their difference, the VAT on the net rounded. The net unit
// price is the price less the discount, rounded on its own (so 2 x 9,50 at 5 % is a net of
// 18,05 at 9,03 a piece). Every window that shows a line before the server has it uses this.
struct SatirTutarlari {
    double tutar = 0;          // TUTAR
    double indirimTutari = 0;  // INDIRIMTUTAR
    double net = 0;            // NETTUTAR
    double netBirimFiyat = 0;  // NETBIRIMFIYAT
    double vergi = 0;          // VERGITUTARI
    double kdvDahil = 0;       // net + vergi
};
SatirTutarlari satirTutarlari(double miktar, double birimFiyat, double indirimOrani,
                              double kdvOrani);

// The VAT rate of a line that names none, and of a price that includes VAT without saying
// its rate (a cost text), in percent.
inline constexpr double kVarsayilanKdv = 18;

// Sums rounded with Yuvarla after every addition. The VAT is worked out per rate: the net
// amounts of the lines of one rate are summed, the group's VAT is rounded, and the groups'
// VAT added up; a line without a rate counts at 18 %.
class ToplamHesabi {
  public:
    void ekle(double tutar, double indirim, std::optional<double> kdvOrani);
    ToplamBlogu sonuc() const;

  private:
    ToplamBlogu t_;
    std::map<double, double> oranNetleri_;  // VAT rate -> net amount of its lines
};

}  // namespace velmora
