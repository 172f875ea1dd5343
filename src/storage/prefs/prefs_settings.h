#pragma once
/// Where and how the preference documents are kept. The app fills this from its options
/// (`--data-dir`, the config file) before the store is first used; tests shorten the timings.

#include "storage/prefs/cipher_settings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace MyFramework {

/// When the writer threads store a changed document. Real (unscaled) time throughout, so a
/// paused game or a stalled frame never holds a save back.
struct WriterTiming {
    std::chrono::milliseconds startDelay{10'000};   // first poll after the thread starts
    std::chrono::milliseconds poll{1'000};          // between polls
    std::chrono::milliseconds spacing{30'000};      // least time between two stores of one document
    std::chrono::milliseconds failurePause{100};    // after a failed cycle
    std::chrono::milliseconds periodicStartDelay{10'000};  // the periodic save thread
    std::chrono::milliseconds periodicInterval{60'000};
};

struct PrefsSettings {
    /// The persistent data folder: document 0's key/value store, documents 1 to 5, the device id.
    std::filesystem::path dataDir;
    /// Names the files of documents 1 to 5 ("<id>.myPlayerPrefs01.xml" ...).
    std::string applicationId = "org.vantrel.game";
    CipherSettings cipher;
    WriterTiming timing;
    /// The platform's device identifier text; empty function: the data folder's own random
    /// 64-bit id (see device_id.h), so two data folders are two players.
    std::function<std::string()> deviceIdentifier;
    /// Runs an action on the main thread at its next frame; the periodic save thread posts
    /// through it. Empty: the framework's main-thread dispatcher.
    std::function<void(std::function<void()>)> postToMainThread;
    /// Whether a single game, or a match with the local player's creature, is running: the
    /// periodic save then saves the current creature, else only the account ledger.
    std::function<bool()> isPlayingCreature;
    /// The game clock in seconds: scaled game time, which stands still while the game is paused
    /// or in the background. The periodic save posts only after it has moved 10 s past the last
    /// post, so a stopped game posts nothing. Empty: the framework's `MyTime::time`.
    std::function<float()> gameTime;
};

/// $XDG_DATA_HOME/vantrel, else ~/.local/share/vantrel, else ./vantrel-data.
std::filesystem::path DefaultDataDir();

}  // namespace MyFramework
