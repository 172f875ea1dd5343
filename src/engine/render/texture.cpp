/*
 * Keeps a GPU texture in step with pixels held on the CPU. SetPixels only marks the GPU copy
 * stale; Handle does the GL work when asked, creating the name if there is none and uploading
 * while the dirty flag is set.
 */
#include "engine/render/texture.h"

#include "engine/render/gl.h"
#include "platform/window/window.h"

namespace engine {

Texture::Texture(platform::Image image, TextureWrap wrap, bool mipmaps, MipReading reading)
    : image(std::move(image)), wrap(wrap), mipmaps(mipmaps), reading(reading) {}

Texture::~Texture() {
    // A name from an earlier context means nothing in the current one, where the same number may
    // belong to another texture, so it is deleted only while the generations match.
    if (handle && platform::HasGraphicsContext() && generation == platform::GraphicsContextGeneration())
        glDeleteTextures(1, &handle);
}

void Texture::SetPixels(platform::Image newImage) {
    image = std::move(newImage);
    dirty = true;
}

unsigned Texture::Handle() const {
    // After a context change the old name is forgotten without a delete, and the pixels are
    // uploaded again from the CPU copy.
    if (generation != platform::GraphicsContextGeneration()) {
        handle = 0;
        dirty = true;
        generation = platform::GraphicsContextGeneration();
    }
    if (!handle) glGenTextures(1, &handle);
    if (!dirty) return handle;
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    GLint wrapMode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint minify = !mipmaps ? GL_LINEAR : reading == MipReading::Blended ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    dirty = false;
    return handle;
}

}  // namespace engine
