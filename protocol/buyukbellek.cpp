#include "buyukbellek.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velmora {

namespace {
constexpr std::size_t kBuyukSayfa = std::size_t{2} << 20;
}

BuyukBellek::BuyukBellek(std::size_t boy) : boy_(boy) {
    if (boy_ == 0) return;
    // Whole huge pages, aligned to them: only those can be backed by one.
    const std::size_t ayrilan = (boy_ + kBuyukSayfa - 1) / kBuyukSayfa * kBuyukSayfa;
    veri_ = static_cast<char*>(std::aligned_alloc(kBuyukSayfa, ayrilan));
    if (!veri_) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Advice only: where huge pages are off the buffer works the same, page by page.
    (void)madvise(veri_, ayrilan, MADV_HUGEPAGE);
#endif
}

BuyukBellek::~BuyukBellek() {
    std::free(veri_);
}

}  // namespace velmora
