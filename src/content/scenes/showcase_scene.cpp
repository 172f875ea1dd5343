/*
 * Fills a world with a fixed display: shapes along the top, icons below them, a particle burst and
 * a panel near the bottom. BuildShowcaseScene lays the water stage first, because it has to change
 * the mask of the camera that stage returns; the helpers then add their objects independently of
 * one another. Place puts their objects at hand-picked coordinates and AddMesh gives the solid
 * ones a mesh and material. The one shared rule is kShowcaseBlurLayer: the beads live on it, the
 * panel's own camera draws just that layer, and the main camera leaves it out.
 */
#include "content/scenes/showcase_scene.h"

#include "content/look/icons.h"
#include "content/look/materials.h"
#include "content/meshes/lathe.h"
#include "content/meshes/tapered_sweep.h"
#include "content/scenes/water_stage.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace vantrel::content {
namespace {

engine::Object& Place(engine::World& world, const char* name, glm::vec3 position, float scale, float degrees = 0.0f) {
    engine::Object& object = world.CreateObject(name);
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalScale(glm::vec3(scale));
    object.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return object;
}

void AddMesh(engine::Object& object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
}

// The path sways sideways as a sine of amplitude length / curl while it climbs evenly to length.
// With length 1.8 and curl 3.0, x peaks at 0.6 about halfway up and is back near 0.08 at the tip.
// The floor of 0.01 keeps a curl of 0 from dividing by zero; the path is then a straight line.
std::shared_ptr<engine::Mesh> Curl(float length, float curl, float radius) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    const int rings = 24;
    for (int i = 0; i <= rings; ++i) {
        float t = float(i) / float(rings);
        float angle = t * curl;
        path.push_back({std::sin(angle) * length / std::max(curl, 0.01f), (1.0f - std::cos(angle)) * length / std::max(curl, 0.01f) * 0.0f + t * length, 0.0f});
        // The last radius is exactly 0, so the sweep ends in a point. Before that it tapers
        // towards 15 percent, and the sine scales the taper by 0.7 to 1.0: a radius of 0.32 starts
        // at 0.272.
        radii.push_back(i == rings ? 0.0f : radius * (1.0f - 0.85f * t) * (0.85f + 0.15f * std::sin(t * 9.0f)));
    }
    return TaperedSweep(path, radii, 16);
}

void AddShapeRow(engine::World& world) {
    const float y = 1.8f;
    struct LatheShape {
        float radius, height, bulge;
        SkinLook look;
    };
    const LatheShape lathes[] = {
        {0.55f, 1.5f, 0.3f, {{0.98f, 0.66f, 0.38f, 1}, {0.72f, 0.30f, 0.30f, 0.85f}, SkinPattern::Spots, 1u}},
        {0.42f, 1.7f, -0.5f, {{0.55f, 0.74f, 0.98f, 1}, {0.22f, 0.34f, 0.72f, 0.75f}, SkinPattern::Stripes, 2u}},
        {0.6f, 1.2f, 0.0f, {{0.86f, 0.56f, 0.92f, 1}, {0.48f, 0.28f, 0.62f, 0.8f}, SkinPattern::Net, 3u}},
        {0.5f, 1.4f, 0.7f, {{0.98f, 0.84f, 0.45f, 1}, {0.70f, 0.48f, 0.20f, 0.8f}, SkinPattern::Speckles, 4u}},
    };
    // One x runs through both loops. The lathes stand at -5.6, -4.0, -2.4 and -0.8, which leaves x
    // at 0.8, so the sweeps follow at 0.9, 2.25 and 3.6. An extra lathe would push the sweeps to
    // the right.
    float x = -5.6f;
    for (const LatheShape& shape : lathes) {
        engine::Object& object = Place(world, "Lathe", {x, y, 0.0f}, 1.0f, 0.0f);
        AddMesh(object, Lathe(RoundProfile(shape.radius, shape.height, shape.bulge, 20), 36), CreatureMaterial(shape.look));
        x += 1.6f;
    }
    const SkinLook tails[] = {
        {{0.42f, 0.82f, 0.62f, 1}, {0.16f, 0.46f, 0.36f, 0.8f}, SkinPattern::Stripes, 5u, 0.9f, 1.5f},
        {{0.95f, 0.50f, 0.48f, 1}, {0.60f, 0.22f, 0.25f, 0.8f}, SkinPattern::Spots, 6u, 0.9f, 1.5f},
        {{0.70f, 0.62f, 0.98f, 1}, {0.38f, 0.30f, 0.70f, 0.8f}, SkinPattern::Net, 7u, 0.9f, 1.5f},
    };
    float curls[] = {1.4f, 2.2f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        engine::Object& object = Place(world, "Sweep", {x + 0.1f, y - 0.8f, 0.0f}, 1.0f, -20.0f);
        AddMesh(object, Curl(1.8f, curls[i], 0.32f), CreatureMaterial(tails[i]));
        x += 1.35f;
    }
}

