#pragma once
/// A sprite: a rectangle of a texture (often of an atlas) with its size in world units and its
/// pivot. uv (0, 0) is the texture's top left, as pictures are stored from the top.

#include "engine/render/texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< left, top, right, bottom
    glm::vec2 size{1.0f, 1.0f};                ///< world units at scale 1
    glm::vec2 pivot{0.5f, 0.5f};               ///< 0..1 from the lower left
};

/// The four corners of a sprite quad in the object's plane (clockwise from the lower left, facing
/// a camera that looks along +z), with uvs. `flip` mirrors the picture on x and/or y.
struct SpriteCorners {
    glm::vec2 position[4];
    glm::vec2 uv[4];
};
SpriteCorners CornersOf(const Sprite& sprite, glm::bvec2 flip = glm::bvec2(false));

}  // namespace engine
