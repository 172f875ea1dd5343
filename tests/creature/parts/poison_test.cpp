/*
 * Checks that a gland enters itself in its owner's PoisonController, which becomes enabled with a
 * reload of 10, and that Setup copies the gland's damage and owner into a Yad2.
 */
#include "creature/parts/poison.h"

#include "creature/combat/poison_cloud.h"
#include "creature/parts/poison_controller.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class Glands : public WeaponWorld {};

TEST_F(Glands, AGlandRegistersAndHandsItsDamageAndOwnerToWhatItReleases) {
    Specifications& owner = Creature({0, 0});
    auto& controller = owner.GetObject().AddComponent<PoisonController>();
    controller.spec = engine::Ref<Specifications>(&owner);
    // The owner knows its controller before the gland is made, so the gland can find it when
    // registering.
    owner.poisonController = engine::Ref<AbilityController>(&controller);
    Yad& gland = Part<Yad>(owner, 3.0f);
    Run(1);
    EXPECT_EQ(controller.yads.size(), 1u);
    EXPECT_TRUE(controller.enable);
    EXPECT_FLOAT_EQ(controller.timeReload, 10.0f);
    engine::Object& emitter = world().CreateObject("Emitter");
    // The emitter stays inactive, so Setup alone fills the fields checked below.
    emitter.SetActive(false);
    Yad2& released = emitter.AddComponent<Yad2>();
    gland.Setup(released);
    EXPECT_FLOAT_EQ(released.damage, 3.0f);
    EXPECT_EQ(released.spec, engine::Ref<Specifications>(&owner));
}

}  // namespace
}  // namespace vantrel::weapons_test
