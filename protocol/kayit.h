#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jsonyazici.h"

// A transfer record is a plain data holder whose fields travel, in declaration order and
// under their own names, as the members of a marshalled JSON object. Each record lists its
// fields once in an X-macro; these macros turn that list into the fields (F + name), a
// getter and a setter per field, and a visitor that the marshalling code walks.

#define VELMORA_ALAN(tur, ad)        \
  public:                            \
    tur F##ad{};                     \
    const tur& ad() const {          \
        return F##ad;                \
    }                                \
    void set##ad(const tur& deger) { \
        F##ad = deger;               \
    }

#define VELMORA_ALAN_GEZ(tur, ad) v("F" #ad, F##ad);

#define VELMORA_KAYIT(Sinif, birim, ALANLAR)                   \
  public:                                                      \
    static constexpr const char* kSinifAdi = birim "." #Sinif; \
    ALANLAR(VELMORA_ALAN)                                      \
    template <class V>                                         \
    void alanlariGez(V&& v) {                                  \
        ALANLAR(VELMORA_ALAN_GEZ)                              \
    }                                                          \
    template <class V>                                         \
    void alanlariGez(V&& v) const {                            \
        ALANLAR(VELMORA_ALAN_GEZ)                              \
    }                                                          \
    bool operator==(const Sinif&) const = default;             \
    std::unique_ptr<Sinif> kopya() const {                     \
        return std::make_unique<Sinif>(*this);                 \
    }

namespace velmora {

// Writes the marshalled form of k, or null when k is nullptr. `kimlik` numbers the objects
// of one message ("id"), nested ones included.
template <class K>
void nesneYaz(JsonYazici& j, const K* k, int& kimlik);

template <class K>
std::string nesneJson(const K* k) {
    JsonYazici j;
    int kimlik = 1;
    nesneYaz(j, k, kimlik);
    return std::move(j.metin());
}

// Reads a marshalled object of class K; JSON null gives nullptr. A member missing from the
// object leaves the field at its default; a member of the wrong kind, or an object of another
// class, raises SunucuHatasi.
template <class K>
std::unique_ptr<K> nesneOku(std::string_view json);

}  // namespace velmora
