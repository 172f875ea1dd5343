#pragma once
/// The materials of living things and things to eat: the creature skin (smooth shading, wet
/// highlight, rim light, a skin pattern) and the translucent glossy look of food and decor.
/// Pattern textures are generated once per pattern and seed and kept. Main thread.

#include "content/textures/noise.h"
#include "engine/render/material.h"

#include <cstdint>
#include <memory>

namespace vantrel::content {

struct SkinLook {
    glm::vec4 body{0.95f, 0.62f, 0.35f, 1.0f};
    glm::vec4 marks{0.55f, 0.25f, 0.30f, 0.8f};  ///< a = how strongly the marks show
    SkinPattern pattern = SkinPattern::Spots;
    std::uint32_t seed = 1;
    float gloss = 0.9f;
    float patternScale = 1.0f;
};

std::shared_ptr<engine::Material> CreatureMaterial(const SkinLook& look);

/// Translucent and glossy, drawn after opaque things; `colour.a` is the opacity at the centre.
std::shared_ptr<engine::Material> GlossyMaterial(glm::vec4 colour);

/// Flat textured quads (sprites, icons, particles), blended; additive if `glow`.
std::shared_ptr<engine::Material> SpriteMaterial(std::shared_ptr<engine::Texture> texture, bool glow = false);

}  // namespace vantrel::content
