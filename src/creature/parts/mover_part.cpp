/*
 * Lets tails and accelerators look up facts on their creature's root object. The decoration test
 * and the part value both read the body record of the root's `CreateCreature`, and a root without
 * one counts as no decoration and gives no bonus.
 */
#include "creature/parts/mover_part.h"

#include "creature/model/part_catalogue.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/part_of_body.h"
#include "creature/parts/tail.h"
#include "creature/scene/creature_assembly.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

// An object without a parent is its own root. The walk goes to the very top, past a creature that
// itself hangs under something.
engine::Object& CreatureRoot(engine::Object& part) {
    engine::Object* at = &part;
    while (at->Parent() != nullptr) at = at->Parent();
    return *at;
}

bool IsDecorationCreature(const engine::Object& root) {
    auto assembly = root.GetComponent<CreateCreature>();
    return assembly && assembly->bodyRecord.decorBot;
}

float MoverPartValue(const PartOfBody& part, const engine::Object& root) {
    const ChangeMaterial& record = part.changeMaterial;
    auto assembly = root.GetComponent<CreateCreature>();
    const float bonus = assembly ? record.GetKoef(assembly->bodyRecord) : 1.0f;
    const float value = ChastiTela::CalculateVelichina(record, bonus);
    // A mirrored part worth 10 gives 5 per instance, so the pair still adds up to 10.
    return record.hasMirror == ChastParameters::Mirror::Mirror ? value * 0.5f : value;
}

void SwitchMoverParticles(engine::World& world, bool on) {
    for (engine::Object* root : world.Roots()) {
        for (auto& tail : root->GetComponentsInChildren<Hvost>(true)) tail->ParticleSet(on);
        for (auto& accelerator : root->GetComponentsInChildren<uskoritel>(true)) accelerator->ParticleSet(on);
    }
}

}  // namespace vantrel
