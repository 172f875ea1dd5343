/*
 * Ties a scene object to a Bullet rigid body. Enabling only enlists the component with the world;
 * the body itself is made later in Join, from the settings as they stand then. From there motion
 * flows both ways: TakeObjectChanges carries game edits of the transform into the body, and
 * TakeStepResult and OnLateFrame write poses back. Both directions rest on written_, the pose
 * physics last gave the object, so every write must go through WriteToObject. Leave undoes either
 * stage, enlisted or joined.
 */
#include "engine/physics3d/rigidbody3d.h"

#include "engine/physics3d/dynamics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <btBulletDynamicsCommon.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Sizes are raised to small minimums, so zero or negative settings still give a usable shape: a
// box side of 0 becomes a half extent of 0.005. The box is the fallthrough case, and std::get
// throws for any other type, so a new variant alternative needs its own branch above it.
std::unique_ptr<btCollisionShape> MakeShape(const BodyShape& shape) {
    if (const auto* capsule = std::get_if<CapsuleBody>(&shape))
        return std::make_unique<btCapsuleShape>(std::max(capsule->radius, 0.01f), std::max(capsule->height, 0.0f));
    if (const auto* sphere = std::get_if<SphereBody>(&shape))
        return std::make_unique<btSphereShape>(std::max(sphere->radius, 0.01f));
    const glm::vec3 half = glm::max(std::get<BoxBody>(shape).size * 0.5f, glm::vec3(0.005f));
    return std::make_unique<btBoxShape>(ToBullet(half));
}

