/*
 * Turns a steering command into forces, animation speeds and camera zoom for a swimming creature.
 * MoveControll works out heading, turn direction, capped speeds and forward or turning mode, and
 * leaves them in fields. Swim and StopPer later apply those fields to the rigid body, and
 * Animation reads them for the body, tails and accelerators, so MoveControll has to come first;
 * ApplyServerState can supply the turn and strength instead. Visible and Invisible switch
 * colliders, effects and interpolation, and let mouths carry on biting out of view.
 */
#include "creature/parts/move_base.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/materials/creature_animation_states.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/tail.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "framework/core/my_time.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

/// Mobs swim and turn at this share of the caps that players get.
constexpr float kMobCapShare = 0.7f;
/// The push of an accelerator stroke per unit of capped thrust and size.
constexpr float kStrokePush = 7.0f;
/// A target farther than this many sizes (squared distance) keeps thrust on while turning.
constexpr float kFarTarget = 16.0f;
/// Seconds that thrust stays on after the heading was last aligned or the target far.
constexpr float kThrustHold = 1.0f;
/// Forward mode steers the angular velocity to this many degrees per second per unit of error.
constexpr float kGuidedTurn = 80.0f;
/// Strength at which tails wag twice as fast, and the accelerators' threshold.
constexpr float kFastTail = 0.22000001f;
constexpr float kFastAccelerator = 0.5f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float FrameSeconds() { return MyFramework::MyTime::deltaTime.load(); }

}  // namespace

float MoveBase::PhysicsStepSeconds() {
    // Without a running engine the default step is used, so callers still get a usable duration.
    if (!engine::Runtime::Exists()) return static_cast<float>(engine::FrameTime::kDefaultFixedStep);
    return static_cast<float>(engine::Runtime::Current().Time().FixedStep());
}

engine::Rigidbody2D* MoveBase::Body() const {
    if (!spec) return nullptr;
    return spec->rig.TryGet();
}

bool MoveBase::OwnerAlive() const { return spec && spec->isAlive(); }

void MoveBase::SetLevel(std::int32_t level) {
    bool botLike = false;
    if (spec) {
        const Specifications& s = *spec;
        // In a match the bot flag decides. In single game a creature counts as a bot when it is
        // neither isMonstr nor a player's copy; without a spec it does not.
        botLike = s.multiplayer ? s.multiplayerBot : !s.isMonstr && !s.playerCopy;
    }
    koefSpeed = ChastiTela::GetSpeedKoef(level, botLike);
    koefRot = ChastiTela::GetRotationKoef(level, botLike);
}

void MoveBase::SetMassKoef(float f) {
    // Torque scales with the cube of the size and thrust with the size itself: f = 2 gives 8 and
    // 2. The tails are resized by the next Animation, which needInitHvosts requests.
    massKoef = f * f * f;
    massKoef1 = f;
    needInitHvosts = true;
}

void MoveBase::CopyMove(MoveBase& copy) const {
    // Only the bonuses and level factors are copied; the capped speeds follow from them when the
    // copy runs SpeedKoefConfig.
    copy.maxSpeedDob = maxSpeedDob;
    copy.maxSpeedUsk = maxSpeedUsk;
    copy.koefSpeed = koefSpeed;
    copy.koefRot = koefRot;
}

void MoveBase::CameraControl(const MyFramework::JoyParameters& joyParam) {
    if (!spec || !(spec->isMonstr || spec->isLocalPlayer)) return;
    engine::Camera* camera = spec->camera.TryGet();
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const float target = (joyParam.koef * 4.0f + 8.0f) * Specifications::playerScale;
    const float size = camera->orthographicSize;
    // The view height heads for 8 playerScale units at strength 0 and 12 at strength 1.
    // Differences up to 0.2 are ignored, and the clamp below keeps a long frame from overshooting.
    if (std::abs(size - target) <= 0.2f) return;
    camera->orthographicSize = size + (target - size) * Clamp01(FrameSeconds() * (joyParam.koef * 0.6f + 0.3f));
}

