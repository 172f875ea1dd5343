/*
 * Keeps the creatures of the current save slot and the account ledger behind static functions that
 * share one state object. `LoadCreature` is the way in: it fills a cache of one creature,
 * reconciling the stored record with a cloud copy, and the accessors then read and change that
 * cached creature in memory. Nothing they change is stored until one of the save functions encodes
 * it, writes the record and passes it to the cloud. `SetTypeGame` must select the slot first,
 * because keys, planet ids and cloud calls depend on it.
 */
#include "storage/saves/creature_store.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "platform/log/log_sink.h"
#include "storage/saves/save_stamp.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;

// After this many random draws have hit taken ids, `GetPlanetToNewCreature` counts upwards
// instead.
constexpr int kNewIdAttempts = 100;
constexpr std::int32_t kLargestRandomId = 999999;

struct StoreState {
    int saveFile = SavesManager::DefaultSave;
    // Zero means "not read yet" and makes `GetPlanet` ask the ledger.
    std::int32_t nowPlanet = 0;
    std::optional<Creature> nowCreature;  // identified by its own planet field
    std::unique_ptr<MainData> ledger = std::make_unique<MainData>();
    /// Replaced ledgers stay alive: code that still holds one keeps working on it.
    std::vector<std::unique_ptr<MainData>> retiredLedgers;
    /// While `GetAllCreature` reads a slot, the slot that converted records go back to.
    int conversionSlot = SavesManager::DefaultSave;
    // Receives each saved record, its planet and whether the game is single-player; an empty
    // record stands for a deletion.
    std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> cloudSink;
    // Callbacks for reading cloud copies and sending records up; each may be empty and is tested
    // before it is called.
    SavesManager::CloudCopies cloud;
    std::mt19937 generator{std::random_device{}()};
    // Replaces the random generator for new ids when set.
    std::function<std::int32_t()> idDraw;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// The last argument is true in every slot but the multiplayer one. Without a sink the call does
// nothing.
void ShareWithCloud(std::span<const std::uint8_t> record, std::int32_t planet) {
    if (State().cloudSink) State().cloudSink(record, planet, !SavesManager::IsMultiplayer());
}

bool Taken(const std::vector<MyFramework::StoredCreatureRecord>& records, std::int32_t id) {
    return std::any_of(records.begin(), records.end(), [id](const auto& r) { return r.planet == id; });
}

}  // namespace

int SavesManager::SaveFile() { return State().saveFile; }
bool SavesManager::IsMultiplayer() { return State().saveFile == MultiplayerSave; }
// Negative ids match the sign that `GetPlanetToNewCreature` gives new creatures outside
// multiplayer.
bool SavesManager::IsLibrary(std::int32_t planet) { return State().saveFile == SingleGameSave && planet < 0; }

void SavesManager::SetTypeGame(int type) {
    // Passed on even when the slot is unchanged, before the early return, so the preferences
    // always hear of the choice.
    MyPlayerPrefs::ChangeSaveFile(type);
    auto& state = State();
    if (type == state.saveFile) return;
    // Stores the slot being left while `saveFile` still names it.
    if (state.saveFile != DefaultSave) MyPlayerPrefs::ForceSave(state.saveFile);
    // Cleared before the switch so that `GetPlanet` below reads the new slot's planet from the
    // ledger.
    state.nowPlanet = 0;
    state.saveFile = type;
    GetPlanet();
    // The same planet id can belong to a different creature in another slot, so the cached one
    // must not survive the switch.
    state.nowCreature.reset();
}

std::int32_t SavesManager::GetPlanet() {
    auto& state = State();
    // While the ledger itself holds 0, each call asks it again.
    if (state.nowPlanet == 0) state.nowPlanet = state.ledger->GetPlanet(state.saveFile);
    return state.nowPlanet;
}

