/*
 * Runs picture decor between a room server and its clients: building from a seed, the colour
 * steps, the frame animation and the renewal by the server. AddSets puts the frame sets into the
 * world before a picture is built, and their uv rectangles let the tests read back which set and
 * frame is shown. Calls are sent from the server's picture and their effects are read on the copy
 * that each client holds.
 */
#include "multiplayer/match/decor_sprites.h"

#include <gtest/gtest.h>

#include "multiplayer/match/decor_draws.h"
#include "multiplayer/match/decor_field.h"
#include "multiplayer/match/match_room_support.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::Network::SendFunctionType;
using testing::MatchRoom;

/// Frame sets told apart by their uv rectangles.
void AddSets(MatchRoom& room, std::uint32_t fps) {
    // Makes four sets of six frames, with the set's index in uvRect.x and the frame's in uvRect.y.
    // Frame 4 of set 2 is thus {2, 4, 0, 0}, which ShownFrame reads as 4.
    auto& holder = room.world().CreateObject("MapSprites");
    auto& map = holder.AddComponent<MapSprites>();
    for (int set = 0; set < 4; ++set) {
        MapSprites::SpriteData data;
        data.framePerSeconds = fps;
        for (int frame = 0; frame < 6; ++frame) {
            engine::Sprite sprite;
            sprite.uvRect = {float(set), float(frame), 0, 0};
            data.sprites.push_back(sprite);
        }
        map.sprites.push_back(data);
    }
}

int ShownFrame(const SpriteControlll& picture) { return int(picture.spriteRendererMain->sprite.uvRect.y); }

TEST(NetworkedPictures, ColourStepsReachEveryClientInOrderAlsoALateOne) {
    MatchRoom room;
    AddSets(room, 5);
    auto early = room.Join();
    auto* picture = room.Make<SpriteControlll>(RoomTemplate::SpriteControlll);
    // A step before the build has no generator to draw from: ignored, and nothing breaks.
    picture->NextAdvColor(0.4f);
    // The build must be sent before the steps, since a step without a generator is ignored. All
    // ten calls are remembered, and the late client joins after them, so it depends on the server
    // replaying them in this order.
    picture->SendFunction(SpriteControlll::kGener, SendFunctionType::SendAndRemember, {0.4242f});
    for (int i = 0; i < 9; ++i) picture->SendFunction(SpriteControlll::kNextAdvColor, SendFunctionType::SendAndRemember, {0.4f});
    auto late = room.Join();
    SpriteControlll *a = nullptr, *b = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] {
        a = room.CopyOn(*early, *picture);
        b = room.CopyOn(*late, *picture);
        // The copies are null until they arrive, so they are tested before their fields are read.
        return a && b && a->init2 && b->init2;
    }));
    // The wait above ends with the build; these frames leave time for the colour steps that follow
    // it.
    room.Frames(60);
    EXPECT_EQ(a->colourSteps, 9);
    EXPECT_EQ(b->colourSteps, 9);
    // Both generators have moved on by all nine steps: their next draws agree.
    ASSERT_TRUE(a->rand && b->rand);
    EXPECT_EQ(a->spriteRendererAdv->colour, b->spriteRendererAdv->colour);
    EXPECT_EQ(a->spriteRendererAdv->colour.a, 0.4f);
    EXPECT_EQ(NextOverlayTeam(*a->rand), NextOverlayTeam(*b->rand));
    // uvRect.x holds the set's index, so equal values mean that both clients chose the same set.
    EXPECT_EQ(a->spriteData->sprites[0].uvRect.x, b->spriteData->sprites[0].uvRect.x);
}

