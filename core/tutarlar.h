#pragma once

#include <QtGlobal>
#include <compare>
#include <functional>
#include <map>
#include <optional>

namespace velmora {

class BellekTablo;

// An amount of money in whole kuruş. Sums are kept in it: exact however many amounts are
// added, each rounded once as it comes in (half away from zero, kurusOlarak), turned back
// into TL where it is shown or sent.
class Para {
  public:
    constexpr Para() = default;
    static constexpr Para kurus(qint64 k) {
        Para p;
        p.k_ = k;
        return p;
    }
    // The amount `tl` rounded to the kuruş; nothing when it is not finite or beyond
    // kEnBuyukTutar.
    static std::optional<Para> tl(double tl);
    constexpr qint64 kurus() const { return k_; }
    double tl() const { return static_cast<double>(k_) / 100.0; }
    // `yuzde` percent of the amount, rounded to the kuruş (a VAT, a discount).
    Para yuzdesi(double yuzde) const;

    constexpr Para operator+(Para o) const { return kurus(k_ + o.k_); }
    constexpr Para operator-(Para o) const { return kurus(k_ - o.k_); }
    constexpr Para& operator+=(Para o) {
        k_ += o.k_;
        return *this;
    }
    constexpr Para& operator-=(Para o) {
        k_ -= o.k_;
        return *this;
    }
    constexpr auto operator<=>(const Para&) const = default;

  private:
    qint64 k_ = 0;
};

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

// Sums kept in kuruş, each amount rounded as it is added. The VAT is worked out per rate:
// the net amounts of the lines of one rate are summed, the group's VAT is rounded, and the
// groups' VAT added up; a line without a rate counts at 18 %. An amount that is no finite
// amount within kEnBuyukTutar (the server never sends one) counts as nothing.
class ToplamHesabi {
  public:
    void ekle(double tutar, double indirim, std::optional<double> kdvOrani);
    ToplamBlogu sonuc() const;

  private:
    Para toplam_, indirim_;
    std::map<double, Para> oranNetleri_;  // VAT rate -> net amount of its lines
};

// The totals of a table of order lines (TUTAR, INDIRIMTUTAR, KDV; a missing or empty amount
// is nothing, a missing rate the default), over the rows `sayilir` lets count (every row
// when it is empty). The cart, an order and the balances show these.
ToplamBlogu satirlarinToplami(const BellekTablo& satirlar,
                              const std::function<bool(int satir)>& sayilir = {});

}  // namespace velmora