void SavesManager::SetPlanet0101(std::int32_t planet0) {
    auto& state = State();
    // An unchanged planet costs no write. The cached creature may stay either way, since
    // `LoadCreature` compares its id before using it.
    if (planet0 == state.nowPlanet) return;
    state.nowPlanet = planet0;
    state.ledger->SetPlanet(planet0, state.saveFile);
    ForceSave();
}

// Returns an id unused among the slot's local records, positive in multiplayer and negative
// otherwise. Nothing reserves it: it counts as taken only once a record is saved under it.
std::int32_t SavesManager::GetPlanetToNewCreature() {
    const auto taken = GetAllCreatureRecords(State().saveFile);
    const std::int32_t sign = IsMultiplayer() ? 1 : -1;
    std::uniform_int_distribution<std::int32_t> uniform(1, kLargestRandomId);
    auto& state = State();
    for (int attempt = 0; attempt < kNewIdAttempts; ++attempt) {
        const std::int32_t candidate = sign * (state.idDraw ? state.idDraw() : uniform(state.generator));
        if (!Taken(taken, candidate)) return candidate;
    }
    // Finds the lowest free number. With -1 and -2 taken in single-player it returns -3. The list
    // of records is finite, so the loop ends.
    for (std::int32_t n = 1;; ++n) {
        if (!Taken(taken, sign * n)) return sign * n;
    }
}

void SavesManager::ForceSave() { MyPlayerPrefs::ForceSave(State().saveFile); }

std::string SavesManager::KeyOf(std::int32_t planet) { return std::string(CreatureString) + std::to_string(planet); }

std::string SavesManager::UnreadableKeyOf(std::int32_t planet) { return KeyOf(planet) + ".unreadable"; }

// The cloud is asked only when the slot has no record. A cloud answer with no bytes still counts
// here; `ReconciledCreature` then falls back to the default creature.
bool SavesManager::HasCreature(std::int32_t planet) {
    if (MyPlayerPrefs::HasKeyFromFile(KeyOf(planet))) return true;
    return State().cloud.load && State().cloud.load(planet, !IsMultiplayer()).has_value();
}

