#include "content/creature/fixed_layout_body.h"

#include "content/look/materials.h"
#include "creature/scene/fixed_layout_deformer.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

using Deformer = NewBehaviourScript6;

constexpr float kLength = 0.02f;
constexpr float kHalfWidth = 0.0075f;
/// The body is a little flatter towards the viewer than it is wide.
constexpr float kFlatten = 0.7f;
/// The two cap centres, which the line tables leave free.
constexpr std::uint32_t kTopCentre = 0;
constexpr std::uint32_t kBottomCentre = 2;

/// The line at each of the eight places around a ring, going round from +x through +y: lines
/// 0 to 3 on the side of positive x, 4 to 7 on the side of negative x.
constexpr int kRingOrder[Deformer::kLines] = {1, 0, 4, 5, 6, 7, 3, 2};

/// The body's half width at t (0 top .. 1 bottom): round at the head, tapering to the tail.
float Profile(float t) {
    float s = std::sin(glm::pi<float>() * (0.06f + 0.9f * t));
    return kHalfWidth * std::pow(std::max(s, 0.0f), 0.7f) * (1.0f - 0.25f * t);
}

/// Adds the triangle, turned so that it faces away from `inside`.
void Facing(std::vector<std::uint32_t>& indices, const std::vector<engine::Vertex>& vertices, std::uint32_t a, std::uint32_t b,
            std::uint32_t c, glm::vec3 inside) {
    glm::vec3 normal = glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
    glm::vec3 centre = (vertices[a].position + vertices[b].position + vertices[c].position) / 3.0f;
    if (glm::dot(normal, centre - inside) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace

std::shared_ptr<engine::Mesh> FixedLayoutBodyMesh() {
    const auto lines = Deformer::LineIndices();
    std::vector<engine::Vertex> vertices(Deformer::RequiredVertices());
    for (auto& vertex : vertices) vertex.colour = glm::vec4(1.0f);
    // The cap centres stand out a little beyond the end rings, so the ends are domed.
    vertices[kTopCentre].position = {0, 0, 0.3f * Profile(0.0f)};
    vertices[kBottomCentre].position = {0, 0, -kLength - 0.3f * Profile(1.0f)};
    for (int i = 0; i < Deformer::kPositions; ++i) {
        float t = float(i) / float(Deformer::kPositions - 1);
        float r = Profile(t);
        for (int place = 0; place < Deformer::kLines; ++place) {
            float angle = glm::two_pi<float>() * (float(place) + 0.5f) / float(Deformer::kLines);
            auto v = std::size_t(lines[std::size_t(kRingOrder[place])][std::size_t(i)]);
            vertices[v].position = {r * std::cos(angle), kFlatten * r * std::sin(angle), -kLength * t};
            vertices[v].uv = {float(place) / float(Deformer::kLines), t};
        }
    }
    std::vector<std::uint32_t> indices;
    auto at = [&](int place, int i) {
        return std::uint32_t(lines[std::size_t(kRingOrder[place % Deformer::kLines])][std::size_t(i)]);
    };
    for (int i = 0; i + 1 < Deformer::kPositions; ++i) {
        glm::vec3 axis{0, 0, -kLength * (float(i) + 0.5f) / float(Deformer::kPositions - 1)};
        for (int place = 0; place < Deformer::kLines; ++place) {
            Facing(indices, vertices, at(place, i), at(place + 1, i), at(place + 1, i + 1), axis);
            Facing(indices, vertices, at(place, i), at(place + 1, i + 1), at(place, i + 1), axis);
        }
    }
    const glm::vec3 belowTop{0, 0, -kLength * 0.5f};
    for (int place = 0; place < Deformer::kLines; ++place) {
        Facing(indices, vertices, kTopCentre, at(place, 0), at(place + 1, 0), belowTop);
        Facing(indices, vertices, kBottomCentre, at(place, Deformer::kPositions - 1), at(place + 1, Deformer::kPositions - 1),
               belowTop);
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

engine::Object& BuildFixedLayoutBody(engine::World& world, engine::Object* parent) {
    engine::Object& body = world.CreateObject("FixedLayoutBody", parent);
    // Mesh space to the screen: the length (z) points up, the thickness (y) faces the camera.
    body.transform.SetLocalRotation(glm::quat_cast(glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0))));
    body.transform.SetLocalScale({98.5f, 98.5f, 100.0f});
    auto& renderer = body.AddComponent<engine::MeshRenderer>();
    renderer.mesh = FixedLayoutBodyMesh();
    renderer.material = CreatureMaterial(SkinLook{});
    engine::physics3d::MeshShape shape;
    for (const engine::Vertex& vertex : renderer.mesh->Vertices()) shape.vertices.push_back(vertex.position);
    shape.indices = renderer.mesh->Indices();
    body.AddComponent<engine::Collider>(std::move(shape));
    body.AddComponent<NewBehaviourScript6>();
    return body;
}

}  // namespace vantrel::content
