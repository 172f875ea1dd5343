/*
 * Builds the capsule mesh from the length and the bend array, weights it to the bones and answers
 * which vertex or ring lies under a screen point. A change of length or bend goes through
 * `ChangeDl`: the mesh is rebuilt, its vertices are published in `Deformation::vert0`, and then
 * the sculpting is applied again or, without a `Deformation`, the collider is baked. That order
 * matters, since the sculpting starts from the published vertices. Turning a bone leaves the mesh
 * as it is and only bakes the collider again.
 */
#include "world/prototype/capsule_body.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "platform/log/log_sink.h"
#include "world/prototype/capsule_sculpting.h"
#include "world/prototype/mesh_draft.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel::ProceduralBody {

/// Shared with the sculpting: the main camera's ray through a screen point.
std::optional<engine::RaycastHit3D> CameraRay(engine::World& world, glm::vec2 screen, float maxDistance) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec2 size(static_cast<float>(MyFramework::MyScreen::width), static_cast<float>(MyFramework::MyScreen::height));
    // Two points under the same pixel, one unit of depth apart, give the ray's direction, which
    // holds for perspective and orthographic cameras alike.
    const glm::vec3 nearPoint = camera->ScreenToWorld(screen, camera->nearClip, size);
    const glm::vec3 farPoint = camera->ScreenToWorld(screen, camera->nearClip + 1.0f, size);
    return engine::Physics3D::Raycast(world, nearPoint, glm::normalize(farPoint - nearPoint), maxDistance,
                                      engine::physics3d::kAllLayers);
}

/// Shared with the sculpting: the bent mesh baked into the object's collider.
void BakeIntoCollider(engine::SkinnedMeshRenderer& renderer, engine::Collider& collider) {
    const auto baked = renderer.BakeMesh();
    engine::physics3d::MeshShape shape;
    shape.vertices.reserve(baked->Vertices().size());
    for (const engine::Vertex& vertex : baked->Vertices()) shape.vertices.push_back(vertex.position);
    shape.indices = baked->Indices();
    collider.SetShape(engine::physics3d::MeshShape{});
    collider.SetShape(std::move(shape));
}

// With `segments0` 16, a length of 2 gives 16 rings, and 2.1 gives 16.8, cut to 16.
int Capsula::CountSegmentsCapsula() const { return static_cast<int>(segments0 * heigh * 0.5f); }

void Capsula::EnsureBends() {
    const int rings = CountSegmentsCapsula();
    // The tenfold size leaves room to lengthen: 16 rings make 160 entries, while 16 vertical
    // segments need only 8 + 2 + 16 = 26, so the array first grows beyond 150 rings. Growing keeps
    // the bends already made.
    if (naklonKoef.size() <= kShortBendArray) naklonKoef.assign(static_cast<std::size_t>(std::max(rings, 1)) * 10u, 0.0f);
    // The mesh reads a bend for every ring up to the top of the cylinder; a longer body gets
    // straight rings added rather than reading past the array.
    const std::size_t needed = static_cast<std::size_t>(std::max(verticalSegments / 2 + 2 + rings, 0));
    if (naklonKoef.size() < needed) naklonKoef.resize(needed, 0.0f);
}

void Capsula::OnEnable() {
    // The copy is what the ring count uses, so a later change of `capsulaSegments` shows only when
    // the body is enabled again.
    segments0 = static_cast<float>(capsulaSegments);
    Build();
    SetVer0();
    if (auto deformation = GetObject().GetComponent<Deformation>()) {
        deformation->SetEnabled(true);
        // A body switched off and on again keeps its sculpting.
        if (!deformation->deformKoef.empty()) deformation->UpdateDeform();
    }
}

void Capsula::Build() {
    EnsureBends();
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) {
        platform::LogWarning("prototype", "the capsule body " + GetObject().Name() + " has no skinned renderer");
        return;
    }
    const MeshDraft draft = MeshDraft::Capsula(radius, horizontalSegments, verticalSegments, CountSegmentsCapsula(), heigh,
                                               naklonKoef);
    auto mesh = draft.ToMesh();
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    renderer->bones = bones;
    // Binding again on every build would take the bones' turned pose for the rest pose and so lose
    // the turn. A changed number of bones does force a new binding, because each bone needs its
    // own bind pose.
    if (!restBound || renderer->bindPoses.size() != bones.size()) {
        // The bones stand in their rest pose when the body is first built; later builds keep it.
        renderer->BindCurrentPose();
        restBound = true;
    }
    renderer->sharedMesh = std::move(mesh);
    // Comes after the binding, since the weights are worked out from the bind poses.
    WeighVertices(*renderer);
}

