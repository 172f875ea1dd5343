/*
 * Checks the MainData ledger in three respects: its 992-byte block, the merging of two copies
 * through Sync, and its bookings and totals. The block tests work in memory. The fixture tests run
 * on a scratch store, because bookings, totals and full saves write to prefs, where a second
 * ledger or a direct key read can confirm them.
 */
#include "storage/saves/account_ledger.h"

#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

using namespace vantrel;
using MyFramework::MyPlayerPrefs;

namespace {

class Ledger : public storage_test::ScratchStore {};

// The member order is the order of the numbers in the case tables: bd, bda, bdr, bdd.
struct Balance {
    std::int32_t bd, bda, bdr, bdd;
};

MainData WithBalance(Balance b) {
    MainData m;
    m.bd = b.bd;
    m.bda = b.bda;
    m.bdr = b.bdr;
    m.bdd = b.bdd;
    return m;
}

// Gives the single fields distinct values from -37 upward in steps of 3. None of them is 0, so a
// field lost in a round trip differs from its zero default. The small arrays start at 100, 200,
// 300 and 400, so mixing them up shows as well.
MainData Filled() {
    MainData m;
    std::int32_t next = -40;
    for (auto* f : {&m.lastOpenTime, &m.userIDSum, &m.lastPlanetSingle, &m.lastPlanetMulti, &m.totalMaxDNKSingle,
                    &m.totalMaxDNKMulti, &m.dataA, &m.bd, &m.bdd, &m.bda, &m.bdr, &m.totalMaxDNKMultiOld, &m.tcr,
                    &m.tcrOld, &m.tcrAfterError, &m.tcrAfterErrorUpdate, &m.tcrOldCounter, &m.fixOnServer,
                    &m.totalFromAdmin, &m.totalFromAdminID, &m.versionUpdate, &m.minutes, &m.errorID}) {
        *f = next += 3;
    }
    for (std::size_t i = 0; i < MainData::kLevelCount; ++i) {
        m.dataC[i] = static_cast<std::int32_t>(i);
        m.dataD[i] = static_cast<std::int32_t>(i * 2);
        m.dataDD[i] = -static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < MainData::kSmallCount; ++i) {
        m.dataB[i] = static_cast<std::int32_t>(i + 100);
        m.dataI[i] = static_cast<std::int32_t>(i + 200);
        m.dataAdv[i] = static_cast<std::int32_t>(i + 300);
        m.l[i] = static_cast<std::int32_t>(i + 400);
    }
    return m;
}

}  // namespace

// Compares byte by byte, so a changed size or default is reported with its position. Two fields
// that both start at 0 could swap places unnoticed here.
TEST(LedgerBlock, ANewLedgerHasItsKnownBytes) {
    const auto bytes = MainData().ToBytes();
    ASSERT_EQ(bytes.size(), 992u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::uint8_t expected = 0;
        if (i == 0) expected = 1;
        if (i == 4) expected = 0xE0;  // 992 = 0x3E0
        if (i == 5) expected = 0x03;
        if (i >= 96 && i < 100) expected = 0xFF;  // bdd -1
        EXPECT_EQ(bytes[i], expected) << "byte " << i;
    }
}

TEST(LedgerBlock, RoundTripsEveryFieldAndReadsShortBlocksAsFarAsTheyGo) {
    const MainData filled = Filled();
    const auto bytes = filled.ToBytes();
    EXPECT_EQ(MainData(bytes), filled);
    EXPECT_EQ(bytes[84], static_cast<std::uint8_t>(filled.bd));  // the balance group sits after the server values

    // bdd fills bytes 96 to 99, so a cut at 100 ends exactly behind it. The arrays after it keep
    // their zeros.
    const MainData shortRead(std::span<const std::uint8_t>(bytes).first(100));
    EXPECT_EQ(shortRead.bdd, filled.bdd);
    EXPECT_EQ(shortRead.dataC, MainData::LevelArray{});
    EXPECT_EQ(shortRead.l, MainData::SmallArray{});
}

