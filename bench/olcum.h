#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Small helpers for the benchmarks: wall-clock timing and percentiles.
namespace olcum {

using Saat = std::chrono::steady_clock;

inline double gecenMs(Saat::time_point bas) {
    return std::chrono::duration<double, std::milli>(Saat::now() - bas).count();
}

// The p-th percentile (0..100) of the samples, nearest rank.
inline double yuzdelik(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto i = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

template <class F>
double ortanca(int tekrar, F&& is) {
    std::vector<double> sureler;
    for (int i = 0; i < tekrar; ++i) {
        const auto bas = Saat::now();
        is();
        sureler.push_back(gecenMs(bas));
    }
    return yuzdelik(sureler, 50);
}

// One row of the table that bench/run-all prints: the measure, its figure, the floor it is
// held against (measured in the same run), the ratio, the goal and whether it was met.
// Tab-separated behind a marker, so that the script can pick the rows out of the output.
inline void tabloSatiri(const std::string& olcu, const std::string& figur, const std::string& taban,
                        const std::string& oran, const std::string& hedef, bool tuttu) {
    std::printf("@tablo\t%s\t%s\t%s\t%s\t%s\t%s\n", olcu.c_str(), figur.c_str(), taban.c_str(),
                oran.c_str(), hedef.c_str(), tuttu ? "yes" : "NO");
    std::fflush(stdout);
}

// printf into a std::string, for the table's cells.
template <class... A>
std::string bicim(const char* kalip, A... a) {
    char b[160];
    std::snprintf(b, sizeof b, kalip, a...);
    return b;
}

}  // namespace olcum
