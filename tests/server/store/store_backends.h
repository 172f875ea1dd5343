#pragma once
// The store tests run against both backends: an SQLite file in a scratch folder, and PostgreSQL
// when ./test has started one (its URL in VANTREL_TEST_POSTGRES). Each PostgreSQL test gets a
// schema of its own, dropped after it, so tests running at once share nothing.

#include "server/store/schema.h"
#include "server/store/server_store.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace server {

class StoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            target_ = scratch_.Path() + "/store.db";
            return;
        }
        const char* base = std::getenv("VANTREL_TEST_POSTGRES");
        if (base == nullptr || *base == '\0') {
            GTEST_SKIP() << "PostgreSQL is not running here (./test starts one); this backend is not tested";
        }
        schema_ = "store_test_" + std::to_string(getpid());
        admin_ = platform::OpenPostgresConnection(base);
        admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
        admin_->Run("CREATE SCHEMA " + schema_);
        const std::string url(base);
        target_ = url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema_;
    }

    void TearDown() override {
        if (admin_) admin_->Run("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE");
    }

    /// What `OpenServerStore` takes for this backend.
    const std::string& Target() const { return target_; }

    std::unique_ptr<ServerStore> Open() {
        std::string error;
        auto store = OpenServerStore(target_, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    /// A raw connection to the same database, for setting up old schemas.
    std::unique_ptr<SqlConnection> Raw() {
        return GetParam() == "sqlite" ? platform::OpenSqliteConnection(target_) : platform::OpenPostgresConnection(target_);
    }

private:
    test_support::ScratchDir scratch_;
    std::string target_;
    std::string schema_;
    std::unique_ptr<SqlConnection> admin_;
};

inline std::string BackendName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

inline Bytes Id(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace server
