/*
 * Turns a sprite into world-space quads for the draw list. AppendDraws settles the material first,
 * because the test for fully faded sprites reads it, and then emits either one quad or the several
 * that QuadsOf makes from an outline; one lambda fills the vertices for both paths. WorldSphere
 * works from the sprite's whole rectangle and takes no account of the outline.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>

#include <map>

namespace engine {

std::shared_ptr<Material> DefaultSpriteMaterial(const std::shared_ptr<Texture>& texture) {
    // The key is a bare address, which a later texture can be given once an earlier one is gone.
    // The weak pointer beside it tells the two apart: it no longer locks to the texture asked for,
    // so the entry is rebuilt.
    static std::map<const Texture*, std::pair<std::weak_ptr<Texture>, std::shared_ptr<Material>>> cache;
    auto& entry = cache[texture.get()];
    if (!entry.second || entry.first.lock() != texture) {
        auto material = std::make_shared<Material>(Shader::Find("unlit"));
        material->renderQueue = kQueueTransparent;
        material->blend = BlendMode::Alpha;
        material->depthWrite = false;
        material->cullBackFaces = false;
        material->SetTexture("_MainTex", texture);
        entry = {texture, material};
    }
    return entry.second;
}

bool DrawsNothingClear(const Material& material) {
    // The unlit shader multiplies by the vertex colour, and both blends add source x its alpha.
    return material.blend != BlendMode::Opaque && material.GetShader() && material.GetShader()->Name() == "unlit";
}

void SpriteRenderer::AppendDraws(DrawList& list) {
    if (!sprite.texture) return;
    if (!material) material = DefaultSpriteMaterial(sprite.texture);
    if (colour.a <= 0.0f && DrawsNothingClear(*material)) return;
    const glm::mat4 toWorld = GetObject().transform.LocalToWorld();
    // The w of 0 keeps the object's translation out of the direction, and normalizing removes its
    // scale.
    const glm::vec3 normal = glm::normalize(glm::vec3(toWorld * glm::vec4(0, 0, -1, 0)));
    auto fill = [&](const SpriteCorners& corners, Vertex* quad) {
        for (int i = 0; i < 4; ++i) {
            quad[i].position = glm::vec3(toWorld * glm::vec4(corners.position[i], 0.0f, 1.0f));
            quad[i].normal = normal;
            quad[i].colour = colour;
            quad[i].uv = corners.uv[i];
        }
    };
    if (sprite.outline.empty()) {
        Vertex quad[4];
        fill(CornersOf(sprite, flip), quad);
        list.AddQuads(quad, *material, GetObject().Layer(), sortingOrder);
        return;
    }
    const std::vector<SpriteCorners> quads = QuadsOf(sprite, flip);
    // Four vertices per quad, back to back: quad 2 fills vertices 8 to 11.
    std::vector<Vertex> vertices(quads.size() * 4);
    for (std::size_t q = 0; q < quads.size(); ++q) fill(quads[q], &vertices[q * 4]);
    list.AddQuads(vertices, *material, GetObject().Layer(), sortingOrder);
}

Sphere SpriteRenderer::WorldSphere() const {
    glm::mat4 toWorld = GetObject().transform.LocalToWorld();
    // The pivot is a share of the size and lies at the local origin. With pivot (0, 0) and size
    // (2, 4) the centre is (1, 2) and the corner below (2, 4), a radius of about 2.24 under an
    // identity transform.
    glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot) * sprite.size;
    glm::vec3 worldCentre = glm::vec3(toWorld * glm::vec4(centre, 0.0f, 1.0f));
    glm::vec3 corner = glm::vec3(toWorld * glm::vec4(centre + sprite.size * 0.5f, 0.0f, 1.0f));
    return {worldCentre, glm::distance(worldCentre, corner)};
}

}  // namespace engine
