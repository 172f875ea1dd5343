#include "engine/render/renderer.h"

#include "engine/render/gl.h"
#include "engine/render/screen_check.h"
#include "engine/render/sprite_outline.h"
#include "engine/render/sprite_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The software GL driver keeps a few allocations until the process ends; the leak check of the
// sanitizer build must not count them as this program's. (One definition per test program.)
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libLLVM\n"; }

namespace engine {
namespace {

using testing_render::OffscreenWindow;

std::vector<Vertex> Quad(glm::vec2 min, glm::vec2 max, glm::vec4 colour, float z = 0.0f) {
    auto corner = [&](float x, float y) { return Vertex{{x, y, z}, {0, 0, -1}, colour, {0, 0}}; };
    // Clockwise as seen from a camera looking along +z.
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::shared_ptr<Material> Unlit(BlendMode blend, int queue) {
    auto material = std::make_shared<Material>(Shader::Find("unlit"));
    material->blend = blend;
    material->renderQueue = queue;
    material->depthWrite = blend == BlendMode::Opaque;
    return material;
}

CameraView OrthographicCamera() {
    CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    camera.backgroundColour = {0, 0, 0, 1};
    return camera;
}

TEST(Renderer, DrawsKnownGeometryWithItsTransformAndBlend) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    auto blended = Unlit(BlendMode::Alpha, kQueueTransparent);

    // A unit square mesh moved by its matrix into the left half; a half-white quad over the top.
    Mesh square(Quad({0, 0}, {1, 1}, {1, 0, 0, 1}), {0, 1, 2, 0, 2, 3});
    glm::mat4 toLeftHalf = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-1, -1, 0)), glm::vec3(1, 2, 1));
    DrawList list;
    list.AddQuads(Quad({-1, 0}, {1, 1}, {1, 1, 1, 0.5f}, -1.0f), *blended, 0);
    list.AddMesh(square, *opaque, {.objectToWorld = toLeftHalf});
    renderer.Render(OrthographicCamera(), list, target.get(), 0, 0);
    platform::Image image = ReadPixels(target.get(), 0, 0);

    using testing_render::ExpectRegionColour;
    const float exact = 1.5f / 255.0f;
    ExpectRegionColour(image, {0.05f, 0.55f, 0.4f, 0.4f}, {1, 0, 0, 1}, exact);           // bottom left: red
    ExpectRegionColour(image, {0.55f, 0.55f, 0.4f, 0.4f}, {0, 0, 0, 1}, exact);           // bottom right: clear
    ExpectRegionColour(image, {0.05f, 0.05f, 0.4f, 0.4f}, {1, 0.5f, 0.5f, 1}, 2 * exact); // top left: red under white
    ExpectRegionColour(image, {0.55f, 0.05f, 0.4f, 0.4f}, {0.5f, 0.5f, 0.5f, 1}, 2 * exact);
    EXPECT_EQ(renderer.DrawCalls(), 2);
}

TEST(Renderer, MergedMeshesDrawTheSamePictureInOneDraw) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    Mesh square(Quad({0, 0}, {1, 1}, {0.2f, 0.8f, 0.4f, 1}), {0, 1, 2, 0, 2, 3});
    const glm::mat4 poses[] = {glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-1, -1, 0)), glm::vec3(0.5f, 1.5f, 1)),
                               glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0, 0)), 0.4f, glm::vec3(0, 0, 1))};
    platform::Image pictures[2];
    int draws[2];
    for (int merged = 0; merged < 2; ++merged) {
        DrawList list;
        for (const glm::mat4& pose : poses)
            list.AddMesh(square, *opaque, {.objectToWorld = pose, .merging = merged ? Merging::Allowed : Merging::Separate});
        renderer.ResetStatistics();
        renderer.Render(OrthographicCamera(), list, target.get(), 0, 0);
        draws[merged] = renderer.DrawCalls();
        pictures[merged] = ReadPixels(target.get(), 0, 0);
    }
    EXPECT_EQ(draws[0], 2);
    EXPECT_EQ(draws[1], 1);
    EXPECT_GT(testing_render::BrightnessOf(pictures[1], {0, 0, 1, 1}), 0.05f);
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].rgba.size(); ++i)
        differing += std::abs(int(pictures[0].rgba[i]) - int(pictures[1].rgba[i])) > 2;
    EXPECT_EQ(differing, 0);
}

