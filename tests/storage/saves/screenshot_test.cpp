/*
 * Renders a small scene through the Screenshot component and checks the resulting pixels, the
 * reuse of the render target and the release of pictures. The fixture places a red square on the
 * creature layer and a green one on the default layer, so the colours in a picture tell which
 * layers were drawn. Screenshot keeps its pictures and target in static members, which outlive a
 * single capture and are checked directly.
 */
#include "storage/saves/screenshot.h"

#include "storage/saves/share_image.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_check.h"
#include "engine/render/shader.h"
#include "framework/core/layer_masks.h"
#include "support/runtime_fixture.h"

#include <fstream>

namespace vantrel {
namespace {

using MyFramework::LayerMasks;

/// A scene with a main camera over a dark background, a red square on the creature layer on
/// the left and a green one on the default layer on the right, and a board object.
class ScreenshotTest : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        testing_render::OffscreenWindow();
        engine::Object& cameraObject = world().CreateObject("Main Camera");
        cameraObject.transform.SetPosition({0, 0, -10});
        main = &cameraObject.AddComponent<engine::Camera>();
        // With size 1 a square picture spans x from -1 to 1. The red square covers -0.9 to -0.1,
        // or 5 to 45 percent of the width, and the green one 55 to 95 percent. The strip between
        // them shows the background.
        main->orthographicSize = 1.0f;
        main->backgroundColour = {0.1f, 0.1f, 0.3f, 1.0f};
        Square("Creature", {-0.5f, 0}, {1, 0, 0, 1}, LayerMasks::kCreature);
        Square("Rock", {0.5f, 0}, {0, 1, 0, 1}, LayerMasks::kDefault);
        engine::Object& holder = world().CreateObject("Screenshot");
        shooter = &holder.AddComponent<Screenshot>();
        board = &world().CreateObject("Board");
        // Registers the board with the component, so captures can switch it and the tests can
        // watch its active state.
        shooter->board.push_back(board->SelfRef());
        Frames(1);
    }

    // The list is static, so pictures left in it would be counted by the next test.
    void TearDown() override { Screenshot::textures.clear(); }

