// The movers: the tail (one skinned tube that four bones bend, ending in nothing, a fin or a
// ribbed fan) and the accelerator (jet nozzles with a glowing flame that pulses), and their
// effects: the tail's wake and the accelerator's stroke puff.
#include "content/creature/parts/creature_effects.h"
#include "content/creature/parts/mover_effects.h"
#include "content/creature/parts/part_animation.h"
#include "content/creature/parts/part_families.h"

#include "content/look/palette.h"
#include "content/meshes/lathe.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/tail.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

namespace vantrel::content::parts {
namespace {

constexpr int kTailBones = 4;

/// How wide the tail is at t (0 root .. 1 end) for each variant: whip, fin, fan.
float TailWidth(int variant, float t) {
    switch (variant) {
        case 0: return 1.0f;
        case 1: return 1.0f + 2.6f * t * t * t;
        default: return 1.0f + 5.5f * std::pow(t, 2.2f);
    }
}

/// Weights along the tail: each vertex follows the two bones around its place.
void WeightAlong(PartPiece& skin, float length) {
    for (const engine::Vertex& vertex : skin.mesh->Vertices()) {
        float along = std::clamp(-vertex.position.y / length, 0.0f, 0.999f) * float(kTailBones - 1);
        auto first = std::uint8_t(along);
        auto second = std::uint8_t(std::min(int(first) + 1, kTailBones - 1));
        float blend = along - float(first);
        skin.boneIndices.push_back({first, second, 0, 0});
        skin.boneWeights.push_back({1.0f - blend, blend, 0.0f, 0.0f});
    }
}

/// A bell-shaped nozzle pointing down (-y), open at the bottom, hollow.
MeshPtr Nozzle(float radius, float length, glm::vec4 tint) {
    std::vector<glm::vec2> profile = {{0.0f, 0.02f},
                                      {radius * 0.7f, 0.0f},
                                      {radius * 0.62f, -length * 0.35f},
                                      {radius * 0.85f, -length * 0.75f},
                                      {radius * 1.1f, -length},
                                      {radius * 0.95f, -length * 1.03f},
                                      {radius * 0.72f, -length * 0.8f},
                                      {radius * 0.4f, -length * 0.4f},
                                      {0.0f, -length * 0.35f}};
    // The lathe winds from the bottom up; this profile runs top-down, so turn it over.
    std::vector<glm::vec2> upward(profile.rbegin(), profile.rend());
    return Lathe(upward, 12, tint);
}

}  // namespace

PartModel Tail(int variant) {
    ModelBuilder builder(TypeDetal::Хвост, variant, {0.55f, 0.8f, 0.65f, 1.0f});
    int v = std::min(variant, 2);
    float length = 0.8f * builder.Grow(0.15f);
    float radius = 0.1f * builder.Grow(0.1f);
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    const int points = 12;
    for (int i = 0; i <= points; ++i) {
        float t = float(i) / float(points);
        path.push_back({0.0f, -length * t, 0.0f});
        float taper = v == 0 ? (1.0f - 0.9f * t) : (1.0f - 0.5f * t);
        radii.push_back(i == points ? 0.0f : radius * taper);
    }
    MeshPtr tube = Tube(path, radii, builder.Tint(), 12);
    // Fins and fans are flat and wide at the end; the fan gets dark ribs.
    MeshPtr shaped = Reshaped(tube, [&](glm::vec3 p) {
        float t = std::clamp(-p.y / length, 0.0f, 1.0f);
        float flat = v == 0 ? 1.0f : 1.0f - 0.75f * t;
        return glm::vec3(p.x * TailWidth(v, t), p.y, p.z * flat);
    });
    if (v == 2) {
        for (engine::Vertex& vertex : shaped->EditVertices()) {
            float t = std::clamp(-vertex.position.y / length, 0.0f, 1.0f);
            float angle = std::atan2(vertex.position.x, 0.3f + length * t);
            float rib = 0.5f + 0.5f * std::cos(angle * 22.0f);
            vertex.colour = builder.Tint() * glm::vec4(glm::vec3(1.0f - 0.35f * rib * t), 1.0f);
        }
    }
    std::string parent;
    for (int bone = 0; bone < kTailBones; ++bone) {
        std::string name = "Tail" + std::to_string(bone);
        float step = bone == 0 ? 0.0f : length / float(kTailBones - 1);
        builder.Add(name, parent, {0, -step, 0}, nullptr);
        parent = name;
    }
    PartPiece& skin = builder.Add("TailSkin", "", {0, 0, 0}, shaped);
    for (int bone = 0; bone < kTailBones; ++bone) skin.boneNames.push_back("Tail" + std::to_string(bone));
    WeightAlong(skin, length);
    builder.model.radius = length;
    return builder.model;
}

PartModel Accelerator(int variant) {
    ModelBuilder builder(TypeDetal::Ускоритель, variant, {0.6f, 0.65f, 0.9f, 1.0f});
    int nozzles = std::min(variant, 2) + 1;
    float radius = 0.11f * builder.Grow(0.12f);
    float length = 0.38f * builder.Grow(0.15f);
    builder.Add("Base", "", {0, 0, 0}, Ellipsoid({0, 0, 0}, {radius * (0.9f + 0.9f * float(nozzles - 1)), radius * 0.9f, radius * 0.8f}, builder.Tint()));
    for (int i = 0; i < nozzles; ++i) {
        float x = (float(i) - float(nozzles - 1) * 0.5f) * radius * 1.9f;
        std::string name = nozzles == 1 ? "Nozzle" : "Nozzle" + std::to_string(i);
        builder.Add(name, "Base", {x, -radius * 0.3f, 0}, Nozzle(radius, length, builder.Tint()));
        // The turbo wears a ring round each bell.
        if (variant >= 2) {
            builder.Add(name + "Ring", name, {0, -length * 0.55f, 0},
                        Flattened(Ellipsoid({0, 0, 0}, {radius * 1.05f, radius * 0.18f, radius * 1.05f}, Darker(builder.Tint(), 0.3f), 12), 1.0f));
        }
        glm::vec4 flame = variant == 0 ? glm::vec4(0.4f, 0.85f, 1.0f, 0.9f) : glm::vec4(1.0f, 0.7f, 0.3f, 0.95f);
        builder.Add(nozzles == 1 ? "Glow" : "Glow" + std::to_string(i), name, {0, -length * 0.95f, 0},
                    Ellipsoid({0, -length * 0.25f, 0}, {radius * 0.6f, length * 0.45f, radius * 0.6f}, glm::vec4(1.0f), 10), PieceLook::Glow, flame);
    }
    builder.model.radius = length + radius;
    return builder.model;
}

}  // namespace vantrel::content::parts

