/*
 * Implements the store once for SQLite and PostgreSQL, sending the same SQL through one
 * connection. Public methods run their queries in a lambda passed to Guarded, which holds the lock
 * and turns an exception into the method's failure value. Work that must be stored whole opens a
 * SqlTransaction inside the lambda and commits last, so an earlier return or throw stores nothing.
 * Client ledger blocks and waiting grants meet in Merge; RedeemPrize books a DNA prize into the
 * same block or leaves it as a grant for Merge. OpenServerStore picks the backend, and the
 * constructor migrates before any query can run.
 */
#include "server/store/sql_server_store.h"

#include "platform/log/log_sink.h"
#include "server/store/ledger_merge.h"
#include "server/store/schema.h"
#include "server/store/secret_hash.h"

#include <limits>

namespace server {
namespace {

/// The largest single booking: DNA amounts are int32 in the game.
constexpr std::int64_t kMaxBooking = std::numeric_limits<std::int32_t>::max();
// Bounds the key that makes a booking unique per player. Book refuses a longer key and never
// shortens it, since two shortened keys could become equal and the second booking would pass for a
// repeat.
constexpr std::size_t kMaxEntryKeyBytes = 256;

// Narrower integers and flag sets widen to 64 bits here, so one parameter type serves every
// integer column.
SqlValue Int(std::int64_t value) { return value; }
SqlValue Blob(ByteView bytes) { return platform::SqlBytes(bytes); }
// Ends in SqlBytes just as Blob does, so nicks, keys and names are bound as raw bytes.
SqlValue Text(std::string_view text) { return platform::SqlBytes(text); }

// An id is 1 to 256 bytes long. Methods that insert rows for a player check this first; lookups
// and updates such as GetPlayer and SetNick skip it, because an id that was never let in matches
// no row.
bool ValidUserId(ByteView userId) { return !userId.empty() && userId.size() <= kMaxUserIdBytes; }

/// " FOR UPDATE" where the dialect locks rows that way; SQLite's writers hold the whole file.
std::string_view ForUpdate(const SqlConnection& connection) {
    // Without the lock, two merges on PostgreSQL could read the same old block, and the later
    // write would drop what the earlier one added. The leading space matters, since callers append
    // the text straight to a WHERE clause.
    return connection.Dialect() == SqlDialect::Postgres ? " FOR UPDATE" : "";
}

// Creates a ledger with an empty block, or leaves the existing one alone. Merge and Book call it
// first so that their later UPDATE has a row to change and the row lock has something to hold.
void EnsureLedgerRow(SqlConnection& connection, ByteView userId) {
    connection.Run(
        "INSERT INTO ledgers (user_id, block, balance, revision) VALUES ($1, $2, 0, 0)"
        " ON CONFLICT (user_id) DO NOTHING",
        {Blob(userId), Text("")});
}

// The kind column holds the enum's number as SetSanction wrote it, 1 for a mute and 2 for a ban,
// so renumbering SanctionKind would change the meaning of rows already stored.
Sanction ReadSanction(const SqlRow& row) {
    Sanction sanction;
    sanction.userId = row.Blob(0);
    sanction.kind = static_cast<SanctionKind>(row.Int(1));
    sanction.until = row.Int(2);
    sanction.nick = row.Text(3);
    sanction.byModerator = row.Blob(4);
    return sanction;
}

// Rows deliver integers as 64 bits. The id and version were written from int32 fields by PutParty,
// so narrowing them again loses nothing.
PartyRow ReadParty(const SqlRow& row) {
    return PartyRow{static_cast<std::int32_t>(row.Int(0)), static_cast<std::int32_t>(row.Int(1)), row.Text(2), row.Int(3),
                    row.Blob(4)};
}

/// Accepted or Refused for a registered id; none when the id is unknown.
std::optional<IdentityVerdict> CheckKnownIdentity(SqlConnection& db, ByteView userId, ByteView secret, std::int64_t now) {
    const auto known = db.Run("SELECT secret_hash FROM players WHERE user_id = $1", {Blob(userId)});
    if (known.rows.empty()) return std::nullopt;
    // The secret is tested before the update, so a wrong one does not even move last_seen.
    if (!SecretMatches(secret, known.rows[0].Blob(0))) return IdentityVerdict::Refused;
    db.Run("UPDATE players SET last_seen = $2 WHERE user_id = $1", {Blob(userId), Int(now)});
    return IdentityVerdict::Accepted;
}

// Shared heads of SELECT statements, to which callers append a clause starting with a space.
// ReadSanction and ReadParty read columns by position, so a change of order here must be made
// there too.
constexpr const char* kSanctionColumns = "SELECT user_id, kind, until, nick, by_moderator FROM sanctions";
constexpr const char* kPartyColumns = "SELECT party_id, party_version, name, date, record FROM parties";

}  // namespace

// Takes over the connection and migrates it at once. This runs outside Guarded, so a failed
// migration throws out of the constructor, and OpenServerStore turns it into its error line.
SqlServerStore::SqlServerStore(std::unique_ptr<SqlConnection> connection) : connection_(std::move(connection)) {
    Migrate(*connection_, CurrentSchemaVersion());
}

// Runs work with lock_ held, so one call's statements are not mixed with another thread's on the
// shared connection. By the time an exception is logged and answered with failed, the lambda's
// locals, an uncommitted transaction among them, are gone. A lambda should use connection_
// directly: calling another guarded method from inside would ask for the lock a second time.
template <typename T>
T SqlServerStore::Guarded(const char* what, T failed, const std::function<T()>& work) {
    std::lock_guard guard(lock_);
    try {
        return work();
    } catch (const std::exception& error) {
        platform::LogWarning("store", std::string(what) + " failed: " + error.what());
        return failed;
    }
}

int SqlServerStore::SchemaVersion() {
    // The result type is spelled out at each call because the compiler cannot deduce T from a
    // lambda passed as a std::function.
    return Guarded<int>("reading the schema version", 0, [&] { return ReadSchemaVersion(*connection_); });
}

// Players and identity.

IdentityVerdict SqlServerStore::CheckIdentity(ByteView userId, ByteView secret, std::int64_t now) {
    // Both limits are inclusive: secrets of 16 and 64 bytes go on, 15 and 65 are refused before
    // the database is touched.
    if (!ValidUserId(userId) || secret.size() < kMinSecretBytes || secret.size() > kMaxSecretBytes) {
        return IdentityVerdict::Refused;
    }
    return Guarded<IdentityVerdict>("checking an identity", IdentityVerdict::Failed, [&] {
        SqlConnection& db = *connection_;
        if (const auto verdict = CheckKnownIdentity(db, userId, secret, now)) return *verdict;
        const auto hash = HashSecret(secret);
        // Throwing makes the answer Failed, through Guarded. Refused would wrongly say that the id
        // or secret was bad.
        if (!hash) throw SqlError("no random bytes for a salt");
        // The change count tells who won a race for a new id: 1 means this call created the
        // player, 0 that a row appeared after the lookup above, and the hash made here is then
        // dropped. $3 fills both first_seen and last_seen.
        const auto inserted = db.Run(
            "INSERT INTO players (user_id, secret_hash, first_seen, last_seen, nick, flags)"
            " VALUES ($1, $2, $3, $3, $4, 0) ON CONFLICT (user_id) DO NOTHING",
            {Blob(userId), Blob(*hash), Int(now), Text("")});
        if (inserted.changes == 1) return IdentityVerdict::Registered;
        // Another server registered the id a moment ago: check against what it stored.
        return CheckKnownIdentity(db, userId, secret, now).value_or(IdentityVerdict::Failed);
    });
}

// An unknown id and a failed read both come back empty; only the failure leaves a log line.
std::optional<PlayerRecord> SqlServerStore::GetPlayer(ByteView userId) {
    return Guarded<std::optional<PlayerRecord>>("reading a player", std::nullopt, [&]() -> std::optional<PlayerRecord> {
        const auto found = connection_->Run("SELECT user_id, first_seen, last_seen, nick, flags FROM players WHERE user_id = $1",
                                            {Blob(userId)});
        if (found.rows.empty()) return std::nullopt;
        const SqlRow& row = found.rows[0];
        // The values are matched to PlayerRecord's fields by order alone, so the SELECT list,
        // these indexes and the struct must change together.
        return PlayerRecord{row.Blob(0), row.Int(1), row.Int(2), row.Text(3), static_cast<std::uint32_t>(row.Int(4))};
    });
}

bool SqlServerStore::SetNick(ByteView userId, std::string_view nick) {
    return Guarded<bool>("storing a nick", false, [&] {
        // The count is of rows matched, not of values altered, so setting the nick a player
        // already has still gives true, while an unknown id gives 0 rows and false.
        return connection_->Run("UPDATE players SET nick = $2 WHERE user_id = $1", {Blob(userId), Text(nick)}).changes == 1;
    });
}

// Replaces the whole set of bits, so a caller changing one flag must start from the flags
// GetPlayer returns. Passing just kPremium (2) for a moderator (1) would store 2 and drop the
// moderator bit, where both together are 3.
bool SqlServerStore::SetFlags(ByteView userId, std::uint32_t flags) {
    return Guarded<bool>("storing account flags", false, [&] {
        return connection_->Run("UPDATE players SET flags = $2 WHERE user_id = $1", {Blob(userId), Int(flags)}).changes == 1;
    });
}

// Ledgers.

std::optional<LedgerState> SqlServerStore::GetLedger(ByteView userId) {
    return Guarded<std::optional<LedgerState>>("reading a ledger", std::nullopt, [&]() -> std::optional<LedgerState> {
        const auto found = connection_->Run("SELECT block, balance, revision FROM ledgers WHERE user_id = $1", {Blob(userId)});
        // No row means that the player has neither merged nor booked. A player with bookings but
        // no merge does have a row, with a balance and an empty block.
        if (found.rows.empty()) return LedgerState{};
        return LedgerState{found.rows[0].Blob(0), found.rows[0].Int(1), found.rows[0].Int(2)};
    });
}

std::optional<LedgerMergeResult> SqlServerStore::MergeLedger(ByteView userId, ByteView clientBlock) {
    // Merge needs a list to write to; without grants it stays empty and is thrown away.
    std::vector<Grant> none;
    return Merge(userId, clientBlock, false, none);
}

std::optional<LedgerMergeResult> SqlServerStore::MergeLedgerWithGrants(ByteView userId, ByteView clientBlock,
                                                                       std::vector<Grant>& delivered) {
    return Merge(userId, clientBlock, true, delivered);
}

// Serves both public merges. The client's block is parsed before the lock is taken; then one
// transaction reads the stored block, merges the two, applies waiting grants if asked and writes
// the result. Grants are applied after the merge, so they do not enter merge.excess, which is
// settled by then.
std::optional<LedgerMergeResult> SqlServerStore::Merge(ByteView userId, ByteView clientBlock, bool withGrants,
                                                       std::vector<Grant>& delivered) {
    // Cleared before the checks, so a refused or failed merge leaves an empty list and not the
    // grants of an earlier call.
    delivered.clear();
    const auto client = ReadLedgerBlock(clientBlock);
    if (!client || !ValidUserId(userId)) {
        platform::LogWarning("store", "a ledger of " + std::to_string(clientBlock.size()) + " bytes is no ledger; not merged");
        return std::nullopt;
    }
    // Grants are collected here and handed to delivered only once the transaction has committed. A
    // failure halfway through therefore never reports grants that the database still holds as
    // waiting.
    std::vector<Grant> booked;
    auto result = Guarded<
        std::optional<LedgerMergeResult>>("merging a ledger", std::nullopt, [&]() -> std::optional<LedgerMergeResult> {
        booked.clear();
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        EnsureLedgerRow(db, userId);
        const auto stored = db.Run(std::string("SELECT block FROM ledgers WHERE user_id = $1") + std::string(ForUpdate(db)),
                                   {Blob(userId)});
        // EnsureLedgerRow has made sure of the row; were it absent all the same, at() would throw
        // and the merge would end as failed.
        const auto storedBlock = stored.rows.at(0).Blob(0);
        std::optional<vantrel::MainData> record;
        // An empty block marks a first merge: record stays empty, and the merge rules are told
        // that the server has no copy.
        if (!storedBlock.empty()) {
            record = ReadLedgerBlock(storedBlock);
            // An unreadable block must not pass for a first merge, because the server's own record
            // would then be left out and overwritten. Throwing keeps the stored bytes as they are.
            if (!record) throw SqlError("the stored ledger does not read as one");
        }
        // The qualifier is needed: inside this class, plain MergeLedger would find the member
        // function of that name.
        LedgerMerge merge = server::MergeLedger(record, *client);
        if (withGrants) {
            // Applies the grants oldest first. A second merge for the same player waits at the
            // ledger row locked above, so the two cannot both pick up the same waiting grant.
            for (const SqlRow& row : db.Run("SELECT id, user_id, data_type, data, adv_data, created FROM grants"
                                            " WHERE user_id = $1 AND delivered = 0 ORDER BY id",
                                            {Blob(userId)})
                                         .rows) {
                Grant grant{row.Int(0),
                            row.Blob(1),
                            static_cast<std::int32_t>(row.Int(2)),
                            static_cast<std::int32_t>(row.Int(3)),
                            static_cast<std::int32_t>(row.Int(4)),
                            row.Int(5)};
                server::ApplyGrant(merge.merged, grant.dataType, grant.data, grant.advData);
                db.Run("UPDATE grants SET delivered = 1 WHERE id = $1 AND delivered = 0", {Int(grant.id)});
                booked.push_back(std::move(grant));
            }
        }
        LedgerMergeResult merged{merge.merged.ToBytes(), merge.excess};
        // The revision rises with every merge, also when the block comes out unchanged, since
        // nothing compares the old and new bytes.
        db.Run("UPDATE ledgers SET block = $2, revision = revision + 1 WHERE user_id = $1", {Blob(userId), Blob(merged.block)});
        transaction.Commit();
        return merged;
    });
    if (result) delivered = std::move(booked);
    return result;
}

BookResult SqlServerStore::Book(ByteView userId, std::string_view key, std::int64_t amount, std::int64_t now) {
    // Amounts run from -2147483647 to 2147483647. An amount of 0 is accepted and treated like any
    // other: it gets a journal entry and raises the revision.
    if (!ValidUserId(userId) || key.empty() || key.size() > kMaxEntryKeyBytes || amount < -kMaxBooking || amount > kMaxBooking) {
        platform::LogWarning("store", "a booking of " + std::to_string(amount) + " with a key of " + std::to_string(key.size()) +
                                          " bytes is refused");
        return BookResult::Refused;
    }
    return Guarded<BookResult>("booking", BookResult::Failed, [&] {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        EnsureLedgerRow(db, userId);
        // The journal entry goes in first because its unique key is the test for a repeat. A
        // booking sent again inserts nothing here and returns before the balance is touched.
        const auto entry = db.Run(
            "INSERT INTO ledger_entries (user_id, entry_key, amount, time) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (user_id, entry_key) DO NOTHING",
            {Blob(userId), Text(key), Int(amount), Int(now)});
        if (entry.changes != 1) return BookResult::Duplicate;
        // The balance is tested in the same statement that changes it, so two debits running at
        // once, also in two processes, are applied one after the other and never overspend.
        const auto booked = db.Run(
            "UPDATE ledgers SET balance = balance + $2, revision = revision + 1"
            " WHERE user_id = $1 AND balance + $2 >= 0",
            {Blob(userId), Int(amount)});
        // Leaving without Commit takes the journal entry back out. With a balance of 30, a debit
        // of -50 would give -20, so no row changes, and the same key can be booked later when the
        // balance covers it. A debit of -30 gives exactly 0 and is booked.
        if (booked.changes != 1) return BookResult::Refused;
        transaction.Commit();
        return BookResult::Booked;
    });
}

// Sorted by seq and not by time, because the times come from callers and several bookings can
// share one second.
std::vector<LedgerEntry> SqlServerStore::LedgerEntries(ByteView userId) {
    return Guarded<std::vector<LedgerEntry>>("reading a ledger's journal", {}, [&] {
        std::vector<LedgerEntry> entries;
        for (const SqlRow& row :
             connection_
                 ->Run("SELECT entry_key, amount, time FROM ledger_entries WHERE user_id = $1 ORDER BY seq", {Blob(userId)})
                 .rows) {
            entries.push_back(LedgerEntry{row.Text(0), row.Int(1), row.Int(2)});
        }
        return entries;
    });
}

// Grants.

std::optional<std::int64_t> SqlServerStore::AddGrant(ByteView userId, std::int32_t dataType, std::int32_t data,
                                                     std::int32_t advData, std::int64_t now) {
    if (!ValidUserId(userId)) return std::nullopt;
    return Guarded<std::optional<std::int64_t>>("storing a grant", std::nullopt, [&]() -> std::optional<std::int64_t> {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        // RETURNING gives the new id in the same statement, so no second query has to find the
        // row. The grant starts with delivered = 0, the value PendingGrants and Merge select on.
        const auto added = db.Run(
            "INSERT INTO grants (user_id, data_type, data, adv_data, created, delivered)"
            " VALUES ($1, $2, $3, $4, $5, 0) RETURNING id",
            {Blob(userId), Int(dataType), Int(data), Int(advData), Int(now)});
        const std::int64_t id = added.rows.at(0).Int(0);
        transaction.Commit();
        return id;
    });
}

// Only reads: the grants stay waiting until a merge or MarkGrantDelivered marks them, so two calls
// in a row can return the same ones.
std::vector<Grant> SqlServerStore::PendingGrants(ByteView userId) {
    return Guarded<std::vector<Grant>>("reading grants", {}, [&] {
        std::vector<Grant> grants;
        for (const SqlRow& row : connection_
                                     ->Run("SELECT id, user_id, data_type, data, adv_data, created FROM grants"
                                           " WHERE user_id = $1 AND delivered = 0 ORDER BY id",
                                           {Blob(userId)})
                                     .rows) {
            grants.push_back(Grant{row.Int(0), row.Blob(1), static_cast<std::int32_t>(row.Int(2)),
                                   static_cast<std::int32_t>(row.Int(3)), static_cast<std::int32_t>(row.Int(4)), row.Int(5)});
        }
        return grants;
    });
}

bool SqlServerStore::MarkGrantDelivered(std::int64_t grantId) {
    return Guarded<bool>("marking a grant delivered", false, [&] {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        // The condition lets the database decide between two callers marking one grant: the first
        // changes 1 row, the second 0. Nothing is applied to the ledger block here, and later
        // merges skip the grant, so its effect must have reached the player by another way.
        const bool marked = db.Run("UPDATE grants SET delivered = 1 WHERE id = $1 AND delivered = 0", {Int(grantId)}).changes ==
                            1;
        transaction.Commit();
        return marked;
    });
}

// Bans and mutes.

bool SqlServerStore::SetSanction(const Sanction& sanction) {
    if (!ValidUserId(sanction.userId)) return false;
    return Guarded<bool>("storing a ban or mute", false, [&] {
        // There is one row per player and kind. A new ban replaces the old one's end, nick and
        // moderator, even when it ends sooner, while a mute of the same player stays as it is. In
        // the update, excluded stands for the values that were to be inserted.
        connection_->Run(
            "INSERT INTO sanctions (user_id, kind, until, nick, by_moderator) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (user_id, kind) DO UPDATE SET until = excluded.until, nick = excluded.nick,"
            " by_moderator = excluded.by_moderator",
            {Blob(sanction.userId), Int(static_cast<std::int64_t>(sanction.kind)), Int(sanction.until), Text(sanction.nick),
             Blob(sanction.byModerator)});
        return true;
    });
}

// Does not look at the end time, so true can also mean that a sanction already expired was
// removed.
bool SqlServerStore::LiftSanction(ByteView userId, SanctionKind kind) {
    return Guarded<bool>("lifting a ban or mute", false, [&] {
        return connection_
                   ->Run("DELETE FROM sanctions WHERE user_id = $1 AND kind = $2",
                         {Blob(userId), Int(static_cast<std::int64_t>(kind))})
                   .changes == 1;
    });
}

std::optional<Sanction> SqlServerStore::ActiveSanction(ByteView userId, SanctionKind kind, std::int64_t now) {
    return Guarded<std::optional<Sanction>>("reading a ban or mute", std::nullopt, [&]() -> std::optional<Sanction> {
        // Expiry is decided by this comparison alone: a sanction with until 1000 is found at 999
        // and no longer at 1000.
        const auto found = connection_->Run(std::string(kSanctionColumns) + " WHERE user_id = $1 AND kind = $2 AND until > $3",
                                            {Blob(userId), Int(static_cast<std::int64_t>(kind)), Int(now)});
        if (found.rows.empty()) return std::nullopt;
        return ReadSanction(found.rows[0]);
    });
}

// Sanctions that end soonest come first; user_id settles ties, so the order is the same on each
// call.
std::vector<Sanction> SqlServerStore::ActiveSanctions(SanctionKind kind, std::int64_t now) {
    return Guarded<std::vector<Sanction>>("reading the ban list", {}, [&] {
        std::vector<Sanction> list;
        for (const SqlRow& row :
             connection_
                 ->Run(std::string(kSanctionColumns) + " WHERE kind = $1 AND until > $2 ORDER BY until, user_id",
                       {Int(static_cast<std::int64_t>(kind)), Int(now)})
                 .rows) {
            list.push_back(ReadSanction(row));
        }
        return list;
    });
}

// Premium.

std::optional<PremiumRecord> SqlServerStore::GetPremium(ByteView userId) {
    return Guarded<std::optional<PremiumRecord>>("reading a premium record", std::nullopt, [&]() -> std::optional<PremiumRecord> {
        const auto found = connection_->Run("SELECT until, color, color_on FROM premium WHERE user_id = $1", {Blob(userId)});
        if (found.rows.empty()) return PremiumRecord{};
        return PremiumRecord{found.rows[0].Int(0), found.rows[0].Text(1), found.rows[0].Int(2) != 0};
    });
}

// Overwrites the whole record, so a caller changing only the colour must pass back the until it
// read, or the premium time changes with it. The kPremium account flag is not touched here, unlike
// in RedeemPrize.
bool SqlServerStore::SetPremium(ByteView userId, const PremiumRecord& premium) {
    if (!ValidUserId(userId)) return false;
    return Guarded<bool>("storing a premium record", false, [&] {
        connection_->Run(
            "INSERT INTO premium (user_id, until, color, color_on) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (user_id) DO UPDATE SET until = excluded.until, color = excluded.color,"
            " color_on = excluded.color_on",
            {Blob(userId), Int(premium.until), Text(premium.color), Int(premium.colorOn ? 1 : 0)});
        return true;
    });
}

// Parties and votes.

bool SqlServerStore::PutParty(const PartyRow& party) {
    return Guarded<bool>("storing a party", false, [&] {
        // A known party is updated in its row, not deleted and inserted again. Its seq, by which
        // Parties sorts, stays the same, and so does its place in the list.
        connection_->Run(
            "INSERT INTO parties (party_id, party_version, name, date, record) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (party_id) DO UPDATE SET party_version = excluded.party_version, name = excluded.name,"
            " date = excluded.date, record = excluded.record",
            {Int(party.partyId), Int(party.partyVersion), Text(party.name), Int(party.date), Blob(party.record)});
        return true;
    });
}

std::optional<PartyRow> SqlServerStore::GetParty(std::int32_t partyId) {
    return Guarded<std::optional<PartyRow>>("reading a party", std::nullopt, [&]() -> std::optional<PartyRow> {
        const auto found = connection_->Run(std::string(kPartyColumns) + " WHERE party_id = $1", {Int(partyId)});
        if (found.rows.empty()) return std::nullopt;
        return ReadParty(found.rows[0]);
    });
}

std::vector<PartyRow> SqlServerStore::Parties() {
    return Guarded<std::vector<PartyRow>>("reading the parties", {}, [&] {
        std::vector<PartyRow> parties;
        // The loop binds to a member of the temporary result, which keeps the whole result alive
        // until the loop ends.
        for (const SqlRow& row : connection_->Run(std::string(kPartyColumns) + " ORDER BY seq").rows)
            parties.push_back(ReadParty(row));
        return parties;
    });
}

std::optional<std::int32_t> SqlServerStore::CastVote(std::int32_t partyId, ByteView voter, std::int32_t creatureId) {
    if (!ValidUserId(voter)) return std::nullopt;
    return Guarded<std::optional<std::int32_t>>("storing a vote", std::nullopt, [&]() -> std::optional<std::int32_t> {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, false);
        // The counter must exist before the update below. It starts at 1, the version VotesOf
        // gives for a party without votes, so the first vote returns 2.
        db.Run("INSERT INTO party_votes (party_id, version) VALUES ($1, 1) ON CONFLICT (party_id) DO NOTHING", {Int(partyId)});
        // A changed vote keeps its row and with it the voter's place in the order. Withdrawing
        // stores creature_id 0 in that row and does not remove it.
        db.Run(
            "INSERT INTO votes (party_id, voter, creature_id) VALUES ($1, $2, $3)"
            " ON CONFLICT (party_id, voter) DO UPDATE SET creature_id = excluded.creature_id",
            {Int(partyId), Blob(voter), Int(creatureId)});
        // Casting the same choice again raises the version too. The update holds the counter row
        // until the commit, so two voters at once get different versions.
        const auto version = db.Run("UPDATE party_votes SET version = version + 1 WHERE party_id = $1 RETURNING version",
                                    {Int(partyId)});
        const auto newVersion = static_cast<std::int32_t>(version.rows.at(0).Int(0));
        transaction.Commit();
        return newVersion;
    });
}

