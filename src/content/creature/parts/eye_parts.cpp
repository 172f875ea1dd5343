// The eyes: the plain eye (a ball with an iris, a pupil and two lids), the stalk eye (the same
// eye on a bending stalk) and the compound eye (a dome studded with dark facets, no lids).
#include "content/creature/parts/part_families.h"

#include "content/creature/parts/part_animation.h"
#include "creature/parts/eye.h"
#include "creature/parts/eye_markers.h"
#include "engine/scene/object.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace vantrel::content::parts {
namespace {

constexpr glm::vec4 kEyeWhite{0.98f, 0.98f, 0.96f, 1.0f};
constexpr glm::vec4 kPupilBlack{0.04f, 0.04f, 0.07f, 1.0f};
constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 1.0f};

/// The iris disc with its pupil and a wet glint, facing the camera (-z).
MeshPtr IrisDisc(float radius, glm::vec4 iris, float pupilSize) {
    MeshPtr ring = Ellipsoid({0, 0, 0}, {radius, radius, radius * 0.25f}, iris, 12);
    MeshPtr pupil = Ellipsoid({0, 0, -radius * 0.18f}, {radius * pupilSize, radius * pupilSize, radius * 0.12f}, kPupilBlack, 10);
    MeshPtr glint = Ellipsoid({-radius * 0.35f, radius * 0.35f, -radius * 0.3f}, glm::vec3(radius * 0.18f), kShine, 6);
    return Merged({ring, pupil, glint});
}

