// The weapons: the poison sac (a see-through lobed sac with glowing venom and a drip nozzle),
// the spike (a cone, a long needle, or a ridged horn), the dart (a launcher holding a fletched
// dart), the active electric organ (stacked plates between forked electrodes with a bolt) and
// the passive one (a jelly orb with a ring of charged nodes).
#include "content/creature/parts/part_families.h"

#include "content/meshes/lathe.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace vantrel::content::parts {
namespace {

constexpr glm::vec4 kVenom{0.55f, 1.0f, 0.3f, 1.0f};
constexpr glm::vec4 kDeadlyVenom{0.75f, 0.35f, 1.0f, 1.0f};
constexpr glm::vec4 kSpark{1.0f, 0.95f, 0.45f, 1.0f};
constexpr glm::vec4 kIvory{0.95f, 0.9f, 0.78f, 1.0f};

/// A zigzag bolt between two points, thin, for the glow material.
MeshPtr Bolt(glm::vec3 from, glm::vec3 to, int zigs, float width, float radius) {
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    glm::vec3 along = to - from;
    glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 0, 1)));
    for (int i = 0; i <= zigs; ++i) {
        float t = float(i) / float(zigs);
        float offset = (i == 0 || i == zigs) ? 0.0f : (i % 2 == 0 ? width : -width);
        path.push_back(from + along * t + side * offset);
        radii.push_back(radius);
    }
    return Tube(path, radii, glm::vec4(1.0f), 6);
}

}  // namespace