TEST(Renderer, ASpriteDrawnOverItsOutlineLooksAsOverItsWholeRectangle) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(96, 96);
    // A soft disc off the picture's middle, drawn a little larger than its size, over grey.
    platform::Image disc(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float distance = glm::length(glm::vec2(float(x) - 36.0f, float(y) - 28.0f));
            disc.Set(x, y, {0.9f, 0.4f, 0.2f, std::clamp((22.0f - distance) / 3.0f, 0.0f, 1.0f)});
        }
    Sprite sprite{std::make_shared<Texture>(disc), {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec2(1.6f)};
    sprite.outline = VisibleOutline(disc);
    ASSERT_FALSE(sprite.outline.empty());
    auto material = DefaultSpriteMaterial(sprite.texture);
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    platform::Image pictures[2];
    for (int outlined = 0; outlined < 2; ++outlined) {
        std::vector<Vertex> vertices;
        const std::vector<SpriteCorners> quads = outlined ? QuadsOf(sprite, {true, false})
                                                          : std::vector{CornersOf(sprite, {true, false})};
        for (const SpriteCorners& quad : quads)
            for (int i = 0; i < 4; ++i)
                vertices.push_back(Vertex{{quad.position[i], 0.0f}, {0, 0, -1}, {1, 1, 1, 1}, quad.uv[i]});
        DrawList list;
        list.AddQuads(Quad({-1, -1}, {1, 1}, {0.3f, 0.3f, 0.3f, 1}, 1.0f), *opaque, 0);
        list.AddQuads(vertices, *material, 0);
        renderer.Render(OrthographicCamera(), list, target.get(), 0, 0);
        pictures[outlined] = ReadPixels(target.get(), 0, 0);
    }
    EXPECT_GT(testing_render::BrightnessOf(pictures[1], {0.3f, 0.3f, 0.4f, 0.4f}), 0.35f);  // the disc shows
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].rgba.size(); ++i)
        differing += std::abs(int(pictures[0].rgba[i]) - int(pictures[1].rgba[i])) > 2;
    EXPECT_EQ(differing, 0);
}

/// An egg with a colour running from red (-x) to blue (+x) along it, so a picture drawn turned or
/// mirrored the wrong way shows; `mirrored`: built mirrored across x, as a mirrored matrix shows it.
/// How a mesh's picture and the mesh drawn as it is agree: where both show (brighter than
/// `shown`, summed over rgb), where only one does, and their mean colour difference where both do.
struct Agreement {
    int both = 0;
    int byOne = 0;
    double meanDifference = 0.0;
};

Agreement Compare(const platform::Image& mesh, const platform::Image& picture, float shown) {
    Agreement agreement;
    double difference = 0.0;
    for (int y = 0; y < mesh.height; ++y)
        for (int x = 0; x < mesh.width; ++x) {
            glm::vec4 a = mesh.Get(x, y), b = picture.Get(x, y);
            bool inMesh = a.r + a.g + a.b > shown, inPicture = b.r + b.g + b.b > shown;
            if (inMesh != inPicture) ++agreement.byOne;
            if (!inMesh || !inPicture) continue;
            ++agreement.both;
            difference += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
        }
    if (agreement.both > 0) agreement.meanDifference = difference / agreement.both;
    return agreement;
}

std::unique_ptr<Mesh> Egg(bool mirrored = false) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const int rings = 12, around = 18;
    for (int r = 0; r <= rings; ++r) {
        float polar = 3.14159265f * float(r) / float(rings);
        for (int a = 0; a <= around; ++a) {
            float turn = 6.2831853f * float(a) / float(around);
            glm::vec3 p(std::cos(polar) * 0.36f * (1.0f + 0.25f * std::cos(polar)), std::sin(polar) * std::cos(turn) * 0.2f,
                        std::sin(polar) * std::sin(turn) * 0.2f);
            float along = p.x / 0.45f * 0.5f + 0.5f;
            if (mirrored) p.x = -p.x;
            vertices.push_back(Vertex{p, {0, 0, -1}, glm::vec4(1.0f - along, 0.3f, along, 1.0f), {along, 0.5f}});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int a = 0; a < around; ++a) {
            std::uint32_t i = std::uint32_t(r * (around + 1) + a), j = i + std::uint32_t(around + 1);
            for (std::uint32_t k : {i, i + 1, j + 1, i, j + 1, j}) indices.push_back(k);
            if (mirrored) {
                std::swap(indices[indices.size() - 1], indices[indices.size() - 2]);
                std::swap(indices[indices.size() - 4], indices[indices.size() - 5]);
            }
        }
    auto egg = std::make_unique<Mesh>(vertices, indices);
    egg->RecalculateNormals();
    return egg;
}

