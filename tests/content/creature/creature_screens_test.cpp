#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "content/scenes/water_stage.h"
#include "creature/scene/display_creature.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace vantrel::content {
namespace {

using testing_render::AverageOf;
using testing_render::BrightnessOf;

/// Drifts a creature along a slow wavy path and turns it with its heading, as it swims.
class Drift : public engine::Component {
public:
    glm::vec3 start{0.0f};
    float phase = 0.0f;
    void OnFrame() override {
        float t = float(GetWorld().Time().Time()) + phase;
        GetObject().transform.SetLocalPosition(start + glm::vec3(0.25f * std::sin(t * 0.7f), 0.2f * std::sin(t * 1.3f), 0));
        GetObject().transform.SetLocalEulerAngles({0, 0, 8.0f * std::sin(t * 0.9f)});
    }
};

class CreatureScreens : public engine_test::RuntimeFixture {
protected:
    CreatureScreens() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(true);
    }

    engine::Object& Swimmer(Creature record, glm::vec3 at, float phase) {
        engine::Object* creature = AssembleCreature(world(), record, at);
        EXPECT_NE(creature, nullptr);
        Drift& drift = creature->AddComponent<Drift>();
        drift.start = at;
        drift.phase = phase;
        return *creature;
    }

    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(CreatureScreens, TheDefaultAndThreeDesignedCreaturesSwimOnTheWater) {
    BuildWaterStage(world(), PondWater(), 3u);
    // The starting creature of an empty slot: the default body, no parts yet.
    Swimmer(Creature(TeloParameters::Default(), {}, StatisticsCreature{}, "Default", 1, false), {-6.3f, 0.3f, 0}, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const Creature design = DesignedCreature(i);
        int instances = 0;  // a mirrored part is built twice
        for (const auto& part : design.chast) instances += part.hasMirror == ChastParameters::Mirror::Mirror ? 2 : 1;
        EXPECT_EQ(instances, 20) << "design " << i;
        Swimmer(design, {-2.1f + 4.2f * float(i), 0.0f, 0}, 1.7f * float(i + 1));
    }
    Frames(40);
    platform::Image shot = engine::RenderSystem::Screenshot(*renderer, 1280, 720, float(runtime.Time().Time()));
    testing_render::SaveScreenshot(shot, "creatures-swimming-1280x720");
    // Each creature stands out of the water around it: the bodies' colours are their own.
    glm::vec4 water = AverageOf(shot, {0.0f, 0.0f, 1.0f, 0.06f});
    glm::vec4 coral = AverageOf(shot, {0.41f, 0.47f, 0.03f, 0.06f});
    EXPECT_GT(coral.r, water.r + 0.2f) << "the coral hunter";
    glm::vec4 plain = AverageOf(shot, {0.135f, 0.44f, 0.03f, 0.06f});
    EXPECT_GT(std::fabs(plain.g - water.g) + std::fabs(plain.r - water.r), 0.1f) << "the default creature";
    EXPECT_GT(BrightnessOf(shot, {0, 0, 1, 1}), 0.2f);
}

}  // namespace
}  // namespace vantrel::content