// Gives the shorter way round from heading (hx, hy) to command (cx, cy): 1 is anticlockwise, -1
// clockwise. It never returns 0, even for equal directions; MoveControll sets 0 itself once the
// heading is close enough.
std::int16_t MoveBase::TurnSign(float hx, float hy, float cx, float cy) {
    // Tells whether the shorter arc between opposite sides passes through the bottom. Heading
    // (-0.6, -0.8) and command (0.8, 0.6) give 0.6 < 0.8, so the way is down and the turn is 1.
    auto low = [&] {
        if (hy * cy >= 0.0f) return hy < 0.0f;
        return hy <= 0.0f ? cy < -hy : hy < -cy;
    };
    if (hx >= 0.0f && cx >= 0.0f) return hy > cy ? -1 : 1;
    if (hx < 0.0f && cx < 0.0f) return hy < cy ? -1 : 1;
    if (hx < 0.0f) return low() ? 1 : -1;  // heading left, command right
    return low() ? -1 : 1;                 // heading right, command left
}

void MoveBase::MoveControll(const MyFramework::JoyParameters& joyParams) {
    povorot = GetObject().transform.LocalEulerAngles();
    move = joyParams.move;
    if (!move) {
        uglSpeed = 0;
        speedKoef = 0;
    } else {
        // The heading, with pi taken as 3.14 as the swim has always been tuned with.
        const float a = povorot.z * 3.14f / 180.0f;
        // At zero rotation the creature faces up, so the heading is (-sin, cos): 0 degrees gives
        // (0, 1) and 90 degrees gives about (-1, 0).
        cosMob = -std::sin(a);
        sinMob = std::cos(a);
        cosAbs = std::abs(cosMob - joyParams.cos);
        sinAbs = std::abs(sinMob - joyParams.sin);
        uglSpeed = TurnSign(cosMob, sinMob, joyParams.cos, joyParams.sin);
        // This must run before the lines below, which multiply totalUglSpeed and totalSpeed in
        // place. Without fresh values the factors would pile up from call to call.
        SpeedKoefConfig();
        totalUglSpeed = totalUglSpeed * float(uglSpeed);
        speedKoef = joyParams.koef;
        totalSpeed = joyParams.koef * totalSpeed;

        const float now = MyFramework::MyTime::time.load();
        // Each aligned or distant call moves the deadline a second ahead, so brief misalignment
        // does not cut the thrust.
        if ((cosAbs < minTrig2 && sinAbs < minTrig2) || joyParams.distance > kFarTarget * massKoef1) {
            timeLastPoworot = now + kThrustHold;
            moveOrNo = true;
        } else {
            moveOrNo = now < timeLastPoworot;
        }
        if (cosAbs < minTrig && sinAbs < minTrig) {
            moveForvard = true;
            // The turn direction is not lost here, because totalUglSpeed already carries the sign.
            uglSpeed = 0;
            // A vertical difference counts double when it is at least as large as the horizontal
            // one: sinAbs 0.05 with cosAbs 0.02 gives an error of 0.1.
            const float error = cosAbs > sinAbs ? cosAbs : 2.0f * sinAbs;
            cellRotationSpeed = Clamp01(error) * totalUglSpeed * kGuidedTurn;
        } else {
            moveForvard = false;
        }
        // Applied after cellRotationSpeed is computed: that is a target angular velocity and must
        // not grow with mass, while the torque in Swim must.
        totalUglSpeed = totalUglSpeed * massKoef;
        if (spec && spec->animation && spec->animation->animator) spec->animation->animator->SetInteger("Rotation", uglSpeed);
        vSpeed = glm::vec2(cosMob, sinMob) * totalSpeed * massKoef1;
    }
    if (visible) Animation();
}