TEST(Renderer, ASmallMeshDrawnAsAPictureLooksLikeTheMeshTurnedMirroredOrNot) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(128, 128);
    Material lit(Shader::Find("creature"));
    lit.impostors = true;
    lit.SetColour("_Color", {1, 1, 1, 1});
    lit.SetColour("_PatternColor", {0, 0, 0, 0});
    lit.SetColour("_RimColor", {0.6f, 0.8f, 1.0f, 0.5f});
    lit.SetFloat("_Gloss", 0.8f);
    std::unique_ptr<Mesh> egg = Egg();
    std::unique_ptr<Mesh> mirroredEgg = Egg(true);
    struct Case {
        const char* what;
        glm::mat4 pose;
        bool mirrored;  ///< the mesh to compare with is the egg built mirrored, drawn turned only
        int bakes;      ///< new pictures (seen from the same side, a mirrored egg reuses the first)
    };
    const glm::mat4 still(1.0f);
    const glm::mat4 turned = glm::rotate(still, 0.7f, glm::vec3(0, 0, 1));
    const Case cases[] = {
        {"as it is", still, false, 1},
        {"turned and mirrored", glm::scale(turned, glm::vec3(-1, 1, 1)), true, 0},
        {"seen from above and aside", glm::rotate(glm::rotate(still, 0.5f, glm::vec3(1, 0, 0)), 0.35f, glm::vec3(0, 1, 0)), false, 1},
    };
    for (const Case& c : cases) {
        platform::Image pictures[2];
        int bakes = 0;
        for (int asPicture = 0; asPicture < 2; ++asPicture) {
            DrawList list;
            if (asPicture) list.AddMesh(*egg, lit, {.objectToWorld = c.pose, .merging = Merging::Allowed, .steadyShape = true});
            else list.AddMesh(c.mirrored ? *mirroredEgg : *egg, lit, {.objectToWorld = c.mirrored ? turned : c.pose});
            renderer.ResetStatistics();
            renderer.Render(OrthographicCamera(), list, target.get(), 0, 0);
            bakes = renderer.DrawCalls() - 1;
            pictures[asPicture] = ReadPixels(target.get(), 0, 0);
        }
        EXPECT_EQ(bakes, c.bakes) << c.what;
        // The same pixels covered (give or take the outline), in about the same colours.
        const Agreement covered = Compare(pictures[0], pictures[1], 0.05f);
        ASSERT_GT(covered.both, 600) << c.what;
        EXPECT_LT(covered.byOne, covered.both / 8) << c.what;  // the picture draws the outline smooth
        EXPECT_LT(covered.meanDifference, 0.04) << c.what;
        if (c.mirrored) testing_render::SaveScreenshot(pictures[1], "small-mesh-drawn-as-a-picture");
    }
}

TEST(Renderer, AGlowDrawnAsAPictureAddsTheSameLightAsItsMesh) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(128, 128);
    std::shared_ptr<Material> glow = Unlit(BlendMode::Additive, kQueueTransparent);
    glow->impostors = true;
    std::unique_ptr<Mesh> egg = Egg();
    for (Vertex& vertex : egg->EditVertices()) vertex.colour.a = 0.5f;  // half its colour is added
    CameraView camera = OrthographicCamera();
    camera.backgroundColour = {0.2f, 0.2f, 0.2f, 1};
    const glm::mat4 pose = glm::rotate(glm::mat4(1.0f), 0.4f, glm::vec3(0, 0, 1));
    platform::Image drawn[2];
    for (int asPicture = 0; asPicture < 2; ++asPicture) {
        DrawList list;
        list.AddMesh(*egg, *glow, {.objectToWorld = pose, .merging = Merging::Allowed, .steadyShape = asPicture == 1});
        renderer.ResetStatistics();
        renderer.Render(camera, list, target.get(), 0, 0);
        if (asPicture) {
            EXPECT_EQ(renderer.DrawCalls(), 2);  // baked, then drawn as one quad
        }
        drawn[asPicture] = ReadPixels(target.get(), 0, 0);
    }
    const Agreement lit = Compare(drawn[0], drawn[1], 0.65f);  // brighter than the grey around
    ASSERT_GT(lit.both, 600);
    EXPECT_LT(lit.byOne, lit.both / 8);
    EXPECT_LT(lit.meanDifference, 0.03);
    EXPECT_NEAR(drawn[1].Get(2, 2).r, 0.2f, 0.01f);  // nothing added outside it
}

