/*
 * Spins a planet's sphere and its clouds, and gives the sphere its look or its shape. `GenPlanet`
 * draws a look from the seed and `ApplyLook` puts it on materials; `Gen` instead reshapes the
 * mesh, with `Vidavl` raising or sinking one patch at a time and `TakeVertices` writing the result
 * back. The shape is always built from `vec0`, the vertices as first read, into `vec`, while
 * `high` sums the height given to each vertex. Starting angles and cloud speeds come from
 * `PlatformRandom`, outside the seeded draws.
 */
#include "world/universe/planet_sphere.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/core/checked_conversion.h"
#include "framework/core/platform_random.h"
#include "framework/core/random_generate.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vantrel {
namespace {

using MyFramework::PlatformRandom;
using MyFramework::RandomGenerate;

constexpr float kCloudTurnSpread = 10.0f;
constexpr float kRockSeeds = 12000.0f;
constexpr float kHotAirShade = 0.75f;
constexpr float kRockBand = 0.25f;
constexpr std::uint32_t kNoiseSeeds = 997;

glm::vec3 RandomTurn() {
    const float x = PlatformRandom::Value() * 360.0f;
    const float y = PlatformRandom::Value() * 360.0f;
    const float z = PlatformRandom::Value() * 360.0f;
    return {x, y, z};
}

float FrameTime() { return static_cast<float>(engine::Runtime::Current().Time().DeltaTime()); }

/// Every renderer of an object and its children.
std::vector<engine::Ref<engine::RendererComponent>> RenderersOf(engine::Object& object) {
    return object.GetComponentsInChildren<engine::RendererComponent>(true);
}

}  // namespace

void SphereTest::Init() {
    // The mesh is read only on the first call: `TakeVertices` later swaps in a reshaped mesh, and
    // reading that would make its dents part of the base shape. The clouds get a new angle and
    // speed on every call.
    if (!init) {
        ugl = glm::vec3(0.0f);
        ReadMesh();
    }
    init = true;
    if (cloud) {
        cloudEuler = RandomTurn();
        // Centred on zero so that clouds can drift either way: a value of 0.1 gives (0.1 - 0.5) *
        // 10 = -4 degrees a second.
        const float x = (PlatformRandom::Value() - 0.5f) * kCloudTurnSpread;
        const float y = (PlatformRandom::Value() - 0.5f) * kCloudTurnSpread;
        const float z = (PlatformRandom::Value() - 0.5f) * kCloudTurnSpread;
        cloudSpeed = {x, y, z};
    }
}

void SphereTest::ReadMesh() {
    vec0.clear();
    if (!meshF || !meshF->mesh) return;
    for (const auto& vertex : meshF->mesh->Vertices()) vec0.push_back(vertex.position);
}

void SphereTest::OnFrame() {
    const float dt = FrameTime();
    ugl.y += speedVr * dt * napr;
    GetObject().transform.SetLocalEulerAngles(ugl);
    if (cloud) {
        cloudEuler += cloudSpeed * dt;
        cloud->transform.SetLocalEulerAngles(cloudEuler);
    }
}

glm::vec4 SphereTest::GetColor() { return DrawPaletteColour(groundColor, cols); }

glm::vec4 SphereTest::GetColorNow() { return DrawColourNow(groundColor, cols); }

void SphereTest::ReloadAllColors() { cols = groundColor; }

void SphereTest::GenPlanet(std::int32_t planet) {
    seed = planet;
    Climate climate{frost, hot, gaz};
    // `DrawPlanetLook` works on a palette copy of its own; dropping this one makes the next
    // `GetColor` start from the full palette.
    cols.reset();
    PlanetLook look = DrawPlanetLook(planet, climate, groundColor, static_cast<bool>(cloud));
    ApplyLook(look);
}

