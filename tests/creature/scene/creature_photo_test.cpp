/*
 * Exercises the path from a creature record to a picture: a display creature is built, stops
 * moving, and an image of it goes to a callback. The fixture sets up a renderer and a camera with
 * settings a picture has to change, so the tests can see them put back. Results arrive while
 * frames run, so a test starts the work, steps frames and then looks at what the callback left.
 * The creatures share the world's catalogue and its pool of parts, and whether that catalogue has
 * already started decides how many frames the first creature needs.
 */
#include "creature/scene/creature_photo.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/body_skins.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/move_base.h"
#include "creature/parts/tail.h"
#include "creature/scene/creature_assembly_part_models.h"
#include "creature/scene/display_creature.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

#include <algorithm>

namespace vantrel {
namespace {

// Pictures stand 1000 units away from the camera on each axis (minus along z), then 10 units per
// number along x and 10 per row along y. From x = 5, number 1 gives 5 + 1000 + 10 = 1015. Number
// 257 is column 1 again but one row up, so y goes from 1006 to 1016. The remainder keeps its sign,
// so -1 lands at 995 in the first row.
TEST(CreaturePicture, PicturesAreTakenTenUnitsApartInRowsOf256) {
    glm::vec3 camera{5, 6, -10};
    EXPECT_EQ(PicturePlace(camera, 1), glm::vec3(1015, 1006, -1010));
    EXPECT_EQ(PicturePlace(camera, 257), glm::vec3(1015, 1016, -1010));
    EXPECT_EQ(PicturePlace(camera, -1), glm::vec3(995, 1006, -1010));
    // The counter starts at 1 and goes up by one per call, so these two lines hold only if nothing
    // drew a number before them.
    EXPECT_EQ(NextPictureNumber(), 1);
    EXPECT_EQ(NextPictureNumber(), 2);
}

class Pictures : public engine_test::RuntimeFixture {
protected:
    Pictures() {
        testing_render::OffscreenWindow();
        renderer = std::make_unique<engine::Renderer>();
        content::InstallCreatureLook(true);
        // The shooter captures the fixture and reads its renderer when the shot is taken, not
        // here, so it may be called only while the fixture lives.
        InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(*renderer, width, height, float(runtime.Time().Time()));
        });
        engine::Object& camera = world().CreateObject("Main Camera");
        camera.transform.SetLocalPosition({0, 0, -10});
        lens = &camera.AddComponent<engine::Camera>();
        // Perspective, a tilt and a coloured background all differ from what a flat picture on
        // white needs, so a camera that was not restored shows up in the later checks.
        lens->orthographic = false;
        lens->backgroundColour = {0.1f, 0.3f, 0.4f, 1};
        camera.transform.SetLocalEulerAngles({10, 20, 0});
    }

