#include "engine/render/mesh.h"

#include "engine/render/gl.h"
#include "platform/window/window.h"

#include <glm/geometric.hpp>

#include <atomic>
#include <cstddef>

namespace engine {
namespace {

std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

}  // namespace

Mesh::Mesh() : revision(NextRevision()) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)), indices(std::move(indices)), revision(NextRevision()) {}

Mesh::~Mesh() { ReleaseGpu(); }

std::vector<Vertex>& Mesh::EditVertices() {
    boundsDirty = true;
    gpuDirty = true;
    revision = NextRevision();
    return vertices;
}

void Mesh::SetIndices(std::vector<std::uint32_t> newIndices) {
    indices = std::move(newIndices);
    revision = NextRevision();
    gpuDirty = true;
    indicesDirty = true;
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = glm::vec3(0.0f);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left-handed: clockwise triangles seen from outside face the viewer.
        glm::vec3 faceNormal = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += faceNormal;
        b.normal += faceNormal;
        c.normal += faceNormal;
    }
    for (Vertex& vertex : vertices) {
        float length = glm::length(vertex.normal);
        vertex.normal = length > 0.0f ? vertex.normal / length : glm::vec3(0.0f, 0.0f, -1.0f);
    }
    revision = NextRevision();
    gpuDirty = true;
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsDirty) {
        bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
        boundsDirty = false;
    }
    return bounds;
}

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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void DeleteVertexArray(unsigned vertexArray, unsigned vertexBuffer, unsigned indexBuffer) {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Mesh::Bind() const {
    if (generation != platform::GraphicsContextGeneration()) {
        vertexArray = vertexBuffer = indexBuffer = 0;
        uploadedVertexCapacity = 0;
        gpuDirty = true;
        indicesDirty = true;
        generation = platform::GraphicsContextGeneration();
    }
    if (!vertexArray) MakeVertexArray(vertexArray, vertexBuffer, indexBuffer);
    glBindVertexArray(vertexArray);
    if (!gpuDirty) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GLsizeiptr vertexBytes = GLsizeiptr(vertices.size() * sizeof(Vertex));
    if (vertices.size() > uploadedVertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices.data(), GL_DYNAMIC_DRAW);
        uploadedVertexCapacity = vertices.size();
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
    }
    // A skinned or edited mesh changes its vertices every frame and its triangles rarely.
    if (!indicesDirty && uploadedIndexType == IndexType()) {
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

unsigned Mesh::IndexType() const { return vertices.size() <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }

void Mesh::ReleaseGpu() const {
    if (!vertexArray || !platform::HasGraphicsContext() || generation != platform::GraphicsContextGeneration()) return;
    DeleteVertexArray(vertexArray, vertexBuffer, indexBuffer);
    vertexArray = vertexBuffer = indexBuffer = 0;
}

}  // namespace engine
