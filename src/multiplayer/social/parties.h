#pragma once
/// `Parties`: the parties (dated creature contests) a player can browse, vote in and win. On a
/// client it is the cache kept in preference document 5 and brought up to date by the lobby at
/// each visit ("PartyID": the ids in cache order; "Party" + id: the compressed record as
/// received). On the lobby server it is the list the server's store holds, which answers each
/// client with the records it lacks.
///
/// A party read from a record keeps its entries pending until they are first needed, and each
/// entry builds its creature only when first asked, so the lobby and the party list read many
/// parties without parsing their creatures. A party's content never changes once made or read:
/// its compressed record is built once and reused. Main thread.

#include "creature/model/creature_record.h"
#include "multiplayer/social/party_records.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::multiplayer {

/// A party record that does not inflate or is shorter than its fields.
class PartyRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Parties {
public:
    /// The preference document of the party and vote caches, and its keys.
    static constexpr int kDocument = 5;
    static constexpr std::string_view kIdsKey = "PartyID";
    static constexpr std::string_view kRecordKeyPrefix = "Party";
    /// The version of a party offered only to clients that already hold it.
    static constexpr std::int32_t kHiddenVersion = -1;

    /// One party.
    class Party {
    public:
        /// One entered creature: its record, built into a creature on first use, and its owner.
        class CreatureUserData {
        public:
            CreatureUserData(std::vector<std::uint8_t> creatureData, std::vector<std::uint8_t> userID, std::int32_t creatureID);
            CreatureUserData(Creature creature, std::vector<std::uint8_t> userID, std::int32_t creatureID);

            /// The creature, built from its record on the first call (planet 0, not updated);
            /// throws `CreatureRecordError` when the record does not parse.
            Creature& creature();
            /// The creature's record in version 3 (its stored bytes while it is not built).
            std::vector<std::uint8_t> RecordBytes();

            std::int32_t creatureID = 0;
            std::vector<std::uint8_t> userID;

        private:
            std::optional<Creature> creature_;
            std::vector<std::uint8_t> creatureData_;
        };

        /// Reads a compressed party record, entries left pending; throws `PartyRecordError`.
        explicit Party(std::span<const std::uint8_t> bytes);
        /// A new party of built entries; its version is drawn from 1 to 2^31 - 2.
        Party(std::vector<CreatureUserData> creatures, std::string name, std::int64_t dateTicks, std::int32_t partyID);
        /// The same, with a version of the caller's.
        Party(std::vector<CreatureUserData> creatures, std::string name, std::int64_t dateTicks, std::int32_t partyID,
              std::int32_t partyVersion);

        std::string name;
        std::int32_t partyID = 0;
        std::int32_t partyVersion = 0;
        /// Ticks of 100 ns since 0001-01-01 (`DateFromTicks` gives the calendar date).
        std::int64_t date = 0;
        /// The entry count the record states; `creatures()` may hold fewer when some were broken.
        std::int32_t countCreature = 0;

        /// The entries, decoding the pending ones first.
        std::vector<CreatureUserData>& creatures();
        /// Decodes the pending entries (broken ones are logged and left out); nothing when none is pending.
        void LoadCreaturesFromParty();
        bool HasPendingEntries() const { return partyBytesOffset_ >= 0; }
        /// The entry of `creatureID`, or null.
        CreatureUserData* FindEntry(std::int32_t creatureID);

        /// The compressed record, built on the first call and cached.
        const std::vector<std::uint8_t>& ToBytesToSave();
        /// Nothing when the client holds this version, else the compressed record.
        std::optional<std::vector<std::uint8_t>> ToBytesToSend(std::int32_t clientVersion);

    private:
        std::vector<CreatureUserData> creatures_;
        std::vector<std::uint8_t> partyBytes_;
        std::int64_t partyBytesOffset_ = -1;
        std::vector<std::uint8_t> bytesToSendFull_;
        std::vector<std::uint8_t> bytesToSendZip_;
    };

    /// The parties in load order (the client: the order of "PartyID").
    std::vector<Party> parties;

    /// Client: the cache of document 5 (records that do not read are skipped). Server: empty; the
    /// server's store fills it.
    explicit Parties(bool isServer);

    /// The ids and versions of every party in list order; the two match by index.
    std::vector<std::int32_t> GetPartyIDsInClient() const;
    std::vector<std::int32_t> GetPartyVersionsInClient() const;
    /// Server: for each party in list order, its compressed record or nothing when the client
    /// (whose versions and ids match by index) is up to date; parties of version -1 only go to
    /// clients that hold them.
    std::vector<std::optional<std::vector<std::uint8_t>>> GetBytesToClient(std::span<const std::int32_t> versions,
                                                                           std::span<const std::int32_t> ids);
    /// Client: a record received from the lobby replaces the party of its id in place or is
    /// appended, and is stored in document 5. False (nothing changed) when it does not read.
    bool LoadParty(std::span<const std::uint8_t> data);
    /// Client: writes the cache's id order to document 5 (after the browser sorted it).
    void SaveOrder() const;
    /// The party of `partyID`, or null.
    Party* Find(std::int32_t partyID);

    /// A random party of document 5 with its entries decoded, or nothing when there is none,
    /// it does not read, or it has no entries.
    static std::optional<Party> GetRandomParty();
    /// The creatures of one random party for the main menu's mobs, in random order: a party of
    /// `cache` with entries when there is one, else `GetRandomParty()`. Entries whose creature
    /// does not build are left out; empty when there is no party.
    static std::vector<Creature> CreaturesForMenu(Parties* cache);
};

using Party = Parties::Party;
using CreatureUserData = Parties::Party::CreatureUserData;

}  // namespace vantrel::multiplayer
