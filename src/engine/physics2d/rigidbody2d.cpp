/*
 * Keeps a body's settings and hands them on to Box2D while the link holds a body. Setters store
 * their value first, so what is set before the body joins is not lost; type, mass and frozen
 * rotation go through the world's ApplyBodySettings, the others straight to the Box2D body. Forces
 * need a linked body, and move targets are only noted in the link. After the steps, OnLateFrame
 * draws an interpolated object between its last two poses through Blend and WritePose.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

#include <box2d/box2d.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <string>

namespace engine {
namespace {

// A value that is not a number would spread through the whole simulation: it is refused.
bool Refused(glm::vec2 value, const char* what) {
    // Infinities are refused along with NaN.
    if (std::isfinite(value.x) && std::isfinite(value.y)) return false;
    platform::LogWarning("physics2d", std::string("a body was given a ") + what + " that is not a number; it is ignored");
    return true;
}

// The zero beside the value is finite, so the value alone decides.
bool Refused(float value, const char* what) { return Refused(glm::vec2(value, 0.0f), what); }

}  // namespace

void Rigidbody2D::SetBodyType(BodyType2D type) {
    bodyType_ = type;
    if (link_->world != nullptr) link_->world->ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float mass) {
    // The negated comparison catches NaN, which is neither above nor below zero.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        platform::LogWarning("physics2d", "a body's mass must be above zero; the mass is kept");
        return;
    }
    mass_ = mass;
    if (link_->world != nullptr) link_->world->ApplyBodySettings(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    // Negative drag would speed the body up, so it becomes zero.
    linearDrag_ = std::max(drag, 0.0f);
    if (link_->body != nullptr) link_->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (link_->body != nullptr) link_->body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (link_->body != nullptr) link_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (link_->world != nullptr) link_->world->ApplyBodySettings(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (link_->body != nullptr) link_->body->SetEnabled(simulated);
}

glm::vec2 Rigidbody2D::Velocity() const {
    // The stored velocity is the last one set and does not follow contacts, forces or drag; once a
    // body is linked, Box2D has the true one.
    if (link_->body == nullptr) return velocity_;
    const b2Vec2 v = link_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (Refused(velocity, "velocity")) return;
    velocity_ = velocity;
    if (link_->body != nullptr) link_->body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return link_->body == nullptr ? angularVelocity_ : glm::degrees(link_->body->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refused(degreesPerSecond, "turning speed")) return;
    angularVelocity_ = degreesPerSecond;
    // Box2D counts in radians: 180 degrees a second go in as about 3.14.
    if (link_->body != nullptr) link_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::Position() const {
    if (link_->body == nullptr) return ProjectPose(GetObject().transform).position;
    const b2Vec2 p = link_->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    const float radians = link_->body == nullptr ? ProjectPose(GetObject().transform).angle : link_->body->GetAngle();
    return glm::degrees(radians);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given while no body is linked is dropped, not kept for later.
    if (Refused(force, "force") || link_->body == nullptr || bodyType_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // Changes the velocity at once by impulse over mass: 6 on a mass of 2 adds 3 units a
        // second. It stays out of stepForce, which would make it act as a lasting force.
        link_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        return;
    }
    link_->body->ApplyForceToCenter({force.x, force.y}, true);
    // Must take the same additions as Box2D's own sum above, or the two totals for the step drift
    // apart.
    link_->stepForce += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (Refused(torque, "torque") || link_->body == nullptr || bodyType_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) link_->body->ApplyAngularImpulse(torque, true);
    else {
        link_->body->ApplyTorque(torque, true);
        link_->stepTorque += torque;
    }
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    if (Refused(position, "position")) return;
    // Nothing moves yet, and a second call before the step replaces the first target. Position and
    // rotation have a flag each, so asking for one does not ask for the other.
    link_->moveTarget.position = position;
    link_->hasMoveTarget = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Refused(degrees, "rotation")) return;
    link_->moveTarget.angle = glm::radians(degrees);
    link_->hasRotationTarget = true;
}

void Rigidbody2D::OnEnable() {
    if (Physics2DWorld* world = Physics2DWorld::Of(GetWorld())) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Goes by the linked world rather than looking it up again, so a body that never joined has
    // nothing to leave.
    if (link_->world != nullptr) link_->world->RemoveBody(*this);
}

void Rigidbody2D::OnLateFrame() {
    if (interpolation_ != Interpolation2D::Interpolate || link_->world == nullptr) return;
    // Game code moved the object since the physics last wrote it: that move wins, and the
    // next step takes the body there.
    const Transform& transform = GetObject().transform;
    // The stamp is the cheap test, and the pose is projected only when it differs. A new stamp
    // with x, y and turn still within tolerance does not count as a move, and the blend goes on.
    if (transform.WorldStamp() != link_->writtenStamp && !ProjectPose(transform).Near(link_->written)) return;
    WritePose(Blend(link_->previous, link_->current, link_->world->InterpolationFactor()));
}

void Rigidbody2D::WritePose(const PlanarPose& pose) {
    ApplyPose(GetObject().transform, pose);
    // Read back instead of copying the given pose, since the transform may round it. Pose and
    // stamp are both taken after the write; an earlier stamp would make this write look like a
    // move by game code.
    link_->written = ProjectPose(GetObject().transform);
    link_->writtenStamp = GetObject().transform.WorldStamp();
}

PlanarPose Rigidbody2D::Blend(const PlanarPose& from, const PlanarPose& to, float alpha) {
    // From 350 to 10 degrees the turn is 20, so half way gives 360, the same as 0; a plain
    // difference of -340 would swing the object back through 180. The result may pass a full turn,
    // which PlanarPose::Near allows for.
    const float turn = std::remainder(to.angle - from.angle, 2.0f * glm::pi<float>());
    return {from.position + (to.position - from.position) * alpha, from.angle + turn * alpha};
}

}  // namespace engine
