#pragma once

#include <QString>
#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "httpsunucusu.h"
#include "metotkatalogu.h"

namespace simdjson::dom {
class element;
}

namespace velmora::appserver {

// A refused or failed call; the caller receives its text as the error.
class CagriHatasi : public std::runtime_error {
  public:
    CagriHatasi(int httpDurumu, const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), durum(httpDurumu), mesaj(mesaj) {}
    int durum;
    QString mesaj;
};

// One call as a handler sees it: the method, the caller, and the input values, by the
// parameter's name in the method catalogue (as handlers read them) or by ordinal (for
// helpers shared by several methods; out parameters count in the ordinals but carry
// nothing).
class Cagri {
  public:
    const MetotTanimi& metot;
    QString kullanici;  // the connection's credentials, empty when none came
    QString sifre;
    bool kimlikGeldi = false;
    std::string istemciAdresi;
    // What the credential check decided about the caller, for the handlers.
    std::any kimlik;

    QString metin(int sira) const;
    qint32 tamsayi(int sira) const;
    qint64 buyukTamsayi(int sira) const;
    double ondalik(int sira) const;
    bool mantiksal(int sira) const;
    // The marshalled object at `sira` as JSON text ("null" for none).
    std::string nesneJson(int sira) const;
    template <class K>
    std::unique_ptr<K> nesne(int sira) const;

    // The ordinal of the parameter named `ad`; a name the method does not have is the
    // handler's mistake (an error of the server, 500).
    int sira(std::string_view ad) const;
    QString metin(std::string_view ad) const { return metin(sira(ad)); }
    qint32 tamsayi(std::string_view ad) const { return tamsayi(sira(ad)); }
    qint64 buyukTamsayi(std::string_view ad) const { return buyukTamsayi(sira(ad)); }
    double ondalik(std::string_view ad) const { return ondalik(sira(ad)); }
    bool mantiksal(std::string_view ad) const { return mantiksal(sira(ad)); }
    std::string nesneJson(std::string_view ad) const { return nesneJson(sira(ad)); }
    template <class K>
    std::unique_ptr<K> nesne(std::string_view ad) const {
        return nesne<K>(sira(ad));
    }

    Cagri(const MetotTanimi& m, std::vector<const simdjson::dom::element*> girdiler)
        : metot(m), girdiler_(std::move(girdiler)) {}

  private:
    const simdjson::dom::element& e(int sira, DegerTuru tur) const;
    std::vector<const simdjson::dom::element*> girdiler_;  // by ordinal; nullptr for outs
};

// What a handler answers: out values by ordinal and the result (at the ordinal after the
// last parameter). A stream result is sent as the raw body.
class Cevap {
  public:
    explicit Cevap(const MetotTanimi& m) : metot_(m), degerler_(m.parametreler.size() + 1) {}

    void metin(int sira, const QString& v);
    void tamsayi(int sira, qint64 v);
    void ondalik(int sira, double v);
    void mantiksal(int sira, bool v);
    // Pre-encoded JSON: a table, a marshalled object ("null" for none) or an array.
    void json(int sira, std::string v);
    // The stream result. `boyut` is announced; the provider is asked for the bytes from an
    // offset and returns them (an empty answer ends the stream, short if early).
    void akis(qint64 boyut, std::function<std::string(qint64 konum, qint64 azami)> saglayici);
    void akis(std::string bayt);
    // A value the server passes to the caller's callback.
    void geriCagir(std::string json) { geriCagrilar_.push_back(std::move(json)); }

    // The result shorthand.
    int sonuc() const { return metot_.sonucSirasi(); }

  private:
    friend class MetotYonlendirici;
    const MetotTanimi& metot_;
    std::vector<std::optional<std::string>> degerler_;  // JSON text per ordinal
    bool akisVar_ = false;
    qint64 akisBoyutu_ = 0;
    std::function<std::string(qint64, qint64)> saglayici_;
    std::vector<std::string> geriCagrilar_;
};

using Isleyici = std::function<void(Cagri& cagri, Cevap& cevap)>;
// Decides whether a call may run; throws CagriHatasi to refuse it. Runs before every
// handler, the methods that need no credentials included (`Cagri::kimlikGerekli`).
using KimlikDenetimi = std::function<void(Cagri& cagri, bool kimlikGerekli)>;

using SunucuAyarlari = HttpAyarlari;

// The methods of the server side: handlers by name, the credential hook and plain pages,
// and the reading of a call and the writing of its answer. It knows no sockets: the
// transport hands it requests that have arrived whole.
class MetotYonlendirici {
  public:
    MetotYonlendirici() = default;
    MetotYonlendirici(const MetotYonlendirici&) = delete;
    MetotYonlendirici& operator=(const MetotYonlendirici&) = delete;

    void isleyiciEkle(std::string_view metot, Isleyici isleyici);
    bool isleyiciVar(std::string_view metot) const {
        return isleyiciler_.find(metot) != isleyiciler_.end();
    }
    void setKimlikDenetimi(KimlikDenetimi denetim) { kimlikDenetimi_ = std::move(denetim); }
    // Runs after every answered request, on its thread, however it ended (a data source
    // takes its connection back here).
    void setIstekSonu(std::function<void()> son) { istekSonu_ = std::move(son); }
    // A plain-text GET page, for example "/ip.php".
    void sayfaEkle(const std::string& yol,
                   std::function<std::string(const std::string& istemciAdresi)> sayfa);

    // One request: a method call by POST to /datasnap/rest/TServerMethods1/<Method>, or a page.
    HttpYaniti yanitla(const HttpIstegi& istek);
    // A method call: `ad` from the path, `govde` the JSON body.
    HttpYaniti cagriyiYanitla(std::string_view ad, std::string_view govde, std::string_view yetki,
                              const std::string& adres);
    // The error form {"error":"..."} for a request refused before it reached a method.
    static HttpYaniti hataYaniti(int durum);

    // For tests and load checks: calls answered so far.
    std::uint64_t cagriSayisi() const { return cagriSayisi_; }

  private:
    std::map<std::string, Isleyici, std::less<>> isleyiciler_;
    std::map<std::string, std::function<std::string(const std::string&)>, std::less<>> sayfalar_;
    KimlikDenetimi kimlikDenetimi_;
    std::function<void()> istekSonu_;
    std::atomic<std::uint64_t> cagriSayisi_{0};
};

// The server side of the protocol: HTTP/1.1 with keep-alive, POST
// /datasnap/rest/TServerMethods1/<Method> with {"_parameters":[...]}, answers
// {"result":[...]} or {"error":"..."}.
class UygulamaSunucusu : public MetotYonlendirici {
  public:
    explicit UygulamaSunucusu(SunucuAyarlari ayarlar = {});
    ~UygulamaSunucusu();

    // Binds; returns the port, or -1 when the address can't be bound.
    int bagla();
    // Serves until `durdur`; `arkaPlanda` runs it on a thread of its own.
    void calistir();
    void arkaPlanda();
    void durdur();
    int port() const { return port_; }

    // Connections open now, for tests and load checks.
    int acikBaglanti() const { return http_->acikBaglanti(); }

  private:
    std::unique_ptr<HttpSunucusu> http_;
    int port_ = -1;
};

}  // namespace velmora::appserver
