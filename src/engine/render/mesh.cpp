/*
 * Holds a mesh's vertices and triangles in memory and copies them to GL buffers when it is bound.
 * Edits set flags and take a new revision, and the work waits until it is needed: LocalBounds
 * measures the vertices again and Bind uploads what changed. Bind also starts over when the
 * graphics context's generation has moved on. Whoever keeps something made from a mesh, as
 * ImpostorAtlas does, tells by the revision that its shape has changed.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"

#include <glm/geometric.hpp>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <string>

namespace engine {
namespace {

// Revisions are unique across all meshes, not just within one: ImpostorAtlas uses them as the
// mesh's whole identity in its key. The atomic counter keeps them so even if meshes are made on
// several threads.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

Mesh::Mesh() : revision(NextRevision()) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)), revision(NextRevision()) {}

Mesh::~Mesh() { ReleaseGpu(); }

// Everything is marked changed at the call, not at the write. Writing through a kept reference
// after the next Bind or LocalBounds goes unnoticed, so call this again for each round of edits.
std::vector<Vertex>& Mesh::EditVertices() {
    boundsDirty = true;
    gpuDirty = true;
    revision = NextRevision();
    return vertices;
}

// The bounds stay valid, as they are measured from the vertices alone.
void Mesh::SetIndices(std::vector<std::uint32_t> newIndices) {
    indices = std::move(newIndices);
    revision = NextRevision();
    gpuDirty = true;
    indicesDirty = true;
}

// Vertices shared by triangles get a smooth normal; those duplicated at one position keep separate
// ones, which makes a hard edge. Every index must be below the vertex count.
void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left-handed: clockwise triangles seen from outside face the viewer.
        glm::vec3 faceNormal = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more. For a (0,0,0), b (0,1,0), c (1,0,0) it is (0,0,-1), towards
        // a viewer on the negative z side.
        a.normal += faceNormal;
        b.normal += faceNormal;
        c.normal += faceNormal;
    }
    for (Vertex& vertex : vertices) {
        float length = glm::length(vertex.normal);
        // A vertex in no triangle, or only in ones without area, has a zero sum; the fixed normal
        // avoids dividing by zero.
        vertex.normal = length > 0.0f ? vertex.normal / length : glm::vec3(0.0f, 0.0f, -1.0f);
    }
    revision = NextRevision();
    gpuDirty = true;
}

// Reads the vertex normals, so they must be up to date first.
void Mesh::RecalculateTangents() {
    std::vector<glm::vec3> alongU(vertices.size(), glm::vec3(0.0f)), alongV(vertices.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        const Vertex &a = vertices[ia], &b = vertices[ib], &c = vertices[ic];
        const glm::vec3 e1 = b.position - a.position, e2 = c.position - a.position;
        const glm::vec2 d1 = b.uv - a.uv, d2 = c.uv - a.uv;
        // Solves e1 = u * d1.x + v * d1.y, and the same for e2, for the directions in which the
        // texture's u and v grow. With e1 (2,0,0), e2 (0,2,0), d1 (0.5,0) and d2 (0,0.5), det is
        // 0.25 and u is (4,0,0): four units of mesh for one whole texture width.
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::abs(det) < 1e-12f) continue;  // no texture gradient on this triangle
        const float r = 1.0f / det;
        const glm::vec3 u = (e1 * d2.y - e2 * d1.y) * r;
        const glm::vec3 v = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t index : {ia, ib, ic}) {
            alongU[index] += u;
            alongV[index] += v;
        }
    }
    tangents.assign(vertices.size(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3 n = vertices[i].normal;
        // Made square to the normal; a vertex without a gradient keeps a tangent square to it too.
        glm::vec3 t = alongU[i] - n * glm::dot(n, alongU[i]);
        // The helper axis is picked by n.x so that it is never nearly parallel to the normal,
        // where the cross product would vanish.
        if (glm::length(t) < 1e-8f)
            t = std::abs(n.x) < 0.9f ? glm::cross(n, glm::vec3(1, 0, 0)) : glm::cross(n, glm::vec3(0, 1, 0));
        // Only a normal of about zero length gets here; the vertex keeps the default tangent
        // assigned above.
        if (glm::length(t) < 1e-8f) continue;
        t = glm::normalize(t);
        // The sign records mirrored texture coordinates, so that cross(n, t) times w points along
        // growing v. With n (0,0,-1) and t (1,0,0) the cross product is (0,-1,0); if v grows along
        // (0,1,0), w is -1.
        const float side = glm::dot(glm::cross(n, t), alongV[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = glm::vec4(t, side);
    }
}

const std::vector<glm::vec2>& Mesh::ExtraUv(int set) const {
    // Static, so the reference returned for an unknown set stays valid.
    static const std::vector<glm::vec2> none;
    if (set < kFirstExtraUvSet || set > kLastExtraUvSet) return none;
    return extraUv[static_cast<std::size_t>(set - kFirstExtraUvSet)];
}

void Mesh::SetExtraUv(int set, std::vector<glm::vec2> uv) {
    if (set < kFirstExtraUvSet || set > kLastExtraUvSet) {
        platform::LogWarning("render", "a mesh has no texture coordinate set " + std::to_string(set));
        return;
    }
    extraUv[static_cast<std::size_t>(set - kFirstExtraUvSet)] = std::move(uv);
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsDirty) {
        // Starts from the first vertex so that the box holds nothing but the vertices; an empty
        // mesh gets a default Bounds.
        bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
        boundsDirty = false;
    }
    return bounds;
}

// The vertex array and the vertex buffer must both be bound: GL records the buffer bound at each
// attribute call.
void DescribeVertexLayout() {
    auto attribute = [](unsigned location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // GL takes the offset into the bound buffer as a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(kAttributePosition, 3, offsetof(Vertex, position));
    attribute(kAttributeNormal, 3, offsetof(Vertex, normal));
    attribute(kAttributeColour, 4, offsetof(Vertex, colour));
    attribute(kAttributeUv, 2, offsetof(Vertex, uv));
}

void MakeVertexArray(unsigned& vertexArray, unsigned& vertexBuffer, unsigned& indexBuffer) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DescribeVertexLayout();
    // The index buffer's binding belongs to the vertex array, so it is made while that is bound
    // and comes back with it in Bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void DeleteVertexArray(unsigned vertexArray, unsigned vertexBuffer, unsigned indexBuffer) {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Mesh::Bind() const {
    if (generation != platform::GraphicsContextGeneration()) {
        // The old names belong to a context that is gone, so they are dropped without deleting; in
        // the new one they could name other objects.
        vertexArray = vertexBuffer = indexBuffer = 0;
        uploadedVertexCapacity = 0;
        gpuDirty = true;
        indicesDirty = true;
        generation = platform::GraphicsContextGeneration();
    }
    if (!vertexArray) MakeVertexArray(vertexArray, vertexBuffer, indexBuffer);
    glBindVertexArray(vertexArray);
    if (!gpuDirty) return;
    // Unlike the index buffer, this binding is not part of the vertex array and has to be made
    // again before an upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLsizeiptr vertexBytes = GLsizeiptr(vertices.size() * sizeof(Vertex));
    // Storage only grows. A mesh that shrinks from 100 vertices to 60 overwrites the front of its
    // buffer, and its indices leave the rest unused.
    if (vertices.size() > uploadedVertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), GL_DYNAMIC_DRAW);
        uploadedVertexCapacity = vertices.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
    }
    // A skinned or edited mesh changes its vertices every frame and its triangles rarely.
    if (!indicesDirty && uploadedIndexType == IndexType()) {
        // The index type is checked as well because growing past 65536 vertices changes the width
        // of the indices even when the triangles stay the same.
        gpuDirty = false;
        return;
    }
    if (IndexType() == GL_UNSIGNED_SHORT) {
        std::vector<std::uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices.size() * sizeof(std::uint16_t)), shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(), GL_STATIC_DRAW);
    }
    gpuDirty = false;
    indicesDirty = false;
    uploadedIndexType = IndexType();
}

// With 65536 vertices the highest index is 65535, the largest that 16 bits hold.
unsigned Mesh::IndexType() const { return vertices.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }

void Mesh::ReleaseGpu() const {
    // Without a context, or in a later one, these names are not ours to delete.
    if (!vertexArray || !platform::HasGraphicsContext() || generation != platform::GraphicsContextGeneration()) return;
    DeleteVertexArray(vertexArray, vertexBuffer, indexBuffer);
    vertexArray = vertexBuffer = indexBuffer = 0;
}

}  // namespace engine
