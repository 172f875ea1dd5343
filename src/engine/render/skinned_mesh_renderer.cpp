#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : RendererComponent(other), sharedMesh(other.sharedMesh), weights(other.weights), bones(other.bones), bindPoses(other.bindPoses),
      lighter(other.lighter) {}

void SkinnedMeshRenderer::BindCurrentPose() {
    glm::mat4 toWorld = GetObject().transform.LocalToWorld();
    bindPoses.clear();
    for (const Ref<Object>& bone : bones) bindPoses.push_back(bone ? bone->transform.WorldToLocal() * toWorld : glm::mat4(1.0f));
}

const Mesh& SkinnedMeshRenderer::Skin() {
    if (!skinned) skinned = std::make_shared<Mesh>(sharedMesh ? sharedMesh->Vertices() : std::vector<Vertex>{},
                                                   sharedMesh ? sharedMesh->Indices() : std::vector<std::uint32_t>{});
    if (!sharedMesh) return *skinned;
    glm::mat4 fromWorld = GetObject().transform.WorldToLocal();
    palette.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i].TryGet();  // a bone that died leaves its vertices in the bind pose
        glm::mat4 bind = i < bindPoses.size() ? bindPoses[i] : glm::mat4(1.0f);
        palette.emplace_back(bone ? fromWorld * bone->transform.LocalToWorld() * bind : glm::mat4(1.0f));
    }
    const auto& source = sharedMesh->Vertices();
    auto& target = skinned->EditVertices();
    target.resize(source.size());
    for (std::size_t v = 0; v < source.size(); ++v) {
        const BoneWeights& w = v < weights.size() ? weights[v] : BoneWeights{};
        float total = 0.0f;
        for (int k = 0; k < 4; ++k)
            if (w.weights[k] > 0.0f && w.bones[k] < palette.size()) total += w.weights[k];
        // Bone matrices are affine, and so is their blend: three rows are enough.
        glm::mat4x3 blend(1.0f);
        if (total > 0.0f) {
            blend = glm::mat4x3(0.0f);
            for (int k = 0; k < 4; ++k)
                if (w.weights[k] > 0.0f && w.bones[k] < palette.size()) blend += palette[w.bones[k]] * (w.weights[k] / total);
        }
        target[v] = source[v];
        target[v].position = blend * glm::vec4(source[v].position, 1.0f);
        target[v].normal = glm::normalize(glm::mat3(blend) * source[v].normal);
    }
    return *skinned;
}

bool SkinnedMeshRenderer::ReadyLighter() {
    if (!lighter || lighter->empty() || !skinned) return false;
    if (filledFrom != lighter) {  // first use, or copies given anew
        filledFrom = lighter;
        skinnedLighter.clear();
        sourcesNeeded = 0;
        for (const LighterMesh& copy : *lighter) {
            LighterMesh own;
            own.mesh = std::make_shared<Mesh>(copy.mesh->Vertices(), copy.mesh->Indices());
            own.belowPixels = copy.belowPixels;
            skinnedLighter.push_back(std::move(own));
            for (std::uint32_t source : copy.sourceVertex) sourcesNeeded = std::max(sourcesNeeded, std::size_t(source) + 1);
        }
    }
    if (sourcesNeeded > skinned->Vertices().size()) return false;  // made for another mesh
    for (std::size_t level = 0; level < lighter->size(); ++level)
        if (skinnedLighter[level].mesh->Vertices().size() != (*lighter)[level].sourceVertex.size()) return false;
    return true;
}

void SkinnedMeshRenderer::FillLevel(std::size_t level) {
    const std::vector<Vertex>& bent = skinned->Vertices();
    const std::vector<std::uint32_t>& sources = (*lighter)[level].sourceVertex;
    std::vector<Vertex>& own = skinnedLighter[level].mesh->EditVertices();
    for (std::size_t i = 0; i < own.size(); ++i) own[i] = bent[sources[i]];
}

void SkinnedMeshRenderer::PrepareForCameras(std::span<const CameraDraw> cameras) {
    if (!waitingSphere) return;
    Sphere sphere = *waitingSphere;
    waitingSphere.reset();
    if (filledFrom != lighter || !skinned) return;  // changed since its draw was added
    // Only the copy each camera will draw: the one the draw list picks for the sphere's size on
    // its viewport, when the camera sees the sphere at all.
    levelFilled.assign(skinnedLighter.size(), false);
    for (const CameraDraw& camera : cameras) {
        if (!camera.view.SeesLayer(drawnLayer) || !SphereInFrustum(sphere, camera.viewProjection)) continue;
        const Mesh* chosen = MeshForPixels(*skinned, &skinnedLighter, PixelsAcross(sphere, camera.view, camera.viewportHeight));
        for (std::size_t level = 0; level < skinnedLighter.size(); ++level) {
            if (skinnedLighter[level].mesh.get() != chosen || levelFilled[level]) continue;
            FillLevel(level);
            levelFilled[level] = true;
        }
    }
}

void SkinnedMeshRenderer::AppendDraws(DrawList& list) {
    if (!sharedMesh || !material) return;
    const Mesh& mesh = Skin();
    bool light = ReadyLighter();
    list.AddMesh(mesh, *material, GetObject().transform.LocalToWorld(), GetObject().Layer(), sortingOrder, Merging::Allowed,
                 light ? &skinnedLighter : nullptr);
    if (!light) return;
    if (PrepareWhenCamerasKnown()) {
        waitingSphere = list.Items().back().worldBounds;
        drawnLayer = list.Items().back().layer;
        return;
    }
    for (std::size_t level = 0; level < skinnedLighter.size(); ++level) FillLevel(level);
}

Sphere SkinnedMeshRenderer::WorldSphere() const {
    const Mesh* mesh = skinned ? skinned.get() : sharedMesh.get();
    if (!mesh) return {};
    Bounds bounds = mesh->LocalBounds().Transformed(GetObject().transform.LocalToWorld());
    return {bounds.Centre(), glm::length(bounds.Extents())};
}

}  // namespace engine
