// Records: the unmarshaller of each record class on any JSON text, and, for what it
// accepts, marshalling it again reads back as the same record.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "baglantiu.h"
#include "degerler.h"
#include "kayit.h"
#include "mobilstokunit.h"

using namespace velmora;

namespace {

template <class K>
void dene(std::string_view json) {
    std::unique_ptr<K> k;
    try {
        k = nesneOku<K>(json);
    } catch (const SunucuHatasi&) {
        return;
    }
    const std::string yeniden = nesneJson(k.get());
    std::unique_ptr<K> ikinci;
    try {
        ikinci = nesneOku<K>(yeniden);
    } catch (const SunucuHatasi&) {
        __builtin_trap();  // what we wrote, we must read
    }
    if (!k != !ikinci) __builtin_trap();
    if (k && !(*k == *ikinci)) {
        std::fprintf(stderr, "round trip differs:\n%s\n%s\n", yeniden.c_str(),
                     nesneJson(ikinci.get()).c_str());
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
    if (boyut < 1) return 0;
    const std::string_view json(reinterpret_cast<const char*>(veri) + 1, boyut - 1);
    switch (veri[0] % 11) {
        case 0: dene<TSonucBilgisi>(json); break;
        case 1: dene<TSiparisDipAyrinti>(json); break;
        case 2: dene<TTusSonuclari>(json); break;
        case 3: dene<TMobilStok>(json); break;
        case 4: dene<TMobilSepet>(json); break;
        case 5: dene<TMobilCariBilgisi>(json); break;
        case 6: dene<TAcilisEkran>(json); break;
        case 7: dene<TMobilStoklar>(json); break;
        case 8: dene<TMobilSepetler>(json); break;
        case 9: dene<TAcilisEkranlar>(json); break;
        default: dene<TAcilisEkranlariki>(json); break;
    }
    return 0;
}
