/*
 * Draws the main camera's view a second time into an off-screen target and reads the pixels back
 * into a picture. GetImage drives a capture: it hides the board if needed, copies the view, fits
 * the target, draws, reads back and then shows the board again. The camera and its target are
 * reused between captures. The list of pictures and the last target are static, so they do not
 * belong to one component's fields, yet OnDestroyed empties the list.
 */
#include "storage/saves/screenshot.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"
#include "platform/log/log_sink.h"
#include "platform/window/window.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr float kBoxWidening = 1.15f;
constexpr float kWideAspect = 1.7f;

/// The renderer for captures, remade when the GL context is replaced.
engine::Renderer& CaptureRenderer() {
    static std::unique_ptr<engine::Renderer> renderer;
    static unsigned generation = 0;
    // GL objects belong to the context that made them, so a renderer of an older generation cannot
    // draw in the new one.
    if (!renderer || generation != platform::GraphicsContextGeneration()) {
        renderer = std::make_unique<engine::Renderer>();
        generation = platform::GraphicsContextGeneration();
    }
    return *renderer;
}

/// Takes the main camera's view: projection, pose, what it sees and how it clears.
void CopyView(const engine::Camera& main, engine::Camera& camera, bool box, bool simpleMask) {
    camera.orthographic = main.orthographic;
    // The widening acts on the orthographic size alone: 5 becomes 5.75 for a box capture, while a
    // perspective view keeps its field of view.
    camera.orthographicSize = main.orthographicSize * (box ? kBoxWidening : 1.0f);
    camera.fieldOfView = main.fieldOfView;
    camera.nearClip = main.nearClip;
    camera.farClip = main.farClip;
    camera.backgroundColour = main.backgroundColour;
    camera.clear = main.clear;
    camera.cullingMask = simpleMask ? MyFramework::LayerMasks::CreatureAndPart : main.cullingMask;
    engine::Transform& transform = camera.GetObject().transform;
    transform.SetPosition(main.GetObject().transform.Position());
    transform.SetRotation(main.GetObject().transform.Rotation());
}

/// A target of exactly w x h is kept; any other is released and replaced.
void FitTarget(engine::Camera& camera, int w, int h) {
    if (camera.targetTexture && camera.targetTexture->Width() == w && camera.targetTexture->Height() == h) return;
    // Going through DestroyTexture also clears texture0 when it holds the same target; otherwise
    // the old target would stay in memory beside the new one.
    Screenshot::DestroyTexture(&camera);
    camera.targetTexture = std::make_shared<engine::RenderTexture>(w, h, true);
}

// The camera must already have its target, since the pointer is used here without a check;
// GetImage calls FitTarget first for that reason.
void RenderOnce(const engine::Camera& camera) {
    engine::DrawList list;
    for (engine::RendererComponent* component : engine::RendererComponent::All()) component->AppendDraws(list);
    const engine::RenderTexture& target = *camera.targetTexture;
    engine::Renderer& renderer = CaptureRenderer();
    renderer.BeginFrame();
    renderer.Render(camera.View(), list, &target, target.Width(), target.Height());
}

}  // namespace

Screenshot* Screenshot::screenshot = nullptr;
std::shared_ptr<engine::RenderTexture> Screenshot::texture0;
std::vector<PictureRef> Screenshot::textures;

void PictureTexture::Destroy() {
    if (destroyed) return;
    // The flag makes the release run once, and the empty image then takes the place of the pixels.
    destroyed = true;
    SetPixels(platform::Image());
}

void Screenshot::OnStart() { screenshot = this; }

engine::Camera& Screenshot::CaptureCamera() {
    if (!screenshotCamera) {
        engine::Object& object = GetWorld().CreateObject("ScreenshotCamera", &GetObject());
        screenshotCamera = engine::Ref<engine::Camera>(&object.AddComponent<engine::Camera>());
    } else {
        // GetImage switches the camera off after each capture, so a reused one has to be switched
        // on again.
        screenshotCamera->GetObject().SetActive(true);
    }
    return *screenshotCamera;
}

