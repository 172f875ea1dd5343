/*
 * Follows networked food from the server to its clients: positions and scales as 16-bit codes,
 * being eaten and regrown, and the field that looks after the pieces. State is changed on the
 * server's object, and the tests run frames until the client's copy shows it through its flag,
 * transform and alpha. The last test also moves the server's clock by hand, because dropped meat
 * ages by that clock while regrowth is waited for in frames.
 */
#include "multiplayer/match/food_network_control.h"

#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "multiplayer/match/food_field.h"
#include "multiplayer/match/match_room_support.h"

namespace vantrel::multiplayer {
namespace {

using testing::MatchRoom;

// What a player would see of the food: a disabled renderer counts as fully transparent, and a
// material without "_Color" as opaque. The object must have a renderer, and an enabled one a
// material.
float Alpha(const NewObjectNetworkControl& food) {
    auto renderer = food.GetObject().GetComponent<engine::MeshRenderer>();
    if (!renderer->Enabled()) return 0;
    return renderer->material->GetVector("_Color").value_or(glm::vec4(1)).a;
}

TEST(NetworkedFood, ScalesTravelAsCodesHeldAtTheirEnds) {
    EXPECT_EQ(ScaleCode(1.0001f), 3277);
    EXPECT_NEAR(3277 * NewObjectNetworkControl::kScaleStep, 1.0001f, 0.00005f);
    EXPECT_EQ(ScaleCode(11.0f), 32767) << "a scale of 10 is the most that travels";
    EXPECT_EQ(ScaleCode(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(ScaleCode(-1.0f), -3276);
}

TEST(NetworkedFood, PositionsAndScalesArriveAndTheFoodCyclesEatenAndRegrown) {
    MatchRoom room;
    auto client = room.Join();
    auto* grass = room.Make<NewObjectNetworkControl>(RoomTemplate::Grass);
    ASSERT_NE(grass, nullptr);
    const auto centre = room.server->centrGame;
    grass->field.centre = {centre[0], centre[1]};
    grass->field.roomSize = 200;  // the edge of the codes lies inside this room
    // x lies 5 past the 165 at which the codes end, and y lies exactly on the opposite end, so the
    // two codes must be 32767 and -32767.
    grass->GetObject().transform.SetPosition({centre[0] + 170, centre[1] - 165, 0});
    grass->scaleBuffer = 1.0001f;

    NewObjectNetworkControl* copy = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] {
        copy = room.CopyOn(*client, *grass);
        // The x code is far from zero here, so a value other than 0 shows that the first package
        // has arrived.
        return copy && copy->serverToClient[0] != 0;
    }));
    EXPECT_EQ(copy->serverToClient, (std::vector<std::int16_t>{32767, -32767, 3277})) << "170 is held at the edge";
    // Two seconds of frames let the shown position settle on the received values.
    room.Frames(120);
    const glm::vec3 at = copy->GetObject().transform.Position();
    EXPECT_NEAR(at.x, 165.0f, 0.01f) << "clients place food around their own origin";
    EXPECT_NEAR(at.y, -165.0f, 0.01f);
    EXPECT_NEAR(copy->GetObject().transform.LocalScale().x, 1.0001f, 0.0002f);

    // Eaten: transparent on the client, still there; regrown: faded in again from a sprout.
    auto* eda = grass->GetObject().GetComponent<Eda>().TryGet();
    eda->Delete();  // what a mouth does on the server
    // The flag is set within the Delete call itself, before another frame runs.
    EXPECT_TRUE(grass->isDelete);
    ASSERT_TRUE(room.FramesUntil([&] { return copy->isDelete && Alpha(*copy) <= 0.0f; }));
    room.Frames(10);
    EXPECT_TRUE(copy->GetObject().ActiveInHierarchy()) << "networked food never goes back to a pool";

