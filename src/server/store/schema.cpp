/*
 * Builds and upgrades the store's tables on SQLite or PostgreSQL from one set of statements. Each
 * statement is written with type tokens, which `ForDialect` turns into the database's own types
 * just before it runs. `Migrate` reads the version the store holds and runs the later migrations
 * in order, all within one transaction. A store never runs again a migration it is already past,
 * so editing an old statement changes new stores only; a change for existing stores needs a new
 * migration at the end of the list.
 */
#include "server/store/schema.h"

#include <array>

namespace server {
namespace {

// Strings are stored as bytes so that a nick or a name comes back exactly as it was sent.
constexpr std::string_view kPlayers =
    "CREATE TABLE players (user_id {bytes} PRIMARY KEY, secret_hash {bytes} NOT NULL, first_seen {int} NOT NULL,"
    " last_seen {int} NOT NULL, nick {bytes} NOT NULL, flags {int} NOT NULL)";
// The check makes the database itself refuse a write that would take a balance below zero.
constexpr std::string_view kLedgers =
    "CREATE TABLE ledgers (user_id {bytes} PRIMARY KEY, block {bytes} NOT NULL, balance {int} NOT NULL,"
    " revision {int} NOT NULL, CHECK (balance >= 0))";
// The unique pair lets a key be booked once for a player: a second insert with the same key fails,
// while another player may use that key.
constexpr std::string_view kLedgerEntries =
    "CREATE TABLE ledger_entries (seq {id}, user_id {bytes} NOT NULL, entry_key {bytes} NOT NULL,"
    " amount {int} NOT NULL, time {int} NOT NULL, UNIQUE (user_id, entry_key))";
constexpr std::string_view kGrants =
    "CREATE TABLE grants (id {id}, user_id {bytes} NOT NULL, data_type {int} NOT NULL, data {int} NOT NULL,"
    " adv_data {int} NOT NULL, created {int} NOT NULL, delivered {int} NOT NULL)";
constexpr std::string_view kGrantsWaiting = "CREATE INDEX grants_waiting ON grants (user_id, delivered)";
// One row for each player and kind, so different kinds can stand side by side, but a second of the
// same kind must replace the first.
constexpr std::string_view kSanctions =
    "CREATE TABLE sanctions (user_id {bytes} NOT NULL, kind {int} NOT NULL, until {int} NOT NULL,"
    " nick {bytes} NOT NULL, by_moderator {bytes} NOT NULL, PRIMARY KEY (user_id, kind))";

// `seq` is numbered by the database, while `party_id` comes from whoever inserts the row and may
// not repeat.
constexpr std::string_view kParties =
    "CREATE TABLE parties (seq {id}, party_id {int} NOT NULL UNIQUE, party_version {int} NOT NULL,"
    " name {bytes} NOT NULL, date {int} NOT NULL, record {bytes} NOT NULL)";
constexpr std::string_view kPartyVotes = "CREATE TABLE party_votes (party_id {int} PRIMARY KEY, version {int} NOT NULL)";
// A voter has at most one row in each party, whichever creature it names.
constexpr std::string_view kVotes =
    "CREATE TABLE votes (seq {id}, party_id {int} NOT NULL, voter {bytes} NOT NULL, creature_id {int} NOT NULL,"
    " UNIQUE (party_id, voter))";
constexpr std::string_view kCloudRecords =
    "CREATE TABLE cloud_records (user_id {bytes} NOT NULL, name {bytes} NOT NULL, data {bytes} NOT NULL,"
    " updated {int} NOT NULL, PRIMARY KEY (user_id, name))";
constexpr std::string_view kPlayerCounts =
    "CREATE TABLE player_counts (seq {id}, time {int} NOT NULL, lobby_clients {int} NOT NULL,"
    " rooms {int} NOT NULL, players {int} NOT NULL)";
constexpr std::string_view kPlayerCountsByTime = "CREATE INDEX player_counts_time ON player_counts (time)";

constexpr std::string_view kPrizes =
    "CREATE TABLE prizes (id {id}, party_id {int} NOT NULL, party_name {bytes} NOT NULL, place {int} NOT NULL,"
    " reward_type {int} NOT NULL, amount {int} NOT NULL, code {bytes} NOT NULL UNIQUE, owner {bytes} NOT NULL,"
    " state {int} NOT NULL, created {int} NOT NULL, redeemed {int} NOT NULL)";
constexpr std::string_view kPrizesByOwner = "CREATE INDEX prizes_owner ON prizes (owner, state)";

constexpr std::string_view kPremium =
    "CREATE TABLE premium (user_id {bytes} PRIMARY KEY, until {int} NOT NULL, color {bytes} NOT NULL,"
    " color_on {int} NOT NULL)";

// Version 1: accounts (players, ledgers and their journal, grants, bans and mutes).
// Version 2: the social and cloud tables (parties, votes, cloud records, player counts).
// Version 3: party prizes, premium time and the premium nickname colour.
const std::array<Migration, 3> kMigrations{{
    {1, {kPlayers, kLedgers, kLedgerEntries, kGrants, kGrantsWaiting, kSanctions}},
    {2, {kParties, kPartyVotes, kVotes, kCloudRecords, kPlayerCounts, kPlayerCountsByTime}},
    {3, {kPrizes, kPrizesByOwner, kPremium}},
}};

// Any constant: the key of the advisory lock that serialises migrations on one PostgreSQL.
constexpr std::int64_t kMigrationLock = 0x76616e7472656c;

// The search goes on behind the inserted text, so a replacement that contained its own token would
// not loop forever.
void ReplaceAll(std::string& text, std::string_view token, std::string_view with) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size())) {
        text.replace(at, token.size(), with);
    }
}

}  // namespace