std::optional<PartyVotes> SqlServerStore::VotesOf(std::int32_t partyId) {
    return Guarded<std::optional<PartyVotes>>("reading votes", std::nullopt, [&]() -> std::optional<PartyVotes> {
        SqlConnection& db = *connection_;
        PartyVotes votes{partyId, 1, {}};
        // The version is read before the votes. If another server stores a vote between the two
        // queries, the list may be newer than its version, and a later comparison of versions
        // still shows a change; the other order could pair old votes with a new version.
        const auto version = db.Run("SELECT version FROM party_votes WHERE party_id = $1", {Int(partyId)});
        if (!version.rows.empty()) votes.version = static_cast<std::int32_t>(version.rows[0].Int(0));
        for (const SqlRow& row :
             db.Run("SELECT voter, creature_id FROM votes WHERE party_id = $1 ORDER BY seq", {Int(partyId)}).rows) {
            // Withdrawn votes are in the list with creatureId 0, so a tally has to leave them out.
            votes.votes.push_back(Vote{row.Blob(0), static_cast<std::int32_t>(row.Int(1))});
        }
        return votes;
    });
}

// Party prizes.

namespace {
// ReadPrize relies on this column order, and RedeemPrize repeats it in its RETURNING clause, so
// all three must change together.
constexpr const char* kPrizeColumns =
    "SELECT id, party_id, party_name, place, reward_type, amount, code, owner, state, created FROM prizes";
constexpr std::int32_t kPremiumPrize = 0;
constexpr std::int32_t kDnaPrize = 1;
// A grant type, not a reward type, though kPremiumPrize is 0 as well. A DNA prize is booked under
// it either at once or by a later merge.
constexpr std::int32_t kExtraDnaGrant = 0;
constexpr std::int64_t kSecondsPerHour = 3600;
// Limits codes and party names in bytes. AddPrize and RedeemPrize share it, so a code of an
// accepted length can also be redeemed.
constexpr std::size_t kMaxPrizeTextBytes = 255;

Prize ReadPrize(const SqlRow& row) {
    Prize prize;
    prize.id = row.Int(0);
    prize.partyId = static_cast<std::int32_t>(row.Int(1));
    prize.partyName = row.Text(2);
    prize.place = static_cast<std::int32_t>(row.Int(3));
    prize.rewardType = static_cast<std::int32_t>(row.Int(4));
    prize.amount = static_cast<std::int32_t>(row.Int(5));
    prize.code = row.Text(6);
    prize.owner = row.Blob(7);
    // The state is 0 while the prize waits and 1 once it is redeemed. The separate redeemed column
    // receives the time of redemption and is not read here.
    prize.redeemed = row.Int(8) != 0;
    prize.created = row.Int(9);
    return prize;
}

/// Books a DNA prize into the redeemer's ledger block as a delivered grant; false when he has no
/// block yet (the grant then waits for his next merge).
bool BookPrizeGrant(SqlConnection& db, ByteView userId, std::int32_t amount, std::int64_t now) {
    // Runs inside RedeemPrize's transaction and must leave the commit to it, so that the payment
    // and the prize's mark stand or fall together.
    const auto stored = db.Run(std::string("SELECT block FROM ledgers WHERE user_id = $1") + std::string(ForUpdate(db)),
                               {Blob(userId)});
    std::optional<vantrel::MainData> record;
    if (!stored.rows.empty() && !stored.rows[0].Blob(0).empty()) record = ReadLedgerBlock(stored.rows[0].Blob(0));
    const bool booked = record.has_value();
    if (booked) {
        server::ApplyGrant(*record, kExtraDnaGrant, amount, 0);
        db.Run("UPDATE ledgers SET block = $2, revision = revision + 1 WHERE user_id = $1",
               {Blob(userId), Blob(record->ToBytes())});
    }
    // A grant row is written in both cases. With delivered at 1 it records DNA already in the
    // block, which the next merge must not add again; with 0 it leaves the DNA for that merge to
    // add.
    db.Run("INSERT INTO grants (user_id, data_type, data, adv_data, created, delivered) VALUES ($1, $2, $3, 0, $4, $5)",
           {Blob(userId), Int(kExtraDnaGrant), Int(amount), Int(now), Int(booked ? 1 : 0)});
    return booked;
}
}  // namespace

