#pragma once
/// `IKFoot`: places one leg of the walking body on the ground with two bones solved by the law
/// of cosines. After the animation each frame it measures the ground below the hip, shortens
/// that distance a little (more while the foot swings, so it lifts), and bends the thigh and the
/// shin to reach it; a target the leg cannot reach leaves the pose as animated. The leg's walk
/// clip calls `StepBegin` and `StepEnd` through its events "StepBegin" and "StepEnd": between
/// them the foot is planted and pushes the body (`LandFootControl`). The hip turns the leg's
/// stride toward the stick's direction, the floats "JoySin" and "JoyCos" of the leg's animator.
/// Angles in degrees; the law of cosines takes pi as 22/7, as the walk was tuned with it.
/// On the leg's object, beside its `engine::Animation` and `Animator`. Main thread only.

#include "engine/animation/animation.h"
#include "engine/physics3d/dynamics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <optional>

namespace vantrel {

/// The angle (degrees) facing side c of a triangle with sides a, b, c; NaN when none has them.
float CosTeor(float a, float b, float c);

class IKFoot : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr float kGroundRay = 10.0f;
    static constexpr float kPlantedStretch = 0.95f, kSwingStretch = 0.8f;
    static constexpr float kEaseRate = 10.0f;
    static constexpr glm::vec3 kSwingFoot{0.0f, 60.0f, 0.0f};

    engine::Ref<engine::Object> bone1, bone2, bone3;  ///< thigh, shin, foot
    /// Markers at hip, knee and ankle.
    engine::Ref<engine::Object> сontrol1, сontrol2, сontrol3;
    bool stepProgress = false;           ///< the foot is planted
    float dist12 = 0.0f, dist23 = 0.0f;  ///< thigh and shin lengths
    float dist31 = 0.0f;                 ///< hip to the ground, stretched
    float ugl1 = 0.0f, ugl2 = 0.0f;      ///< hip and knee angles
    glm::vec3 footUgl{0.0f};             ///< the foot's angles
    float koef = 0.9f;                   ///< the leg's stretch
    std::optional<engine::BodyHit> hit;  ///< the last ground hit

    void OnStart() override;
    void OnLateFrame() override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    void StepBegin() { stepProgress = true; }
    void StepEnd() { stepProgress = false; }
    bool GetStepProgress() const { return stepProgress; }

private:
    void MeasureGround(float dt);
    void BendLeg();
    void PlaceFoot(float dt);
    void FaceStride(float dt);
};

}  // namespace vantrel