namespace {

const ChastiTela& Catalogue() { return ChastiTela::Current(); }

void StoreConvertedCreature(const Creature& creature, std::int32_t planet) {
    // During `GetAllCreature` the record goes to the slot being read, which need not be the
    // current one. `DefaultSave` means that no such read is running.
    const int slot = State().conversionSlot != SavesManager::DefaultSave ? State().conversionSlot : SavesManager::SaveFile();
    // Encoding works on a copy, so the caller's creature stays as it was.
    Creature copy = creature;
    const auto bytes = creature_bytes::ToArray(copy, static_cast<std::uint8_t>(SavesManager::nowActiveVersion), ChastiTela::Current());
    MyPlayerPrefs::SetCreature(slot, SavesManager::KeyOf(planet), bytes);
    MyPlayerPrefs::ForceSave(slot);
    auto& cached = State().nowCreature;
    // The cached creature predates the conversion; dropping it makes the next load read the new
    // record. A conversion in another slot leaves it alone.
    if (slot == SavesManager::SaveFile() && cached && cached->planet == planet) cached.reset();
}


/// Keeps a stored record the game cannot read under its aside key and stores the document, so
/// that the default creature saved in its place later does not destroy the player's bytes.
void KeepUnreadableRecord(std::int32_t planet, std::string_view why) {
    const std::string key = SavesManager::KeyOf(planet);
    const std::string aside = SavesManager::UnreadableKeyOf(planet);
    // When nothing was put aside there is nothing new to store or to report.
    if (!MyPlayerPrefs::KeepCreatureAside(key, aside)) return;
    MyPlayerPrefs::ForceSave(SavesManager::SaveFile());
    platform::LogWarning("saves", "creature " + std::to_string(planet) + " unreadable (" + std::string(why) +
                                      "); its bytes are kept under " + aside + " and the default creature stands in");
}

/// The local record of a planet in the current slot, parsed; the default creature when it is
/// absent or unreadable (then the unreadable record is kept aside).
Creature ReadStoredCreature(std::int32_t planet) {
    // An empty result means there is no usable record; a parse error further down ends the same
    // way, with the bytes kept aside and the default creature returned.
    const auto bytes = MyPlayerPrefs::GetCreatureRecord(SavesManager::KeyOf(planet));
    if (bytes.empty()) {
        KeepUnreadableRecord(planet, "not byte text");
    } else {
        try {
            return creature_bytes::FromArray(bytes, planet, false, true, Catalogue());
        } catch (const std::exception& error) {
            KeepUnreadableRecord(planet, error.what());
        }
    }
    return Creature::GetSimpleCreature(planet, SavesManager::IsMultiplayer());
}

/// The planet's creature from its local record and its cloud copy: the one `GetPriority` picks
/// when both exist; a local-only record goes up to the cloud as it stands, and a cloud-only one is
/// written into the slot. The default creature when neither reads.
Creature ReconciledCreature(std::int32_t planet) {
    const bool isSingle = !SavesManager::IsMultiplayer();
    const auto& cloud = State().cloud;
    std::optional<Creature> chosen;
    // Anything thrown by a cloud callback or a store call ends in a log entry and the default
    // creature, so loading still returns one.
    try {
        std::optional<Creature> cloudCopy;
        std::optional<std::vector<std::uint8_t>> cloudBytes = cloud.load ? cloud.load(planet, isSingle) : std::nullopt;
        if (cloudBytes && !cloudBytes->empty()) {
            // A cloud copy that does not parse is logged and treated as absent; the local record
            // can still be used.
            try {
                cloudCopy = creature_bytes::FromArray(*cloudBytes, planet, false, true, Catalogue());
            } catch (const std::exception& error) {
                platform::LogWarning("saves",
                                     "the cloud copy of creature " + std::to_string(planet) + " does not read: " + error.what());
            }
        }
        std::optional<Creature> localCopy;
        const bool hasLocal = MyPlayerPrefs::HasKeyFromFile(SavesManager::KeyOf(planet));
        const auto localBytes = hasLocal ? MyPlayerPrefs::GetCreatureRecord(SavesManager::KeyOf(planet))
                                         : std::vector<std::uint8_t>{};
        // With a readable cloud copy, an empty local record is skipped, and one that fails to
        // parse is dropped below, so the cloud copy wins in both cases.
        if (hasLocal && (!cloudCopy || !localBytes.empty())) {
            // An unreadable local record is kept aside only when no cloud copy stands in for it.
            if (!cloudCopy) return ReadStoredCreature(planet);
            try {
                localCopy = creature_bytes::FromArray(localBytes, planet, false, true, Catalogue());
            } catch (const std::exception&) {
                localCopy.reset();
            }
        }
        if (localCopy && cloudCopy) {
            // Only an explicit `Cloud` answer discards the local copy; any other result keeps it.
            if (Creature::GetPriority(*localCopy, *cloudCopy) == Creature::CreaturePriority::Cloud) {
                localCopy.reset();
            } else {
                cloudCopy.reset();
            }
        }
        // At most one copy is left here. The winner's original bytes, not a fresh encoding, go to
        // the other side.
        if (localCopy) {
            chosen = localCopy;
            if (cloud.upload) cloud.upload(localBytes, planet, isSingle);
        } else if (cloudCopy) {
            chosen = cloudCopy;
            // Overwrites the slot's record and stores it, so the next start finds the chosen
            // creature even without the cloud.
            MyPlayerPrefs::SetCreature(SavesManager::KeyOf(planet), *cloudBytes);
            SavesManager::ForceSave();
        }
    } catch (const std::exception& error) {
        platform::LogWarning("saves", "creature " + std::to_string(planet) + ": " + error.what());
    }
    if (chosen) return *chosen;
    return Creature::GetSimpleCreature(planet, SavesManager::IsMultiplayer());
}

}  // namespace

