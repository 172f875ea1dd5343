#include "engine/scene/transform.h"

#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kGimbalLimit = 0.9999995f;

float WrapDegrees(float degrees) {
    // Within a turn either way the remainder is the value itself (angles read from a rotation
    // always are), and that is the most common case by far.
    float wrapped = std::fabs(degrees) < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0.0f;  // -tiny + 360 rounds up to 360
    return wrapped;
}

glm::vec3 SafeDivide(glm::vec3 value, glm::vec3 by) {
    glm::vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = by[axis] != 0.0f ? value[axis] / by[axis] : 0.0f;
    return result;
}

}  // namespace

glm::quat EulerToRotation(glm::vec3 degrees) {
    glm::vec3 radians = glm::radians(degrees);
    glm::quat aboutY = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    glm::quat aboutX = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    glm::quat aboutZ = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return aboutY * aboutX * aboutZ;
}

glm::vec3 RotationToEuler(const glm::quat& rotation) {
    // With R = Ry * Rx * Rz, row 1 column 2 of R is -sin(x); glm stores matrices column first.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < kGimbalLimit) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

const Transform* Transform::ParentTransform() const {
    const Object* parent = owner_.Parent();
    return parent ? &parent->transform : nullptr;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    WorldChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    WorldChanged();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToRotation(degrees);
    WorldChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    WorldChanged();
}

namespace {

/// Counts changes to any transform; stamps tell which came after a matrix was kept.
std::uint64_t changeClock = 0;

}  // namespace

void Transform::WorldChanged() { changedAt_ = ++changeClock; }

std::uint64_t Transform::ChangeCount() { return changeClock; }

const glm::mat4& Transform::KeptLocalToWorld() const {
    if (keptAt_ != 0 && heldAt_ == changeClock) return localToWorld_;  // nothing anywhere changed since it was found to hold
    // The parent is brought up to date first; the kept matrix holds if neither this transform
    // nor the parent's matrix changed since it was made.
    const Transform* parent = ParentTransform();
    const glm::mat4* parentMatrix = parent ? &parent->KeptLocalToWorld() : nullptr;
    const bool holds = keptAt_ != 0 && changedAt_ <= keptAt_ && (!parent || parent->keptAt_ <= keptAt_);
    if (!holds) {
        if (localKeptAt_ == 0 || changedAt_ > localKeptAt_) {
            // Translation times rotation times scale, put together directly: the rotation's
            // columns scaled, and the position.
            local_ = glm::mat4_cast(localRotation_);
            for (int axis = 0; axis < 3; ++axis) local_[axis] *= localScale_[axis];
            local_[3] = glm::vec4(localPosition_, 1.0f);
            localKeptAt_ = changeClock;
        }
        localToWorld_ = parentMatrix ? *parentMatrix * local_ : local_;
        keptAt_ = changeClock;
    }
    heldAt_ = changeClock;
    return localToWorld_;
}

glm::mat4 Transform::LocalToWorld() const { return KeptLocalToWorld(); }

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? glm::vec3(parent->KeptLocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    WorldChanged();
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = ParentTransform();
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    WorldChanged();
}

void Transform::SetWorldPose(glm::vec3 position, const glm::quat& rotation, glm::vec3 scale) {
    const Transform* parent = ParentTransform();
    SetPosition(position);
    SetRotation(rotation);
    localScale_ = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
    WorldChanged();
}

void Transform::CopyLocal(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    WorldChanged();
}

}  // namespace engine
