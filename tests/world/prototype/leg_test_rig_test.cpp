/*
 * Checks a two-segment arm that bends toward a target by the law of cosines, with shoulder, elbow
 * and hand chained as parent and child one unit apart. The target is moved between single frames,
 * and the angles are read back from the rig and from the joints' transforms.
 */
#include "world/prototype/leg_test_rig.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace prototype_test {
namespace {

class LegTestRig : public engine_test::RuntimeFixture {
protected:
    vantrel::TestScript& Arm() {
        auto& shoulder = world().CreateObject("Upper");
        auto& elbow = world().CreateObject("Lower", &shoulder);
        elbow.transform.SetLocalPosition({1, 0, 0});
        auto& hand = world().CreateObject("Hand", &elbow);
        hand.transform.SetLocalPosition({1, 0, 0});
        target = &world().CreateObject("Cell");
        auto& rig = world().CreateObject("Rig").AddComponent<vantrel::TestScript>();
        rig.tran1 = shoulder.SelfRef();
        rig.tran2 = elbow.SelfRef();
        rig.t1 = shoulder.SelfRef();
        rig.t2 = elbow.SelfRef();
        rig.t3 = hand.SelfRef();
        rig.cell = target->SelfRef();
        return rig;
    }
    engine::Object* target = nullptr;
};

TEST_F(LegTestRig, TheArmBendsByTheLawOfCosinesAndATargetOutOfReachLeavesTheRestPose) {
    auto& rig = Arm();
    target->transform.SetPosition({1, 1, 0});  // sqrt 2 away: the elbow at a right angle
    Frames(1);
    EXPECT_FLOAT_EQ(rig.l12, 1.0f);
    EXPECT_FLOAT_EQ(rig.l23, 1.0f);
    // Sides 1, 1 and sqrt 2 give 90 degrees; with pi taken as 22/7 that becomes 89.96, and the
    // offset of 180 makes 269.96.
    EXPECT_NEAR(rig.ugl2.z, 90.0f * 7.0f * 3.14159265f / 22.0f + 180.0f, 1e-2f);
    EXPECT_NEAR(rig.ugl1.z, 45.0f * 7.0f * 3.14159265f / 22.0f + 90.0f, 1e-2f);  // no depth: k = 0
    // Kept to show at the end that the first frame did turn the elbow, so the later zero is a
    // return to rest.
    const glm::vec3 bent = rig.tran2->transform.LocalEulerAngles();
    target->transform.SetPosition({5, 0, 0});  // beyond the arm's 2 units
    Frames(1);
    EXPECT_NEAR(rig.tran2->transform.LocalEulerAngles().z, 0.0f, 1e-3f);
    // Sides 1, 1 and 5 give a cosine of -11.5 and so a NaN angle, which must not reach a
    // transform.
    EXPECT_FALSE(std::isnan(rig.tran1->transform.EulerAngles().z));
    EXPECT_NE(bent.z, 0.0f);
}

}  // namespace
}  // namespace prototype_test
