/*
 * Builds a benchmark answer as one JSON text: the columns are declared first, then the rows are
 * filled cell by cell, and the finished table is put into a result array. The writes carry no
 * column names, so their order is what ties a value to its column. Prices, stock figures and nulls
 * come from one random generator, which makes the number and order of its draws part of the data.
 */
#pragma once

// A stock list as the search answers it, for the benchmarks: 40 columns of texts,
// integers, doubles and dates, with nulls where a part has no value.

#include <cstdio>
#include <random>
#include <string>

#include "bellektablo.h"
#include "tablokodu.h"

namespace velmora {
inline const char* kAdlar[] = {"FREN BALATASI ÖN",   "YAĞ FİLTRESİ",    "AMORTİSÖR ARKA SOL",
                               "HAVA FİLTRESİ",      "GÜÇ KAYIŞI",      "DEBRİYAJ SETİ",
                               "SİLECEK SÜPÜRGESİ",  "ATEŞLEME BUJİSİ", "RADYATÖR HORTUMU",
                               "ŞANZIMAN YAĞI 75W90"};
inline const char* kMarkalar[] = {"FORD",       "FIAT",    "RENAULT", "TOYOTA",
                                  "VOLKSWAGEN", "HYUNDAI", "OPEL",    "BMW"};

// Declares 16 texts, 8 integers, 14 doubles and 2 dates; each row must write those 40 cells in
// that order, counted by c. With satir 0 the row loop is skipped and only the columns are
// declared.
inline std::string stokCevabi(int satir) {
    std::vector<SutunTanimi> sutunlar;
    const char* metinler[] = {"KOD",     "URETICIKOD", "ADI",       "MARKA",   "MODEL", "ANAGRUP",
                              "ALTGRUP", "BIRIM",      "OEM1",      "OEM2",    "OEM3",  "BARKOD",
                              "RENK",    "OZELKOD",    "DEPARTMAN", "ACIKLAMA"};
    const char* tamsayilar[] = {"STOKNO", "DURUM",    "Y",          "K",
                                "RESIM",  "BARKODNO", "KAMPANYALI", "DEPO"};
    const char* ondaliklar[] = {
        "FIYAT", "LISTEFIYATI",   "NETFIYAT",       "KDVLIFIYAT", "KDV",
        "ISK1",  "ISK2",          "ISK3",           "ISK4",       "KAMPFIYAT",
        "KALAN", "ALINANSIPARIS", "VERILENSIPARIS", "INDIRIMORAN"};
    for (auto* a : metinler)
        sutunlar.emplace_back(a, dbx::WideString, 60);
    for (auto* a : tamsayilar)
        sutunlar.emplace_back(a, dbx::Int32);
    for (auto* a : ondaliklar)
        sutunlar.emplace_back(a, dbx::Double);
    sutunlar.emplace_back("KAYITTARIHI", dbx::DateTime);
    sutunlar.emplace_back("DEGISIMTARIHI", dbx::DateTime);
    TabloYazici y(std::move(sutunlar));
    // The seed is fixed, so repeated runs of one build measure the same rows; an extra draw
    // anywhere shifts the values drawn after it.
    std::mt19937 r(42);
    char b[96];
    for (int i = 0; i < satir; ++i) {
        int c = 0;
        std::snprintf(b, sizeof b, "TK%07d", i);
        y.metin(c++, std::string_view(b));
        std::snprintf(b, sizeof b, "%s-%05u", kMarkalar[r() % 8],
                      static_cast<unsigned>(r() % 100000));
        y.metin(c++, std::string_view(b));
        y.metin(c++, std::string_view(kAdlar[r() % 10]));
        y.metin(c++, std::string_view(kMarkalar[r() % 8]));
        y.metin(c++, std::string_view("FOCUS 1.6 TDCİ 2011-2018"));
        y.metin(c++, std::string_view("FREN SİSTEMİ"));
        y.metin(c++, std::string_view("BALATA"));
        y.metin(c++, std::string_view("ADET"));
        for (int k = 0; k < 3; ++k) {
            std::snprintf(b, sizeof b, "%u%u", static_cast<unsigned>(r()),
                          static_cast<unsigned>(r() % 1000));
            if (r() % 4)
                y.metin(c++, std::string_view(b));
            else
                y.bos(c++);
        }
        std::snprintf(b, sizeof b, "869%010u", static_cast<unsigned>(r() % 1000000000));
        y.metin(c++, std::string_view(b));
        for (int k = 0; k < 4; ++k) {
            if (r() % 3)
                y.metin(c++, std::string_view("ÖZEL"));
            else
                y.bos(c++);
        }
        y.tamsayi(c++, i + 1);
        // STOKNO took index 16, so this fills 17 to 23 with 0..5. A text column added above would
        // need the bound 24 moved too.
        while (c < 24)
            y.tamsayi(c++, static_cast<qint64>(r() % 6));
        // 0.00 to 9999.99. The doubles below rise from it by 1% a column: 200.00 gives FIYAT 200,
        // LISTEFIYATI 202 and INDIRIMORAN 226.
        const double fiyat = static_cast<double>(r() % 1000000) / 100.0;
        for (int k = 0; k < 14; ++k) {
            // Index 9 is KAMPFIYAT, null in about half of the rows; the draw is made for that
            // column alone.
            if (k == 9 && r() % 2)
                y.bos(c++);
            else
                y.ondalik(c++, fiyat * (1.0 + k * 0.01));
        }
        // Dates are written as doubles: 45000.25 to 45999.25 here and 46000.5 or more below, so a
        // change date that is present comes after the record date.
        y.ondalik(c++, 45000.0 + static_cast<double>(r() % 1000) + 0.25);
        if (r() % 5)
            y.ondalik(c++, 46000.0 + static_cast<double>(r() % 300) + 0.5);
        else
            y.bos(c++);
        y.satirBitti();
    }
    return "{\"result\":[" + y.bitir() + "]}";
}

}  // namespace velmora
