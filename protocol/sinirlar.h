#pragma once

// Limits both sides keep. The reference server refuses more with a clear 400 before it
// stores anything; the client's forms do not let more be typed. docs/protocol.md lists them.

namespace velmora {

// A unit price, in TL, and a quantity: with both at most a million a line's amount stays
// at most 10^12 TL, exact to the cent in a double (kEnBuyukTutar is 2^53 cents).
inline constexpr double kEnBuyukBirimFiyat = 1'000'000;
inline constexpr double kEnBuyukMiktar = 1'000'000;

// Texts, in characters (UTF-16 code units, as both sides count them).
inline constexpr int kEnUzunSiparisNotu = 500;  // an order's note (VERENINNOTU)
inline constexpr int kEnUzunFormAlani = 500;    // a field of the mail and request forms
inline constexpr int kEnUzunMailMetni = 4000;   // a mail's text as sent (its lines joined)

}  // namespace velmora
