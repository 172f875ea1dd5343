/*
 * Holds the parties of creatures, the votes on them and the prizes given for them, and answers the
 * lobby's calls and chat commands about them. Party records, votes and prizes live in the store,
 * which is read anew for each call, while rights come from the player's flags on record. Larger
 * answers are not sent at once: they go into a queue per connection, which Step drains frame by
 * frame. The queues are keyed by the connection id that managers and chats carry as userId,
 * whereas LobbySession::UserIdOf gives the player's own id bytes, used for flags, votes and
 * prizes. Mixing the two up would address the wrong player.
 */
#include "server/lobby/party_desk.h"

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/file_paths.h"
#include "framework/text/byte_converter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/chat/system_lines.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/reward_order.h"
#include "multiplayer/social/parties.h"
#include "multiplayer/social/party_conversion.h"
#include "multiplayer/social/party_records.h"
#include "multiplayer/social/vote_for_best_creature.h"
#include "platform/crypto/hmac_sha256.h"
#include "platform/deflate/raw_deflate.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"
#include "platform/picture/png_codec.h"
#include "server/lobby/chat_commands.h"
#include "server/lobby/lobby_session.h"
#include "server/store/clock_and_hex.h"
#include "storage/library/library_picture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

namespace vantrel::server {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using multiplayer::Parties;
using multiplayer::VoteForBestCreautre;
using PartyReward = multiplayer::NetworkConstants::PartyReward;

namespace {

constexpr const char* kModule = "parties";
// Folders under settings_.filesFolder: Party/Converted and Party/Votes are read by the import,
// Party/Wait/<name> holds the pictures -convertParty reads, and Party/PNG/<id> receives what
// -getPNGParty writes.
constexpr std::string_view kPartyFolder = "Party";
constexpr std::string_view kConvertedFolder = "Converted";
constexpr std::string_view kVotesFolder = "Votes";
constexpr std::string_view kWaitFolder = "Wait";
constexpr std::string_view kPictureFolder = "PNG";
// 16 bytes are 128 random bits. The code is what a player types after -code to be paid, so its
// strength rests on this length.
constexpr std::size_t kCodeBytes = 16;
constexpr std::uint8_t kExtraDnaGrant = 0;

// Without a space find returns npos and substr yields the whole line, so a bare "-code" still
// matches. A line that starts with a space yields an empty word and is no command.
std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

/// A code nobody can guess: 16 bytes of the system's random source as base-62 text.
std::optional<std::string> MintCode() {
    std::vector<std::uint8_t> bytes(kCodeBytes);
    // Without random bytes there is no code at all, rather than a weak one; the caller then gives
    // no prize.
    if (!platform::SystemRandomBytes(bytes)) return std::nullopt;
    return MyFramework::MyBitConverter::BytesToString(bytes);
}

/// Every key of a voter tree with its data, walking the nodes depth first.
void CollectVoters(const MyFramework::TreeByteCollection::Data& node, std::vector<std::uint8_t>& key,
                   std::vector<std::pair<std::vector<std::uint8_t>, std::int32_t>>& out) {
    // The path of bytes from the root is the voter's id and the node's data the chosen creature.
    // For example the path 'g', '1' with data 3 yields voter {'g', '1'} and creature 3. The root
    // has an empty path and is passed over, as are nodes that only lead to longer ids.
    if (!key.empty() && node.data > 0) out.emplace_back(key, node.data);
    for (int i = 0; i < node.children.Count; ++i) {
        // The one key buffer is shared by the whole walk: each byte pushed here must be popped
        // after its subtree, or the ids of the following siblings would begin with it. The caller
        // starts with an empty key.
        key.push_back(node.children[i]->key);
        CollectVoters(*node.children[i], key, out);
        key.pop_back();
    }
}

/// The entry ids and owners of a stored party; none when its record does not read.
std::optional<Parties::Party> ReadStoredParty(const ::server::PartyRow& row) {
    // The entries are there only after LoadCreaturesFromParty, so code that needs creatures() or
    // FindEntry goes through here. A record that throws becomes nullopt, which lets loops over all
    // parties pass over one bad record and go on.
    try {
        Parties::Party party(row.record);
        party.LoadCreaturesFromParty();
        return party;
    } catch (const std::exception& error) {
        platform::LogWarning(kModule, "stored party " + std::to_string(row.partyId) + " does not read: " + error.what());
        return std::nullopt;
    }
}

/// The votes of a party as its clients see them, counted from the stored choices.
VoteForBestCreautre::Votes CountVotes(const ::server::PartyVotes& stored) {
    VoteForBestCreautre::Votes votes(stored.partyId);
    votes.voteVersion = stored.version;
    for (const auto& vote : stored.votes) votes.VoteInServer(vote.voter, vote.creatureId);
    // Set again after the counting, so the version that goes out is the store's whatever the
    // replayed votes did to it. Clients hand this number back in VoteVersions.
    votes.voteVersion = stored.version;
    return votes;
}

}  // namespace

// Turns a stored prize into the record a client receives. It carries the code, which the player
// later sends back with -code.
PartyReward PrizeRecord(const ::server::Prize& prize) {
    PartyReward reward;
    reward.partyName = prize.partyName;
    reward.place = prize.place;
    reward.rewardType = static_cast<PartyReward::RewardType>(prize.rewardType);
    reward.reward = prize.amount;
    reward.code = prize.code;
    reward.userID = prize.owner;
    return reward;
}

// The records of all entries, in the store's party order and then in entry order. Parties that do
// not read add nothing, so the result may be empty.
std::vector<std::vector<std::uint8_t>> PartyCreatureRecords(::server::ServerStore& store) {
    std::vector<std::vector<std::uint8_t>> records;
    for (const auto& row : store.Parties()) {
        auto party = ReadStoredParty(row);
        if (!party) continue;
        for (auto& entry : party->creatures()) records.push_back(entry.RecordBytes());
    }
    return records;
}

PartyDesk::PartyDesk(LobbySession& lobby, ::server::ServerStore& store, Settings settings)
    : lobby_(lobby), store_(store), settings_(std::move(settings)) {}

// An empty id and a player without a record both give 0, that is no flag at all, so every right
// tested against the result is refused to them.
std::uint32_t PartyDesk::FlagsOf(std::span<const std::uint8_t> userId) const {
    if (userId.empty()) return 0;
    const auto player = store_.GetPlayer(userId);
    return player ? player->flags : 0;
}

// ---- Import

void PartyDesk::ImportFolders() {
    // Parties go first: ImportVotes takes a vote file only when its party is already in the store.
    ImportParties();
    ImportVotes();
}

void PartyDesk::ImportParties() {
    const auto folder = MyFramework::FilePaths::GetFullPath(settings_.filesFolder / kPartyFolder, kConvertedFolder);
    if (!folder) return;
    for (const auto& file : multiplayer::PartyFolderFiles(*folder)) {
        const auto bytes = platform::ReadWholeFile(file, multiplayer::kMaxPartyFileBytes);
        if (!bytes) continue;
        try {
            Parties::Party party(*bytes);
            // A party already stored wins over its file, so running the import again does not undo
            // a later conversion under the same id.
            if (store_.GetParty(party.partyID)) continue;
            ::server::PartyRow row{party.partyID, party.partyVersion, party.name, party.date, *bytes};
            // The row keeps the file's bytes unchanged as its record, and these same bytes are
            // what PartyVersions sends to clients.
            if (store_.PutParty(row))
                platform::LogInfo(kModule, "imported party " + std::to_string(party.partyID) + " " + party.name);
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, "party file " + file.filename().string() + " skipped: " + error.what());
        }
    }
}

