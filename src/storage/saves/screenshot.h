#pragma once
/// `Screenshot`: takes pictures of the current view, or of only the creatures in it, with an
/// off-screen camera of its own, and owns every picture it made. The library's creature cards,
/// menu previews, the pictures that carry a creature and the shared game pictures all come from
/// here, and every picture user releases its picture through `DestroyTexture`.
///
/// One component lives in each scene that makes pictures. Its camera ("ScreenshotCamera") and
/// render target stay until the component goes away, and then every picture it made is
/// destroyed with it, also one a panel still shows. Captures are synchronous and need a GL
/// context; main thread only.

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <memory>
#include <vector>

namespace vantrel {

/// A picture made by a capture: RGBA8 without mipmaps. Destroying it frees its pixels at once,
/// so every holder sees it as gone (`Destroyed`), whoever still keeps the pointer.
class PictureTexture : public engine::Texture {
public:
    explicit PictureTexture(platform::Image image) : engine::Texture(std::move(image), engine::TextureWrap::Clamp, false) {}

    bool Destroyed() const { return destroyed; }
    void Destroy();

private:
    bool destroyed = false;
};

using PictureRef = std::shared_ptr<PictureTexture>;

class Screenshot : public engine::Component {
public:
    /// Interface objects hidden while the whole view is captured; set up in the scene.
    std::vector<engine::Ref<engine::Object>> board;
    /// The off-screen camera; made on the first capture.
    engine::Ref<engine::Camera> screenshotCamera;

    /// The component of the current scene, once it has started; null before.
    static Screenshot* screenshot;
    /// The render target of the last capture.
    static std::shared_ptr<engine::RenderTexture> texture0;
    /// Every picture made in this process and not yet released, oldest first.
    static std::vector<PictureRef> textures;

    /// Renders one frame of what the main camera sees into a new w x h picture. `box` widens an
    /// orthographic view by 15 %; `simpleMask` draws only the creature and creature-part layers
    /// and leaves `board` alone; `transparent` is the caller's camera setting and changes
    /// nothing here; `oldTextureConvert` asks for the pixel read-back (the only copy this
    /// renderer has). Returns null (logged) when no camera draws to the window.
    PictureRef GetImage(int w, int h, bool box, bool simpleMask, bool transparent, bool oldTextureConvert);

    /// A new picture of the target's size, filled from it.
    static PictureRef toTexture2D(const engine::RenderTexture& target, bool transparent, bool oldTextureConvert);
    /// Copies the target into `picture` and lists the picture in `textures`.
    static PictureRef toTexture2D(const engine::RenderTexture& target, PictureRef picture, bool transparent,
                                  bool oldTextureConvert);

    /// Whether the device copies a render target into a texture on the GPU. This renderer keeps
    /// picture pixels on the CPU as well, so pictures are always read back.
    static constexpr bool SupportsCopyTextureBetweenRTAndTexture = false;

    /// w / h divided by 1.7 when the view is narrower than 1.7, else 1.
    static float GetCanvasScale(int w, int h);

    /// Null-safe releases: nothing when already gone; a picture leaves `textures`.
    static void DestroyTexture(const PictureRef& picture);
    static void DestroyTexture(std::shared_ptr<engine::RenderTexture>& target);
    /// Detaches the camera's render target and releases it; nothing without camera or target.
    static void DestroyTexture(engine::Camera* camera);
    /// Detaches and releases the render target of the component's camera.
    static void DestroyRenderTexture();

    void OnStart() override;
    void OnDestroyed() override;

private:
    engine::Camera& CaptureCamera();
    void ShowBoard(bool shown);
};

}  // namespace vantrel
