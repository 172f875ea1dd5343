/*
 * Builds composite colliders out of box parts and checks the outline they merge into. The fixture
 * puts a kinematic body and a composite on one object, and Part adds child boxes handed over to
 * that composite. Under manual generation nothing can be hit until GenerateGeometry runs, so the
 * tests place parts, generate, then read Regions and probe points through the physics world.
 */
#include "engine/physics2d/composite_collider2d.h"

#include "physics2d_test_scene.h"

namespace physics2d_test {
namespace {

class Composite : public Physics2DScene {
public:
    Composite() {
        Body(creature, engine::BodyType2D::Kinematic);
        composite.SetGeneration(engine::CompositeGeneration2D::Manual);
    }

    engine::BoxCollider2D& Part(glm::vec2 at, glm::vec2 size) {
        engine::Object& segment = Place("Segment", at, &creature);
        auto& box = Box(segment, size);
        box.SetUsedByComposite(true);
        return box;
    }
    // Holes are subtracted whichever way they wind, but the outer ring keeps its sign, so a
    // clockwise outer ring gives a negative area and fails the comparisons.
    static float Area(const engine::UnitedRegion& region) {
        float area = engine::SignedDoubleArea(region.outer) * 0.5f;
        for (const auto& hole : region.holes) area -= std::fabs(engine::SignedDoubleArea(hole)) * 0.5f;
        return area;
    }

    // Must stay declared before composite, whose initializer adds the component to this object.
    engine::Object& creature = Place("Creature", {0, 0});
    engine::CompositeCollider2D& composite = creature.AddComponent<engine::CompositeCollider2D>();
};

TEST_F(Composite, OverlappingBoxesBecomeOneColliderOnlyWhenAskedFor) {
    auto& first = Part({0, 0}, {2, 1});
    Part({1, 0}, {2, 1});
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));  // parts make no contacts; no union yet
    EXPECT_FALSE(first.InSimulation());

    composite.GenerateGeometry();
    ASSERT_EQ(composite.Regions().size(), 1u);
    // The boxes span x -1 to 1 and 0 to 2, so the union is 3 wide and 1 high; counting the overlap
    // twice would give 4.
    EXPECT_NEAR(Area(composite.Regions()[0]), 3.0f, 1e-3f);
    EXPECT_EQ(physics.OverlapPoint({-0.9f, 0}).TryGet(), &composite);
    EXPECT_EQ(physics.OverlapPoint({1.9f, 0.4f}).TryGet(), &composite);
    EXPECT_FALSE(physics.OverlapPoint({2.1f, 0}));
}

// Pieces closer than twice the offset distance join; farther ones stay apart.
struct GapCase {
    float gap;
    float offsetDistance;
    std::size_t regions;
};

class CompositeGap : public Composite, public testing::WithParamInterface<GapCase> {};

TEST_P(CompositeGap, JoinsOnlyCloseBoxes) {
    composite.SetOffsetDistance(GetParam().offsetDistance);
    composite.SetVertexDistance(0.02f);
    Part({0, 0}, {1, 1});
    Part({1 + GetParam().gap, 0}, {1, 1});
    composite.GenerateGeometry();
    EXPECT_EQ(composite.Regions().size(), GetParam().regions);
}

// With an offset of 0.02 the limit is 0.04: a gap of 0.03 joins and 0.05 does not.
INSTANTIATE_TEST_SUITE_P(Physics2D, CompositeGap,
                         testing::Values(GapCase{0.0f, 0.0005f, 1}, GapCase{0.03f, 0.02f, 1}, GapCase{0.05f, 0.02f, 2},
                                         GapCase{0.5f, 0.02f, 2}));

TEST_F(Composite, FrameOfBoxesKeepsItsHoleOpen) {
    Part({0, 2}, {5, 1});
    Part({0, -2}, {5, 1});
    Part({-2, 0}, {1, 5});
    Part({2, 0}, {1, 5});
    composite.GenerateGeometry();
    ASSERT_EQ(composite.Regions().size(), 1u);
    ASSERT_EQ(composite.Regions()[0].holes.size(), 1u);
    EXPECT_NEAR(Area(composite.Regions()[0]), 25.0f - 9.0f, 1e-2f);
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));
    // Close to a corner of the hole, which reaches 1.5 each way, so a hole that came out too small
    // shows here.
    EXPECT_FALSE(physics.OverlapPoint({1.2f, -1.2f}));
    for (glm::vec2 onFrame : {glm::vec2(0, 2), glm::vec2(-2, 0), glm::vec2(2.4f, -2.4f), glm::vec2(1.9f, 1.9f)})
        EXPECT_EQ(physics.OverlapPoint(onFrame).TryGet(), &composite) << onFrame.x << ", " << onFrame.y;
}

TEST_F(Composite, CircleTurnedIntoBoxKeepsItsOffset) {
    engine::Object& segment = Place("Segment", {0, 0}, &creature);
    auto& circle = Circle(segment, 0.5f);
    circle.SetOffset({3, 0});
    auto& box = engine::AddBoxInPlaceOf(circle);
    engine::DestroyImmediate(circle);
    EXPECT_EQ(box.Size(), glm::vec2(1, 1));
    EXPECT_EQ(box.Offset(), glm::vec2(3, 0));

    composite.GenerateGeometry();
    // Inside the box's corner but 0.57 from the centre, beyond the old radius of 0.5. The
    // composite answers although the test never marks the box as a part.
    EXPECT_EQ(physics.OverlapPoint({3.4f, 0.4f}).TryGet(), &composite);
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));
}

TEST_F(Composite, SynchronousCompositeFollowsItsParts) {
    composite.SetGeneration(engine::CompositeGeneration2D::Synchronous);
    auto& part = Part({0, 0}, {1, 1});
    EXPECT_EQ(physics.OverlapPoint({0, 0}).TryGet(), &composite);
    // Half the width grows from 0.5 to 2, so the point at 1.8 is hit only if the union was rebuilt
    // without a call to GenerateGeometry.
    part.SetSize({4, 1});
    EXPECT_EQ(physics.OverlapPoint({1.8f, 0}).TryGet(), &composite);
    part.SetEnabled(false);
    EXPECT_TRUE(composite.Regions().empty());
    EXPECT_FALSE(physics.OverlapPoint({0, 0}));
}

}  // namespace
}  // namespace physics2d_test
