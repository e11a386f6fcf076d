#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "baglanti.h"
#include "baglantiu.h"
#include "yukleme.h"

namespace velmora {

class TServerMethods1Client;

// What a worker works with: a closed clone of the connection and copies of the login
// record and the exchange rates, all taken on the user-interface thread. The worker opens,
// uses and closes the clone; nothing it does reaches the login state.
struct OturumAnligi {
    std::unique_ptr<SunucuBaglantisi> baglanti;
    TSonucBilgisi bilgi;
    double usdKur = 1.0, eurKur = 1.0;
    quint64 damga = 0;  // the login state's stamp when it was taken (Oturum::damga)
};

// A snapshot of any connection and login record (a window opened with a connection and a
// record of its own, such as a chosen customer's copy). Taken on the user-interface thread.
std::shared_ptr<OturumAnligi> anlikAl(const SunucuBaglantisi& baglanti, const TSonucBilgisi& bilgi);

// The login state: the connection `bagc`, the login record `sbilgi` and the exchange rates.
// Used on the user-interface thread only; workers get snapshots (`anlik`). A change of the
// customer the login works for is one signal that every area follows.
class Oturum : public QObject {
    Q_OBJECT
  public:
    explicit Oturum(QObject* ust = nullptr) : QObject(ust) {}

    SunucuBaglantisi bagc;
    TSonucBilgisi sbilgi;
    double usdKur = 1.0, eurKur = 1.0;

    std::shared_ptr<OturumAnligi> anlik() const;
    // The customer the login works for from now on (a salesperson's choice).
    void cariSec(qint32 carino, const QString& carikod, const QString& cariAdi);

    // Raised with every change of the customer the login works for: a result asked for
    // under an older stamp belongs to another customer and is neither shown nor acted on.
    quint64 damga() const { return damga_; }
    // The test a completion makes: true while the login state still stands for the customer
    // of now (and the state itself lives).
    std::function<bool()> gecerlilik() const;

  signals:
    void cariDegisti();

  private:
    quint64 damga_ = 1;
};

class SekmeYukleme;
// Binds a tab's loads to the customer shown: a load asked for another customer is dropped
// and its table left empty (`bosalt`), and a change of customer empties the table at once
// (or when a running load ends).
void cariyeBagla(SekmeYukleme& yukleme, const Oturum& oturum, std::function<void()> bosalt);

// Runs `is` with a proxy on `baglanti`: opened with BaglantiAc (nothing said), closed on
// every path, the error's included; false when it could not be opened. An error of `is`
// passes through, for a caller to whom it means more than a message.
bool BaglantidaCalistir(SunucuBaglantisi& baglanti,
                        const std::function<void(TServerMethods1Client&)>& is);

// The same with the ending as a result: no connection, or an error as the result's text
// (the caller reports it). For work steps.
YuklemeSonucu SunucudaCalistir(SunucuBaglantisi& baglanti,
                               const std::function<void(TServerMethods1Client&)>& is);

// Runs `is` with a proxy on `baglanti`, which is open and stays open: the ending of this one
// call, its error as text. For a step that makes several calls on one connection, each with
// an ending of its own (a call that failed is not made again).
YuklemeSonucu AcikBaglantidaCalistir(SunucuBaglantisi& baglanti,
                                     const std::function<void(TServerMethods1Client&)>& is);
// The same on a proxy the step already has: its commands made once serve every call.
YuklemeSonucu VekildeCalistir(TServerMethods1Client& vekil,
                              const std::function<void(TServerMethods1Client&)>& is);

// The value `is` gets from the server on `baglanti`, or how the call ended when it got
// none (no connection; an error, as its text): every error of the call stops here.
template <class F>
auto SunucudanAl(SunucuBaglantisi& baglanti, F&& is)
    -> Sonuc<std::invoke_result_t<F&, TServerMethods1Client&>> {
    using T = std::invoke_result_t<F&, TServerMethods1Client&>;
    std::optional<T> deger;
    const YuklemeSonucu s =
        SunucudaCalistir(baglanti, [&](TServerMethods1Client& v) { deger.emplace(is(v)); });
    if (!s) return Sonuc<T>::gibi(s);
    return Sonuc<T>(std::move(*deger));
}

// A work step on a snapshot of `oturum` taken now: `is` on a worker with the snapshot's own
// connection, then `tamam` with how it ended on the user-interface thread while `baglam`
// lives.
void OturumdaCalistir(QObject* baglam, const Oturum& oturum,
                      std::function<YuklemeSonucu(OturumAnligi&)> is,
                      std::function<void(const YuklemeSonucu&)> tamam);
// The same on a snapshot taken by the caller.
void AnliktaCalistir(QObject* baglam, std::shared_ptr<OturumAnligi> anlik,
                     std::function<YuklemeSonucu(OturumAnligi&)> is,
                     std::function<void(const YuklemeSonucu&)> tamam);

}  // namespace velmora
