/*
 * Renders the weapon effects over a water stage, saves each picture and compares the average
 * colour of small regions with plain water. The fixture prepares window, renderer, look and water;
 * the test then places live copies of the effect templates and takes two pictures, an early one
 * for the sparks and a later one for the poison. Regions are fractions of the picture, so moving
 * an object means moving its region too.
 */
#include "content/creature/parts/weapon_parts.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "content/scenes/water_stage.h"
#include "creature/combat/poison_cloud.h"
#include "creature/combat/specifications.h"
#include "creature/scene/display_creature.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

using testing_render::AverageOf;

class WeaponLook : public engine_test::RuntimeFixture {
protected:
    WeaponLook() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        InstallCreatureLook(true);
        BuildWaterStage(world(), PondWater(), 3u);
        // Effect templates are built under this inactive holder; only the copies made by Place are
        // switched on.
        holder.SetActive(false);
    }

    /// A live copy of an effect template at `at`, at the scale a part gives it.
    engine::Object& Place(engine::Object& effect, glm::vec2 at, float scale, engine::Object* parent = nullptr) {
        engine::Object& copy = world().Instantiate(effect, parent);
        copy.transform.SetPosition({at, -1});
        copy.transform.SetLocalScale(glm::vec3(scale));
        return copy;
    }

    platform::Image Shot(const char* name) {
        platform::Image shot = engine::RenderSystem::Screenshot(*renderer, 1280, 720, float(runtime.Time().Time()));
        testing_render::SaveScreenshot(shot, name);
        return shot;
    }

    // Held by pointer so the constructor body can make it after the window; a plain member would
    // be built before that body runs.
    std::unique_ptr<engine::Renderer> renderer;
    engine::Object& holder = world().CreateObject("Effects");
};

TEST_F(WeaponLook, TheSparksFlashBlueAndThePoisonHangsGreenOverTheWater) {
    // The weapon parts on the designed creatures, for people to look at beside the effects.
    Creature spiked = DesignedCreature(0);
    AssembleCreature(world(), spiked, {-5.5f, 0, 0});
    Creature charged = DesignedCreature(2);
    AssembleCreature(world(), charged, {5.5f, 0, 0});

    engine::Object& sparks = Place(BuildDischargeEffect(world(), &holder), {-2.5f, 0}, 5.0f);
    engine::Object& owner = world().CreateObject("Owner");
    owner.transform.SetPosition({2.5f, 0, 0});
    auto& spec = owner.AddComponent<Specifications>();
    spec.maxHp = spec.hp = 100;
    engine::Object& emitter = Place(BuildPoisonEmitter(world(), &holder), {2.5f, 0}, 1.0f, &owner);
    // Linked to the owner's statistics before the emitter is switched on below.
    emitter.GetComponent<Yad2>()->spec = engine::Ref<Specifications>(&spec);
    sparks.SetActive(true);
    emitter.SetActive(true);
    Frames(15);
    platform::Image flash = Shot("weapons-discharge-1280x720");
    const glm::vec4 water = AverageOf(flash, {0.02f, 0.02f, 0.2f, 0.2f});
    // World x of -2.5 lands at about 0.36 of the width, the middle of this region; 2.5 lands at
    // 0.64.
    const glm::vec4 spark = AverageOf(flash, {0.33f, 0.45f, 0.06f, 0.1f});
    EXPECT_GT(spark.r, water.r + 0.08f) << "a white-hot core the water never shows";
    EXPECT_GT(spark.r + spark.g + spark.b, water.r + water.g + water.b + 0.1f) << "brighter than the water";

    Frames(90);
    platform::Image haze = Shot("weapons-poison-1280x720");
    const glm::vec4 poison = AverageOf(haze, {0.61f, 0.42f, 0.06f, 0.16f});
    const glm::vec4 open = AverageOf(haze, {0.02f, 0.02f, 0.2f, 0.2f});
    // Green minus blue is compared, so a picture that is merely brighter in both channels does not
    // pass.
    EXPECT_GT(poison.g - poison.b, open.g - open.b + 0.08f) << "a green haze, never confused with the water";
}

}  // namespace
}  // namespace vantrel::content
