#pragma once
/// `ServerStore`: everything the servers keep between runs, behind one interface with two
/// backends: an SQLite file in the server's data folder (one host) and a PostgreSQL database
/// (several hosts sharing players, bans, parties, votes and cloud records). What is stored:
/// players (id, secret hash, first seen, nick, flags), the server's own ledger of each player,
/// grants waiting for delivery, bans and mutes with their end, parties and their records, votes,
/// cloud records per player and name, and the player-count statistics.
///
/// Every write is one transaction: a grant or ledger booking is either stored whole or not at all,
/// also when the process is killed. Every query is parameterised: ids, nicks and records are
/// stored and read back byte for byte, whatever they hold. A player's secret is kept only as a
/// salted hash and never logged.
///
/// Failures (a full disk, a lost database connection) log one line starting with "store:" and
/// come back as an empty optional, false or a `Failed` verdict; nothing throws out of a method.
/// Times are Unix seconds (UTC). Thread: every method may be called from any thread; calls on one
/// object are serialised inside it. Two objects, also in two processes, may share one database.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The longest user id the store accepts, in bytes; longer ids are refused.
inline constexpr std::size_t kMaxUserIdBytes = 256;
/// The accepted lengths of a per-install secret, in bytes (the game sends 32).
inline constexpr std::size_t kMinSecretBytes = 16;
inline constexpr std::size_t kMaxSecretBytes = 64;

/// Account flags on the server's record; a client's own claims are never copied here.
enum PlayerFlag : std::uint32_t {
    kModerator = 1U << 0,
    kPremium = 1U << 1,
    kPartyCreator = 1U << 2,   // may hand out party prizes
    kGamesSignedIn = 1U << 3,  // the cloud role has seen this id signed in to the games service (may vote)
    kOperator = 1U << 4,       // runs the server's chat commands (grants, premium, moderators, rooms)
};

struct PlayerRecord {
    Bytes userId;
    std::int64_t firstSeen = 0;
    std::int64_t lastSeen = 0;
    std::string nick;
    std::uint32_t flags = 0;  // PlayerFlag bits

    bool Has(PlayerFlag flag) const { return (flags & flag) != 0; }
};

/// The answer to a connecting id and its secret.
enum class IdentityVerdict : std::uint8_t {
    Accepted,    // known id, right secret
    Registered,  // unknown id: registered now with this secret
    Refused,     // wrong, missing or malformed secret or id; nothing was changed
    Failed,      // the store could not answer; treat as refused
};

/// The server's ledger of one player: the last merged copy of the game's 992-byte ledger block
/// (`vantrel::MainData`) and the balance of DNA the server itself booked (grants, match rewards,
/// purchases made through the server), with the journal of those bookings.
struct LedgerState {
    Bytes block;                // empty before the first merge
    std::int64_t balance = 0;   // never below 0
    std::int64_t revision = 0;  // grows by one with every change
};

struct LedgerEntry {
    std::string key;  // unique per player: a booking repeated with the same key is not booked twice
    std::int64_t amount = 0;
    std::int64_t time = 0;
};

/// What `MergeLedger` hands back: the block the client is to adopt, and by how much the client's
/// copy claimed more of the server-held totals than the server's record has (0 when honest).
struct LedgerMergeResult {
    Bytes block;
    std::int32_t excess = 0;
};

enum class BookResult : std::uint8_t {
    Booked,
    Duplicate,  // this key was booked before; nothing changed
    Refused,    // a debit larger than the balance; nothing changed
    Failed,
};

/// A DNA grant or prize waiting for its player's next lobby visit (the lobby's `SendToClient`
/// values).
struct Grant {
    std::int64_t id = 0;
    Bytes userId;
    std::int32_t dataType = 0;
    std::int32_t data = 0;
    std::int32_t advData = 0;
    std::int64_t created = 0;
};

/// The byte values are those of the game's `NetworkConstants::BanType`.
enum class SanctionKind : std::uint8_t { Mute = 1, Ban = 2 };

struct Sanction {
    Bytes userId;
    SanctionKind kind = SanctionKind::Ban;
    std::int64_t until = 0;  // in force while now < until
    std::string nick;        // the nick the moderator saw
    Bytes byModerator;       // user id of the moderator who set it
};

/// A player's premium time and the nickname colour premium players choose in the chat.
struct PremiumRecord {
    std::int64_t until = 0;  // premium while now < until
    std::string color;       // "#RRGGBB", empty: white
    bool colorOn = true;     // "-disable" shows the nickname in white without forgetting the colour
};