// Returns a reference into the one-creature cache. Loading another planet overwrites that
// creature, and a save, delete or slot switch can destroy it, so callers should fetch it again
// afterwards. With `force`, unsaved changes are discarded and the record is read anew.
Creature& SavesManager::LoadCreature(std::int32_t planet, bool force) {
    auto& state = State();
    if (!force && state.nowCreature && state.nowCreature->planet == planet) return *state.nowCreature;
    state.nowCreature = HasCreature(planet) ? ReconciledCreature(planet) : Creature::GetSimpleCreature(planet, IsMultiplayer());
    // The cache is recognised by this field, so it is set to the requested id whatever the source
    // left in it.
    state.nowCreature->planet = planet;
    return *state.nowCreature;
}

void SavesManager::ReLoadCreature(std::int32_t planet) { LoadCreature(planet, true); }

void SavesManager::SaveCreatue(Creature& creature, std::int32_t planet) {
    // Encoded before anything is written: if encoding throws, the stored record and the cache are
    // unchanged.
    const auto bytes = creature_bytes::ToArray(creature, static_cast<std::uint8_t>(nowActiveVersion), Catalogue());
    Creature saved = creature;  // `creature` may be the cache itself, which the byte save drops
    SaveCreatue(bytes, planet);
    ShareWithCloud(bytes, planet);
    State().ledger->SaveToCloud();
    // The saved copy becomes the cache if it is the current planet's creature or if the cache is
    // empty. Saving some other planet's creature therefore does not push out the one in use.
    if (planet == State().nowPlanet || !State().nowCreature) {
        saved.planet = planet;
        State().nowCreature = std::move(saved);
    }
}

// Writes the bytes as given, without decoding them or sharing them with the cloud; the overload
// above adds the sharing. The cached creature of that planet is dropped so that the next load
// reflects these bytes.
void SavesManager::SaveCreatue(std::span<const std::uint8_t> toSave, std::int32_t planet) {
    MyPlayerPrefs::SetCreature(KeyOf(planet), toSave);
    ForceSave();
    auto& cached = State().nowCreature;
    if (cached && cached->planet == planet) cached.reset();
}

// Saves the current planet's creature if it exists locally or in the cloud. Otherwise it writes
// nothing and resets the cached creature, keeping its name but no other change.
void SavesManager::SaveNowCreature() {
    const std::int32_t planet = GetPlanet();
    if (!HasCreature(planet)) {
        // The planet's starting creature again, but under the name it was already shown with:
        // every scene change passes here, and a new planet's creature has one name.
        auto& cached = State().nowCreature;
        // Copied out before the assignment below replaces the creature that holds the name.
        const std::optional<std::string> shownName = cached && cached->planet == planet
                                                         ? std::optional<std::string>(cached->name())
                                                         : std::nullopt;
        cached = Creature::GetSimpleCreature(planet, IsMultiplayer());
        cached->planet = planet;
        if (shownName) cached->set_name(*shownName);
        return;
    }
    // Not forced, so changes made through the accessors are still in the cached creature and get
    // saved.
    Creature& creature = LoadCreature(planet, false);
    creature.statistic.lastTime = ColculateData();
    SaveCreatue(creature, planet);
    // Fills the cache from the record just written, without asking the cloud again, so play
    // continues with what a reload would read.
    State().nowCreature = ReadStoredCreature(planet);
}

void SavesManager::DeleteCreature(std::int32_t planet) {
    MyPlayerPrefs::DeleteKeyFromFile(KeyOf(planet));
    // The empty record tells the cloud side that the creature is gone.
    ShareWithCloud({}, planet);
    ForceSave();
    auto& cached = State().nowCreature;
    if (cached && cached->planet == planet) cached.reset();
}

std::vector<std::uint8_t> SavesManager::GetBytesCreature(std::int32_t planet) {
    // Encodes the cached creature, so unsaved changes are included.
    return creature_bytes::ToArray(LoadCreature(planet, false), static_cast<std::uint8_t>(nowActiveVersion), Catalogue());
}