void SphereTest::ApplyLook(const PlanetLook& look) {
    // The flags are copied back because `Gen` and `Vidavl` choose their ranges by them.
    frost = look.climate.frost;
    hot = look.climate.hot;
    gaz = look.climate.gaz;
    // Gas is tested first, so a hot gas giant takes the gas material. With no template the
    // renderer's material becomes empty and the settings below are skipped.
    const auto& chosen = gaz ? gazM : (frost || hot) ? rockM : planetM;
    std::shared_ptr<engine::Material> material;
    if (chosen) material = std::make_shared<engine::Material>(*chosen);
    if (rend) {
        rend->material = material;
        rend->GetObject().transform.SetLocalEulerAngles(gaz ? glm::vec3(0.0f) : RandomTurn());
    }
    // The shaders shift their noise by the seed, so that no two planets share their lands.
    const float noiseSeed = static_cast<float>(static_cast<std::uint32_t>(seed) % kNoiseSeeds);
    if (material) {
        // The unsigned remainder keeps this within 0..996 for negative seeds too: 2000 gives 6 and
        // -1 gives 965.
        material->SetFloat("_Seed", noiseSeed);
        if (gaz) {
            SetColorGaz(*material, look.main);
        } else if (hot || frost) {
            SetColorRock(*material, look.main);
            material->SetFloat("_Hot", hot ? 1.0f : 0.0f);
        } else {
            material->SetFloat("TerrainShape", static_cast<float>(look.terrainShape));
            SetColorPlanet(*material, look.water, look.sand, look.grass);
        }
    }
    const bool normal = !look.climate.Uninhabitable();
    // Clones share their template's materials: a planet's clouds and air get copies of their own.
    if (cloud && look.cloud) {
        for (auto& renderer : RenderersOf(*cloud)) {
            if (!renderer->material) continue;
            renderer->material = std::make_shared<engine::Material>(*renderer->material);
            renderer->material->SetColour("_Color", *look.cloud);
            renderer->material->SetFloat("_Seed", noiseSeed);
        }
    }
    if (meshRend) {
        // Set both ways, so a sphere that is given a second look gets this renderer back when it
        // becomes a normal planet.
        meshRend->SetEnabled(normal);
        if (meshRend->material && normal) {
            meshRend->material = std::make_shared<engine::Material>(*meshRend->material);
            meshRend->material->SetColour("_Color", look.water);
        }
    }
}

void SphereTest::SetColorPlanet(engine::Material& material, glm::vec4 colWater, glm::vec4 colSend, glm::vec4 colTrava) {
    water = {colWater.r, colWater.g, colWater.b, 1.0f};
    ground = {colSend.r, colSend.g, colSend.b, 1.0f};
    trava = {colTrava.r, colTrava.g, colTrava.b, 1.0f};
    material.SetColour("WaterColor", water);
    material.SetColour("SandColor", ground);
    material.SetColour("GrassColor", trava);
    // High ground is the sand darkened to three quarters: a channel of 0.8 becomes 0.6.
    const float r = ground.r * kHotAirShade;
    const float g = ground.g * kHotAirShade;
    const float b = ground.b * kHotAirShade;
    material.SetColour("HighGroundColor", {r, g, b, 1.0f});
}

void SphereTest::SetColorRock(engine::Material& material, glm::vec4 colour) {
    colour.a = 1.0f;
    material.SetColour("Color", colour);
    material.SetColour("_Color", colour);
}

void SphereTest::SetColorGaz(engine::Material& material, glm::vec4 colour) { SetColorRock(material, colour); }

void SphereTest::GenRock() {
    const float u = PlatformRandom::Value() * kRockSeeds;
    const std::int32_t rockSeed = MyFramework::TruncateToInt32(u);
    // Set before `Gen`, which picks the wider rock ranges when `hot` or `frost` is set.
    frost = false;
    hot = true;
    gaz = false;
    Gen(rockSeed);
    if (auto own = GetObject().GetComponent<engine::MeshRenderer>(); own && own->mesh) own->mesh->RecalculateNormals();
}