void MoveBase::SpeedKoefConfig() {
    const ChastiTela& chasti = ChastiTela::Current();
    const std::int32_t level = spec ? spec->level : 1;
    // The share of the cap rises with level: 0.755 at level 1 and 1.0 at level 50. Beyond that,
    // the min calls below hold it at the full cap.
    const float g = float(level) * 0.25f / 50.0f + 0.75f;
    float speedCap = std::min(g * chasti.speedMax, chasti.speedMax);
    float turnCap = std::min(g * chasti.rotationMax, chasti.rotationMax);
    const bool ownOrMatchPlayer = spec && (spec->isMonstr || (spec->multiplayer && !spec->multiplayerBot));
    // A creature without a spec gets the lower caps too. At level 50 they come to 0.7 of speedMax
    // and rotationMax.
    if (!ownOrMatchPlayer) {
        speedCap *= kMobCapShare;
        turnCap *= kMobCapShare;
    }
    totalSpeed = std::min(chasti.speedMin + maxSpeedDob * koefSpeed, speedCap);
    // Size and stroke factors are applied after the cap, so a larger creature's stroke may exceed
    // speedCap.
    totalSpeedUsk = std::min(koefSpeed * maxSpeedUsk, speedCap) * massKoef1 * kStrokePush;
    totalUglSpeed = std::min(chasti.rotationMin + maxSpeedDob * koefRot * chasti.rotationKoef0, turnCap);
}

void MoveBase::Animation() {
    if (needInitHvosts) {
        for (const auto& tail : hvost)
            if (Hvost* t = tail.TryGet(); t && t->part)
                t->part->simulation.settings.size3D = glm::vec3(2.0f * massKoef1, massKoef1, massKoef1);
        needInitHvosts = false;
    }
    // A living creature idles at 0.2 and reaches 1.0 at full strength; a dead one fades to 0. The
    // next line closes the gap gradually, so changes of strength do not make the animation jump.
    const float target = OwnerAlive() ? speedKoef * 0.8f + 0.2f : 0.0f;
    koefAnimation += (target - koefAnimation) * Clamp01(4.0f * FrameSeconds());
    dopKoef = koefAnimation;
    AnimationController* body = spec ? spec->animation.TryGet() : nullptr;
    if (body) body->AnimationSpeed(koefAnimation * 0.5f);
    if (speedKoef > kFastTail) dopKoef = std::min(2.0f * dopKoef, 2.0f);

    // Measured against speedMax: with totalSpeed at half of it and dopKoef at 2, the tails run at
    // speed 1.
    const float tailSpeed = totalSpeed * dopKoef / ChastiTela::Current().speedMax;
    for (const auto& tail : hvost) {
        Hvost* t = tail.TryGet();
        if (!t) continue;
        if (t->animationController) t->animationController->AnimationSpeed(tailSpeed);
        t->SetEmis(tailSpeed);
    }
    if (body && body->animator) body->animator->SetInteger("Rotation", uglSpeed);

    float acceleratorSpeed = 0.0f;
    if (speedKoef > kFastAccelerator && moveForvard) {
        // tempKoef holds the speed last sent to the accelerators, and an unchanged speed returns
        // early. Work that must happen on every call therefore belongs above this block.
        if (tempKoef == speedKoef) return;
        acceleratorSpeed = speedKoef;
    } else if (tempKoef == 0.0f) {
        return;
    }
    tempKoef = acceleratorSpeed;
    for (const auto& accelerator : usk)
        if (uskoritel* a = accelerator.TryGet(); a && a->animationController)
            a->animationController->AnimationSpeed(acceleratorSpeed);
}

float MoveBase::ThrustFactor() const {
    // A zero stamp means that no slowdown has been recorded, so thrust is full.
    if (timeLastDecreaseSpeed == 0) return 1.0f;
    // Unsigned difference: right across the millisecond counter's wrap.
    const std::uint32_t since = MyFramework::MyTime::milliseconds.load() - timeLastDecreaseSpeed;
    // With a stamp 16 ms before the wrap and the counter at 16 after it, the difference is 32, so
    // the slowdown still holds if kSlowMilliseconds is larger.
    return since < kSlowMilliseconds ? kSlowedThrust : 1.0f;
}

