#pragma once
/// A sprite: a rectangle of a texture (often of an atlas) with its size in world units and its
/// pivot. uv (0, 0) is the texture's top left, as pictures are stored from the top.

#include "engine/render/texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< left, top, right, bottom
    glm::vec2 size{1.0f, 1.0f};                ///< world units at scale 1
    glm::vec2 pivot{0.5f, 0.5f};               ///< 0..1 from the lower left
    /// Where the picture shows anything: a convex polygon of an even number of corners, in
    /// shares of the rectangle (0..1 from the lower left, as the picture lies before any flip).
    /// Empty: the whole rectangle. A software rasteriser shades every pixel a quad covers, seen
    /// or clear, so a round picture drawn large costs a quarter less drawn as its outline.
    std::vector<glm::vec2> outline;
};

/// The four corners of a sprite quad in the object's plane (clockwise from the lower left, facing
/// a camera that looks along +z), with uvs. `flip` mirrors the picture on x and/or y.
struct SpriteCorners {
    glm::vec2 position[4];
    glm::vec2 uv[4];
};
SpriteCorners CornersOf(const Sprite& sprite, glm::bvec2 flip = glm::bvec2(false));

/// The quads that draw a sprite: its rectangle's, or a fan of quads over its `outline` (each
/// quad's corners in the order `CornersOf` gives them, each drawn as two triangles from its first).
std::vector<SpriteCorners> QuadsOf(const Sprite& sprite, glm::bvec2 flip = glm::bvec2(false));

}  // namespace engine
