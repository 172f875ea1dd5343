#pragma once
/// What a scene's part catalogue (`ChastiTelaScene`) reads from the player's files: the preference
/// documents, the account ledger and the current creature's levels. The save layer fills it in
/// (`SavesManager::CatalogueStore`) and the app installs it at start with
/// `ChastiTelaScene::SetStore`. Without one, or while it says the files are not set up (the data
/// tool, test worlds), the catalogue leaves the player's files alone. Main thread only.

#include <cstdint>
#include <string_view>

namespace vantrel {

class PartCatalogueStore {
public:
    /// The current planet's creature: the level last acknowledged in the editor and its level.
    struct Levels {
        std::int32_t editor = 1;
        std::int32_t creature = 1;
    };

    virtual ~PartCatalogueStore() = default;
    /// The player's files are set up for this run.
    virtual bool Configured() = 0;
    /// Loads the preference documents; once loaded, further calls change nothing.
    virtual void LoadPreferences() = 0;
    /// A preference is stored under `key`.
    virtual bool HasPreference(std::string_view key) = 0;
    /// Loads the account ledger.
    virtual void LoadLedger() = 0;
    virtual Levels CurrentLevels() = 0;
};

}  // namespace vantrel