void PartyDesk::ImportVotes() {
    const auto folder = MyFramework::FilePaths::GetFullPath(settings_.filesFolder / kPartyFolder, kVotesFolder);
    if (!folder) return;
    for (const auto& file : multiplayer::PartyFolderFiles(*folder)) {
        const auto bytes = platform::ReadWholeFile(file, multiplayer::kMaxPartyFileBytes);
        if (!bytes) continue;
        const auto plain = platform::RawInflate(*bytes, multiplayer::kVoteFileInflateCap);
        if (!plain) continue;
        // The file's tree keeps only voters whose id starts with 'g' (the signed-in players of the
        // folder's days); the store takes them only for a party that has no votes yet.
        auto read = multiplayer::ReadPartyVoteFile(*plain);
        if (!read) continue;
        const auto stored = store_.VotesOf(read->partyID);
        // Votes are taken only for a known party without any. This keeps a repeated import from
        // overwriting choices that players made since the first one.
        if (!stored || !stored->votes.empty() || !store_.GetParty(read->partyID)) continue;
        std::vector<std::pair<std::vector<std::uint8_t>, std::int32_t>> voters;
        std::vector<std::uint8_t> key;
        CollectVoters(read->voters.main, key, voters);
        // Each choice passes through CastVote like a player's own. Its result is not looked at, so
        // the number logged below counts the voters read from the file, not the votes stored.
        for (const auto& [voter, creature] : voters) store_.CastVote(read->partyID, voter, creature);
        platform::LogInfo(kModule,
                          "imported " + std::to_string(voters.size()) + " votes of party " + std::to_string(read->partyID));
    }
}

