// The project's own small codecs: the answer head, JSON strings and numbers written and
// read back, the day-number dates, and rounding.
#include <simdjson.h>

#include <cmath>
#include <cstring>

#include "degerler.h"
#include "httpkanal.h"
#include "jsonokuma.h"
#include "jsonyazici.h"
#include "ortak.h"

using namespace velmora;

namespace {

double sayi(const uint8_t* veri, size_t boyut) {
    double d = 0;
    std::memcpy(&d, veri, std::min(boyut, sizeof d));
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
    if (boyut < 1) return 0;
    const uint8_t secim = veri[0];
    ++veri;
    --boyut;
    static simdjson::dom::parser ayristirici;
    switch (secim % 5) {
        case 0:
            try {
                (void)cevapBasliginiCoz(
                    std::string_view(reinterpret_cast<const char*>(veri), boyut));
            } catch (const SunucuHatasi&) {
            }
            break;
        case 1: {
            // Any text written as a JSON string reads back unchanged.
            const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri),
                                                    static_cast<qsizetype>(boyut));
            JsonYazici j;
            j.dize(metin);
            simdjson::dom::element e;
            if (ayristirici.parse(j.metin()).get(e) || !e.is_string()) __builtin_trap();
            if (jsonMetin(std::string_view(e)) != metin) __builtin_trap();
            break;
        }
        case 2: {
            // Any finite number written reads back as the same double.
            const double d = sayi(veri, boyut);
            JsonYazici j;
            j.ondalik(d);
            simdjson::dom::element e;
            if (ayristirici.parse(j.metin()).get(e)) __builtin_trap();
            if (!std::isfinite(d)) {
                if (!e.is_null()) __builtin_trap();
                break;
            }
            const double geri = e.type() == simdjson::dom::element_type::INT64
                                    ? static_cast<double>(int64_t(e))
                                    : e.type() == simdjson::dom::element_type::UINT64
                                          ? static_cast<double>(uint64_t(e))
                                          : double(e);
            if (geri != d) __builtin_trap();
            break;
        }
        case 3: {
            // Day numbers of any value: a date or an error, never undefined.
            const double d = sayi(veri, boyut);
            try {
                const QDate t = sayidanTarih(d);
                if (t.isValid()) (void)tarihSayisi(t);
                const QDateTime ts = sayidanTarihSaat(d);
                if (ts.isValid()) (void)tarihSaatSayisi(ts);
            } catch (const SunucuHatasi&) {
            }
            break;
        }
        default: {
            // Rounding to cents is stable: a rounded amount rounds to itself.
            const double d = sayi(veri, boyut);
            if (!std::isfinite(d) || std::fabs(d) >= 1e15) break;
            const double y = Yuvarla(d);
            if (Yuvarla(y) != y) __builtin_trap();
            break;
        }
    }
    return 0;
}
