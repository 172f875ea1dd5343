/*
 * Keeps parties of creatures as compressed records, caches them in a preferences document and
 * works out which records a client still lacks. A Party read from bytes holds only its head at
 * first: the entries are split out on the first creatures() call, and each creature is built on
 * its first creature() call. ToBytesToSave goes the other way, writing and deflating the record
 * once. On a client the constructor reads the cache, LoadParty adds to it, and CreaturesForMenu
 * draws a party from it.
 */
#include "multiplayer/social/parties.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/platform_random.h"
#include "platform/deflate/raw_deflate.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"

#include <limits>

namespace vantrel::multiplayer {
namespace {

// One below the int32 maximum, so that the exclusive bound kMaxVersion + 1 in DrawVersion still
// fits: 2147483646 + 1 = 2147483647.
constexpr std::int32_t kMaxVersion = std::numeric_limits<std::int32_t>::max() - 1;
constexpr std::uint8_t kEntryRecordVersion = 3;

std::string RecordKey(std::int32_t partyID) { return std::string(Parties::kRecordKeyPrefix) + std::to_string(partyID); }

// ToBytesToSend compares versions only for equality, so they need no order; a random draw makes a
// remade party very unlikely to match the version a client holds.
std::int32_t DrawVersion() {
    // Range's upper bound is exclusive: 1 to 2^31 - 2.
    return MyFramework::PlatformRandom::Range(1, kMaxVersion + 1);
}

}  // namespace

// ---- CreatureUserData

Parties::Party::CreatureUserData::CreatureUserData(std::vector<std::uint8_t> creatureData, std::vector<std::uint8_t> userID,
                                                   std::int32_t creatureID)
    : creatureID(creatureID), userID(std::move(userID)), creatureData_(std::move(creatureData)) {}

// An entry made from a finished creature has no raw bytes; creature() and RecordBytes check
// creature_ first and do not miss them.
Parties::Party::CreatureUserData::CreatureUserData(Creature creature, std::vector<std::uint8_t> userID, std::int32_t creatureID)
    : creatureID(creatureID), userID(std::move(userID)), creature_(std::move(creature)) {}

// Builds the creature on first use and then frees the raw bytes. If the build throws, the bytes
// are still there and a later call tries again.
Creature& Parties::Party::CreatureUserData::creature() {
    if (!creature_) {
        creature_ = creature_bytes::FromArray(creatureData_, 0, false, false, ChastiTela::Current());
        creatureData_.clear();
        creatureData_.shrink_to_fit();
    }
    return *creature_;
}

// An entry that was never built returns its bytes exactly as received; a built one is encoded
// anew, so changes made through creature() are included.
std::vector<std::uint8_t> Parties::Party::CreatureUserData::RecordBytes() {
    if (!creature_) return creatureData_;
    return creature_bytes::ToArray(*creature_, kEntryRecordVersion, ChastiTela::Current());
}

// ---- Party

Parties::Party::Party(std::span<const std::uint8_t> bytes) {
    // Both failures throw PartyRecordError, so no half-read party exists; the callers in Parties
    // catch it.
    auto plain = InflatePartyRecord(bytes);
    if (!plain) throw PartyRecordError("the party record does not inflate");
    auto head = ReadPartyHead(*plain);
    if (!head) throw PartyRecordError("the party record is shorter than its fields");
    name = std::move(head->name);
    date = head->dateTicks;
    partyID = head->partyID;
    partyVersion = head->partyVersion;
    countCreature = head->count;
    // Moved only after the head has been read from it. The offset saved next is an index into
    // these bytes, and a value of 0 or more means the entries are still unread.
    partyBytes_ = std::move(*plain);
    partyBytesOffset_ = static_cast<std::int64_t>(head->entriesOffset);
}

// Draws a fresh version, so clients holding an older party under the same id are sent this one.
Parties::Party::Party(std::vector<CreatureUserData> creatures, std::string name, std::int64_t dateTicks, std::int32_t partyID)
    : Party(std::move(creatures), std::move(name), dateTicks, partyID, DrawVersion()) {}

// Members initialise in the order the class declares them, and countCreature has to read the size
// before creatures_ takes the vector over.
Parties::Party::Party(std::vector<CreatureUserData> creatures, std::string name, std::int64_t dateTicks, std::int32_t partyID,
                      std::int32_t partyVersion)
    : name(std::move(name)),
      partyID(partyID),
      partyVersion(partyVersion),
      date(dateTicks),
      countCreature(static_cast<std::int32_t>(creatures.size())),
      creatures_(std::move(creatures)) {}

std::vector<Parties::Party::CreatureUserData>& Parties::Party::creatures() {
    LoadCreaturesFromParty();
    return creatures_;
}

void Parties::Party::LoadCreaturesFromParty() {
    // A negative offset means there is nothing left to split, which makes repeated calls harmless.
    if (partyBytesOffset_ < 0) return;
    auto offset = static_cast<std::size_t>(partyBytesOffset_);
    for (std::int32_t i = 0; i < countCreature; ++i) {
        auto entry = ReadPartyEntry(partyBytes_, offset);
        // An entry that does not read is left out, so creatures_ can be shorter than
        // countCreature.
        if (entry) creatures_.emplace_back(std::move(entry->creatureData), std::move(entry->userID), entry->creatureID);
    }
    partyBytes_.clear();
    partyBytes_.shrink_to_fit();
    partyBytesOffset_ = -1;
}

// The pointer leads into creatures_ and lasts only while that vector is not resized. With a
// repeated id the first entry wins.
Parties::Party::CreatureUserData* Parties::Party::FindEntry(std::int32_t creatureID) {
    for (auto& entry : creatures()) {
        if (entry.creatureID == creatureID) return &entry;
    }
    return nullptr;
}

// The record is written on the first call and kept, so later changes to the party do not reach it.
// The returned reference belongs to the party.
const std::vector<std::uint8_t>& Parties::Party::ToBytesToSave() {
    if (!bytesToSendFull_.empty()) return bytesToSendZip_;
    std::vector<PartyRecordEntry> entries;
    // The creatures() call also splits out unread entries; the loop below uses creatures_ directly
    // and relies on that.
    entries.reserve(creatures().size());
    for (auto& entry : creatures_) entries.push_back({entry.RecordBytes(), entry.userID, entry.creatureID});
    PartyRecordHead head;
    head.name = name;
    head.dateTicks = date;
    head.partyID = partyID;
    head.partyVersion = partyVersion;
    bytesToSendFull_ = WritePartyRecord(head, entries);
    bytesToSendZip_ = platform::RawDeflate(bytesToSendFull_);
    return bytesToSendZip_;
}

// No value means the client's copy is already current.
std::optional<std::vector<std::uint8_t>> Parties::Party::ToBytesToSend(std::int32_t clientVersion) {
    if (clientVersion == partyVersion) return std::nullopt;
    return ToBytesToSave();
}

// ---- Parties

Parties::Parties(bool isServer) {
    // A server starts with no parties and does not touch the preferences cache.
    if (isServer) return;
    try {
        const auto ids = MyFramework::MyPlayerPrefs::GetIntsFromFile(kDocument, kIdsKey, {});
        for (const std::int32_t id : ids) {
            // The inner try costs only the one bad record; the outer one covers reading the id
            // list itself.
            try {
                const auto bytes = MyFramework::MyPlayerPrefs::GetBytesFromFile(kDocument, RecordKey(id));
                if (bytes.empty()) continue;
                parties.emplace_back(bytes);
            } catch (const std::exception& failure) {
                platform::LogInfo("parties", std::string("a cached party was skipped: ") + failure.what());
            }
        }
    } catch (const std::exception& failure) {
        platform::LogWarning("parties", std::string("the party cache did not read: ") + failure.what());
    }
}

std::vector<std::int32_t> Parties::GetPartyIDsInClient() const {
    std::vector<std::int32_t> ids;
    ids.reserve(parties.size());
    for (const auto& party : parties) ids.push_back(party.partyID);
    return ids;
}

// Walks the parties in the same order as GetPartyIDsInClient, so equal positions in the two lists
// belong to the same party, as GetBytesToClient expects.
std::vector<std::int32_t> Parties::GetPartyVersionsInClient() const {
    std::vector<std::int32_t> versions;
    versions.reserve(parties.size());
    for (const auto& party : parties) versions.push_back(party.partyVersion);
    return versions;
}

// Matches each party against the client's parallel lists. With ids {5, 9} and versions {100, 200},
// party 9 at version 200 gets an empty answer and at 201 its record, while party 7 is unknown and
// gets its record unless its version is the hidden one.
std::vector<std::optional<std::vector<std::uint8_t>>> Parties::GetBytesToClient(std::span<const std::int32_t> versions,
                                                                                std::span<const std::int32_t> ids) {
    std::vector<std::optional<std::vector<std::uint8_t>>> answer;
    answer.reserve(parties.size());
    for (auto& party : parties) {
        try {
            // The list's size stands for "not found".
            std::size_t index = ids.size();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] == party.partyID) {
                    index = i;
                    break;
                }
            }
            const bool known = index < ids.size();
            // The second test covers a version list shorter than the id list.
            if (known && index < versions.size()) {
                answer.push_back(party.ToBytesToSend(versions[index]));
            } else if (!known && party.partyVersion == kHiddenVersion) {
                answer.emplace_back(std::nullopt);
            } else {
                // Unknown to the client, or an id without its version: the client gets the record.
                answer.emplace_back(party.ToBytesToSave());
            }
        } catch (const std::exception& failure) {
            platform::LogWarning("parties",
                                 std::string("party ") + std::to_string(party.partyID) + " was not offered: " + failure.what());
        }
    }
    return answer;
}

