/*
 * Checks that LakeControl writes its wave vector into the material of the renderer it points to,
 * computed from the global MyTime clock, which the test sets by hand before each single frame.
 */
#include "world/prototype/lake.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "framework/core/my_time.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace prototype_test {
namespace {

class Lake : public engine_test::RuntimeFixture {};

TEST_F(Lake, TheWaveVectorFollowsTheGameClockOnTheSharedMaterial) {
    auto& lake = world().CreateObject("Lake");
    auto& renderer = lake.AddComponent<engine::MeshRenderer>();
    renderer.material = std::make_shared<engine::Material>(nullptr);
    auto& control = lake.AddComponent<vantrel::LakeControl>();
    control.rend = engine::Ref<engine::RendererComponent>(&renderer);
    control.vec = {0.3f, 0.7f, 0.0f, 0.0f};
    for (const float time : {0.0f, 1.5f, 4.0f}) {
        MyFramework::MyTime::time = time;
        Frames(1);
        // At time 1.5 this is about 0.00249; z carries twice the value and w the same value
        // shifted to swing around 2.
        const float s = std::sin(time) * 0.0025f;
        // A property that was never written becomes -1 in all parts, so the comparison fails
        // instead of reading an empty optional.
        const glm::vec4 wave = renderer.material->GetVector(vantrel::LakeControl::kWaveProperty).value_or(glm::vec4(-1));
        EXPECT_FLOAT_EQ(control.sin, s);
        EXPECT_EQ(wave, glm::vec4(0.3f, 0.7f, 2.0f * s, s + 2.0f)) << time;
    }
}

}  // namespace
}  // namespace prototype_test
