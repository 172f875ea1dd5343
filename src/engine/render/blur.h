#pragma once
/// A separable Gaussian blur from one render texture into another, in two passes through a
/// scratch texture of the same size. Used for the far shapes under the water and for soft UI
/// backdrops. Needs a GL context when run; main thread only.

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {

class Blur {
public:
    Blur();

    /// Blurs `source` into `destination` (which may be the source) with the given radius in
    /// texels of the destination. Returns false (logged) if the blur shader is missing.
    bool Run(Renderer& renderer, const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
             float radius);

private:
    std::shared_ptr<Material> material;
    std::shared_ptr<RenderTexture> scratch;
};

}  // namespace engine
