// Storage figures: how long storing a full save slot takes on its writer thread, and how long a
// creature picture takes to make.

#include "figures.h"

#include "platform/picture/png_codec.h"
#include "storage/library/library_picture.h"
#include "storage/prefs/player_prefs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr int kCreatures = 100;
constexpr std::size_t kRecordBytes = 1200;  // a creature with a dozen parts and their materials
constexpr int kRuns = 7;

std::vector<std::uint8_t> RecordBytes(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> record(kRecordBytes);
    for (auto& b : record) b = static_cast<std::uint8_t>(random() % 64);  // mostly small values, as records hold
    return record;
}

template <typename Work>
double MedianMs(Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

VANTREL_FIGURE(document_write_ms) {
    using MyFramework::MyPlayerPrefs;
    const auto folder = std::filesystem::temp_directory_path() / ("vantrel-bench-storage-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    MyFramework::PrefsSettings settings;
    settings.dataDir = folder;
    settings.deviceIdentifier = [] { return std::string("300"); };
    settings.timing.startDelay = std::chrono::hours(1);  // the writer threads stay out of the measurement
    MyPlayerPrefs::Configure(settings);
    MyPlayerPrefs::Load();
    for (int planet = 1; planet <= kCreatures; ++planet) {
        MyPlayerPrefs::SetCreature(1, "C." + std::to_string(planet), RecordBytes(static_cast<unsigned>(planet)));
    }
    const double ms = MedianMs([] { MyPlayerPrefs::Document(1).SaveAction(); });
    MyPlayerPrefs::Close();
    std::filesystem::remove_all(folder);
    return ms;
}

VANTREL_FIGURE(picture_encode_ms) {
    const auto record = RecordBytes(7);
    return MedianMs([&] {
        const auto picture = vantrel::MakeCreaturePicture(record, vantrel::kCreaturePictureSide);
        const auto file = platform::EncodePng(picture);
        if (file.empty()) throw std::runtime_error("picture not encoded");
    });
}
