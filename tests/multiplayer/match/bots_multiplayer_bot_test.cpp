/*
 * Runs a match room with a joined client and compares a server-side bot with its copy on that
 * client. Movement packages tell the copy where the bot is and whether it is shown, while separate
 * calls create its creature and change its health. Delivery takes some frames, so the tests
 * advance the room until the copy exists before they look at it. Health calls count only once the
 * creature has been created.
 */
#include "multiplayer/match/bots_multiplayer_bot.h"

#include <limits>

#include <gtest/gtest.h>

#include "creature/combat/specifications.h"
#include "multiplayer/match/match_room_support.h"
#include "multiplayer/match/wire_code.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::Network::SendFunctionType;
using testing::MatchRoom;

// The first child carries the visible body. It is switched off on its own, so the bot's object
// stays active and can go on receiving packages.
bool BodyShown(const MultiplayerBot& bot) { return bot.GetObject().Children()[0]->ActiveSelf(); }

TEST(MatchBots, TheFirstPackageHidesAnIdleBotAndALaterOneShowsIt) {
    MatchRoom room;
    auto client = room.Join();
    auto* bot = room.Make<MultiplayerBot>(RoomTemplate::MultiplayerBot);
    bot->field.centre = {room.server->centrGame[0], room.server->centrGame[1]};
    bot->GetObject().transform.SetPosition({room.server->centrGame[0] + 10, room.server->centrGame[1] - 4, 0});
    bot->SetActive(false);
    MultiplayerBot* copy = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] {
        copy = room.CopyOn(*client, *bot);
        return copy && copy->init2;
    }));
    EXPECT_FALSE(copy->en);
    EXPECT_FALSE(BodyShown(*copy));
    // Positions travel relative to the field's centre, so the copy holds the codes of 10 and -4
    // and not of world coordinates.
    EXPECT_EQ(copy->serverToClient[0], PositionCode(10));
    EXPECT_EQ(copy->serverToClient[1], PositionCode(-4));

    bot->SetActive(true);
    ASSERT_TRUE(room.FramesUntil([&] { return copy->en; }));
    EXPECT_TRUE(BodyShown(*copy));
    EXPECT_TRUE(copy->active);
}

TEST(MatchBots, CallsBeforeTheCreatureAreIgnoredAndTheFirstHealthIsFull) {
    MatchRoom room;
    auto client = room.Join();
    auto* bot = room.Make<MultiplayerBot>(RoomTemplate::MultiplayerBot);
    MultiplayerBot* copy = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] { return (copy = room.CopyOn(*client, *bot)) != nullptr; }));
    Specifications& spec = *copy->spec;
    copy->Damage0(30, 80);
    copy->Ship();
    copy->Reset0();
    EXPECT_EQ(spec.maxHp, 1.0f) << "ignored before call 0";

    // Set by hand so that the health rules can be tested without a valid creature record.
    copy->wasInit = true;  // as call 0 leaves it
    copy->Damage0(50, 80);
    EXPECT_EQ(spec.maxHp, 80.0f);
    EXPECT_EQ(spec.maxHpStart, 80.0f);
    // The first call makes the maximum 80 and fills the health to 80, then applies the change of
    // -30.
    EXPECT_FLOAT_EQ(spec.hp, 50.0f) << "full first, then the change down to the server's value";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A comparison with NaN is false, so a plain range check could let it through. The next call
    // has a valid health but a negative maximum.
    copy->Damage0(nan, 80);
    copy->Damage0(10, -1);
    EXPECT_FLOAT_EQ(spec.hp, 50.0f) << "values no creature can have are refused";

    // The new-client floats: exactly two values.
    copy->LaunchAtNewClientsLast(std::vector<float>{20, 90});
    EXPECT_EQ(spec.hp, 20.0f);
    EXPECT_EQ(spec.maxHp, 90.0f);
    copy->LaunchAtNewClientsLast(std::vector<float>{1});
    EXPECT_EQ(spec.maxHp, 90.0f);
}

TEST(MatchBots, ABadCreatureRecordIsRefusedAndTheBotStaysEmpty) {
    MatchRoom room;
    auto client = room.Join();
    auto* bot = room.Make<MultiplayerBot>(RoomTemplate::MultiplayerBot);
    // Sent before the copy is there, so the call has to be remembered and delivered along with the
    // new object.
    bot->SendFunction(MultiplayerBot::kCreateBot, SendFunctionType::SendAndRemember, {std::vector<std::uint8_t>{1, 2, 3}});
    MultiplayerBot* copy = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] { return (copy = room.CopyOn(*client, *bot)) != nullptr; }));
    // Nothing signals a refusal, so the test simply gives the call enough frames to arrive.
    room.Frames(30);
    EXPECT_FALSE(copy->wasInit);
}

}  // namespace
}  // namespace vantrel::multiplayer
