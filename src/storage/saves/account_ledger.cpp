/*
 * Moves the account ledger between its live fields, the values in three preference documents and a
 * fixed-size block. `Load` and `FullSave` share one table of int fields, while `ToBytes` and the
 * block constructor share one pair of visitors, so each reader matches its writer. Changes to
 * totals, planets and the balance go to the preferences at once, and `SaveToCloud` then stores
 * everything and passes the ledger to the sink. `Sync` merges a second ledger under both locks and
 * ends in the same save.
 */
#include "storage/saves/account_ledger.h"

#include "platform/bytes/byte_reader.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"
#include "storage/prefs/user_id.h"

#include <algorithm>
#include <numeric>

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;
using MyFramework::ObfuscatedKeys;

// These numbers are also what callers pass as `file` to choose between the single and the
// multiplayer fields.
constexpr int kAccountDocument = 0;
constexpr int kSingleDocument = 1;
constexpr int kMultiDocument = 2;

std::function<void(const MainData&)>& CloudSink() {
    // Built on first call, so a sink can be attached at any point of start-up.
    static std::function<void(const MainData&)> sink;
    return sink;
}

/// The header fields in block order, after the version and the length.
template <typename Ledger, typename Visit>
void ForEachHeaderField(Ledger& m, Visit&& visit) {
    // This order is the block layout for both reading and writing. Inserting or moving a field
    // shifts everything behind it, and blocks already stored would be read into the wrong fields.
    // The ledger type is a template parameter so that the const `ToBytes` can use the same list.
    for (auto* field : {&m.lastOpenTime, &m.userIDSum, &m.lastPlanetSingle, &m.lastPlanetMulti, &m.totalMaxDNKSingle,
                        &m.totalMaxDNKMulti, &m.dataA, &m.tcr, &m.tcrOld, &m.tcrOldCounter, &m.fixOnServer,
                        &m.versionUpdate, &m.minutes, &m.errorID, &m.totalFromAdmin, &m.totalFromAdminID,
                        &m.tcrAfterError, &m.tcrAfterErrorUpdate, &m.totalMaxDNKMultiOld, &m.bd, &m.bda, &m.bdr,
                        &m.bdd}) {
        visit(*field);
    }
}

// The arrays follow the header in this order: three of 51 ints, then four of 16, 217 ints in all.
// The order is fixed for the same reason as the header's.
template <typename Ledger, typename Visit>
void ForEachArray(Ledger& m, Visit&& visit) {
    visit(std::span(m.dataC));
    visit(std::span(m.dataD));
    visit(std::span(m.dataDD));
    visit(std::span(m.dataB));
    visit(std::span(m.dataI));
    visit(std::span(m.dataAdv));
    visit(std::span(m.l));
}

/// The stored array, padded with zeros or cut to the fixed length the block needs.
template <std::size_t N>
void LoadArray(std::array<std::int32_t, N>& target, int file, std::string_view key) {
    // A missing key yields these zeros. With N = 16, a stored array of 10 keeps its 10 values and
    // gets 6 zeros; one of 20 loses its last 4.
    const std::array<std::int32_t, N> zeros{};
    const auto stored = MyPlayerPrefs::GetIntsFromFile(file, key, zeros);
    target.fill(0);
    std::copy_n(stored.begin(), std::min(stored.size(), N), target.begin());
}

struct IntField {
    int file;
    const char* key;
    std::int32_t MainData::*field;
    std::int32_t defaultValue;
};

/// Every int of the ledger kept under a plain key.
const IntField kIntFields[] = {
    {kSingleDocument, "Planet", &MainData::lastPlanetSingle, 0},
    {kMultiDocument, "Planet", &MainData::lastPlanetMulti, 0},
    {kSingleDocument, "MaxScore", &MainData::totalMaxDNKSingle, 0},
    {kMultiDocument, "MaxScore", &MainData::totalMaxDNKMulti, 0},
    {kAccountDocument, "dataA", &MainData::dataA, 0},
    {kAccountDocument, "tcr", &MainData::tcr, 0},
    {kAccountDocument, "tcrOld", &MainData::tcrOld, 0},
    {kAccountDocument, "tcrOldCounter", &MainData::tcrOldCounter, 0},
    {kAccountDocument, "fixOnServer", &MainData::fixOnServer, 0},
    {kAccountDocument, "versionUpdate", &MainData::versionUpdate, 0},
    {kAccountDocument, "minutes", &MainData::minutes, 0},
    {kAccountDocument, "errorID", &MainData::errorID, 0},
    {kAccountDocument, "totalFromAdmin", &MainData::totalFromAdmin, 0},
    {kAccountDocument, "totalFromAdminID", &MainData::totalFromAdminID, 0},
    {kAccountDocument, "tcrAfterError", &MainData::tcrAfterError, 0},
    {kAccountDocument, "tcrAfterErrorUpdate", &MainData::tcrAfterErrorUpdate, 0},
    {kMultiDocument, "totalMaxDNKMultiOld", &MainData::totalMaxDNKMultiOld, 0},
    {kAccountDocument, "bda", &MainData::bda, 0},
    {kAccountDocument, "bdr", &MainData::bdr, 0},
    {kAccountDocument, "bdd", &MainData::bdd, -1},
};

