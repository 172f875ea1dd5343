/*
 * Connects the food behaviour of `Eda` with the networked half on the same object, for grass, meat
 * and viruses. Being eaten is passed to that half through `EatenInMatch`, while `DeleteEda` hides
 * the piece and `ResetObject` brings it back. Hiding switches off the renderer and keeps the
 * object, so the same piece can be respawned. Grass and meat return with a fade, a virus at once
 * with a new turn.
 */
#include "multiplayer/match/food_kinds.h"

#include <algorithm>

#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/match/food_network_control.h"

namespace vantrel::multiplayer {
namespace {

constexpr const char* kColour = "_Color";

// White stands in when there is no material or it has no such colour, so a fade still has a colour
// to work with.
glm::vec4 ColourOf(const engine::Material* material) {
    if (!material) return glm::vec4(1.0f);
    return material->GetVector(kColour).value_or(glm::vec4(1.0f));
}

// Can be null when the object has no networked half, so callers check it.
NewObjectNetworkControl* NetworkHalf(const engine::Component& food) {
    return food.GetObject().GetComponent<NewObjectNetworkControl>().TryGet();
}

// Drops movement left from before the respawn; a null body is accepted.
void Still(engine::Rigidbody2D* body) {
    if (!body) return;
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
}

/// A deleted piece shows nothing until it is respawned (after its fade, or at once out of view).
void Hide(Eda& food) {
    if (food.r) food.r->SetEnabled(false);
}

void Show(Eda& food) {
    if (food.r) food.r->SetEnabled(true);
}

/// A piece that arrives already eaten (a late joiner's) stays hidden through its start.
void KeepDeleted(Eda& food) {
    if (const auto* half = NetworkHalf(food); half && half->isDelete) {
        // Stops running tasks before hiding, so a fade does not go on for a piece that is already
        // eaten.
        food.StopAllTasks();
        Hide(food);
    }
}

float FadeStep(const engine::Component& owner, float alpha) {
    // The cap makes the loop in `FadeIn` end exactly at opaque: 0.95 plus a step of 0.1 gives 1.0,
    // not 1.05.
    return std::min(alpha + kFoodFadeInPerSecond * float(owner.GetWorld().Time().DeltaTime()), 1.0f);
}

/// Fades a respawned piece in from clear through its own copy `fade` of `source`; once opaque it
/// is drawn with `after` where one is given (grass goes back to its shared material).
engine::Task FadeIn(Eda& food, std::shared_ptr<engine::Material> source, std::shared_ptr<engine::Material>& fade,
                    std::shared_ptr<engine::Material> after) {
    // Without a renderer or a material the piece simply appears without a fade. The two material
    // pointers passed by value stay alive across the waits, while `food` and `fade` are references
    // and must outlive the task.
    if (!food.r || !source) co_return;
    glm::vec4 c = ColourOf(source.get());
    c.a = 0;
    // The copy is made once and reused by later fades. Changing the alpha of `source` itself would
    // also fade other pieces drawn with it.
    if (!fade) fade = std::make_shared<engine::Material>(*source);
    fade->SetColour(kColour, c);
    food.r->material = fade;
    // The wait comes before the step, so the piece is drawn clear first and each pass adds the
    // time of one new frame.
    while (c.a < 1) {
        co_await engine::NextFrame();
        c.a = FadeStep(food, c.a);
        fade->SetColour(kColour, c);
    }
    if (after && food.r) food.r->material = std::move(after);
}

}  // namespace

// --- grass ---

void TravaNetwork::OnStart() {
    Eda::OnStart();
    // Runs after the base start, so tasks begun there are stopped too.
    KeepDeleted(*this);
}

void TravaNetwork::ResetObject() {
    Eda::ResetObject();
    Show(*this);
    // Two fades at once would both write to `fadeMaterial`, so the old one ends before a new one
    // starts.
    viewTrava.Stop();
    // An inactive object is reset without a fade.
    if (GetObject().ActiveInHierarchy()) viewTrava = StartTask(ViewTrava());
    Still(rig.TryGet());
}

engine::Task TravaNetwork::ViewTrava() { return FadeIn(*this, grassMaterial, fadeMaterial, grassMaterial); }

void TravaNetwork::DeleteEda() {
    // Hides the piece locally first, then lets the networked half do its part if there is one.
    Hide(*this);
    if (auto* half = NetworkHalf(*this)) half->DestroyTrava();
}

void TravaNetwork::EatenInMatch() {
    if (auto* half = NetworkHalf(*this)) half->ServerEaten();
}

void TravaNetwork::OnDestroyed() {
    fadeMaterial.reset();
    Eda::OnDestroyed();
}

// --- meat ---

void MyasoNet::OnStart() {
    Eda::OnStart();
    KeepDeleted(*this);
}

void MyasoNet::ResetObject() {
    Eda::ResetObject();
    Show(*this);
    viewTrava.Stop();
    if (GetObject().ActiveInHierarchy()) viewTrava = StartTask(ViewTrava());
}

// The source is whatever the renderer uses now, which after a first fade is the piece's own copy.
// No final material is given, so the meat stays on that copy.
engine::Task MyasoNet::ViewTrava() { return FadeIn(*this, r ? r->material : nullptr, fadeMaterial, nullptr); }

// Unlike grass and viruses, meat does not call `DestroyTrava` on its networked half.
void MyasoNet::DeleteEda() { Hide(*this); }

void MyasoNet::EatenInMatch() {
    if (auto* half = NetworkHalf(*this)) half->ServerEaten();
}

void MyasoNet::OnDestroyed() {
    fadeMaterial.reset();
    Eda::OnDestroyed();
}

// --- virus ---

void VirusNet::OnStart() {
    Eda::OnStart();
    KeepDeleted(*this);
}

void VirusNet::ResetObject() {
    Eda::ResetObject();
    Show(*this);
    // Only the turn about z is random; the half turn about y is the same at each respawn.
    GetObject().transform.SetLocalEulerAngles({0.0f, 180.0f, 360.0f * MyFramework::PlatformRandom::Value()});
    Still(rig.TryGet());
}

void VirusNet::DeleteEda() {
    Hide(*this);
    if (auto* half = NetworkHalf(*this)) half->DestroyTrava();
}

void VirusNet::EatenInMatch() {
    // Reports the meal and hides nothing here; the hiding is done in `DeleteEda`.
    if (auto* half = NetworkHalf(*this)) half->ServerEaten();
}

}  // namespace vantrel::multiplayer
