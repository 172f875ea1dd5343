#include "multiplayer/match/decor_control.h"

#include <set>

#include <gtest/gtest.h>

#include "multiplayer/match/match_room_support.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::Network::SendFunctionType;
using testing::MatchRoom;

/// What every client must agree on: the pieces under the decor, by name, with their scales and
/// (for pieces on a rock) where they sit; crystal sizes on a rock are each client's own.
std::string Shape(const engine::Object& decor) {
    std::string text;
    for (const engine::Object* piece : decor.Children()) {
        const glm::vec3 s = piece->transform.LocalScale();
        text += piece->Name() + " " + std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(s.z) + ";";
        for (const engine::Object* onRock : piece->Children()) {
            if (onRock->Name().rfind("Crystal", 0) != 0) continue;
            const glm::vec3 p = onRock->transform.LocalPosition();
            text += onRock->Name() + "@" + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
        }
    }
    return text;
}

TEST(NetworkedDecor, EveryClientBuildsTheSameDecorFromItsSeedOnce) {
    MatchRoom room;
    auto first = room.Join();
    auto second = room.Join();
    std::vector<DecorControl*> pieces;
    for (int i = 0; i < 12; ++i) {
        auto* decor = room.Make<DecorControl>(RoomTemplate::DecorControl);
        decor->field.centre = {room.server->centrGame[0], room.server->centrGame[1]};
        decor->SendFunction(DecorControl::kGener, SendFunctionType::SendAndRemember, {0.0731f * float(i) + 0.01f});
        pieces.push_back(decor);
    }
    auto built = [&](engine::Ref<MyFramework::Network::Client>& client) {
        for (auto* decor : pieces) {
            auto* copy = room.CopyOn(*client, *decor);
            if (!copy || !copy->init2) return false;
        }
        return true;
    };
    ASSERT_TRUE(room.FramesUntil([&] { return built(first) && built(second); }, 20000));
    // Placed once every copy exists, so the placing values find their objects, and once the
    // copies' last values are older than what their extrapolation reaches: a piece does not move
    // in a match, and a move right after the first values would be taken for a speed.
    room.Frames(int(MyFramework::Network::ExtrapolationVector2::maxTimeDelta * 60.0f) + 30);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->GetObject().transform.SetPosition({room.server->centrGame[0] + float(i), room.server->centrGame[1], 0});
        pieces[i]->GetObject().transform.SetEulerAngles({0, 0, 30.0f * float(i)});
    }
    ASSERT_TRUE(room.FramesUntil([&] {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto& shown = room.CopyOn(*first, *pieces[i])->GetObject().transform;
            if (std::abs(shown.Position().x - float(i)) > 0.01f) return false;
            if (std::abs(glm::dot(shown.Rotation(), pieces[i]->GetObject().transform.Rotation())) < 0.9999f) return false;
        }
        return true;
    }));
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        DecorControl* decor = pieces[i];
        auto* a = room.CopyOn(*first, *decor);
        auto* b = room.CopyOn(*second, *decor);
        EXPECT_EQ(Shape(a->GetObject()), Shape(b->GetObject()));
        EXPECT_FALSE(a->GetObject().GetComponent<engine::Rigidbody2D>()) << "built decor has no physics";
        EXPECT_NEAR(a->GetObject().transform.Position().x, float(i), 0.01f);
        kinds.insert(a->GetObject().Children().empty() ? "" : a->GetObject().Children()[0]->Name().substr(0, 5));
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Cryst", "Stone"}));

    // A second seed changes nothing.
    auto* copy = room.CopyOn(*first, *pieces[3]);
    const std::string before = Shape(copy->GetObject());
    copy->Gener(0.9f);
    EXPECT_EQ(Shape(copy->GetObject()), before);
    EXPECT_EQ(copy->GetObject().Children().size(), 1u);
}

TEST(NetworkedDecor, TemplatesDropTheirCollidersInAMatch) {
    MatchRoom room;
    engine::Object& stone = room.world().Instantiate(room.rock.Get());
    engine::Object& collider = room.world().CreateObject("Collider", &stone);
    stone.GetComponent<StoneMultiplayer>()->colliders.push_back(collider.SelfRef());
    stone.SetActive(true);
    room.Frames(2);
    EXPECT_FALSE(stone.Find("Collider"));
}

TEST(NetworkedDecor, ShortValuePackagesAreIgnoredNotRead) {
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationQuaternion rotation;
    ReadDecorValues({100, 200, 300}, true, position, rotation);
    EXPECT_EQ(position.GetValue(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace vantrel::multiplayer
