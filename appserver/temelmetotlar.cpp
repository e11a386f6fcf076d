#include "temelmetotlar.h"

#include <algorithm>

#include "sunucucekirdegi.h"

namespace velmora::appserver {

void temelMetotlariKaydet(MetotYonlendirici& sunucu) {
    sunucu.isleyiciEkle("EchoString",
                        [](Cagri& c, Cevap& r) { r.metin(r.sonuc(), c.metin("Value")); });
    sunucu.isleyiciEkle("ReverseString", [](Cagri& c, Cevap& r) {
        // By characters, so that a Turkish letter or an emoji stays whole.
        auto harfler = c.metin("Value").toUcs4();
        std::reverse(harfler.begin(), harfler.end());
        // Put together by hand: QString::fromUcs4 takes a leading byte-order mark for the
        // encoding's and drops it ("abc\uFEFF" came back "cba").
        QString ters;
        ters.reserve(harfler.size() * 2);
        for (const char32_t h : harfler) {
            if (QChar::requiresSurrogates(h)) {
                ters += QChar(QChar::highSurrogate(h));
                ters += QChar(QChar::lowSurrogate(h));
            } else {
                ters += QChar(static_cast<char16_t>(h));
            }
        }
        r.metin(r.sonuc(), ters);
    });
    sunucu.sayfaEkle("/ip.php", [](const std::string& istemci) { return istemci; });
}

}  // namespace velmora::appserver
