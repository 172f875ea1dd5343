#pragma once
/// A texture that cameras and passes draw into: a colour attachment (RGBA8) and, if asked, a depth
/// buffer. Usable as a material texture. The GPU objects are made on first use; without a context
/// it is only a size. Shared (std::shared_ptr); main thread.

#include "engine/render/texture.h"

namespace engine {

/// Makes an empty RGBA8 texture of `width` x `height` to draw into, filtered linearly and clamped
/// at its edges, and leaves it bound. Needs a GL context.
unsigned MakeDrawingTexture(int width, int height);

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool depth = true);
    ~RenderTexture() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    /// Changes the size; the GPU objects are remade at the next use.
    void Resize(int newWidth, int newHeight);

    unsigned Handle() const override;
    /// Binds the framebuffer for drawing, with the viewport set to the whole texture.
    void BindForDrawing() const;

private:
    void Create() const;
    void Release() const;

    int width, height;
    bool depth;
    mutable unsigned framebuffer = 0, colour = 0, depthBuffer = 0;
    mutable unsigned generation = 0;
};

}  // namespace engine