/// One party as stored: its identity and the compressed party record as it goes on the wire.
struct PartyRow {
    std::int32_t partyId = 0;
    std::int32_t partyVersion = 0;
    std::string name;
    std::int64_t date = 0;
    Bytes record;
};

struct Vote {
    Bytes voter;
    std::int32_t creatureId = 0;  // 0: the vote was withdrawn
};

/// The votes of one party; a party's votes start at version 1 and each counted vote adds 1.
struct PartyVotes {
    std::int32_t partyId = 0;
    std::int32_t version = 0;
    std::vector<Vote> votes;  // one per voter, in the order of their first vote
};

/// A party prize minted by the server for one entrant, waiting until its owner redeems its code.
struct Prize {
    std::int64_t id = 0;
    std::int32_t partyId = 0;
    std::string partyName;
    std::int32_t place = 0;
    std::int32_t rewardType = 0;  // the game's `PartyReward::RewardType`: 0 premium hours, 1 DNA
    std::int32_t amount = 0;
    std::string code;  // unique among all prizes
    Bytes owner;
    bool redeemed = false;
    std::int64_t created = 0;
};

/// What redeeming a prize paid.
struct PrizePayment {
    Prize prize;
    /// DNA: the grant was booked into the server's ledger block (send the grant call now); false
    /// when the player has no ledger yet, so the grant waits for the next merge.
    bool grantBooked = false;
    /// Premium: when the player's premium time now ends (Unix seconds).
    std::int64_t premiumUntil = 0;
};

struct CloudRecord {
    Bytes data;
    std::int64_t updated = 0;
};

/// One named cloud record of a player, as listed for a restore.
struct NamedCloudRecord {
    std::string name;
    Bytes data;
};

enum class CloudPutResult : std::uint8_t {
    Stored,
    Full,  // a new name past the player's record cap; nothing changed
    Failed,
};

/// One line of the player-count statistics.
struct PlayerCountSample {
    std::int64_t time = 0;
    std::int32_t lobbyClients = 0;
    std::int32_t rooms = 0;
    std::int32_t players = 0;
};

class ServerStore {
public:
    virtual ~ServerStore() = default;

    /// The schema version the store has (after migrating on open).
    virtual int SchemaVersion() = 0;

    // Players and identity.

    /// Registers an unknown id with the secret it presents (first seen = now), accepts a known id
    /// with its own secret (last seen = now), and refuses anything else without changing a thing.
    virtual IdentityVerdict CheckIdentity(ByteView userId, ByteView secret, std::int64_t now) = 0;
    virtual std::optional<PlayerRecord> GetPlayer(ByteView userId) = 0;
    /// Both only for a registered player (false otherwise).
    virtual bool SetNick(ByteView userId, std::string_view nick) = 0;
    virtual bool SetFlags(ByteView userId, std::uint32_t flags) = 0;

    // Ledgers.

    /// The player's ledger; a player with none yet has an empty block and a balance of 0.
    virtual std::optional<LedgerState> GetLedger(ByteView userId) = 0;
    /// Merges the client's ledger block into the server's record by the server's rules (see
    /// server/store/ledger_merge.h), stores the result and returns it; empty on a block that does
    /// not read as a ledger or on failure.
    virtual std::optional<LedgerMergeResult> MergeLedger(ByteView userId, ByteView clientBlock) = 0;
    /// `MergeLedger`, then every grant waiting for the player booked into the merged block by the
    /// game's rules for its type (see server/store/ledger_merge.h) and marked delivered, all in
    /// one transaction; `delivered` receives the grants booked. A grant is thus in the block the
    /// client adopts, or still waiting, never lost and never booked twice.
    virtual std::optional<LedgerMergeResult> MergeLedgerWithGrants(ByteView userId, ByteView clientBlock,
                                                                   std::vector<Grant>& delivered) = 0;
    /// Books `amount` (a credit when positive, a debit when negative) under a key unique for the
    /// player. Concurrent debits, also from other processes, never take the balance below 0.
    virtual BookResult Book(ByteView userId, std::string_view key, std::int64_t amount, std::int64_t now) = 0;
    /// The journal of bookings, oldest first.
    virtual std::vector<LedgerEntry> LedgerEntries(ByteView userId) = 0;

