#pragma once

// Waits for the cart tab as a person would: until nothing of it waits on the server.
#include <QTest>

#include "sepetsekmesi.h"

inline bool sepetBosta(const velmora::SepetSekmesi& s, int ms = 15000) {
    return QTest::qWaitFor([&] { return s.bosta(); }, ms);
}

// The tab shown: the cart, then the delivery options and cargo types.
inline bool sepetiGoster(velmora::SepetSekmesi& s) {
    s.ssepetShow();
    return sepetBosta(s);
}

// A cargo type chosen: its companies.
inline bool kargoTuruSec(velmora::SepetSekmesi& s, int sira) {
    s.boxkargo->dugme(sira)->click();
    return sepetBosta(s);
}