// Returns true only when the body was driven in this step; a dead owner, a missing body, no
// command or a strength of 0.01 or less gives false.
bool MoveBase::Swim() {
    if (!OwnerAlive() || speedKoef <= 0.01f || !move) return false;
    engine::Rigidbody2D* body = Body();
    if (!body) return false;
    if (moveForvard) {
        if (moveOrNo) body->AddForce(vSpeed * ThrustFactor());
        const float w = body->AngularVelocity();
        // Closes part of the gap to the wanted turn rate in each step: with a step of 0.02 s that
        // is 8 * 0.02 = 0.16 of it. The clamp prevents overshoot with long steps.
        body->SetAngularVelocity(w + (cellRotationSpeed - w) * Clamp01(8.0f * PhysicsStepSeconds()));
    } else {
        body->AddTorque(totalUglSpeed);
    }
    return true;
}

void MoveBase::StopPer() {
    if (!spec || spec->multiplayer || spec->isDead()) return;
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    const glm::vec3 up = GetObject().transform.Up();
    // The stroke uses the strength left by the last SpeedKoefConfig and pushes along the
    // creature's own up axis, the direction it swims in.
    body->AddForce(glm::vec2(up.x, up.y) * totalSpeedUsk);
}

void MoveBase::ApplyServerState(std::int16_t turn, std::int16_t strength) {
    uglSpeed = turn;
    // The mode is derived from the turn: zero means swimming straight ahead, which Animation
    // requires before it runs the accelerators.
    moveForvard = turn == 0;
    speedKoef = float(strength) * kServerStrength;
}

void MoveBase::FetchColliders() {
    // The list is kept between visibility changes and refilled by Visible and Invisible only when
    // empty, so a collider added later is not switched until this runs again.
    cols.clear();
    for (auto& collider : GetObject().GetComponentsInChildren<engine::Collider2D>()) cols.push_back(collider);
}

void MoveBase::SetColliders(bool enabled) {
    // Triggers are left alone, so trigger zones are not switched off along with the solid shapes.
    for (const auto& ref : cols)
        if (engine::Collider2D* collider = ref.TryGet(); collider && !collider->IsTrigger()) collider->SetEnabled(enabled);
}

void MoveBase::Visible() {
    visible = true;
    if (cols.empty()) FetchColliders();
    SetColliders(true);
    for (const auto& accelerator : usk)
        if (uskoritel* a = accelerator.TryGet()) a->Active();
    const bool match = spec && spec->multiplayer;
    if (spec) spec->visible = true;
    if (engine::Rigidbody2D* body = Body())
        body->SetInterpolation(match ? engine::Interpolation2D::None : engine::Interpolation2D::Interpolate);
    if (auto composite = GetObject().GetComponent<engine::CompositeCollider2D>()) composite->SetEnabled(true);
}

void MoveBase::Invisible() {
    visible = false;
    if (cols.empty()) FetchColliders();
    // Nobody ever watches the room server's creatures, yet their bodies are what mouths, darts
    // and discharges meet there: they keep colliding.
    if (!spec || !spec->onRoomServer) SetColliders(false);
    for (const auto& tail : hvost)
        if (Hvost* t = tail.TryGet()) t->SetEmis(0.0f);
    for (const auto& accelerator : usk)
        if (uskoritel* a = accelerator.TryGet()) a->Deactive();
    // Must come before the loop over the mouths, since BiteWhileHidden returns at once while its
    // owner still counts as visible.
    if (spec) spec->visible = false;
    // A mouth that took its prey while the creature was still in view bites on unseen.
    for (const auto& mouth : GetObject().GetComponentsInChildren<RotActive>())
        if (RotActive* m = mouth.TryGet()) m->BiteWhileHidden();
    // Body() returns null without a spec, so spec can be read inside this condition.
    if (engine::Rigidbody2D* body = Body())
        if (!spec->menu) body->SetInterpolation(engine::Interpolation2D::None);
    if (auto composite = GetObject().GetComponent<engine::CompositeCollider2D>()) composite->SetEnabled(false);
}

}  // namespace vantrel
