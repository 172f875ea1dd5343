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

// --- The photograph and the floor, in the water's pass -------------------------------------------

/// The photograph's side in view heights: it widens with the view as the player grows.
constexpr float kPhotoSpan = 2.2f;
/// How much of the far creature shows through the water.
constexpr float kFarOpacity = 0.45f;
/// The floor's mesh: half its side in its own units (scaled by its object).
constexpr float kFloorHalf = 10.0f;

/// The photographing camera: a square view a little larger than a creature at scale 1, seeing
/// only creatures, blurred once it has drawn: as much as ten pixels of a screen-wide picture.
constexpr float kPhotoViewSize = 4.0f;
constexpr float kPhotoBlur = 10.0f / float(DecorMobContrl::kPhotoReduction);
constexpr float kPhotoReach = 20.0f;

std::shared_ptr<engine::Material> WaterMaterial(engine::Object& water) {
    auto backdrop = water.GetComponent<engine::BackdropRenderer>();
    return backdrop ? backdrop->material : nullptr;
}

/// Nothing shows of the photograph until the first one is taken.
std::shared_ptr<engine::Texture> NoPhotograph() {
    platform::Image clear(1, 1);
    std::uint8_t* px = clear.Pixel(0, 0);
    px[0] = px[1] = px[2] = px[3] = 0;
    return std::make_shared<engine::Texture>(std::move(clear));
}

void DrawPhotoInWater(engine::Material& water, glm::vec4 colour) {
    water.EnableKeyword("PHOTO");
    water.SetTexture("_PhotoTex", NoPhotograph());
    water.SetVector("_PhotoTex_ST", {1.0f, 1.0f, 0.0f, 0.0f});
    water.SetColour("_PhotoColor", {colour.r, colour.g, colour.b, kFarOpacity});
    water.SetVector("_PhotoSpan", {1.0f / kPhotoSpan, 0.0f, 0.0f, 0.0f});
}

/// Keeps the floor's span in the water equal to the floor's: the view's height over the floor's
/// side, as the camera widens with the player and the floor grows with it, each frame after the
/// view has moved. A floor that stays where it lies is also placed: where the view is over its
/// square.
class FloorInWater : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> floor;
    std::shared_ptr<engine::Material> water;
    bool staysPut = false;

    void OnLateFrame() override {
        const engine::Camera* lens = camera.TryGet();
        const engine::Object* ground = floor.TryGet();
        if (!lens || !ground || !water) return;
        const float side = 2.0f * kFloorHalf * ground->transform.LocalScale().x;
        if (!(side > 0.0f)) return;
        if (staysPut) {
            const glm::vec2 offset = glm::vec2(lens->GetObject().transform.Position() - ground->transform.Position()) / side;
            water->SetVector("_Scroll", {offset.x, offset.y, 0.0f, 0.0f});
        }
        water->SetVector("_FloorSpan", {2.0f * lens->orthographicSize / side, 0.0f, 0.0f, 0.0f});
    }
};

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

void DrawFloorInWater(engine::Object& floor, engine::Object& water) {
    auto renderer = floor.GetComponent<engine::MeshRenderer>();
    std::shared_ptr<engine::Material> material = WaterMaterial(water);
    if (!renderer || !renderer->material || !material) return;
    const engine::Material& look = *renderer->material;
    for (const char* texture : {"_MainTex", "_DecalTex", "_DecalTex2"}) material->SetTexture(texture, look.GetTexture(texture));
    for (const char* vector : {"_MainTex_ST", "_DecalTex_ST", "_DecalTex2_ST", "_LevelColor", "_Color", "_Scroll"})
        material->SetVector(vector, look.GetVector(vector).value_or(glm::vec4(1.0f, 1.0f, 0.0f, 0.0f)));
    material->SetVector("_FloorSpan", {0.0f, 0.0f, 0.0f, 0.0f});
    material->EnableKeyword("FLOOR");
    renderer->material = material;
    renderer->SetEnabled(false);
}

void DrawFixedFloorInWater(engine::Object& floor, engine::Object& water, engine::Object& camera) {
    DrawFloorInWater(floor, water);
    std::shared_ptr<engine::Material> material = WaterMaterial(water);
    if (!material) return;
    material->EnableKeyword("FLOOR_EDGE");
    auto& follow = camera.AddComponent<FloorInWater>();
    follow.camera = camera.GetComponent<engine::Camera>();
    follow.floor = floor.SelfRef();
    follow.water = material;
    follow.staysPut = true;
}

void BuildPlanetBackdrop(engine::World& world, const PlanetBackdropSetup& setup) {
    engine::Object& camera = *setup.camera;
    std::shared_ptr<engine::Material> water = setup.waterBackdrop ? WaterMaterial(*setup.waterBackdrop) : nullptr;
    if (water) {
        DrawPhotoInWater(*water, setup.water);
        water->resolution = kWaterResolution;
    }
    engine::Camera& photo = AddPhotoCamera(world);
    if (water && setup.floor) {
        auto& span = world.CreateObject("FloorSpan").AddComponent<FloorInWater>();
        span.camera = camera.GetComponent<engine::Camera>();
        span.floor = setup.floor;
        span.water = water;
    }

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
    if (setup.waterBackdrop)
        if (auto backdrop = setup.waterBackdrop->GetComponent<engine::BackdropRenderer>())
            decor.fon = engine::Ref<engine::RendererComponent>(backdrop.TryGet());
    decor.photoTexture = "_PhotoTex";
    decor.photoTiling = "_PhotoTex_ST";
    decor.cam = engine::Ref<engine::Camera>(&photo);
    decor.mob = setup.creature;
    decor.fonGr = back.SelfRef();
    decor.fonPeredTrans = front.SelfRef();
    decor.koefGr = 0.85f;
    decor.koefGrPered = -0.25f;
}

}  // namespace vantrel::content