void AddIconRow(engine::World& world) {
    const char* names[] = {"leaf", "meat", "dna", "heart", "bubble"};
    float x = -3.6f;
    for (const char* name : names) {
        engine::Object& object = Place(world, name, {x, -1.1f, 0.0f}, 1.0f);
        object.AddComponent<engine::SpriteRenderer>().sprite = Icons().Get(name);
        x += 1.8f;
    }
}

void AddBurst(engine::World& world) {
    engine::Object& object = Place(world, "Burst", {-4.2f, -3.3f, -1.0f}, 1.0f);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.sprite = Icons().Get("glow");
    particles.material = SpriteMaterial(Icons().GetTexture(), false);
    auto& settings = particles.simulation.settings;
    settings.looping = false;
    settings.duration = 1.5f;
    // With no steady emission and no loop, the 60 particles released at time 0 are the whole
    // effect. Their longest life, 1.5, equals the duration.
    settings.emissionRate = 0.0f;
    settings.bursts = {{0.0f, 60}};
    settings.lifetime = {0.9f, 1.5f};
    settings.speed = {1.5f, 3.6f};
    settings.size = {0.12f, 0.32f};
    settings.drag = 1.8f;
    settings.colourOverLife = {{0.0f, {1.0f, 0.96f, 0.6f, 1.0f}}, {0.5f, {1.0f, 0.72f, 0.35f, 0.85f}}, {1.0f, {1.0f, 0.45f, 0.35f, 0.0f}}};
    settings.sizeOverLife = engine::Curve({{0.0f, 0.5f}, {0.25f, 1.0f}, {1.0f, 0.5f}});
}

/// A second camera draws a few beads into a small texture, blurs it, and a panel shows it.
void AddBlurredPanel(engine::World& world) {
    auto texture = std::make_shared<engine::RenderTexture>(256, 256);
    engine::Object& eye = Place(world, "Blur Camera", {40.0f, 0.0f, -10.0f}, 1.0f);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 1.5f;
    camera.cullingMask = 1u << kShowcaseBlurLayer;
    camera.targetTexture = texture;
    camera.blurRadius = 18.0f;
    camera.depth = -1.0f;
    camera.backgroundColour = {0.10f, 0.30f, 0.36f, 0.0f};
    const glm::vec4 beads[] = {{0.42f, 0.85f, 0.38f, 0.9f}, {0.9f, 0.32f, 0.28f, 0.9f}, {0.85f, 0.95f, 1.0f, 0.8f}};
    for (int i = 0; i < 3; ++i) {
        // The beads stand at x 39.1, 40.0 and 40.9, centred on the blur camera and far to the side
        // of the displayed rows.
        engine::Object& bead = Place(world, "Far bead", {40.0f + float(i - 1) * 0.9f, float(i % 2) * 0.6f - 0.3f, 0.0f}, 0.9f);
        bead.SetLayer(kShowcaseBlurLayer);
        AddMesh(bead, Lathe(RoundProfile(0.5f, 1.0f, 0.0f, 14), 24), GlossyMaterial(beads[i]));
    }
    engine::Object& panel = Place(world, "Blurred panel", {4.2f, -3.2f, 0.5f}, 1.0f);
    auto& sprite = panel.AddComponent<engine::SpriteRenderer>();
    sprite.sprite.texture = texture;
    sprite.sprite.size = {2.6f, 2.6f};
    sprite.flip.y = true;  // render textures are stored from the bottom row up
    sprite.colour = {1.0f, 1.0f, 1.0f, 0.9f};
}

}  // namespace

void BuildShowcaseScene(engine::World& world) {
    WaterStage stage = BuildWaterStage(world, PondWater(), 7u);
    // Clears just the blur layer's bit and keeps the rest of the mask as BuildWaterStage left it.
    stage.camera->GetComponent<engine::Camera>()->cullingMask &= ~(1u << kShowcaseBlurLayer);
    AddShapeRow(world);
    AddIconRow(world);
    AddBurst(world);
    AddBlurredPanel(world);
}

}  // namespace vantrel::content
