/*
 * Turns HTTP requests into calls of registered handlers and their results into JSON answers.
 * yanitla sorts by method and path: a POST to a method address goes to cagriyiYanitla, a GET to a
 * registered page, and the rest gets 404. cagriyiYanitla checks the body against the method's
 * catalogue entry, runs the access check, gives the handler a Cagri to read and a Cevap to fill,
 * and assembles the answer. Since the types are checked up front, the readers of Cagri convert
 * values without testing them again.
 */
#include "sunucucekirdegi.h"

#include <simdjson.h>

#include <QByteArray>
#include <cmath>

#include "baglantiu.h"
#include "degerler.h"
#include "jsonokuma.h"
#include "jsonyazici.h"
#include "kayit.h"
#include "mobilstokunit.h"

namespace velmora::appserver {

using simdjson::dom::element;
using simdjson::dom::element_type;

// ---- call ----------------------------------------------------------------------------

const element& Cagri::e(int sira, DegerTuru tur) const {
    // Positions are the declared ones, out parameters included; those have a null entry and fail
    // here too. This check and the next catch a handler that disagrees with the catalogue, not a
    // bad request, hence status 500.
    if (sira < 0 || static_cast<std::size_t>(sira) >= girdiler_.size() ||
        !girdiler_[static_cast<std::size_t>(sira)])
        throw CagriHatasi(500, QStringLiteral("%1: %2. parametre bir girdi değil")
                                   .arg(QLatin1String(metot.ad))
                                   .arg(sira));
    if (metot.parametreler[static_cast<std::size_t>(sira)].tur != tur)
        throw CagriHatasi(500, QStringLiteral("%1: %2. parametre %3 değil")
                                   .arg(QLatin1String(metot.ad))
                                   .arg(sira)
                                   .arg(QLatin1String(degerTuruAdi(tur))));
    return *girdiler_[static_cast<std::size_t>(sira)];
}

int Cagri::sira(std::string_view ad) const {
    for (std::size_t i = 0; i < metot.parametreler.size(); ++i)
        if (ad == metot.parametreler[i].ad) return static_cast<int>(i);
    throw CagriHatasi(500,
                      QStringLiteral("%1: \"%2\" diye bir parametre yok")
                          .arg(QLatin1String(metot.ad),
                               QString::fromUtf8(ad.data(), static_cast<qsizetype>(ad.size()))));
}

QString Cagri::metin(int sira) const {
    return jsonMetin(std::string_view(e(sira, DegerTuru::Metin)));
}
qint32 Cagri::tamsayi(int sira) const {
    // The narrowing loses nothing, as turUyar lets through only values that fit 32 bits.
    return static_cast<qint32>(int64_t(e(sira, DegerTuru::Tamsayi)));
}
qint64 Cagri::buyukTamsayi(int sira) const {
    return int64_t(e(sira, DegerTuru::BuyukTamsayi));
}
double Cagri::ondalik(int sira) const {
    const element& d = e(sira, DegerTuru::Ondalik);
    // A client may send 5 for 5.0; the parser then holds an INT64, which turUyar also accepts for
    // Ondalik.
    return d.type() == element_type::INT64 ? static_cast<double>(int64_t(d)) : double(d);
}
bool Cagri::mantiksal(int sira) const {
    return bool(e(sira, DegerTuru::Mantiksal));
}
std::string Cagri::nesneJson(int sira) const {
    return simdjson::minify(e(sira, DegerTuru::Nesne));
}

template <class K>
std::unique_ptr<K> Cagri::nesne(int sira) const {
    // A record that cannot be read is the caller's mistake. Left as a SunucuHatasi, it would be
    // answered with 500 instead of 400.
    try {
        return nesneOku<K>(e(sira, DegerTuru::Nesne));
    } catch (const SunucuHatasi& h) {
        throw CagriHatasi(400, h.mesaj());
    }
}
// The template's body is visible only in this source, so another class read by a handler elsewhere
// needs its own line here to link.
template std::unique_ptr<TSonucBilgisi> Cagri::nesne<TSonucBilgisi>(int) const;
template std::unique_ptr<TMobilStok> Cagri::nesne<TMobilStok>(int) const;

// ---- answer --------------------------------------------------------------------------

namespace {
std::string tekDeger(auto yaz) {
    JsonYazici j;
    yaz(j);
    return std::move(j.metin());
}
}  // namespace

// Slots follow the parameter positions, with the method's result in the one after the last. at()
// throws on a position outside them, which ends as a 500 answer. A second value for the same slot
// replaces the first.
void Cevap::metin(int sira, const QString& v) {
    degerler_.at(static_cast<std::size_t>(sira)) = tekDeger([&](JsonYazici& j) { j.dize(v); });
}
void Cevap::tamsayi(int sira, qint64 v) {
    degerler_.at(static_cast<std::size_t>(sira)) = tekDeger([&](JsonYazici& j) { j.tamsayi(v); });
}
void Cevap::ondalik(int sira, double v) {
    degerler_.at(static_cast<std::size_t>(sira)) = tekDeger([&](JsonYazici& j) { j.ondalik(v); });
}
void Cevap::mantiksal(int sira, bool v) {
    degerler_.at(static_cast<std::size_t>(sira)) = tekDeger([&](JsonYazici& j) { j.mantiksal(v); });
}
// The text enters the answer unchanged, so it must be one complete JSON value.
void Cevap::json(int sira, std::string v) {
    degerler_.at(static_cast<std::size_t>(sira)) = std::move(v);
}

// The provider gets an offset and the most bytes wanted. It is called after the handler has
// returned, so it must keep alive whatever it reads.
void Cevap::akis(qint64 boyut, std::function<std::string(qint64, qint64)> saglayici) {
    akisVar_ = true;
    akisBoyutu_ = boyut;
    saglayici_ = std::move(saglayici);
}

void Cevap::akis(std::string bayt) {
    // std::function needs a copyable lambda; through the shared pointer its copies use one buffer,
    // which lives as long as the last of them. substr shortens the final piece: of 10 bytes,
    // offset 8 with at most 4 gives 2.
    auto veri = std::make_shared<std::string>(std::move(bayt));
    akis(static_cast<qint64>(veri->size()), [veri](qint64 konum, qint64 azami) {
        return veri->substr(static_cast<std::size_t>(konum), static_cast<std::size_t>(azami));
    });
}

// ---- server --------------------------------------------------------------------------

namespace {

HttpYaniti hataCevabi(int durum, const QString& mesaj) {
    JsonYazici j;
    j.ham("{\"error\":");
    j.dize(mesaj);
    j.karakter('}');
    HttpYaniti y;
    y.durum = durum;
    y.govde = std::move(j.metin());
    return y;
}

// Tamsayi is bounded to 32 bits, so 3000000000 is refused there but accepted as BuyukTamsayi. A
// number above the signed 64-bit range is parsed as another type and fits neither. null passes for
// Nesne.
bool turUyar(DegerTuru tur, const element& e) {
    switch (tur) {
        case DegerTuru::Metin:
            return e.is_string();
        case DegerTuru::Tamsayi:
            return e.type() == element_type::INT64 && int64_t(e) >= INT32_MIN &&
                   int64_t(e) <= INT32_MAX;
        case DegerTuru::BuyukTamsayi:
            return e.type() == element_type::INT64;
        case DegerTuru::Ondalik:
            return e.type() == element_type::INT64 || e.type() == element_type::DOUBLE;
        case DegerTuru::Mantiksal:
            return e.is_bool();
        case DegerTuru::Nesne:
            return e.is_object() || e.is_null();
        case DegerTuru::GeriCagri:
            return true;
        default:
            return false;
    }
}

// The marshalled record's "type" is "unit.Class"; the catalogue names the class.
bool sinifUyar(std::string_view sinif, const element& e) {
    std::string_view tur;
    if (e["type"].get(tur)) return false;
    // The length test comes first, as it keeps the index of the character before the class name
    // from falling below zero. "mobilstokunit.TMobilStok" fits TMobilStok; "XTMobilStok" and the
    // bare name do not.
    return tur.size() > sinif.size() && tur.ends_with(sinif) &&
           tur[tur.size() - sinif.size() - 1] == '.';
}

}  // namespace

HttpYaniti MetotYonlendirici::hataYaniti(int durum) {
    return hataCevabi(durum, durum == 413   ? QStringLiteral("İstek çok büyük")
                             : durum == 431 ? QStringLiteral("İstek başlığı çok büyük")
                             : durum == 404
                                 ? QStringLiteral("Bilinmeyen adres")
                                 : QStringLiteral("Geçersiz istek (HTTP %1)").arg(durum));
}

// A misspelt name fails at registration; otherwise the real method would answer 501 when called.
// Registering a name twice keeps the later handler.
void MetotYonlendirici::isleyiciEkle(std::string_view metot, Isleyici isleyici) {
    if (!metotBul(metot))
        throw std::invalid_argument("unknown server method: " + std::string(metot));
    isleyiciler_[std::string(metot)] = std::move(isleyici);
}

void MetotYonlendirici::sayfaEkle(const std::string& yol,
                                  std::function<std::string(const std::string&)> sayfa) {
    sayfalar_[yol] = std::move(sayfa);
}

HttpYaniti MetotYonlendirici::yanitla(const HttpIstegi& istek) {
    // The destructor runs istekSonu_ on each way out, exceptions included. The answer is built by
    // then, but a stream's provider has not been called yet.
    struct Son {
        const std::function<void()>& f;
        ~Son() {
            if (f) f();
        }
    } son{istekSonu_};
    static constexpr std::string_view kOnek = "/datasnap/rest/TServerMethods1/";
    const std::string_view yol = istek.yol;
    if (istek.yontem == "POST" && yol.starts_with(kOnek)) {
        const std::string_view ad = yol.substr(kOnek.size());
        // A path with more than the name behind the prefix, such as a further "/" or a query,
        // falls through to the 404 at the end.
        const bool gecerli = !ad.empty() && std::all_of(ad.begin(), ad.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '_';
        });
        if (gecerli) return cagriyiYanitla(ad, istek.govde, istek.yetki, istek.adres);
    }
    if (istek.yontem == "GET") {
        const auto it = sayfalar_.find(yol);
        if (it != sayfalar_.end()) {
            HttpYaniti y;
            y.icerikTuru = "text/plain; charset=utf-8";
            y.govde = it->second(istek.adres);
            return y;
        }
    }
    return hataCevabi(404, QStringLiteral("Bilinmeyen adres"));
}