std::vector<Creature> SavesManager::GetAllCreature(int saveFile) {
    auto& state = State();
    // Put back after the loop, so that a later conversion outside this function goes to the slot
    // it would have used before.
    const int previousSlot = state.conversionSlot;
    state.conversionSlot = saveFile;  // a record converted while reading goes back where it came from
    creature_bytes::SetSaveCreature(StoreConvertedCreature);
    std::vector<Creature> creatures;
    for (const auto& record : GetAllCreatureRecords(saveFile)) {
        // Caught per record: one that does not parse is logged and left out, and the rest of the
        // list still loads.
        try {
            creatures.push_back(creature_bytes::FromArray(record.bytes, record.planet, true, false, Catalogue()));
        } catch (const std::exception& error) {
            platform::LogWarning("saves", "creature " + std::to_string(record.planet) + " skipped: " + error.what());
        }
    }
    state.conversionSlot = previousSlot;
    if (!state.cloud.all) return creatures;

    // The cloud's creatures of that slot: a newer cloud copy takes a local one's place, a local
    // creature the cloud lacks goes up, and a cloud-only one is written into the slot.
    const bool isSingle = saveFile == SingleGameSave;
    std::vector<Creature> cloudCreatures = state.cloud.all(isSingle);
    platform::LogInfo("saves", "cloudCreatures " + std::to_string(cloudCreatures.size()));
    auto findCloud = [&cloudCreatures](std::int32_t planet) {
        return std::find_if(cloudCreatures.begin(), cloudCreatures.end(),
                            [planet](const Creature& c) { return c.planet == planet; });
    };
    for (Creature& local : creatures) {
        const auto cloudCopy = findCloud(local.planet);
        if (cloudCopy != cloudCreatures.end()) {
            // Replaces the entry in the returned list; the slot's own record is not rewritten
            // here.
            if (Creature::GetPriority(local, *cloudCopy) == Creature::CreaturePriority::Cloud) local = *cloudCopy;
            continue;
        }
        if (state.cloud.upload) {
            const auto bytes = creature_bytes::ToArray(local, static_cast<std::uint8_t>(nowActiveVersion), Catalogue());
            state.cloud.upload(bytes, local.planet, isSingle);
        }
    }
    for (Creature& cloudOnly : cloudCreatures) {
        // Tested against the growing result, so a planet that appears twice in the cloud list is
        // added once.
        const bool known = std::any_of(creatures.begin(), creatures.end(),
                                       [&](const Creature& c) { return c.planet == cloudOnly.planet; });
        if (known) continue;
        MyPlayerPrefs::SetCreature(saveFile, KeyOf(cloudOnly.planet),
                                   creature_bytes::ToArray(cloudOnly, static_cast<std::uint8_t>(nowActiveVersion), Catalogue()));
        creatures.push_back(cloudOnly);
    }
    return creatures;
}

std::vector<MyFramework::StoredCreatureRecord> SavesManager::GetAllCreatureRecords(int saveFile) {
    return MyPlayerPrefs::GetAllCreatureRecords(saveFile);
}

int SavesManager::GetCountAllLibraryCreature(int saveFile) {
    const auto records = GetAllCreatureRecords(saveFile);
    // In multiplayer every record counts. In single-player only negative ids do: records -4, -9
    // and 1 give 2.
    if (IsMultiplayer()) return static_cast<int>(records.size());
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return IsLibrary(r.planet); }));
}

