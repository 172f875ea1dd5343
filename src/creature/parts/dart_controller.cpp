/*
 * Turns one activation into darts in flight and times the launchers' clips. For each launcher,
 * Action chooses between the room server's hook, a bare clip restart, and a local copy that Config
 * equips and pushes off. When a launcher's clip pauses, it calls Zar, whose delayed AnimOn resumes
 * the clips of all launchers together.
 */
#include "creature/parts/dart_controller.h"

#include "creature/combat/specifications.h"
#include "creature/parts/dart.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The darts' clip shows the new dart growing during the last second of the reload.
constexpr float kClipLead = 1.0f;

void SetLayerOfTree(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (engine::Object* child : object.Children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void DartController::OnCreated() {
    AbilityController::OnCreated();
    animOn = {};
}

void DartController::InitialMultiplayerFunction() {
    SetUpKind({9, 10, 4}, float(recharge));
    Zar();
}

void DartController::Action() {
    const bool match = spec && spec->multiplayer;
    std::erase_if(streli, [](const engine::Ref<Strela>& launcher) { return !launcher; });
    const bool server = match && spec->onRoomServer && launchOnServer;
    for (auto& launcher : streli) {
        if (server) {
            if (!launchOnServer(*this, *launcher)) launcher->RestartClip();
            continue;
        }
        // In a match without the server hook, or for a launcher with no template, only the clip
        // restarts and no dart is made here.
        if (match || !launcher->dart) {
            launcher->RestartClip();
            continue;
        }
        engine::Object& copy = GetWorld().Instantiate(*launcher->dart, launcher->GetObject().Parent());
        Config(copy, *launcher);
    }
}

void DartController::Config(engine::Object& copy, Strela& launcher) {
    engine::Ref<Strela> dart = copy.GetComponent<Strela>();
    if (!dart) dart = engine::Ref<Strela>(&copy.AddComponent<Strela>());
    launcher.Setup(*dart);
    // Strela::Initial reads this flag: without it the copy would register itself as another
    // launcher.
    dart->vipusk = true;
    const engine::Transform& from = launcher.GetObject().transform;
    // A local scale gives the same size only under the same parent, so the copy joins the
    // launcher's parent for it and is detached once its pose is set.
    copy.SetParent(launcher.GetObject().Parent(), false);
    copy.transform.SetLocalScale(from.LocalScale());
    copy.transform.SetPosition(from.Position());
    copy.transform.SetRotation(from.Rotation());
    copy.SetParent(nullptr, true);
    // Layer 0 is among those Strela::Hit treats as loose things, and that branch is where it
    // recognises other launched darts.
    SetLayerOfTree(copy, 0);
    auto& trigger = copy.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(kDartRadius);
    trigger.SetTrigger(true);
    auto& body = copy.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    if (!dart->multiplayer) body.SetInterpolation(engine::Interpolation2D::Interpolate);
    copy.SetActive(true);
    body.AddForce(launcher.OutwardAxis() * kLaunchForce);
    dart->SetEnabled(true);
    launcher.RestartClip();
    o = copy.SelfRef();
    st = dart;
}

void DartController::Zar() {
    animOn.Stop();
    // A reload of 6 s waits 5 s; one shorter than 1 s gives 0 instead of a negative delay. One
    // task serves all launchers, so when several call Zar the last call sets the time.
    animOn = Invoke(std::max(0.0, double(timeReload) - kClipLead), [this] { AnimOn(); });
}

void DartController::AnimOn() {
    for (auto& launcher : streli)
        if (launcher) launcher->AnimationSpeed(1.0f);
}

void DartController::DamageControll() {
    std::vector<float*> damages;
    // Pointers give CapDamage the launchers' own fields, the ones Setup copies into later darts.
    for (auto& launcher : streli)
        if (launcher) damages.push_back(&launcher->damage);
    CapDamage(maxDamage, damages);
}

}  // namespace vantrel