void Screenshot::ShowBoard(bool shown) {
    for (const engine::Ref<engine::Object>& object : board)
        if (object) object->SetActive(shown);
}

PictureRef Screenshot::GetImage(int w, int h, bool box, bool simpleMask, bool transparent, bool oldTextureConvert) {
    engine::Camera* main = engine::Camera::Main();
    if (!main) {
        platform::LogError("screenshot", "no camera draws the view to capture");
        return nullptr;
    }
    if (!simpleMask) ShowBoard(false);
    engine::Camera& camera = CaptureCamera();
    CopyView(*main, camera, box, simpleMask);
    FitTarget(camera, w, h);
    PictureRef picture;
    try {
        RenderOnce(camera);
        picture = toTexture2D(*camera.targetTexture, transparent, oldTextureConvert);
        // Reached only when drawing and reading back both succeeded; from here texture0 and the
        // camera share the target.
        texture0 = camera.targetTexture;
    } catch (...) {
        // The view is put back as it was before the failure goes on to the caller.
        camera.GetObject().SetActive(false);
        if (!simpleMask) ShowBoard(true);
        throw;
    }
    camera.GetObject().SetActive(false);
    if (!simpleMask) ShowBoard(true);
    return picture;
}

PictureRef Screenshot::toTexture2D(const engine::RenderTexture& target, bool transparent, bool oldTextureConvert) {
    auto picture = std::make_shared<PictureTexture>(platform::Image(target.Width(), target.Height()));
    return toTexture2D(target, std::move(picture), transparent, oldTextureConvert);
}

PictureRef Screenshot::toTexture2D(const engine::RenderTexture& target, PictureRef picture, bool /*transparent*/,
                                   bool /*oldTextureConvert*/) {
    // Read back: the picture keeps its pixels on the CPU for the codecs and the gallery.
    picture->SetPixels(engine::ReadPixels(&target, target.Width(), target.Height()));
    // The list owns the picture too, so one that its caller drops stays alive until it is released
    // here.
    textures.push_back(picture);
    return picture;
}

float Screenshot::GetCanvasScale(int w, int h) {
    const float ratio = float(w) / float(h);
    // A 1024 x 768 view has the ratio 1.333 and gives about 0.78; 1920 x 1080 has 1.778 and gives
    // 1.
    return ratio < kWideAspect ? ratio / kWideAspect : 1.0f;
}

void Screenshot::DestroyTexture(const PictureRef& picture) {
    if (!picture || picture->Destroyed()) return;
    picture->Destroy();
    std::erase(textures, picture);
}

void Screenshot::DestroyTexture(std::shared_ptr<engine::RenderTexture>& target) {
    if (!target) return;
    // The comparison must come before the reset, which would lose the pointer to compare with.
    if (texture0 == target) texture0.reset();
    target.reset();
}

void Screenshot::DestroyTexture(engine::Camera* camera) {
    if (!camera || !camera->targetTexture) return;
    std::shared_ptr<engine::RenderTexture> target = std::move(camera->targetTexture);
    camera->targetTexture.reset();
    DestroyTexture(target);
}

void Screenshot::DestroyRenderTexture() {
    if (screenshot) DestroyTexture(screenshot->screenshotCamera.TryGet());
}

void Screenshot::OnDestroyed() {
    DestroyTexture(screenshotCamera.TryGet());
    std::vector<PictureRef> made = std::move(textures);
    textures.clear();
    // Dropping the list alone would leave the pixels alive for whoever still holds a picture, so
    // each one is destroyed explicitly.
    for (const PictureRef& picture : made) picture->Destroy();
    // Another component may have started since and taken the pointer over, and then it must stay.
    if (screenshot == this) screenshot = nullptr;
}

}  // namespace vantrel
