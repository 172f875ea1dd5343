/*
 * Touch calls end either in new thickness factors or in ring bends. In sculpt mode a drag casts a
 * ray, finds the touched vertex, changes the factors near it, clamps them and rebuilds the mesh,
 * then its normals and collider, so that the next ray meets the new shape. The mesh is rebuilt
 * from the shared rest vertices, so repeated strokes add up in the factors and do not compound in
 * the positions. In bending mode the per-finger lists filled by a press are read by moves and cut
 * by lifts, and have to stay in step with each other.
 */
#include "world/prototype/capsule_sculpting.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_time.h"
#include "framework/input/multitouch_control.h"
#include "world/prototype/capsule_body.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace vantrel {
namespace {

using ProceduralBody::Capsula;

// The mirror plane is x = 0 in mesh space, so a vertex on that plane is its own mirror image.
glm::vec3 Mirrored(glm::vec3 v) { return {-v.x, v.y, v.z}; }

}  // namespace

// The no-touch value marks a slot in the touch list with nothing to report for this call; it must
// not be used as a position.
bool Deformation::Real(glm::vec2 position) const { return position != MyFramework::MultitouchControl::noTouch; }

void Deformation::OnStart() {
    meshCollider = GetObject().GetComponent<engine::Collider>();
    if (!meshCollider) meshCollider = GetObject().AddComponent<engine::Collider>();
    meshCollider->SetEnabled(!game);
    Recalc();
    // Factors set before the start are kept; an empty list becomes zeros, which is the undeformed
    // body.
    if (deformKoef.empty()) deformKoef.assign(vert0.size(), 0.0f);
    UpdateDeform();
}

void Deformation::UpdateDeform() {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMesh) return;
    auto& vertices = renderer->sharedMesh->EditVertices();
    // The list is grown, not cut, so the loop can index it for each mesh vertex; added vertices
    // start undeformed.
    if (deformKoef.size() < vertices.size()) deformKoef.resize(vertices.size(), 0.0f);
    // The rest vertices are static and may differ in number from this mesh, so the smaller count
    // bounds both reads and writes.
    const std::size_t count = std::min(vertices.size(), vert0.size());
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 c = vert0[i];
        // With a factor of 0.5 the vertex (0.4, 1, 0.2) goes to (0.6, 1, 0.3); the default bounds
        // -0.5 and 2 give half and three times the thickness.
        const float k = 1.0f + deformKoef[i];
        vertices[i].position = {c.x * k, c.y, c.z * k};
    }
    Recalc();
}

void Deformation::Recalc() {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (renderer && renderer->sharedMesh) renderer->sharedMesh->RecalculateNormals();
    UpdateCollider();
}

void Deformation::UpdateCollider() {
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) return;
    if (!meshCollider) meshCollider = GetObject().GetComponent<engine::Collider>();
    if (!meshCollider) meshCollider = GetObject().AddComponent<engine::Collider>();
    // Set again on each bake, so a change of the flag takes effect with the next rebuild.
    meshCollider->SetEnabled(!game);
    ProceduralBody::BakeIntoCollider(*renderer, *meshCollider);
}

// Changes the factors alone; the caller clamps them and rebuilds the mesh. Distances are taken
// between rest vertices, so the brush covers the same vertices however thick the body has become.
void Deformation::Deform(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vert0.size()) return;
    if (deformKoef.size() < vert0.size()) deformKoef.resize(vert0.size(), 0.0f);
    const float step = static_cast<float>(GetWorld().Time().DeltaTime()) * force;
    const glm::vec3 centre = vert0[static_cast<std::size_t>(index)];
    const glm::vec3 mirror = Mirrored(centre);
    for (std::size_t j = 0; j < vert0.size(); ++j) {
        const float d = glm::distance(centre, vert0[j]);
        // With force 0.5 and a frame of 0.02 s the step is 0.01; a vertex 0.25 away under a radius
        // of 0.5 gains half of it, 0.005. A vertex in reach of both centres takes both shares.
        if (d <= radius) deformKoef[j] += step * (1.0f - d / radius);
        const float dm = glm::distance(mirror, vert0[j]);
        if (dm <= radius) deformKoef[j] += step * (1.0f - dm / radius);
    }
}

