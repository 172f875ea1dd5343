/*
 * Drives a creature's glands as one ability. An activation sets the paused clips going and
 * releases emitters; when a clip ends, its gland calls `Zar`, which times the next start of the
 * clips.
 */
#include "creature/parts/poison_controller.h"

#include "creature/combat/poison_cloud.h"
#include "creature/combat/specifications.h"
#include "creature/parts/poison.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {
namespace {

/// The glands' clip goes on two thirds of the way through the reload.
constexpr float kClipShare = 2.0f / 3.0f;

}  // namespace

void PoisonController::OnCreated() {
    AbilityController::OnCreated();
    animOn = {};
}

void PoisonController::InitialMultiplayerFunction() {
    SetUpKind({11, 12, 5}, float(recharge));
    Zar();
}

void PoisonController::Action() {
    // Destroyed glands go first, because the loop uses each entry unchecked and `yads.size()` goes
    // into the count of copies.
    std::erase_if(yads, [](const engine::Ref<Yad>& gland) { return !gland; });
    std::int32_t shown = 0;
    for (auto& gland : yads) {
        gland->AnimationSpeed(1.0f);
        // An inactive gland still plays its clip but releases nothing.
        if (!gland->activeNow) continue;
        const bool onlyView = gland->changeMaterial.status == ChastParameters::ChastStatus::OnlyViewOnClient;
        Release(*gland, CountCopies(shown, maxCountActiveOnClient, yads.size(), gland->Copies(), onlyView));
    }
}

void PoisonController::Release(Yad& gland, std::int32_t clouds) {
    if (!part || !spec) return;
    const glm::vec3 centre = gland.CentrePosition();
    for (std::int32_t i = 0; i < clouds; ++i) {
        engine::Object& emitter = GetWorld().Instantiate(*part, &spec->GetObject());
        // The depth grows with the scale: at a `playerScale` of 2 the emitter sits at -16.
        emitter.transform.SetPosition({centre.x, centre.y, Specifications::playerScale * kDepth});
        emitter.transform.SetLocalScale(glm::vec3(1.0f));
        // Damage and owner are filled in before the emitter is activated, so it does not start
        // without them.
        if (auto behaviour = emitter.GetComponent<Yad2>()) gland.Setup(*behaviour);
        emitter.SetActive(true);
    }
}

void PoisonController::Zar() {
    // Several glands can end their clips one after another; stopping the old task leaves one
    // pending start, timed from the last call. A reload of 9 seconds gives a wait of 6.
    animOn.Stop();
    animOn = Invoke(double(timeReload) * kClipShare, [this] { AnimOn(); });
}

void PoisonController::AnimOn() {
    for (auto& gland : yads)
        if (gland) gland->AnimationSpeed(1.0f);
}

void PoisonController::DamageControll() {
    std::vector<float*> damages;
    // Collects pointers to the glands' own `damage` fields, so a value written through them is
    // what `Setup` later hands to the emitters.
    for (auto& gland : yads)
        if (gland) damages.push_back(&gland->damage);
    CapDamage(maxDamage, damages);
}

}  // namespace vantrel
