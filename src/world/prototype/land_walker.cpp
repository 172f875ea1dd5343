/*
 * Planted feet drive the body: they report their shifts through SetShag, and the next OnFrame
 * smooths the strongest of them and moves the body the opposite way. The stick does not move the
 * body directly; it sets the direction, speed and state of the leg animations, and the heading
 * turns toward the camera's yaw while the stick is held. Legs register through SetFoot, and the
 * phases given at the start are spread over those registered by then.
 */
#include "world/prototype/land_walker.h"

#include "creature/materials/creature_animation_states.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "world/prototype/land_camera.h"
#include "world/prototype/land_foot.h"
#include "world/prototype/land_stick.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// A draw from 0 to count - 1 of the unseeded source (purely visual: where each leg starts).
int RandomLeg(int count) { return MyFramework::PlatformRandom::Range(0, count); }

// The share of the remaining gap closed in one frame: rate 1 and 0.02 s close 2 %. The cap at 1
// keeps a long frame from overshooting the target.
float Ease(float rate, float dt) { return std::clamp(dt * rate, 0.0f, 1.0f); }

engine::Ref<Animator> AnimatorOf(const engine::Ref<LandFootControl>& foot) {
    return foot ? foot->GetObject().GetComponent<Animator>() : engine::Ref<Animator>();
}

}  // namespace

void SingleGameMoveLand::SetFoot(LandFootControl& foot) {
    // A leg switched off and on again registers again: it is kept once.
    const engine::Ref<LandFootControl> leg(&foot);
    if (std::find(foots.begin(), foots.end(), leg) == foots.end()) foots.push_back(leg);
}

// Keeps the larger shift on each axis instead of a sum, so several planted feet do not multiply
// the speed: 0.1 held and -0.3 offered leaves -0.3.
void SingleGameMoveLand::SetShag(glm::vec3 shag0) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(shag0[axis]) > std::abs(shag[axis])) shag[axis] = shag0[axis];
}

void SingleGameMoveLand::OnStart() {
    if (!rig) rig = GetObject().GetComponent<engine::Rigidbody3D>();
    const int count = static_cast<int>(foots.size());
    // A random first phase with even spacing: 4 legs and a draw of 1 give 0.25, 0.5, 0.75 and 1.
    const int a = RandomLeg(count);
    for (int i = 0; i < count; ++i)
        if (auto animator = AnimatorOf(foots[static_cast<std::size_t>(i)]))
            animator->Play("Stop", static_cast<float>(a + i) / static_cast<float>(count));
}

void SingleGameMoveLand::StepLegs(int offset) {
    const int count = static_cast<int>(foots.size());
    for (int i = 0; i < count; ++i) {
        auto animator = AnimatorOf(foots[static_cast<std::size_t>(i)]);
        if (!animator) continue;
        animator->SetFloat("JoyCos", cos);
        animator->SetFloat("JoySin", sin);
        // The move flag still holds last frame's stick state here, so equality means no change and
        // just the speed is updated. The cross-fade, with its spread of phases, runs on the frame
        // the stick is taken.
        if (JoyLandGame::down == move) {
            animator->SetSpeed(speedAnim);
            continue;
        }
        animator->SetBool("Move", JoyLandGame::down);
        if (!move) animator->CrossFade("Move", 0.5f, static_cast<float>(offset + i) / static_cast<float>(count));
    }
}

void SingleGameMoveLand::TurnHeading(float dt) {
    const glm::vec3 target = CameraControlGameLand::localEulerAnglesY;
    const glm::vec3 left = target - mobUgl;
    const float distance = glm::length(left);
    // The turn is capped by the animation speed, so a faster walk turns faster; a gap smaller than
    // the cap lands on the target exactly.
    const float most = speedAnim * dt * kTurnRate;
    mobUgl = distance <= most || distance == 0.0f ? target : mobUgl + left / distance * most;
    if (uglTrans) uglTrans->transform.SetLocalEulerAngles(mobUgl);
}

void SingleGameMoveLand::OnFrame() {
    const float dt = static_cast<float>(GetWorld().Time().DeltaTime());
    engine::Transform& transform = GetObject().transform;
    // The push is eased, so the body glides to rest when no foot reports. Clearing the shift
    // afterwards lets the feet gather a fresh one for the next frame.
    shag10 += (shag - shag10) * Ease(kPushRate, dt);
    transform.SetPosition(transform.Position() - shag10);
    shag = glm::vec3(0.0f);

    const int offset = RandomLeg(static_cast<int>(foots.size()));
    sin += (JoyLandGame::sin - sin) * Ease(1.0f, dt);
    cos += (JoyLandGame::cos - cos) * Ease(1.0f, dt);
    // The floor of 1 avoids dividing by zero while the stick's radius is still 0.
    const float r0 = static_cast<float>(std::max(JoyLandGame::r0, 1));
    const float targetSpeed = move ? JoyLandGame::r / r0 * kRunAnimation : 1.0f;
    speedAnim += (targetSpeed - speedAnim) * Ease(1.0f, dt);

    StepLegs(offset);
    if (JoyLandGame::down) TurnHeading(dt);

    glm::vec3 angles = transform.LocalEulerAngles();
    // Yaw is removed from the body itself, as the heading is carried by a separate object.
    angles.y = 0.0f;
    transform.SetLocalEulerAngles(angles);
    normal = glm::vec3(0.0f);
    for (const auto& foot : foots)
        if (foot) normal += foot->normalMob;
    if (!foots.empty()) normal /= static_cast<float>(foots.size());
    // Must come after StepLegs, which compares the old value with the stick to notice a change.
    move = JoyLandGame::down;
}

void SingleGameMoveLand::OnPhysicsStep() {
    // Acts along the body's own up axis, not the world's, so the force tilts with the body.
    if (rig) rig->AddForce(-kDownForce * GetObject().transform.Up());
}

}  // namespace vantrel
