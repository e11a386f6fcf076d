/*
 * Turns records into marshalled JSON and back. Both directions walk a record's own field list
 * through alanlariGez: NesneYazici writes each field it is handed, and NesneOkuyucu looks the same
 * name up in the parsed object and converts its value. A list field recurses into nesneYaz or
 * nesneOku for its items, and while writing, one id counter is passed down by reference. Writing
 * relies on the caller's buffer and counter; reading raises SunucuHatasi at the first value that
 * does not fit.
 */
#include "kayit.h"

#include <cmath>
#include <limits>

#include "baglantiu.h"
#include "degerler.h"
#include "jsonokuma.h"
#include "mobilstokunit.h"

namespace velmora {

using simdjson::dom::element;
using simdjson::dom::element_type;

const char* jsonTurAdi(element_type t) {
    switch (t) {
        case element_type::ARRAY:
            return "array";
        case element_type::OBJECT:
            return "object";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE:
            return "number";
        case element_type::STRING:
            return "string";
        case element_type::BOOL:
            return "boolean";
        case element_type::NULL_VALUE:
            return "null";
    }
    return "?";
}

namespace {

// One visitor serves one object, because `ilk` tracks the commas of that object alone. The buffer
// and the counter are references, so nested objects continue the same text and numbering.
template <class K>
struct NesneYazici {
    JsonYazici& j;
    int& kimlik;
    bool ilk = true;

    void ad(const char* alan) {
        if (!ilk) j.karakter(',');
        ilk = false;
        j.dize(std::string_view(alan));
        j.karakter(':');
    }
    // The comma operator runs ad() first, so the name and colon are in the buffer before the
    // value.
    void operator()(const char* alan, const QString& v) { ad(alan), j.dize(v); }
    void operator()(const char* alan, qint32 v) { ad(alan), j.tamsayi(v); }
    void operator()(const char* alan, qint64 v) { ad(alan), j.tamsayi(v); }
    void operator()(const char* alan, double v) { ad(alan), j.ondalik(v); }
    void operator()(const char* alan, bool v) { ad(alan), j.mantiksal(v); }
    void operator()(const char* alan, const QDate& v) { ad(alan), j.ondalik(tarihSayisi(v)); }
    // The items take the next ids in turn: a list written with id 1 gives its two items 2 and 3.
    template <class O>
    void operator()(const char* alan, const std::vector<O>& ogeler) {
        ad(alan);
        j.karakter('[');
        for (std::size_t i = 0; i < ogeler.size(); ++i) {
            if (i) j.karakter(',');
            nesneYaz(j, &ogeler[i], kimlik);
        }
        j.karakter(']');
    }
};

// sayiOku depends on [[noreturn]] here: its default branch ends in this call and returns no value.
[[noreturn]] void turHatasi(const char* alan, const char* beklenen, element e) {
    throw SunucuHatasi(QStringLiteral("Nesne alanı %1: %2 beklenirken %3 geldi")
                           .arg(QLatin1String(alan), QLatin1String(beklenen),
                                QLatin1String(jsonTurAdi(e.type()))));
}

double sayiOku(const char* alan, element e) {
    switch (e.type()) {
        case element_type::INT64:
            return static_cast<double>(int64_t(e));
        case element_type::UINT64:
            return static_cast<double>(uint64_t(e));
        case element_type::DOUBLE:
            return double(e);
        default:
            turHatasi(alan, "number", e);
    }
}

// Holds a view into the parser's document, not a copy, so it must not outlive that document or a
// further parse by the same parser.
struct NesneOkuyucu {
    simdjson::dom::object alanlar;