    // Grants waiting for delivery.

    /// Stores a grant and returns its id.
    virtual std::optional<std::int64_t> AddGrant(ByteView userId, std::int32_t dataType, std::int32_t data, std::int32_t advData,
                                                 std::int64_t now) = 0;
    /// The player's undelivered grants, oldest first.
    virtual std::vector<Grant> PendingGrants(ByteView userId) = 0;
    /// Marks a grant delivered; false when it was unknown or already delivered.
    virtual bool MarkGrantDelivered(std::int64_t grantId) = 0;

    // Bans and mutes.

    /// Sets (or replaces) the player's sanction of that kind.
    virtual bool SetSanction(const Sanction& sanction) = 0;
    virtual bool LiftSanction(ByteView userId, SanctionKind kind) = 0;
    /// The sanction in force at `now`, if any.
    virtual std::optional<Sanction> ActiveSanction(ByteView userId, SanctionKind kind, std::int64_t now) = 0;
    /// Every sanction of a kind in force at `now` (the moderators' ban list).
    virtual std::vector<Sanction> ActiveSanctions(SanctionKind kind, std::int64_t now) = 0;

    // Premium.

    /// The player's premium record; a player without one reads as until 0, no colour, on.
    /// Empty only on failure.
    virtual std::optional<PremiumRecord> GetPremium(ByteView userId) = 0;
    virtual bool SetPremium(ByteView userId, const PremiumRecord& premium) = 0;

    // Parties and votes.

    /// Stores a party, replacing the one with the same id in its place.
    virtual bool PutParty(const PartyRow& party) = 0;
    virtual std::optional<PartyRow> GetParty(std::int32_t partyId) = 0;
    /// Every party in the order it was first stored.
    virtual std::vector<PartyRow> Parties() = 0;
    /// Records the voter's choice for the party (0 withdraws it) and returns the party's new
    /// vote version.
    virtual std::optional<std::int32_t> CastVote(std::int32_t partyId, ByteView voter, std::int32_t creatureId) = 0;
    /// A party nobody voted on yet has version 1 and no votes.
    virtual std::optional<PartyVotes> VotesOf(std::int32_t partyId) = 0;

    // Party prizes (stored durably).

    /// Stores a prize; none when its code is taken or on failure.
    virtual std::optional<std::int64_t> AddPrize(const Prize& prize, std::int64_t now) = 0;
    /// The owner's prizes not yet redeemed, oldest first.
    virtual std::vector<Prize> WaitingPrizes(ByteView owner) = 0;
    /// Pays the prize of `code` to `redeemer` when he owns it and it is not redeemed yet: DNA as a
    /// grant booked into his ledger, premium as hours added to his record. The redeemed mark and
    /// the payment are one transaction behind one conditional update, so a replay, a second host
    /// or a second code line pays nothing. None when nothing was paid.
    virtual std::optional<PrizePayment> RedeemPrize(std::string_view code, ByteView redeemer, std::int64_t now) = 0;

    // Cloud records.

    /// Stores (or replaces) the player's record of that name.
    virtual bool PutCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now) = 0;
    virtual std::optional<CloudRecord> GetCloudRecord(ByteView userId, std::string_view name) = 0;
    /// Stores (or replaces) a record durably, refusing a new name once the player holds
    /// `maxRecords`; the count and the write are one transaction.
    virtual CloudPutResult StoreCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now,
                                            std::size_t maxRecords) = 0;
    /// Removes the record when there is one; false only on failure.
    virtual bool DeleteCloudRecord(ByteView userId, std::string_view name) = 0;
    /// Every record of the player, by name; empty when none (or on failure, then `ok` is false).
    virtual std::vector<NamedCloudRecord> CloudRecords(ByteView userId, bool* ok = nullptr) = 0;

    // Player-count statistics.

    virtual bool RecordPlayerCount(const PlayerCountSample& sample) = 0;
    /// The samples with from <= time < to, oldest first.
    virtual std::vector<PlayerCountSample> PlayerCounts(std::int64_t from, std::int64_t to) = 0;
};

/// Opens (creating and migrating when needed) the store named by `urlOrPath`: a
/// "postgresql://..." or "postgres://..." URL opens PostgreSQL, anything else is the path of an
/// SQLite file. On failure returns null and puts one line into `error`.
std::unique_ptr<ServerStore> OpenServerStore(std::string_view urlOrPath, std::string& error);

}  // namespace server