    // Builds a square with sides of 0.8 from two triangles that share a diagonal. The colour sits
    // in the vertices and the material is unlit, so the picture shows it without shading and tests
    // can compare it closely.
    void Square(const char* name, glm::vec2 centre, glm::vec4 colour, int layer) {
        engine::Object& object = world().CreateObject(name);
        object.SetLayer(layer);
        object.transform.SetPosition({centre.x, centre.y, 0});
        auto corner = [&](float x, float y) { return engine::Vertex{{x, y, 0}, {0, 0, -1}, colour, {0, 0}}; };
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = std::make_shared<engine::Mesh>(
            std::vector<engine::Vertex>{corner(-0.4f, -0.4f), corner(-0.4f, 0.4f), corner(0.4f, 0.4f), corner(0.4f, -0.4f)},
            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        renderer.material = std::make_shared<engine::Material>(engine::Shader::Find("unlit"));
    }

    engine::Camera* main = nullptr;
    Screenshot* shooter = nullptr;
    engine::Object* board = nullptr;
};

TEST_F(ScreenshotTest, CapturesTheViewIntoAPictureAndAPngFile) {
    PictureRef picture = shooter->GetImage(128, 128, false, false, false, true);
    ASSERT_TRUE(picture);
    const platform::Image& image = picture->Pixels();
    ASSERT_EQ(image.width, 128);
    ASSERT_EQ(image.height, 128);
    using testing_render::ExpectRegionColour;
    ExpectRegionColour(image, {0.3f, 0.45f, 0.1f, 0.1f}, {1, 0, 0, 1}, 0.02f);      // the creature
    ExpectRegionColour(image, {0.7f, 0.45f, 0.1f, 0.1f}, {0, 1, 0, 1}, 0.02f);      // the rock
    ExpectRegionColour(image, {0.45f, 0.05f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.3f, 1}, 0.02f);  // the water
    EXPECT_EQ(Screenshot::textures.size(), 1u);
    // The target stays attached to the capture camera after the picture is taken, ready for the
    // next capture.
    EXPECT_EQ(Screenshot::texture0, shooter->screenshotCamera->targetTexture);
    EXPECT_FALSE(shooter->screenshotCamera->GetObject().ActiveInHierarchy()) << "the camera rests between captures";

    // Saved as the gallery names a creature's picture.
    const std::string name = "screenshot-" + ShareImage::ConverName("Пушистик 2!");
    const std::string path = testing_render::ScreenshotPath(name);
    testing_render::SaveScreenshot(image, name);
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file starts with a non-letter byte followed by the letters PNG, so the comparison
    // skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(ScreenshotTest, CreatureOnlyCaptureDrawsTheCreatureLayersAndLeavesTheBoardAlone) {
    // Switched off beforehand so that a capture touching the board would be noticed: the
    // creature-only one must leave it off.
    board->SetActive(false);
    PictureRef picture = shooter->GetImage(64, 64, false, true, false, true);
    ASSERT_TRUE(picture);
    testing_render::ExpectRegionColour(picture->Pixels(), {0.3f, 0.45f, 0.1f, 0.1f}, {1, 0, 0, 1}, 0.02f);
    // The rock stands at this spot, but its default layer is left out, so the background shows
    // through.
    testing_render::ExpectRegionColour(picture->Pixels(), {0.7f, 0.45f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.3f, 1}, 0.02f);
    EXPECT_FALSE(board->ActiveInHierarchy());

    shooter->GetImage(64, 64, false, false, false, true);
    EXPECT_TRUE(board->ActiveInHierarchy()) << "a full capture shows every board object afterwards";
}

TEST_F(ScreenshotTest, BoxWidensTheView) {
    PictureRef plain = shooter->GetImage(64, 64, false, false, false, true);
    PictureRef boxed = shooter->GetImage(64, 64, true, false, false, true);
    // The red square's right edge (x = -0.1) moves toward the middle when the view widens.
    auto redColumns = [](const platform::Image& image) {
        int count = 0;
        // Counts along the middle row, which crosses both squares. A threshold of 200 separates
        // the red square from the background, whose red is about 26 of 255.
        for (int x = 0; x < image.width; ++x) count += image.Pixel(x, image.height / 2)[0] > 200;
        return count;
    };
    EXPECT_LT(redColumns(boxed->Pixels()), redColumns(plain->Pixels()));
}

TEST_F(ScreenshotTest, TheTargetIsReusedWhileTheSizeStaysAndReplacedWhenItChanges) {
    shooter->GetImage(256, 256, false, false, false, true);
    // Holding the pointer keeps the old target alive, so a new one cannot land at the same address
    // and pass for it.
    std::shared_ptr<engine::RenderTexture> first = Screenshot::texture0;
    shooter->GetImage(256, 256, false, false, false, true);
    EXPECT_EQ(Screenshot::texture0, first);
    shooter->GetImage(512, 512, false, false, false, true);
    EXPECT_NE(Screenshot::texture0, first);
    EXPECT_EQ(Screenshot::texture0->Width(), 512);
}

TEST_F(ScreenshotTest, ReleasesAreNullSafeAndThePicturesGoWithTheComponent) {
    PictureRef kept = shooter->GetImage(32, 32, false, false, false, true);
    PictureRef released = shooter->GetImage(32, 32, false, false, false, true);
    Screenshot::DestroyTexture(released);
    // Releasing a picture twice, or an empty reference, must do no harm. The cast further down
    // selects the camera overload for a null pointer.
    Screenshot::DestroyTexture(released);
    Screenshot::DestroyTexture(PictureRef());
    Screenshot::DestroyTexture(static_cast<engine::Camera*>(nullptr));
    EXPECT_TRUE(released->Destroyed());
    EXPECT_EQ(Screenshot::textures.size(), 1u);

    // Destroys the component as well, so shooter must not be used after this line. The kept
    // reference stays valid and reports its picture as destroyed.
    world().DestroyImmediate(shooter->GetObject());
    EXPECT_TRUE(kept->Destroyed()) << "a panel's picture goes with the component";
    EXPECT_TRUE(Screenshot::textures.empty());
    EXPECT_EQ(Screenshot::screenshot, nullptr);
}

TEST_F(ScreenshotTest, NoCaptureWithoutAMainCamera) {
    // With its only camera disabled the scene has no main camera. GetImage then returns null and
    // leaves the board showing.
    main->SetEnabled(false);
    EXPECT_EQ(shooter->GetImage(32, 32, false, false, false, true), nullptr);
    EXPECT_TRUE(board->ActiveInHierarchy());
}

TEST(ScreenshotCanvas, ScaleFollowsTheAspect) {
    // 1280 / 720 is about 1.78, above 1.7, and the scale stays at 1. 1024 / 768 is about 1.33,
    // which gives roughly 0.78.
    EXPECT_FLOAT_EQ(Screenshot::GetCanvasScale(1280, 720), 1.0f);
    EXPECT_FLOAT_EQ(Screenshot::GetCanvasScale(1024, 768), (1024.0f / 768.0f) / 1.7f);
}

}  // namespace
}  // namespace vantrel