std::optional<std::int64_t> SqlServerStore::AddPrize(const Prize& prize, std::int64_t now) {
    // The reward type must be one of the two known ones, because RedeemPrize treats whatever is
    // not DNA as premium. An empty party name is accepted, an empty code is not.
    if (!ValidUserId(prize.owner) || prize.code.empty() || prize.code.size() > kMaxPrizeTextBytes ||
        prize.partyName.size() > kMaxPrizeTextBytes || (prize.rewardType != kPremiumPrize && prize.rewardType != kDnaPrize) ||
        prize.amount <= 0 || prize.place < 1) {
        platform::LogWarning("store", "a prize that is not well formed was refused");
        return std::nullopt;
    }
    return Guarded<std::optional<std::int64_t>>("storing a prize", std::nullopt, [&]() -> std::optional<std::int64_t> {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        // The id, redeemed and created fields of the prize passed in are ignored: the database
        // numbers the row, and the state and time are set here.
        const auto added = db.Run(
            "INSERT INTO prizes (party_id, party_name, place, reward_type, amount, code, owner, state, created, redeemed)"
            " VALUES ($1, $2, $3, $4, $5, $6, $7, 0, $8, 0) ON CONFLICT (code) DO NOTHING RETURNING id",
            {Int(prize.partyId), Text(prize.partyName), Int(prize.place), Int(prize.rewardType), Int(prize.amount),
             Text(prize.code), Blob(prize.owner), Int(now)});
        // A taken code inserts no row and so returns none. This is an ordinary answer and not an
        // exception, so nothing is logged.
        if (added.rows.empty()) return std::nullopt;
        const std::int64_t id = added.rows[0].Int(0);
        transaction.Commit();
        return id;
    });
}

