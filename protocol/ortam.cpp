/*
 * Guards one process-wide Ortam with a non-recursive mutex, so a thread holding an
 * OrtamDegisikligi must not call ortam().
 */
#include "ortam.h"

namespace velmora {

namespace {
std::mutex& kilit() {
    static std::mutex k;
    return k;
}
Ortam& surecOrtami() {
    static Ortam o;
    return o;
}
}  // namespace

Ortam ortam() {
    std::lock_guard l(kilit());
    return surecOrtami();
}

OrtamDegisikligi::OrtamDegisikligi() : kilit_(kilit()), ortam_(surecOrtami()) {}

OrtamDegisikligi ortamiDegistir() {
    return {};
}

}  // namespace velmora
