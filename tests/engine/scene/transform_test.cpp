// Euler angles: applied z, x, y; read back in [0, 360); left-handed with y up.
#include "engine/scene/transform.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

namespace engine_test {
namespace {

// The angles pass through a quaternion, which keeps no count of whole turns: 720 reads back as 0,
// 370 as 10 and -90 as 270.
TEST(Transform, EulerAnglesReadBackInTheRange0To360) {
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{-90, 0, 0}, {270, 0, 0}}, {{0, -45, 0}, {0, 315, 0}},
        {{0, 0, 720}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}}, {{350, 370, -10}, {350, 10, 350}},
        {{45, 180, 0}, {45, 180, 0}},
    };
    for (const Case& c : cases) {
        glm::vec3 read = engine::RotationToEuler(engine::EulerToRotation(c.set));
        SCOPED_TRACE(testing::Message() << "set " << c.set.x << " " << c.set.y << " " << c.set.z);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0.0f);
            // The upper bound is strict, so a full turn has to read as 0 and not as 360.
            EXPECT_LT(read[axis], 360.0f);
            EXPECT_NEAR(read[axis], c.read[axis], 1e-3f);
        }
    }
}

TEST(Transform, EulerAnglesApplyZThenXThenY) {
    glm::quat zxy = engine::EulerToRotation({30, 60, 45});
    // Quaternion products act from right to left, so the 45 degrees about z come first, then 30
    // about x, then 60 about y.
    glm::quat byHand = glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 1, 0)) *
                       glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                       glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(zxy, byHand)), 1.0f, 1e-6f);
    // Left-handed, y up: a quarter turn about y takes forward (+z) to right (+x).
    glm::vec3 forward = engine::EulerToRotation({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(forward, glm::vec3(1, 0, 0), 1e-6f)));
}

// With x at 90 or -90 the y and z turns share one axis, so many angle triples give the same
// rotation. The test therefore compares rotations, not the angles read back.
TEST(Transform, StraightUpOrDownStillReadsTheSameRotation) {
    for (float x : {90.0f, -90.0f}) {
        glm::quat rotation = engine::EulerToRotation({x, 30, 20});
        glm::quat again = engine::EulerToRotation(engine::RotationToEuler(rotation));
        EXPECT_NEAR(std::abs(glm::dot(rotation, again)), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine_test