std::vector<Prize> SqlServerStore::WaitingPrizes(ByteView owner) {
    return Guarded<std::vector<Prize>>("reading prizes", {}, [&] {
        std::vector<Prize> prizes;
        // Tests the same owner and state as the update in RedeemPrize, so the list shows what that
        // method can still pay.
        for (const SqlRow& row :
             connection_->Run(std::string(kPrizeColumns) + " WHERE owner = $1 AND state = 0 ORDER BY id", {Blob(owner)}).rows)
            prizes.push_back(ReadPrize(row));
        return prizes;
    });
}

std::optional<PrizePayment> SqlServerStore::RedeemPrize(std::string_view code, ByteView redeemer, std::int64_t now) {
    if (!ValidUserId(redeemer) || code.empty() || code.size() > kMaxPrizeTextBytes) return std::nullopt;
    return Guarded<std::optional<PrizePayment>>("redeeming a prize", std::nullopt, [&]() -> std::optional<PrizePayment> {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        // The one conditional update: of two redeemers at once, also on two hosts, one finds the
        // prize waiting and the other finds nothing to change.
        const auto taken = db.Run(
            "UPDATE prizes SET state = 1, redeemed = $3 WHERE code = $1 AND owner = $2 AND state = 0"
            " RETURNING id, party_id, party_name, place, reward_type, amount, code, owner, state, created",
            {Text(code), Blob(redeemer), Int(now)});
        // An unknown code, another player's prize and one already redeemed all end here alike,
        // with no row changed.
        if (taken.rows.empty()) return std::nullopt;
        PrizePayment payment{ReadPrize(taken.rows[0])};
        if (payment.prize.rewardType == kDnaPrize) {
            payment.grantBooked = BookPrizeGrant(db, redeemer, payment.prize.amount, now);
        } else {
            // The bit is added in SQL, which keeps the other flags without reading them first:
            // flags of 1 become 3.
            const auto player = db.Run("UPDATE players SET flags = flags | $2 WHERE user_id = $1 RETURNING flags",
                                       {Blob(redeemer), Int(kPremium)});
            // Throwing skips the commit, so the prize goes back to waiting and is not used up
            // without a payment.
            if (player.rows.empty()) throw SqlError("the redeemer has no player record");
            // Premium time runs on from now, or from the end of the time already held.
            const auto until = db.Run(
                "INSERT INTO premium (user_id, until, color, color_on) VALUES ($1, $2 + $3, $4, 0)"
                " ON CONFLICT (user_id) DO UPDATE SET until = CASE WHEN premium.until > $2 THEN premium.until ELSE $2 END + $3"
                " RETURNING until",
                {Blob(redeemer), Int(now), Int(std::int64_t{payment.prize.amount} * kSecondsPerHour), Text("")});
            // The amount counts hours and is widened before the multiplication, since the seconds
            // can exceed 32 bits. For 2 hours at now = 1000, 7200 is added: time held until 5000
            // then ends at 12200, time that ended at 500 gives 8200. An existing record keeps its
            // colour settings.
            payment.premiumUntil = until.rows[0].Int(0);
        }
        transaction.Commit();
        return payment;
    });
}

