#include "engine/render/renderer.h"

#include "engine/render/screen_check.h"

#include <glm/gtc/matrix_transform.hpp>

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
    list.AddMesh(square, *opaque, toLeftHalf, 0);
    renderer.Render(OrthographicCamera(), list, target.get(), 0, 0);
    Image image = ReadPixels(target.get(), 0, 0);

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
    Image pictures[2];
    int draws[2];
    for (int merged = 0; merged < 2; ++merged) {
        DrawList list;
        for (const glm::mat4& pose : poses) list.AddMesh(square, *opaque, pose, 0, 0, merged ? Merging::Allowed : Merging::Separate);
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
    Image image = ReadPixels(target.get(), 0, 0);
    testing_render::ExpectRegionColour(image, {0.1f, 0.1f, 0.3f, 0.3f}, {0, 1, 0, 1}, 0.01f);
    testing_render::ExpectRegionColour(image, {0.6f, 0.1f, 0.3f, 0.3f}, {0, 0, 0, 1}, 0.01f);
    testing_render::ExpectRegionColour(image, {0.1f, 0.6f, 0.3f, 0.3f}, {0, 0, 0, 1}, 0.01f);
}

}  // namespace
}  // namespace engine