// ---- Calls

void PartyDesk::PartyVersions(LobbyManager& sender, std::span<const std::int32_t> versions, std::span<const std::int32_t> ids) {
    const auto rows = store_.Parties();
    for (const auto& row : rows) {
        // Stays empty when the client names a party but sent fewer versions than ids. With ids {5,
        // 7} and versions {2}, party 7 has no version, compares unequal to the row's and is sent
        // again.
        std::optional<std::int32_t> clientVersion;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == row.partyId) {
                if (i < versions.size()) clientVersion = versions[i];
                break;
            }
        }
        const bool known = std::find(ids.begin(), ids.end(), row.partyId) != ids.end();
        if (known && clientVersion == row.partyVersion) continue;
        // A hidden party is withheld only from clients that do not have it. One that has it under
        // another version still gets the record, and so learns that it is now hidden.
        if (!known && row.partyVersion == Parties::kHiddenVersion) continue;
        Enqueue(sender.userId, {LobbyManager::kSendNewData, row.record, 0});
    }
}

void PartyDesk::Vote(LobbyManager& sender, std::int32_t partyID, std::int32_t creatureID) {
    const auto voter = LobbySession::UserIdOf(sender.connection);
    const std::string who = "user " + Hex(voter);
    // The right to vote comes from the flag in the store, not from anything the call says. Each
    // refusal in this method is only logged; the client gets no answer.
    if ((FlagsOf(voter) & ::server::kGamesSignedIn) == 0) {
        platform::LogInfo(kModule, "vote of " + who + " dropped: not signed in to the games service on record");
        return;
    }
    const auto row = store_.GetParty(partyID);
    if (!row) {
        platform::LogInfo(kModule, "vote of " + who + " dropped: no party " + std::to_string(partyID));
        return;
    }
    if (creatureID < 0) {
        platform::LogInfo(kModule, "vote of " + who + " dropped: creature " + std::to_string(creatureID));
        return;
    }
    // Creature 0 names no entry, so it skips this check and reaches CastVote as it is. A positive
    // id must be an entry of the party, and a party whose record does not read takes no such vote.
    if (creatureID > 0) {
        auto party = ReadStoredParty(*row);
        if (!party || party->FindEntry(creatureID) == nullptr) {
            platform::LogInfo(kModule, "vote of " + who + " dropped: party " + std::to_string(partyID) + " has no creature " +
                                           std::to_string(creatureID));
            return;
        }
    }
    if (store_.CastVote(partyID, voter, creatureID)) {
        platform::LogInfo(kModule, who + " voted " + std::to_string(creatureID) + " in party " + std::to_string(partyID));
    }
}

