/*
 * Tests the darts a creature shoots, from the packing of their look into floats to a flight seen
 * by a client. The first two tests call static helpers and need no room. The others use a match
 * room on a server: one launches a dart, waits for the client's copy and ends the flight, and the
 * last sends looks of the wrong length. In flight the server's dart does the hitting, while the
 * copy on the client only shows it.
 */
#include "multiplayer/match/sterla_position_control.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "creature/parts/dart.h"
#include "creature/parts/dart_controller.h"
#include "multiplayer/match/match_room_support.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

using testing::MatchRoom;

// A value halfway between two whole numbers goes to the even one, so 2.5 gives 2 but 3.5 gives 4.
// Negative values and NaN give texture 0, so the result can't be a negative index.
TEST(Darts, TheTextureRoundsHalvesToTheEvenNeighbour) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, std::int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {-3.0f, 0}, {nan, 0}};
    for (const auto& [value, texture] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(SterlaPositionControl::TextureIndex(value), texture);
    }
}

TEST(Darts, TheLookTravelsInItsEighteenFloats) {
    MaterialCollectionKey key;
    key.texture = 7;
    key.mainColor = {0.1f, 0.2f, 0.3f, 1};
    key.color = {0.4f, 0.5f, 0.6f, 1};
    key.color2 = {0.7f, 0.8f, 0.9f, 1};
    const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
    const auto fl = SterlaPositionControl::Parameters(glm::vec3(1.5f), turn, key);
    ASSERT_EQ(fl.size(), SterlaPositionControl::kParameterCount);
    // The scale comes first and the rotation ends with z and w at 5 and 6. Reader and writer must
    // keep the same positions, because the floats carry no names.
    EXPECT_FLOAT_EQ(fl[0], 1.5f);
    EXPECT_FLOAT_EQ(fl[5], turn.z);
    EXPECT_FLOAT_EQ(fl[6], turn.w);
    const MaterialCollectionKey back = SterlaPositionControl::KeyOf(fl);
    EXPECT_EQ(back.texture, 7);
    EXPECT_EQ(back.mainColor, key.mainColor);
    EXPECT_EQ(back.color, key.color) << "the second colour";
    EXPECT_EQ(back.color2, key.color2) << "the third colour";
    EXPECT_TRUE(back.decal);
    EXPECT_FLOAT_EQ(back.dl, 1.0f);
}

TEST(Darts, AServerDartFliesOnTheClientWithItsLookAndGoesEverywhereWhenSpent) {
    MatchRoom room;
    auto client = room.Join();
    // A networked creature that stays where it is, with a launcher pointing along +x.
    auto* owner = room.Make<testing::Filler>(RoomTemplate::NewMonstrControl);
    ASSERT_NE(owner, nullptr);
    auto& statistics = owner->GetObject().AddComponent<Specifications>();
    const auto centre = room.server->centrGame;
    // The creature stands at (2, 3) from the centre of the game, and the copy's pos is measured
    // from that centre. A dart flying along +x therefore keeps y near 3 while x grows from about
    // 2.
    owner->GetObject().transform.SetPosition({centre[0] + 2, centre[1] + 3, 0});
    engine::Object& part = room.world().CreateObject("Launcher", &owner->GetObject());
    part.SetActive(false);  // a bare launcher: nothing of a creature's part set-up runs
    // A quarter turn about y carries +z onto +x, which gives the direction the later checks
    // expect.
    part.transform.SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));  // a part points along its +z
    auto& launcher = part.AddComponent<Strela>();
    launcher.parentSpecification = engine::Ref<Specifications>(&statistics);
    launcher.damage = 12.0f;
    MaterialCollectionKey look;
    look.texture = 3;
    look.mainColor = {0.9f, 0.3f, 0.2f, 1};
    launcher.changeMaterial.materialsKey = {look};
    auto& controller = part.AddComponent<DartController>();

    ASSERT_TRUE(SterlaPositionControl::LaunchFromServer(controller, launcher));
    // The launch leaves the new dart in the controller's o, and the test picks it up from there.
    auto* dart = dynamic_cast<SterlaPositionControl*>(controller.o->GetComponent<SterlaPositionControl>().TryGet());
    ASSERT_NE(dart, nullptr);
    auto flight = dart->GetObject().GetComponent<Strela>();
    EXPECT_FALSE(flight->multiplayer) << "the server's dart hits";
    EXPECT_FLOAT_EQ(flight->damage, 12.0f);

    SterlaPositionControl* copy = nullptr;
    ASSERT_TRUE(room.FramesUntil([&] {
        // The copy does not exist on the client at first, and once it does it must also have moved
        // past 2.5, half a unit beyond the launcher, before the wait ends.
        copy = room.CopyOn(*client, *dart);
        return copy != nullptr && copy->pos.x > 2.5f;
    }));
    EXPECT_TRUE(copy->GetObject().GetComponent<Strela>()->multiplayer) << "a client's dart only shows";
    EXPECT_NEAR(copy->pos.y, 3.0f, 0.05f) << "it flies out along the launcher";
    // A dart is long along its own y axis, while a launcher points along z, so the two rotations
    // differ even though both face +x.
    const glm::vec3 turned = copy->GetObject().transform.Rotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(turned.x, 1.0f, 1e-3f) << "its length points where it flies";

    flight->DestroyStrela();  // a hit, or out of range
    EXPECT_TRUE(dart->GetObject().ActiveInHierarchy()) << "the server's dart waits for its network object";
    // The id is copied now because the dart may be gone by the time the wait looks for it on both
    // sides.
    const std::int16_t id = dart->id;
    ASSERT_TRUE(room.FramesUntil([&] { return client->Find(id) == nullptr && room.server->Find(id) == nullptr; }));
}

TEST(Darts, ALookOfAnotherLengthIsRefusedAndLogged) {
    MatchRoom room;
    auto* dart = room.Make<SterlaPositionControl>(RoomTemplate::SterlaPositionControl);
    ASSERT_NE(dart, nullptr);
    std::string logged;
    // The sink holds a reference to the local string, so it has to be removed before the test
    // returns.
    platform::SetLogSink([&](platform::LogLevel, std::string_view, std::string_view message) { logged += message; });
    dart->GetObject().transform.SetLocalScale(glm::vec3(2.0f));
    // The lengths are none at all and one either side of the eighteen expected. Every value is 5,
    // so a list that was applied would change the scale from 2.
    for (std::size_t length : {0u, 17u, 19u}) {
        dart->SendParametrs(std::vector<float>(length, 5.0f));
        EXPECT_EQ(dart->GetObject().transform.LocalScale(), glm::vec3(2.0f)) << length;
    }
    platform::SetLogSink({});
    EXPECT_NE(logged.find("17 values is refused"), std::string::npos) << logged;
}

}  // namespace
}  // namespace vantrel::multiplayer
