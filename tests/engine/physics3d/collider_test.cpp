/*
 * Exercises colliders as components of scene objects, from queries to trigger events. The query
 * tests move, switch off, copy or destroy objects and expect the next query to show it without a
 * frame in between. The trigger tests place boxes with an event log beside each collider, run
 * frames until physics has stepped, and compare the logs. Overlaps begin in a step, while
 * switching off or destroying a collider ends its pairs within the call itself.
 */
#include "engine/physics3d/collider.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include "engine/render/camera.h"

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace engine_test {
namespace {

using engine::Collider;
using engine::Physics3D;
using engine::Ref;
namespace physics3d = engine::physics3d;

class ColliderTest : public RuntimeFixture {};

TEST_F(ColliderTest, CollidersAreFoundWhereTheirObjectIsAtTheMomentOfTheQuery) {
    auto& object = world().CreateObject("Box");
    auto& collider = object.AddComponent<Collider>(physics3d::BoxShape{});
    std::array<Ref<Collider>, 4> hits;
    EXPECT_EQ(Physics3D::OverlapBox(world(), {0, 0, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), physics3d::kAllLayers, hits), 1u);
    EXPECT_TRUE(hits[0] == Ref<Collider>(&collider));
    object.transform.SetPosition({5, 0, 0});  // moved in the same frame: seen at once
    EXPECT_EQ(Physics3D::OverlapBox(world(), {0, 0, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), physics3d::kAllLayers, hits), 0u);
    const auto hit = Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, physics3d::kAllLayers);
    ASSERT_TRUE(hit);
    // The default box reaches 0.5 from its centre, so with the object at x = 5 the near face lies
    // at 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    object.SetLayer(9);
    // Layer n answers to mask bit n: an object on layer 9 is not seen through bit 8.
    EXPECT_FALSE(Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, 1u << 8));
    collider.SetEnabled(false);
    EXPECT_EQ(Physics3D::RunningCount(world()), 0u);
    EXPECT_FALSE(Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, physics3d::kAllLayers));
    // Switched on again first, so that the zero count below comes from destroying the object and
    // not from the earlier switch.
    collider.SetEnabled(true);
    world().DestroyImmediate(object);
    EXPECT_EQ(Physics3D::RunningCount(world()), 0u);
}

TEST_F(ColliderTest, AnInstantiatedCopyRegistersByItself) {
    auto& original = world().CreateObject("Ball");
    original.AddComponent<Collider>(physics3d::SphereShape{{0, 0, 0}, 1});
    auto& copy = world().Instantiate(original);
    copy.transform.SetPosition({0, 10, 0});
    EXPECT_EQ(Physics3D::RunningCount(world()), 2u);
    // The ray starts at y = -5 and meets the original at distance 4 and the copy at 14, so the
    // copy must be the second hit.
    const auto hits = Physics3D::RaycastAll(world(), {0, -5, 0}, {0, 1, 0}, 100, physics3d::kAllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[1].collider == copy.GetComponent<Collider>());
}

TEST_F(ColliderTest, RaysThroughAScreenPointComeNearestFirst) {
    auto& eye = world().CreateObject("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 60;
    const glm::vec2 screen(1280, 720);
    // Three boxes on the line of sight, added far to near.
    for (float z : {9.0f, 3.0f, 6.0f}) {
        auto& box = world().CreateObject("Box" + std::to_string(int(z)));
        box.transform.SetPosition({0, 0, z});
        box.AddComponent<Collider>(physics3d::BoxShape{});
    }
    // Half the screen size is its middle, and a camera with no rotation looks along +z, straight
    // at the boxes.
    const engine::Ray3D centre = Physics3D::ScreenPointToRay(camera, screen * 0.5f, screen);
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    const auto hits = Physics3D::RaycastAll(world(), centre);
    ASSERT_EQ(hits.size(), 3u);
    std::vector<std::string> order;
    for (const auto& hit : hits) order.push_back(hit.collider->GetObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Box3", "Box6", "Box9"}));
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-5f);
    // The right edge of the screen looks 30 degrees times the aspect to the right: past the boxes.
    const engine::Ray3D edge = Physics3D::ScreenPointToRay(camera, {1280, 360}, screen);
    // Half the view height at depth 1 is tan 30 = 0.577; times 1280/720 that gives 1.026 sideways,
    // so the normalised x is about 0.72. At z = 2.5 the ray is already some 2.5 to the right, well
    // clear of a box 0.5 wide on each side.
    EXPECT_GT(edge.direction.x, 0.5f);
    EXPECT_TRUE(Physics3D::RaycastAll(world(), edge).empty());
    // Layer 2 is left out of the default mask.
    world().Find("Box3")->SetLayer(2);
    // No mask is passed here, so the default one applies and Box3 drops out, leaving Box6 and
    // Box9.
    EXPECT_EQ(Physics3D::RaycastAll(world(), centre).size(), 2u);
}

/// Writes down the trigger events its object hears: "+Other" and "-Other".
class TriggerLog : public engine::Component {
public:
    std::vector<std::string> events;
    bool destroyOtherOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        events.push_back("+" + other.GetObject().Name());
        // Uses Destroy rather than DestroyImmediate, because the handler runs while trigger events
        // are still being delivered. The name is logged before the request.
        if (destroyOtherOnEnter) world().Destroy(other.GetObject());
    }
    void OnTriggerExit(Collider& other) override { events.push_back("-" + other.GetObject().Name()); }

private:
    engine::World& world() { return GetWorld(); }
};

