// vantrel-bench: prints one "name value" line for each figure. Arguments, if any, select the
// figures whose names contain one of them.
#include "figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace bench {
namespace {

struct Entry {
    std::string name;
    FigureFunction function;
    // Stays empty until the figure is first measured, then holds the result for later requests.
    std::optional<double> value;
};

// The list is a static local, built on first call, so a registration that runs before main finds
// it ready whatever the order of initialization between files.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

FigureRegistration::FigureRegistration(const char* name, FigureFunction function) {
    Entries().push_back({name, std::move(function), std::nullopt});
}

// A figure's function may call this for another figure, as creature_step_share does; the stored
// value spares a second measurement. An unknown name gives 0.0.
double Figure(const std::string& name) {
    for (auto& entry : Entries()) {
        if (entry.name != name) continue;
        if (!entry.value) entry.value = entry.function();
        return *entry.value;
    }
    std::fprintf(stderr, "vantrel-bench: no figure named %s\n", name.c_str());
    return 0.0;
}

}  // namespace bench

int main(int argc, char** argv) {
    std::vector<std::string> filters(argv + 1, argv + argc);
    auto wanted = [&](const std::string& name) {
        if (filters.empty()) return true;
        for (const auto& filter : filters)
            if (name.find(filter) != std::string::npos) return true;
        return false;
    };
    for (auto& entry : bench::Entries()) {
        if (!wanted(entry.name)) continue;
        double value = bench::Figure(entry.name);
        std::printf("%s %.6g\n", entry.name.c_str(), value);
        // Flushed per figure, so finished results survive in a pipe if a later figure aborts.
        std::fflush(stdout);
    }
    return 0;
}
