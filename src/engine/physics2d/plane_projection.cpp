/*
 * Carries poses and maps between 3D transforms and the plane, and compares them within small
 * tolerances. ProjectPose reads the angle of an object; ApplyPose measures with that same function
 * and turns by the difference, so reading and writing agree on what the angle means.
 */
#include "engine/physics2d/plane_projection.h"

#include "engine/scene/transform.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float kPositionTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-4f;
constexpr float kLinearTolerance = 1e-4f;

float AngleDifference(float a, float b) {
    // The remainder lies within half a turn either way, so 3.14 and -3.14 radians differ by about
    // 0.003, not by 6.28.
    const float difference = std::remainder(a - b, 2.0f * glm::pi<float>());
    return std::fabs(difference);
}

bool NearVector(glm::vec2 a, glm::vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

bool PlanarPose::Near(const PlanarPose& other) const {
    return NearVector(position, other.position, kPositionTolerance) && AngleDifference(angle, other.angle) <= kAngleTolerance;
}

float PlanarAffine::LargestStretch() const {
    // The columns are the images of the unit axes: a scale of (2, 3) gives 3, however the object
    // is turned.
    return std::max(glm::length(linear[0]), glm::length(linear[1]));
}

bool PlanarAffine::Near(const PlanarAffine& other) const {
    return NearVector(linear[0], other.linear[0], kLinearTolerance) && NearVector(linear[1], other.linear[1], kLinearTolerance) &&
           NearVector(offset, other.offset, kPositionTolerance);
}

PlanarAffine PlanarAffine::FromPose(const PlanarPose& pose) {
    const float c = std::cos(pose.angle);
    const float s = std::sin(pose.angle);
    return {glm::mat2(c, s, -s, c), pose.position};
}

PlanarAffine PlanarAffine::FromMatrix(const glm::mat4& m) {
    return {glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]), glm::vec2(m[3][0], m[3][1])};
}

PlanarAffine PlanarAffine::Inverse() const {
    const glm::mat2 inverse = glm::inverse(linear);
    // Solves q = linear * p + offset for p. The determinant must not be zero: a map flattened onto
    // a line has no inverse.
    return {inverse, -(inverse * offset)};
}

PlanarPose ProjectPose(const Transform& transform) {
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 xAxis = rotation * glm::vec3(1, 0, 0);
    float angle = 0.0f;
    // Below a projected length of 0.001 the direction of the x axis is mostly rounding noise.
    if (xAxis.x * xAxis.x + xAxis.y * xAxis.y > 1e-6f) {
        angle = std::atan2(xAxis.y, xAxis.x);
    } else {
        // The x axis stands straight out of the plane: the y axis tells the turn instead.
        const glm::vec3 yAxis = rotation * glm::vec3(0, 1, 0);
        // A turn by a takes the y axis to (-sin a, cos a), so these arguments give a back: at 90
        // degrees the axis is (-1, 0) and atan2(1, 0) is 90 degrees.
        angle = std::atan2(-yAxis.x, yAxis.y);
    }
    return {glm::vec2(position), angle};
}

void ApplyPose(Transform& transform, const PlanarPose& pose) {
    const glm::vec3 position = transform.Position();
    transform.SetPosition({pose.position.x, pose.position.y, position.z});
    const float turn = pose.angle - ProjectPose(transform).angle;
    // A difference of whole turns counts as none, and the rotation is then left exactly as it was.
    if (std::fabs(std::remainder(turn, 2.0f * glm::pi<float>())) > 1e-7f)
        transform.SetRotation(glm::angleAxis(turn, glm::vec3(0, 0, 1)) * transform.Rotation());
}

}  // namespace engine