// The water covers every pixel, so a soft backdrop may be shaded at half the width and height
// and stretched: the picture must stay that of the full resolution, fill exactly the camera's
// part of the target, and leave what the scene draws after it on top.
TEST(Renderer, ABackdropShadedAtHalfResolutionFillsItsViewAsAtFullResolution) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(96, 64);
    Material sky(Shader::Find("sky"));
    sky.renderQueue = kQueueBackground;
    sky.depthTest = false;
    sky.depthWrite = false;
    sky.SetColour("_HorizonColor", {0.9f, 0.6f, 0.3f, 1.0f});
    sky.SetColour("_ZenithColor", {0.1f, 0.3f, 0.9f, 1.0f});
    sky.SetFloat("_Horizon", -1.0f);  // below the view: the gradient has no kink in it
    Mesh screen({Vertex{{-1, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 0}}, Vertex{{-1, 3, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 2}},
                 Vertex{{3, -1, 0}, {0, 0, -1}, {1, 1, 1, 1}, {2, 0}}},
                {0, 1, 2});
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    Mesh square(Quad({-0.2f, -0.2f}, {0.2f, 0.2f}, {1, 0, 0, 1}), {0, 1, 2, 0, 2, 3});
    DrawList list;
    list.AddBackdrop(screen, sky, 0);
    list.AddMesh(square, *opaque, {});
    CameraView camera = OrthographicCamera();
    camera.viewportRect = {0.25f, 0.0f, 0.75f, 1.0f};  // the right three quarters

    auto draw = [&](float resolution) {
        sky.resolution = resolution;
        // What lies outside the camera's part must stay as it was: grey.
        target->BindForDrawing();
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.ResetStatistics();
        renderer.Render(camera, list, target.get(), 0, 0);
        return ReadPixels(target.get(), 0, 0);
    };
    const platform::Image full = draw(1.0f);
    const int fullDraws = renderer.DrawCalls();
    const platform::Image half = draw(0.5f);
    EXPECT_EQ(renderer.DrawCalls(), fullDraws + 1) << "shaded small, then stretched";

    int largest = 0;
    for (std::size_t i = 0; i < full.rgba.size(); ++i)
        largest = std::max(largest, std::abs(int(full.rgba[i]) - int(half.rgba[i])));
    EXPECT_LE(largest, 4) << "a soft gradient stretched from half the pixels reads as drawn at every pixel";
    using testing_render::ExpectRegionColour;
    ExpectRegionColour(half, {0.02f, 0.1f, 0.2f, 0.8f}, {0.5f, 0.5f, 0.5f, 1.0f}, 1.5f / 255.0f);  // left of the view
    ExpectRegionColour(half, {0.58f, 0.45f, 0.08f, 0.1f}, {1, 0, 0, 1}, 1.5f / 255.0f);            // the scene on top
}

// A slow backdrop (the menu's water) may be shaded only every few frames and copied over the
// view in between: the copy shows what the last shading drew, the scene still goes on top, and
// the next due frame shades again.
TEST(Renderer, AHeldBackdropIsShadedEveryFewFramesAndCopiedInBetween) {
    platform::Window& window = OffscreenWindow();
    const int width = window.Width(), height = window.Height();
    Renderer renderer;
    auto sky = Unlit(BlendMode::Opaque, kQueueBackground);
    sky->depthTest = false;
    sky->depthWrite = false;
    sky->SetFloat(kHoldFramesProperty, 3.0f);
    Mesh screen(Quad({-4.0f, -4.0f}, {4.0f, 4.0f}, {0, 0, 1, 1}, 1.0f), {0, 1, 2, 0, 2, 3});  // past the view's edges
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    Mesh square(Quad({-0.2f, -0.2f}, {0.2f, 0.2f}, {1, 0, 0, 1}), {0, 1, 2, 0, 2, 3});
    DrawList list;
    list.AddBackdrop(screen, *sky, 0);
    list.AddMesh(square, *opaque, {});

    auto frame = [&](glm::vec4 tint) {
        sky->SetColour("_Color", tint);
        renderer.BeginFrame();
        renderer.ResetStatistics();
        renderer.Render(OrthographicCamera(), list, nullptr, width, height);
        return ReadPixels(nullptr, width, height);
    };
    using testing_render::ExpectRegionColour;
    const testing_render::Region corner{0.02f, 0.02f, 0.1f, 0.1f};
    const platform::Image first = frame({1, 1, 1, 1});
    const int shadedDraws = renderer.DrawCalls();
    ExpectRegionColour(first, corner, {0, 0, 1, 1}, 1.5f / 255.0f);
    ExpectRegionColour(first, {0.45f, 0.45f, 0.1f, 0.1f}, {1, 0, 0, 1}, 1.5f / 255.0f);  // the scene on top
    for (int held = 0; held < 2; ++held) {
        const platform::Image copied = frame({0, 1, 0, 1});
        EXPECT_EQ(renderer.DrawCalls(), shadedDraws - 1) << "copied, not shaded";
        ExpectRegionColour(copied, corner, {0, 0, 1, 1}, 1.5f / 255.0f);
        ExpectRegionColour(copied, {0.45f, 0.45f, 0.1f, 0.1f}, {1, 0, 0, 1}, 1.5f / 255.0f);
    }
    const platform::Image again = frame({0, 1, 0, 1});
    EXPECT_EQ(renderer.DrawCalls(), shadedDraws);
    ExpectRegionColour(again, corner, {0, 0, 0, 1}, 1.5f / 255.0f);  // shaded anew: blue tinted green is black
}