void PartyDesk::VoteVersions(LobbyManager& sender, std::span<const std::int32_t> versions, std::span<const std::int32_t> ids) {
    const auto userId = LobbySession::UserIdOf(sender.connection);
    for (const auto& row : store_.Parties()) {
        const auto stored = store_.VotesOf(row.partyId);
        if (!stored) continue;
        // -1 stands for a party the client did not name, or named without a version. ToByteToSend
        // decides from this number whether there is anything to send.
        std::int32_t clientVersion = -1;
        for (std::size_t i = 0; i < ids.size() && i < versions.size(); ++i) {
            if (ids[i] == row.partyId) {
                clientVersion = versions[i];
                break;
            }
        }
        // Each client's record is written for it alone, with its own vote in it.
        auto record = CountVotes(*stored).ToByteToSend(clientVersion, userId);
        if (record) Enqueue(sender.userId, {LobbyManager::kSendNewVote, std::move(*record), 0});
    }
}

// Queues what a player must learn on arrival. Prizes given while the owner was away are delivered
// here, since OfferPrize reaches only connected owners.
void PartyDesk::Entered(LobbyManager& manager) {
    const auto userId = LobbySession::UserIdOf(manager.connection);
    if ((FlagsOf(userId) & ::server::kPartyCreator) != 0) Enqueue(manager.userId, {LobbyManager::kRewardComplite, {}, 0});
    for (const auto& prize : store_.WaitingPrizes(userId)) {
        Enqueue(manager.userId, {LobbyManager::kReward, PrizeRecord(prize).ToBytes(), 0});
    }
}

// True means the line was dealt with here, even when the command was refused; false leaves it to
// the caller. Rights are checked in each command's own method.
bool PartyDesk::Command(NetworkChat& from, std::string_view line) {
    const auto word = FirstWord(line);
    if (word == "-convertParty") {
        ConvertParty(from, line);
    } else if (word == "-getPNGParty") {
        WritePartyPictures(from, line);
    } else if (word == multiplayer::kRewardCommand) {
        OrderPrize(from, line);
    } else if (word == "-code") {
        // A code that is no prize may be another kind of code: the lobby's own handling goes on.
        return RedeemCode(from, line);
    } else {
        return false;
    }
    return true;
}

void PartyDesk::Reply(NetworkChat& to, const char* key, const std::vector<std::string>& arguments) {
    if (!to.connection) return;
    lobby_.SendFunctionToClient(to, NetworkChat::kSendToChatAdv, to.connection,
                                {std::string(key), arguments, std::vector<float>{1.0f, 0.85f, 0.4f}});
}

// Unlike Reply, which sends a key and arguments, this sends finished text, together with the
// player's own id bytes.
void PartyDesk::Notice(NetworkChat& to, const std::string& text) {
    if (!to.connection) return;
    lobby_.SendFunctionToClient(to, NetworkChat::kOnlyOneUser, to.connection, {text, LobbySession::UserIdOf(to.connection)});
}

// ---- Commands

