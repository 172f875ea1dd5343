#pragma once
/// `VoteForBestCreautre` ("vote for the best creature"): the players' votes for the best creature
/// of each party. On a client it is the cache of document 5 ("VotesPartyID": the party ids in
/// cache order; "VotesParty" + id: the vote record as received), made anew at each lobby visit,
/// with the counts of every creature and the creature this player chose. On the lobby server it
/// is the vote store: per party, each voter's choice and the counts, from which every client gets
/// a record of its own.
///
/// A vote names a party and an entry's creature id; creature id 0 withdraws the vote. Only ids
/// above 0 are ever counted, so a withdrawal lowers the old choice and adds nothing, and the
/// leader of a party is the first counted creature (most votes first) with an id above 0.
/// Main thread.

#include "framework/collections/tree_byte_collection.h"
#include "multiplayer/social/party_records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vantrel::multiplayer {

class VoteForBestCreautre {
public:
    static constexpr std::string_view kIdsKey = "VotesPartyID";
    static constexpr std::string_view kRecordKeyPrefix = "VotesParty";

    /// The votes of one party.
    class Votes {
    public:
        using CreatureData = CreatureVotes;

        /// A party without votes: version 1, no voters, no counts.
        explicit Votes(std::int32_t partyID);
        /// Client: from a vote record, counts sorted most votes first. Nothing when shorter than 12 bytes.
        static std::optional<Votes> FromClientRecord(std::span<const std::uint8_t> bytes);
        /// Server: from an inflated vote file. Nothing when shorter than 8 bytes.
        static std::optional<Votes> FromServerFile(std::span<const std::uint8_t> plain);

        /// Client: the creature this player voted for (0 none).
        std::int32_t voteCreatureIDLocalClient = 0;
        /// Rises by one with every vote the server counts.
        std::int32_t voteVersion = 1;
        std::int32_t partyID = 0;
        /// Server: voter user id bytes -> creature chosen (0 withdrawn).
        MyFramework::TreeByteCollection votes;
        /// The count of each creature; on the client most votes first.
        std::vector<CreatureData> creatureDatas;

        /// Server: counts `userID`'s vote and answers his previous choice (0 when none).
        std::int32_t VoteInServer(std::span<const std::uint8_t> userID, std::int32_t creatureID);
        /// Client: moves this player's vote to `creatureID` (0 withdraws it) and sorts again.
        void VoteInClient(std::int32_t creatureID);
        /// Server: the record for `userID`; nothing when the client's version is current.
        std::optional<std::vector<std::uint8_t>> ToByteToSend(std::int32_t voteVersionClient,
                                                              std::span<const std::uint8_t> userID) const;
        /// Server: the inflated vote file; nothing when the tree cannot be written.
        std::optional<std::vector<std::uint8_t>> ToByteToSave() const;

        /// The votes counted for `creatureID` (0 when none).
        std::int32_t VotesFor(std::int32_t creatureID) const;
        /// The sum of the counts of creatures with an id above 0.
        std::int32_t TotalVotes() const;
        /// The leading creature: the first count with an id above 0 and at least one vote; 0 when none.
        std::int32_t LeaderCreatureID() const;
        /// Sorts the counts most votes first; ties keep their order.
        void SortByVotes();
    };

    std::vector<Votes> votes;

    /// Client: the cache of document 5 (records that do not read are skipped). Server: empty.
    explicit VoteForBestCreautre(bool isServer);

    /// The party ids and versions of every cached party, matching by index.
    std::vector<std::int32_t> GetVotesPartyIDsInClient() const;
    std::vector<std::int32_t> GetVotesPartyVersionsInClient() const;
    /// Client: a record received from the lobby replaces the party's votes in place or is
    /// appended, and is stored in document 5. False (nothing changed) when shorter than 12 bytes.
    bool SetBytesInClient(std::span<const std::uint8_t> bytes);
    /// Client: casts the local player's vote through the lobby (call 9) and applies it to the
    /// cache at once, so the shares move before the server answers. Without a lobby object
    /// nothing is sent and the cache is unchanged.
    void VoteInClient(std::int32_t creatureID, std::int32_t partyID);
    /// The cache half of `VoteInClient` alone.
    void ApplyOwnVote(std::int32_t creatureID, std::int32_t partyID);
    /// Server: one record per stored party in list order, nothing where the client is current.
    std::vector<std::optional<std::vector<std::uint8_t>>> GetBytesToSendToClient(std::span<const std::int32_t> voteVersion,
                                                                                 std::span<const std::int32_t> voteIds,
                                                                                 std::span<const std::uint8_t> userID) const;
    /// The votes of `partyID`, or null.
    Votes* Find(std::int32_t partyID);
    const Votes* Find(std::int32_t partyID) const;
};

}  // namespace vantrel::multiplayer
