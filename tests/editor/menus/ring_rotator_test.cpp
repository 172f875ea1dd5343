// Turning a ring by dragging round its centre.
#include "editor/menus/ring_rotator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrel::editor {
namespace {

TEST(RingRotator, ThePointerAngleIsMeasuredFromUpwardsAndGrowsAnticlockwise) {
    const glm::vec2 centre{400, 300};
    const float degree = 180.0f / (22.0f / 7.0f) / (180.0f / 3.14159265f);  // pi taken as 22/7
    struct Case {
        glm::vec2 pointer;
        float angle;
    } cases[] = {
        {{400, 400}, 0}, {{300, 300}, 90}, {{500, 300}, -90}, {{300, 400}, 45}, {{400, 200}, -180},
    };
    for (const Case& c : cases) EXPECT_NEAR(PointerAngle(c.pointer, centre), c.angle * degree, 0.2f) << c.angle;
    // On the centre itself the angle is still a number.
    EXPECT_FALSE(std::isnan(PointerAngle(centre, centre)));
}

}  // namespace
}  // namespace vantrel::editor
