#pragma once
/// The benchmark's figures. Each file in bench/ registers its figures with `VANTREL_FIGURE`;
/// vantrel-bench runs them in file order and prints one "name value" line each. A figure may
/// read another one that ran before it (ratios to `frame_ms_reference`) through `Figure`.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using FigureFunction = std::function<double()>;

struct FigureRegistration {
    FigureRegistration(const char* name, FigureFunction function);
};

/// The value of a figure measured earlier in this run (measured now if it has not run yet).
double Figure(const std::string& name);

/// One batch of `frame_ms_reference`'s frame, in milliseconds a frame, drawn in the benchmark's
/// offscreen window (0 without one). A figure that draws its own frames measures them in turn with
/// these batches, so that both see the machine under the same load.
double ReferenceBatchMilliseconds();

/// Milliseconds per call of `step`, over `count` calls in a row.
template <class Step>
double MillisecondsPerCall(int count, Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / count;
}

/// This thread's processor time in milliseconds.
inline double ThreadProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

/// The middle value of `values`, which holds at least one (of an even count, the upper middle).
inline double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace bench

#define VANTREL_FIGURE_CONCAT2(a, b) a##b
#define VANTREL_FIGURE_CONCAT(a, b) VANTREL_FIGURE_CONCAT2(a, b)
#define VANTREL_FIGURE(name)                                                              \
    static double VANTREL_FIGURE_CONCAT(Figure_, name)();                                 \
    static const ::bench::FigureRegistration VANTREL_FIGURE_CONCAT(registration_, name){ \
        #name, &VANTREL_FIGURE_CONCAT(Figure_, name)};                                    \
    static double VANTREL_FIGURE_CONCAT(Figure_, name)()
