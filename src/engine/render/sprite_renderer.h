#pragma once
/// Draws a sprite in its object's xy plane, tinted by a colour. Without a material of its own it
/// uses the shared blended sprite material of its texture, so sprites of one atlas batch into
/// one draw.

#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
public:
    Sprite sprite;
    glm::vec4 colour{1.0f};
    glm::bvec2 flip{false, false};

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;
};

/// True when a quad of `material` whose vertex colour has alpha 0 leaves the frame as it was:
/// a blended unlit material. Such quads are not drawn at all, so a sprite or text faded out
/// costs no fill (a software rasteriser shades every pixel a quad covers).
bool DrawsNothingClear(const Material& material);

/// The shared blended material (unlit shader, transparent queue) that shows `texture` as is.
std::shared_ptr<Material> DefaultSpriteMaterial(const std::shared_ptr<Texture>& texture);

}  // namespace engine
