#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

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
        palette.push_back(bone ? fromWorld * bone->transform.LocalToWorld() * bind : glm::mat4(1.0f));
    }
    const auto& source = sharedMesh->Vertices();
    auto& target = skinned->EditVertices();
    target.resize(source.size());
    for (std::size_t v = 0; v < source.size(); ++v) {
        glm::mat4 blend(0.0f);
        const BoneWeights& w = v < weights.size() ? weights[v] : BoneWeights{};
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            if (w.weights[k] <= 0.0f || w.bones[k] >= palette.size()) continue;
            blend += palette[w.bones[k]] * w.weights[k];
            total += w.weights[k];
        }
        if (total <= 0.0f) blend = glm::mat4(1.0f);
        else blend /= total;
        target[v] = source[v];
        target[v].position = glm::vec3(blend * glm::vec4(source[v].position, 1.0f));
        target[v].normal = glm::normalize(glm::vec3(blend * glm::vec4(source[v].normal, 0.0f)));
    }
    return *skinned;
}

bool SkinnedMeshRenderer::FillLighter() {
    if (!lighter || lighter->empty() || !skinned) return false;
    const std::vector<Vertex>& bent = skinned->Vertices();
    if (filledFrom != lighter) {  // first use, or copies given anew
        filledFrom = lighter;
        skinnedLighter.clear();
        for (const LighterMesh& copy : *lighter) {
            LighterMesh own;
            own.mesh = std::make_shared<Mesh>(copy.mesh->Vertices(), copy.mesh->Indices());
            own.belowPixels = copy.belowPixels;
            skinnedLighter.push_back(std::move(own));
        }
    }
    for (std::size_t level = 0; level < lighter->size(); ++level) {
        const std::vector<std::uint32_t>& sources = (*lighter)[level].sourceVertex;
        std::vector<Vertex>& own = skinnedLighter[level].mesh->EditVertices();
        if (own.size() != sources.size()) return false;
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (sources[i] >= bent.size()) return false;  // made for another mesh
            own[i] = bent[sources[i]];
        }
    }
    return true;
}

void SkinnedMeshRenderer::AppendDraws(DrawList& list) {
    if (!sharedMesh || !material) return;
    const Mesh& mesh = Skin();
    list.AddMesh(mesh, *material, GetObject().transform.LocalToWorld(), GetObject().Layer(), sortingOrder, Merging::Allowed,
                 FillLighter() ? &skinnedLighter : nullptr);
}

Sphere SkinnedMeshRenderer::WorldSphere() const {
    const Mesh* mesh = skinned ? skinned.get() : sharedMesh.get();
    if (!mesh) return {};
    Bounds bounds = mesh->LocalBounds().Transformed(GetObject().transform.LocalToWorld());
    return {bounds.Centre(), glm::length(bounds.Extents())};
}

}  // namespace engine
