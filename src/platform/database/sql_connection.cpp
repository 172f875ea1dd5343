/*
 * Reads typed values out of result rows and ends transactions. Int and Blob refuse a missing
 * column or a wrong kind and map NULL to 0 or no bytes, and Text builds on Blob. A SqlTransaction
 * left uncommitted rolls back in its destructor.
 */
#include "platform/database/sql_connection.h"

#include "platform/log/log_sink.h"

namespace platform {

std::int64_t SqlRow::Int(std::size_t i) const {
    if (i >= columns.size()) throw SqlError("column " + std::to_string(i) + " is missing");
    if (std::holds_alternative<std::monostate>(columns[i])) return 0;
    if (const auto* value = std::get_if<std::int64_t>(&columns[i])) return *value;
    throw SqlError("column " + std::to_string(i) + " is not an integer");
}

std::vector<std::uint8_t> SqlRow::Blob(std::size_t i) const {
    if (i >= columns.size()) throw SqlError("column " + std::to_string(i) + " is missing");
    if (std::holds_alternative<std::monostate>(columns[i])) return {};
    if (const auto* value = std::get_if<std::vector<std::uint8_t>>(&columns[i])) return *value;
    throw SqlError("column " + std::to_string(i) + " is not bytes");
}

std::string SqlRow::Text(std::size_t i) const {
    const auto bytes = Blob(i);
    return {bytes.begin(), bytes.end()};
}

SqlTransaction::~SqlTransaction() {
    if (done_) return;
    // An exception leaving a destructor would end the program, so a failed rollback is only
    // logged.
    try {
        connection_.Rollback();
    } catch (const SqlError& error) {
        platform::LogWarning("store", std::string("rollback failed: ") + error.what());
    }
}

void SqlTransaction::Commit() {
    connection_.Commit();
    // Reached only when the commit did not throw; otherwise the destructor still tries a rollback.
    done_ = true;
}

}  // namespace platform
