/*
 * Lets the function in ortam() replace the exit; otherwise flushes stdio, which _Exit need not do.
 */
#include "cikis.h"

#include <cstdio>
#include <cstdlib>

#include "ortam.h"

namespace velmora {

void ProgramiBitir() {
    if (const auto bitir = ortam().programiBitir) return bitir();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace velmora
