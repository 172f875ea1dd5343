// The SQLite side of SqlConnection: one file, WAL journal, writers take the lock at BEGIN so two
// connections never dead-lock upgrading a read, and durable transactions commit with
// synchronous=FULL.
#include "platform/database/sql_connection.h"

#include <sqlite3.h>

#include <string>

namespace platform {
namespace {

// A statement waits up to 10 seconds for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 10000;

/// `$1` becomes `?1`: SQLite's numbered placeholder.
std::string NumberedPlaceholders(std::string_view sql) {
    // Only the `$` is replaced, so the length stays the same and `$12` becomes `?12` whole.
    std::string out(sql);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9') out[i] = '?';
    }
    return out;
}

// One SQLite handle. Each Run prepares, binds, steps to the end and finalizes its own statement,
// so no cursor stays open between calls.
class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        // NOMUTEX drops SQLite's own locking of the handle and relies on the one-thread-at-a-time
        // rule of SqlConnection.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle; it holds the message, so it is read
            // before the close.
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw SqlError("cannot open " + path + ": " + message);
        }
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        Run("PRAGMA journal_mode=WAL");
        Run("PRAGMA foreign_keys=ON");
        SetSynchronous(false);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection() override { sqlite3_close_v2(db_); }

    using SqlConnection::Run;
    SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

    SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) override {
        const std::string text = NumberedPlaceholders(sql);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
            throw SqlError(sqlite3_errmsg(db_));
        }
        // Declared before Bind runs so that a throw from binding, stepping or reading still
        // finalizes the statement.
        struct Finalize {
            sqlite3_stmt* s;
            ~Finalize() { sqlite3_finalize(s); }
        } finalize{statement};
        Bind(statement, parameters);
        SqlResult result;
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE) break;
            if (step != SQLITE_ROW) throw SqlError(sqlite3_errmsg(db_));
            result.rows.push_back(ReadRow(statement));
        }
        // SQLite keeps this count from the last INSERT, UPDATE or DELETE, so after a SELECT it
        // still describes an earlier statement.
        result.changes = sqlite3_changes64(db_);
        return result;
    }

    void Begin(bool durable) override {
        // Must come before BEGIN: SQLite refuses to change this setting inside a transaction.
        SetSynchronous(durable);
        Run("BEGIN IMMEDIATE");
    }
    void Commit() override { Run("COMMIT"); }
    void Rollback() override {
        // Some errors, a full disk among them, can make SQLite roll back by itself; autocommit is
        // then on again and ROLLBACK would fail.
        if (!sqlite3_get_autocommit(db_)) Run("ROLLBACK");
    }

private:
    void Bind(sqlite3_stmt* statement, std::span<const SqlValue> parameters) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            int code = SQLITE_OK;
            if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) {
                code = sqlite3_bind_int64(statement, index, *number);
            } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&parameters[i])) {
                // A zero-length blob is still a blob, not NULL: bind it from a valid pointer.
                static const std::uint8_t kNothing = 0;
                code = sqlite3_bind_blob64(statement, index, bytes->empty() ? &kNothing : bytes->data(), bytes->size(),
                                           SQLITE_TRANSIENT);
            } else {
                code = sqlite3_bind_null(statement, index);
            }
            // A value with no matching placeholder fails here as out of range; a placeholder with
            // no value stays NULL.
            if (code != SQLITE_OK) throw SqlError(sqlite3_errmsg(db_));
        }
    }

    static SqlRow ReadRow(sqlite3_stmt* statement) {
        SqlRow row;
        const int count = sqlite3_column_count(statement);
        row.columns.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_NULL: row.columns.emplace_back(std::monostate{}); break;
                // TEXT and BLOB give their bytes, a REAL its text form. The pointer is fetched
                // before the size because the fetch may convert the value; it is null for a
                // zero-length blob, which becomes empty bytes and stays distinct from NULL.
                default: {
                    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, c));
                    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
                    row.columns.emplace_back(data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>{});
                }
            }
        }
        return row;
    }

    void SetSynchronous(bool full) {
        // The setting lasts for the connection, so it is sent only on a change. synchronousSet_
        // lets the constructor's first call through, where `full` already equals the initial
        // false.
        if (synchronousFull_ == full && synchronousSet_) return;
        Run(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        synchronousFull_ = full;
        synchronousSet_ = true;
    }

    sqlite3* db_ = nullptr;
    bool synchronousFull_ = false;
    bool synchronousSet_ = false;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqliteConnection(const std::string& path) { return std::make_unique<SqliteConnection>(path); }

}  // namespace platform
