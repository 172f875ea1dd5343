#include "storage/saves/creature_store.h"

#include "platform/log/log_sink.h"
#include "storage/saves/save_stamp.h"

#include <algorithm>
#include <memory>

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;

constexpr int kNewIdAttempts = 100;
constexpr std::int32_t kLargestRandomId = 999999;

struct CachedCreature {
    std::int32_t planet = 0;
    std::vector<std::uint8_t> record;
};

struct StoreState {
    int saveFile = SavesManager::DefaultSave;
    std::int32_t nowPlanet = 0;
    std::optional<CachedCreature> nowCreature;
    std::unique_ptr<MainData> ledger = std::make_unique<MainData>();
    /// Replaced ledgers stay alive: code that still holds one keeps working on it.
    std::vector<std::unique_ptr<MainData>> retiredLedgers;
    std::function<void()> currentCreatureSaver;
    std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> cloudSink;
    std::mt19937 generator{std::random_device{}()};
};

StoreState& State() {
    static StoreState state;
    return state;
}

void ShareWithCloud(std::span<const std::uint8_t> record, std::int32_t planet) {
    if (State().cloudSink) State().cloudSink(record, planet, !SavesManager::IsMultiplayer());
}

bool Taken(const std::vector<MyFramework::StoredCreatureRecord>& records, std::int32_t id) {
    return std::any_of(records.begin(), records.end(), [id](const auto& r) { return r.planet == id; });
}

}  // namespace

int SavesManager::SaveFile() { return State().saveFile; }
bool SavesManager::IsMultiplayer() { return State().saveFile == MultiplayerSave; }
bool SavesManager::IsLibrary(std::int32_t planet) { return State().saveFile == SingleGameSave && planet < 0; }

void SavesManager::SetTypeGame(int type) {
    MyPlayerPrefs::ChangeSaveFile(type);
    auto& state = State();
    if (type == state.saveFile) return;
    if (state.saveFile != DefaultSave) MyPlayerPrefs::ForceSave(state.saveFile);
    state.nowPlanet = 0;
    state.saveFile = type;
    GetPlanet();
    state.nowCreature.reset();
}

std::int32_t SavesManager::GetPlanet() {
    auto& state = State();
    if (state.nowPlanet == 0) state.nowPlanet = state.ledger->GetPlanet(state.saveFile);
    return state.nowPlanet;
}

void SavesManager::SetPlanet0101(std::int32_t planet0) {
    auto& state = State();
    if (planet0 == state.nowPlanet) return;
    state.nowPlanet = planet0;
    state.ledger->SetPlanet(planet0, state.saveFile);
    ForceSave();
}

std::int32_t SavesManager::GetPlanetToNewCreature() {
    const auto taken = GetAllCreatureRecords(State().saveFile);
    const std::int32_t sign = IsMultiplayer() ? 1 : -1;
    std::uniform_int_distribution<std::int32_t> draw(1, kLargestRandomId);
    for (int attempt = 0; attempt < kNewIdAttempts; ++attempt) {
        const std::int32_t candidate = sign * draw(IdGenerator());
        if (!Taken(taken, candidate)) return candidate;
    }
    for (std::int32_t n = 1;; ++n) {
        if (!Taken(taken, sign * n)) return sign * n;
    }
}

void SavesManager::ForceSave() { MyPlayerPrefs::ForceSave(State().saveFile); }

std::string SavesManager::KeyOf(std::int32_t planet) { return std::string(CreatureString) + std::to_string(planet); }

bool SavesManager::HasCreature(std::int32_t planet) { return MyPlayerPrefs::HasKeyFromFile(KeyOf(planet)); }

std::vector<std::uint8_t> SavesManager::LoadCreatureRecord(std::int32_t planet, bool force) {
    auto& state = State();
    if (!force && state.nowCreature && state.nowCreature->planet == planet) return state.nowCreature->record;
    std::vector<std::uint8_t> record = HasCreature(planet) ? MyPlayerPrefs::GetCreatureRecord(KeyOf(planet))
                                                           : std::vector<std::uint8_t>{};
    state.nowCreature = CachedCreature{planet, record};
    return record;
}

