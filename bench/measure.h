#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

using Stopwatch = std::chrono::steady_clock;

/// What one row has measured.
struct Figures {
    double ours;
    double reference;
};

/// For bench.sh, which adds the row's name and unit.
inline void print(const Figures& figures) {
    std::printf("%.1f\t%.1f\n", figures.ours, figures.reference);
}

/// The smallest sample that `percent` of all samples do not exceed.
inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

/// The median time of each side, in `Unit`s of a second for one of the `operations` that a call does. The
/// sides take turns, so that whatever else the machine does hits both.
template <class Unit>
Figures compare(int rounds, int operations, auto&& ours, auto&& reference) {
    const auto time = [&](auto& side) {
        const auto start = Stopwatch::now();
        side();
        return std::chrono::duration<double, Unit>(Stopwatch::now() - start).count() / operations;
    };
    std::vector<double> ourTimes;
    std::vector<double> referenceTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(time(ours));
        referenceTimes.push_back(time(reference));
    }
    return {percentile(ourTimes, 50), percentile(referenceTimes, 50)};
}

}  // namespace bench
