// The server's side: any body sent to any method of the catalogue, with or without
// credentials, read by handlers that take every input in its declared kind and answer
// every out value and result.
#include <cstring>
#include <string>

#include "baglantiu.h"
#include "metotkatalogu.h"
#include "sunucucekirdegi.h"
#include "tablokodu.h"
#include "temelmetotlar.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {

// Feeds arbitrary bytes to the server's method router and lets a crash or an escaping exception be
// the finding. The first byte picks the method, the second the credentials and the way in, and the
// rest is the body. This handler serves the methods that have none of their own: it walks the
// declared parameters, fills the out ones, reads the others in their kind and drops the values,
// then answers the result. It catches nothing, so an error in reading a parameter goes back to the
// router.
void herSeyiOku(Cagri& c, Cevap& r) {
    const auto& ps = c.metot.parametreler;
    for (int i = 0; i < static_cast<int>(ps.size()); ++i) {
        const auto& p = ps[static_cast<std::size_t>(i)];
        if (p.cikis) {
            switch (p.tur) {
                case DegerTuru::Metin: r.metin(i, QStringLiteral("x")); break;
                case DegerTuru::Tamsayi:
                case DegerTuru::BuyukTamsayi: r.tamsayi(i, 1); break;
                case DegerTuru::Ondalik: r.ondalik(i, 0.5); break;
                case DegerTuru::Mantiksal: r.mantiksal(i, true); break;
                default: r.json(i, "null"); break;
            }
            continue;
        }
        switch (p.tur) {
            case DegerTuru::Metin: (void)c.metin(i); break;
            case DegerTuru::Tamsayi: (void)c.tamsayi(i); break;
            case DegerTuru::BuyukTamsayi: (void)c.buyukTamsayi(i); break;
            case DegerTuru::Ondalik: (void)c.ondalik(i); break;
            case DegerTuru::Mantiksal: (void)c.mantiksal(i); break;
            case DegerTuru::Nesne:
                if (std::string_view(p.sinif) == "TSonucBilgisi")
                    (void)c.nesne<TSonucBilgisi>(i);
                else
                    (void)c.nesneJson(i);
                break;
            default: break;
        }
    }
    switch (c.metot.sonuc) {
        case DegerTuru::Yok: break;
        case DegerTuru::Metin: r.metin(r.sonuc(), c.kullanici); break;
        case DegerTuru::Tamsayi:
        case DegerTuru::BuyukTamsayi: r.tamsayi(r.sonuc(), 7); break;
        case DegerTuru::Ondalik: r.ondalik(r.sonuc(), 1.25); break;
        case DegerTuru::Mantiksal: r.mantiksal(r.sonuc(), false); break;
        case DegerTuru::Tablo: {
            TabloYazici y({SutunTanimi(QStringLiteral("A"), dbx::WideString, 10)});
            y.metin(0, c.sifre);
            y.satirBitti();
            r.json(r.sonuc(), y.bitir());
            break;
        }
        case DegerTuru::Akis: r.akis(std::string("akis")); break;
        default: r.json(r.sonuc(), "null"); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
    // Built on the first input and kept until the process ends, so later inputs don't pay for
    // registering the catalogue again.
    static MetotYonlendirici* y = [] {
        auto* h = new MetotYonlendirici;
        temelMetotlariKaydet(*h);
        // The basic methods are registered first, so this loop fills only the names still without
        // a handler and their real code is exercised too.
        for (const auto& m : metotKatalogu())
            if (!h->isleyiciVar(m.ad)) h->isleyiciEkle(m.ad, herSeyiOku);
        // A method that needs credentials accepts only the user DEMO and otherwise ends in a 401;
        // for the rest, any user passes.
        h->setKimlikDenetimi([](Cagri& c, bool gerekli) {
            if (gerekli && c.kullanici != QStringLiteral("DEMO"))
                throw CagriHatasi(401, QStringLiteral("yok"));
        });
        return h;
    }();
    // Two bytes are used up as selectors; with exactly two, the body is empty.
    if (boyut < 2) return 0;
    const auto katalog = metotKatalogu();
    std::string ad = katalog[veri[0] % katalog.size()].ad;
    // The number of entries must match the modulus 5 below. Besides a complete header there are
    // ones with nothing after the scheme and with characters outside Base64.
    static const char* kYetkiler[] = {"", "Basic REVNTzpERU1P", "Basic ", "Basic !!!!",
                                      "Basic REVNTw=="};
    const std::string yetki = kYetkiler[veri[1] % 5];
    const std::string_view govde(reinterpret_cast<const char*>(veri) + 2, boyut - 2);
    // Sixteen of the 256 values take this way, and as 0xF0 % 5 is 0 and 0xF4 % 5 is 4, they still
    // reach all five credentials.
    if (veri[1] >= 0xF0) {
        // The path too: the name is the body's first line.
        HttpIstegi istek;
        istek.yontem = "POST";
        const auto satir = govde.find('\n');
        istek.yol = "/datasnap/rest/TServerMethods1/" + std::string(govde.substr(0, satir));
        // Without a line break the whole text is the name and the body stays empty. The test is
        // needed because npos + 1 wraps to 0, which would make the whole text the body as well.
        istek.govde = satir == std::string_view::npos ? std::string() : std::string(govde.substr(satir + 1));
        istek.yetki = yetki;
        (void)y->yanitla(istek);
        return 0;
    }
    const HttpYaniti cevap = y->cagriyiYanitla(ad, govde, yetki, "127.0.0.1");
    // A stream answer produces its bytes only when asked, so it is read once from the start over
    // its full size; a negative size or an empty provider means there is nothing to read.
    if (cevap.akisBoyutu >= 0 && cevap.saglayici) (void)cevap.saglayici(0, cevap.akisBoyutu);
    return 0;
}