    // The offset from the server's centre is what clients should show around their origin, so they
    // must reach (3, 4). The tolerances below leave room for the rounding of the codes.
    grass->ServerRespawn({centre[0] + 3, centre[1] + 4}, 0.9f);
    ASSERT_TRUE(room.FramesUntil([&] { return !copy->isDelete; }));
    ASSERT_TRUE(room.FramesUntil([&] {
        const glm::vec3 p = copy->GetObject().transform.Position();
        return Alpha(*copy) >= 1.0f && std::abs(p.x - 3) < 0.01f && std::abs(p.y - 4) < 0.01f &&
               std::abs(copy->GetObject().transform.LocalScale().x - 0.9f) < 0.001f;
    }));
    EXPECT_EQ(copy->GetObject().GetComponent<engine::MeshRenderer>()->material,
              copy->GetObject().GetComponent<TravaNetwork>()->grassMaterial)
        << "grass goes back to the shared material once opaque";
}

TEST(NetworkedFood, ALateJoinerSeesEachPieceInItsNewestState) {
    MatchRoom room;
    room.Join();
    auto* eatenTwice = room.Make<NewObjectNetworkControl>(RoomTemplate::Grass);
    auto* regrown = room.Make<NewObjectNetworkControl>(RoomTemplate::Virus);
    room.Frames(20);
    // Both pieces go through three full cycles, which leaves several older calls behind them. One
    // more ServerEaten after the loop makes the first end eaten, while the second ends regrown.
    for (int cycle = 0; cycle < 3; ++cycle) {
        eatenTwice->ServerEaten();
        room.Frames(8);
        eatenTwice->ServerRespawn({1, 1}, 1);
        room.Frames(8);
        regrown->ServerEaten();
        room.Frames(8);
        regrown->ServerRespawn({2, 2}, 1);
        room.Frames(8);
    }
    eatenTwice->ServerEaten();
    room.Frames(20);

    auto late = room.Join();
    NewObjectNetworkControl *a = nullptr, *b = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] {
        a = room.CopyOn(*late, *eatenTwice);
        b = room.CopyOn(*late, *regrown);
        return a && b;
    }));
    // The copies may exist before their newest state is applied, so some frames pass before they
    // are judged.
    room.Frames(30);
    EXPECT_TRUE(a->isDelete);
    EXPECT_FALSE(b->isDelete);
    EXPECT_LE(Alpha(*a), 0.0f);
}

TEST(FoodFieldOnTheServer, EatenFoodRegrowsAndDroppedMeatIsGoneAfterThirtySeconds) {
    // The server's clock stands still unless the test advances it, so the regrowth wait below does
    // not age the meat.
    MatchRoom room(true);
    auto client = room.Join();
    auto& holder = room.world().CreateObject("Food");
    auto& field = holder.AddComponent<FoodField>();
    field.server = room.server;
    field.field.centre = {room.server->centrGame[0], room.server->centrGame[1]};
    field.field.roomSize = 30;
    field.Populate({3, 1});
    NewObjectNetworkControl* meat = field.DropMeat(field.field.centre + glm::vec2(2, 2), 1.0f, 7);
    ASSERT_NE(meat, nullptr);
    EXPECT_EQ(meat->GetObject().GetComponent<Eda>()->level, 7);
    // Three and one pieces from Populate and the dropped meat make five.
    ASSERT_TRUE(room.FramesUntil([&] { return client->ObjectCount() == 5; }));

    std::vector<NewObjectNetworkControl*> pieces;
    for (auto* object : room.server->Objects()) {
        // The meat is left out so that the piece eaten below is one that regrows.
        if (auto* food = dynamic_cast<NewObjectNetworkControl*>(object); food && food != meat) pieces.push_back(food);
    }
    ASSERT_EQ(pieces.size(), 4u);
    for (auto* food : pieces) EXPECT_FALSE(field.field.Outside(food->GetObject().transform.Position()));
    pieces[0]->ServerEaten();
    room.Frames(10);
    EXPECT_TRUE(pieces[0]->isDelete);
    room.Frames(int(FoodField::kRegrowSeconds * 60) + 10);
    EXPECT_FALSE(pieces[0]->isDelete);

    // Kept as a value, since the meat's pointer is no longer valid once the server has removed it.
    const std::int16_t meatId = meat->id;
    // The server's clock moves a second at a time, with real time after each step for its
    // transport to ping the client and hear the answer: the client never looks silent to it for
    // the ten seconds that end a connection, however busy the machine.
    for (int second = 0; second < 29; ++second) {
        // After 29 steps the clock has moved 29000 ms, just short of the 30 s life; the 1500 ms
        // added after the loop bring it to 30500.
        room.netClock.Advance(1000);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < until) room.Frames(1);
    }
    EXPECT_NE(room.server->Find(meatId), nullptr) << "meat lies for 30 s";
    room.netClock.Advance(1500);
    ASSERT_TRUE(room.FramesUntil([&] { return room.server->Find(meatId) == nullptr && client->Find(meatId) == nullptr; }));
    EXPECT_EQ(client->ObjectCount(), 4u) << "the grass and the virus stay";
}

}  // namespace
}  // namespace vantrel::multiplayer