void SphereTest::Gen(std::int32_t planet) {
    seed = planet;
    RandomGenerate::SetSeed(planet);
    // Covers a call made before `Init`. If there is still no mesh, `count` is 0 and `Vidavl` turns
    // every patch away.
    if (vec0.empty()) ReadMesh();
    high.assign(vec0.size(), 0.0f);
    uvs.clear();
    if (meshF && meshF->mesh)
        for (const auto& vertex : meshF->mesh->Vertices()) uvs.push_back(vertex.uv);
    // Starting from the base shape keeps a second `Gen` from piling its patches on those of the
    // first.
    vec = vec0;
    const auto count = static_cast<std::int32_t>(vec0.size());
    const bool rock = hot || frost;
    // A gas giant's bands are its shader's; its mesh keeps its shape.
    if (!gaz) {
        for (int i = 0; i < maxDef; ++i) {
            const std::int32_t at = RandomGenerate::Range(0, count);
            // Rock gets wider patches and a wider height range: with `a0` = 1 and `a1` = 2 it
            // draws from 0.5..4 instead of 1..2.
            const float h = rock ? RandomGenerate::Range(a0 * 0.5f, a1 * 2.0f) : RandomGenerate::Range(a0, a1);
            Vidavl(at, rock ? r * 1.5f : r, h);
        }
    }
    TakeVertices();
}

void SphereTest::TakeVertices() {
    if (!meshF || !meshF->mesh || vec.size() != meshF->mesh->Vertices().size()) return;
    // A rock's dents are its own: the shape shared with the template stays whole.
    const auto& shared = meshF->mesh;
    meshF->mesh = std::make_shared<engine::Mesh>(shared->Vertices(), shared->Indices());
    auto& vertices = meshF->mesh->EditVertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position = vec[i];
    meshF->mesh->RecalculateNormals();
    auto& smoothed = meshF->mesh->EditVertices();
    // `dup` is a flat list of index pairs: {3, 40, 7, 52} gives vertices 3 and 40 one shared
    // normal, then 7 and 52. This has to follow `RecalculateNormals`, which would overwrite it. An
    // unpaired last entry is ignored.
    for (std::size_t p = 0; p + 1 < dup.size(); p += 2) {
        const auto a = static_cast<std::size_t>(dup[p]);
        const auto b = static_cast<std::size_t>(dup[p + 1]);
        if (a >= smoothed.size() || b >= smoothed.size()) continue;
        smoothed[a].normal = (smoothed[a].normal + smoothed[b].normal) * 0.5f;
        smoothed[b].normal = smoothed[a].normal;
    }
}

void SphereTest::Vidavl(int num0, float r0, float h) {
    // Drawn before the checks, so a rejected patch uses as many draws as an applied one and the
    // patches after it stay the same for the seed.
    const float u = RandomGenerate::Value();
    const float spread = 0.7f + 0.3f * u;
    const float radius = spread * r0;
    if (num0 < 0 || static_cast<std::size_t>(num0) >= vec0.size() || !(radius > 0.0f)) return;
    // This equals `h` divided by `spread`. With a spread of 0.8, a height of 1.2 gives 1.5 and
    // raises the ground, while 0.5 gives 0.625, which is below 1 and turns into a dent of -1.6.
    float k = r0 * h / radius;
    if (k < 1.0f) k = -1.0f / k;
    const glm::vec3 centre = vec0[static_cast<std::size_t>(num0)];
    // Only rock may sink below the base shape; elsewhere a dent can at most take back height
    // raised earlier.
    const float low = hot || frost ? -kRockBand : 0.0f;
    const float radius2 = radius * radius;
    for (std::size_t j = 0; j < vec0.size(); ++j) {
        // Distances are measured on the base shape, so earlier patches do not change which
        // vertices this one reaches.
        const glm::vec3 d = vec0[j] - centre;
        const float d2 = glm::dot(d, d);
        if (!(d2 < radius2)) continue;
        // Strongest at the centre and zero at the rim: with radius 0.04 and k = 1.2 it is 0.24 at
        // the centre and 0.12 at distance 0.03.
        const float f = k * std::sqrt(radius - std::sqrt(d2));
        const float g = high[j] + f;
        // A step that would leave the band is dropped whole, not clamped: 0.2 + 0.1 leaves the
        // vertex at 0.2. The negated form also rejects NaN.
        if (!(g >= low && g <= kRockBand)) continue;  // also a dent of no height (k = -inf)
        high[j] = g;
        // Scales the vertex away from the mesh origin, so 0.1 moves it a tenth farther out. Steps
        // multiply here but add up in `high`: two of 0.1 give 1.21 against 0.2.
        vec[j] = vec[j] * (1.0f + f);
    }
}

}  // namespace vantrel
