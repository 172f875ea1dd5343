// A frame through the render system: the views it makes once, the draws it collects and the
// visibility it reports after drawing.
#include "engine/render/render_system.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_check.h"
#include "engine/render/shader.h"

#include "support/runtime_fixture.h"

namespace engine {
namespace {

/// Counts what its object is told, and may switch another renderer off when it becomes visible.
class Watcher : public Component {
public:
    int shown = 0;
    int hidden = 0;
    Ref<MeshRenderer> switchOff;

    void OnBecameVisible() override {
        ++shown;
        if (switchOff) switchOff->SetEnabled(false);
    }
    void OnBecameInvisible() override { ++hidden; }
};

/// A square `size` across facing a camera that looks along +z.
std::shared_ptr<Mesh> Square(glm::vec4 colour, float size = 1.0f) {
    const float h = size / 2.0f;
    auto corner = [&](float x, float y) { return Vertex{{x, y, 0}, {0, 0, -1}, colour, {0, 0}}; };
    return std::make_shared<Mesh>(std::vector<Vertex>{corner(-h, -h), corner(-h, h), corner(h, h), corner(h, -h)},
                                  std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

class RenderSystemFrame : public engine_test::RuntimeFixture {
protected:
    RenderSystemFrame() {
        Object& eye = world().CreateObject("Camera");
        eye.AddComponent<Camera>().backgroundColour = {0, 0, 0, 1};
        eye.transform.SetPosition({0, 0, -10});
    }

    MeshRenderer& SquareAt(Object& object, glm::vec3 position, glm::vec4 colour) {
        object.transform.SetPosition(position);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = Square(colour);
        renderer.material = std::make_shared<Material>(Shader::Find("unlit"));
        return renderer;
    }

    platform::Image Frame() { return RenderSystem::Screenshot(renderer, 160, 90, 0.0f); }

    platform::Window& window = testing_render::OffscreenWindow();  // the context, before the renderer
    Renderer renderer;
};

TEST_F(RenderSystemFrame, AMovedParentMovesTheChildsDrawInTheNextFrame) {
    Object& parent = world().CreateObject("Parent");
    Object& child = world().CreateObject("Child", &parent);
    SquareAt(child, {-4, 0, 0}, {1, 0, 0, 1});
    using testing_render::ExpectRegionColour;
    platform::Image before = Frame();
    ExpectRegionColour(before, {0.265f, 0.47f, 0.02f, 0.06f}, {1, 0, 0, 1}, 0.02f);  // on the left
    parent.transform.SetLocalPosition({8, 0, 0});
    platform::Image after = Frame();
    ExpectRegionColour(after, {0.265f, 0.47f, 0.02f, 0.06f}, {0, 0, 0, 1}, 0.02f);
    ExpectRegionColour(after, {0.715f, 0.47f, 0.02f, 0.06f}, {1, 0, 0, 1}, 0.02f);  // now on the right
}

TEST_F(RenderSystemFrame, VisibilityIsToldOncePerChangeAndACallbackMaySwitchARendererOff) {
    Object& watched = world().CreateObject("Watched");
    SquareAt(watched, {0, 0, 0}, {0, 1, 0, 1});
    Watcher& watcher = watched.AddComponent<Watcher>();
    Object& other = world().CreateObject("Other");
    watcher.switchOff = Ref<MeshRenderer>(&SquareAt(other, {-4, 0, 0}, {1, 0, 0, 1}));

    using testing_render::ExpectRegionColour;
    const testing_render::Region left{0.265f, 0.47f, 0.02f, 0.06f};
    ExpectRegionColour(Frame(), left, {1, 0, 0, 1}, 0.02f);  // drawn before the callback switched it off
    ExpectRegionColour(Frame(), left, {0, 0, 0, 1}, 0.02f);
    Frame();
    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(watcher.hidden, 0);

    watched.transform.SetPosition({0, 40, 0});  // out of view
    Frame();
    Frame();
    EXPECT_EQ(watcher.hidden, 1);
    watched.transform.SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(watcher.shown, 2);
    EXPECT_TRUE(watched.GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(RenderSystemFrame, TheBackdropAndWhatLiesOverTheSceneAreDrawnOnceForEveryCamera) {
    // A half see-through backdrop over black: drawn once it reads 0.5, twice 0.75, and wiped by a
    // second clear it reads 0. Over the red square lies a half see-through blue one, collected
    // after the scene is drawn: once it reads half red and half blue, twice a quarter red.
    Object& backdrop = world().CreateObject("Backdrop");
    auto& behind = backdrop.AddComponent<BackdropRenderer>();
    behind.mesh = Square({1, 1, 1, 0.5f}, 40.0f);  // drawn where it lies in the world: all over the view
    behind.material = std::make_shared<Material>(Shader::Find("unlit"));
    behind.material->renderQueue = kQueueBackground;
    behind.material->blend = BlendMode::Alpha;
    behind.material->depthWrite = false;
    Object& square = world().CreateObject("Square");
    SquareAt(square, {0, 0, 0}, {1, 0, 0, 1});
    Object& glass = world().CreateObject("Glass");
    MeshRenderer& over = SquareAt(glass, {0, 0, -1}, {0, 0, 1, 0.5f});
    over.material->renderQueue = kQueueTransparent;
    over.material->blend = BlendMode::Alpha;
    over.material->depthWrite = false;
    Object& second = world().CreateObject("Second camera");
    second.transform.SetPosition({0, 0, -10});
    Camera& camera = second.AddComponent<Camera>();
    camera.backgroundColour = {0, 0, 0, 1};
    camera.depth = 1.0f;
    camera.targetTexture = std::make_shared<RenderTexture>(160, 90);

    using testing_render::ExpectRegionColour;
    const testing_render::Region aside{0.1f, 0.1f, 0.05f, 0.05f}, centre{0.48f, 0.47f, 0.04f, 0.06f};
    for (int frame = 0; frame < 2; ++frame) {
        platform::Image window = Frame();
        ExpectRegionColour(window, aside, {0.5f, 0.5f, 0.5f, 1}, 0.03f);
        ExpectRegionColour(window, centre, {0.5f, 0, 0.5f, 1}, 0.03f);
        platform::Image texture = ReadPixels(camera.targetTexture.get(), 160, 90);
        ExpectRegionColour(texture, aside, {0.5f, 0.5f, 0.5f, 1}, 0.03f);
        ExpectRegionColour(texture, centre, {0.5f, 0, 0.5f, 1}, 0.03f);
    }
}

TEST_F(RenderSystemFrame, ACameraOnRequestDrawsIntoItsTextureOnlyInTheFrameItWasAskedFor) {
    // A red square in front of a camera that photographs: its texture holds no picture until
    // asked, takes the square then, and keeps that picture when the square
    // goes, until it is asked again.
    Object& square = world().CreateObject("Square");
    SquareAt(square, {40, 0, 0}, {1, 0, 0, 1});
    Object& photo = world().CreateObject("Photo camera");
    photo.transform.SetPosition({40, 0, -10});
    Camera& camera = photo.AddComponent<Camera>();
    camera.backgroundColour = {0, 0, 1, 1};
    camera.renderOnRequest = true;
    camera.depth = -1.0f;
    camera.targetTexture = std::make_shared<RenderTexture>(160, 90);

    using testing_render::ExpectRegionColour;
    const testing_render::Region centre{0.48f, 0.47f, 0.04f, 0.06f};
    Frame();
    EXPECT_LT(testing_render::AverageOf(ReadPixels(camera.targetTexture.get(), 160, 90), centre).r, 0.5f);
    camera.RenderOnce();
    EXPECT_TRUE(camera.DrawsThisFrame());
    Frame();
    EXPECT_FALSE(camera.DrawsThisFrame());
    ExpectRegionColour(ReadPixels(camera.targetTexture.get(), 160, 90), centre, {1, 0, 0, 1}, 0.03f);
    square.SetActive(false);
    Frame();
    ExpectRegionColour(ReadPixels(camera.targetTexture.get(), 160, 90), centre, {1, 0, 0, 1}, 0.03f);
    camera.RenderOnce();
    Frame();
    ExpectRegionColour(ReadPixels(camera.targetTexture.get(), 160, 90), centre, {0, 0, 1, 1}, 0.03f);
}

}  // namespace
}  // namespace engine
