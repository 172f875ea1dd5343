#include "platform/database/sql_connection.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace platform {
namespace {

// SQLite in a scratch folder, and PostgreSQL when ./test started one (in a schema of this
// process's own, dropped after).
class SqlConnectionTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            db_ = OpenSqliteConnection(scratch_.Path() + "/test.db");
            db_->Run("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, n INTEGER, b BLOB)");
            return;
        }
        const char* url = std::getenv("VANTREL_TEST_POSTGRES");
        if (url == nullptr || *url == '\0') GTEST_SKIP() << "PostgreSQL is not running here (./test starts one)";
        db_ = OpenPostgresConnection(url);
        schema_ = "sql_test_" + std::to_string(getpid());
        db_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        db_->Run("CREATE SCHEMA " + schema_);
        db_->Run("SET search_path TO " + schema_);
        db_->Run("CREATE TABLE t (id BIGSERIAL PRIMARY KEY, n BIGINT, b BYTEA)");
    }
    void TearDown() override {
        if (db_ && !schema_.empty()) db_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    }

    test_support::ScratchDir scratch_;
    std::unique_ptr<SqlConnection> db_;
    std::string schema_;
};

TEST_P(SqlConnectionTest, ValuesComeBackExactlyAsBound) {
    const std::string awkward("it's\0\xff$1 ?1", 11);
    const SqlValue cases[][2] = {
        {std::numeric_limits<std::int64_t>::min(), SqlBytes(awkward)},
        {std::numeric_limits<std::int64_t>::max(), SqlBytes("")},
        {std::int64_t{-1}, std::monostate{}},
    };
    for (const auto& values : cases) {
        const auto inserted = db_->Run("INSERT INTO t (n, b) VALUES ($1, $2) RETURNING id", {values[0], values[1]});
        ASSERT_EQ(inserted.rows.size(), 1U);
        EXPECT_EQ(inserted.changes, 1);
    }
    const auto rows = db_->Run("SELECT n, b, b IS NULL FROM t ORDER BY id").rows;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].Int(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(rows[0].Text(1), awkward);
    EXPECT_EQ(rows[1].Int(0), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(rows[1].Blob(1).empty());
    EXPECT_EQ(rows[1].Int(2), 0);  // an empty blob is not NULL
    EXPECT_EQ(rows[2].Int(2), 1);
    EXPECT_THROW(rows[0].Int(1), SqlError);
}

TEST_P(SqlConnectionTest, APlaceholderMayRepeatAndAnErrorThrows) {
    db_->Run("INSERT INTO t (n, b) VALUES ($1, $2)", {std::int64_t{5}, SqlBytes("x")});
    EXPECT_EQ(db_->Run("UPDATE t SET n = n + $1 WHERE n = $1 - 0", {std::int64_t{5}}).changes, 1);
    EXPECT_EQ(db_->Run("SELECT n FROM t").rows.at(0).Int(0), 10);
    EXPECT_THROW(db_->Run("SELECT no_such_column FROM t"), SqlError);
}

TEST_P(SqlConnectionTest, ATransactionNotCommittedLeavesNothing) {
    {
        SqlTransaction transaction(*db_, true);
        db_->Run("INSERT INTO t (n) VALUES (1)");
    }
    EXPECT_TRUE(db_->Run("SELECT n FROM t").rows.empty());
    {
        SqlTransaction transaction(*db_, false);
        db_->Run("INSERT INTO t (n) VALUES (2)");
        transaction.Commit();
    }
    EXPECT_EQ(db_->Run("SELECT n FROM t").rows.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Backends, SqlConnectionTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

TEST(SqlConnection, AnUnreachableDatabaseIsOneClearError) {
    try {
        OpenPostgresConnection("postgresql://nobody:hunter2@127.0.0.1:1/none?connect_timeout=2");
        FAIL() << "connected to nothing";
    } catch (const SqlError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("PostgreSQL"), std::string::npos) << message;
        EXPECT_EQ(message.find("hunter2"), std::string::npos) << "the password is in the message";
    }
    test_support::ScratchDir scratch;
    EXPECT_THROW(OpenSqliteConnection(scratch.Path() + "/no/such/folder/x.db"), SqlError);
}

}  // namespace
}  // namespace platform