void Capsula::WeighVertices(engine::SkinnedMeshRenderer& renderer) const {
    const auto& vertices = renderer.sharedMesh->Vertices();
    renderer.weights.assign(vertices.size(), engine::BoneWeights{});
    std::vector<glm::vec3> restBones;
    // A bind pose takes mesh space to bone space, so its inverse applied to the origin gives the
    // bone's rest position in the mesh.
    for (const glm::mat4& bind : renderer.bindPoses) restBones.push_back(glm::vec3(glm::inverse(bind) * glm::vec4(0, 0, 0, 1)));
    // Bone indices are stored in one byte; with 255 bones the highest index written is 254.
    const std::size_t count = std::min<std::size_t>(restBones.size(), 255);
    if (count < 2) return;  // one bone or none: every vertex follows bone 0
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        // The nearest stretch of the chain of bones, and the way along it: the vertex is shared
        // between the stretch's two bones by that, so a turned bone bends the body smoothly.
        const glm::vec3 p = vertices[v].position;
        std::size_t nearest = 0;
        float along = 0.0f, best = std::numeric_limits<float>::max();
        for (std::size_t b = 0; b + 1 < count; ++b) {
            const glm::vec3 axis = restBones[b + 1] - restBones[b];
            const float length2 = glm::dot(axis, axis);
            // The clamp gives vertices beyond either end of the chain wholly to the end bone. Two
            // bones at the same spot have length 0 and take 0 instead of a division by zero.
            const float t = length2 > 0.0f ? std::clamp(glm::dot(p - restBones[b], axis) / length2, 0.0f, 1.0f) : 0.0f;
            const float d = glm::distance(p, restBones[b] + axis * t);
            if (d < best) best = d, nearest = b, along = t;
        }
        engine::BoneWeights& w = renderer.weights[v];
        w.bones = {static_cast<std::uint8_t>(nearest), static_cast<std::uint8_t>(nearest + 1), 0, 0};
        // The weights sum to 1: a vertex a quarter of the way along gets 0.75 of the first bone
        // and 0.25 of the second.
        w.weights = {1.0f - along, along, 0.0f, 0.0f};
    }
}

void Capsula::SetVer0() {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMesh) return;
    // The array is static, so it holds the shape of whichever body published last.
    Deformation::vert0.clear();
    for (const engine::Vertex& vertex : renderer->sharedMesh->Vertices()) Deformation::vert0.push_back(vertex.position);
}

void Capsula::ChangeDl(float length) {
    // A NaN or infinite length would spread into the vertices and has no valid conversion to a
    // ring count.
    if (!std::isfinite(length)) return;
    heigh = length;
    Build();
    SetVer0();
    if (auto deformation = GetObject().GetComponent<Deformation>()) deformation->UpdateDeform();
    else UpdateCollider();
}

// Bends add to those already there, and `delta[0]` is not read. For rings 10 and 14 and a leftward
// move of 10 pixels the bend is 0.314: rings 10 to 13 gain 0, 0.25, 0.5 and 0.75 of it, and ring
// 14 and up gain all of it.
void Capsula::Poworot(std::span<const int> num, std::span<const glm::vec2> delta) {
    const int size = static_cast<int>(naklonKoef.size());
    for (std::size_t i = 0; i + 1 < num.size() && i + 1 < delta.size(); ++i) {
        const int from = num[i], to = num[i + 1];
        float bend = glm::length(delta[i + 1]) * kBendPerPixel;
        if (delta[i + 1].x > 0.0f) bend = -bend;
        const float span = static_cast<float>(std::abs(from - to));
        // When `to` is not above `from` the ramp has no rings, so a span of 0 is never divided by.
        for (int r = std::max(from, 0); r < to && r < size; ++r)
            naklonKoef[static_cast<std::size_t>(r)] += bend * std::clamp(static_cast<float>(r - from) / span, 0.0f, 1.0f);
        for (int r = std::max(to, 0); r < size; ++r) naklonKoef[static_cast<std::size_t>(r)] += bend;
    }
    // The length stays the same; the call is made for its rebuild and for the steps that follow
    // it.
    ChangeDl(heigh);
}

void Capsula::PworotX(float ugl) {
    // `bones` and `bonePows` are filled separately and may differ in length, so the shared bone
    // number is checked against both.
    if (numBone < 0 || static_cast<std::size_t>(numBone) >= bones.size() ||
        static_cast<std::size_t>(numBone) >= bonePows.size()) {
        platform::LogWarning("prototype", "no bone " + std::to_string(numBone) + " to turn on " + GetObject().Name());
        return;
    }
    glm::vec3& angles = bonePows[static_cast<std::size_t>(numBone)];
    angles.x = ugl;
    if (auto bone = bones[static_cast<std::size_t>(numBone)]) bone->transform.SetLocalEulerAngles(angles);
    UpdateCollider();
}

void Capsula::UpdateCollider() {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    auto collider = GetObject().GetComponent<engine::Collider>();
    if (renderer && collider) BakeIntoCollider(*renderer, *collider);
}

int Capsula::FindVertice(glm::vec3 pos) const {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) return 0;
    // The search runs in the object's local space, where the skinned vertices lie, so the limit of
    // 100 is in local units too.
    const glm::vec3 local = GetObject().transform.InverseTransformPoint(pos);
    const auto& vertices = renderer->Skin().Vertices();
    int nearest = 0;
    float best = kNearestVertex;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float d = glm::distance(vertices[i].position, local);
        if (d < best) best = d, nearest = static_cast<int>(i);
    }
    return nearest;
}

int Capsula::FindVerticeScreenPoint(glm::vec2 pos0) const {
    // The ray stops at the first collider of any object, and the hit point is then matched to this
    // body's nearest vertex.
    const auto hit = CameraRay(GetWorld(), pos0, kPickDistance);
    return hit ? FindVertice(hit->point) : 0;
}

// A ring has one vertex more than it has columns: with 16 columns, vertices 0 to 16 are ring 0,
// and vertex 40 gives 40 / 17 = 2.
int Capsula::FindNumKoef(glm::vec2 pos) const { return FindVerticeScreenPoint(pos) / (std::max(horizontalSegments, 1) + 1); }

}  // namespace vantrel::ProceduralBody