namespace vantrel::content {
namespace {

/// The most particles a stroke puffs out (the burst is the whole effect).
constexpr int kPuffParticles = 10;

/// A particle system that rests while it has nothing to show and nothing to emit: the wake of a
/// tail that does not swim and the puff between strokes cost no frame time then. A pond holds
/// dozens of them. It starts afresh when it wakes, so the distance its emitter moved while it
/// rested does not come out as one burst.
class RestingParticles : public engine::ParticleSystem {
public:
    void OnFrame() override {
        if (ParticleCount() == 0 && !EmitsOnItsOwn()) {
            if (!resting) simulation.Restart();
            resting = true;
            return;
        }
        resting = false;
        ParticleSystem::OnFrame();
    }

private:
    bool EmitsOnItsOwn() const {
        const engine::ParticleSettings& s = simulation.settings;
        return s.emissionEnabled && (s.emissionRate > 0.0f || s.emissionRateOverDistance > 0.0f || !s.bursts.empty());
    }

    bool resting = false;
};

engine::ParticleSystem& AddEffect(engine::Object& at, const char* name, const char* sprite) {
    engine::Object& object = at.GetWorld().CreateObject(name, &at);
    auto& particles = object.AddComponent<RestingParticles>();
    UseIconSprite(particles, sprite);
    return particles;
}

/// The first piece of `model` whose name starts with `prefix`, as an object below `spawned`.
engine::Object* PieceObject(engine::Object& spawned, const PartModel& model, std::string_view prefix) {
    for (const PartPiece& piece : model.pieces) {
        if (piece.name.rfind(prefix, 0) != 0) continue;
        if (engine::Ref<engine::Object> found = spawned.Find(PiecePath(model, piece.name))) return &*found;
    }
    return nullptr;
}

/// The wake: soft blobs left behind in the water, small at first, spreading as they fade. The
/// behaviour sets the colour, the rate from the speed and the size from the creature's size;
/// until then it does not emit.
void AddTrail(engine::Object& part, engine::Object& spawned, const PartModel& model) {
    auto tail = part.GetComponent<Hvost>();
    if (!tail) return;
    engine::Object* tip = PieceObject(spawned, model, "Tail3");
    auto& trail = AddEffect(tip ? *tip : spawned, "Trail", "glow");
    auto& settings = trail.simulation.settings;
    settings.emissionEnabled = false;
    settings.emissionRate = 0.0f;
    settings.emissionRateOverDistance = 5.0f;
    settings.lifetime = {0.9f, 1.4f};
    settings.speed = {0.02f, 0.12f};
    settings.size = {0.3f, 0.5f};
    settings.drag = 1.5f;
    settings.startColour = glm::vec4(1.0f, 1.0f, 1.0f, Hvost::kTrailAlpha);
    settings.colourOverLife = {
        {0.0f, {1.0f, 1.0f, 1.0f, 0.55f}}, {0.4f, {1.0f, 1.0f, 1.0f, 0.3f}}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    settings.sizeOverLife = engine::Curve({{0.0f, 0.25f}, {0.5f, 0.7f}, {1.0f, 1.0f}});
    settings.space = engine::SimulationSpace::World;
    settings.maxParticles = 40;
    tail->part = engine::Ref<engine::ParticleSystem>(&trail);
}

/// The puff: a handful of bubbles pushed out of the nozzle, slowing and fading at once.
void AddPuff(engine::Object& part, engine::Object& spawned, const PartModel& model) {
    auto accelerator = part.GetComponent<uskoritel>();
    if (!accelerator) return;
    engine::Object* nozzle = PieceObject(spawned, model, "Glow");
    auto& puff = AddEffect(nozzle ? *nozzle : spawned, "Puff", "bubble");
    auto& settings = puff.simulation.settings;
    settings.emissionEnabled = true;  // bursts only: the stroke emits them
    settings.emissionRate = 0.0f;
    settings.lifetime = {0.35f, 0.7f};
    settings.speed = {0.6f, 1.6f};
    settings.size = {0.06f, 0.14f};
    settings.drag = 3.0f;
    settings.spreadDegrees = 70.0f;
    const glm::vec4 bubble = colours::kBubble;
    settings.colourOverLife = {{0.0f, bubble}, {1.0f, {bubble.r, bubble.g, bubble.b, 0.0f}}};
    settings.sizeOverLife = engine::Curve({{0.0f, 0.6f}, {1.0f, 1.2f}});
    settings.space = engine::SimulationSpace::World;
    settings.maxParticles = kPuffParticles;
    accelerator->part = engine::Ref<engine::ParticleSystem>(&puff);
    accelerator->trans = nozzle ? nozzle->SelfRef() : spawned.SelfRef();
}

}  // namespace

void AddMoverEffects(engine::Object& part, engine::Object& spawned, const PartModel& model) {
    if (model.kind == TypeDetal::Хвост) AddTrail(part, spawned, model);
    if (model.kind == TypeDetal::Ускоритель) AddPuff(part, spawned, model);
}

}  // namespace vantrel::content