void SavesManager::BookDnaGain(std::int32_t newTotalDnk, std::int32_t creatureLevel, std::int32_t deltaDNA,
                               DnaSource type0, std::uint8_t type1) {
    auto& ledger = *State().ledger;
    const int slot = State().saveFile;
    // A gain is booked only when it sets a new best total. With a best of 500, a new total of 480
    // changes neither the total nor the breakdown.
    if (newTotalDnk <= GetMaxTotalDnk(slot)) return;
    if (IsMultiplayer()) {
        // The cloud client may read the ledger on another thread, so the array change and its
        // write happen under the lock.
        std::lock_guard guard(ledger.lockObject);
        // Checked before `level` is used as an index; a negative level would turn into a huge one.
        // A gain that fits no branch still raises the total below.
        const bool levelFits = creatureLevel >= 0 && creatureLevel < static_cast<std::int32_t>(MainData::kLevelCount);
        const auto level = static_cast<std::size_t>(creatureLevel);
        if (type0 == DnaSource::Food && levelFits) {
            ledger.dataD[level] += deltaDNA;
            // Counts the food gains at this level, while `dataD` adds up their amounts.
            ledger.dataC[level] += 1;
            SaveArray(slot, "dataD", ledger.dataD);
            SaveArray(slot, kDataCKey, ledger.dataC);
        } else if (type0 == DnaSource::RewardedVideo && levelFits) {
            ledger.dataDD[level] += deltaDNA;
            SaveArray(slot, "dataDD", ledger.dataDD);
        } else if (type0 == DnaSource::Balance && type1 < MainData::kSmallCount) {
            ledger.dataB[type1] += deltaDNA;
            SaveArray(slot, "dataB", ledger.dataB);
        }
    }
    ledger.SetNewTotal(newTotalDnk, slot);
}

std::int32_t SavesManager::GetMaxTotalDnk(int saveFile) { return State().ledger->GetTotal(saveFile); }

std::string SavesManager::GetNeedTotalDnk(std::optional<std::int32_t> maxTotal, std::optional<std::int32_t> total) {
    if (!total) return "0";
    // Computed in 64 bits, since the difference of two ints may not fit in one.
    const std::int64_t value = static_cast<std::int64_t>(*total) - (maxTotal ? *maxTotal : 0);
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before each digit that has a multiple of three digits from it to the end:
        // 1234567 becomes "1 234 567". The sign is added last, so 500 against 12500 gives "-12
        // 000".
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return value < 0 ? "-" + grouped : grouped;
}

MainData& SavesManager::mainData() { return *State().ledger; }

void SavesManager::ReplaceMainData(const MainData& ledger) {
    auto& state = State();
    // The copy is made before the old ledger is moved away, so passing the current ledger itself
    // works. References from an earlier `mainData` call keep pointing at the old one.
    auto replacement = std::make_unique<MainData>(ledger);
    state.retiredLedgers.push_back(std::move(state.ledger));
    state.ledger = std::move(replacement);
}

std::int32_t SavesManager::ColculateData() { return SaveStampNow(); }

void SavesManager::PeriodicSave(bool playingCreature) {
    if (playingCreature) {
        // For a creature that has a record, this also saves the ledger, as `SaveCreatue` ends with
        // `SaveToCloud`.
        SaveNowCreature();
    } else {
        State().ledger->SaveToCloud();
    }
}

// ---- Accessors

namespace {
// Keeps a level within 0 to 255 by wrapping: 300 becomes 44 and -1 becomes 255.
std::int32_t LowByte(std::int32_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) & 0xFFu); }
std::size_t Slot(Achievements i) { return static_cast<std::size_t>(i); }
}  // namespace