// Adds to the caller's sum and count without resetting them, so two calls can build one mean. The
// factor list must already cover the rest vertices.
void Deformation::Gather(glm::vec3 centre, float& sum, int& hits) const {
    for (std::size_t j = 0; j < vert0.size(); ++j) {
        if (glm::distance(centre, vert0[j]) > radius) continue;
        sum += deformKoef[j];
        ++hits;
    }
}

void Deformation::PullToward(glm::vec3 centre, float average) {
    const float dt = static_cast<float>(GetWorld().Time().DeltaTime());
    const float h = (force + 1.0f) * 0.5f;
    for (std::size_t j = 0; j < vert0.size(); ++j) {
        const float d = glm::distance(centre, vert0[j]);
        if (d > radius) continue;
        // The target mixes the mean with the vertex's own factor. At force 0.5, h is 0.75: with a
        // mean of 0.4 and a factor of 0 the target is 0.3, and a 0.02 s frame adds 0.006 at the
        // centre, less toward the rim.
        const float target = average * h + (1.0f - h) * deformKoef[j];
        deformKoef[j] += (target - deformKoef[j]) * dt * (1.0f - d / radius);
    }
}

void Deformation::Smooth(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= vert0.size()) return;
    if (deformKoef.size() < vert0.size()) deformKoef.resize(vert0.size(), 0.0f);
    const glm::vec3 centre = vert0[static_cast<std::size_t>(index)];
    const glm::vec3 mirror = Mirrored(centre);
    float sum = 0.0f;
    int hits = 0;
    // Both sides are gathered into one mean before either is changed, so left and right are drawn
    // to the same value.
    Gather(centre, sum, hits);
    Gather(mirror, sum, hits);
    if (hits == 0) return;
    const float average = sum / static_cast<float>(hits);
    PullToward(centre, average);
    PullToward(mirror, average);
}

void Deformation::MinMaxCorrect() {
    // Relies on min not being above max, as std::clamp requires.
    for (float& k : deformKoef) k = std::clamp(k, min, max);
}

void Deformation::SmoothAll() {
    if (!deformKoef.empty()) {
        float mean = 0.0f;
        for (float k : deformKoef) mean += k;
        mean /= static_cast<float>(deformKoef.size());
        // A fixed share a call, independent of frame time: with a mean of 0.5, a factor of 1
        // becomes 0.95. Mixing with the mean cannot carry factors beyond the range they already
        // span, so no clamp is needed here.
        for (float& k : deformKoef) k = mean * 0.1f + k * 0.9f;
    }
    UpdateDeform();
}

void Deformation::SetDeformation(std::vector<float> floats) {
    deformKoef = std::move(floats);
    // An empty list restores the rest shape; one shorter than the mesh is filled up with zeros by
    // UpdateDeform.
    if (deformKoef.empty()) deformKoef.assign(vert0.size(), 0.0f);
    UpdateDeform();
}

void Deformation::ClickDown(const std::vector<glm::vec2>& touch) {
    if (!newRegim) {
        if (touch.empty() || !Real(touch[0])) return;
        // The press is just recorded; whether it was a tap is decided on release, from this time.
        time = MyFramework::MyTime::time;
        cursorPos = touch[0];
        return;
    }
    auto capsula = GetObject().GetComponent<Capsula>();
    if (!capsula) return;
    // New fingers come last in the list, after those already held (which stand at no-touch).
    for (std::size_t i = posTouch.size(); i < touch.size(); ++i) {
        if (!Real(touch[i])) continue;
        // Two ring entries and one position are added together, which keeps the rings of finger i
        // at 2i and 2i + 1.
        touchIndex.push_back(kBendAnchor);
        touchIndex.push_back(capsula->FindNumKoef(touch[i]));
        posTouch.push_back(touch[i]);
    }
}

