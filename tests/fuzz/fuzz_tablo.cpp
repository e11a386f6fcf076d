// Table answers: the decoder's checks, every row read cell by cell, and the copy into an
// in-memory table, on any JSON value.
#include <simdjson.h>

#include "bellektablo.h"
#include "degerler.h"
#include "tablokodu.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
    static simdjson::dom::parser ayristirici;
    simdjson::dom::element kok;
    if (ayristirici.parse(reinterpret_cast<const char*>(veri), boyut).get(kok)) return 0;
    try {
        TabloOkuyucu okuyucu = TabloOkuyucu::olustur(kok);
        int satir = 0;
        while (okuyucu.sonraki()) {
            for (int s = 0; s < okuyucu.sutunSayisi(); ++s)
                (void)okuyucu.deger(s);
            ++satir;
        }
        if (satir != okuyucu.satirSayisi()) __builtin_trap();
        TabloOkuyucu ikinci = TabloOkuyucu::olustur(kok);
        BellekTablo tablo;
        TabloKopyala(ikinci, tablo);
        if (tablo.satirSayisi() != satir) __builtin_trap();
    } catch (const SunucuHatasi&) {
    }
    return 0;
}
