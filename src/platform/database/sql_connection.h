#pragma once
/// `SqlConnection`: the little a server's store needs of a database: run one parameterised statement and
/// read its rows. The SQLite and PostgreSQL connections fill it in, so queries are written
/// once against it, with `$1`, `$2`, ... as placeholders. Every value travels as a bound parameter,
/// never as text spliced into a statement. Strings are bound and read as bytes, so anything (a NUL,
/// a quote, bytes that are no UTF-8) comes back as it went in.
///
/// Failures throw `SqlError`. One thread at a time on a connection.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A bound parameter or a read column: NULL, a 64-bit integer or bytes.
using SqlValue = std::variant<std::monostate, std::int64_t, std::vector<std::uint8_t>>;

/// Bytes of a string, for binding.
inline SqlValue SqlBytes(std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }
inline SqlValue SqlBytes(std::span<const std::uint8_t> bytes) { return std::vector<std::uint8_t>(bytes.begin(), bytes.end()); }

struct SqlRow {
    std::vector<SqlValue> columns;

    /// Column i as an integer; NULL reads as 0. A column of another kind throws `SqlError`.
    std::int64_t Int(std::size_t i) const;
    std::vector<std::uint8_t> Blob(std::size_t i) const;
    std::string Text(std::size_t i) const;
};

struct SqlResult {
    std::vector<SqlRow> rows;
    std::int64_t changes = 0;  // rows written by an INSERT, UPDATE or DELETE
};

enum class SqlDialect : std::uint8_t { Sqlite, Postgres };

class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlDialect Dialect() const = 0;
    /// Runs one statement with its parameters bound to $1, $2, ...
    virtual SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) = 0;
    /// Starts a transaction that writes. `durable`: the commit reaches the disk before it returns,
    /// also on power loss (used for money-like data).
    virtual void Begin(bool durable) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    SqlResult Run(std::string_view sql) { return Run(sql, {}); }
    SqlResult Run(std::string_view sql, std::initializer_list<SqlValue> parameters) {
        return Run(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()));
    }
};

/// An SQLite file (created when missing) in WAL mode.
std::unique_ptr<SqlConnection> OpenSqliteConnection(const std::string& path);
/// A PostgreSQL database named by a libpq connection URL.
std::unique_ptr<SqlConnection> OpenPostgresConnection(const std::string& url);

/// A transaction that rolls back unless committed.
class SqlTransaction {
public:
    SqlTransaction(SqlConnection& connection, bool durable) : connection_(connection) { connection_.Begin(durable); }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    void Commit();

private:
    SqlConnection& connection_;
    bool done_ = false;
};

}  // namespace platform
