/*
 * Fits one leg to the ground in each late frame. A ray from the hip gives a length, the law of
 * cosines turns it into two joint angles, and thigh, shin and foot are then set in that order. The
 * steps share `hit`, `koef` and the angles, so a frame whose ray misses reuses the last solution.
 * `stepProgress`, switched by animation events, chooses between the planted and the swinging foot.
 */
#include "world/prototype/leg_ik.h"

#include "creature/materials/creature_animation_states.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// Radians to degrees with pi as 22/7.
float ToDegrees(float radians) { return radians / 22.0f * 7.0f * 180.0f; }

// At rate 10 a frame of 0.02 s gives 0.2; from 0.1 s on the share stays at 1, so a slow frame
// lands on the target and cannot overshoot.
float Ease(float rate, float dt) { return std::clamp(dt * rate, 0.0f, 1.0f); }

glm::vec3 MoveToward(glm::vec3 from, glm::vec3 to, float share) { return from + (to - from) * share; }

/// The rotation that turns `from` onto `to` (both unit vectors).
glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
    // Nearly parallel vectors are answered first: their cross product is almost zero and would
    // give no usable axis.
    const float d = glm::dot(from, to);
    if (d > 0.99999f) return glm::quat(1, 0, 0, 0);
    if (d < -0.99999f) return glm::angleAxis(3.14159265f, glm::vec3(1, 0, 0));
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, to)));
}

}  // namespace

float CosTeor(float a, float b, float c) { return ToDegrees(std::acos((a * a + b * b - c * c) / (2.0f * a * b))); }

void IKFoot::OnStart() {
    if (сontrol1 && сontrol2) dist12 = glm::distance(сontrol1->transform.Position(), сontrol2->transform.Position());
    if (сontrol2 && сontrol3) dist23 = glm::distance(сontrol2->transform.Position(), сontrol3->transform.Position());
    footUgl = kSwingFoot;
}

void IKFoot::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "StepBegin") StepBegin();
    else if (event.name == "StepEnd") StepEnd();
}

void IKFoot::OnLateFrame() {
    const float dt = static_cast<float>(GetWorld().Time().DeltaTime());
    FaceStride(dt);
    MeasureGround(dt);
    BendLeg();
    PlaceFoot(dt);
}

void IKFoot::FaceStride(float dt) {
    auto animator = GetObject().GetComponent<Animator>();
    if (!animator) return;
    const float yaw = glm::degrees(std::atan2(animator->GetFloat("JoyCos"), animator->GetFloat("JoySin")));
    glm::vec3 angles = GetObject().transform.LocalEulerAngles();
    // Takes the shorter way round: from 350 to a yaw of 10 the sum is 200, which gives a turn of
    // 20 and not -340.
    float turn = std::fmod(yaw - angles.y + 540.0f, 360.0f) - 180.0f;
    angles.y += turn * Ease(kEaseRate, dt);
    GetObject().transform.SetLocalEulerAngles(angles);
}

void IKFoot::MeasureGround(float dt) {
    engine::Physics3DWorld* physics = engine::Physics3DWorld::Of(GetWorld());
    if (!сontrol1 || physics == nullptr) return;
    // The walking body's own shape is not ground.
    auto body = GetObject().GetComponentInParent<engine::Rigidbody3D>();
    const engine::Object* own = body ? &body->GetObject() : nullptr;
    const auto found = physics->Raycast(сontrol1->transform.Position(), -сontrol1->transform.Up(), kGroundRay, own);
    if (!found) return;
    hit = found;
    koef += ((stepProgress ? kPlantedStretch : kSwingStretch) - koef) * Ease(kEaseRate, dt);
    // With both bones 1 long and the ground 2 away, a stretch of 0.95 gives 1.9: about 18 degrees
    // at the hip and 144 at the knee. Ground 2.2 away gives 2.09, longer than the leg, and both
    // angles become NaN.
    dist31 = found->distance * koef;
    ugl1 = CosTeor(dist31, dist12, dist23);
    ugl2 = CosTeor(dist23, dist12, dist31);
}

void IKFoot::BendLeg() {
    if (std::isnan(ugl1) || std::isnan(ugl2) || !bone1 || !bone2) return;
    // The subtraction starts from the angle the animation has just written; run twice on one pose,
    // it would bend the thigh twice.
    const float animated = bone1->transform.LocalEulerAngles().z;
    bone1->transform.SetLocalEulerAngles({0.0f, 90.0f, animated - ugl1});
    bone2->transform.SetLocalEulerAngles({ugl2 + 90.0f, 90.0f, -90.0f});
}

void IKFoot::PlaceFoot(float dt) {
    if (!bone3) return;
    glm::vec3 target = kSwingFoot;
    if (stepProgress && hit) {
        engine::Transform& foot = bone3->transform;
        // The foot is laid on the slope to read the local yaw that goes with it; the eased angles
        // written at the end replace this rotation.
        foot.SetRotation(FromTo(foot.Up(), glm::normalize(hit->normal)) * foot.Rotation());
        target = {0.0f, foot.LocalEulerAngles().y, 0.0f};
    }
    const float share = Ease(kEaseRate, dt);
    footUgl = MoveToward(footUgl, target, share);
    footUgl.z += (0.0f - footUgl.z) * share;
    bone3->transform.SetLocalEulerAngles(footUgl);
}

}  // namespace vantrel
