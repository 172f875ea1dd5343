/*
 * Builds the creature's body mesh together with the bone weights and the line layout that belong
 * to it. Vertices are added line by line from the top tip to the bottom tip, and each line records
 * the indices of its own vertices. Neighbouring lines are then stitched into triangles, and each
 * vertex gets its weights from its height alone. Mesh, weights and lines all rely on the same
 * vertex numbering, so vertices must not be reordered or merged in one of them only. The result is
 * made on first use and then shared.
 */
#include "content/creature/body_mesh.h"

#include "content/meshes/mesh_building.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel::content {
namespace {

constexpr int kSides = 22;        // around each ring: smooth at play size
constexpr int kRings = 19;        // along the body: enough for six width controls
constexpr int kCapRings = 5;      // per cap, the last one a single tip vertex
constexpr float kHalfWidth = 0.0075f;
constexpr float kHalfThickness = 0.0060f;
constexpr float kBodyLength = 0.02f;
constexpr float kCapDepth = 0.005f;

/// A little wider in the middle than at the ends, so even a plain body looks soft.
float Barrel(float p) { return 0.86f + 0.14f * std::sin(glm::pi<float>() * p); }

engine::Vertex RingVertex(float radiusFactor, float z, int side, float along) {
    float angle = glm::two_pi<float>() * float(side) / float(kSides);
    engine::Vertex vertex;
    vertex.position = {kHalfWidth * radiusFactor * std::cos(angle), kHalfThickness * radiusFactor * std::sin(angle), z};
    // Dividing by the half axes gives the true normal of an ellipse. The direction from the centre
    // would be wrong between the axes, since the body is wider than it is thick.
    vertex.normal = glm::normalize(glm::vec3(std::cos(angle) / kHalfWidth, std::sin(angle) / kHalfThickness, 0.0f));
    vertex.uv = {float(side) / float(kSides), along};
    return vertex;
}

/// Adds one line of vertices to the mesh and returns it as a deformer line.
ModelLineParam AddRing(std::vector<engine::Vertex>& vertices, float radiusFactor, float z, float along, glm::vec3 capNormal,
                       float capBlend) {
    ModelLineParam line;
    for (int side = 0; side < kSides; ++side) {
        engine::Vertex vertex = RingVertex(radiusFactor, z, side, along);
        vertex.normal = glm::normalize(glm::mix(vertex.normal, capNormal, capBlend));
        // The index is the list's size before the push, which is the place the vertex is about to
        // take; swapping these two lines would shift each index by one.
        line.vertData.push_back({vertex.position, std::int32_t(vertices.size())});
        vertices.push_back(vertex);
    }
    return line;
}

// A tip is a line with a single vertex, and that size of 1 is how StitchClosedRings tells it from
// a ring.
ModelLineParam AddTip(std::vector<engine::Vertex>& vertices, float z, glm::vec3 normal, float along) {
    engine::Vertex vertex;
    vertex.position = {0, 0, z};
    vertex.normal = normal;
    vertex.uv = {0.5f, along};
    ModelLineParam line;
    line.vertData.push_back({vertex.position, std::int32_t(vertices.size())});
    vertices.push_back(vertex);
    return line;
}

// Joins a tip and a ring with a fan of 22 triangles, or two rings with 22 quads of two triangles
// each. The modulo closes the loop, joining side 21 to side 0. At most one of the lines may be a
// tip, and a ring must have kSides vertices.
void StitchClosedRings(const std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices, const ModelLineParam& a,
                       const ModelLineParam& b) {
    if (a.vertData.size() == 1 || b.vertData.size() == 1) {
        const ModelLineParam& ring = a.vertData.size() == 1 ? b : a;
        auto tip = std::uint32_t(a.vertData.size() == 1 ? a.vertData[0].index : b.vertData[0].index);
        for (int side = 0; side < kSides; ++side) {
            auto p = std::uint32_t(ring.vertData[std::size_t(side)].index);
            auto q = std::uint32_t(ring.vertData[std::size_t((side + 1) % kSides)].index);
            AddFacingTriangle(vertices, indices, tip, p, q);
        }
        return;
    }
    for (int side = 0; side < kSides; ++side) {
        auto p0 = std::uint32_t(a.vertData[std::size_t(side)].index);
        auto p1 = std::uint32_t(a.vertData[std::size_t((side + 1) % kSides)].index);
        auto q0 = std::uint32_t(b.vertData[std::size_t(side)].index);
        auto q1 = std::uint32_t(b.vertData[std::size_t((side + 1) % kSides)].index);
        AddFacingTriangle(vertices, indices, p0, q0, q1);
        AddFacingTriangle(vertices, indices, p0, q1, p1);
    }
}

engine::BoneWeights WeightsAlong(float z) {
    // Clamping ties the whole top cap to the first bone and the whole bottom cap to the last, so
    // the caps move rigidly with the body's ends.
    float p = std::clamp(-z / kBodyLength, 0.0f, 1.0f);
    float b = p * float(kBodyBones - 1);
    // At the bottom, b is 4 and the limit keeps lower at 3 with f = 1, so bone 4 takes all the
    // weight and no bone 5 is named. Higher up, z = -0.00625 gives b = 1.25, and smoothing turns f
    // = 0.25 into about 0.16: bone 1 gets 0.84 and bone 2 gets 0.16.
    int lower = std::min(int(b), kBodyBones - 2);
    float f = b - float(lower);
    f = f * f * (3.0f - 2.0f * f);  // smooth hand-over between neighbouring bones
    engine::BoneWeights weights;
    weights.bones = {std::uint8_t(lower), std::uint8_t(lower + 1), 0, 0};
    weights.weights = {1.0f - f, f, 0.0f, 0.0f};
    return weights;
}

BodyMesh Build() {
    BodyMesh body;
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    BodyModelParamaters& model = body.model;
    float total = kBodyLength + 2.0f * kCapDepth;

    // Top cap, from the tip down to the ring just above the first body ring.
    std::vector<ModelLineParam> top;
    for (int k = kCapRings; k >= 1; --k) {
        // The angle runs over a quarter circle, which rounds the cap: k = 1 is 18 degrees, about
        // 0.0015 above the body and 0.95 of its end radius, and k = 5 is 90 degrees, the tip at
        // full depth.
        float t = float(k) / float(kCapRings) * glm::half_pi<float>();
        float z = kCapDepth * std::sin(t);
        float along = (kCapDepth - z) / total;
        if (k == kCapRings) {
            top.push_back(AddTip(vertices, z, {0, 0, 1}, along));
        } else {
            top.push_back(AddRing(vertices, Barrel(0.0f) * std::cos(t), z, along, {0, 0, 1}, std::sin(t)));
        }
    }
    for (int j = 0; j < kRings; ++j) {
        float p = float(j) / float(kRings - 1);
        model.bodyLines.push_back(AddRing(vertices, Barrel(p), -kBodyLength * p, (kCapDepth + kBodyLength * p) / total, {}, 0.0f));
    }
    std::vector<ModelLineParam> bottom;
    for (int k = 1; k <= kCapRings; ++k) {
        float t = float(k) / float(kCapRings) * glm::half_pi<float>();
        float z = -kBodyLength - kCapDepth * std::sin(t);
        float along = (kCapDepth - z) / total;
        if (k == kCapRings) {
            bottom.push_back(AddTip(vertices, z, {0, 0, -1}, along));
        } else {
            bottom.push_back(AddRing(vertices, Barrel(1.0f) * std::cos(t), z, along, {0, 0, -1}, std::sin(t)));
        }
    }
    // The deformer's cap lines run outwards from the body: the nearest cap ring first.
    model.topLines.assign(top.rbegin(), top.rend());
    model.bottomLines = bottom;

    // Pointers into the three lists, which must not grow from here on. It uses top rather than
    // model.topLines, because the latter is reversed and the stitching needs one unbroken run from
    // tip to tip.
    std::vector<const ModelLineParam*> order;
    order.reserve(top.size() + model.bodyLines.size() + bottom.size());
    for (const auto& line : top) order.push_back(&line);
    for (const auto& line : model.bodyLines) order.push_back(&line);
    for (const auto& line : bottom) order.push_back(&line);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) StitchClosedRings(vertices, indices, *order[i], *order[i + 1]);

    // Must come before the vertices are moved into the mesh, which leaves the list unusable.
    for (const engine::Vertex& vertex : vertices) body.weights.push_back(WeightsAlong(vertex.position.z));
    body.mesh = std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
    body.mesh->RecalculateNormals();
    return body;
}

}  // namespace

const BodyMesh& CreatureBodyMesh() {
    static const BodyMesh body = [] {
        BodyMesh built = Build();
        // A smooth body's outline stays within a pixel or so of the full mesh's at play size.
        const float errors[] = {0.008f, 0.02f};
        engine::LighterMeshes lighter = engine::LighterCopies(*built.mesh, errors, 1.25f);
        // The pointer stays null when no lighter copy was made, so users of the body have to allow
        // for that.
        if (!lighter.empty()) built.lighter = std::make_shared<const engine::LighterMeshes>(std::move(lighter));
        return built;
    }();
    return body;
}

}  // namespace vantrel::content
