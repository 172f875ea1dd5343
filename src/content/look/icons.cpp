#include "content/look/icons.h"

#include "content/look/palette.h"
#include "content/textures/distance_field.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

constexpr int kIconSize = 128;
constexpr float kIconPixelsPerUnit = 96.0f;  // an icon is 1.33 world units across
const glm::vec4 kOutline{0.05f, 0.12f, 0.16f, 0.85f};

/// A pointed leaf from `base` to `tip`: the lens where two circles overlap.
DistanceField LeafShape(glm::vec2 base, glm::vec2 tip, float width) {
    glm::vec2 middle = (base + tip) * 0.5f;
    glm::vec2 along = tip - base;
    glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x));
    float half = glm::length(along) * 0.5f;
    // Circles of radius r at distance d either side, with r - d = width / 2 and r^2 = d^2 + half^2.
    float w = width * 0.5f;
    float d = (half * half - w * w) / (2.0f * w);
    float r = d + w;
    auto left = Circle(middle + across * d, r), right = Circle(middle - across * d, r);
    return [=](glm::vec2 p) { return std::max(left(p), right(p)); };
}

platform::Image Leaf() {
    // Three broad leaves on a short stem: a plant cluster's sign.
    auto leaf = [](float degrees, float length) {
        float a = glm::radians(degrees);
        glm::vec2 base(0.0f, -0.45f);
        return LeafShape(base, base + glm::vec2(std::sin(a), std::cos(a)) * length, 0.42f);
    };
    auto stem = Capsule({0.0f, -0.85f}, {0.0f, -0.4f}, 0.06f);
    auto shape = Union(Union(Union(leaf(-42.0f, 1.0f), leaf(0.0f, 1.25f)), leaf(42.0f, 1.0f)), stem);
    return DrawShape(shape, kIconSize, {colours::kPlantGreen, kOutline, 0.06f, 0.8f});
}

/// Straight-alpha "over" of a whole picture onto another of the same size.
platform::Image Over(platform::Image below, const platform::Image& above) {
    for (int y = 0; y < below.height; ++y)
        for (int x = 0; x < below.width; ++x) {
            glm::vec4 top = above.Get(x, y), bottom = below.Get(x, y);
            float alpha = top.a + bottom.a * (1.0f - top.a);
            glm::vec3 colour = alpha > 0.0f ? (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / alpha : glm::vec3(0.0f);
            below.Set(x, y, glm::vec4(colour, alpha));
        }
    return below;
}

platform::Image Meat() {
    // A drumstick: a warm red chunk over a pale bone with a knobbed end.
    auto knob = Union(Circle({0.56f, 0.74f}, 0.14f), Circle({0.74f, 0.56f}, 0.14f));
    auto bone = SmoothUnion(Capsule({0.1f, 0.1f}, {0.62f, 0.62f}, 0.1f), knob, 0.04f);
    auto chunk = SmoothUnion(Circle({-0.22f, -0.22f}, 0.5f), Circle({0.12f, 0.1f}, 0.3f), 0.25f);
    platform::Image boneImage = DrawShape(bone, kIconSize, {{0.97f, 0.93f, 0.85f, 1.0f}, kOutline, 0.06f, 0.6f});
    return Over(std::move(boneImage), DrawShape(chunk, kIconSize, {colours::kMeatRed, kOutline, 0.06f, 0.8f}));
}

platform::Image Dna() {
    return DrawShape(Star({0, 0}, 5, 0.85f, 0.4f, 0.08f), kIconSize, {{1.0f, 0.84f, 0.3f, 1.0f}, kOutline, 0.06f, 0.9f});
}

/// The exact distance to a heart whose point is at the origin and whose lobes reach y = 1.
float HeartDistance(glm::vec2 p) {
    p.x = std::abs(p.x);
    auto lengthSquared = [](glm::vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1.0f) return std::sqrt(lengthSquared(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    float toTop = lengthSquared(p - glm::vec2(0.0f, 1.0f));
    float toEdge = lengthSquared(p - 0.5f * std::max(p.x + p.y, 0.0f));
    return std::sqrt(std::min(toTop, toEdge)) * (p.x - p.y < 0.0f ? -1.0f : 1.0f);
}

platform::Image Heart() {
    const float scale = 1.3f;
    auto heart = [scale](glm::vec2 p) { return HeartDistance((p - glm::vec2(0.0f, -0.62f)) / scale) * scale; };
    return DrawShape(heart, kIconSize, {{0.95f, 0.35f, 0.45f, 1.0f}, kOutline, 0.06f, 0.8f});
}

platform::Image Bubble() {
    auto ring = Ring({0, 0}, 0.7f, 0.12f);
    auto glint = Capsule({-0.38f, 0.2f}, {-0.18f, 0.42f}, 0.07f);
    return DrawShape(Union(ring, glint), kIconSize, {colours::kBubble, {0, 0, 0, 0}, 0.0f, 0.0f});
}

/// A drop of blood: a white body that takes the creature's colour and a dark rim that stays dark
/// whatever the colour, with a wet glint, so drops read against the water and against the
/// creature's own skin alike.
platform::Image Droplet() {
    auto drop = SmoothUnion(Circle({0.0f, -0.1f}, 0.58f), Circle({0.0f, 0.42f}, 0.2f), 0.35f);
    return DrawShape(drop, 64, {{1.0f, 1.0f, 1.0f, 1.0f}, {0.16f, 0.02f, 0.05f, 0.9f}, 0.13f, 0.6f});
}

/// A thin bright ring with a soft halo: the front of a discharge as it sweeps out.
platform::Image RingIcon() {
    return DrawShape(Ring({0, 0}, 0.7f, 0.06f), kIconSize, {{1.0f, 1.0f, 1.0f, 1.0f}, {0, 0, 0, 0}, 0.0f, 0.0f, 0.18f});
}

/// A round dot whose alpha falls off smoothly to the edge (particles and specks).
platform::Image SoftDot(float hardness) {
    platform::Image image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            glm::vec2 p((float(x) + 0.5f) / 32.0f - 1.0f, (float(y) + 0.5f) / 32.0f - 1.0f);
            float d = glm::length(p);
            float alpha = 1.0f - glm::smoothstep(hardness, 1.0f, d);
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    return image;
}

}  // namespace

const engine::SpriteAtlas& Icons() {
    static const engine::SpriteAtlas atlas({{"leaf", Leaf(), kIconPixelsPerUnit},
                                            {"meat", Meat(), kIconPixelsPerUnit},
                                            {"dna", Dna(), kIconPixelsPerUnit},
                                            {"heart", Heart(), kIconPixelsPerUnit},
                                            {"bubble", Bubble(), kIconPixelsPerUnit},
                                            {"speck", SoftDot(0.5f), 64.0f},
                                            {"droplet", Droplet(), 64.0f},
                                            {"ring", RingIcon(), 64.0f},
                                            {"glow", SoftDot(0.0f), 64.0f}});
    return atlas;
}

}  // namespace vantrel::content
