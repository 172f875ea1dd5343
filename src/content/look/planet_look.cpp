/*
 * Supplies the colours, materials and sprites of the space scene. The three sprite kinds are
 * painted pixel by pixel into one white picture whose alpha carries the shape, and Part cuts a
 * third out of it by uv. SpaceGlowMaterial holds that same texture, so the sprites and their
 * material must both go through SpaceTexture. The planet, cloud, air and sky materials are built
 * anew on each call, so each owner can colour its own.
 */
#include "content/look/planet_look.h"

#include "content/look/materials.h"
#include "world/universe/planet_sphere.h"

#include <algorithm>
#include <cmath>

namespace vantrel::content {
namespace {

constexpr int kGlowSize = 128;

std::shared_ptr<engine::Material> Opaque(const char* shader) {
    return std::make_shared<engine::Material>(engine::Shader::Find(shader));
}

// Additive light gives the same sum in either order, and with depth writes off one glow does not
// hide another behind it.
std::shared_ptr<engine::Material> Added(const char* shader) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    material->renderQueue = engine::kQueueTransparent;
    material->blend = engine::BlendMode::Additive;
    material->depthWrite = false;
    return material;
}

/// One picture holds the three space sprites side by side (star, glow, streak), so all of them
/// go out in one draw.
std::shared_ptr<engine::Texture> SpaceTexture() {
    static std::shared_ptr<engine::Texture> texture = [] {
        platform::Image image(kGlowSize * 3, kGlowSize);
        for (int y = 0; y < kGlowSize; ++y) {
            for (int x = 0; x < kGlowSize; ++x) {
                // Pixel centres are mapped to -1..1: x = 0 gives -0.992 and x = 127 gives 0.992,
                // so the middle of the shape falls between pixels.
                const float u = (float(x) + 0.5f) / kGlowSize * 2.0f - 1.0f;
                const float v = (float(y) + 0.5f) / kGlowSize * 2.0f - 1.0f;
                const float d = std::sqrt(u * u + v * v);
                // Star: a sharp core, a halo and two crossed rays.
                const float core = std::exp(-d * d * 90.0f);
                const float halo = std::exp(-d * 4.5f) * 0.55f;
                // The `u` term is brightest on the line u = 0, which makes the upright ray, and
                // the `v` term makes the level one; the last factors dim both away from the
                // centre.
                const float rays = (std::exp(-std::abs(u) * 40.0f) + std::exp(-std::abs(v) * 40.0f)) * std::exp(-d * 3.0f) *
                                   0.35f;
                // The second clamp is 1 up to d = 2/3 and falls to 0 at d = 1, so the halo and
                // rays end inside their third instead of being cut off at its border.
                const float star = std::clamp(core + halo + rays, 0.0f, 1.0f) * std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
                image.Set(x, y, {1.0f, 1.0f, 1.0f, star});
                // Glow: a soft round blob.
                const float blob = std::pow(std::clamp(1.0f - d, 0.0f, 1.0f), 2.2f);
                image.Set(x + kGlowSize, y, {1.0f, 1.0f, 1.0f, blob});
                // Streak: bright at the head (right), fading to the tail, thin across.
                const float along = (u + 1.0f) * 0.5f;
                // Halfway along, the cube leaves 0.125 of the brightness. The last clamp takes the
                // head from full at u = 0.875 to 0 at u = 1, so it does not end in a hard edge.
                const float streak = std::pow(along, 3.0f) * std::exp(-v * v * 60.0f) * std::clamp((1.0f - u) * 8.0f, 0.0f, 1.0f);
                image.Set(x + 2 * kGlowSize, y, {1.0f, 1.0f, 1.0f, std::clamp(streak, 0.0f, 1.0f)});
            }
        }
        return std::make_shared<engine::Texture>(std::move(image));
    }();
    return texture;
}

engine::Sprite Part(int index, glm::vec2 size) {
    engine::Sprite sprite;
    sprite.texture = SpaceTexture();
    const float third = 1.0f / 3.0f;
    // Index 1 spans u from 1/3 to 2/3; the indices must follow the order in which SpaceTexture
    // paints the thirds.
    sprite.uvRect = {third * float(index), 0.0f, third * float(index + 1), 1.0f};
    sprite.size = size;
    return sprite;
}

}  // namespace

std::vector<glm::vec4> PlanetPalette() {
    return {
        {0.25f, 0.60f, 0.74f, 1.0f},  // lagoon blue
        {0.28f, 0.70f, 0.55f, 1.0f},  // sea green
        {0.52f, 0.76f, 0.34f, 1.0f},  // moss
        {0.86f, 0.74f, 0.50f, 1.0f},  // sand
        {0.60f, 0.50f, 0.84f, 1.0f},  // lilac
        {0.88f, 0.56f, 0.46f, 1.0f},  // coral
        {0.36f, 0.74f, 0.80f, 1.0f},  // aqua
        {0.76f, 0.82f, 0.42f, 1.0f},  // lime
    };
}

SphereTest& AddPlanetColours(engine::Object& object) {
    SphereTest& sphere = object.AddComponent<SphereTest>();
    sphere.groundColor = PlanetPalette();
    return sphere;
}

std::shared_ptr<engine::Material> LivingPlanetMaterial() { return Opaque("planet"); }

std::shared_ptr<engine::Material> RockPlanetMaterial() {
    auto material = Opaque("planet_rock");
    material->SetColour("Color", {0.5f, 0.45f, 0.4f, 1.0f});
    return material;
}

std::shared_ptr<engine::Material> GasPlanetMaterial() { return Opaque("planet_gas"); }

std::shared_ptr<engine::Material> CloudMaterial() {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("planet_clouds"));
    material->renderQueue = engine::kQueueTransparent;
    material->blend = engine::BlendMode::Alpha;
    material->depthWrite = false;
    material->SetColour("_Color", glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    material->EnableKeyword("SIMPLE_ON");
    material->SetFloat("_SIMPLE_ON", 1.0f);
    return material;
}

std::shared_ptr<engine::Material> AirMaterial() {
    auto material = Added("planet_air");
    material->SetColour("_Color", {0.5f, 0.75f, 1.0f, 1.0f});
    return material;
}

std::shared_ptr<engine::Material> SpaceSkyMaterial() {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("space_sky"));
    material->renderQueue = engine::kQueueBackground;
    material->depthWrite = false;
    material->cullBackFaces = false;
    material->SetColour("_Color", {0.010f, 0.014f, 0.040f, 1.0f});
    material->SetColour("_Tint", {0.10f, 0.06f, 0.22f, 1.0f});
    return material;
}

std::shared_ptr<engine::Material> StarGlowMaterial(glm::vec4 colour, float core) {
    auto material = Added("star_glow");
    material->SetColour("_Color", colour);
    material->SetFloat("_Core", core);
    return material;
}

engine::Sprite StarSprite(float size) { return Part(0, {size, size}); }
engine::Sprite GlowSprite(float size) { return Part(1, {size, size}); }
engine::Sprite StreakSprite(float length) { return Part(2, {length, length * 0.12f}); }

std::shared_ptr<engine::Material> SpaceGlowMaterial() {
    // One instance for all callers, unlike the other materials here: a colour set on it changes
    // every sprite drawn with it.
    static std::shared_ptr<engine::Material> material = SpriteMaterial(SpaceTexture(), true);
    return material;
}

}  // namespace vantrel::content