void PartyDesk::ConvertParty(NetworkChat& from, std::string_view line) {
    const auto sender = LobbySession::UserIdOf(from.connection);
    if ((FlagsOf(sender) & ::server::kModerator) == 0) {
        platform::LogWarning(kModule, "-convertParty from user " + Hex(sender) + " refused: no moderator on record");
        return;
    }
    // Too few words get the usage line. This check comes first so that a failed read below can be
    // answered as a bad date.
    if (multiplayer::SplitWords(line).size() < 4) {
        Reply(from, multiplayer::kPartyConvertUsage);
        return;
    }
    const auto read = multiplayer::ReadPartyConversionLine(line);
    if (!read) {
        Reply(from, multiplayer::kPartyConvertBadDate);
        return;
    }
    const std::string& name = read->name;
    const std::int32_t id = read->partyID;
    // The name is typed by the user and becomes part of a path, so GetFullPath must accept it
    // before any file is read.
    const auto folder = MyFramework::FilePaths::GetFullPath(settings_.filesFolder / kPartyFolder / kWaitFolder, name);
    if (!folder) {
        platform::LogWarning(kModule, "-convertParty from user " + Hex(sender) + " refused: unsafe party name");
        Reply(from, multiplayer::kPartyConvertBadName);
        return;
    }
    Parties::Party party(multiplayer::ReadPartyPictures(*folder), name, multiplayer::TicksFromDate(read->date), id);
    const auto& record = party.ToBytesToSave();
    if (!store_.PutParty({party.partyID, party.partyVersion, party.name, party.date, record})) {
        Reply(from, multiplayer::kPartyNotStored);
        return;
    }
    platform::LogInfo(kModule, "user " + Hex(sender) + " converted party " + std::to_string(id) + " " + name + " of " +
                                   std::to_string(party.countCreature) + " creatures, version " +
                                   std::to_string(party.partyVersion));
    Reply(from, multiplayer::kPartyCreated, {std::to_string(id), name, std::to_string(party.countCreature)});
}

void PartyDesk::WritePartyPictures(NetworkChat& from, std::string_view line) {
    const auto sender = LobbySession::UserIdOf(from.connection);
    if ((FlagsOf(sender) & ::server::kModerator) == 0) {
        platform::LogWarning(kModule, "-getPNGParty from user " + Hex(sender) + " refused: no moderator on record");
        return;
    }
    const auto words = multiplayer::SplitWords(line);
    const auto id = words.size() == 2 ? multiplayer::ParseInt32(words[1]) : std::nullopt;
    // A row exists only when the id was parsed, so *id may be read freely after the check below. A
    // wrong word count, a bad number and an unknown id all get the same answer.
    const auto row = id ? store_.GetParty(*id) : std::nullopt;
    if (!row) {
        Reply(from, multiplayer::kPartyNone);
        return;
    }
    auto party = ReadStoredParty(*row);
    const auto folder = MyFramework::FilePaths::GetFullPath(settings_.filesFolder / kPartyFolder / kPictureFolder,
                                                            std::to_string(*id));
    if (!party || !folder) return;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    int written = 0;
    for (auto& entry : party->creatures()) {
        // Caught per entry, so one creature that cannot be drawn does not cost the others their
        // pictures. The reply tells how many were really written.
        try {
            const auto picture = MakeCreaturePicture(entry.RecordBytes());
            const auto name = std::to_string(entry.creatureID) + " " + MyFramework::MyBitConverter::BytesToString(entry.userID) +
                              ".png";
            const auto path = MyFramework::FilePaths::GetFullPath(*folder, name);
            if (path && platform::WriteFileAtomically(*path, platform::EncodePng(picture))) ++written;
        } catch (const std::exception& failure) {
            platform::LogWarning(kModule, "a picture of party " + std::to_string(*id) + " was not written: " + failure.what());
        }
    }
    Reply(from, multiplayer::kPartyPictures, {std::to_string(*id), std::to_string(written)});
}