bool Parties::LoadParty(std::span<const std::uint8_t> data) {
    try {
        // Parsed before anything is changed, so a bad record leaves both the list and the stored
        // cache as they were.
        Party party(data);
        // Copied out now, because the party is moved from before the id is needed for the key.
        const std::int32_t id = party.partyID;
        if (Party* cached = Find(id)) {
            *cached = std::move(party);
        } else {
            parties.push_back(std::move(party));
        }
        // Stores the bytes as received, which is the form the constructor reads back. The record
        // goes in before the id list that names it.
        MyFramework::MyPlayerPrefs::SetBytesFromFile(kDocument, RecordKey(id), data);
        SaveOrder();
        return true;
    } catch (const std::exception& failure) {
        platform::LogWarning("parties", std::string("a received party was dropped: ") + failure.what());
        return false;
    }
}

void Parties::SaveOrder() const {
    const auto ids = GetPartyIDsInClient();
    // An empty list is not written, so an id list stored earlier stays.
    if (ids.empty()) return;
    MyFramework::MyPlayerPrefs::SetIntsFromFile(kDocument, kIdsKey, ids);
}

// The pointer leads into parties, and a push_back in LoadParty can invalidate it.
Parties::Party* Parties::Find(std::int32_t partyID) {
    for (auto& party : parties) {
        if (party.partyID == partyID) return &party;
    }
    return nullptr;
}

