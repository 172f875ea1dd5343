/*
 * Gives a creature's root its four ability controllers and ties them to the creature's statistics.
 * Each controller first receives its reference to the statistics and its sound, then the discharge
 * and the poison get their effect objects, and finally the statistics receive references back to
 * all four. The sounds come from a single set that all calls share.
 */
#include "content/creature/ability_set.h"

#include "content/creature/parts/weapon_parts.h"
#include "content/sounds/synthesiser.h"
#include "creature/combat/specifications.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel::content {
namespace {

/// The sounds are made once and shared by every creature.
struct AbilitySounds {
    std::shared_ptr<const engine::AudioClip> dart = DartSound(11u);
    std::shared_ptr<const engine::AudioClip> discharge = DischargeSound(12u);
    std::shared_ptr<const engine::AudioClip> spike = SpikeSound(13u);
    std::shared_ptr<const engine::AudioClip> poison = PoisonSound(14u);
};

// The local static puts off making the sounds until the first creature needs them; later calls
// return the same set.
const AbilitySounds& Sounds() {
    static const AbilitySounds sounds;
    return sounds;
}

// Links one way only, from controller to spec. The caller sets the way back, because each kind has
// its own field there.
template <class Controller>
Controller& AddController(engine::Object& root, Specifications& spec, const std::shared_ptr<const engine::AudioClip>& clip) {
    auto& controller = root.AddComponent<Controller>();
    controller.spec = engine::Ref<Specifications>(&spec);
    controller.audioClip = clip;
    return controller;
}

}  // namespace

void AddAbilityControllers(engine::Object& root, Specifications& spec) {
    engine::World& world = root.GetWorld();
    engine::Object& effects = world.CreateObject("AbilityEffects", &root);
    // Switched off before the effects are built, so they join a parent that is already inactive.
    effects.SetActive(false);

    auto& darts = AddController<DartController>(root, spec, Sounds().dart);
    auto& discharge = AddController<ElectricalDischargeController>(root, spec, Sounds().discharge);
    discharge.part = BuildDischargeEffect(world, &effects).SelfRef();
    auto& spikes = AddController<ShipController>(root, spec, Sounds().spike);
    auto& poison = AddController<PoisonController>(root, spec, Sounds().poison);
    poison.part = BuildPoisonEmitter(world, &effects).SelfRef();

    spec.dartController = engine::Ref<AbilityController>(&darts);
    spec.electricalDischargeController = engine::Ref<AbilityController>(&discharge);
    spec.shipController = engine::Ref<AbilityController>(&spikes);
    spec.poisonController = engine::Ref<AbilityController>(&poison);
}

}  // namespace vantrel::content