void PartyDesk::OrderPrize(NetworkChat& from, std::string_view line) {
    const auto sender = LobbySession::UserIdOf(from.connection);
    const std::string who = "user " + Hex(sender);
    if ((FlagsOf(sender) & ::server::kPartyCreator) == 0) {
        platform::LogWarning(kModule, "-reward from " + who + " refused: no party creator on record");
        return;
    }
    auto order = multiplayer::ParseRewardLine(line);
    if (!order) {
        platform::LogWarning(kModule, "-reward from " + who + " refused: the order does not read");
        Reply(from, multiplayer::kPrizeBadOrder);
        return;
    }
    const auto& reward = order->reward;
    const auto type = static_cast<std::int32_t>(reward.rewardType);
    // Type 0 is paid in premium hours and type 1 in DNA, each with its own cap. Another type also
    // picks the DNA cap here but is refused just below. An amount equal to the cap passes, one
    // above it does not.
    const std::int32_t cap = type == 0 ? settings_.maxPremiumHours : settings_.maxDnaPrize;
    if (reward.place < 1 || (type != 0 && type != 1) || reward.reward <= 0 || reward.reward > cap) {
        platform::LogWarning(kModule, "-reward from " + who + " refused: place " + std::to_string(reward.place) + ", type " +
                                          std::to_string(type) + ", amount " + std::to_string(reward.reward));
        Reply(from, multiplayer::kPrizeBadValues, {std::to_string(cap)});
        return;
    }
    // The party is named by its name; the owner must be one of its entrants.
    std::optional<std::int32_t> partyId;
    // Names need not be unique, so the search goes on past a party of that name until one lists
    // the owner among its entries. The first such party in the store's order is taken.
    for (const auto& row : store_.Parties()) {
        if (row.name != reward.partyName) continue;
        auto party = ReadStoredParty(row);
        if (!party) continue;
        for (const auto& entry : party->creatures()) {
            if (entry.userID == order->owner) partyId = row.partyId;
        }
        if (partyId) break;
    }
    if (!partyId) {
        platform::LogWarning(kModule, "-reward from " + who + " refused: " + Hex(order->owner) + " entered no party so named");
        Reply(from, multiplayer::kPrizeNoEntrant);
        return;
    }
    const auto code = MintCode();
    if (!code) {
        platform::LogError(kModule, "no random bytes for a prize code");
        return;
    }
    ::server::Prize prize;
    prize.partyId = *partyId;
    prize.partyName = reward.partyName;
    prize.place = reward.place;
    prize.rewardType = type;
    prize.amount = reward.reward;
    prize.code = *code;
    prize.owner = order->owner;
    // Stored before it is offered: a code the store does not know could not be redeemed. If
    // storing fails, the owner hears nothing.
    const auto id = store_.AddPrize(prize, UnixNow());
    if (!id) {
        Reply(from, multiplayer::kPrizeNotStored);
        return;
    }
    prize.id = *id;
    platform::LogInfo(kModule, who + " gave prize " + std::to_string(*id) + " of party " + std::to_string(*partyId) + " to " +
                                   Hex(order->owner));
    Reply(from, multiplayer::kPrizeSent, {std::to_string(*id)});
    OfferPrize(prize);
}

// Every connection the owner holds at the moment gets the prize. With none, nothing is queued and
// the prize waits in the store for Entered.
void PartyDesk::OfferPrize(const ::server::Prize& prize) {
    for (auto* object : lobby_.Objects()) {
        auto* manager = dynamic_cast<LobbyManager*>(object);
        if (manager && manager->connection && LobbySession::UserIdOf(manager->connection) == prize.owner) {
            Enqueue(manager->userId, {LobbyManager::kReward, PrizeRecord(prize).ToBytes(), 0});
        }
    }
}

bool PartyDesk::RedeemCode(NetworkChat& from, std::string_view line) {
    const auto sender = LobbySession::UserIdOf(from.connection);
    const auto words = multiplayer::SplitWords(line);
    if (words.size() != 2) return false;
    const auto paid = store_.RedeemPrize(words[1], sender, UnixNow());
    if (!paid) {
        platform::LogInfo(kModule, "-code from user " + Hex(sender) + " paid no prize");
        return false;
    }
    platform::LogInfo(kModule, "prize " + std::to_string(paid->prize.id) + " redeemed by user " + Hex(sender));
    if (paid->prize.rewardType == 0) {
        // Rounds up to whole hours: 1 second left shows 1, 3600 show 1 and 3601 show 2. Time
        // already over gives 0, and the upper limit keeps the cast to 32 bits from overflowing.
        const std::int64_t hours = std::max<std::int64_t>(0, (paid->premiumUntil - UnixNow() + 3599) / 3600);
        Notice(from, PremiumNotice(static_cast<std::int32_t>(std::min<std::int64_t>(hours, INT32_MAX))));
    } else if (paid->grantBooked) {
        Enqueue(from.userId, {LobbyManager::kSendToClient, {}, paid->prize.amount});
    }
    return true;
}

