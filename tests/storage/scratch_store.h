#pragma once
// A preference store in a scratch data folder of its own, with writer timings short enough for
// tests. Each test runs in its own process, so the store's process-wide state starts fresh.

#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace storage_test {

inline std::filesystem::path ScratchFolder(const std::string& name) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  ("vantrel-" + name + "-" + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline MyFramework::PrefsSettings FastSettings(const std::filesystem::path& dataDir, std::string deviceId = "300") {
    MyFramework::PrefsSettings settings;
    settings.dataDir = dataDir;
    settings.timing.startDelay = std::chrono::milliseconds(0);
    settings.timing.poll = std::chrono::milliseconds(5);
    settings.timing.spacing = std::chrono::milliseconds(0);
    settings.timing.failurePause = std::chrono::milliseconds(1);
    if (!deviceId.empty()) settings.deviceIdentifier = [deviceId] { return deviceId; };
    return settings;
}

/// Opens the store in a scratch folder; closing it at the end stores every document.
class ScratchStore : public testing::Test {
protected:
    void SetUp() override {
        folder = ScratchFolder("prefs");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());  // creatures need the catalogue
        MyFramework::MyPlayerPrefs::Configure(FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
    }
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    /// Closes and opens the store again, as a restart of the game would.
    void Restart() {
        MyFramework::MyPlayerPrefs::Close();
        MyFramework::MyPlayerPrefs::Configure(FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
    }

    std::filesystem::path folder;
};

}  // namespace storage_test
