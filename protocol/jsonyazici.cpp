/*
 * Appends JSON numbers and strings to the buffer tampon_. Numbers are formatted on the stack by
 * std::to_chars, which ignores the locale; strings are copied in runs between the characters that
 * need escaping.
 */
#include "jsonyazici.h"

#include <algorithm>

#include <charconv>
#include <cmath>

namespace velmora {

void JsonYazici::tamsayi(std::int64_t n) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char b[24];
    auto [son, hata] = std::to_chars(b, b + sizeof b, n);
    (void)hata;
    tampon_.append(b, son);
}

void JsonYazici::ondalik(double d) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(d)) {
        bos();
        return;
    }
    char b[32];
    auto [son, hata] = std::to_chars(b, b + sizeof b, d);
    (void)hata;
    // The shortest form of a whole number past 2^63 can be all digits, which JSON readers
    // take for an integer too large to read: such numbers go in exponent form.
    if (std::fabs(d) >= 9.2e18 &&
        std::find_if(b, son, [](char c) { return c == '.' || c == 'e'; }) == son)
        son = std::to_chars(b, b + sizeof b, d, std::chars_format::scientific).ptr;
    tampon_.append(b, son);
}

void JsonYazici::dize(std::string_view s) {
    static constexpr char onalti[] = "0123456789abcdef";
    tampon_.push_back('"');
    // Start of the run not yet copied. For a"b the quote at index 1 flushes a, moves this to 2 and
    // writes its escape; b follows after the loop.
    std::size_t bas = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass through and are not taken for control
        // characters.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        tampon_.append(s.data() + bas, i - bas);
        bas = i + 1;
        switch (c) {
            case '"':
                tampon_.append("\\\"");
                break;
            case '\\':
                tampon_.append("\\\\");
                break;
            case '\n':
                tampon_.append("\\n");
                break;
            case '\r':
                tampon_.append("\\r");
                break;
            case '\t':
                tampon_.append("\\t");
                break;
            default:
                tampon_.append("\\u00");
                tampon_.push_back(onalti[c >> 4]);
                tampon_.push_back(onalti[c & 15]);
        }
    }
    tampon_.append(s.data() + bas, s.size() - bas);
    tampon_.push_back('"');
}

void JsonYazici::dize(const QString& s) {
    // Named so that the bytes outlive the view passed on.
    const QByteArray u = s.toUtf8();
    dize(std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

}  // namespace velmora
