#pragma once

#include <algorithm>
#include <chrono>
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

}  // namespace olcum