class TriggerTest : public ColliderTest {
protected:
    // Collider and log sit on the same object, so the log hears that collider's events. The
    // returned log also leads back to the object through GetObject, which is how the tests move or
    // switch it later.
    TriggerLog& Trigger(const char* name, glm::vec3 position, float degreesAboutZ = 0, glm::vec3 scale = {1, 1, 1}) {
        auto& object = world().CreateObject(name);
        object.transform.SetPosition(position);
        object.transform.SetRotation(glm::angleAxis(glm::radians(degreesAboutZ), glm::vec3(0, 0, 1)));
        object.transform.SetLocalScale(scale);
        object.AddComponent<Collider>(physics3d::BoxShape{}).isTrigger = true;
        return object.AddComponent<TriggerLog>();
    }
    /// Frames enough for at least one physics step (0.1 s).
    void Step() { Frames(7); }
    using Events = std::vector<std::string>;
};

TEST_F(TriggerTest, TurnedAndScaledBoxesBeginAndEndOnceOnBothSides) {
    TriggerLog& a = Trigger("A", {0, 0, 0});
    // 1.2 apart, unit boxes miss by 0.2; turned 45 degrees, B reaches 0.707 towards A.
    TriggerLog& b = Trigger("B", {1.2f, 0, 0});
    Step();
    EXPECT_TRUE(a.events.empty());
    // B's corner now reaches x = 1.2 - 0.707 = 0.493, just past A's face at 0.5. The overlap is
    // only 0.007, so a test on unturned boxes would miss it.
    b.GetObject().transform.SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)));
    Step();
    // A second step with nothing moved shows that a lasting overlap does not repeat the enter
    // event.
    Step();
    EXPECT_EQ(a.events, Events{"+B"});
    EXPECT_EQ(b.events, Events{"+A"});
    EXPECT_EQ(a.GetObject().GetComponent<Collider>()->TriggerContacts().size(), 1u);
    b.GetObject().transform.SetLocalScale({0.5f, 0.5f, 0.5f});  // turned but half size: 0.35 reach
    Step();
    Step();
    // The shrunken corner stops at about 1.2 - 0.354 = 0.846, outside A, so each side gets one
    // exit.
    EXPECT_EQ(a.events, (Events{"+B", "-B"}));
    EXPECT_EQ(b.events, (Events{"+A", "-A"}));
    EXPECT_TRUE(a.GetObject().GetComponent<Collider>()->TriggerContacts().empty());
}

TEST_F(TriggerTest, OnlyTriggerBoxesAndSpheresPair) {
    TriggerLog& a = Trigger("A", {0, 0, 0});
    auto& plain = world().CreateObject("Plain");
    // Lies exactly on A but is not marked as a trigger, so neither its log nor A's may record
    // anything.
    plain.AddComponent<Collider>(physics3d::BoxShape{});
    plain.AddComponent<TriggerLog>();
    auto& mesh = world().CreateObject("Mesh");
    physics3d::MeshShape triangle{{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2}};
    // Marked as a trigger and crossing A, yet left out because its shape is a mesh.
    mesh.AddComponent<Collider>(triangle).isTrigger = true;
    auto& ball = world().CreateObject("Ball");
    // The ball's near side is at 0.9 - 0.5 = 0.4, inside A's face at 0.5.
    ball.transform.SetPosition({0.9f, 0, 0});
    ball.AddComponent<Collider>(physics3d::SphereShape{{0, 0, 0}, 0.5f}).isTrigger = true;
    Step();
    EXPECT_EQ(a.events, Events{"+Ball"});
    EXPECT_TRUE(plain.GetComponent<TriggerLog>()->events.empty());
}

TEST_F(TriggerTest, SwitchingOffOrDestroyingEndsThePairAtOnce) {
    TriggerLog& a = Trigger("A", {0, 0, 0});
    TriggerLog& b = Trigger("B", {0.5f, 0, 0});
    // C ends at x = -0.1 and B begins at 0, so those two never touch and B's log holds only events
    // about A.
    TriggerLog& c = Trigger("C", {-0.6f, 0, 0});
    Step();
    ASSERT_EQ(a.events, (Events{"+B", "+C"}));
    b.GetObject().GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(a.events, (Events{"+B", "+C", "-B"})) << "no need to wait for the step";
    Step();
    EXPECT_EQ(a.events.size(), 3u);
    b.GetObject().GetComponent<Collider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(a.events.back(), "+B") << "back on, still overlapping: a new pair";
    // The log c goes away with its object, so the reference must not be used after this call.
    world().DestroyImmediate(c.GetObject());
    EXPECT_EQ(a.events.back(), "-C");
    a.GetObject().SetActive(false);
    EXPECT_EQ(b.events, (Events{"+A", "-A", "+A", "-A"})) << "a switched-off collider's own object hears the end too";
    Step();
    EXPECT_EQ(b.events.size(), 4u) << "an inactive object pairs with nothing";
}

TEST_F(TriggerTest, AHandlerThatDestroysItsPartnerLeavesOneExitAndNoCrash) {
    TriggerLog& a = Trigger("A", {0, 0, 0});
    a.destroyOtherOnEnter = true;
    Trigger("B", {0.5f, 0, 0});
    Trigger("C", {0, 0.5f, 0});
    Step();
    Step();
    // Both enters come before the exits: B's destruction does not cut short the events of the step
    // that asked for it. B and C overlap each other as well, but that pair does not concern A's
    // log.
    EXPECT_EQ(a.events, (Events{"+B", "+C", "-B", "-C"}));
    EXPECT_FALSE(world().Find("B"));
    // Only A's own collider is left.
    EXPECT_EQ(Physics3D::RunningCount(world()), 1u);
}

}  // namespace
}  // namespace engine_test
