#include "multiplayer/chat/network_chat.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "multiplayer/lobby/lobby_manager.h"

namespace vantrel::multiplayer {
namespace {

TEST(NetworkChat, EveryCallWaitsAtMost600SecondsAndNoneReplacesAnother) {
    const auto& table = NetworkChat::Table();
    ASSERT_EQ(table.Size(), 5u + 10u);
    for (std::uint8_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table.At(i)->secondsToSkip, 600) << table.At(i)->name;
        EXPECT_FALSE(table.At(i)->newReplacesOld) << table.At(i)->name;
    }
    EXPECT_EQ(table.At(NetworkChat::kOnlyOneUser)->sendPermission, MyFramework::Network::SendPermission::ServerOnly);
    EXPECT_EQ(table.At(NetworkChat::kSendByUserId)->sendPermission, MyFramework::Network::SendPermission::ClientOnly);
}

TEST(NetworkChat, ALineForOneUserShowsOnlyToThatUserAndSystemLinesHaveNoSender) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& chat = runtime.GetWorld().CreateObject("Chat").AddComponent<NetworkChat>();
    LobbyManager::localUserId = {'m', 'e'};

    chat.OnlyOneUser("for someone else", {'h', 'e'});
    chat.OnlyOneUser("for me", {'m', 'e'});
    chat.SendToChatAdv("server line", {}, {0.2f, 0.4f, 0.6f});
    chat.SendWithNickname("Rybka", "hello", {'r', 'b'}, {1.0f, 0.0f});  // a short colour falls back to white
    LobbyManager::localUserId.clear();

    ASSERT_EQ(chat.lines.size(), 3u);
    EXPECT_EQ(chat.lines[0].text, "for me");
    EXPECT_TRUE(chat.lines[0].nickName.empty());
    EXPECT_TRUE(chat.lines[1].userId.empty());
    EXPECT_EQ(chat.lines[1].color, (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(chat.lines[2].nickName, "Rybka");
    EXPECT_EQ(chat.lines[2].color, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(chat.lines[2].userId, (std::vector<std::uint8_t>{'r', 'b'}));
}

}  // namespace
}  // namespace vantrel::multiplayer
