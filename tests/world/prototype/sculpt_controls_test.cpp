/*
 * Checks that the interface handlers pass their values on: brush force, radius and the smooth flag
 * go to static fields of Deformation, the bend flag to the body's own Deformation, length and bone
 * angle to the capsule. A second component swaps two panels by flipping the active state of each.
 */
#include "world/prototype/sculpt_controls.h"

#include "prototype_body.h"

namespace prototype_test {
namespace {

using vantrel::Deformation;

class SculptControls : public PrototypeBody {};

TEST_F(SculptControls, TheControlsSetTheBrushTheModeTheLengthAndTheBone) {
    auto& panel = world().CreateObject("Interface");
    auto& controls = panel.AddComponent<vantrel::Interfce2Control>();
    controls.capsula = body->GetComponent<vantrel::ProceduralBody::Capsula>();
    controls.ChangeForce(1.5f);
    controls.ChangeRadius(0.25f);
    EXPECT_EQ(Deformation::force, 1.5f);
    EXPECT_EQ(Deformation::radius, 0.25f);
    struct Case {
        int mode;
        bool smooth, bend;
    };
    // Mode 1 comes first so that mode 0 has to clear the smooth flag again.
    for (const Case c : {Case{1, true, false}, Case{0, false, false}, Case{2, false, true}}) {
        controls.ChangeMode(c.mode);
        EXPECT_EQ(Deformation::smooth, c.smooth) << c.mode;
        EXPECT_EQ(Sculpt().newRegim, c.bend) << c.mode;
    }
    controls.ChangeLength(3.0f);
    EXPECT_EQ(Capsula().GetHeigh(), 3.0f);
    // A length of 3 brings 24 cylinder rings, 8 per unit, so there are 42 rings; each has 16
    // columns plus a repeated one that closes the seam.
    EXPECT_EQ(Shape().size(), (16u + 24u + 2u) * 17u);
    // ChangeUgl takes no bone number and acts on the one selected in the static numBone, so that
    // is set first.
    vantrel::ProceduralBody::Capsula::numBone = 1;
    controls.ChangeUgl(-25.0f);
    EXPECT_EQ(Capsula().GetVectorsBone()[1].x, -25.0f);
}

TEST_F(SculptControls, TheSwitchFlipsBothPanels) {
    auto& first = world().CreateObject("Sculpt");
    auto& second = world().CreateObject("Walk");
    second.SetActive(false);
    auto& change = world().CreateObject("Switch").AddComponent<vantrel::ChangeInterfaceRedactor>();
    change.interface1 = first.SelfRef();
    change.interface2 = second.SelfRef();
    change.Change();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
    change.Change();
    EXPECT_TRUE(first.ActiveSelf());
}

}  // namespace
}  // namespace prototype_test