    // A member that is missing or null leaves the field at its default.
    bool bul(const char* alan, element& e) {
        auto r = alanlar[alan];
        if (r.error()) return false;
        e = r.value_unsafe();
        return !e.is_null();
    }
    void operator()(const char* alan, QString& v) {
        element e;
        if (!bul(alan, e)) return;
        if (!e.is_string()) turHatasi(alan, "string", e);
        v = jsonMetin(std::string_view(e));
    }
    void operator()(const char* alan, qint32& v) {
        element e;
        if (!bul(alan, e)) return;
        const double d = sayiOku(alan, e);
        // Going through double lets 5.0 pass as 5 while 5.5 is refused. The range test has to
        // precede the cast, since converting 2147483648 to qint32 would be undefined.
        if (d != std::trunc(d) || d < std::numeric_limits<qint32>::min() ||
            d > std::numeric_limits<qint32>::max())
            turHatasi(alan, "Integer", e);
        v = static_cast<qint32>(d);
    }
    void operator()(const char* alan, qint64& v) {
        element e;
        if (!bul(alan, e)) return;
        // Stricter than the qint32 case: 5.0 is refused, and so is a number above the signed
        // 64-bit range. Passing through double would lose digits beyond 2^53.
        if (e.type() == element_type::INT64)
            v = int64_t(e);
        else
            turHatasi(alan, "Int64", e);
    }
    void operator()(const char* alan, double& v) {
        element e;
        if (bul(alan, e)) v = sayiOku(alan, e);
    }
    void operator()(const char* alan, bool& v) {
        element e;
        if (!bul(alan, e)) return;
        if (!e.is_bool()) turHatasi(alan, "boolean", e);
        v = bool(e);
    }
    void operator()(const char* alan, QDate& v) {
        element e;
        if (!bul(alan, e)) return;
        // A number that is no day (NaN, or millions of years away) would come back as
        // another date: refused like a value of the wrong kind.
        v = sayidanTarih(sayiOku(alan, e));
        if (!v.isValid()) turHatasi(alan, "TDate", e);
    }
    // The list replaces what the field held. A null item becomes a default record rather than
    // being dropped, so positions are kept: three entries with a null in the middle still give
    // three.
    template <class O>
    void operator()(const char* alan, std::vector<O>& ogeler) {
        element e;
        if (!bul(alan, e)) return;
        if (!e.is_array()) turHatasi(alan, "array", e);
        ogeler.clear();
        for (element oge : simdjson::dom::array(e)) {
            auto o = nesneOku<O>(oge);
            ogeler.push_back(o ? std::move(*o) : O{});
        }
    }
};

}  // namespace

template <class K>
void nesneYaz(JsonYazici& j, const K* k, int& kimlik) {
    if (!k) {
        j.bos();
        return;
    }
    j.ham("{\"type\":");
    j.dize(std::string_view(K::kSinifAdi));
    j.ham(",\"id\":");
    j.tamsayi(kimlik++);
    j.ham(",\"fields\":{");
    // alanlariGez calls this one visitor for field after field, which is how `ilk` carries over
    // from the first field to the next.
    k->alanlariGez(NesneYazici<K>{j, kimlik});
    j.ham("}}");
}

template <class K>
std::unique_ptr<K> nesneOku(element e) {
    if (e.is_null()) return nullptr;
    if (!e.is_object())
        throw SunucuHatasi(
            QStringLiteral("%1 beklenirken %2 geldi")
                .arg(QLatin1String(K::kSinifAdi), QLatin1String(jsonTurAdi(e.type()))));
    // The class name must match in full, unit prefix included, as in "mobilstokunit.TMobilStok".
    // The "id" member is not looked at.
    auto tur = e["type"];
    if (tur.error() || !tur.is_string() ||
        std::string_view(tur.value_unsafe()) != std::string_view(K::kSinifAdi))
        throw SunucuHatasi(QStringLiteral("%1 beklenirken başka bir nesne geldi")
                               .arg(QLatin1String(K::kSinifAdi)));
    auto alanlar = e["fields"];
    if (alanlar.error() || !alanlar.is_object())
        throw SunucuHatasi(
            QStringLiteral("%1 nesnesinin alanları yok").arg(QLatin1String(K::kSinifAdi)));
    // The constructor runs before the visitor, so a field absent from the JSON keeps the value the
    // constructor gave it.
    auto k = std::make_unique<K>();
    k->alanlariGez(NesneOkuyucu{simdjson::dom::object(alanlar.value_unsafe())});
    return k;
}

template <class K>
std::unique_ptr<K> nesneOku(std::string_view json) {
    // The parser is kept per thread to reuse its memory. The element points into it, so the record
    // must be built before this thread parses again; nested items use the element overload and do
    // not parse.
    thread_local simdjson::dom::parser ayristirici;
    simdjson::padded_string metin(json);
    element e;
    if (ayristirici.parse(metin).get(e)) throw SunucuHatasi(QStringLiteral("Bozuk JSON nesnesi"));
    return nesneOku<K>(e);
}

// The header only declares these templates, so a record class not listed below compiles in its
// callers but fails to link.
#define VELMORA_KAYIT_ORNEKLE(K)                            \
    template void nesneYaz<K>(JsonYazici&, const K*, int&); \
    template std::unique_ptr<K> nesneOku<K>(element);       \
    template std::unique_ptr<K> nesneOku<K>(std::string_view);

VELMORA_KAYIT_ORNEKLE(TSonucBilgisi)
VELMORA_KAYIT_ORNEKLE(TSiparisDipAyrinti)
VELMORA_KAYIT_ORNEKLE(TTusSonuclari)
VELMORA_KAYIT_ORNEKLE(TMobilStok)
VELMORA_KAYIT_ORNEKLE(TMobilStoklar)
VELMORA_KAYIT_ORNEKLE(TMobilSepet)
VELMORA_KAYIT_ORNEKLE(TMobilSepetler)
VELMORA_KAYIT_ORNEKLE(TMobilCariBilgisi)
VELMORA_KAYIT_ORNEKLE(TAcilisEkran)
VELMORA_KAYIT_ORNEKLE(TAcilisEkranlar)
VELMORA_KAYIT_ORNEKLE(TAcilisEkranlariki)

}  // namespace velmora