// Like the accessors below, this goes through the cache. Asking about another planet replaces the
// cached creature, so unsaved changes must be saved before switching planets.
std::string SavesManager::GetNameCreature(std::int32_t planet) { return LoadCreature(planet, false).name(); }
std::int32_t SavesManager::GetTimePlanet(std::int32_t planet) { return LoadCreature(planet, false).statistic.lastTime; }
// Changes the cached creature only; the stamp reaches the document with the next save.
void SavesManager::UpdateTimePlanet(std::int32_t planet) { LoadCreature(planet, false).statistic.lastTime = ColculateData(); }
std::int32_t SavesManager::GetLevelRedactor(std::int32_t planet) { return LoadCreature(planet, false).statistic.lastLevelInRedactor; }
void SavesManager::SetLevelRedactor(std::int32_t value, std::int32_t planet) {
    LoadCreature(planet, false).statistic.lastLevelInRedactor = static_cast<std::uint8_t>(LowByte(value));
}
std::int32_t SavesManager::GetLevel(std::int32_t planet) { return GetLevelStatistic(Achievements::Experience, planet); }
void SavesManager::SetLevel(std::int32_t value, std::int32_t planet) { SetLevelStatistic(Achievements::Experience, value, planet); }
std::int32_t SavesManager::GetExp(std::int32_t planet) { return GetExpStatistic(Achievements::Experience, planet); }
void SavesManager::SetExp(std::int32_t value, std::int32_t planet) { SetExpStatistic(Achievements::Experience, value, planet); }
std::int32_t SavesManager::GetLevelStatistic(Achievements i, std::int32_t planet) {
    // `at` throws for a kind outside the array instead of reading past it.
    return LoadCreature(planet, false).statistic.level.at(Slot(i));
}
void SavesManager::SetLevelStatistic(Achievements i, std::int32_t value, std::int32_t planet) {
    LoadCreature(planet, false).statistic.level.at(Slot(i)) = LowByte(value);
}
std::int32_t SavesManager::GetExpStatistic(Achievements i, std::int32_t planet) {
    return LoadCreature(planet, false).statistic.exp.at(Slot(i));
}
void SavesManager::SetExpStatistic(Achievements i, std::int32_t value, std::int32_t planet) {
    // Stored in full, unlike the level, which keeps its low byte.
    LoadCreature(planet, false).statistic.exp.at(Slot(i)) = value;
}
std::int32_t SavesManager::GetDNKStatistic(std::int32_t planet) { return LoadCreature(planet, false).statistic.dnk; }
void SavesManager::SetTelo(const TeloParameters& telo, std::int32_t planet) { LoadCreature(planet, false).telo = telo; }
void SavesManager::SetChasts(const std::vector<ChastParameters>& chasts, std::int32_t planet) {
    LoadCreature(planet, false).chast = chasts;
}

// Hands out an adapter with no data of its own: each call goes to the static functions, so the
// counters follow whichever planet is current. The object is static, so the reference stays valid
// until the program ends.
AchievementStore& SavesManager::AchievementCounters() {
    /// The creature statistics' achievement counters live in the current planet's creature.
    class Store final : public AchievementStore {
    public:
        std::int32_t GetPlanet() override { return SavesManager::GetPlanet(); }
        std::int32_t GetLevelStatistic(vantrel::Achievements kind, std::int32_t planet) override {
            return SavesManager::GetLevelStatistic(kind, planet);
        }
        std::int32_t GetExpStatistic(vantrel::Achievements kind, std::int32_t planet) override {
            return SavesManager::GetExpStatistic(kind, planet);
        }
        void SetLevelStatistic(vantrel::Achievements kind, std::int32_t value, std::int32_t planet) override {
            SavesManager::SetLevelStatistic(kind, value, planet);
        }
        void SetExpStatistic(vantrel::Achievements kind, std::int32_t value, std::int32_t planet) override {
            SavesManager::SetExpStatistic(kind, value, planet);
        }
        void SaveNowCreature() override { SavesManager::SaveNowCreature(); }
    };
    static Store store;
    return store;
}

// Gives the part catalogue its view of preferences, ledger and levels through a second stateless
// adapter, so the catalogue need not call this class directly.
PartCatalogueStore& SavesManager::CatalogueStore() {
    /// The preference documents, the ledger and the current planet's creature levels. The files
    /// count as set up once the store is loaded or has been given a data folder.
    class Store final : public PartCatalogueStore {
    public:
        bool Configured() override {
            return MyFramework::MyPlayerPrefs::IsLoaded() || !MyFramework::MyPlayerPrefs::Settings().dataDir.empty();
        }
        void LoadPreferences() override { MyFramework::MyPlayerPrefs::Load(); }
        bool HasPreference(std::string_view key) override { return MyFramework::MyPlayerPrefs::HasKey(key); }
        void LoadLedger() override { SavesManager::mainData().Load(); }
        Levels CurrentLevels() override {
            const std::int32_t planet = SavesManager::GetPlanet();
            // The editor level comes first and the creature's level second; swapping them would
            // still compile.
            return {SavesManager::GetLevelRedactor(planet), SavesManager::GetLevel(planet)};
        }
    };
    static Store store;
    return store;
}