std::int64_t Sum(std::span<const std::int32_t> values) {
    std::uint32_t sum = 0;  // 32-bit wrapping sum, as the merge rule compares
    for (std::int32_t v : values) sum += static_cast<std::uint32_t>(v);
    // Unsigned addition keeps overflow well defined, and the cast restores the sign: 2147483647
    // and 1 sum to -2147483648, which then compares as the smaller total.
    return static_cast<std::int32_t>(sum);
}

// Writes the three values that `ABd` changes; `bdd` moves only in `Sync`, whose closing save
// covers it.
void StoreBalance(const MainData& m) {
    MyPlayerPrefs::SetInt("bda", m.bda);
    MyPlayerPrefs::SetInt("bdr", m.bdr);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::gyujghjg, m.bd);
}

}  // namespace

MainData::MainData() = default;

MainData::MainData(std::span<const std::uint8_t> bytes) {
    std::lock_guard guard(lockObject);
    platform::ByteReader reader(bytes);
    try {
        // The block's own version replaces the default, and `ToBytes` writes it out again
        // unchanged. An empty block fails at this first read and leaves a new ledger, with `bdd`
        // at -1.
        version = reader.I32();
        reader.I32();  // the block length; the cloud sync checks it before building a ledger
        ForEachHeaderField(*this, [&](std::int32_t& field) { field = reader.I32(); });
        ForEachArray(*this, [&](std::span<std::int32_t> values) {
            for (auto& v : values) v = reader.I32();
        });
    } catch (const platform::ByteReadError&) {
        // A short block: what was read stays, the rest keeps the new-ledger values.
    }
}

// A mutex can't be copied, so the copy starts from the default values with a lock of its own and
// then takes over the fields.
MainData::MainData(const MainData& other) { *this = other; }

// Copies field by field because the mutex rules out the default operator; a new field must be
// added here by hand. `scoped_lock` takes both locks without deadlock even when two threads assign
// in opposite directions.
MainData& MainData::operator=(const MainData& other) {
    if (this == &other) return *this;
    std::scoped_lock guard(lockObject, other.lockObject);
    version = other.version;
    const auto copyHeader = [&](std::int32_t MainData::*field) { this->*field = other.*field; };
    for (auto field : {&MainData::lastOpenTime, &MainData::userIDSum, &MainData::lastPlanetSingle,
                       &MainData::lastPlanetMulti, &MainData::totalMaxDNKSingle, &MainData::totalMaxDNKMulti,
                       &MainData::dataA, &MainData::bd, &MainData::bdd, &MainData::bda, &MainData::bdr,
                       &MainData::totalMaxDNKMultiOld, &MainData::tcr, &MainData::tcrOld, &MainData::tcrAfterError,
                       &MainData::tcrAfterErrorUpdate, &MainData::tcrOldCounter, &MainData::fixOnServer,
                       &MainData::totalFromAdmin, &MainData::totalFromAdminID, &MainData::versionUpdate,
                       &MainData::minutes, &MainData::errorID}) {
        copyHeader(field);
    }
    l = other.l;
    dataC = other.dataC;
    dataD = other.dataD;
    dataDD = other.dataDD;
    dataB = other.dataB;
    dataI = other.dataI;
    dataAdv = other.dataAdv;
    return *this;
}

// Two ledgers are equal when their blocks are, version included, so a field left out of the
// visitors would not count. The locks are taken one after the other, not together.
bool MainData::operator==(const MainData& other) const { return ToBytes() == other.ToBytes(); }

