/*
 * Checks the ability controllers a creature gets and how weapons built from a record plug into
 * them. The first fixture adds the controllers to a bare object and follows their links through a
 * copy. The second installs a catalogue with equal weapon values, prepares the shared creature
 * template and spawns mobs from records. Its test then runs frames until the weapons have reloaded
 * and fires each controller by hand. The order matters there: parts register with their
 * controllers during the first frames, and a controller refuses activation while it reloads.
 */
#include "content/creature/ability_set.h"

#include "content/creature/body_skins.h"
#include "creature/combat/poison_cloud.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/dart.h"
#include "creature/parts/discharge.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison.h"
#include "creature/parts/spike.h"
#include "creature/parts/visible_control.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/my_time.h"

#include "creature/combat/specifications.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <cmath>

#include <array>
#include <set>

namespace vantrel::content {
namespace {

class AbilitySet : public engine_test::RuntimeFixture {};

TEST_F(AbilitySet, ACreatureCarriesOneControllerOfEachKindWithItsOwnSoundAndEffects) {
    engine::Object& root = world().CreateObject("Creature");
    auto& spec = root.AddComponent<Specifications>();
    AddAbilityControllers(root, spec);
    // The order of this array is relied on below: index 1 is cast to the discharge controller and
    // index 3 to the poison controller, so a new entry belongs at the end.
    AbilityController* controllers[] = {spec.dartController.TryGet(), spec.electricalDischargeController.TryGet(),
                                        spec.shipController.TryGet(), spec.poisonController.TryGet()};
    EXPECT_TRUE(dynamic_cast<DartController*>(controllers[0]));
    EXPECT_TRUE(dynamic_cast<ElectricalDischargeController*>(controllers[1]));
    EXPECT_TRUE(dynamic_cast<ShipController*>(controllers[2]));
    EXPECT_TRUE(dynamic_cast<PoisonController*>(controllers[3]));
    // Holds clip addresses, so two controllers sharing one clip would collapse into one entry and
    // the size would fall below 4.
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
    // Links inside the copied object must point at the copy's own components. A link still aimed
    // at the original would make the copy act on another creature's statistics.
    auto copied = copy.GetComponent<Specifications>();
    ASSERT_TRUE(copied->dartController);
    EXPECT_EQ(&copied->dartController->GetObject(), &copy);
    EXPECT_EQ(copied->dartController->spec, copied);
}

/// A pond's creature template with its statistics and controllers, and mobs built from it.
class ArmedMobs : public engine_test::RuntimeFixture {
protected:
    // The catalogue is changed and made current before any mob exists, so the parts built later
    // take the value 2 that the spike's damage is compared with. The controllers go on the
    // template itself, which is why the spawned mobs carry them.
    ArmedMobs() {
        // Every weapon worth 2 (the balance table is not read here).
        ChastiTela catalogue = ChastiTela::FromTemplates();
        for (Cube& cube : catalogue.objCube) cube.velichina = cube.velichina0 = 2.0f;
        ChastiTela::SetCurrent(std::move(catalogue));
        InstallCreatureLook(true);
        physics.SetGravity({0, 0});
        engine::Object& original = *CreatureTemplate(world());
        AddAbilityControllers(original, original.AddComponent<Specifications>());
    }

    // Part ids count from 1 while the cubes count from 0: a kind first found at index 4 has id 5.
    // The first match wins, and 0 means that the catalogue has no part of that kind.
    static std::int32_t IdOf(TypeDetal kind) {
        const auto& cubes = ChastiTela::Current().objCube;
        for (std::size_t i = 0; i < cubes.size(); ++i)
            if (cubes[i].typeDetal == kind) return std::int32_t(i + 1);
        return 0;
    }

    // Builds a record with one part per kind, stacked down the left side in steps of 0.3 so that
    // no two share a place. Five kinds land at y = 0.6, 0.3, 0, -0.3 and -0.6; an empty list gives
    // an unarmed creature.
    static Creature Armed(const std::vector<TypeDetal>& kinds) {
        std::vector<ChastParameters> parts;
        float y = 0.6f;
        for (TypeDetal kind : kinds) {
            parts.emplace_back(IdOf(kind), glm::vec3{0.3f, y, 0}, glm::vec3{0, 90, 0}, 1.0f, 0, ChastParameters::Mirror::Left, 1,
                               std::vector<MaterialCollectionKey>{});
            y -= 0.3f;
        }
        return Creature(TeloParameters::Default(), std::move(parts), StatisticsCreature{}, "Armed", 1, true);
    }