// ---- DNA booking on creatures

void SavesManager::AddDNKCreature(Creature& creature, std::int32_t newDna, std::int32_t deltaDNA, DnaSource type0,
                                  std::uint8_t type1, bool forceGetTotal) {
    // Spending or a plain correction: the amount is set to `newDna`, while the lifetime total and
    // the ledger stay untouched. For a gain `newDna` is ignored and the delta is added.
    if (deltaDNA <= 0) {
        creature.statistic.dnk = newDna;
        return;
    }
    // A creature that fails this test gains nothing itself, but its unchanged total is still
    // offered for booking. Otherwise, with a total of 900, a best of 950 and a gain of 80, the
    // total becomes 980 and sets a new best.
    if (Creature::CanFullPlay(creature, GetMaxTotalDnk(SaveFile()), forceGetTotal, Catalogue())) {
        creature.statistic.dnk += deltaDNA;
        creature.statistic.totalDnk += deltaDNA;
    }
    try {
        BookDnaGain(creature.statistic.totalDnk, creature.statistic.level[0], deltaDNA, type0, type1);
    } catch (const std::exception& error) {
        platform::LogWarning("saves", std::string("DNA breakdown not booked: ") + error.what());
        // The new best must not be lost along with the breakdown. `SetNewTotal` only raises, so
        // repeating it does no harm.
        State().ledger->SetNewTotal(creature.statistic.totalDnk, SaveFile());
    }
}

void SavesManager::AddDNKCreature(std::int32_t planet, std::int32_t newDna, std::int32_t deltaDNA, DnaSource type0,
                                  std::uint8_t type1, bool forceGetTotal) {
    AddDNKCreature(LoadCreature(planet, false), newDna, deltaDNA, type0, type1, forceGetTotal);
}

// Returns a copy of the playable creature with the highest lifetime total, or nothing when none is
// playable. Reading the list through `GetAllCreature` may also exchange records with the cloud.
std::optional<Creature> SavesManager::GetMaxTotalDnkCreature() {
    std::optional<Creature> best;
    const std::int32_t total = GetMaxTotalDnk(SaveFile());
    for (auto& creature : GetAllCreature(SaveFile())) {
        if (!Creature::CanFullPlay(creature, total, false, Catalogue())) continue;
        // Strictly greater, so the first of several equal creatures wins.
        if (!best || creature.statistic.totalDnk > best->statistic.totalDnk) best = creature;
    }
    return best;
}

bool SavesManager::CanFullPlayNowCreature() { return LoadCreature(GetPlanet(), false).CanFullPlay(false); }

// This sink hears of saves and deletions as they happen; the callbacks in `SetCloudCopies` serve
// the comparison while loading.
void SavesManager::SetCloudCreatureSink(std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> sink) {
    State().cloudSink = std::move(sink);
}

void SavesManager::SetCloudCopies(CloudCopies copies) { State().cloud = std::move(copies); }

// The function should return positive numbers, as the caller applies the sign. One that keeps
// repeating a taken id ends in the upward count.
void SavesManager::SetIdDraw(std::function<std::int32_t()> draw) { State().idDraw = std::move(draw); }

// Returns slot, planet, cache and ledger to their starting values but keeps the installed
// callbacks. The new ledger holds defaults until `Load` is called on it, and the old one is
// retired rather than destroyed.
void SavesManager::ForgetState() {
    auto& state = State();
    state.saveFile = DefaultSave;
    state.nowPlanet = 0;
    state.nowCreature.reset();
    state.retiredLedgers.push_back(std::move(state.ledger));
    state.ledger = std::make_unique<MainData>();
}

}  // namespace vantrel
