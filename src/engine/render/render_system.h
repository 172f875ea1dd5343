#pragma once
/// Draws the scene: collects the draws of every running renderer once, then lets each running
/// camera draw them, in order of depth, into its render texture or the window. Tells renderers'
/// objects when a camera starts or stops seeing them. Also takes screenshots of the window's
/// cameras at any size, through an offscreen target. Needs a GL context; main thread only.
///
/// The first camera that draws anything draws its frame in three parts, each handed to the
/// renderer before the renderers of the next part are even collected: the background (the
/// water), the scene's opaque part with its pictures, and what goes over it (see-through draws and
/// overlays). Each part is drawn from where the last ended, without clearing, so a software
/// rasteriser shades one part while the next is collected and planned. Other cameras draw the
/// whole list. The render system only collects the draws by queue; the renderer decides when
/// what it sent is handed to the driver (see `Renderer::Render`).

#include "engine/render/renderer.h"
#include "platform/picture/image.h"

namespace engine {

class RenderSystem {
public:
    /// Draws one frame into the window's surface of the given size; `time` goes to shaders.
    static void RenderFrame(Renderer& renderer, int surfaceWidth, int surfaceHeight, float time);

    /// Draws what the window's cameras see at `width` x `height` and reads it back.
    static platform::Image Screenshot(Renderer& renderer, int width, int height, float time);

private:
    static void DrawCameras(Renderer& renderer, const RenderTexture* windowTarget, int width, int height, float time);
};

}  // namespace engine