std::span<const Migration> Migrations() { return kMigrations; }

// Takes the last entry as the newest, so the list must stay in ascending order of version.
int CurrentSchemaVersion() { return kMigrations.back().version; }

// For example, "seq {id}" becomes "seq INTEGER PRIMARY KEY AUTOINCREMENT" on SQLite and "seq
// BIGSERIAL PRIMARY KEY" on PostgreSQL. The key is part of the token, so a table with an `{id}`
// column can declare no other primary key.
std::string ForDialect(std::string_view statement, SqlDialect dialect) {
    std::string text(statement);
    const bool sqlite = dialect == SqlDialect::Sqlite;
    ReplaceAll(text, "{id}", sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY");
    ReplaceAll(text, "{int}", sqlite ? "INTEGER" : "BIGINT");
    ReplaceAll(text, "{bytes}", sqlite ? "BLOB" : "BYTEA");
    return text;
}

int ReadSchemaVersion(SqlConnection& connection) {
    // The catalogue is asked first because selecting from a missing table is an error, and on
    // PostgreSQL that would also abort the transaction `Migrate` has open.
    const char* exists = connection.Dialect() == SqlDialect::Sqlite
                             ? "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'"
                             : "SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()"
                               " AND table_name = 'schema_version'";
    if (connection.Run(exists).rows.at(0).Int(0) == 0) return 0;
    const SqlResult result = connection.Run("SELECT version FROM schema_version");
    return result.rows.empty() ? 0 : static_cast<int>(result.rows[0].Int(0));
}

void Migrate(SqlConnection& connection, int target) {
    SqlTransaction transaction(connection, true);
    // Taken before the version is read: a second server starting at the same time waits here, then
    // sees the version the first one committed and skips its work. PostgreSQL releases the lock
    // when the transaction ends.
    if (connection.Dialect() == SqlDialect::Postgres) connection.Run("SELECT pg_advisory_xact_lock($1)", {kMigrationLock});
    connection.Run(ForDialect("CREATE TABLE IF NOT EXISTS schema_version (version {int} NOT NULL)", connection.Dialect()));
    int version = ReadSchemaVersion(connection);
    if (version > CurrentSchemaVersion()) {
        throw SqlError("the store has schema " + std::to_string(version) + ", newer than this server's " +
                       std::to_string(CurrentSchemaVersion()));
    }
    // The `UPDATE` below changes nothing in an empty table, so without this row the version would
    // never be recorded and the next start would try to create the tables again.
    if (connection.Run("SELECT count(*) FROM schema_version").rows.at(0).Int(0) == 0) {
        connection.Run("INSERT INTO schema_version (version) VALUES (0)");
    }
    for (const Migration& migration : kMigrations) {
        // With the store at 1 and a target of 3, this skips 1 and runs 2 and 3. A target below the
        // store's version runs nothing, as there is no way down.
        if (migration.version <= version || migration.version > target) continue;
        for (std::string_view statement : migration.statements) connection.Run(ForDialect(statement, connection.Dialect()));
        connection.Run("UPDATE schema_version SET version = $1", {std::int64_t{migration.version}});
        version = migration.version;
    }
    transaction.Commit();
}

}  // namespace server