// Cloud records.

bool SqlServerStore::PutCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now) {
    if (!ValidUserId(userId)) return false;
    return Guarded<bool>("storing a cloud record", false, [&] {
        // Applies no cap on the number of names, unlike StoreCloudRecord. The single statement
        // either inserts or replaces, so no earlier lookup is needed.
        connection_->Run(
            "INSERT INTO cloud_records (user_id, name, data, updated) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (user_id, name) DO UPDATE SET data = excluded.data, updated = excluded.updated",
            {Blob(userId), Text(name), Blob(data), Int(now)});
        return true;
    });
}

std::optional<CloudRecord> SqlServerStore::GetCloudRecord(ByteView userId, std::string_view name) {
    return Guarded<std::optional<CloudRecord>>("reading a cloud record", std::nullopt, [&]() -> std::optional<CloudRecord> {
        const auto found = connection_->Run("SELECT data, updated FROM cloud_records WHERE user_id = $1 AND name = $2",
                                            {Blob(userId), Text(name)});
        if (found.rows.empty()) return std::nullopt;
        return CloudRecord{found.rows[0].Blob(0), found.rows[0].Int(1)};
    });
}

CloudPutResult SqlServerStore::StoreCloudRecord(ByteView userId, std::string_view name, ByteView data, std::int64_t now,
                                                std::size_t maxRecords) {
    if (!ValidUserId(userId)) return CloudPutResult::Failed;
    return Guarded<CloudPutResult>("storing a cloud record", CloudPutResult::Failed, [&] {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        const auto known = db.Run("SELECT 1 FROM cloud_records WHERE user_id = $1 AND name = $2", {Blob(userId), Text(name)});
        // The cap holds back only new names. With maxRecords at 3 and 3 records stored, a fourth
        // name gives Full, while rewriting one of the three is still stored.
        if (known.rows.empty()) {
            const auto count = db.Run("SELECT COUNT(*) FROM cloud_records WHERE user_id = $1", {Blob(userId)});
            if (static_cast<std::size_t>(count.rows.at(0).Int(0)) >= maxRecords) return CloudPutResult::Full;
        }
        db.Run(
            "INSERT INTO cloud_records (user_id, name, data, updated) VALUES ($1, $2, $3, $4)"
            " ON CONFLICT (user_id, name) DO UPDATE SET data = excluded.data, updated = excluded.updated",
            {Blob(userId), Text(name), Blob(data), Int(now)});
        transaction.Commit();
        return CloudPutResult::Stored;
    });
}

