/*
 * Registers a jet with its creature's `MoveBase` at start and answers the end of each stroke with
 * a push and a particle burst. `initPart` holds back the visibility changes and bursts until
 * registration is done, while `particleStatus` remembers whether the creature is in view.
 */
#include "creature/parts/accelerator.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/move_base.h"
#include "creature/parts/mover_part.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/settings/settings.h"

namespace vantrel {

void uskoritel::OnStart() {
    engine::Object& root = CreatureRoot(GetObject());
    if (IsDecorationCreature(root)) {
        engine::Destroy(*this);
        return;
    }
    speed = MoverPartValue(*this, root);
    move = root.GetComponent<MoveBase>();
    if (!move) return;
    move->usk.push_back(engine::Ref<uskoritel>(this));
    // Each accelerator that starts replaces the one before, so the last becomes the main one. Only
    // that one calls `StopPer`, however many jets the creature has.
    move->mainUskoritel = engine::Ref<uskoritel>(this);
    move->maxSpeedUsk += speed;
    initPart = true;
    if (Settings::partOn) ShowEffect(true);
    particleStatus = true;
}

void uskoritel::EndAction() {
    if (!move || !move->spec || move->spec->isDead()) return;
    if (move->mainUskoritel.TryGet() == this) move->StopPer();
    if (initPart && part) part->Emit(part->simulation.settings.maxParticles);
}

void uskoritel::Active() {
    if (!initPart) return;
    if (Settings::partOn) ShowEffect(true);
    particleStatus = true;
}

void uskoritel::Deactive() {
    if (!initPart) return;
    if (Settings::partOn) ShowEffect(false);
    // Recorded even when particles are switched off in the settings, so a later
    // `ParticleSet(true)` does not reveal a jet that is out of view.
    particleStatus = false;
}

void uskoritel::ParticleSet(bool on) { ShowEffect(on && particleStatus); }

void uskoritel::ShowEffect(bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

}  // namespace vantrel