TEST(NetworkedPictures, FramesAdvanceAtTheSetsRateOrEveryFrameAtZero) {
    for (std::uint32_t fps : {5u, 0u}) {
        MatchRoom room;
        AddSets(room, fps);
        auto client = room.Join();
        auto* picture = room.Make<SpriteControlll>(RoomTemplate::SpriteControlll);
        picture->SendFunction(SpriteControlll::kGener, SendFunctionType::SendAndRemember, {0.25f});
        SpriteControlll* copy = nullptr;
        ASSERT_TRUE(room.FramesUntil([&] {
            copy = room.CopyOn(*client, *picture);
            return copy && copy->init2;
        }));
        // Each frame: the picture moves on exactly when its scheduled time has come, and the next
        // time is one period after the last scheduled one.
        int changes = 0;
        // 120 frames are two seconds at the room's cap of 60 frames per second.
        for (int frame = 0; frame < 120; ++frame) {
            const int shown = ShownFrame(*copy);
            // The due time is taken before the frame runs, because the picture moves it forward
            // when it changes.
            const std::uint32_t due = copy->nextFrameMilliseconds;
            room.Frames(1);
            // The signed difference stays right when the 32-bit millisecond count wraps: with due
            // at 0xFFFFFFF0 and now at 0x10 it is 32, so the time has come, while a plain
            // comparison would say it has not.
            const bool came = std::int32_t(SpriteControlll::Now() - due) >= 0;
            ASSERT_EQ(ShownFrame(*copy) != shown, came) << frame;
            if (!came) continue;
            ++changes;
            EXPECT_EQ(ShownFrame(*copy), (shown + 1) % 6);
            EXPECT_EQ(copy->nextFrameMilliseconds, due + (fps == 0 ? 0u : 200u));
        }
        if (fps == 5) {
            EXPECT_NEAR(changes, 10, 1) << "one frame each 200 ms over 2 s";
        }
        // With a period of 0 the due time stays where it is, already reached, so the picture
        // changes on every frame.
        if (fps == 0) {
            EXPECT_EQ(changes, 120);
        }
    }
}

TEST(NetworkedPictures, TheServerRenewsAPictureAfterItsColourSteps) {
    MatchRoom room;
    AddSets(room, 5);
    auto client = room.Join();
    auto& holder = room.world().CreateObject("Decor");
    auto& field = holder.AddComponent<DecorField>();
    field.server = room.server;
    field.field.centre = {room.server->centrGame[0], room.server->centrGame[1]};
    field.Populate({2, 1});
    const std::vector<float> obstacles = field.ObstacleLayout();
    // The layout is read as four groups of nine, at indexes 3, 12, 21 and 30, so the size is
    // asserted before the loop. The limit there is 55 * 0.85 = 46.75, plus a small tolerance.
    ASSERT_EQ(obstacles.size(), 36u);
    for (int i = 0; i < 4; ++i) EXPECT_LE(std::abs(obstacles[std::size_t(i) * 9 + 3]), 55.0f * 0.85f + 0.01f);
    ASSERT_TRUE(room.FramesUntil([&] { return client->ObjectCount() == 3; }));

    SpriteControlll* first = nullptr;
    for (auto* object : room.server->Objects()) {
        if (auto* picture = dynamic_cast<SpriteControlll*>(object)) first = picture;
    }
    ASSERT_NE(first, nullptr);
    // The id is copied now because the server's picture is about to be replaced, after which the
    // pointer must not be used.
    const std::int16_t firstId = first->id;
    ASSERT_TRUE(room.FramesUntil([&] { return first->colourSteps >= 2; }, 60 * 20));
    // Sets the counter to its end so that the test need not wait for a whole life of steps.
    first->colourSteps = SpriteControlll::kColourStepsPerLife;
    ASSERT_TRUE(room.FramesUntil([&] { return client->Find(firstId) == nullptr; }, 60 * 20));
    // The old id is gone by now, so a count of 3 again means that a replacement has reached the
    // client.
    ASSERT_TRUE(room.FramesUntil([&] { return client->ObjectCount() == 3; }));
}

}  // namespace
}  // namespace vantrel::multiplayer
