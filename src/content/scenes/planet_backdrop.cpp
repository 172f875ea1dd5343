#include "content/scenes/planet_backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/core/layer_masks.h"
#include "platform/picture/image.h"
#include "world/background/decor_mob_contrl.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace vantrel::content {
namespace {

// --- The far plane -------------------------------------------------------------------------------

/// In front of the water backdrop, behind the floor (the main camera sees up to z 30).
constexpr float kFarPlaneDistance = 38.0f;
/// Its side at the main camera's standard size; it grows as the view widens with the player.
constexpr float kFarPlaneSide = 22.0f;
constexpr float kStandardViewSize = 5.0f;
/// How much of the far creature shows through the water.
constexpr float kFarOpacity = 0.45f;

/// The photographing camera: a square view a little larger than a creature at scale 1, seeing
/// only creatures, blurred once it has drawn.
constexpr float kPhotoViewSize = 4.0f;
constexpr float kPhotoBlur = 10.0f;
constexpr float kPhotoReach = 20.0f;

std::shared_ptr<engine::Mesh> Quad(float side) {
    std::vector<engine::Vertex> vertices(4);
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {corners[i].x * side, corners[i].y * side, 0.0f};
        vertices[i].normal = {0.0f, 0.0f, -1.0f};
        vertices[i].uv = corners[i] + 0.5f;
    }
    return std::make_shared<engine::Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
}

/// Keeps the far plane covering the view as the camera widens with the player's growth.
class FarPlaneFit : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    void OnLateFrame() override {
        const engine::Camera* lens = camera.TryGet();
        if (!lens) return;
        GetObject().transform.SetLocalScale(glm::vec3(lens->orthographicSize / kStandardViewSize));
    }
};

engine::MeshRenderer& AddFarPlane(engine::World& world, engine::Object& camera, glm::vec4 water) {
    engine::Object& plane = world.CreateObject("FarPlane", &camera);
    plane.transform.SetLocalPosition({0.0f, 0.0f, kFarPlaneDistance});
    auto& renderer = plane.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Quad(kFarPlaneSide);
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("far_plane"));
    material->renderQueue = engine::kQueueTransparent - 20;  // under the floor and everything that swims
    material->blend = engine::BlendMode::Alpha;
    material->depthWrite = false;
    material->cullBackFaces = false;
    material->SetColour("_Color", {water.r, water.g, water.b, kFarOpacity});
    material->SetVector("_MainTex_ST", {1.0f, 1.0f, 0.0f, 0.0f});
    renderer.material = material;
    plane.AddComponent<FarPlaneFit>().camera = camera.GetComponent<engine::Camera>();
    return renderer;
}

engine::Camera& AddPhotoCamera(engine::World& world) {
    engine::Object& object = world.CreateObject("PhotoCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kPhotoViewSize;
    camera.nearClip = 0.1f;
    camera.farClip = kPhotoReach;
    camera.backgroundColour = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.cullingMask = (1u << MyFramework::LayerMasks::kCreature) | (1u << MyFramework::LayerMasks::kPartCreature);
    camera.depth = -10.0f;  // drawn before the main camera, which shows its picture
    camera.blurRadius = kPhotoBlur;
    camera.renderOnRequest = true;
    return camera;
}

// --- The decor layers ----------------------------------------------------------------------------

/// A soft pale cell with a brighter rim and a nucleus: plankton out of focus.
std::shared_ptr<engine::Texture> CellTexture() {
    constexpr int kSide = 64;
    platform::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(kSide) * 2.0f - 1.0f;
            const float r = std::sqrt(p.x * p.x + p.y * p.y);
            const float body = std::clamp((1.0f - r) * 6.0f, 0.0f, 1.0f) * 0.35f;
            const float rim = std::exp(-std::pow((r - 0.82f) * 9.0f, 2.0f)) * 0.5f;
            const float core = std::exp(-std::pow((glm::length(p - glm::vec2(0.2f, 0.15f))) * 5.0f, 2.0f)) * 0.45f;
            std::uint8_t* px = image.Pixel(x, y);
            px[0] = px[1] = px[2] = 255;
            px[3] = std::uint8_t(std::clamp(body + rim + core, 0.0f, 1.0f) * 255.0f);
        }
    return std::make_shared<engine::Texture>(std::move(image));
}