bool SqlServerStore::DeleteCloudRecord(ByteView userId, std::string_view name) {
    if (!ValidUserId(userId)) return false;
    return Guarded<bool>("deleting a cloud record", false, [&] {
        SqlConnection& db = *connection_;
        SqlTransaction transaction(db, true);
        // The number of rows removed is not checked, so repeating a delete whose answer was lost
        // gives true again.
        db.Run("DELETE FROM cloud_records WHERE user_id = $1 AND name = $2", {Blob(userId), Text(name)});
        transaction.Commit();
        return true;
    });
}

std::vector<NamedCloudRecord> SqlServerStore::CloudRecords(ByteView userId, bool* ok) {
    if (ok) *ok = true;
    std::vector<NamedCloudRecord> failed;
    return Guarded<std::vector<NamedCloudRecord>>("listing cloud records", failed, [&] {
        std::vector<NamedCloudRecord> records;
        // Set to false before the query, so a throw leaves it that way and the caller can tell a
        // failure from a player without records.
        if (ok) *ok = false;
        for (const SqlRow& row :
             connection_->Run("SELECT name, data FROM cloud_records WHERE user_id = $1 ORDER BY name", {Blob(userId)}).rows) {
            records.push_back(NamedCloudRecord{row.Text(0), row.Blob(1)});
        }
        if (ok) *ok = true;
        return records;
    });
}