// ---- Pacing

void PartyDesk::Enqueue(std::int16_t connectionId, Outgoing call) { queues_[connectionId].calls.push_back(std::move(call)); }

// Looks the manager up afresh instead of keeping a pointer, since a client may leave while calls
// wait. A manager without a connection counts as gone.
LobbyManager* PartyDesk::ManagerOf(std::int16_t connectionId) const {
    for (auto* object : lobby_.Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object);
            manager && manager->connection && manager->userId == connectionId)
            return manager;
    }
    return nullptr;
}

void PartyDesk::Step(std::uint32_t nowMs) {
    for (auto it = queues_.begin(); it != queues_.end();) {
        auto& queue = it->second;
        // An emptied queue is kept for its lastSent times; dropping it would let the next record
        // out before its gap is over.
        if (queue.calls.empty()) {
            ++it;
            continue;
        }
        LobbyManager* manager = ManagerOf(it->first);
        // The client is gone, so its waiting calls are dropped with the queue. Prizes among them
        // stay in the store.
        if (manager == nullptr) {
            it = queues_.erase(it);
            continue;
        }
        // At most one call of each kind a frame, party and vote records one a second; the rest
        // wait their turn in order.
        std::map<std::uint8_t, bool> sentNow;
        for (auto call = queue.calls.begin(); call != queue.calls.end();) {
            const auto last = queue.lastSent.find(call->call);
            const bool record = call->call == LobbyManager::kSendNewData || call->call == LobbyManager::kSendNewVote;
            const std::uint32_t gap = record ? settings_.partyRecordMs : 0;
            const bool due = last == queue.lastSent.end() || MyFramework::Network::Elapsed(nowMs, last->second) >= gap;
            // A call that must wait also marks its kind, so no later call of that kind overtakes
            // it. With a gap of 1000 ms, two party records and two prizes queued at time 0: the
            // first frame sends one of each, the next frame the second prize, and the second
            // record leaves at 1000 ms or later.
            if (sentNow[call->call] || !due) {
                sentNow[call->call] = true;
                ++call;
                continue;
            }
            const auto userId = LobbySession::UserIdOf(manager->connection);
            switch (call->call) {
                case LobbyManager::kSendToClient:
                    lobby_.SendFunctionToClient(*manager, call->call, manager->connection,
                                                {std::int32_t{kExtraDnaGrant}, call->grantAmount, std::int32_t{0}, userId});
                    break;
                case LobbyManager::kRewardComplite:
                    lobby_.SendFunctionToClient(*manager, call->call, manager->connection, {});
                    break;
                default: lobby_.SendFunctionToClient(*manager, call->call, manager->connection, {call->data}); break;
            }
            sentNow[call->call] = true;
            // Both notes are made before the erase, which ends the life of the element that call
            // points to.
            queue.lastSent[call->call] = nowMs;
            call = queue.calls.erase(call);
        }
        ++it;
    }
}

// Drops the send times along with the waiting calls, so a later connection with the same id
// inherits neither.
void PartyDesk::Forget(std::int16_t connectionId) { queues_.erase(connectionId); }

// Uses find, because operator[] would create a queue just by asking.
std::size_t PartyDesk::Queued(std::int16_t connectionId) const {
    const auto found = queues_.find(connectionId);
    return found == queues_.end() ? 0 : found->second.calls.size();
}

}  // namespace vantrel::server
