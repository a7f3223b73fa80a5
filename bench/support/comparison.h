#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace velmora::bench {

/// Runs the two by turns, so that a busy machine slows both alike, and reports their median times and the `ratio`.
inline void Compare(benchmark::State& state, const std::function<void()>& subject,
                    const std::function<void()>& reference) {
    auto milliseconds = [](const std::function<void()>& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    auto median = [](std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };

    std::vector<double> subjectTimes, referenceTimes;
    for (auto _ : state) {
        subjectTimes.push_back(milliseconds(subject));
        referenceTimes.push_back(milliseconds(reference));
    }
    state.counters["ms"] = median(subjectTimes);
    state.counters["reference_ms"] = median(referenceTimes);
    state.counters["ratio"] = state.counters["ms"] / state.counters["reference_ms"];
}

} // namespace velmora::bench
