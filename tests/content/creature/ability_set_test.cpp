#include "content/creature/ability_set.h"

#include "creature/combat/specifications.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <set>

namespace vantrel::content {
namespace {

class AbilitySet : public engine_test::RuntimeFixture {};

TEST_F(AbilitySet, ACreatureCarriesOneControllerOfEachKindWithItsOwnSoundAndEffects) {
    engine::Object& root = world().CreateObject("Creature");
    auto& spec = root.AddComponent<Specifications>();
    AddAbilityControllers(root, spec);
    AbilityController* controllers[] = {spec.dartController.TryGet(), spec.electricalDischargeController.TryGet(),
                                        spec.shipController.TryGet(), spec.poisonController.TryGet()};
    EXPECT_TRUE(dynamic_cast<DartController*>(controllers[0]));
    EXPECT_TRUE(dynamic_cast<ElectricalDischargeController*>(controllers[1]));
    EXPECT_TRUE(dynamic_cast<ShipController*>(controllers[2]));
    EXPECT_TRUE(dynamic_cast<PoisonController*>(controllers[3]));
    std::set<const engine::AudioClip*> sounds;
    for (AbilityController* controller : controllers) {
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->spec, engine::Ref<Specifications>(&spec));
        EXPECT_FALSE(controller->enable) << "idle until a part of its kind starts";
        ASSERT_TRUE(controller->audioClip);
        sounds.insert(controller->audioClip.get());
    }
    EXPECT_EQ(sounds.size(), 4u);
    auto& discharge = static_cast<ElectricalDischargeController&>(*controllers[1]);
    auto& poison = static_cast<PoisonController&>(*controllers[3]);
    ASSERT_TRUE(discharge.part && poison.part);
    EXPECT_FALSE(discharge.part->ActiveInHierarchy());
    EXPECT_FALSE(poison.part->ActiveInHierarchy());

    // A copy of the template carries its own controllers, linked to its own statistics.
    engine::Object& copy = world().Instantiate(root);
    auto copied = copy.GetComponent<Specifications>();
    ASSERT_TRUE(copied->dartController);
    EXPECT_EQ(&copied->dartController->GetObject(), &copy);
    EXPECT_EQ(copied->dartController->spec, copied);
}

}  // namespace
}  // namespace vantrel::content
