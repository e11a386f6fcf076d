// The answer envelope: any body, with any status, as the answer to any method of the
// catalogue ({"result":[...]}, {"error":"..."}, the out values of a stream answer), and the
// table it may carry read to its end.
#include <simdjson.h>

#include <cstring>

#include "baglanti.h"
#include "degerler.h"
#include "httpkanal.h"
#include "komut.h"
#include "metotkatalogu.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
    if (boyut < 2) return 0;
    const auto katalog = metotKatalogu();
    const MetotTanimi& metot = katalog[veri[0] % katalog.size()];
    static SunucuBaglantisi baglanti;
    SunucuKomutu komut(baglanti, metot);
    komut.Prepare();
    HttpCevabi cevap;
    cevap.durum = (veri[1] & 1) ? 200 : 500;
    const char* govde = reinterpret_cast<const char*>(veri) + 2;
    const std::size_t uzunluk = boyut - 2;
    if ((veri[1] & 6) == 6) {
        // A stream answer: its out values come in a header; the body stays unread.
        cevap.durum = 200;
        cevap.akis = true;
        cevap.sonucBasligi = QByteArray(govde, static_cast<qsizetype>(uzunluk));
    } else {
        cevap.govde.assign(govde, uzunluk);
        cevap.govde.resize(uzunluk + simdjson::SIMDJSON_PADDING);
        cevap.govdeUzunlugu = uzunluk;
    }
    try {
        komut.cevabiOku(cevap);
        TabloOkuyucu t = komut.tablo();
        if (t.gecerli())
            while (t.sonraki())
                for (int s = 0; s < t.sutunSayisi(); ++s)
                    (void)t.deger(s);
        (void)komut.jsonDizi();
    } catch (const SunucuHatasi&) {
    }
    return 0;
}
