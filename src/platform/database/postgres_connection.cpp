// The PostgreSQL side of SqlConnection, through libpq. Parameters and results travel in binary
// form: integers as 64-bit big-endian, bytes as bytea. A connection lost between statements is
// re-opened once before the next statement outside a transaction.
#include "platform/database/sql_connection.h"

#include <libpq-fe.h>

#include <array>
#include <string>

namespace platform {
namespace {

// Type oids of the catalogue (pg_type.h is not part of the client headers).
constexpr Oid kBoolOid = 16;
constexpr Oid kByteaOid = 17;
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;
constexpr Oid kTextOid = 25;
constexpr Oid kVoidOid = 2278;  // what a function without a result gives
constexpr int kBinary = 1;

std::int64_t ReadBigEndian(const char* data, int length) {
    std::uint64_t value = 0;
    for (int i = 0; i < length; ++i) value = (value << 8U) | static_cast<std::uint8_t>(data[i]);
    // Sign-extend the narrower integer types.
    const int unusedBits = 64 - 8 * length;
    // An int2 of -2 arrives as FF FE, 65534 unsigned; shifting left by 48 and arithmetically back
    // gives -2. A full 8 bytes needs no shift.
    if (unusedBits > 0) return static_cast<std::int64_t>(value << static_cast<unsigned>(unusedBits)) >> unusedBits;
    return static_cast<std::int64_t>(value);
}

// One libpq session. Run encodes the parameters, sends the statement and hands the reply to
// ReadResult; the transaction calls are plain statements that also keep inTransaction_ up to date.
class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
            // The message names host and database, never the password.
            const std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
            // The message is copied first because it belongs to the connection, and the connection
            // is closed here because a constructor that throws gets no destructor call.
            PQfinish(conn_);
            conn_ = nullptr;
            throw SqlError("cannot connect to PostgreSQL: " + Trimmed(message));
        }
        Run("SET client_min_messages TO warning");
    }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;
    ~PostgresConnection() override { PQfinish(conn_); }

    using SqlConnection::Run;
    SqlDialect Dialect() const override { return SqlDialect::Postgres; }

    SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) override {
        // Inside a transaction a reset would go on in a new session without the earlier
        // statements, so there the statement is left to fail.
        if (!inTransaction_ && PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
        std::vector<Oid> types;
        std::vector<const char*> values;
        std::vector<int> lengths;
        std::vector<int> formats;
        // Sized once up front: `values` keeps pointers into these arrays, which a growing vector
        // would move.
        std::vector<std::array<char, 8>> integers(parameters.size());
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            formats.push_back(kBinary);
            if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) {
                auto bits = static_cast<std::uint64_t>(*number);
                // Fills from the last byte back: 258 ends as six zero bytes, then 1 and 2.
                for (int b = 7; b >= 0; --b, bits >>= 8U)
                    integers[i][static_cast<std::size_t>(b)] = static_cast<char>(bits & 0xffU);
                types.push_back(kInt8Oid);
                values.push_back(integers[i].data());
                lengths.push_back(8);
            } else if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&parameters[i])) {
                static const char kNothing = 0;
                types.push_back(kByteaOid);
                // libpq takes a null pointer as SQL NULL, and an empty vector's data() may be
                // null, so empty bytes point at a dummy byte with length 0.
                values.push_back(bytes->empty() ? &kNothing : reinterpret_cast<const char*>(bytes->data()));
                lengths.push_back(static_cast<int>(bytes->size()));
            } else {
                // Type 0 lets the server infer the type of the NULL from the statement.
                types.push_back(0);
                values.push_back(nullptr);
                lengths.push_back(0);
            }
        }
        const std::string text(sql);
        PGresult* raw = PQexecParams(conn_, text.c_str(), static_cast<int>(parameters.size()), types.data(), values.data(),
                                     lengths.data(), formats.data(), kBinary);
        // Frees the result on every exit, including a throw from ReadResult; PQclear accepts null.
        struct Clear {
            PGresult* r;
            ~Clear() { PQclear(r); }
        } clear{raw};
        const ExecStatusType status = PQresultStatus(raw);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw SqlError(Trimmed(raw ? PQresultErrorMessage(raw) : PQerrorMessage(conn_)));
        }
        return ReadResult(raw);
    }

    void Begin(bool /*durable: every PostgreSQL commit is flushed*/) override {
        Run("BEGIN");
        // Set only after BEGIN succeeded, so BEGIN itself may still re-open a lost connection.
        inTransaction_ = true;
    }
    void Commit() override {
        inTransaction_ = false;
        Run("COMMIT");
    }
    void Rollback() override {
        inTransaction_ = false;
        // A transaction whose COMMIT failed may already be closed on the server; an idle session
        // needs no ROLLBACK.
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE) Run("ROLLBACK");
    }

private:
    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }

    static SqlResult ReadResult(PGresult* raw) {
        SqlResult result;
        const int rows = PQntuples(raw);
        const int columns = PQnfields(raw);
        for (int r = 0; r < rows; ++r) {
            SqlRow row;
            for (int c = 0; c < columns; ++c) {
                // A void function's column reads as NULL, so selecting from such a function does
                // not end in the type error below.
                if (PQgetisnull(raw, r, c) || PQftype(raw, c) == kVoidOid) {
                    row.columns.emplace_back(std::monostate{});
                    continue;
                }
                const char* data = PQgetvalue(raw, r, c);
                const int length = PQgetlength(raw, r, c);
                const Oid type = PQftype(raw, c);
                if (type == kInt8Oid || type == kInt4Oid || type == kInt2Oid || type == kBoolOid) {
                    row.columns.emplace_back(ReadBigEndian(data, length));
                } else if (type == kByteaOid || type == kTextOid) {
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
                    row.columns.emplace_back(std::vector<std::uint8_t>(bytes, bytes + length));
                } else {
                    // Other types need a cast in the query: sum() over int8 yields numeric, which
                    // is refused here.
                    throw SqlError("unexpected column type " + std::to_string(type));
                }
            }
            result.rows.push_back(std::move(row));
        }
        const char* tuples = PQcmdTuples(raw);
        // Statements without a row count give an empty string, which stoll would reject; a SELECT
        // reports the rows it read.
        result.changes = (tuples && *tuples) ? std::stoll(tuples) : 0;
        return result;
    }

    PGconn* conn_;
    bool inTransaction_ = false;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgresConnection(const std::string& url) {
    return std::make_unique<PostgresConnection>(url);
}

}  // namespace platform