void MainData::Load() {
    std::lock_guard guard(lockObject);
    lastOpenTime = MyPlayerPrefs::GetInt("LastStartGameTime", 0);
    // Computed from the user id rather than stored with the ledger, so `FullSave` has nothing to
    // write for it.
    userIDSum = MyFramework::UserID::GetUserIDSum();
    for (const auto& f : kIntFields) this->*f.field = MyPlayerPrefs::GetIntFromFile(f.file, f.key, f.defaultValue);
    bd = MyPlayerPrefs::GetInt(ObfuscatedKeys::gyujghjg, 0);
    LoadArray(dataC, kMultiDocument, kDataCKey);
    LoadArray(dataD, kMultiDocument, "dataD");
    LoadArray(dataDD, kMultiDocument, "dataDD");
    LoadArray(dataB, kMultiDocument, "dataB");
    LoadArray(dataI, kAccountDocument, "dataI");
    LoadArray(dataAdv, kAccountDocument, "dataAdv");
    LoadArray(l, kAccountDocument, "l");
}

// Sets every value before any document is stored, so that each stored document holds the complete
// new state. `lastOpenTime` is read by `Load` but not written here.
void MainData::FullSave() {
    std::lock_guard guard(lockObject);
    for (const auto& f : kIntFields) MyPlayerPrefs::SetIntFromFile(f.file, f.key, this->*f.field);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::gyujghjg, bd);
    SaveArray(kMultiDocument, kDataCKey, dataC);
    SaveArray(kMultiDocument, "dataD", dataD);
    SaveArray(kMultiDocument, "dataDD", dataDD);
    SaveArray(kMultiDocument, "dataB", dataB);
    SaveArray(kAccountDocument, "dataI", dataI);
    SaveArray(kAccountDocument, "dataAdv", dataAdv);
    SaveArray(kAccountDocument, "l", l);
    MyPlayerPrefs::ForceSave(kSingleDocument);
    MyPlayerPrefs::ForceSave(kMultiDocument);
    MyPlayerPrefs::ForceSave(kAccountDocument);
}

void MainData::SaveToCloud() {
    std::lock_guard guard(lockObject);
    FullSave();
    // The sink runs while the lock is held: other threads wait for the ledger until it returns. It
    // gets a reference to the live ledger, not a snapshot.
    if (CloudSink()) CloudSink()(*this);
}

void MainData::SetCloudSink(std::function<void(const MainData&)> sink) { CloudSink() = std::move(sink); }

std::vector<std::uint8_t> MainData::ToBytes() const {
    std::lock_guard guard(lockObject);
    platform::ByteWriter writer;
    writer.I32(version);
    writer.I32(static_cast<std::int32_t>(Length));
    ForEachHeaderField(*this, [&](const std::int32_t& field) { writer.I32(field); });
    ForEachArray(*this, [&](std::span<const std::int32_t> values) {
        for (auto v : values) writer.I32(v);
    });
    auto bytes = writer.Take();
    // Version, length and 23 header ints take 100 bytes and the arrays 868, together 968; the last
    // 24 bytes of the block are zero.
    bytes.resize(Length, 0);
    return bytes;
}

std::int32_t MainData::GetTotal(int file) const {
    std::lock_guard guard(lockObject);
    // Every value other than 2 selects the single-player total, document 0 included.
    return file == kMultiDocument ? totalMaxDNKMulti : totalMaxDNKSingle;
}

// Only raises the best total: an equal or lower value changes nothing and writes nothing. Lowering
// the multiplayer total takes `SetForceTotalDnk`.
void MainData::SetNewTotal(std::int32_t newTotal, int file) {
    std::lock_guard guard(lockObject);
    if (file == kMultiDocument) {
        if (totalMaxDNKMulti >= newTotal) return;
        totalMaxDNKMulti = newTotal;
        MyPlayerPrefs::SetIntFromFile(kMultiDocument, "MaxScore", newTotal);
    } else {
        if (totalMaxDNKSingle >= newTotal) return;
        totalMaxDNKSingle = newTotal;
        MyPlayerPrefs::SetIntFromFile(kSingleDocument, "MaxScore", newTotal);
    }
}

// Sets the multiplayer total in either direction. Zero is allowed and clears it; a negative value
// is ignored.
void MainData::SetForceTotalDnk(std::int32_t dnk) {
    if (dnk < 0) return;
    {
        std::lock_guard guard(lockObject);
        totalMaxDNKMulti = dnk;
        MyPlayerPrefs::SetIntFromFile(kMultiDocument, "MaxScore", dnk);
    }
    SaveToCloud();
}

