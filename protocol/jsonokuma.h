#pragma once

// Reading our JSON messages with simdjson. Internal to the server interface and the
// reference server: keeps simdjson out of the public headers.

#include <simdjson.h>

#include <QString>
#include <memory>
#include <string_view>

#include "degerler.h"

namespace velmora {

inline QString jsonMetin(std::string_view s) {
    return utf8Metin(s.data(), static_cast<qsizetype>(s.size()));
}

const char* jsonTurAdi(simdjson::dom::element_type t);

template <class K>
std::unique_ptr<K> nesneOku(simdjson::dom::element e);

}  // namespace velmora
