#pragma once
/// The wiring between the layers, done once when a program starts: where the data lives, how
/// the preference documents are kept and enciphered, the log level, and what the framework
/// manager calls in the storage layer and the renderer. The lower layers declare these hooks;
/// only this file knows all of them. Main thread.

#include "app/common/options.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

/// Options of the stored data that a config file may override.
struct StorageOptions {
    std::string applicationId = "org.vantrel.game";
    std::string prefsKey;  ///< 16 hex digits; empty: the key every existing save was written with
    std::string prefsIv;   ///< 16 hex digits; empty: the built-in initialisation vector
    /// The games-service account's folder; empty: "games-account" in the data folder.
    std::string gamesAccount;
    /// The cloud-save servers, numeric IPs (port 42992) in fall-over order; empty: the defaults.
    std::vector<std::string> cloudServers;
    /// How the gallery's permission stands at start: granted, ask, settings or denied.
    std::string galleryPermission = "granted";
};

/// Registers --app-id, --prefs-key, --prefs-iv, --games-account, --cloud-server and --gallery-permission.
void AddStorageOptions(CLI::App& app, StorageOptions& options);

/// Sets up the data folder, the preference store, the log level and the framework services,
/// then installs the looks: `SetUpGameServices` and `InstallGameLooks` in one.
/// Throws std::runtime_error with one line when an option cannot be used.
void SetUpGame(const CommonOptions& common, const StorageOptions& storage);
/// The first half: everything but the looks (quick; the window's stored shape is known after it).
void SetUpGameServices(const CommonOptions& common, const StorageOptions& storage);
/// The second half: what creatures are built and drawn with (their skins take a moment, so the
/// game shows its window first).
void InstallGameLooks();

/// Adds the framework manager object, which every scene carries, to a scene being built, and the
/// font loader, which runs in whichever scene comes first.
void AddFrameworkManager(engine::World& world);
/// The framework manager alone, for a server: it draws no text, so it loads no fonts.
void AddServerFrameworkManager(engine::World& world);

}  // namespace app