HttpYaniti MetotYonlendirici::cagriyiYanitla(std::string_view adGorunumu, std::string_view govde,
                                             std::string_view yetki, const std::string& adres) {
    ++cagriSayisi_;
    const std::string ad(adGorunumu);
    const MetotTanimi* metot = metotBul(ad);
    if (!metot)
        return hataCevabi(404,
                          QStringLiteral("Bilinmeyen metot: %1").arg(QString::fromStdString(ad)));

    // One parser per thread, so its buffers are reused. The elements below and the pointers in
    // Cagri refer to its memory and hold only until this thread parses with it again: nothing may
    // keep them after the call.
    thread_local simdjson::dom::parser ayristirici;
    element kok;
    if (ayristirici.parse(govde.data(), govde.size()).get(kok) || !kok.is_object())
        return hataCevabi(400, QStringLiteral("İstek bozuk JSON"));
    auto parametreler = kok["_parameters"];
    if (parametreler.error() || !parametreler.is_array())
        return hataCevabi(400, QStringLiteral("İstekte \"_parameters\" dizisi yok"));
    const simdjson::dom::array dizi(parametreler.value_unsafe());
    if (static_cast<int>(dizi.size()) != metot->girdiSayisi())
        return hataCevabi(400, QStringLiteral("%1: %2 girdi beklenirken %3 geldi")
                                   .arg(QLatin1String(metot->ad))
                                   .arg(metot->girdiSayisi())
                                   .arg(dizi.size()));
    std::vector<element> degerler(dizi.begin(), dizi.end());
    // Indexed by declared position and pointing into degerler, which must not grow from here on.
    // For parameters in, out, in with inputs a and b it becomes &a, null, &b, as k advances over
    // inputs only.
    std::vector<const element*> sirali(metot->parametreler.size(), nullptr);
    std::size_t k = 0;
    for (std::size_t i = 0; i < metot->parametreler.size(); ++i) {
        const auto& p = metot->parametreler[i];
        if (p.cikis) continue;
        if (!turUyar(p.tur, degerler[k]))
            return hataCevabi(400, QStringLiteral("%1: %2 parametresi %3 olmalı")
                                       .arg(QLatin1String(metot->ad), QLatin1String(p.ad),
                                            QLatin1String(degerTuruAdi(p.tur))));
        // A record of another class is refused here, also by the methods that ignore it.
        if (p.tur == DegerTuru::Nesne && *p.sinif && degerler[k].is_object() &&
            !sinifUyar(p.sinif, degerler[k]))
            return hataCevabi(400, QStringLiteral("%1: %2 parametresi %3 nesnesi olmalı")
                                       .arg(QLatin1String(metot->ad), QLatin1String(p.ad),
                                            QLatin1String(p.sinif)));
        sirali[i] = &degerler[k++];
    }

    Cagri cagri(*metot, std::move(sirali));
    cagri.istemciAdresi = adres;
    if (yetki.starts_with("Basic ")) {
        const QByteArray cozuk = QByteArray::fromBase64(
            QByteArray(yetki.data() + 6, static_cast<qsizetype>(yetki.size() - 6)));
        // Split at the first colon, so that a password may contain others: "u:a:b" gives the user
        // "u" and the password "a:b".
        const qsizetype ayrac = cozuk.indexOf(':');
        if (ayrac >= 0) {
            cagri.kullanici = QString::fromUtf8(cozuk.left(ayrac));
            cagri.sifre = QString::fromUtf8(cozuk.mid(ayrac + 1));
            cagri.kimlikGeldi = true;
        }
    }

    Cevap cevap(*metot);
    try {
        // The access check runs before the handler is looked up and can stop the call only by
        // throwing. Its second argument is false for the methods kimliksizMetot accepts.
        if (kimlikDenetimi_) kimlikDenetimi_(cagri, !kimliksizMetot(ad));
        const auto it = isleyiciler_.find(ad);
        if (it == isleyiciler_.end())
            throw CagriHatasi(501,
                              QStringLiteral("%1 bu sunucuda yok").arg(QString::fromStdString(ad)));
        it->second(cagri, cevap);
    } catch (const CagriHatasi& h) {
        return hataCevabi(h.durum, h.mesaj);
    } catch (const SunucuHatasi& h) {
        return hataCevabi(500, h.mesaj());
    } catch (const std::exception& h) {
        return hataCevabi(500, QString::fromUtf8(h.what()));
    }

    // Out values in ordinal order, then the result, written once into the body: a table's
    // text is copied only there.
    static constexpr std::string_view kOnek = "{\"result\":";
    std::size_t boy = kOnek.size() + 16;
    for (const auto& d : cevap.degerler_)
        if (d) boy += d->size() + 1;
    for (const auto& g : cevap.geriCagrilar_)
        boy += g.size() + 1;
    HttpYaniti y;
    std::string& metin = y.govde;
    metin.reserve(boy);
    metin = kOnek;
    metin += '[';
    bool ilk = true;
    // One turn more than there are parameters: the last one is for the method's own result.
    for (std::size_t i = 0; i <= metot->parametreler.size(); ++i) {
        const bool sonucMu = i == metot->parametreler.size();
        const DegerTuru tur = sonucMu ? metot->sonuc : metot->parametreler[i].tur;
        if (!(sonucMu ? tur != DegerTuru::Yok : metot->parametreler[i].cikis)) continue;
        if (!ilk) metin += ',';
        ilk = false;
        if (tur == DegerTuru::Akis) {
            if (!cevap.akisVar_)
                return hataCevabi(
                    500, QStringLiteral("%1: akış verilmedi").arg(QLatin1String(metot->ad)));
            // The null keeps the stream's place, so that the values after it stay at their
            // positions.
            metin += "null";
            continue;
        }
        const auto& d = cevap.degerler_[i];
        // A slot the handler left unset fails the call; skipping it would shift the values after
        // it.
        if (!d)
            return hataCevabi(
                500,
                QStringLiteral("%1: %2. değer verilmedi").arg(QLatin1String(metot->ad)).arg(i));
        metin += *d;
    }
    metin += ']';

    if (cevap.akisVar_) {
        // The values travel in a header; the body is the stream.
        y.icerikTuru = "application/octet-stream";
        // Only the array goes into the header: {"result":[3,null] loses its prefix and leaves
        // [3,null].
        y.basliklar.emplace_back("X-Velmora-Result", metin.substr(kOnek.size()));
        metin.clear();
        y.akisBoyutu = cevap.akisBoyutu_;
        y.saglayici = std::move(cevap.saglayici_);
        return y;
    }
    // The entries are ready JSON texts, and the key is written only when there are some, giving
    // {"result":[3],"callbacks":[...]}.
    if (!cevap.geriCagrilar_.empty()) {
        metin += ",\"callbacks\":[";
        for (std::size_t i = 0; i < cevap.geriCagrilar_.size(); ++i) {
            if (i) metin += ',';
            metin += cevap.geriCagrilar_[i];
        }
        metin += ']';
    }
    metin += '}';
    return y;
}

}  // namespace velmora::appserver
