/*
 * Checks how the HUD and the gamepad reach a creature's ability controllers. The fixture builds a
 * player with all four controllers but parts for only two kinds, plus a HUD whose input component
 * holds one button and one fill per kind. The input component shows the buttons that have parts
 * behind them, hands their fills to the controllers and passes presses on.
 */
#include "creature/parts/ability_input.h"

#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike.h"
#include "creature/parts/spike_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/input/joy.h"
#include "weapon_world.h"

namespace vantrel::weapons_test {
namespace {

class AbilityKeys : public WeaponWorld {
protected:
    // The player is a reference, so it has to be bound in the initialiser list before the body
    // adds controllers to it.
    AbilityKeys() : player(Creature({0, 0}, 1.0f, "Monstr")) {
        player.isMonstr = true;
        Add<DartController>(player.dartController);
        discharge = &Add<ElectricalDischargeController>(player.electricalDischargeController);
        spikes = &Add<ShipController>(player.shipController);
        Add<PoisonController>(player.poisonController);
        engine::Object& hud = world().CreateObject("Hud");
        input = &hud.AddComponent<AbilityInput>();
        // Buttons and fills are parallel arrays indexed by kind, so both entries of a kind must be
        // set together. The fill is a child of its button and disappears with it.
        for (std::size_t kind = 0; kind < AbilityInput::kKinds; ++kind) {
            engine::Object& button = world().CreateObject("AbilityButton", &hud);
            input->buttons[kind] = engine::Ref<engine::ui::Button>(&button.AddComponent<engine::ui::Button>());
            input->fills[kind] = engine::Ref<engine::ui::Image>(
                &world().CreateObject("Fill", &button).AddComponent<engine::ui::Image>());
        }
        // The creature carries spikes and a discharge organ, no darts or poison.
        Part<Ship>(player, 1.0f);
        Part<Razriad>(player, 1.0f);
        Run(1);
    }
    // The pad state is static and outlives the fixture, so a button left pressed would fire in the
    // next test.
    ~AbilityKeys() override { MyFramework::Joy::A = MyFramework::Joy::B = MyFramework::Joy::X = MyFramework::Joy::Y = false; }

    template <class Controller>
    Controller& Add(engine::Ref<AbilityController>& slot) {
        auto& controller = player.GetObject().AddComponent<Controller>();
        controller.spec = engine::Ref<Specifications>(&player);
        slot = engine::Ref<AbilityController>(&controller);
        return controller;
    }
    // Reads the button's own active flag, which is what the input component switches.
    bool Shown(AbilityInput::Kind kind) const { return input->buttons[kind]->GetObject().ActiveSelf(); }

    Specifications& player;
    ElectricalDischargeController* discharge = nullptr;
    ShipController* spikes = nullptr;
    AbilityInput* input = nullptr;
};

TEST_F(AbilityKeys, OnlyTheButtonsOfKindsTheCreatureCarriesShowAndEachTakesItsFill) {
    Run(1);
    EXPECT_FALSE(Shown(AbilityInput::Dart));
    EXPECT_TRUE(Shown(AbilityInput::Discharge));
    EXPECT_TRUE(Shown(AbilityInput::Spike));
    EXPECT_FALSE(Shown(AbilityInput::Poison));
    EXPECT_EQ(spikes->buttonImage, input->fills[AbilityInput::Spike]);
    EXPECT_EQ(discharge->buttonImage, input->fills[AbilityInput::Discharge]);
}

TEST_F(AbilityKeys, APadButtonOrAHudPressFiresItsKindOnceReloaded) {
    // Long enough for both kinds to reload, since a new creature cannot fire at once.
    RunSeconds(8.5f);
    MyFramework::Joy::B = true;  // B: spike
    Run(1);
    // The pad is read while a frame runs, so B is held for one frame and then released.
    MyFramework::Joy::B = false;
    EXPECT_NEAR(spikes->lastTimeActiv, MyFramework::MyTime::time.load(), 0.05f);
    const float discharged = discharge->lastTimeActiv;
    // The click acts at once, and no frame has to run before the check.
    input->buttons[AbilityInput::Discharge]->Click();
    EXPECT_GT(discharge->lastTimeActiv, discharged);
}

}  // namespace
}  // namespace vantrel::weapons_test
