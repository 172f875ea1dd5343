#pragma once
/// A 2D texture: an `Image` on the CPU and, once drawn with a context current, its GPU copy.
/// Linear filtering with mipmaps by default; wrap or clamp. Shared (std::shared_ptr); main thread.

#include "platform/picture/image.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

/// How a mipmapped texture is read where it is drawn smaller than it is: blending the two
/// nearest levels, or from the nearest level alone. The second costs about half as much on a
/// software rasteriser and looks the same on soft, noisy textures such as skin patterns.
enum class MipReading { Blended, NearestLevel };

class Texture {
public:
    explicit Texture(platform::Image image, TextureWrap wrap = TextureWrap::Clamp, bool mipmaps = true,
                     MipReading reading = MipReading::Blended);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual int Width() const { return image.width; }
    virtual int Height() const { return image.height; }
    const platform::Image& Pixels() const { return image; }
    /// Replaces the pixels; the GPU copy follows at the next draw.
    void SetPixels(platform::Image newImage);

    /// The GL texture name, uploading first if needed. Needs a GL context.
    virtual unsigned Handle() const;

protected:
    Texture() = default;

private:
    platform::Image image;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = true;
    MipReading reading = MipReading::Blended;
    mutable unsigned handle = 0;
    mutable unsigned generation = 0;
    mutable bool dirty = true;
};

}  // namespace engine
