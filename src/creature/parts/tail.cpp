/*
 * Hooks a tail up to its creature's locomotion and drives its particle trail. OnStart finds the
 * creature root, adds the tail and its speed to the root's MoveBase, then either discards the
 * trail or colours it and switches it on. SetEmis and ParticleSet work on that trail afterwards
 * and do nothing once it is gone.
 */
#include "creature/parts/tail.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/move_base.h"
#include "creature/parts/mover_part.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/settings/settings.h"
#include "world/camera/game_camera.h"
#include "world/spawn/respaun.h"

#include <array>
#include <random>
#include <string_view>

namespace vantrel {
namespace {

/// The middle bones of the body: a tail there would drag its trail across the creature.
constexpr std::array<std::string_view, 3> kBonesWithoutTrail{"Bone1", "Bone2", "Bone3"};

bool HangsMidBody(const engine::Object& tail) {
    const engine::Object* parent = tail.Parent();
    if (!parent) return false;
    for (std::string_view bone : kBonesWithoutTrail)
        if (parent->Name() == bone) return true;
    return false;
}

/// A start point of the wave, so that tails do not wag in step.
float RandomWavePhase() {
    // One generator with a fixed seed serves all tails, so the phases differ from tail to tail but
    // come in the same sequence on each run.
    static std::minstd_rand generator(5422u);
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}

}  // namespace

void Hvost::OnStart() {
    engine::Object& root = CreatureRoot(GetObject());
    if (IsDecorationCreature(root)) {
        engine::Destroy(*this);
    } else if (auto move = root.GetComponent<MoveBase>()) {
        move->hvost.push_back(engine::Ref<Hvost>(this));
        speed = MoverPartValue(*this, root);
        move->maxSpeedDob += speed;
        if (HangsMidBody(GetObject())) {
            if (part) engine::Destroy(part->GetObject());
            // With the handle cleared and initPart false, later SetEmis and ParticleSet calls
            // return early.
            part = {};
            initPart = false;
        } else if (part) {
            ColourTrail();
            initPart = true;
            // Must be set before ParticleSet, which shows the trail only when this flag and its
            // argument are both true.
            particleStatus = true;
            ParticleSet(Settings::partOn);
        }
    } else {
        return;
    }
    if (animationController) animationController->AnimationTime(RandomWavePhase());
}

void Hvost::ColourTrail() {
    glm::vec4 colour = CamContrl::mainColor;
    if (Respaun::gamerSpecification) colour *= Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
    // Set after the tint, so the level colour cannot change the opacity.
    colour.a = kTrailAlpha;
    part->simulation.settings.startColour = colour;
}

void Hvost::SetEmis(float koef) {
    // An unchanged rate is skipped; koefPart starts at 0, so a first call with 0 leaves the
    // settings alone.
    if (!initPart || !part || koef == koefPart) return;
    koefPart = koef;
    engine::ParticleSettings& settings = part->simulation.settings;
    settings.emissionEnabled = koef > kEmissionOn;
    settings.emissionRate = koef;
}

void Hvost::ParticleSet(bool on) {
    if (!part) return;
    part->GetObject().SetActive(on && particleStatus);
}

}  // namespace vantrel