/// Keeps a layer's pieces in a box around the view: a piece that falls behind comes round on
/// the other side, so a layer of a few pieces fills the water however far the player swims.
class DecorWrap : public engine::Component {
public:
    engine::Ref<engine::Object> view;
    float half = 20.0f;

    void OnLateFrame() override {
        const engine::Object* eye = view.TryGet();
        if (!eye) return;
        const glm::vec2 centre(eye->transform.Position());
        const float side = 2.0f * half;
        for (engine::Object* piece : GetObject().Children()) {
            glm::vec3 at = piece->transform.Position();
            glm::vec2 d = glm::vec2(at) - centre;
            d.x -= side * std::floor((d.x + half) / side);
            d.y -= side * std::floor((d.y + half) / side);
            piece->transform.SetPosition({centre + d, at.z});
        }
    }
};

engine::Object& AddLayer(engine::World& world, engine::Object& holder, const char* name, const engine::Ref<engine::Object>& view,
                         int pieces, glm::vec2 sizes, glm::vec4 colour, std::uint32_t seed) {
    engine::Object& layer = world.CreateObject(name, &holder);
    static const std::shared_ptr<engine::Texture> cell = CellTexture();
    std::minstd_rand draw(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    constexpr float kHalf = 20.0f;
    for (int i = 0; i < pieces; ++i) {
        engine::Object& piece = world.CreateObject("Cell", &layer);
        piece.transform.SetLocalPosition({(unit(draw) * 2.0f - 1.0f) * kHalf, (unit(draw) * 2.0f - 1.0f) * kHalf, 0.0f});
        piece.transform.SetLocalEulerAngles({0.0f, 0.0f, 360.0f * unit(draw)});
        const float size = sizes.x + (sizes.y - sizes.x) * unit(draw);
        auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
        sprite.sprite.texture = cell;
        sprite.sprite.size = {size, size * (0.8f + 0.4f * unit(draw))};
        sprite.colour = {colour.r, colour.g, colour.b, colour.a * (0.6f + 0.4f * unit(draw))};
    }
    auto& wrap = layer.AddComponent<DecorWrap>();
    wrap.view = view;
    wrap.half = kHalf;
    return layer;
}

}  // namespace

void BuildPlanetBackdrop(engine::World& world, const PlanetBackdropSetup& setup) {
    engine::Object& camera = *setup.camera;
    engine::MeshRenderer& far = AddFarPlane(world, camera, setup.water);
    engine::Camera& photo = AddPhotoCamera(world);

    // The layers hang under a holder that brings their depths (7 behind, -10 x scale in front)
    // into the play's range: the back one between the creatures and the floor, the front one
    // between the camera and the creatures.
    engine::Object& holder = world.CreateObject("Decor");
    holder.transform.SetLocalScale({1.0f, 1.0f, 0.4f});
    const glm::vec4 pale{0.85f, 0.97f, 0.95f, 0.22f};
    engine::Object& back = AddLayer(world, holder, "fonGr", setup.camera, 26, {0.6f, 1.6f}, pale, setup.seed);
    engine::Object& front = AddLayer(world, holder, "fonPered", setup.camera, 5, {2.5f, 4.5f}, {pale.r, pale.g, pale.b, 0.08f},
                                     setup.seed + 1u);

    auto& decor = camera.AddComponent<DecorMobContrl>();
    decor.fon = engine::Ref<engine::RendererComponent>(&far);
    decor.cam = engine::Ref<engine::Camera>(&photo);
    decor.mob = setup.creature;
    decor.fonGr = back.SelfRef();
    decor.fonPeredTrans = front.SelfRef();
    decor.koefGr = 0.85f;
    decor.koefGrPered = -0.25f;
}

}  // namespace vantrel::content
