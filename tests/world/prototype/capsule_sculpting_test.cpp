/*
 * Checks the sculpting brush and the finger handling on the capsule body. Touches enter through
 * ClickDown, ClickMove and ClickUp; with newRegim off they sculpt or pick a bone, and with it on
 * they bend the body. Sculpting changes one thickness factor per vertex, and the mesh is rebuilt
 * from the undeformed places scaled by those factors. Force, smoothing and the selected bone are
 * static, so they are shared rather than kept per object.
 */
#include "world/prototype/capsule_sculpting.h"

#include "framework/core/my_time.h"
#include "framework/input/multitouch_control.h"
#include "prototype_body.h"

#include <algorithm>

namespace prototype_test {
namespace {

using vantrel::Deformation;
using vantrel::ProceduralBody::Capsula;
// Fills the slot of a finger that has nothing to report, so the fingers after it keep their index.
constexpr glm::vec2 kNone = MyFramework::MultitouchControl::noTouch;

class CapsuleSculpting : public PrototypeBody {
protected:
    /// The first vertex whose undeformed place is nearest to `at`.
    int VertexAt(glm::vec3 at) {
        const auto& v = Deformation::vert0;
        const auto nearest = std::min_element(
            v.begin(), v.end(), [&](glm::vec3 a, glm::vec3 b) { return glm::distance(a, at) < glm::distance(b, at); });
        return static_cast<int>(nearest - v.begin());
    }
    // The brush adds force times frame time, so the expected factors are computed from the same
    // frame time.
    float Dt() { return static_cast<float>(world().Time().DeltaTime()); }
};

TEST_F(CapsuleSculpting, TheBrushThickensAcrossTheBodyMirroredAndTwiceOnTheMiddlePlane) {
    const int middle = VertexAt({0, 1, 1});  // on x = 0: its mirror image is itself
    const int side = VertexAt({-1, 1, 0});   // its mirror image is a metre and more away
    const int far = VertexAt({0, -1, 0});
    ASSERT_GT(Dt(), 0.0f);
    // The brush works at the vertex and at its mirror image. On the middle plane these coincide,
    // so the factor is added twice; at the side each half gets it once.
    Sculpt().Deform(middle);
    Sculpt().Deform(side);
    const auto& k = Sculpt().deformKoef;
    EXPECT_NEAR(k[static_cast<std::size_t>(middle)], 2.0f * Dt() * Deformation::force, 1e-6f);
    EXPECT_NEAR(k[static_cast<std::size_t>(side)], Dt() * Deformation::force, 1e-6f);
    EXPECT_NEAR(k[static_cast<std::size_t>(VertexAt({1, 1, 0}))], Dt() * Deformation::force, 1e-6f);  // the mirror side
    EXPECT_EQ(k[static_cast<std::size_t>(far)], 0.0f);
    Sculpt().UpdateDeform();
    const glm::vec3 was = Deformation::vert0[static_cast<std::size_t>(side)];
    const glm::vec3 now = Shape()[static_cast<std::size_t>(side)].position;
    // The factor is added to 1 and scales the undeformed place: 0.1 would move x from -1 to -1.1.
    const float grown = 1.0f + k[static_cast<std::size_t>(side)];
    EXPECT_NEAR(now.x, was.x * grown, 1e-5f);
    EXPECT_EQ(now.y, was.y);  // never along the body
}

TEST_F(CapsuleSculpting, ADragOverTheBodyStaysWithinItsBoundsAndSmoothingPullsTowardTheMean) {
    Sculpt().newRegim = false;
    // Strong enough for the drag to run into the upper bound within the 120 frames.
    Deformation::force = 40.0f;
    Sculpt().ClickDown({kCentre});
    for (int i = 0; i < 120; ++i) {
        Sculpt().ClickMove({kCentre});
        Frames(1);
    }
    // A reference to the live array, so the checks below see each later change without fetching it
    // again.
    const auto& k = Sculpt().deformKoef;
    EXPECT_EQ(*std::max_element(k.begin(), k.end()), Sculpt().max);
    EXPECT_GE(*std::min_element(k.begin(), k.end()), Sculpt().min);

    std::vector<float> uneven(k.size(), 0.0f);
    uneven[0] = 1.0f;
    Sculpt().SetDeformation(uneven);
    Sculpt().SmoothAll();
    const float mean = 1.0f / static_cast<float>(uneven.size());
    // Each factor keeps nine tenths of itself and takes a tenth of the mean. With 500 factors the
    // mean is 0.002, so the 1 becomes 0.9002 and a 0 becomes 0.0002.
    EXPECT_NEAR(k[0], mean * 0.1f + 0.9f, 1e-6f);
    EXPECT_NEAR(k[1], mean * 0.1f, 1e-6f);
    Sculpt().SetDeformation({});  // none: all zeros
    EXPECT_EQ(*std::max_element(k.begin(), k.end()), 0.0f);
}

TEST_F(CapsuleSculpting, ASmoothingBrushPullsTheTouchedFactorsTogether) {
    const int centre = VertexAt({-1, 1, 0});
    std::vector<float> uneven(Deformation::vert0.size(), 0.0f);
    uneven[static_cast<std::size_t>(centre)] = 1.0f;
    Sculpt().SetDeformation(uneven);
    Deformation::smooth = true;
    Sculpt().Smooth(centre);
    const auto& k = Sculpt().deformKoef;
    EXPECT_LT(k[static_cast<std::size_t>(centre)], 1.0f);
    // One stroke closes less than a tenth of the gap, so the raised vertex is eased down and not
    // flattened.
    EXPECT_GT(k[static_cast<std::size_t>(centre)], 0.9f);
}

TEST_F(CapsuleSculpting, AShortTapOnTheBodySelectsTheBoneWhoseMarkerIsUnderIt) {
    Sculpt().newRegim = false;
    struct Case {
        float heldSeconds;
        glm::vec2 at;
        int bone;
    };
    // The order matters: the first case selects bone 1, and the two that follow can show no change
    // only because it is still selected.
    const Case cases[] = {
        {0.2f, {640, 360}, 1},  // bone 1's marker lies at y = 1, behind the front of the body
        {0.7f, {640, 250}, 1},  // held too long: no change
        {0.2f, {900, 600}, 1},  // nothing under the press: no change
        {0.2f, {640, 250}, 0},  // lower: bone 0
    };
    for (const Case& c : cases) {
        // The clock is set by hand, so the time held is exact and no frames need to run.
        MyFramework::MyTime::time = 10.0f;
        Sculpt().ClickDown({c.at});
        MyFramework::MyTime::time = 10.0f + c.heldSeconds;
        Sculpt().ClickUp({c.at});
        EXPECT_EQ(Capsula::numBone, c.bone) << c.at.y << " after " << c.heldSeconds;
        EXPECT_TRUE(body->GetComponent<engine::Collider>()->Enabled());
    }
}

TEST_F(CapsuleSculpting, EachBendingFingerKeepsItsAnchorRingAndPositionAndLosesThemTogether) {
    ASSERT_TRUE(Sculpt().newRegim);
    const glm::vec2 first = kCentre, second{640, 300};
    Sculpt().ClickDown({first});
    Sculpt().ClickDown({kNone, second});
    // Two entries per finger, the anchor ring and the ring it touched, beside one position, so the
    // two lists must grow and shrink together.
    ASSERT_EQ(Sculpt().touchIndex.size(), 4u);
    ASSERT_EQ(Sculpt().posTouch.size(), 2u);
    const int ring = Sculpt().touchIndex[1];
    EXPECT_EQ(Sculpt().touchIndex[0], Deformation::kBendAnchor);
    EXPECT_EQ(Sculpt().touchIndex[2], Deformation::kBendAnchor);

    // Only the first finger moves: 50 pixels left bends from its ring up.
    Sculpt().ClickMove({first + glm::vec2(-50, 0), second});
    // The last ring lies at the upper end, past any ramp, and so takes the whole bend. The resting
    // second finger adds nothing.
    EXPECT_NEAR(Capsula().naklonKoef.back(), 50.0f * Capsula::kBendPerPixel, 1e-5f);
    EXPECT_EQ(Sculpt().posTouch[0], first + glm::vec2(-50, 0));

    // The second finger is lifted: its three entries go, the first finger's stay.
    Sculpt().ClickUp({kNone, second});
    ASSERT_EQ(Sculpt().touchIndex.size(), 2u);
    EXPECT_EQ(Sculpt().touchIndex[1], ring);
    ASSERT_EQ(Sculpt().posTouch.size(), 1u);
    // Measured from the position stored by the last move, 50 + 10 makes 60. Measured from the
    // first press it would count the 50 twice and reach 110.
    Sculpt().ClickMove({first + glm::vec2(-60, 0)});  // 10 more pixels of the first finger
    EXPECT_NEAR(Capsula().naklonKoef.back(), 60.0f * Capsula::kBendPerPixel, 1e-5f);
    Sculpt().ClickUp({first});
    EXPECT_TRUE(Sculpt().touchIndex.empty());
    EXPECT_TRUE(Sculpt().posTouch.empty());
}

}  // namespace
}  // namespace prototype_test