// The rows fit one sum: the larger bda and bdr are kept, and bd becomes bdd + bda - bdr. Row two
// gives 5 + 10 - 7 = 8. In row one both bdd are -1, so the larger bd, 12, takes that place. Rows
// three and four would end at -5 and -4; a negative result sets all four to 0.
TEST_F(Ledger, SyncMergesTheBalanceAsItsRulesSay) {
    struct Case {
        Balance mine, theirs, expected;
    } const cases[] = {
        {{5, 0, 0, -1}, {12, 0, 0, -1}, {12, 0, 0, 12}},
        {{0, 10, 3, 5}, {0, 8, 7, -1}, {8, 10, 7, 5}},
        {{0, 0, 10, 5}, {0, 0, 2, -1}, {0, 0, 0, 0}},
        {{-4, 0, 0, -1}, {-9, 0, 0, -1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MainData mine = WithBalance(c.mine);
        mine.Sync(WithBalance(c.theirs));
        EXPECT_EQ((std::array{mine.bd, mine.bda, mine.bdr, mine.bdd}),
                  (std::array{c.expected.bd, c.expected.bda, c.expected.bdr, c.expected.bdd}));
    }
}

TEST_F(Ledger, SyncTakesPlanetsAndCountersFromTheOtherCopyAndTheBestOfTheRest) {
    MainData mine = Filled();
    mine.totalMaxDNKSingle = 500;
    MainData theirs;
    theirs.totalMaxDNKSingle = 400;
    theirs.lastPlanetSingle = 77;
    theirs.l[3] = 9;
    theirs.dataAdv[0] = 1000;
    // One more than mine is enough for the other copy's multiplayer total to win, and its dataD
    // comes along.
    theirs.totalMaxDNKMulti = mine.totalMaxDNKMulti + 1;
    theirs.dataD[5] = 55;
    mine.Sync(theirs);
    EXPECT_EQ(mine.lastPlanetSingle, 77);
    EXPECT_EQ(mine.lastPlanetMulti, 0);
    // Mine held 403 and 400 here, so 9 and 0 show that the other copy's values are taken even when
    // smaller. dataAdv below keeps the larger value of each entry instead.
    EXPECT_EQ(mine.l[3], 9);
    EXPECT_EQ(mine.l[0], 0);
    EXPECT_EQ(mine.dataAdv[0], 1000);
    EXPECT_EQ(mine.dataAdv[1], 301);
    EXPECT_EQ(mine.dataD[5], 55);  // the multiplayer statistics travel with the best total
    EXPECT_EQ(mine.totalMaxDNKSingle, 500);
}

TEST_F(Ledger, BalanceBookingsStoreAndRefuseOverdrafts) {
    MainData m;
    EXPECT_TRUE(m.ABd(0));
    EXPECT_TRUE(m.ABd(30));
    EXPECT_TRUE(m.ABd(-10));
    EXPECT_FALSE(m.ABd(-21));  // more than the balance
    EXPECT_EQ((std::array{m.bd, m.bda, m.bdr}), (std::array{20, 30, 10}));
    MainData loaded;
    // No save call came before this, so the bookings must have stored themselves. The refused one
    // left no trace in any of the values.
    loaded.Load();
    EXPECT_EQ((std::array{loaded.bd, loaded.bda, loaded.bdr, loaded.bdd}), (std::array{20, 30, 10, -1}));
}

TEST_F(Ledger, TotalsOnlyRiseUnlessForced) {
    MainData m;
    m.SetNewTotal(800, 2);
    m.SetNewTotal(500, 2);
    EXPECT_EQ(m.GetTotal(2), 800);
    m.SetForceTotalDnk(500);
    EXPECT_EQ(m.GetTotal(2), 500);
    // A negative forced total is ignored, whereas the forced 500 above was allowed to lower 800.
    m.SetForceTotalDnk(-1);
    EXPECT_EQ(m.GetTotal(2), 500);
    EXPECT_EQ(MyPlayerPrefs::GetIntFromFile(2, "MaxScore", 0), 500);
}

TEST_F(Ledger, EveryStoredFieldSurvivesARestartAndOddArraysAreFitted) {
    MainData m = Filled();
    m.FullSave();
    // These writes must follow FullSave, which would otherwise store the full-length arrays over
    // them.
    MyPlayerPrefs::SetIntsFromFile(0, "l", std::vector<std::int32_t>{1, 2, 3});  // shorter than 16
    MyPlayerPrefs::SetIntsFromFile(2, "dataB", std::vector<std::int32_t>(20, 4));  // longer than 16
    Restart();
    MainData loaded;
    loaded.Load();
    m.lastOpenTime = 0;  // stamped by the start-up dialogs, not by the ledger's own save
    // Copied from the loaded ledger, which takes this field out of the comparison.
    m.userIDSum = loaded.userIDSum;
    // The array initialiser zeroes the other 13 entries, which is how a short stored array must
    // load. The long one is cut to 16.
    m.l = {1, 2, 3};
    m.dataB.fill(4);
    EXPECT_EQ(loaded, m);
}
