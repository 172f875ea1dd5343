#include "world/food/food.h"

#include "creature/materials/creature_animation_controller.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"

#include <algorithm>

namespace vantrel {
namespace {

/// Alpha lost (fade-out) or gained (fade-in) per second.
constexpr float kAlphaPerSecond = 3.5f;
/// Share of the size lost per second while fading out, and the smallest share kept.
constexpr float kShrinkPerSecond = 1.7f;
constexpr float kSmallestShare = 0.0001f;
constexpr const char* kColour = "_Color";

glm::vec4 ColourOf(const engine::Material* material) {
    if (!material) return glm::vec4(1.0f);
    return material->GetVector(kColour).value_or(glm::vec4(1.0f));
}

float FrameSeconds(const engine::Component& component) { return float(component.GetWorld().Time().DeltaTime()); }

}  // namespace

void Eda::OnStart() {
    if (r) mat0 = r->material;
    ResetObject();
}

void Eda::ResetObject() {
    ControllPosition::ResetObject();
    // A fade still running from the last life (the food was culled while fading) ends here, so
    // it can neither shrink the new piece nor hand it back a second time.
    StopAllTasks();
    if (r && mat0) r->material = mat0;
    use = false;
    if (rig) {
        if (visible) rig->SetSimulated(true);
        rig->SetMass(GetObject().transform.LocalScale().x * massKoef);
    }
    if (col) col->SetEnabled(true);
}

void Eda::Use() {
    use = true;
    if (rig) rig->SetSimulated(false);
    if (col) col->SetEnabled(false);
    StopAllTasks();
}

void Eda::Visible() {
    if (!use) {
        ControllPosition::Visible();
        return;
    }
    visible = true;  // held food stays out of the simulation while the mouth pulls it in
}

void Eda::Delete() {
    // Match food belongs to the server, which removes it for every player at once.
    if (multiplayer) {
        EatenInMatch();
        return;
    }
    DeleteEdaActionPrivate();
}

void Eda::DeleteEdaActionPrivate() {
    if (visible && GetObject().ActiveInHierarchy()) {
        StartTask(DestroyEda());
        return;
    }
    DeleteEda();
}

void Eda::DeleteEda() {
    if (auto* pool = dynamic_cast<IObjectPool*>(pullObject.TryGet())) {
        pool->Put(GetObject());
        return;
    }
    // Food that no pool made (placed in a scene by hand) simply goes.
    GetWorld().Destroy(GetObject());
}

engine::Task Eda::DestroyEda() {
    co_await engine::NextFrame();
    const glm::vec4 c = ColourOf(r ? r->material.get() : nullptr);
    const float s0 = GetObject().transform.LocalScale().x;
    float alpha = c.a;
    float share = 1;
    if (r && !baseMaterial && r->material) baseMaterial = std::make_shared<engine::Material>(*r->material);
    if (r && baseMaterial) r->material = baseMaterial;
    while (true) {
        if (alpha <= 0) {
            DeleteEda();
            co_return;
        }
        const float dt = FrameSeconds(*this);
        alpha -= kAlphaPerSecond * dt;
        share = std::max(share - kShrinkPerSecond * dt, kSmallestShare);
        GetObject().transform.SetLocalScale(glm::vec3(s0 * share));
        if (baseMaterial) baseMaterial->SetColour(kColour, glm::vec4(c.r, c.g, c.b, std::max(alpha, 0.0f)));
        co_await engine::NextFrame();
    }
}

void Eda::OnDestroyed() { baseMaterial.reset(); }

void FastRemoveNullsEda(MyFramework::MyFastCollection<engine::Ref<Eda>>& collection) {
    collection.RemoveWhere([](const engine::Ref<Eda>& food) { return !food; });
}

void Myaso::ResetObject() {
    Eda::ResetObject();
    fadeIn.Stop();
    if (GetObject().ActiveInHierarchy()) fadeIn = StartTask(ViewTrava());
}

engine::Task Myaso::ViewTrava() {
    if (!r) co_return;
    glm::vec4 c = ColourOf(r->material.get());
    c.a = 0;
    if (!fadeInMaterial && r->material) fadeInMaterial = std::make_shared<engine::Material>(*r->material);
    if (!fadeInMaterial) co_return;
    r->material = fadeInMaterial;
    fadeInMaterial->SetColour(kColour, c);
    while (c.a < 1) {
        co_await engine::NextFrame();
        c.a = std::min(c.a + kAlphaPerSecond * FrameSeconds(*this), 1.0f);
        fadeInMaterial->SetColour(kColour, c);
    }
}

}  // namespace vantrel

namespace vantrel {

void VirusControl::ResetObject() {
    Myaso::ResetObject();
    GetObject().transform.SetLocalEulerAngles({0.0f, 180.0f, 360.0f * MyFramework::PlatformRandom::Value()});
    if (AnimationController* wriggle = animation.TryGet()) wriggle->AnimationSpeed(1.0f);
}

void VirusControl::Visible() {
    Myaso::Visible();
    SetEnabled(true);
}

void VirusControl::Invisible() {
    Myaso::Invisible();
    SetEnabled(false);
}

void VirusControl::OnPhysicsStep() {
    engine::Rigidbody2D* body = rig.TryGet();
    if (!body || use) return;
    const glm::vec3 up = GetObject().transform.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    body->AddForce(glm::vec2(up) * force);
}

}  // namespace vantrel