    // Returns the picture the callback received, or an empty image if it was not called in time.
    // The callback writes to a local by reference, so the three frames have to run before this
    // function returns.
    platform::Image Take(bool transparent) {
        platform::Image picture;
        EXPECT_TRUE(TakeImageCreature(
            world(), content::DesignedCreature(0), true, [&](const platform::Image& image) { picture = image; }, 256, 256, 2.3f,
            transparent));
        Frames(3);
        return picture;
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera* lens = nullptr;
};

TEST_F(Pictures, APictureOnWhiteAndOneOnTransparentAreReadBack) {
    platform::Image white = Take(false);
    ASSERT_EQ(white.width, 256);
    // The region is given in fractions of the picture: 0.08 of 256 is about 20 pixels each way, a
    // corner that the creature does not reach.
    testing_render::ExpectRegionColour(white, {0, 0, 0.08f, 0.08f}, {253 / 255.0f, 253 / 255.0f, 253 / 255.0f, 1}, 0.01f);
    platform::Image clear = Take(true);
    testing_render::SaveScreenshot(clear, "creature-picture-transparent");
    EXPECT_NEAR(testing_render::AverageOf(clear, {0, 0, 0.08f, 0.08f}).a, 0.0f, 0.01f);
    // The creature fills the middle, opaque and coloured (its coral body is warm).
    glm::vec4 middle = testing_render::AverageOf(clear, {0.45f, 0.45f, 0.1f, 0.1f});
    EXPECT_GT(middle.a, 0.95f);
    EXPECT_GT(middle.r, middle.b);
    // The camera is as it was: perspective, turned, with its own background and every layer.
    EXPECT_FALSE(lens->orthographic);
    EXPECT_NEAR(lens->GetObject().transform.Position().z, -10.0f, 1e-3f);
    EXPECT_NEAR(lens->GetObject().transform.EulerAngles().y, 20.0f, 1e-2f);
    EXPECT_EQ(lens->backgroundColour, glm::vec4(0.1f, 0.3f, 0.4f, 1));
    EXPECT_EQ(lens->cullingMask, 0xFFFFFFFFu);
    // The picture creatures are gone and their parts wait in the pool.
    EXPECT_FALSE(world().Find("Monstr_simple"));
    EXPECT_GT(ChastiTelaScene::Of(world()).PooledCount(32), 0u);
}

TEST_F(Pictures, TheScreensWidgetsStayOutOfThePictureAndOnTheScreen) {
    // A bright panel over the whole screen, as a screen's buttons and panels lie over the scene.
    engine::Object& canvasObject = world().CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    engine::Object& panel = world().CreateObject("Panel", &canvasObject);
    panel.AddComponent<engine::ui::RectTransform>().Fill(0.0f);
    panel.AddComponent<engine::ui::Image>().colour = {1.0f, 0.0f, 0.0f, 1.0f};
    Frames(1);
    platform::Image white = Take(false);
    // The red panel covers this corner too, so a canvas left drawing during the shot would turn it
    // red.
    testing_render::ExpectRegionColour(white, {0, 0, 0.08f, 0.08f}, {253 / 255.0f, 253 / 255.0f, 253 / 255.0f, 1}, 0.01f);
    EXPECT_TRUE(canvas.Enabled()) << "the widgets are back on the screen";
}

TEST_F(Pictures, AFailingConsumerStillRestoresTheCameraAndPoolsTheParts) {
    // The call itself succeeds, because the consumer runs in a later frame. Its exception has to
    // stay inside the picture code: if it escaped, Frames would throw and the checks below would
    // not run.
    EXPECT_TRUE(TakeImageCreature(
        world(), content::DesignedCreature(1), false, [](const platform::Image&) { throw std::runtime_error("full"); }, 64, 64,
        1.6f, true));
    Frames(3);
    EXPECT_FALSE(lens->orthographic);
    // The fixture leaves clear alone, so Colour is the value the camera had before the transparent
    // picture.
    EXPECT_EQ(lens->clear, engine::ClearFlags::Colour);
    EXPECT_FALSE(world().Find("Monstr_simple"));
    EXPECT_GT(ChastiTelaScene::Of(world()).PooledCount(18), 0u);
}

TEST_F(Pictures, TheScreensWidgetsStayOutOfThePictureAndShowAgainAfterIt) {
    engine::Object& screen = world().CreateObject("Canvas");
    auto& canvas = screen.AddComponent<engine::ui::Canvas>();
    engine::Object& cover = world().CreateObject("Cover", &screen);
    cover.AddComponent<engine::ui::RectTransform>().Fill();
    cover.AddComponent<engine::ui::Image>().colour = {1, 0, 0, 1};
    // Unlike in the panel test above, no frame runs between building the canvas and asking for the
    // picture, so a canvas that is still new has to be kept out as well.
    platform::Image picture = Take(false);
    ASSERT_EQ(picture.width, 256);
    testing_render::ExpectRegionColour(picture, {0, 0, 0.08f, 0.08f}, {253 / 255.0f, 253 / 255.0f, 253 / 255.0f, 1}, 0.01f);
    EXPECT_TRUE(canvas.Enabled());
    // The enabled flag alone does not show that the canvas is back in the list of renderer
    // components, so its address is looked up there.
    EXPECT_NE(std::find(engine::RendererComponent::All().begin(), engine::RendererComponent::All().end(), &canvas),
              engine::RendererComponent::All().end())
        << "the canvas draws again";
}

/// A stand-in for the creature's movement: the freeze destroys it.
class Movement : public engine::Component {};

TEST_F(Pictures, TheFreezeHandsOverAFrameLaterEvenWhenTheMovementIsAlreadyGone) {
    // Starting the catalogue first takes its extra frame out of the count: the callback is then
    // due in the second frame after the creature is built.
    ChastiTelaScene::Of(world());
    Frames(1);  // the scene's catalogue has started
    Creature record = content::DesignedCreature(2);
    int calls = 0;
    engine::Object* shown = InstantiateCreature(world(), record, false, {0, 0, 0}, [&] {
        ++calls;
        throw std::runtime_error("the caller's own trouble");
    }, false, nullptr);
    ASSERT_NE(shown, nullptr);
    SimpleCreature& simple = *shown->GetComponent<SimpleCreature>();
    Movement& movement = shown->AddComponent<Movement>();
    // The reference is pointed at a component that is destroyed on the next line, so the freeze
    // meets a target that is gone and must still go on to the callback.
    simple.move = engine::Ref<engine::Component>(&movement);
    world().DestroyImmediate(movement);  // gone before the freeze
    Frames(1);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(simple.Enabled());
    // The throw does not make the callback run again: two more frames leave the count at 1.
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Pictures, TheFreezeRemovesTheMovementAndSlowsTheTailsToAnIdleWave) {
    ChastiTelaScene::Of(world());
    Frames(1);
    Creature record = content::DesignedCreature(2);
    const auto& entries = ChastiTela::Current().objCube;
    const auto tail = std::find_if(entries.begin(), entries.end(), [](const Cube& c) { return c.typeDetal == TypeDetal::Хвост; });
    ASSERT_NE(tail, entries.end());
    // Part ids count from 1 while the entries count from 0, so the id is the index plus 1. The
    // assertion above matters because an absent tail would give an id one past the last part.
    record.chast.emplace_back(std::int32_t(tail - entries.begin()) + 1, glm::vec3(0.2f, -0.4f, 0.0f), glm::vec3(20, 90, 0), 1.0f,
                              10.0f, ChastParameters::Mirror::Mirror, 1, std::vector<MaterialCollectionKey>{});
    engine::Object* shown = InstantiateCreature(
        world(), record, false, {0, 0, 0}, [] {}, false, nullptr);
    ASSERT_NE(shown, nullptr);
    // The movement is still there straight after the build, which shows that it is the freeze,
    // within the next two frames, that takes it away.
    ASSERT_TRUE(shown->GetComponent<MoveBase>()) << "the creature template brings its movement";
    Frames(2);
    EXPECT_FALSE(shown->GetComponent<MoveBase>()) << "a display creature does not swim";
    auto tails = shown->GetComponentsInChildren<Hvost>(true);
    ASSERT_GE(tails.size(), 2u);
    // This loop would pass on an empty list, hence the check for at least two tails before it.
    for (auto& each : tails) {
        ASSERT_TRUE(each->animationController);
        const AnimationController& wave = *each->animationController;
        EXPECT_FLOAT_EQ(wave.Speed(), 0.1f);
    }
}

TEST_F(Pictures, DisplayCreaturesTakeNoPartInPhysicsAndTheFirstBeforeTheCatalogueStartsWaitsAFrameMore) {
    Creature record = content::DesignedCreature(1);
    int first = 0, second = 0;
    // Built before the catalogue has started, which costs this creature one frame: it is handed
    // over in the third frame, while the second creature, built after it, gets there in the
    // second.
    engine::Object* shown = InstantiateCreature(world(), record, false, {0, 0, 0}, [&] { ++first; }, false, nullptr);
    ASSERT_NE(shown, nullptr);
    auto body = shown->GetComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(body) << "the creature template swims with a 2D body";
    // Checked before a frame has run, so the body is already out of the simulation when the
    // creature is returned, not just after the freeze.
    EXPECT_FALSE(body->Simulated()) << "no physics for a display creature";
    ASSERT_NE(InstantiateCreature(world(), record, false, {5, 0, 0}, [&] { ++second; }, false, nullptr), nullptr);
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Frames(1);
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace vantrel