PartModel PoisonSac(int variant) {
    ModelBuilder builder(TypeDetal::Яд, variant, {0.7f, 0.55f, 0.85f, 1.0f});
    int lobes = std::min(variant, 2) + 1;
    float radius = 0.17f * builder.Grow(0.12f);
    glm::vec4 venom = variant == 2 ? kDeadlyVenom : kVenom;
    std::vector<MeshPtr> sacs, cores;
    for (int i = 0; i < lobes; ++i) {
        float a = lobes == 1 ? 0.0f : (float(i) / float(lobes - 1) - 0.5f) * 1.6f;
        glm::vec3 centre{std::sin(a) * radius * 0.9f, radius * (0.95f + 0.25f * std::cos(a)), 0};
        sacs.push_back(Ellipsoid(centre, {radius, radius * 1.05f, radius * 0.8f}, glm::vec4(1.0f), 14));
        cores.push_back(Ellipsoid(centre + glm::vec3(0, -radius * 0.15f, 0), glm::vec3(radius * 0.6f), glm::vec4(1.0f), 8));
    }
    builder.Add("Venom", "", {0, 0, 0}, Merged(cores), PieceLook::Glow, venom * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    builder.Add("Sac", "", {0, 0, 0}, Merged(sacs), PieceLook::Translucent, glm::vec4(venom.r * 0.6f + 0.3f, venom.g * 0.6f + 0.3f, venom.b * 0.6f + 0.3f, 0.55f));
    float top = radius * 2.1f;
    std::vector<MeshPtr> nozzle{Cone({0, top - radius * 0.4f, 0}, {0, top + radius * 0.7f, 0}, radius * 0.32f, builder.Tint(), 10)};
    // The deadly one bristles with little barbs round its nozzle.
    if (variant >= 1) {
        int barbs = variant == 1 ? 2 : 4;
        for (int i = 0; i < barbs; ++i) {
            float a = (float(i) / float(barbs - 1) - 0.5f) * 2.2f;
            glm::vec3 base{std::sin(a) * radius * 0.8f, top - radius * 0.3f + std::cos(a) * radius * 0.2f, 0};
            nozzle.push_back(Cone(base, base + glm::vec3(std::sin(a), std::cos(a), 0) * (radius * 0.6f), radius * 0.12f, builder.Tint(), 6));
        }
    }
    builder.Add("Nozzle", "", {0, 0, 0}, Merged(nozzle));
    builder.Add("Drop", "Nozzle", {0, top + radius * 0.85f, -0.02f}, Ellipsoid({0, 0, 0}, glm::vec3(radius * 0.16f), glm::vec4(1.0f), 6),
                PieceLook::Glow, venom);
    builder.model.radius = top + radius;
    return builder.model;
}

PartModel Spike(int variant) {
    ModelBuilder builder(TypeDetal::Шип, variant, {0.85f, 0.82f, 0.7f, 1.0f});
    if (variant == 0) {
        builder.Add("Spike", "", {0, 0, 0}, Cone({0, 0, 0}, {0, 0.45f, 0}, 0.11f, builder.Tint()));
        builder.model.radius = 0.45f;
    } else if (variant == 1) {
        MeshPtr needle = Cone({0, 0, 0}, {0, 0.8f, 0}, 0.075f, builder.Tint());
        MeshPtr collar = Ellipsoid({0, 0.05f, 0}, {0.12f, 0.06f, 0.12f}, builder.Tint(), 10);
        builder.Add("Spike", "", {0, 0, 0}, Merged({needle, collar}));
        builder.model.radius = 0.8f;
    } else {
        // A thick horn that curves, banded with ridges, ivory at the tip.
        MeshPtr horn = Horn({0, 0, 0}, {0, 1, 0}, 0.62f, 0.17f, 0.16f, glm::vec4(1.0f));
        MeshPtr ridged = Reshaped(horn, [](glm::vec3 p) {
            float band = 1.0f + 0.08f * std::max(0.0f, std::sin(p.y * 40.0f));
            return glm::vec3(p.x * band, p.y, p.z * band);
        });
        for (engine::Vertex& vertex : ridged->EditVertices()) {
            float t = std::clamp(vertex.position.y / 0.62f, 0.0f, 1.0f);
            vertex.colour = glm::mix(glm::vec4(0.55f, 0.45f, 0.38f, 1.0f), kIvory, t);
        }
        builder.Add("Spike", "", {0, 0, 0}, ridged, PieceLook::Accent);
        builder.model.radius = 0.62f;
    }
    return builder.model;
}

PartModel Dart(int variant) {
    ModelBuilder builder(TypeDetal::Стрела, variant, {0.7f, 0.7f, 0.6f, 1.0f});
    float radius = 0.13f * builder.Grow(0.15f);
    std::vector<glm::vec2> tube = {{0.0f, -0.02f}, {radius * 1.25f, 0.0f}, {radius * 1.1f, 0.25f}, {radius * 1.2f, 0.32f},
                                   {radius * 0.8f, 0.33f}, {radius * 0.7f, 0.1f}, {0.0f, 0.08f}};
    builder.Add("Launcher", "", {0, 0, 0}, Lathe(tube, 12, builder.Tint()));
    glm::vec4 head = variant == 0 ? glm::vec4(0.85f, 0.85f, 0.9f, 1.0f) : kVenom;
    std::vector<glm::vec3> shaftPath = {{0, 0.0f, 0}, {0, 0.38f, 0}};
    std::vector<float> shaftRadii = {0.025f, 0.025f};
    MeshPtr shaft = Tube(shaftPath, shaftRadii, glm::vec4(0.55f, 0.4f, 0.3f, 1.0f), 6);
    MeshPtr point = Cone({0, 0.36f, 0}, {0, 0.58f, 0}, 0.085f, head, 8);
    MeshPtr fletchL = Flattened(Ellipsoid({-0.06f, 0.08f, 0}, {0.06f, 0.1f, 0.02f}, glm::vec4(0.95f, 0.35f, 0.3f, 1), 8), 1.0f);
    MeshPtr fletchR = Flattened(Ellipsoid({0.06f, 0.08f, 0}, {0.06f, 0.1f, 0.02f}, glm::vec4(0.95f, 0.35f, 0.3f, 1), 8), 1.0f);
    std::vector<MeshPtr> dart{shaft, point, fletchL, fletchR};
    if (variant >= 1) dart.push_back(Ellipsoid({0.07f, 0.47f, -0.02f}, glm::vec3(0.04f), kVenom, 8));
    builder.Add("Dart", "Launcher", {0, 0.12f, 0}, Merged(dart), PieceLook::Accent);
    builder.model.radius = 0.62f;
    return builder.model;
}

PartModel DischargeOrgan(int variant) {
    ModelBuilder builder(TypeDetal::Разряд, variant, {0.45f, 0.6f, 0.95f, 1.0f});
    float radius = 0.2f * builder.Grow(0.2f);
    std::vector<MeshPtr> plates;
    for (int i = 0; i < 3; ++i) {
        float y = radius * (0.3f + 0.45f * float(i));
        glm::vec4 shade = i % 2 == 0 ? builder.Tint() : Darker(builder.Tint(), 0.3f);
        plates.push_back(Ellipsoid({0, y, 0}, {radius * (1.0f - 0.12f * float(i)), radius * 0.22f, radius * 0.7f}, shade, 12));
    }
    builder.Add("Organ", "", {0, 0, 0}, Merged(plates));
    // Forked electrodes: two, or three for the lightning organ, with bolts between them.
    int prongs = variant == 0 ? 2 : 3;
    float top = radius * 1.25f;
    std::vector<MeshPtr> electrodes, bolts;
    std::vector<glm::vec3> tips;
    for (int i = 0; i < prongs; ++i) {
        float a = (float(i) / float(prongs - 1) - 0.5f) * 1.1f;
        glm::vec3 base{std::sin(a) * radius * 0.6f, top, 0};
        glm::vec3 direction{std::sin(a) * 0.7f, 1.0f, 0};
        electrodes.push_back(Horn(base, direction, radius * 1.1f, radius * 0.14f, 0.0f, kIvory));
        tips.push_back(base + glm::normalize(direction) * (radius * 0.95f));
    }
    for (int i = 0; i + 1 < prongs; ++i) bolts.push_back(Bolt(tips[std::size_t(i)], tips[std::size_t(i) + 1], 4 + variant, radius * 0.12f, radius * 0.05f));
    builder.Add("Electrodes", "Organ", {0, 0, 0}, Merged(electrodes), PieceLook::Accent);
    builder.Add("Spark", "Organ", {0, 0, -0.03f}, Merged(bolts), PieceLook::Glow, kSpark);
    builder.model.radius = top + radius;
    return builder.model;
}

PartModel PassiveOrgan(int variant) {
    ModelBuilder builder(TypeDetal::ПРазряд, variant, {0.4f, 0.75f, 0.95f, 1.0f});
    float radius = 0.2f * builder.Grow(0.12f);
    glm::vec3 centre{0, radius * 1.1f, 0};
    builder.Add("Spark", "", centre, Ellipsoid({0, 0, 0}, glm::vec3(radius * 0.5f), glm::vec4(1.0f), 8), PieceLook::Glow, {0.6f, 0.9f, 1.0f, 1.0f});
    builder.Add("Orb", "", centre, Ellipsoid({0, 0, 0}, {radius, radius, radius * 0.8f}, glm::vec4(1.0f), 14), PieceLook::Translucent,
                {0.55f, 0.8f, 1.0f, 0.5f});
    // A ring of charged nodes round the orb: 5, 7, then 9 with a barb each.
    int nodes = 5 + 2 * std::min(variant, 2);
    std::vector<MeshPtr> ring;
    for (int i = 0; i < nodes; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(nodes) + glm::half_pi<float>();
        glm::vec3 out{std::cos(a), std::sin(a), 0};
        ring.push_back(Ellipsoid(out * (radius * 1.15f), glm::vec3(radius * 0.2f), builder.Tint(), 8));
        if (variant >= 2) ring.push_back(Cone(out * (radius * 1.25f), out * (radius * 1.65f), radius * 0.09f, builder.Tint(), 6));
    }
    builder.Add("Nodes", "Orb", {0, 0, 0}, Merged(ring));
    builder.model.radius = radius * 2.3f;
    return builder.model;
}

}  // namespace vantrel::content::parts
