#include "world/objects/water_flow.h"

#include "engine/physics2d/area_effector2d.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "framework/core/platform_random.h"
#include "world/camera/game_camera.h"

#include <algorithm>

namespace vantrel {
namespace {

using MyFramework::PlatformRandom;

constexpr float kLengthLow = 10.0f, kLengthHigh = 70.0f;
constexpr float kWidthLow = 4.0f, kWidthHigh = 10.0f;
constexpr float kForceLow = 4.0f, kForceHigh = 12.0f, kForceShare = 0.5f;
/// The streaks start across three quarters of the band's width.
constexpr float kEmitterShare = 0.75f;
/// The shortest crossing time a unit of length allows, seconds.
constexpr float kSlowest = 0.01f;

}  // namespace

void FlowControl::ResetObject() {
    ControllPosition::ResetObject();
    rotation = 360.0f * PlatformRandom::Value();
    length = PlatformRandom::Range(kLengthLow, kLengthHigh);
    windth = PlatformRandom::Range(kWidthLow, kWidthHigh);
    force = PlatformRandom::Range(kForceLow, kForceHigh) * kForceShare;
    GetObject().transform.SetLocalEulerAngles({0.0f, 0.0f, rotation});
    if (engine::AreaEffector2D* push = area.TryGet()) push->SetForceMagnitude(force);
    if (col) col->SetSize({length, windth});
    engine::ParticleSystem* streaks = mainP.TryGet();
    if (!streaks) return;
    auto& settings = streaks->simulation.settings;
    settings.startColour = CamContrl::mainColor0;
    // A streak crosses the whole band in its life: `lifeTime` seconds a unit of length.
    settings.lifetime = glm::vec2(lifeTime * length);
    settings.speed = glm::vec2(1.0f / std::max(lifeTime, kSlowest));
    // Particles turn in the world's frame: long along x, they lie along the current.
    settings.startRotation = rotation;
    settings.shapeRadius = windth * kEmitterShare;
    streaks->GetObject().transform.SetLocalPosition({-length / 2.0f, 0.0f, 0.0f});
    streaks->SetPlaybackTime(kPreFlow);
}

void FlowControl::Visible() {
    visible = true;
    if (col) col->SetEnabled(true);
    if (area) area->SetEnabled(true);
}

void FlowControl::Invisible() {
    visible = false;
    if (col) col->SetEnabled(false);
    if (area) area->SetEnabled(false);
}

}  // namespace vantrel