    Specifications& Mob(Creature record, glm::vec2 at) {
        BotSpawn* spawn = SpawnBot(world(), record, {at, 0});
        EXPECT_NE(spawn, nullptr);
        return *spawn->GetObject().GetComponent<Specifications>();
    }

    // Turns seconds into whole frames at 60 per second, rounding to the nearest: 0.5 gives 30
    // frames and 10.5 gives 630. The framework's clock is copied from the world's after each
    // frame, so code that reads it during a frame sees the time of the frame before.
    void Run(float seconds) {
        for (long i = 0; i < std::lround(seconds * 60.0f); ++i) {
            runtime.RunFrame();
            MyFramework::MyTime::time = float(world().Time().Time());
        }
    }

    // As a member it is built before the constructor's body runs, which lets that body switch
    // gravity off.
    engine::Physics2DWorld physics{runtime};
};

TEST_F(ArmedMobs, AMobBuiltWithEveryWeaponRegistersThemAndFiresEachKind) {
    Specifications& armed = Mob(Armed({TypeDetal::Шип, TypeDetal::Стрела, TypeDetal::Разряд, TypeDetal::Яд, TypeDetal::ПРазряд}),
                                {0, 0});
    // Starts 40 units away, clear of the armed mob, and is brought beside it once the weapons are
    // ready.
    Specifications& victim = Mob(Armed({}), {0, 40});
    Run(0.5f);
    // Nothing draws here: show both as on screen, as the renderer would.
    for (Specifications* mob : {&armed, &victim})
        if (auto watch = mob->GetObject().GetComponentInChildren<VisibleControl>()) watch->OnBecameVisible();
    auto& spikes = static_cast<ShipController&>(*armed.shipController);
    auto& darts = static_cast<DartController&>(*armed.dartController);
    auto& discharge = static_cast<ElectricalDischargeController&>(*armed.electricalDischargeController);
    auto& poison = static_cast<PoisonController&>(*armed.poisonController);
    EXPECT_EQ(spikes.ships.size(), 1u);
    EXPECT_EQ(darts.streli.size(), 1u);
    EXPECT_EQ(discharge.razriads.size(), 1u);
    EXPECT_EQ(poison.yads.size(), 1u);
    // The fifth weapon, the passive discharge, has no controller among the four; it registers in
    // the statistics' own list.
    EXPECT_EQ(armed.passiveDamageActive.size(), 1u);
    const std::array<AbilityController*, 4> all{&spikes, &darts, &discharge, &poison};
    for (AbilityController* controller : all) EXPECT_TRUE(controller->enable) << controller->KindName();
    EXPECT_FLOAT_EQ(spikes.ships[0]->damage, 2.0f);
    for (AbilityController* controller : all)
        EXPECT_FALSE(controller->IsActivaliable()) << controller->KindName() << " is still reloading";
    EXPECT_FALSE(victim.shipController->enable) << "a creature without spikes keeps its controller idle";

    // Together with the first half second this gives the weapons 11 seconds, enough for the reload
    // that was still running above.
    Run(10.5f);
    victim.GetObject().transform.SetPosition({1.2f, 0, 0});  // beside the armed mob now
    // Twelve frames let the world take in the new position. The victim's health is read after
    // them, so a loss during these frames is not credited to the discharge.
    Run(0.2f);
    const float before = victim.hp;
    discharge.On();
    EXPECT_LT(victim.hp, before) << "the discharge reaches the creature beside it";
    darts.On();
    ASSERT_TRUE(darts.o);
    // A fired dart hangs under no object, so it does not follow the creature that shot it.
    EXPECT_EQ(darts.o->Parent(), nullptr);
    poison.On();
    EXPECT_FALSE(armed.GetObject().GetComponentsInChildren<Yad2>().empty());
    spikes.On();
    EXPECT_TRUE(spikes.ships[0]->col->Enabled());
}

}  // namespace
}  // namespace vantrel::content
