#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "degerler.h"

namespace velmora {

struct ParametreTanimi {
    const char* ad;
    DegerTuru tur;
    bool cikis;         // an out parameter: read after the call, never sent
    const char* sinif;  // record class of an object parameter, "" for any object
};

// One server method of TServerMethods1: its parameters in declaration order (that order
// gives the ordinals, out parameters included) and the kind of its result, which sits at
// the ordinal after the last parameter.
// Threads: the catalogue is built once and only read afterwards, from any thread.
struct MetotTanimi {
    const char* ad;
    std::vector<ParametreTanimi> parametreler;
    DegerTuru sonuc;
    const char* sonucSinifi;

    int sonucSirasi() const { return static_cast<int>(parametreler.size()); }
    int girdiSayisi() const;
    int cikisSayisi() const;
};

// The 83 methods in the order the server class declares them.
std::span<const MetotTanimi> metotKatalogu();
// nullptr for an unknown name.
const MetotTanimi* metotBul(std::string_view ad);
// The methods a caller may use without credentials.
bool kimliksizMetot(std::string_view ad);
// Whether a method only reads. A read may be sent once more on a new connection when a
// kept-alive one fails before any byte of its answer came; every other method changes
// something on the server (the cart, orders, balances, mails, requests, the login's own
// records) and is never sent twice by the program.
bool okumaMetodu(std::string_view ad);

}  // namespace velmora
