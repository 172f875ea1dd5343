#pragma once
/// `SavesManager::MainData` ("main data"): the account ledger, one record per installation of
/// what belongs to the player rather than to one creature: the current planet of each slot, the
/// best total DNA per mode, the balance of DNA points with its credit and debit totals, where
/// multiplayer DNA came from, leaderboard counters, and values that only the lobby server sets.
/// It lives in documents 0, 1 and 2 as separate values and travels as one 992-byte block
/// (little-endian int32s; see docs/formats.md for the layout).
///
/// Thread: changed on the main thread; the cloud client may read it on its receive thread. Every
/// operation that touches several fields, and every store write, takes the ledger's re-entrant lock.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace vantrel {

class MainData {
public:
    static constexpr std::int32_t VERSION = 1;
    static constexpr std::size_t Length = 992;
    static constexpr std::size_t kLevelCount = 51;
    static constexpr std::size_t kSmallCount = 16;

    using LevelArray = std::array<std::int32_t, kLevelCount>;
    using SmallArray = std::array<std::int32_t, kSmallCount>;

    MainData();
    /// A ledger read from a block; a short block is read as far as it goes.
    explicit MainData(std::span<const std::uint8_t> bytes);
    MainData(const MainData& other);
    MainData& operator=(const MainData& other);

    /// Fills every stored field from the documents; arrays of another stored length are padded
    /// with zeros or cut to their fixed lengths.
    void Load();
    /// Writes every stored field back, then asks documents 1, 2 and 0 to be stored.
    void FullSave();
    /// `FullSave`, then hands the ledger to the cloud sync (when one is attached).
    void SaveToCloud();
    std::vector<std::uint8_t> ToBytes() const;

    std::int32_t GetTotal(int file) const;
    void SetNewTotal(std::int32_t newTotal, int file);
    void SetForceTotalDnk(std::int32_t dnk);
    std::int32_t GetPlanet(int file) const;
    void SetPlanet(std::int32_t planet, int file);
    std::int32_t GetBd() const { return bd; }
    /// Books `d` DNA points: a credit when positive, a debit otherwise. A debit larger than the
    /// balance is refused (returns false, nothing changes), so the balance never goes negative.
    bool ABd(std::int32_t d);
    /// Merges another copy into this one field by field, then `SaveToCloud`.
    void Sync(const MainData& mainDataFromCloud);

    bool operator==(const MainData& other) const;

    /// Receives the ledger whenever it is saved to the cloud; set by the cloud sync.
    static void SetCloudSink(std::function<void(const MainData&)> sink);

    std::int32_t version = VERSION;
    std::int32_t lastOpenTime = 0;
    std::int32_t userIDSum = 0;
    std::int32_t lastPlanetSingle = 0;
    std::int32_t lastPlanetMulti = 0;
    std::int32_t totalMaxDNKSingle = 0;
    std::int32_t totalMaxDNKMulti = 0;
    std::int32_t dataA = 0;
    std::int32_t bd = 0;
    std::int32_t bdd = -1;
    std::int32_t bda = 0;
    std::int32_t bdr = 0;
    std::int32_t totalMaxDNKMultiOld = 0;
    std::int32_t tcr = 0;
    std::int32_t tcrOld = 0;
    std::int32_t tcrAfterError = 0;
    std::int32_t tcrAfterErrorUpdate = 0;
    std::int32_t tcrOldCounter = 0;
    std::int32_t fixOnServer = 0;
    std::int32_t totalFromAdmin = 0;
    std::int32_t totalFromAdminID = 0;
    std::int32_t versionUpdate = 0;
    std::int32_t minutes = 0;
    std::int32_t errorID = 0;
    SmallArray l{};
    LevelArray dataC{};   // "dataС" in the documents, with a Cyrillic Es
    LevelArray dataD{};
    LevelArray dataDD{};
    SmallArray dataB{};
    SmallArray dataI{};
    SmallArray dataAdv{};

    /// The ledger's lock; re-entrant because saving to the cloud saves to the documents inside it.
    mutable std::recursive_mutex lockObject;
};

/// Stores a ledger array as an "ints" value of a document; no forced store.
void SaveArray(int file, std::string_view key, std::span<const std::int32_t> data0);

/// The preference key of `dataC`: "data" and a Cyrillic capital Es.
inline constexpr std::string_view kDataCKey = "data\xD0\xA1";

}  // namespace vantrel
