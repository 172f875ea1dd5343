#pragma once
/// `PartyDesk`: the lobby server's side of parties, votes and party prizes. It answers each
/// client's party and vote versions with the records that client lacks, counts votes, runs the
/// party commands of the lobby chat ("-convertParty", "-getPNGParty", "-reward", "-code") and
/// hands prizes to their owners. Everything it keeps lives in the `ServerStore`, so a second
/// lobby host on the same database sees the same parties, votes and prizes, and a server killed
/// at any moment loses none of them.
///
/// The calls it sends to one client are paced: party records one a second, vote records, prizes
/// and grants one of each a frame, so the client's queue never drops one for a newer one.
///
/// Rights, all from the server's record: a vote counts only from a player the server knows as
/// signed in to the games service, once per player (a new vote replaces the old), and only for a
/// stored party and one of its entries; the conversion and picture commands only from
/// moderators; prize orders only from party creators, with the prize minted here; a prize pays
/// only its owner, once. Refused requests are dropped and logged with their sender.
/// Main thread.

#include "multiplayer/lobby/room_records.h"
#include "server/store/server_store.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::multiplayer {
class LobbyManager;
class NetworkChat;
}  // namespace vantrel::multiplayer

namespace vantrel::server {

class LobbySession;

class PartyDesk {
public:
    struct Settings {
        /// The folder under which "Party/Converted", "Party/Votes", "Party/Wait" and "Party/PNG" lie.
        std::filesystem::path filesFolder;
        /// The largest prize a creator may hand out: DNA points, and premium hours.
        std::int32_t maxDnaPrize = 100'000;
        std::int32_t maxPremiumHours = 24 * 90;
        /// Milliseconds between two party records, and between two vote records, to one client.
        std::uint32_t partyRecordMs = 1000;
    };

    PartyDesk(LobbySession& lobby, ::server::ServerStore& store, Settings settings);

    /// Imports the party and vote files of the files folder that the store does not hold yet.
    void ImportFolders();

    /// Call 7: the client's party versions and ids; queues the records it lacks.
    void PartyVersions(multiplayer::LobbyManager& sender, std::span<const std::int32_t> versions,
                       std::span<const std::int32_t> ids);
    /// Call 9: a vote (creature 0 withdraws it).
    void Vote(multiplayer::LobbyManager& sender, std::int32_t partyID, std::int32_t creatureID);
    /// Call 10: the client's vote versions and ids; queues the vote records it lacks.
    void VoteVersions(multiplayer::LobbyManager& sender, std::span<const std::int32_t> versions,
                      std::span<const std::int32_t> ids);
    /// After the player-data answer: the creator flag and the prizes waiting for the player.
    void Entered(multiplayer::LobbyManager& manager);
    /// A party command typed into the lobby chat; false when the line is none (then the lobby
    /// handles it as usual; a "-code" that redeems no prize is none).
    bool Command(multiplayer::NetworkChat& from, std::string_view line);
    /// Sends what is due of the queued calls; each frame.
    void Step(std::uint32_t nowMs);
    /// A client left: its queue goes.
    void Forget(std::int16_t connectionId);

    /// The calls queued for a connection (tests).
    std::size_t Queued(std::int16_t connectionId) const;

private:
    struct Outgoing {
        std::uint8_t call = 0;
        std::vector<std::uint8_t> data;
        std::int32_t grantAmount = 0;  // call 3
    };
    struct Queue {
        std::deque<Outgoing> calls;
        std::map<std::uint8_t, std::uint32_t> lastSent;
    };

    void Enqueue(std::int16_t connectionId, Outgoing call);
    multiplayer::LobbyManager* ManagerOf(std::int16_t connectionId) const;
    /// An answer to the sender alone: a system line (a key of the quoted-string table and its arguments).
    void Reply(multiplayer::NetworkChat& to, const char* key, const std::vector<std::string>& arguments = {});
    /// A text shown as it stands to the sender alone (the premium notice).
    void Notice(multiplayer::NetworkChat& to, const std::string& text);

    void ConvertParty(multiplayer::NetworkChat& from, std::string_view line);
    void WritePartyPictures(multiplayer::NetworkChat& from, std::string_view line);
    void OrderPrize(multiplayer::NetworkChat& from, std::string_view line);
    /// True when the line redeemed a prize.
    bool RedeemCode(multiplayer::NetworkChat& from, std::string_view line);
    void OfferPrize(const ::server::Prize& prize);
    void ImportParties();
    void ImportVotes();

    std::uint32_t FlagsOf(std::span<const std::uint8_t> userId) const;

    LobbySession& lobby_;
    ::server::ServerStore& store_;
    Settings settings_;
    std::map<std::int16_t, Queue> queues_;
};

/// The prize record a winner receives (call 12) for a stored prize.
multiplayer::NetworkConstants::PartyReward PrizeRecord(const ::server::Prize& prize);
/// The creature records of every entry of every stored party (the "Peace Room" bots).
std::vector<std::vector<std::uint8_t>> PartyCreatureRecords(::server::ServerStore& store);

}  // namespace vantrel::server