// Player-count statistics.

bool SqlServerStore::RecordPlayerCount(const PlayerCountSample& sample) {
    return Guarded<bool>("storing a player count", false, [&] {
        connection_->Run("INSERT INTO player_counts (time, lobby_clients, rooms, players) VALUES ($1, $2, $3, $4)",
                         {Int(sample.time), Int(sample.lobbyClients), Int(sample.rooms), Int(sample.players)});
        return true;
    });
}

std::vector<PlayerCountSample> SqlServerStore::PlayerCounts(std::int64_t from, std::int64_t to) {
    return Guarded<std::vector<PlayerCountSample>>("reading player counts", {}, [&] {
        std::vector<PlayerCountSample> samples;
        // The end is left out so that adjoining ranges do not share a sample: one taken at 3600
        // belongs to 3600 to 7200, not to 0 to 3600. Samples of the same second follow in seq
        // order.
        for (const SqlRow& row : connection_
                                     ->Run("SELECT time, lobby_clients, rooms, players FROM player_counts"
                                           " WHERE time >= $1 AND time < $2 ORDER BY time, seq",
                                           {Int(from), Int(to)})
                                     .rows) {
            samples.push_back(PlayerCountSample{row.Int(0), static_cast<std::int32_t>(row.Int(1)),
                                                static_cast<std::int32_t>(row.Int(2)), static_cast<std::int32_t>(row.Int(3))});
        }
        return samples;
    });
}

// Opening.

std::unique_ptr<ServerStore> OpenServerStore(std::string_view urlOrPath, std::string& error) {
    // The match is exact and case-sensitive, so a misspelt scheme is taken for the path of an
    // SQLite file.
    const bool postgres = urlOrPath.starts_with("postgresql://") || urlOrPath.starts_with("postgres://");
    try {
        const std::string target(urlOrPath);
        return std::make_unique<SqlServerStore>(postgres ? platform::OpenPostgresConnection(target)
                                                         : platform::OpenSqliteConnection(target));
    } catch (const std::exception& failure) {
        // The text is written only on failure and left as it was on success, so callers should
        // test the returned pointer and not the string.
        error = std::string("store: ") + failure.what();
        return nullptr;
    }
}

}  // namespace server
