/*
 * Checks how a client's ledger is joined with the server's record, and which byte blocks are read
 * as a ledger at all. The merge tests feed one shared client ledger to MergeLedger against
 * different records, then compare the merged fields and the excess, which is how far the client's
 * claimed total goes beyond the recorded one.
 */
#include "server/store/ledger_merge.h"

#include <gtest/gtest.h>

#include <limits>

namespace server {
namespace {

// The values differ from the record's, so a merged field shows which side it came from.
vantrel::MainData ClientLedger() {
    vantrel::MainData client;
    client.lastPlanetMulti = 7;
    client.totalMaxDNKSingle = 500;
    client.bd = 120;
    client.totalMaxDNKMulti = 900;
    client.totalFromAdmin = 50;
    client.totalFromAdminID = 3;
    client.fixOnServer = 1;
    client.dataB[2] = 11;
    return client;
}

TEST(LedgerMerge, TheServerKeepsItsTotalsAndTheClientItsOwnFields) {
    vantrel::MainData record;
    record.totalMaxDNKMulti = 400;
    record.totalFromAdmin = 20;
    record.totalFromAdminID = 2;
    record.bd = 5;
    const LedgerMerge result = MergeLedger(record, ClientLedger());
    EXPECT_EQ(result.merged.totalMaxDNKMulti, 400);
    EXPECT_EQ(result.merged.totalFromAdmin, 20);
    EXPECT_EQ(result.merged.totalFromAdminID, 2);
    EXPECT_EQ(result.merged.fixOnServer, 0);
    EXPECT_EQ(result.merged.lastPlanetMulti, 7);
    EXPECT_EQ(result.merged.totalMaxDNKSingle, 500);
    EXPECT_EQ(result.merged.bd, 120);
    EXPECT_EQ(result.merged.dataB[2], 11);
    // The client claims 900 against the 400 on record, so the excess is 900 - 400 = 500.
    EXPECT_EQ(result.excess, 500);
}

TEST(LedgerMerge, AFirstContactStartsTheHeldTotalsAtZero) {
    const LedgerMerge result = MergeLedger(std::nullopt, ClientLedger());
    EXPECT_EQ(result.merged.totalMaxDNKMulti, 0);
    EXPECT_EQ(result.merged.totalFromAdmin, 0);
    EXPECT_EQ(result.merged.totalFromAdminID, 0);
    EXPECT_EQ(result.merged.lastPlanetMulti, 7);
    EXPECT_EQ(result.excess, 900);
}

TEST(LedgerMerge, AnHonestOrModestClaimHasNoExcess) {
    vantrel::MainData record;
    record.totalMaxDNKMulti = 2000;
    EXPECT_EQ(MergeLedger(record, ClientLedger()).excess, 0);
    vantrel::MainData cheater = ClientLedger();
    cheater.totalMaxDNKMulti = std::numeric_limits<std::int32_t>::max();
    // Against -5 the plain difference would be 5 above the int32 maximum, so the excess has to
    // stop at that maximum instead of wrapping to a negative number.
    record.totalMaxDNKMulti = -5;
    EXPECT_EQ(MergeLedger(record, cheater).excess, std::numeric_limits<std::int32_t>::max());
}

TEST(LedgerMerge, OnlyAWholeBlockOfTheGamesVersionReadsAsALedger) {
    const auto block = ClientLedger().ToBytes();
    ASSERT_TRUE(ReadLedgerBlock(block));
    EXPECT_EQ(ReadLedgerBlock(block)->bd, 120);
    EXPECT_FALSE(ReadLedgerBlock(std::span(block).first(block.size() - 1)));
    auto longer = block;
    longer.push_back(0);
    EXPECT_FALSE(ReadLedgerBlock(longer));
    auto otherVersion = block;
    otherVersion[0] = 9;
    EXPECT_FALSE(ReadLedgerBlock(otherVersion));
}

}  // namespace
}  // namespace server
