#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Appends JSON text to a byte buffer. Hand-written because it sits on the hot path of every
// answer the server encodes (tables of 100,000 rows); it does no validation of structure.
// Threads: one per answer being written, used by one thread.
class JsonYazici {
  public:
    std::string& metin() { return tampon_; }
    void temizle() { tampon_.clear(); }

    void ham(std::string_view parca) { tampon_.append(parca); }
    void karakter(char c) { tampon_.push_back(c); }
    void bos() { tampon_.append("null"); }
    void mantiksal(bool b) { tampon_.append(b ? "true" : "false"); }
    void tamsayi(std::int64_t n);
    // Shortest text that reads back as the same double; NaN and infinities become null,
    // since JSON has no spelling for them.
    void ondalik(double d);
    void dize(std::string_view utf8);
    void dize(const QString& s);

  private:
    std::string tampon_;
};

}  // namespace velmora
