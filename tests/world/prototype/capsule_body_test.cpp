/*
 * Checks the capsule body's mesh, bending, picking and bones. Bends are kept per ring of 17
 * vertices, and the mesh, the collider and the sculpting arrays have to follow whenever the body
 * changes length or a bone turns. Picking goes from a screen point to a vertex and from there to
 * its ring.
 */
#include "world/prototype/capsule_body.h"

#include "prototype_body.h"

#include <cmath>

namespace prototype_test {
namespace {

using vantrel::ProceduralBody::Capsula;

class CapsuleBody : public PrototypeBody {};

TEST_F(CapsuleBody, TheBendArrayStartsAtTenEntriesARingAndGrowsWithALongerBody) {
    EXPECT_EQ(Capsula().CountSegmentsCapsula(), 16);
    EXPECT_EQ(Capsula().naklonKoef.size(), 160u);
    // 16 rings along the body and 18 more make 34, and 34 x 17 vertices is 578.
    EXPECT_EQ(Shape().size(), 578u);
    Capsula().naklonKoef[20] = 0.1f;
    Capsula().ChangeDl(40.0f);  // 320 rings: the mesh reads bends up to ring 8 + 1 + 320
    EXPECT_EQ(Capsula().CountSegmentsCapsula(), 320);
    // The highest ring read is 8 + 1 + 320 = 329, so 330 entries are the least that keep the read
    // in bounds.
    ASSERT_GE(Capsula().naklonKoef.size(), 330u);
    EXPECT_EQ(Capsula().naklonKoef[20], 0.1f);   // kept
    EXPECT_EQ(Capsula().naklonKoef[329], 0.0f);  // added straight
    EXPECT_EQ(Shape().size(), (16u + 320u + 2u) * 17u);
    for (const engine::Vertex& v : Shape()) ASSERT_TRUE(std::isfinite(v.position.y) && std::isfinite(v.position.z));
    // The undeformed places and the thickness factors are indexed by vertex, so they must cover
    // the grown mesh too.
    EXPECT_EQ(vantrel::Deformation::vert0.size(), Shape().size());
    EXPECT_GE(Sculpt().deformKoef.size(), Shape().size());
}

TEST_F(CapsuleBody, ABendTurnsEveryRingFromTheUpperRingOnAndRampsTheRingsBetween) {
    const int rings[] = {30, 40};
    const glm::vec2 leftward[] = {{0, 0}, {-100, 0}};
    Capsula().Poworot(rings, leftward);
    const float bend = 100.0f * Capsula::kBendPerPixel;
    struct Case {
        std::size_t ring;
        float bend;
    };
    // Between anchor 30 and upper ring 40 the share is (ring - 30) / 10: ring 35 gets half and
    // ring 39 nine tenths.
    const Case cases[] = {{29, 0.0f}, {30, 0.0f}, {35, bend * 0.5f}, {39, bend * 0.9f}, {40, bend}, {159, bend}};
    for (const Case& c : cases) EXPECT_NEAR(Capsula().naklonKoef[c.ring], c.bend, 1e-5f) << c.ring;

    const int reversed[] = {40, 30};  // an upper ring below the anchor: no ramp, the same turn
    // A drag of (60, 80) is 100 pixels long, and going right makes it negative. Ring 35 held half
    // a bend, so it ends at minus half.
    const glm::vec2 rightward[] = {{0, 0}, {60, 80}};
    Capsula().Poworot(reversed, rightward);
    EXPECT_NEAR(Capsula().naklonKoef[35], bend * 0.5f - bend, 1e-5f);
    EXPECT_NEAR(Capsula().naklonKoef[29], 0.0f, 1e-5f);
}

TEST_F(CapsuleBody, ThePointerPicksTheVertexAndRingUnderItWithinTenUnits) {
    const int vertex = Capsula().FindVerticeScreenPoint(kCentre);  // the front of the body at y = 1
    EXPECT_NEAR(Shape()[static_cast<std::size_t>(vertex)].position.y, 1.0f, 0.07f);
    EXPECT_NEAR(Shape()[static_cast<std::size_t>(vertex)].position.z, -1.0f, 0.05f);
    EXPECT_EQ(Capsula().FindNumKoef(kCentre), vertex / 17);
    EXPECT_EQ(Capsula().FindNumKoef({5, 5}), 0);  // nothing there
    // From z = -12 the front of the body at z = -1 is 11 units away.
    world().Find("Main Camera")->transform.SetPosition({0, 1, -12});
    EXPECT_EQ(Capsula().FindVerticeScreenPoint(kCentre), 0);  // the body lies beyond 10 units
    EXPECT_EQ(Capsula().FindVertice({0, 500, 0}), 0);         // no vertex within 100
}

TEST_F(CapsuleBody, TurningTheSelectedBoneBendsTheBodyAndItsCollider) {
    // Taken by value, since turning the bone changes the collider's shape and a reference would
    // not keep the old vertices.
    const auto before = std::get<engine::physics3d::MeshShape>(body->GetComponent<engine::Collider>()->Shape()).vertices;
    Capsula::numBone = 2;
    Capsula().PworotX(60.0f);
    EXPECT_EQ(Capsula().bonePows[2].x, 60.0f);
    EXPECT_NEAR(Capsula().bones[2]->transform.LocalEulerAngles().x, 60.0f, 1e-3f);
    const auto after = std::get<engine::physics3d::MeshShape>(body->GetComponent<engine::Collider>()->Shape()).vertices;
    ASSERT_EQ(before.size(), after.size());
    EXPECT_GT(glm::distance(before.back(), after.back()), 0.5f);             // the top follows the top bone
    EXPECT_NEAR(glm::distance(before.front(), after.front()), 0.0f, 1e-5f);  // the bottom stays
    Capsula::numBone = 7;                                                    // no such bone: logged, nothing turns
    Capsula().PworotX(10.0f);
    EXPECT_EQ(Capsula().bonePows[2].x, 60.0f);
}

}  // namespace
}  // namespace prototype_test
