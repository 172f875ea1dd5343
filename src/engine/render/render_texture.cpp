/*
 * Keeps a texture and framebuffer that are made only when first needed: Handle and BindForDrawing
 * both go through Create, which returns early while the objects exist. The GL names are stored
 * with the generation of the context that made them. Once that generation has passed they are
 * forgotten, not deleted, because the same numbers may name other objects in the new context.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"

namespace engine {

unsigned MakeDrawingTexture(int width, int height) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

RenderTexture::RenderTexture(int width, int height, bool depth) : width(width), height(height), depth(depth) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Resize(int newWidth, int newHeight) {
    // An unchanged size keeps the GPU objects and the picture in them.
    if (newWidth == width && newHeight == height) return;
    Release();
    width = newWidth;
    height = newHeight;
}

void RenderTexture::Release() const {
    if (framebuffer && platform::HasGraphicsContext() && generation == platform::GraphicsContextGeneration()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    }
    // Zeroed even when nothing could be deleted, since a zero `framebuffer` is what makes Create
    // build again.
    framebuffer = colour = depthBuffer = 0;
}

void RenderTexture::Create() const {
    if (generation != platform::GraphicsContextGeneration()) {
        framebuffer = colour = depthBuffer = 0;
        generation = platform::GraphicsContextGeneration();
    }
    if (framebuffer) return;
    colour = MakeDrawingTexture(width, height);
    glGenFramebuffers(1, &framebuffer);
    // Stays bound after Create, so a first call to Handle also changes the current framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    if (depth) {
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        platform::LogError("render", "render texture is incomplete");
}

unsigned RenderTexture::Handle() const {
    Create();
    return colour;
}

void RenderTexture::BindForDrawing() const {
    Create();
    // Needed even after Create, which binds only when it builds.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

}  // namespace engine
