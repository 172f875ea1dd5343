/*
 * Bends a shared mesh on the CPU with one matrix per bone and hands the result to the draw list.
 * AppendDraws prepares the renderer's own mesh and the palette, then either bends the whole mesh
 * at once or, with fitting lighter copies, passes bounds worked out from the bones and leaves the
 * bending to FillPicked. Bent, Follows and BoundsFromBones all read the palette, so MakePalette
 * has to run before them. Skin and BakeMesh take the direct path and bend everything when called.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

// Copies only the inputs. The bent mesh, palette and cached bounds start empty, so the copy builds
// its own and two renderers never write into one bent mesh.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : RendererComponent(other), sharedMesh(other.sharedMesh), weights(other.weights), bones(other.bones), bindPoses(other.bindPoses),
      lighter(other.lighter) {}

void SkinnedMeshRenderer::BindCurrentPose() {
    glm::mat4 toWorld = GetObject().transform.LocalToWorld();
    bindPoses.clear();
    // Read right to left: this object's space to the world, then into the bone's space. An empty
    // bone still gets an entry, because bindPoses is matched to bones by index.
    for (const Ref<Object>& bone : bones) bindPoses.push_back(bone ? bone->transform.WorldToLocal() * toWorld : glm::mat4(1.0f));
}

void SkinnedMeshRenderer::MakePalette() {
    glm::mat4 fromWorld = GetObject().transform.WorldToLocal();
    palette.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Object* bone = bones[i].TryGet();  // a bone that died leaves its vertices in the bind pose
        glm::mat4 bind = i < bindPoses.size() ? bindPoses[i] : glm::mat4(1.0f);
        // Takes a bind-pose point into the bone's space, out to the world by the bone's present
        // pose, and back into this object's space. If neither has moved since BindCurrentPose the
        // product is the identity; a bone since moved 2 along this object's y gives a shift of 2
        // in y.
        palette.emplace_back(bone ? fromWorld * bone->transform.LocalToWorld() * bind : glm::mat4(1.0f));
    }
}

bool SkinnedMeshRenderer::Follows(const BoneWeights& w, int k) const {
    // The index test also guards the lookups into palette and boneShares that follow a true
    // result.
    return w.weights[k] > 0.0f && w.bones[k] < palette.size();
}

void SkinnedMeshRenderer::MakeOwnMesh() {
    // A shared mesh that was replaced (a body rebuilt with more rings) brings its own triangles.
    if (skinned && skinnedFrom.lock() == sharedMesh) return;
    // Held weakly, so remembering the source does not keep a replaced mesh alive.
    skinnedFrom = sharedMesh;
    // Without a shared mesh the copy is empty, so that Skin has a mesh to return a reference to.
    skinned = std::make_shared<Mesh>(sharedMesh ? sharedMesh->Vertices() : std::vector<Vertex>{},
                                     sharedMesh ? sharedMesh->Indices() : std::vector<std::uint32_t>{});
}

Vertex SkinnedMeshRenderer::Bent(std::size_t v) const {
    const Vertex& source = sharedMesh->Vertices()[v];
    // A vertex beyond the end of weights gets the default entry, which follows bone 0 in full.
    const BoneWeights& w = v < weights.size() ? weights[v] : BoneWeights{};
    float total = 0.0f;
    for (int k = 0; k < 4; ++k)
        if (Follows(w, k)) total += w.weights[k];
    if (total <= 0.0f) return source;
    // Bone matrices are affine, and so is their blend: three rows are enough.
    glm::mat4x3 blend(0.0f);
    // Dividing by the total makes the shares in use add up to 1. With weight 0.5 on a bone of the
    // palette and 0.5 on an index outside it, total is 0.5 and the first bone counts fully;
    // undivided, the vertex would be drawn towards the origin.
    for (int k = 0; k < 4; ++k)
        if (Follows(w, k)) blend += palette[w.bones[k]] * (w.weights[k] / total);
    Vertex bent = source;
    bent.position = blend * glm::vec4(source.position, 1.0f);
    // A blend of rotations shortens vectors, hence the normalising.
    bent.normal = glm::normalize(glm::mat3(blend) * source.normal);
    return bent;
}

void SkinnedMeshRenderer::BendAll() {
    auto& target = skinned->EditVertices();
    target.resize(sharedMesh->Vertices().size());
    for (std::size_t v = 0; v < target.size(); ++v) target[v] = Bent(v);
    bentBounds = skinned->LocalBounds();
}

// The reference is to the renderer's own mesh, which the next bending overwrites; BakeMesh copies
// it for callers that need to keep the shape.
const Mesh& SkinnedMeshRenderer::Skin() {
    MakeOwnMesh();
    if (!sharedMesh) return *skinned;
    MakePalette();
    BendAll();
    return *skinned;
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() {
    const Mesh& bent = Skin();
    auto baked = std::make_shared<Mesh>(bent.Vertices(), bent.Indices());
    if (sharedMesh) {
        baked->SetTangents(sharedMesh->Tangents());
        for (int set = Mesh::kFirstExtraUvSet; set <= Mesh::kLastExtraUvSet; ++set)
            baked->SetExtraUv(set, sharedMesh->ExtraUv(set));
    }
    return baked;
}

Bounds SkinnedMeshRenderer::BoundsFromBones() {
    // Weights are recognised by address and count, not by content, which keeps this check cheap on
    // each draw.
    const BoneShareKey key{sharedMesh->Revision(), weights.data(), weights.size(), palette.size()};
    if (!(key == boneSharesOf)) {
        boneSharesOf = key;
        // The last share holds the vertices that follow no bone.
        boneShares.assign(palette.size() + 1, BoneShare{});
        auto add = [](BoneShare& share, glm::vec3 point) {
            if (share.used) share.box.Encapsulate(point);
            else share.box = {point, point};
            share.used = true;
        };
        const auto& vertices = sharedMesh->Vertices();
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const BoneWeights& w = v < weights.size() ? weights[v] : BoneWeights{};
            bool follows = false;
            for (int k = 0; k < 4; ++k) {
                if (!Follows(w, k)) continue;
                // The point goes into the box of each bone it follows, however small the weight.
                // With halves on two bones that take it to x = 0 and x = 4 it ends at x = 2,
                // inside the union of both boxes.
                add(boneShares[w.bones[k]], vertices[v].position);
                follows = true;
            }
            if (!follows) add(boneShares.back(), vertices[v].position);
        }
    }
    // A bent vertex is a weighted mean of where its bones move it, so it lies within the boxes
    // of its bones' shares, each moved by its bone.
    Bounds bounds;
    bool any = false;
    for (std::size_t k = 0; k < boneShares.size(); ++k) {
        if (!boneShares[k].used) continue;
        // The last share has no matrix and stays where it is, just as Bent returns such vertices
        // unchanged.
        const Bounds moved = k < palette.size() ? boneShares[k].box.Transformed(glm::mat4(palette[k])) : boneShares[k].box;
        // The first used box replaces the default bounds instead of being merged with them, so the
        // default value cannot widen the result.
        if (any) {
            bounds.Encapsulate(moved.min);
            bounds.Encapsulate(moved.max);
        } else {
            bounds = moved;
        }
        any = true;
    }
    return bounds;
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
            // Sources 0, 7 and 3 give 8, the least number of shared vertices that makes each of
            // these indices valid.
            for (std::uint32_t source : copy.sourceVertex) sourcesNeeded = std::max(sourcesNeeded, std::size_t(source) + 1);
        }
    }
    if (sourcesNeeded > sharedMesh->Vertices().size()) return false;  // made for another mesh
    // FillLevel walks a copy's vertices and reads sourceVertex at the same index, so the two
    // lengths must agree. On false AppendDraws bends the whole mesh instead.
    for (std::size_t level = 0; level < lighter->size(); ++level)
        if (skinnedLighter[level].mesh->Vertices().size() != (*lighter)[level].sourceVertex.size()) return false;
    return true;
}

void SkinnedMeshRenderer::FillLevel(std::size_t level, bool allBent) {
    const std::vector<std::uint32_t>& sources = (*lighter)[level].sourceVertex;
    std::vector<Vertex>& own = skinnedLighter[level].mesh->EditVertices();
    if (allBent) {
        const std::vector<Vertex>& bent = skinned->Vertices();
        // Both branches give the same vertices, since the whole mesh was bent by the same Bent;
        // copying just saves the blending.
        for (std::size_t i = 0; i < own.size(); ++i) own[i] = bent[sources[i]];
        return;
    }
    for (std::size_t i = 0; i < own.size(); ++i) own[i] = Bent(sources[i]);
}

void SkinnedMeshRenderer::FillPicked(const Mesh& picked) {
    if (filledFrom != lighter || !skinned || levelFilled.size() != skinnedLighter.size()) return;  // changed since its draw was added
    if (&picked == skinned.get()) {
        // Bends once per AppendDraws, however many cameras pick the whole mesh. It also replaces
        // the bounds estimated from the bones with those of the bent mesh.
        if (!allBent) BendAll();
        allBent = true;
        return;
    }
    for (std::size_t level = 0; level < skinnedLighter.size(); ++level) {
        if (skinnedLighter[level].mesh.get() != &picked || levelFilled[level]) continue;
        FillLevel(level, allBent);
        levelFilled[level] = true;
    }
}

void SkinnedMeshRenderer::AppendDraws(DrawList& list) {
    if (!sharedMesh || !material) return;
    MakeOwnMesh();
    MakePalette();
    MeshDraw draw{.objectToWorld = GetObject().transform.LocalToWorld(),
                  .layer = GetObject().Layer(),
                  .sortingOrder = sortingOrder,
                  .merging = Merging::Allowed};
    if (ReadyLighter()) {
        // Bent as the cameras' plans pick, and only as far as they draw it; where the vertices
        // will lie is known from the bones already.
        levelFilled.assign(skinnedLighter.size(), false);
        // The palette is new, so whatever the copies and the whole mesh hold from an earlier draw
        // counts as unfilled.
        allBent = false;
        bentBounds = BoundsFromBones();
        draw.lighter = &skinnedLighter;
        // Points at members rather than locals, so the addresses outlive this call. A later
        // BendAll assigns the bounds in place.
        draw.localBounds = &*bentBounds;
        draw.filler = this;
    } else {
        BendAll();
    }
    list.AddMesh(*skinned, *material, draw);
}

// Does no bending: uses the bounds of the latest bending or draw, or the mesh's own before the
// first, placed by the object's present transform.
Sphere SkinnedMeshRenderer::WorldSphere() const {
    const Mesh* mesh = skinned ? skinned.get() : sharedMesh.get();
    if (!mesh) return {};
    Bounds bounds = (bentBounds ? *bentBounds : mesh->LocalBounds()).Transformed(GetObject().transform.LocalToWorld());
    return {bounds.Centre(), glm::length(bounds.Extents())};
}

}  // namespace engine
