#pragma once
/// The store's tables and their history. Each migration takes the schema from the version before
/// it to its own; a store opened on an older file or database runs the missing ones in order, in
/// one transaction, and writes the new version beside them. The statements are written
/// once for both backends: `{id}` (a 64-bit key that numbers rows in the order they were stored),
/// `{int}` (a 64-bit integer) and `{bytes}` become each backend's own types.

#include "platform/database/sql_connection.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

using platform::SqlConnection;
using platform::SqlDialect;
using platform::SqlError;
using platform::SqlResult;
using platform::SqlRow;
using platform::SqlTransaction;
using platform::SqlValue;

struct Migration {
    int version;
    std::vector<std::string_view> statements;
};

/// Every migration, oldest first; the last one's version is the current schema.
std::span<const Migration> Migrations();
int CurrentSchemaVersion();

/// A statement with the type tokens replaced for the dialect.
std::string ForDialect(std::string_view statement, SqlDialect dialect);

/// The schema version of the connection's database (0 when it holds no store yet).
int ReadSchemaVersion(SqlConnection& connection);
/// Runs the migrations the database lacks, up to `target`. Two processes migrating one database
/// at once are serialised; the second finds the work done. Throws `SqlError` on failure (the
/// failed migration leaves nothing behind) or on a database newer than this program.
void Migrate(SqlConnection& connection, int target);

}  // namespace server