std::optional<Parties::Party> Parties::GetRandomParty() {
    try {
        const auto ids = MyFramework::MyPlayerPrefs::GetIntsFromFile(kDocument, kIdsKey, {});
        if (ids.empty()) return std::nullopt;
        // The upper bound is exclusive: three ids give an index of 0 to 2.
        const auto index = MyFramework::PlatformRandom::Range(0, static_cast<std::int32_t>(ids.size()));
        const auto bytes = MyFramework::MyPlayerPrefs::GetBytesFromFile(kDocument,
                                                                        RecordKey(ids[static_cast<std::size_t>(index)]));
        Party party(bytes);
        if (party.creatures().empty()) return std::nullopt;
        return party;
    } catch (const std::exception& failure) {
        platform::LogInfo("parties", std::string("no random party: ") + failure.what());
        return std::nullopt;
    }
}

// Draws one party, from the given cache if some party there has entries and otherwise from the
// stored records, and returns copies of its creatures in random order. The result is empty when no
// party is found.
std::vector<Creature> Parties::CreaturesForMenu(Parties* cache) {
    // Declared out here because party may point into it until the creatures are copied.
    std::optional<Party> random;
    Party* party = nullptr;
    if (cache != nullptr) {
        std::vector<Party*> withEntries;
        for (auto& candidate : cache->parties) {
            if (!candidate.creatures().empty()) withEntries.push_back(&candidate);
        }
        if (!withEntries.empty()) {
            party = withEntries[static_cast<std::size_t>(
                MyFramework::PlatformRandom::Range(0, static_cast<std::int32_t>(withEntries.size())))];
        }
    }
    if (party == nullptr) {
        random = GetRandomParty();
        if (random) party = &*random;
    }
    std::vector<Creature> creatures;
    if (party == nullptr) return creatures;
    for (auto& entry : party->creatures()) {
        try {
            // A creature that fails to build is left out and the others are still shown.
            creatures.push_back(entry.creature());
        } catch (const std::exception& failure) {
            platform::LogInfo("parties", std::string("a party creature does not build: ") + failure.what());
        }
    }
    // Fisher-Yates shuffle: with three creatures, i = 3 swaps the last with one of 0 to 2, then i
    // = 2 swaps the middle with 0 or 1. Lists of none or one skip the loop.
    for (std::size_t i = creatures.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(MyFramework::PlatformRandom::Range(0, static_cast<std::int32_t>(i)));
        std::swap(creatures[i - 1], creatures[j]);
    }
    return creatures;
}

}  // namespace vantrel::multiplayer