/// The shape lives as long as its body.
struct BodyParts {
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace

// Defined here, like the destructor, because the header only forward-declares btRigidBody and
// unique_ptr needs the full type to delete it.
Rigidbody3D::Rigidbody3D() = default;

// Copies settings only. World, body, poses and pending forces keep their defaults, so the copy has
// to be enabled to get a body.
Rigidbody3D::Rigidbody3D(const Rigidbody3D& other)
    : Component(other),
      shape(other.shape),
      mass(other.mass),
      linearDrag(other.linearDrag),
      angularDrag(other.angularDrag),
      friction(other.friction),
      freezeRotation(other.freezeRotation),
      useGravity(other.useGravity),
      interpolate(other.interpolate) {}

Rigidbody3D::~Rigidbody3D() { Leave(); }

void Rigidbody3D::OnEnable() {
    if (body_ || world_ != nullptr) return;
    world_ = Physics3DWorld::Of(GetWorld());
    if (world_ == nullptr) {
        platform::LogWarning("physics3d", "no 3D simulation for the body of " + GetObject().Name());
        return;
    }
    world_->Enlist(*this);
}

void Rigidbody3D::Join() {
    if (body_ || world_ == nullptr) return;
    auto parts = std::make_shared<BodyParts>();
    parts->shape = MakeShape(shape);
    // Zero, negative and NaN masses all fail the comparison and become 0, which Bullet treats as a
    // static body.
    const float bodyMass = mass > 0.0f ? mass : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (bodyMass > 0.0f) parts->shape->calculateLocalInertia(bodyMass, inertia);
    const glm::vec3 position = GetObject().transform.Position();
    const glm::quat rotation = GetObject().transform.Rotation();
    btRigidBody::btRigidBodyConstructionInfo info(bodyMass, nullptr, parts->shape.get(), inertia);
    // Bullet takes quaternions as x, y, z, w, while the glm constructor in BodyPose takes w first.
    info.m_startWorldTransform = btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
    info.m_friction = friction;
    info.m_linearDamping = std::clamp(linearDrag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(angularDrag, 0.0f, 1.0f);
    body_ = std::make_unique<btRigidBody>(info);
    // The cast fixes which base pointer is stored: a void pointer must be turned back into exactly
    // Component*.
    body_->setUserPointer(static_cast<Component*>(this));
    if (freezeRotation) body_->setAngularFactor(btVector3(0, 0, 0));
    if (bodyMass > 0.0f) body_->setActivationState(DISABLE_DEACTIVATION);
    parts_ = parts;
    // All three poses start equal, so the first comparison sees no game move and blending has no
    // jump.
    written_ = stepFrom_ = stepTo_ = {position, rotation};
    world_->AddBody(*this);
    // Comes after body_ is set; otherwise SetVelocity would only store the value as pending again.
    if (pendingVelocity_) SetVelocity(*std::exchange(pendingVelocity_, std::nullopt));
}

void Rigidbody3D::Leave() {
    if (body_ && world_ != nullptr) world_->RemoveBody(*this);
    else if (world_ != nullptr) world_->Dismiss(*this);
    // The body holds a raw pointer to the shape in parts_, so it has to go first.
    body_.reset();
    parts_.reset();
    world_ = nullptr;
}

void Rigidbody3D::Rebuild() {
    if (!body_) return;
    // Leave clears world_, so it is kept aside here; Join can then run at once without enlisting
    // again.
    Physics3DWorld* world = world_;
    const glm::vec3 velocity = Velocity();
    Leave();
    world_ = world;
    Join();
    SetVelocity(velocity);
}
void Rigidbody3D::OnDisable() { Leave(); }
void Rigidbody3D::OnDestroyed() { Leave(); }

void Rigidbody3D::AddForce(glm::vec3 force) {
    // The forces are summed, so a single NaN would spoil the whole total.
    if (!Finite(force)) {
        platform::LogWarning("physics3d", "a force that is not a number was refused on " + GetObject().Name());
        return;
    }
    pendingForce_ += force;
}

glm::vec3 Rigidbody3D::Velocity() const { return body_ ? FromBullet(body_->getLinearVelocity()) : glm::vec3(0.0f); }

void Rigidbody3D::SetVelocity(glm::vec3 velocity) {
    if (!Finite(velocity)) {
        platform::LogWarning("physics3d", "a velocity that is not a number was refused on " + GetObject().Name());
        return;
    }
    if (!body_) {
        pendingVelocity_ = velocity;
        return;
    }
    body_->setLinearVelocity(ToBullet(velocity));
    body_->activate(true);
}

Rigidbody3D::Pose Rigidbody3D::BodyPose() const {
    const btTransform& transform = body_->getWorldTransform();
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

// Applies the difference from written_, not the absolute position. If physics wrote x = 2, the
// game sets 5 and the body is really at 2.4, the body goes to 5.4.
void Rigidbody3D::TakeObjectChanges() {
    if (!body_) return;
    const Transform& transform = GetObject().transform;
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 moved = position - written_.position;
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, so turns under about 0.16 degrees do not count.
    const bool turned = std::abs(glm::dot(rotation, written_.rotation)) < 0.999999f;
    if (moved == glm::vec3(0.0f) && !turned) return;
    if (!Finite(position)) {
        platform::LogWarning("physics3d", "a position that is not a number went back to the body of " + GetObject().Name());
        WriteToObject(written_);
        return;
    }
    // The body moves by what the game moved the object: the step's own motion is kept.
    btTransform pose = body_->getWorldTransform();
    pose.setOrigin(pose.getOrigin() + ToBullet(moved));
    // Both ends of the blend shift too, so a teleport shows at once instead of sliding across.
    stepFrom_.position += moved;
    stepTo_.position += moved;
    if (turned) {
        pose.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
        stepFrom_.rotation = stepTo_.rotation = rotation;
    }
    body_->setWorldTransform(pose);
    body_->activate(true);
    written_ = {position, rotation};
}

void Rigidbody3D::TakeStepResult() {
    stepTo_ = BodyPose();
    // With interpolation the object goes back to the start of the step, and OnLateFrame then moves
    // it towards stepTo_.
    WriteToObject(interpolate ? stepFrom_ : stepTo_);
}

void Rigidbody3D::WriteToObject(const Pose& pose) {
    Transform& transform = GetObject().transform;
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back rather than copied from pose, so that a value the transform alters on storing is
    // not mistaken for a game move.
    written_ = {transform.Position(), transform.Rotation()};
}

void Rigidbody3D::OnLateFrame() {
    if (!body_ || !interpolate) return;
    // Must run before the write below, which would overwrite what game code did this frame.
    TakeObjectChanges();
    const double step = GetWorld().Time().FixedStep();
    const double since = GetWorld().Time().Time() - world_->LastStepTime();
    // With a step of 0.1 s and 0.04 s passed, share is 0.4, so a body going from x = 2 to 3 is
    // drawn at 2.4. The clamp stops it running past stepTo_ when a step is late.
    const float share = step > 0.0 ? static_cast<float>(std::clamp(since / step, 0.0, 1.0)) : 1.0f;
    WriteToObject(
        {glm::mix(stepFrom_.position, stepTo_.position, share), glm::slerp(stepFrom_.rotation, stepTo_.rotation, share)});
}

}  // namespace engine
