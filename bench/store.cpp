// Server store figures: durable writes a second through one store, for each backend. A write is
// one booking of the server's ledger (journal entry and balance in one transaction that reaches
// the disk before it returns), the kind of write a match's end or a grant makes.
// PostgreSQL is the one named by VANTREL_BENCH_POSTGRES, or else a scratch server started for the
// run (tools/scratch-postgres) and stopped after it.

#include "figures.h"

#include "server/store/server_store.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWrites = 1000;

double WritesPerSecond(server::ServerStore& store) {
    const server::Bytes player{'g', 'p', 'g', '_', 'b'};
    // A first booking outside the timing: the player's ledger row exists from then on.
    store.Book(player, "warm-up", 1, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWrites; ++i) {
        if (store.Book(player, "b" + std::to_string(i), i % 2 == 0 ? 5 : -3, i) != server::BookResult::Booked) {
            throw std::runtime_error("a booking failed");
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return kWrites / seconds;
}

/// A PostgreSQL server for the run: the named one, or a scratch one stopped when this goes.
class BenchPostgres {
public:
    BenchPostgres() {
        if (const char* named = std::getenv("VANTREL_BENCH_POSTGRES"); named != nullptr && *named != '\0') {
            url_ = named;
            return;
        }
        folder_ = (std::filesystem::temp_directory_path() / ("vantrel-bench-pg-" + std::to_string(getpid()))).string();
        const std::string command = std::string(VANTREL_SOURCE_DIR) + "/tools/scratch-postgres start " + folder_;
        if (FILE* output = popen(command.c_str(), "r")) {
            char line[512] = {};
            if (std::fgets(line, sizeof line, output) != nullptr) url_ = line;
            pclose(output);
        }
        while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
    }
    BenchPostgres(const BenchPostgres&) = delete;
    BenchPostgres& operator=(const BenchPostgres&) = delete;
    ~BenchPostgres() {
        if (folder_.empty()) return;
        const std::string command = std::string(VANTREL_SOURCE_DIR) + "/tools/scratch-postgres stop " + folder_;
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "vantrel-bench: the scratch PostgreSQL did not stop\n");
    }
    const std::string& Url() const { return url_; }

private:
    std::string url_;
    std::string folder_;
};

}  // namespace

VANTREL_FIGURE(store_writes_per_s_sqlite) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantrel-bench-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    double figure = 0;
    {
        std::string error;
        auto store = server::OpenServerStore((folder / "server.db").string(), error);
        if (!store) throw std::runtime_error(error);
        figure = WritesPerSecond(*store);
    }
    std::filesystem::remove_all(folder);
    return figure;
}

VANTREL_FIGURE(store_writes_per_s_postgres) {
    BenchPostgres postgres;
    if (postgres.Url().empty()) {
        std::fprintf(stderr, "vantrel-bench: no PostgreSQL server could be started; store_writes_per_s_postgres not measured\n");
        return std::nan("");
    }
    std::string error;
    auto store = server::OpenServerStore(postgres.Url(), error);
    if (!store) {
        std::fprintf(stderr, "vantrel-bench: %s\n", error.c_str());
        return std::nan("");
    }
    return WritesPerSecond(*store);
}
