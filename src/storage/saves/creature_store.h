#pragma once
/// `SavesManager` ("saves manager"): the one way the game reads and writes saved creatures. It
/// keeps the current save slot (1 single player, 2 multiplayer), the current planet id of that
/// slot, a one-creature cache, and the account ledger. Each creature is stored as its record bytes
/// under "C." + planet id in the slot's preference document.
///
/// Reading a creature through the store replaces its one cached creature: code that changes a
/// creature saves it before it reads another planet's. Saving a planet's creature refreshes that
/// planet's cached copy. Main thread only.

#include "creature/model/achievements.h"
#include "creature/model/creature_record.h"
#include "creature/scene/part_catalogue_store.h"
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
    /// Where a planet's stored record that could not be read is kept aside, as it stood, when the
    /// default creature takes its place ("C." + planet + ".unreadable"; never read as a record).
    static std::string UnreadableKeyOf(std::int32_t planet);
    static bool HasCreature(std::int32_t planet);
    /// The planet's creature through the one-creature cache: its stored record, or the default
    /// new creature when the slot has none or its record is unreadable. The reference stays
    /// valid until another planet's creature is read.
    static Creature& LoadCreature(std::int32_t planet, bool force);
    /// Drops every unsaved change of the cache by reading the planet's creature again.
    static void ReLoadCreature(std::int32_t planet);
    /// The full save of a creature under `planet`: its version-3 record, the cloud copy and the
    /// whole ledger; the cached copy of that planet becomes this creature.
    static void SaveCreatue(Creature& creature, std::int32_t planet);
    /// Stores a record under `planet` and asks for the slot document to be stored; a cached copy
    /// of that planet is dropped, so the next read sees the stored record. No cloud copy.
    static void SaveCreatue(std::span<const std::uint8_t> toSave, std::int32_t planet);
    /// Stamps and saves the current planet's creature (before scene changes, at quit, ...).
    static void SaveNowCreature();
    static void DeleteCreature(std::int32_t planet);
    static std::vector<std::uint8_t> GetBytesCreature(std::int32_t planet);
    /// Every readable creature of a slot, in document order. A record of an older version is
    /// converted and stored back into that slot's document.
    static std::vector<Creature> GetAllCreature(int saveFile);
    static std::vector<MyFramework::StoredCreatureRecord> GetAllCreatureRecords(int saveFile);
    static int GetCountAllLibraryCreature(int saveFile);

    // ---- Accessors of one planet's creature (through the cache; the setters store nothing)
    static std::string GetNameCreature(std::int32_t planet);
    static std::int32_t GetTimePlanet(std::int32_t planet);
    static void UpdateTimePlanet(std::int32_t planet);
    static std::int32_t GetLevelRedactor(std::int32_t planet);
    static void SetLevelRedactor(std::int32_t value, std::int32_t planet);
    static std::int32_t GetLevel(std::int32_t planet);
    /// Keeps the low 8 bits: 300 is stored as 44.
    static void SetLevel(std::int32_t value, std::int32_t planet);
    static std::int32_t GetExp(std::int32_t planet);
    static void SetExp(std::int32_t value, std::int32_t planet);
    static std::int32_t GetLevelStatistic(Achievements i, std::int32_t planet);
    static void SetLevelStatistic(Achievements i, std::int32_t value, std::int32_t planet);
    static std::int32_t GetExpStatistic(Achievements i, std::int32_t planet);
    static void SetExpStatistic(Achievements i, std::int32_t value, std::int32_t planet);
    static std::int32_t GetDNKStatistic(std::int32_t planet);
    static void SetTelo(const TeloParameters& telo, std::int32_t planet);
    static void SetChasts(const std::vector<ChastParameters>& chasts, std::int32_t planet);
    /// The store behind the achievement counters of the creature statistics.
    static AchievementStore& AchievementCounters();
    /// The store through which a scene's part catalogue reads the player's files.
    static PartCatalogueStore& CatalogueStore();

    // ---- DNA and totals
    /// Books DNA on a creature (memory only; the caller saves it): a `deltaDNA` of 0 or less
    /// sets the DNA to `newDna`; a gain is booked only while the creature may play fully, and
    /// then feeds the ledger (below).
    static void AddDNKCreature(Creature& creature, std::int32_t newDna, std::int32_t deltaDNA, DnaSource type0,
                               std::uint8_t type1, bool forceGetTotal);
    static void AddDNKCreature(std::int32_t planet, std::int32_t newDna, std::int32_t deltaDNA, DnaSource type0,
                               std::uint8_t type1, bool forceGetTotal);
    /// Of the creatures that may play fully, the first with the greatest total; none when empty.
    static std::optional<Creature> GetMaxTotalDnkCreature();
    static bool CanFullPlayNowCreature();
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
    /// Receives every saved or deleted record for the cloud (set by the cloud sync):
    /// (record bytes or empty for a delete, planet, single player).
    static void SetCloudCreatureSink(std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> sink);

    /// What the store asks of the cloud sync about creatures held in the cloud (set by it; while
    /// unset there are none): a planet's cloud record, every cached cloud creature of a slot, and
    /// the upload of a local record the cloud lacks.
    struct CloudCopies {
        std::function<std::optional<std::vector<std::uint8_t>>(std::int32_t planet, bool isSingle)> load;
        std::function<std::vector<Creature>(bool isSingle)> all;
        std::function<void(std::span<const std::uint8_t> record, std::int32_t planet, bool isSingle)> upload;
    };
    static void SetCloudCopies(CloudCopies copies);

    /// Replaces the uniform draw of new creature ids (1 to 999999); empty restores the default.
    static void SetIdDraw(std::function<std::int32_t()> draw);
    /// Drops slot, planet and cache (the preference store calls this when it is closed).
    static void ForgetState();
};

}  // namespace vantrel
