#include "temelmetotlar.h"

#include <algorithm>

#include "sunucucekirdegi.h"

namespace velmora::appserver {

void temelMetotlariKaydet(MetotYonlendirici& sunucu) {
    sunucu.isleyiciEkle("EchoString", [](Cagri& c, Cevap& r) { r.metin(r.sonuc(), c.metin(0)); });
    sunucu.isleyiciEkle("ReverseString", [](Cagri& c, Cevap& r) {
        // By characters, so that a Turkish letter or an emoji stays whole.
        auto harfler = c.metin(0).toUcs4();
        std::reverse(harfler.begin(), harfler.end());
        r.metin(r.sonuc(), QString::fromUcs4(reinterpret_cast<const char32_t*>(harfler.constData()),
                                             harfler.size()));
    });
    sunucu.sayfaEkle("/ip.php", [](const std::string& istemci) { return istemci; });
}

}  // namespace velmora::appserver
