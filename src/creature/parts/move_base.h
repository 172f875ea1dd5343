#pragma once
/// MoveBase ("movement base"): how a creature swims in the plane of the world. A movement command
/// (`JoyParameters`: a unit direction, a strength 0..1, a distance and a moving flag) says where
/// to go and how hard; locomotion turns the body towards it (by torque while the error is large,
/// by a guided angular velocity once it is small), pushes it forward along its heading, caps speed
/// and turn rate by the creature's level, its tails, its accelerators and its size, zooms the
/// player's camera out with the strength and drives the speed of the body, tail and accelerator
/// animations.
///
/// Three kinds apply these rules: `Move` (the player's creature of the single game, driven by the
/// shared stick each frame), `BotMove` (mobs, steered towards a target) and `MoveNet` (creatures
/// of a match, whose physics runs on the room server: the client only animates). Angles are
/// degrees, forces and torques are Box2D units per physics step of the game (10 a second).
/// Main thread only.

#include "creature/parts/controll_position.h"
#include "framework/input/joy_parameters.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
}

namespace vantrel {

class Hvost;
class Specifications;
class uskoritel;

class MoveBase : public ControllPosition {
public:
    /// Forward mode: the heading is within this of the command direction on both components.
    static constexpr float minTrig = 0.4f;
    /// Aligned: within this, thrust is allowed for one more second.
    static constexpr float minTrig2 = 0.05f;
    /// A slowing hit (poison) halves the thrust for this long after its last stamp.
    static constexpr std::uint32_t kSlowMilliseconds = 1000;
    static constexpr float kSlowedThrust = 0.5f;
    /// The server sends the strength as an int16 of 0..32767.
    static constexpr float kServerStrength = 0.00003051851f;

    engine::Ref<Specifications> spec;
    bool moveForvard = false;
    /// The last command's moving flag.
    bool move = false;
    /// Sums of the speed values of the creature's tails and accelerators (each adds its own when
    /// it starts).
    float maxSpeedDob = 0;
    float maxSpeedUsk = 0;
    /// Per-level speed and turn factors (`SetLevel`).
    float koefSpeed = 0;
    float koefRot = 0;
    float totalSpeed = 0;
    /// The turn magnitude; signed once steering has run.
    float totalUglSpeed = 0;
    /// The push of an accelerator's stroke.
    float totalSpeedUsk = 0;
    std::vector<engine::Ref<uskoritel>> usk;
    std::vector<engine::Ref<Hvost>> hvost;
    /// The accelerator registered last; only its stroke end gives a push.
    engine::Ref<uskoritel> mainUskoritel;
    /// The body's local Euler angles at the last steering.
    glm::vec3 povorot{0.0f};
    float cosAbs = 0;
    float sinAbs = 0;
    /// The heading (a unit vector, x and y); the world spawner places new objects ahead of it.
    float cosMob = 0;
    float sinMob = 1;
    /// Turn sign: -1, 0 (forward mode or not moving) or +1 (counter-clockwise).
    std::int16_t uglSpeed = 0;
    /// The target angular velocity of forward mode, degrees per second.
    float cellRotationSpeed = 0;
    glm::vec2 vSpeed{0.0f};
    /// The command strength in use (0 when not moving).
    float speedKoef = 0;
    /// Size cubed and size; 0 until the size is first set.
    float massKoef = 0;
    float massKoef1 = 0;
    bool needInitHvosts = false;
    /// `MyTime::time` until which thrust stays allowed.
    float timeLastPoworot = 0;
    bool moveOrNo = true;
    float tempKoef = -1;
    float koefAnimation = 0;
    float dopKoef = 1;
    /// `MyTime::milliseconds` of the last hit that slows the creature (poison).
    std::uint32_t timeLastDecreaseSpeed = 0;
    /// The colliders that visibility switches; fetched when first needed.
    std::vector<engine::Ref<engine::Collider2D>> cols;

    void SetLevel(std::int32_t level);
    void SetMassKoef(float f);
    void CopyMove(MoveBase& copy) const;
    void CameraControl(const MyFramework::JoyParameters& joyParam);
    void MoveControll(const MyFramework::JoyParameters& joyParams);
    void SpeedKoefConfig();
    void Animation();
    /// One physics step of swimming; true when it acted.
    bool Swim();
    /// An accelerator's push along the body's up axis.
    void StopPer();
    /// The turn sign and strength a match's server sent (strength as 0..32767).
    void ApplyServerState(std::int16_t turn, std::int16_t strength);
    /// The share of thrust left: `kSlowedThrust` within `kSlowMilliseconds` of a slowing hit,
    /// else 1.
    float ThrustFactor() const;

    /// The length of the game's physics step, seconds.
    static float PhysicsStepSeconds();

    /// The turn sign of a heading (hx, hy) towards a command direction (cx, cy): the shorter
    /// turn, with the ties fixed.
    static std::int16_t TurnSign(float hx, float hy, float cx, float cy);

    void Visible() override;
    void Invisible() override;

protected:
    engine::Rigidbody2D* Body() const;
    bool OwnerAlive() const;

private:
    void FetchColliders();
    void SetColliders(bool enabled);
};

}  // namespace vantrel