void SavesManager::SaveCreatue(std::span<const std::uint8_t> toSave, std::int32_t planet) {
    MyPlayerPrefs::SetCreature(KeyOf(planet), toSave);
    ForceSave();
    auto& cached = State().nowCreature;
    if (cached && cached->planet == planet) cached->record.assign(toSave.begin(), toSave.end());
}

void SavesManager::SaveCreatureEverywhere(std::span<const std::uint8_t> record, std::int32_t planet) {
    SaveCreatue(record, planet);
    ShareWithCloud(record, planet);
    State().ledger->SaveToCloud();
}

void SavesManager::DeleteCreature(std::int32_t planet) {
    MyPlayerPrefs::DeleteKeyFromFile(KeyOf(planet));
    ShareWithCloud({}, planet);
    ForceSave();
    auto& cached = State().nowCreature;
    if (cached && cached->planet == planet) cached.reset();
}

std::vector<MyFramework::StoredCreatureRecord> SavesManager::GetAllCreatureRecords(int saveFile) {
    return MyPlayerPrefs::GetAllCreatureRecords(saveFile);
}

int SavesManager::GetCountAllLibraryCreature(int saveFile) {
    const auto records = GetAllCreatureRecords(saveFile);
    if (IsMultiplayer()) return static_cast<int>(records.size());
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& r) { return IsLibrary(r.planet); }));
}

void SavesManager::BookDnaGain(std::int32_t newTotalDnk, std::int32_t creatureLevel, std::int32_t deltaDNA,
                               DnaSource type0, std::uint8_t type1) {
    auto& ledger = *State().ledger;
    const int slot = State().saveFile;
    if (newTotalDnk <= GetMaxTotalDnk(slot)) return;
    if (IsMultiplayer()) {
        std::lock_guard guard(ledger.lockObject);
        const bool levelFits = creatureLevel >= 0 && creatureLevel < static_cast<std::int32_t>(MainData::kLevelCount);
        const auto level = static_cast<std::size_t>(creatureLevel);
        if (type0 == DnaSource::Food && levelFits) {
            ledger.dataD[level] += deltaDNA;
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
    const std::int64_t value = static_cast<std::int64_t>(*total) - (maxTotal ? *maxTotal : 0);
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(' ');
        grouped.push_back(digits[i]);
    }
    return value < 0 ? "-" + grouped : grouped;
}

MainData& SavesManager::mainData() { return *State().ledger; }

void SavesManager::ReplaceMainData(const MainData& ledger) {
    auto& state = State();
    auto replacement = std::make_unique<MainData>(ledger);
    state.retiredLedgers.push_back(std::move(state.ledger));
    state.ledger = std::move(replacement);
}

std::int32_t SavesManager::ColculateData() { return SaveStampNow(); }

void SavesManager::PeriodicSave(bool playingCreature) {
    if (playingCreature && State().currentCreatureSaver) {
        State().currentCreatureSaver();
    } else {
        State().ledger->SaveToCloud();
    }
}

void SavesManager::SetCurrentCreatureSaver(std::function<void()> saver) { State().currentCreatureSaver = std::move(saver); }

void SavesManager::SetCloudCreatureSink(std::function<void(std::span<const std::uint8_t>, std::int32_t, bool)> sink) {
    State().cloudSink = std::move(sink);
}

std::mt19937& SavesManager::IdGenerator() { return State().generator; }

void SavesManager::ForgetState() {
    auto& state = State();
    state.saveFile = DefaultSave;
    state.nowPlanet = 0;
    state.nowCreature.reset();
    state.retiredLedgers.push_back(std::move(state.ledger));
    state.ledger = std::make_unique<MainData>();
}

}  // namespace vantrel