/// A low round dome of `radius` rising `height` along `out` from `base`: a fan around its top,
/// its normals bending out towards the rim so it shades round.
MeshPtr Facet(glm::vec3 base, glm::vec3 out, float radius, float height, glm::vec4 colour) {
    const int sides = 6;  // hexagons, as compound eyes are
    glm::vec3 side = glm::normalize(glm::cross(out, std::abs(out.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0)));
    glm::vec3 up = glm::cross(out, side);
    std::vector<engine::Vertex> vertices;
    vertices.push_back({base + out * height, out, colour, {0.5f, 0.5f}});
    for (int i = 0; i < sides; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(sides);
        glm::vec3 radial = side * std::cos(a) + up * std::sin(a);
        vertices.push_back({base + radial * radius, glm::normalize(radial * 0.75f + out * 0.65f), colour,
                            {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    std::vector<std::uint32_t> indices;
    for (int i = 0; i < sides; ++i) {
        std::uint32_t a = std::uint32_t(1 + i), b = std::uint32_t(1 + (i + 1) % sides);
        // Outwards is where the cross product of the two edges from the first corner points.
        glm::vec3 facing = glm::cross(vertices[a].position - vertices[0].position, vertices[b].position - vertices[0].position);
        if (glm::dot(facing, out) < 0.0f) std::swap(a, b);
        indices.insert(indices.end(), {0u, a, b});
    }
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

void AddEyePieces(ModelBuilder& builder, const std::string& parent, glm::vec3 centre, float radius, glm::vec4 iris, float pupilSize) {
    builder.Add("Eyeball", parent, centre, Ellipsoid({0, 0, 0}, {radius, radius, radius * 0.85f}, kEyeWhite, 16), PieceLook::Accent);
    builder.Add("Pupil", "Eyeball", {0, 0, -radius * 0.78f}, IrisDisc(radius * 0.55f, iris, pupilSize), PieceLook::Accent);
    // The lids are quarter shells a little larger than the ball: the upper one rests behind the
    // top, the lower one behind the bottom; turned to -90 degrees about x they meet in front.
    float lid = radius * 1.08f;
    builder.Add("LidUp", "Eyeball", {0, 0, 0}, SpherePatch(lid, glm::half_pi<float>(), 0.0f, glm::pi<float>(), builder.Tint()));
    PartPiece& lower = builder.Add("LidDown", "Eyeball", {0, 0, 0},
                                   SpherePatch(lid, glm::half_pi<float>(), glm::pi<float>(), glm::two_pi<float>(), builder.Tint()));
    lower.eulerDegrees = {-180.0f, 0.0f, 0.0f};
    builder.model.pupilTravel = radius * 0.3f;
}

void WireEye(engine::Object& part, engine::Object& modelRoot, const PartModel& model) {
    engine::Ref<Glaz> eye = part.GetComponent<Glaz>();
    if (!eye) return;
    modelRoot.AddComponent<GlazaContrl>();
    if (!model.Find("Pupil")) {
        eye->passiveGlaz = true;
        return;
    }
    eye->zr = modelRoot.Find(PiecePath(model, "Pupil"));
    eye->yabl = modelRoot.Find(PiecePath(model, "Eyeball"));
    // The model is spawned at the part's own scale, so its units are the eye's.
    eye->pupilTravel = model.pupilTravel;
}

PartModel Eye(int variant) {
    ModelBuilder builder(TypeDetal::Глаз, variant, {0.95f, 0.7f, 0.5f, 1.0f});
    // The keen eye is bigger with a golden iris; the night eye is largest, with a wide dark pupil.
    const glm::vec4 irises[] = {{0.25f, 0.55f, 0.85f, 1}, {0.95f, 0.7f, 0.15f, 1}, {0.45f, 0.15f, 0.6f, 1}};
    const float pupils[] = {0.5f, 0.42f, 0.75f};
    int v = std::min(variant, 2);
    float radius = 0.2f * builder.Grow(0.2f);
    AddEyePieces(builder, "", {0, radius * 0.6f, -0.05f}, radius, irises[v], pupils[v]);
    builder.model.radius = radius;
    return builder.model;
}

PartModel StalkEye(int variant) {
    ModelBuilder builder(TypeDetal::ГлазНаНожке, variant, {0.8f, 0.75f, 0.45f, 1.0f});
    float length = 0.45f * builder.Grow(0.45f);
    std::vector<glm::vec3> path;
    std::vector<float> radii;
    const int points = 8;
    for (int i = 0; i <= points; ++i) {
        float t = float(i) / float(points);
        path.push_back({0.08f * std::sin(t * glm::pi<float>()), length * t, 0.0f});
        radii.push_back(0.05f * (1.25f - 0.45f * t));
    }
    builder.Add("Stalk", "", {0, 0, 0}, Tube(path, radii, builder.Tint()));
    builder.Add("Head", "Stalk", {0, length, 0}, nullptr);
    float radius = 0.15f * builder.Grow(0.15f);
    AddEyePieces(builder, "Head", {0, radius * 0.7f, -0.02f}, radius, {0.3f, 0.7f, 0.4f, 1}, 0.5f);
    builder.model.radius = length + radius;
    return builder.model;
}

PartModel CompoundEye(int variant) {
    ModelBuilder builder(TypeDetal::Фасеточный, variant, {0.6f, 0.65f, 0.55f, 1.0f});
    float radius = 0.22f * builder.Grow(0.3f);
    glm::vec3 centre{0, radius * 0.55f, 0};
    builder.Add("Eyeball", "", centre, Ellipsoid({0, 0, 0}, {radius, radius, radius * 0.7f}, builder.Tint(), 16));
    // Facets in rings on the front of the dome: dark, glossy, a glint each. Each is a low
    // dome facing out of the eye, so only its visible side is built.
    std::vector<MeshPtr> facets;
    int rings = 2 + variant;
    float facet = radius / (float(rings) + 0.6f) * 0.5f;
    glm::vec3 eyeHalf{radius, radius, radius * 0.7f};
    for (int ring = 0; ring <= rings; ++ring) {
        int count = ring == 0 ? 1 : 6 * ring;
        float spread = float(ring) / (float(rings) + 0.4f);
        for (int i = 0; i < count; ++i) {
            float a = glm::two_pi<float>() * float(i) / float(count) + float(ring) * 0.3f;
            float x = radius * spread * std::cos(a), y = radius * spread * std::sin(a);
            float z = -radius * 0.7f * std::sqrt(std::max(0.05f, 1.0f - spread * spread));
            glm::vec3 at{x, y, z};
            glm::vec3 out = glm::normalize(at / (eyeHalf * eyeHalf));  // the eye's surface normal there
            glm::vec4 colour = ring % 2 == 0 ? glm::vec4(0.25f, 0.1f, 0.3f, 1) : glm::vec4(0.4f, 0.12f, 0.2f, 1);
            facets.push_back(Facet(at + out * (facet * 0.12f), out, facet * 1.5f, facet * 0.55f, colour));
        }
    }
    builder.Add("Facets", "Eyeball", {0, 0, 0}, Merged(facets), PieceLook::Accent);
    builder.model.radius = radius;
    return builder.model;
}

}  // namespace vantrel::content::parts
