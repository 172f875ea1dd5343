#pragma once
/// `SavesManager` ("saves manager"): the one way the game reads and writes saved creatures. It
/// keeps the current save slot (1 single player, 2 multiplayer), the current planet id of that
/// slot, a one-creature cache, and the account ledger. Each creature is stored as its record bytes
/// under "C." + planet id in the slot's preference document.
///
/// At this boundary a creature is its record bytes; the record type itself is read and written
/// by the creature model. Main thread only, except where noted.

#include "storage/prefs/player_prefs.h"
#include "storage/saves/account_ledger.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vantrel {

class SavesManager {
public:
    SavesManager() = delete;

    static constexpr int DefaultSave = 0;
    static constexpr int SingleGameSave = 1;
    static constexpr int MultiplayerSave = 2;
    static constexpr int maxCountCreature = 100;
    static constexpr int nowActiveVersion = 3;
    static constexpr std::string_view CreatureString = "C.";
    static constexpr std::string_view CreatureStringSingle = "Creature.Singleplayer.";
    static constexpr std::string_view CreatureStringMulti = "Creature.Multiplayer.";
    static constexpr int startDnk = 10;
    static constexpr int multiplayerStartDnk = 20;
    static constexpr int planetTemp = 0;

    /// Where a DNA gain came from, for the multiplayer breakdown of the ledger.
    enum class DnaSource : std::uint8_t { Food = 0, RewardedVideo = 1, Balance = 2 };

    // ---- Slot and planet
    static int SaveFile();
    static bool IsMultiplayer();
    static bool IsLibrary(std::int32_t planet);
    static void SetTypeGame(int type);
    static std::int32_t GetPlanet();
    static void SetPlanet0101(std::int32_t planet0);
    static std::int32_t GetPlanetToNewCreature();
    static void ForceSave();

    // ---- Creature records
    static std::string KeyOf(std::int32_t planet);
    static bool HasCreature(std::int32_t planet);
    /// The planet's record bytes through the one-creature cache; empty when the slot has none
    /// (the caller then uses the default new creature).
    static std::vector<std::uint8_t> LoadCreatureRecord(std::int32_t planet, bool force);
    /// Stores a record under `planet` and asks for the slot document to be stored. The cache of
    /// that planet takes the stored record, so a later read never sees an older one.
    static void SaveCreatue(std::span<const std::uint8_t> toSave, std::int32_t planet);
    /// The full save of a creature: the record, the cloud copy and the whole ledger.
    static void SaveCreatureEverywhere(std::span<const std::uint8_t> record, std::int32_t planet);
    static void DeleteCreature(std::int32_t planet);
    static std::vector<MyFramework::StoredCreatureRecord> GetAllCreatureRecords(int saveFile);
    static int GetCountAllLibraryCreature(int saveFile);

    // ---- DNA and totals
    /// Books a gain on the ledger once the creature's new total is known: in the multiplayer slot
    /// the breakdown by source and level, and in both the mode's best total.
    static void BookDnaGain(std::int32_t newTotalDnk, std::int32_t creatureLevel, std::int32_t deltaDNA, DnaSource type0,
                            std::uint8_t type1);
    static std::int32_t GetMaxTotalDnk(int saveFile);
    /// The creature's total minus the best one, grouped by threes with a blank: "1 234 567".
    static std::string GetNeedTotalDnk(std::optional<std::int32_t> maxTotal, std::optional<std::int32_t> total);

    // ---- Ledger, time, periodic save
    static MainData& mainData();
    /// Replaces the live ledger (the lobby's copy, or a fresh one loaded from the documents).
    static void ReplaceMainData(const MainData& ledger);
    static std::int32_t ColculateData();
    /// The save posted to the main thread about once a minute: the current creature while one
    /// is being played, else the ledger.
    static void PeriodicSave(bool playingCreature);
    /// Saves the creature being played (set by the creature model, which can stamp the record).
    static void SetCurrentCreatureSaver(std::function<void()> saver);
    /// Receives every saved or deleted record for the cloud (set by the cloud sync):
    /// (record bytes or empty for a delete, planet, single player).
    static void SetCloudCreatureSink(std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> sink);

    /// For the draws of new creature ids; tests seed it to force collisions.
    static std::mt19937& IdGenerator();
    /// Drops slot, planet and cache (the preference store calls this when it is closed).
    static void ForgetState();
};

}  // namespace vantrel