void Deformation::SculptMove(glm::vec2 position) {
    auto capsula = GetObject().GetComponent<Capsula>();
    auto renderer = GetObject().GetComponent<engine::SkinnedMeshRenderer>();
    if (!capsula || !renderer) return;
    const auto hit = ProceduralBody::CameraRay(GetWorld(), position, kBrushRay);
    if (!hit) return;
    const int index = capsula->FindVertice(hit->point);
    const glm::vec3 local = GetObject().transform.InverseTransformPoint(hit->point);
    // The ray meets the collider, which is baked from the bent mesh, so the hit is compared with
    // the bent vertices and not with the rest ones.
    const auto& bent = renderer->Skin().Vertices();
    // A negative index turns into a huge unsigned number, so this one test rejects it too. The
    // distance test drops hits that lie further than a brush radius from the vertex found.
    if (static_cast<std::size_t>(index) >= bent.size() ||
        glm::distance(bent[static_cast<std::size_t>(index)].position, local) > radius)
        return;
    if (smooth) Smooth(index);
    else Deform(index);
    // Clamping comes before the rebuild so that factors out of bounds do not reach the mesh or the
    // collider.
    MinMaxCorrect();
    UpdateDeform();
}

void Deformation::ClickMove(const std::vector<glm::vec2>& touch) {
    if (touch.empty()) return;
    if (!newRegim) {
        if (Real(touch[0])) SculptMove(touch[0]);
        return;
    }
    auto capsula = GetObject().GetComponent<Capsula>();
    if (!capsula) return;
    for (std::size_t i = 0; i < touch.size() && i < posTouch.size() && 2 * i + 1 < touchIndex.size(); ++i) {
        // The no-touch value taken as a position would give a false jump.
        if (!Real(touch[i])) continue;
        const glm::vec2 offset = touch[i] - posTouch[i];
        // Storing the new position makes each offset the travel since the last move: from (100,
        // 200) to (104, 200) it is (4, 0), and an unmoved finger then gives zero.
        posTouch[i] = touch[i];
        if (offset == glm::vec2(0.0f)) continue;  // a resting finger bends nothing
        const int rings[2] = {touchIndex[2 * i], touchIndex[2 * i + 1]};
        const glm::vec2 offsets[2] = {glm::vec2(0.0f), offset};
        capsula->Poworot(rings, offsets);
    }
}

void Deformation::SelectBoneUnder(glm::vec2 position) {
    const bool colliderOn = meshCollider && meshCollider->Enabled();
    // The body's own collider is off during the ray so that it cannot stop the ray before a bone
    // marker; its earlier state is put back afterwards, whatever the ray met.
    if (meshCollider) meshCollider->SetEnabled(false);
    if (const auto hit = ProceduralBody::CameraRay(GetWorld(), position, kBoneRay); hit && hit->collider) {
        if (auto bone = hit->collider->GetObject().GetComponent<ProceduralBody::Bone>()) Capsula::numBone = bone->number;
    }
    if (meshCollider) meshCollider->SetEnabled(colliderOn);
}

void Deformation::ClickUp(const std::vector<glm::vec2>& touch) {
    if (!newRegim) {
        if (touch.empty() || !Real(touch[0])) return;
        // The ray goes through the point of the press, not that of the release.
        if (MyFramework::MyTime::time - time < kTapSeconds) SelectBoneUnder(cursorPos);
        return;
    }
    // A lifted finger takes its anchor, its ring and its position with it.
    for (std::size_t i = std::min(touch.size(), posTouch.size()); i-- > 0;) {
        if (!Real(touch[i])) continue;
        posTouch.erase(posTouch.begin() + static_cast<std::ptrdiff_t>(i));
        if (2 * i + 1 < touchIndex.size())
            touchIndex.erase(touchIndex.begin() + static_cast<std::ptrdiff_t>(2 * i),
                             touchIndex.begin() + static_cast<std::ptrdiff_t>(2 * i + 2));
    }
}

}  // namespace vantrel
