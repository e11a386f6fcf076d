#include "cikis.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {
std::function<void()> gBitir;
}

void setProgramiBitir(std::function<void()> bitir) {
    gBitir = std::move(bitir);
}

void ProgramiBitir() {
    if (gBitir) return gBitir();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace velmora
