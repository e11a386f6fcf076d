#include "frenleme.h"

#include <algorithm>

namespace velmora::appserver {

namespace {
// Past this many keys the forgotten ones are dropped, and if that is not enough, all: the
// table never grows without bound under a flood of new keys.
constexpr std::size_t kAzamiAnahtar = 100000;
}  // namespace

std::chrono::milliseconds Frenleme::bekleme(int sayi) const {
    if (sayi < ayar_.serbest) return std::chrono::milliseconds(0);
    const int kat = std::min(sayi - ayar_.serbest, 30);
    const auto b = ayar_.ilkBekleme * (std::int64_t{1} << kat);
    return std::min(b, ayar_.azamiBekleme);
}

std::chrono::milliseconds Frenleme::kalan(const std::string& anahtar, Saat::time_point simdi) {
    std::lock_guard l(kilit_);
    return kalanKilitli(anahtar, simdi);
}

void Frenleme::kaydet(const std::string& anahtar, Saat::time_point simdi) {
    std::lock_guard l(kilit_);
    kaydetKilitli(anahtar, simdi);
}

std::chrono::milliseconds Frenleme::ayir(const std::string& anahtar, Saat::time_point simdi) {
    std::lock_guard l(kilit_);
    const auto bekle = kalanKilitli(anahtar, simdi);
    if (bekle.count() == 0) kaydetKilitli(anahtar, simdi);
    return bekle;
}

void Frenleme::geriAl(const std::string& anahtar) {
    std::lock_guard l(kilit_);
    const auto it = durumlar_.find(anahtar);
    if (it != durumlar_.end() && --it->second.sayi <= 0) durumlar_.erase(it);
}

std::chrono::milliseconds Frenleme::kalanKilitli(const std::string& anahtar,
                                                 Saat::time_point simdi) {
    const auto it = durumlar_.find(anahtar);
    if (it == durumlar_.end()) return std::chrono::milliseconds(0);
    const auto gecen =
        std::chrono::duration_cast<std::chrono::milliseconds>(simdi - it->second.son);
    if (gecen >= ayar_.unutma) {
        durumlar_.erase(it);
        return std::chrono::milliseconds(0);
    }
    return std::max(std::chrono::milliseconds(0), bekleme(it->second.sayi) - gecen);
}

void Frenleme::kaydetKilitli(const std::string& anahtar, Saat::time_point simdi) {
    if (durumlar_.size() >= kAzamiAnahtar && !durumlar_.contains(anahtar)) {
        std::erase_if(durumlar_,
                      [&](const auto& d) { return simdi - d.second.son >= ayar_.unutma; });
        if (durumlar_.size() >= kAzamiAnahtar) durumlar_.clear();
    }
    Durum& d = durumlar_[anahtar];
    if (d.sayi > 0 && simdi - d.son >= ayar_.unutma) d.sayi = 0;
    ++d.sayi;
    d.son = simdi;
}

void Frenleme::sifirla(const std::string& anahtar) {
    std::lock_guard l(kilit_);
    durumlar_.erase(anahtar);
}

}  // namespace velmora::appserver
