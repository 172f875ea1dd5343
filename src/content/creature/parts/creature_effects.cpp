#include "content/creature/parts/creature_effects.h"

#include "content/look/icons.h"
#include "content/look/materials.h"
#include "content/look/palette.h"
#include "creature/materials/creature_animation_particles.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel::content {
namespace {

constexpr int kRate = 44100;

/// A cheap seeded noise source for the sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24) * 2.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

std::shared_ptr<engine::AudioClip> Clip(const char* name, const std::vector<float>& samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = kRate;
    for (float sample : samples) clip->samples.push_back(std::int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    return clip;
}

/// The last 30 ms go smoothly to silence, so a sound never ends on a click.
void FadeOut(std::vector<float>& samples) {
    const std::size_t fade = std::min(samples.size(), std::size_t(0.03f * kRate));
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace

void UseIconSprite(engine::ParticleSystem& particles, const char* sprite) {
    particles.sprite = Icons().Get(sprite);
    particles.material = SpriteMaterial(Icons().GetTexture(), false);
}

engine::ParticleSystem& AddParticles(engine::Object& object, const char* sprite) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    UseIconSprite(particles, sprite);
    return particles;
}

engine::Object& BuildBloodEffect(engine::World& world, engine::Object* parent) {
    engine::Object& object = world.CreateObject("Blood", parent);
    object.SetActive(false);  // wired up before its controller starts its count-down
    auto& blood = AddShortParticles<BloodContrl>(object, "droplet", 0.6f);
    auto& settings = blood.part->simulation.settings;
    settings.emissionRate = 24.0f;
    settings.bursts = {{0.0f, 40}};
    settings.lifetime = {1.0f, 2.0f};
    settings.speed = {1.2f, 4.2f};
    settings.size = {0.1f, 0.46f};
    settings.drag = 2.8f;
    settings.gravity = {0.0f, -0.6f, 0.0f};
    // Until a death colours it, it is the meat's red. The colour over life darkens whatever
    // colour the drops start in, so blood is a deeper shade of the creature, never its own skin.
    settings.startColour = colours::kMeatRed;
    settings.colourOverLife = {
        {0.0f, {0.7f, 0.52f, 0.55f, 1.0f}}, {0.5f, {0.5f, 0.36f, 0.4f, 0.9f}}, {1.0f, {0.36f, 0.25f, 0.28f, 0.0f}}};
    settings.sizeOverLife = engine::Curve({{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 1.25f}});
    settings.space = engine::SimulationSpace::World;
    object.SetActive(true);
    return object;
}

engine::Object& BuildBubbleEffect(engine::World& world, engine::Object* parent) {
    engine::Object& object = world.CreateObject("Bubbles", parent);
    object.SetActive(false);  // wired up before its controller starts its count-down
    auto& controller = AddShortParticles<ShortParticleController>(object, "bubble", 0.8f);
    auto& settings = controller.part->simulation.settings;
    settings.emissionRate = 25.0f;
    settings.bursts = {{0.0f, 8}};
    settings.lifetime = {1.0f, 1.8f};
    settings.speed = {0.4f, 1.0f};
    settings.size = {0.08f, 0.22f};
    settings.spreadDegrees = 60.0f;
    settings.gravity = {0.0f, 0.8f, 0.0f};
    settings.drag = 0.8f;
    const glm::vec4 bubble = colours::kBubble;
    settings.colourOverLife = {{0.0f, {bubble.r, bubble.g, bubble.b, 0.0f}}, {0.15f, bubble}, {1.0f, {bubble.r, bubble.g, bubble.b, 0.0f}}};
    settings.space = engine::SimulationSpace::World;
    object.SetActive(true);
    return object;
}

std::shared_ptr<engine::AudioClip> EatSound(std::uint32_t seed) {
    // A gulp: a short pitch drop with a soft attack, then a little wet click of filtered noise.
    const int count = int(0.28f * kRate);
    std::vector<float> samples(std::size_t(count), 0.0f);
    Noise noise(seed);
    float phase = 0.0f, filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = float(i) / float(kRate);
        float pitch = 420.0f * std::exp(-t * 9.0f) + 140.0f;
        phase += glm::two_pi<float>() * pitch / float(kRate);
        float envelope = std::min(1.0f, t / 0.012f) * std::exp(-t * 14.0f);
        filtered += 0.08f * (noise.Next() - filtered);
        float click = t > 0.12f && t < 0.16f ? filtered * 2.5f * std::sin(glm::pi<float>() * (t - 0.12f) / 0.04f) : 0.0f;
        samples[std::size_t(i)] = 0.42f * envelope * std::sin(phase) + 0.2f * click;
    }
    FadeOut(samples);
    return Clip("eda", samples);
}

std::shared_ptr<engine::AudioClip> DamageSound(std::uint32_t seed) {
    // A thump: a low sine that drops and wobbles, with a puff of dull noise on the attack.
    const int count = int(0.4f * kRate);
    std::vector<float> samples(std::size_t(count), 0.0f);
    Noise noise(seed);
    float phase = 0.0f, filtered = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = float(i) / float(kRate);
        float pitch = 95.0f + 80.0f * std::exp(-t * 12.0f) + 6.0f * std::sin(t * 40.0f);
        phase += glm::two_pi<float>() * pitch / float(kRate);
        float envelope = std::min(1.0f, t / 0.006f) * std::exp(-t * 8.0f);
        filtered += 0.05f * (noise.Next() - filtered);
        float puff = filtered * 3.0f * std::exp(-t * 30.0f);
        samples[std::size_t(i)] = 0.5f * envelope * std::sin(phase) + 0.25f * puff;
    }
    FadeOut(samples);
    return Clip("damage", samples);
}

}  // namespace vantrel::content
