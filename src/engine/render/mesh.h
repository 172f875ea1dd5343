#pragma once
/// A triangle mesh whose vertices stay editable on the CPU. The GPU copy is made, and remade after
/// an edit, only when the mesh is drawn with a context current, so meshes work without a window
/// (the server and 3D queries read the same vertices).
///
/// Ownership: shared (std::shared_ptr) between the content that built it and its renderers.
/// Main thread only.

#include "engine/render/bounds.h"
#include "engine/render/vertex.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh();
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

    /// Gives the vertices for editing; the bounds and the GPU copy follow at the next draw.
    std::vector<Vertex>& EditVertices();
    void SetIndices(std::vector<std::uint32_t> newIndices);

    /// Recomputes smooth normals from the triangles (area-weighted).
    void RecalculateNormals();

    /// Tangents (xyz along the first texture coordinate's u, w = +1 or -1 for the side the
    /// bitangent lies on), one per vertex or none. Kept on the CPU with the mesh and not uploaded:
    /// the one vertex layout has no room for them, and only content that builds on a mesh (bakes,
    /// deforms, copies) reads them.
    const std::vector<glm::vec4>& Tangents() const { return tangents; }
    void SetTangents(std::vector<glm::vec4> newTangents) { tangents = std::move(newTangents); }
    /// Recomputes the tangents from the triangles, the positions, the normals and `uv`.
    void RecalculateTangents();
    /// The second to fourth texture coordinate sets (`set` 2, 3 or 4), CPU-side like the tangents;
    /// empty for any other set.
    static constexpr int kFirstExtraUvSet = 2, kLastExtraUvSet = 4;
    const std::vector<glm::vec2>& ExtraUv(int set) const;
    /// Replaces a set; a set number outside 2..4 is logged and ignored.
    void SetExtraUv(int set, std::vector<glm::vec2> uv);

    const Bounds& LocalBounds() const;

    /// Names this mesh's current shape: unique among all meshes, and new after every edit, so
    /// what is made from a shape (pictures of it) can be kept by it.
    std::uint64_t Revision() const { return revision; }

    /// Binds the vertex array for drawing, uploading first if needed. Needs a GL context.
    void Bind() const;
    /// The number of indices drawn by `Bind` + glDrawElements.
    std::size_t IndexCount() const { return indices.size(); }
    /// GL_UNSIGNED_SHORT for meshes of up to 65536 vertices (faster to fetch), else GL_UNSIGNED_INT.
    unsigned IndexType() const;

private:
    void ReleaseGpu() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> extraUv[kLastExtraUvSet - kFirstExtraUvSet + 1];
    mutable Bounds bounds;
    mutable bool boundsDirty = true;
    mutable bool gpuDirty = true;      ///< the vertices changed since the upload
    mutable bool indicesDirty = true;  ///< the triangles changed since the upload
    mutable unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    mutable std::size_t uploadedVertexCapacity = 0;
    mutable unsigned uploadedIndexType = 0;
    mutable unsigned generation = 0;
    std::uint64_t revision;
};

/// Sets the vertex layout of `Vertex` on the bound array buffer (shared with the batcher).
void DescribeVertexLayout();
/// Makes a vertex array over a new vertex buffer in the layout of `Vertex` and a new index
/// buffer, and leaves the array bound (meshes, and the batcher's quads and merged meshes).
void MakeVertexArray(unsigned& vertexArray, unsigned& vertexBuffer, unsigned& indexBuffer);
/// Deletes what `MakeVertexArray` made.
void DeleteVertexArray(unsigned vertexArray, unsigned vertexBuffer, unsigned indexBuffer);

}  // namespace engine