// The window's depth is cleared only once a draw needs it, yet every draw sees it as cleared: a
// camera that clears the depth and lays only flat things over the frame leaves a later camera,
// which clears nothing, a cleared depth to draw into.
TEST(Renderer, AWindowsDepthClearedLateStillReadsAsClearedByTheDrawsAfterIt) {
    OffscreenWindow();
    Renderer renderer;
    constexpr int kWidth = 320, kHeight = 180;
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    auto flat = Unlit(BlendMode::Alpha, kQueueOverlay);
    flat->depthTest = false;
    auto behind = Unlit(BlendMode::Opaque, kQueueGeometry);
    Mesh nearSquare(Quad({-0.5f, -0.5f}, {0.5f, 0.5f}, {1, 0, 0, 1}, 0.0f), {0, 1, 2, 0, 2, 3});
    Mesh farSquare(Quad({-0.5f, -0.5f}, {0.5f, 0.5f}, {0, 1, 0, 1}, 5.0f), {0, 1, 2, 0, 2, 3});
    DrawList scene, overlay, later;
    scene.AddMesh(nearSquare, *opaque, {});
    overlay.AddQuads(Quad({-1.7f, 0.6f}, {-1.2f, 0.9f}, {1, 1, 1, 0.5f}), *flat, 0);
    later.AddMesh(farSquare, *behind, {});

    CameraView first = OrthographicCamera();
    CameraView depthOnly = OrthographicCamera();
    depthOnly.clear = ClearFlags::DepthOnly;
    CameraView nothing = OrthographicCamera();
    nothing.clear = ClearFlags::Nothing;
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        renderer.Render(first, scene, nullptr, kWidth, kHeight);
        renderer.Render(depthOnly, overlay, nullptr, kWidth, kHeight);
        renderer.Render(nothing, later, nullptr, kWidth, kHeight);
        const platform::Image image = ReadPixels(nullptr, kWidth, kHeight);
        testing_render::ExpectRegionColour(image, {0.45f, 0.45f, 0.1f, 0.1f}, {0, 1, 0, 1}, 1.5f / 255.0f);
        testing_render::ExpectRegionColour(image, {0.9f, 0.9f, 0.08f, 0.08f}, {0, 0, 0, 1}, 1.5f / 255.0f);
    }
}

TEST(Renderer, PerspectiveCameraLooksAlongPlusZWithYUp) {
    OffscreenWindow();
    Renderer renderer;
    auto target = std::make_shared<RenderTexture>(64, 64);
    auto opaque = Unlit(BlendMode::Opaque, kQueueGeometry);
    CameraView camera;
    camera.fieldOfView = 90.0f;  // at distance 10 the view spans y in [-10, 10]
    camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    DrawList list;
    list.AddQuads(Quad({-10, 0}, {0, 10}, {0, 1, 0, 1}), *opaque, 0);  // upper left quarter
    list.AddQuads(Quad({-10, 0}, {0, 10}, {0, 0, 1, 1}, -20.0f), *opaque, 0);  // behind the camera
    renderer.Render(camera, list, target.get(), 0, 0);
    platform::Image image = ReadPixels(target.get(), 0, 0);
    testing_render::ExpectRegionColour(image, {0.1f, 0.1f, 0.3f, 0.3f}, {0, 1, 0, 1}, 0.01f);
    testing_render::ExpectRegionColour(image, {0.6f, 0.1f, 0.3f, 0.3f}, {0, 0, 0, 1}, 0.01f);
    testing_render::ExpectRegionColour(image, {0.1f, 0.6f, 0.3f, 0.3f}, {0, 0, 0, 1}, 0.01f);
}

}  // namespace
}  // namespace engine