std::int32_t MainData::GetPlanet(int file) const { return file == kMultiDocument ? lastPlanetMulti : lastPlanetSingle; }

void MainData::SetPlanet(std::int32_t planet, int file) {
    (file == kMultiDocument ? lastPlanetMulti : lastPlanetSingle) = planet;
    MyPlayerPrefs::SetIntFromFile(file, "Planet", planet);
}

bool MainData::ABd(std::int32_t d) {
    std::lock_guard guard(lockObject);
    // Widened before the negation, as the smallest int has no positive counterpart in 32 bits.
    // With a balance of 50, -60 is refused, while -20 adds 20 to `bdr` and leaves 30. Zero passes
    // and still saves.
    if (d < 0 && static_cast<std::int64_t>(-static_cast<std::int64_t>(d)) > bd) return false;
    if (d > 0) {
        bda += d;
    } else {
        bdr += -d;
    }
    bd += d;
    StoreBalance(*this);
    MyPlayerPrefs::ForceSave(kAccountDocument);
    SaveToCloud();
    return true;
}

void MainData::Sync(const MainData& c) {
    std::scoped_lock guard(lockObject, c.lockObject);
    // The side with the higher multiplayer total supplies the total together with its breakdown,
    // so that the arrays keep describing the total they were booked for. On a tie this ledger
    // keeps its own.
    if (totalMaxDNKMulti < c.totalMaxDNKMulti) {
        totalMaxDNKMulti = c.totalMaxDNKMulti;
        totalMaxDNKMultiOld = c.totalMaxDNKMultiOld;
        dataC = c.dataC;
        dataD = c.dataD;
        dataDD = c.dataDD;
        dataB = c.dataB;
        tcr = c.tcr;
        tcrOld = c.tcrOld;
        tcrOldCounter = c.tcrOldCounter;
        tcrAfterError = c.tcrAfterError;
        tcrAfterErrorUpdate = c.tcrAfterErrorUpdate;
        versionUpdate = c.versionUpdate;
    }
    // The three values move as a group, and a non-zero local `errorID` keeps all of them.
    if (errorID == 0) {
        errorID = c.errorID;
        minutes = c.minutes;
        fixOnServer = c.fixOnServer;
    }
    if (totalFromAdmin < c.totalFromAdmin) {
        totalFromAdmin = c.totalFromAdmin;
        totalFromAdminID = c.totalFromAdminID;
    }
    // The array is taken whole from the side with the larger sum, never mixed slot by slot.
    if (Sum(dataI) < Sum(c.dataI)) dataI = c.dataI;
    dataA = std::max(dataA, c.dataA);
    totalMaxDNKSingle = std::max(totalMaxDNKSingle, c.totalMaxDNKSingle);
    lastPlanetSingle = c.lastPlanetSingle;
    lastPlanetMulti = c.lastPlanetMulti;
    // Neither side has been merged before, so the larger balance becomes the base and the running
    // totals restart. Balances 120 and 80 give `bd` = `bdd` = 120 and `bda` = `bdr` = 0.
    if (bdd == -1 && c.bdd == -1) {
        bd = std::max(std::max(bd, c.bd), 0);
        bda = 0;
        bdr = 0;
        bdd = bd;
    } else {
        // From then on the balance is rebuilt as base plus credits minus debits, each the larger
        // of the two sides. Credits 30 and 50, debits 10 and 5, base 120 give 50 + 120 - 10 = 160.
        // A negative result clears all four, which keeps the sum consistent.
        bda = std::max(std::max(bda, c.bda), 0);
        bdr = std::max(std::max(bdr, c.bdr), 0);
        bdd = std::max(bdd, c.bdd);
        bd = bda + bdd - bdr;
        if (bd < 0) bd = bdd = bda = bdr = 0;
    }
    // Taken from the other ledger without comparison, like the two planets above.
    l = c.l;
    for (std::size_t i = 0; i < kSmallCount; ++i) dataAdv[i] = std::max(dataAdv[i], c.dataAdv[i]);
    SaveToCloud();
}

void SaveArray(int file, std::string_view key, std::span<const std::int32_t> data0) {
    MyPlayerPrefs::SetIntsFromFile(file, key, data0);
}

}  // namespace vantrel
