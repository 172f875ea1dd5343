/*
 * Calls a LobbyManager directly with the answers a client receives and checks what reaches the
 * saved ledger, the local flags and the screen callbacks. The last argument of these calls names
 * the user an answer is meant for, and it is compared with the static localUserId, which the
 * fixture sets to kMe. Flags, callbacks and ledger are static state that outlives a single test.
 */
#include "multiplayer/lobby/lobby_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"

namespace vantrel::multiplayer {
namespace {

class LobbyManagerCalls : public testing::Test {
protected:
    void SetUp() override { LobbyManager::localUserId = kMe; }
    // The callbacks hold references to local variables of a test body, so they must be emptied
    // before another test can trigger them.
    void TearDown() override {
        LobbyManager::localUserId.clear();
        LobbyManager::onExcessPoints = {};
        LobbyManager::onBanList = {};
        LobbyManager::moderatorOnLocal = false;
        LobbyManager::premOnLocal = false;
    }
    const std::vector<std::uint8_t> kMe = {'m', 'e'};
    const std::vector<std::uint8_t> kOther = {'o', 't'};
    // The clock must come before the runtime that is built on it, and the runtime before the
    // manager that lives in its world. Members are initialised in this order and destroyed in
    // reverse.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    LobbyManager& manager = runtime.GetWorld().CreateObject("Lobby").AddComponent<LobbyManager>();
};

TEST_F(LobbyManagerCalls, TheServersLedgerWinsAndAnExcessIsShownWithItsNumber) {
    MainData server;
    server.bd = 4321;
    std::int32_t shown = 0;
    LobbyManager::onExcessPoints = [&](std::int32_t excess) { shown = excess; };
    manager.PlayerData(server.ToBytes(), -5, true, true, kOther);
    EXPECT_FALSE(LobbyManager::moderatorOnLocal) << "an answer for another user is ignored";
    manager.PlayerData(server.ToBytes(), -5, true, true, kMe);
    EXPECT_TRUE(LobbyManager::moderatorOnLocal && LobbyManager::premOnLocal);
    EXPECT_EQ(shown, -5);
    EXPECT_EQ(SavesManager::mainData().GetBd(), 4321);
    // The user matches here, so only the unreadable block itself can keep 4321 in place.
    manager.PlayerData({1, 2, 3}, 0, false, false, kMe);
    EXPECT_EQ(SavesManager::mainData().GetBd(), 4321) << "a block that is no ledger is not adopted";
}

TEST_F(LobbyManagerCalls, AGrantOfTotalNeverLowersTheBestButCountsTowardsTheModeratorsTotal) {
    // Starts from a ledger of its own, since an earlier test may have left another one in
    // SavesManager.
    MainData start;
    start.totalMaxDNKMulti = 500;
    SavesManager::ReplaceMainData(start);
    // Adding -100 would give 400, so the total stays at 500, yet the moderator's own sum still
    // records -100.
    manager.SendToClient(1, -100, 9, kMe);
    EXPECT_EQ(SavesManager::mainData().GetTotal(2), 500);
    EXPECT_EQ(SavesManager::mainData().totalFromAdmin, -100);
    EXPECT_EQ(SavesManager::mainData().totalFromAdminID, 9);
    manager.SendToClient(1, 300, 10, kOther);
    EXPECT_EQ(SavesManager::mainData().totalFromAdminID, 9) << "a grant for another user is ignored";
    // A positive grant is added in full: 500 + 300 = 800. The refused -100 is not made up for
    // first.
    manager.SendToClient(1, 300, 10, kMe);
    EXPECT_EQ(SavesManager::mainData().GetTotal(2), 800);
}

TEST_F(LobbyManagerCalls, ABanListForAnotherModeratorStaysClosed) {
    int opened = 0;
    LobbyManager::onBanList = [&](const std::vector<std::string>&, const std::vector<std::string>&) { ++opened; };
    manager.GetAllBanData({"abc"}, {"Kit"}, kOther);
    EXPECT_EQ(opened, 0);
    manager.GetAllBanData({"abc"}, {"Kit"}, kMe);
    EXPECT_EQ(opened, 1);
}

TEST_F(LobbyManagerCalls, EveryCallOfOneItemIsKeptAndNoneExpires) {
    const auto& table = LobbyManager::Table();
    // Two of these calls in a row carry different items, so replacing the older one would lose it.
    // The player data is a whole state, where the newest is enough.
    for (std::uint8_t id :
         {LobbyManager::kSendRoom, LobbyManager::kSendToClient, LobbyManager::kSendNewVote, LobbyManager::kReward})
        EXPECT_FALSE(table.At(id)->newReplacesOld) << table.At(id)->name;
    EXPECT_TRUE(table.At(LobbyManager::kPlayerData)->newReplacesOld);
    // Ids 0 to 13 must all have an entry, because At is dereferenced without a check.
    for (std::uint8_t id = 0; id < 14; ++id) EXPECT_EQ(table.At(id)->secondsToSkip, 0) << table.At(id)->name;
}

}  // namespace
}  // namespace vantrel::multiplayer
