/*
 * Keeps a tally of votes for each party and turns it into records for clients and files for the
 * server. On a client, records enter through the constructor or SetBytesInClient, both by way of
 * FromClientRecord, and a local vote changes the same tally until the next record replaces it. On
 * the server, VoteInServer changes the tally and raises voteVersion, which GetBytesToSendToClient
 * compares with the versions a client reports, so parties it already holds are left out. Both
 * kinds of vote run Lower for the old choice, then Raise for the new one.
 */
#include "multiplayer/social/vote_for_best_creature.h"

#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/social/parties.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"

#include <algorithm>
#include <string>

namespace vantrel::multiplayer {
namespace {

// The constructor and SetBytesInClient must build the same key, or stored records are not found
// again: party 12 gives "VotesParty12".
std::string RecordKey(std::int32_t partyID) {
    return std::string(VoteForBestCreautre::kRecordKeyPrefix) + std::to_string(partyID);
}

/// One vote less for `creatureID` (only a counted creature, id above 0, loses one).
void Lower(std::vector<CreatureVotes>& counts, std::int32_t creatureID) {
    if (creatureID <= 0) return;
    for (auto& count : counts) {
        if (count.creatureID == creatureID) {
            // The count stops at 0 and the entry stays in the list, so a later Raise finds it
            // instead of appending a second one.
            if (count.votes > 0) --count.votes;
            return;
        }
    }
}

/// One vote more for `creatureID`; a withdrawal (0 or less) is counted for nobody.
void Raise(std::vector<CreatureVotes>& counts, std::int32_t creatureID) {
    if (creatureID <= 0) return;
    for (auto& count : counts) {
        if (count.creatureID == creatureID) {
            ++count.votes;
            return;
        }
    }
    counts.push_back({creatureID, 1});
}

}  // namespace

VoteForBestCreautre::Votes::Votes(std::int32_t partyID) : partyID(partyID) {}

std::optional<VoteForBestCreautre::Votes> VoteForBestCreautre::Votes::FromClientRecord(std::span<const std::uint8_t> bytes) {
    auto record = ReadPartyVoteRecord(bytes);
    if (!record) return std::nullopt;
    Votes result(record->partyID);
    result.voteVersion = record->voteVersion;
    result.voteCreatureIDLocalClient = record->ownVote;
    result.creatureDatas = std::move(record->counts);
    // LeaderCreatureID takes the first usable entry, so the order has to be right before anyone
    // reads the result.
    result.SortByVotes();
    return result;
}

std::optional<VoteForBestCreautre::Votes> VoteForBestCreautre::Votes::FromServerFile(std::span<const std::uint8_t> plain) {
    auto file = ReadPartyVoteFile(plain);
    if (!file) return std::nullopt;
    Votes result(file->partyID);
    result.voteVersion = file->voteVersion;
    result.votes = std::move(file->voters);
    result.creatureDatas = std::move(file->counts);
    return result;
}

// A negative id is stored as 0, so the voter's next vote has nothing to lower. With counts 7:3 and
// 9:1, a voter moving from 7 to 9 leaves 7:2 and 9:2. Voting for the same creature again lowers
// and raises one count, yet still raises the version. The counts are not sorted here.
std::int32_t VoteForBestCreautre::Votes::VoteInServer(std::span<const std::uint8_t> userID, std::int32_t creatureID) {
    const std::int32_t previous = votes.AddAndGetPrevData(userID, std::max(creatureID, 0));
    Lower(creatureDatas, previous);
    Raise(creatureDatas, creatureID);
    ++voteVersion;
    return previous;
}

void VoteForBestCreautre::Votes::VoteInClient(std::int32_t creatureID) {
    // The old choice must be lowered before the next line overwrites it. voteVersion stays as it
    // was, so the client keeps reporting the version of the last record it received.
    Lower(creatureDatas, voteCreatureIDLocalClient);
    voteCreatureIDLocalClient = std::max(creatureID, 0);
    Raise(creatureDatas, creatureID);
    SortByVotes();
}

std::optional<std::vector<std::uint8_t>> VoteForBestCreautre::Votes::ToByteToSend(std::int32_t voteVersionClient,
                                                                                  std::span<const std::uint8_t> userID) const {
    // The test is for a difference, not for an older number, so a client that reports a higher
    // version than the server's also gets a record.
    if (voteVersionClient == voteVersion) return std::nullopt;
    PartyVoteRecord record;
    record.partyID = partyID;
    record.voteVersion = voteVersion;
    record.ownVote = votes.Get(userID);
    for (const auto& count : creatureDatas) {
        if (count.creatureID > 0) record.counts.push_back(count);
    }
    return WritePartyVoteRecord(record);
}

std::optional<std::vector<std::uint8_t>> VoteForBestCreautre::Votes::ToByteToSave() const {
    // The counts are not handed to the writer; FromServerFile takes them from what
    // ReadPartyVoteFile returns.
    return WritePartyVoteFile(partyID, voteVersion, votes);
}

std::int32_t VoteForBestCreautre::Votes::VotesFor(std::int32_t creatureID) const {
    for (const auto& count : creatureDatas) {
        if (count.creatureID == creatureID) return count.votes;
    }
    return 0;
}

std::int32_t VoteForBestCreautre::Votes::TotalVotes() const {
    std::int32_t total = 0;
    for (const auto& count : creatureDatas) {
        if (count.creatureID > 0 && count.votes > 0) total += count.votes;
    }
    return total;
}

std::int32_t VoteForBestCreautre::Votes::LeaderCreatureID() const {
    for (const auto& count : creatureDatas) {
        // Entries with an id of 0 or less are passed over. In a sorted list the first one above 0
        // decides alone: if it has no votes, no later one has. Counts 0:5, 4:3, 2:1 give 4.
        if (count.creatureID > 0) return count.votes > 0 ? count.creatureID : 0;
    }
    return 0;
}

void VoteForBestCreautre::Votes::SortByVotes() {
    // Stability keeps tied creatures from swapping places each time a vote is applied.
    std::stable_sort(creatureDatas.begin(), creatureDatas.end(),
                     [](const CreatureData& a, const CreatureData& b) { return a.votes > b.votes; });
}

// ---- The cache and the store

VoteForBestCreautre::VoteForBestCreautre(bool isServer) {
    if (isServer) return;
    // If a read throws, the loop ends, and the parties loaded before it stay in the cache.
    try {
        const auto ids = MyFramework::MyPlayerPrefs::GetIntsFromFile(Parties::kDocument, kIdsKey, {});
        for (const std::int32_t id : ids) {
            const auto bytes = MyFramework::MyPlayerPrefs::GetBytesFromFile(Parties::kDocument, RecordKey(id));
            auto record = Votes::FromClientRecord(bytes);
            if (record) votes.push_back(std::move(*record));
        }
    } catch (const std::exception& failure) {
        platform::LogWarning("votes", std::string("the vote cache did not read: ") + failure.what());
    }
}

std::vector<std::int32_t> VoteForBestCreautre::GetVotesPartyIDsInClient() const {
    std::vector<std::int32_t> ids;
    ids.reserve(votes.size());
    for (const auto& party : votes) ids.push_back(party.partyID);
    return ids;
}

// Walks the list in the same order as GetVotesPartyIDsInClient; the server pairs the two lists by
// index, so both must be taken with no change to votes in between.
std::vector<std::int32_t> VoteForBestCreautre::GetVotesPartyVersionsInClient() const {
    std::vector<std::int32_t> versions;
    versions.reserve(votes.size());
    for (const auto& party : votes) versions.push_back(party.voteVersion);
    return versions;
}

bool VoteForBestCreautre::SetBytesInClient(std::span<const std::uint8_t> bytes) {
    auto record = Votes::FromClientRecord(bytes);
    if (!record) {
        platform::LogWarning("votes", "a vote record shorter than its fields was dropped");
        return false;
    }
    // The id is copied first because record is moved from below, while the id is still needed for
    // the storage key.
    const std::int32_t id = record->partyID;
    if (Votes* cached = Find(id)) {
        *cached = std::move(*record);
    } else {
        votes.push_back(std::move(*record));
    }
    // Storing comes after the cache update, so a failure here loses only the stored copy and the
    // method still returns true. The record is written before the id list that leads the
    // constructor to it.
    try {
        MyFramework::MyPlayerPrefs::SetBytesFromFile(Parties::kDocument, RecordKey(id), bytes);
        MyFramework::MyPlayerPrefs::SetIntsFromFile(Parties::kDocument, kIdsKey, GetVotesPartyIDsInClient());
    } catch (const std::exception& failure) {
        platform::LogWarning("votes", std::string("a vote record was not stored: ") + failure.what());
    }
    return true;
}

void VoteForBestCreautre::VoteInClient(std::int32_t creatureID, std::int32_t partyID) {
    LobbyManager* lobby = LobbyManager::lobbyManager;
    if (lobby == nullptr) return;
    lobby->SendFunction(LobbyManager::kVote, MyFramework::Network::SendFunctionType::Send, {partyID, creatureID});
    ApplyOwnVote(creatureID, partyID);
}

void VoteForBestCreautre::ApplyOwnVote(std::int32_t creatureID, std::int32_t partyID) {
    Votes* party = Find(partyID);
    // A party that is not cached yet starts empty, so the vote shows even before its first record
    // arrives. Nothing is written to storage here.
    if (party == nullptr) party = &votes.emplace_back(partyID);
    party->VoteInClient(creatureID);
}

std::vector<std::optional<std::vector<std::uint8_t>>> VoteForBestCreautre::GetBytesToSendToClient(
    std::span<const std::int32_t> voteVersion, std::span<const std::int32_t> voteIds,
    std::span<const std::uint8_t> userID) const {
    std::vector<std::optional<std::vector<std::uint8_t>>> answer;
    answer.reserve(votes.size());
    for (const auto& party : votes) {
        // A party the client did not name keeps -1, which differs from the starting version 1, so
        // its record is sent. With parties 5 and 8 stored at versions 3 and 4, a client reporting
        // only party 5 at version 3 gets nothing for 5 and a record for 8.
        std::int32_t clientVersion = -1;
        for (std::size_t i = 0; i < voteIds.size() && i < voteVersion.size(); ++i) {
            if (voteIds[i] == party.partyID) {
                clientVersion = voteVersion[i];
                break;
            }
        }
        answer.push_back(party.ToByteToSend(clientVersion, userID));
    }
    return answer;
}

// The pointer leads into the votes vector, so adding a party can invalidate it.
VoteForBestCreautre::Votes* VoteForBestCreautre::Find(std::int32_t partyID) {
    for (auto& party : votes) {
        if (party.partyID == partyID) return &party;
    }
    return nullptr;
}

const VoteForBestCreautre::Votes* VoteForBestCreautre::Find(std::int32_t partyID) const {
    for (const auto& party : votes) {
        if (party.partyID == partyID) return &party;
    }
    return nullptr;
}

}  // namespace vantrel::multiplayer
