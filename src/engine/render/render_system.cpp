#include "engine/render/render_system.h"

#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

#include <array>
#include <utility>

namespace engine {
namespace {

/// A running camera for this frame: the view it draws with, where it draws and how renderers
/// are told whether it sees them.
struct FrameCamera {
    Camera* camera = nullptr;
    const RenderTexture* target = nullptr;
    CameraView view;
    bool draws = false;               ///< its viewport on its target has pixels
    Frustum seeing{glm::mat4(1.0f)};  ///< at the surface's aspect, for visibility
};

/// The cameras in order of depth, each with its view made once. Whether one draws follows the
/// renderer: the camera's viewport on its target, rounded to whole pixels.
std::vector<FrameCamera> FrameCameras(const RenderTexture* windowTarget, int width, int height) {
    float surfaceAspect = height > 0 ? float(width) / float(height) : 1.0f;
    std::vector<FrameCamera> frame;
    for (Camera* camera : Camera::All()) {
        if (!camera->DrawsThisFrame()) continue;
        FrameCamera& entry = frame.emplace_back();
        entry.camera = camera;
        entry.target = camera->targetTexture ? camera->targetTexture.get() : windowTarget;
        entry.view = camera->View();
        int targetWidth = entry.target ? entry.target->Width() : width;
        int targetHeight = entry.target ? entry.target->Height() : height;
        const glm::ivec4 viewport = entry.view.ViewportPixels(targetWidth, targetHeight);
        entry.draws = viewport.z > 0 && viewport.w > 0;
        entry.seeing = Frustum(entry.view.Projection(surfaceAspect) * entry.view.View());
    }
    return frame;
}

bool AnyCameraSees(const std::vector<FrameCamera>& cameras, const RendererComponent& renderer) {
    int layer = renderer.GetObject().Layer();
    bool measured = false;
    Sphere sphere;
    for (const FrameCamera& camera : cameras) {
        if (!camera.view.SeesLayer(layer)) continue;
        if (!measured) sphere = renderer.WorldSphere();
        measured = true;
        if (sphere.radius < 0.0f || camera.seeing.Touches(sphere)) return true;
    }
    return false;
}

/// The first camera that draws anything. It draws its frame in parts, each handed to the
/// renderer before the renderers of the next part are even collected, so a software rasteriser
/// shades each while the next is collected and planned.
const Camera* FirstDrawing(const std::vector<FrameCamera>& cameras) {
    for (const FrameCamera& camera : cameras)
        if (camera.draws) return camera.camera;
    return nullptr;
}

/// The parts of the first camera's frame, in drawing order: the background (the water, a sky),
/// the scene's opaque part, and what goes over it (see-through draws, overlays; a renderer
/// without a material of its own may draw anything).
enum class FramePart { Behind, Scene, Over };
constexpr std::size_t kFrameParts = 3;

FramePart PartOf(const RendererComponent& renderer) {
    if (!renderer.material || renderer.material->renderQueue >= kQueueTransparent) return FramePart::Over;
    return renderer.material->renderQueue < kQueueGeometry ? FramePart::Behind : FramePart::Scene;
}

/// The frame's entry for `camera`, or null when it no longer draws.
const FrameCamera* Find(const std::vector<FrameCamera>& cameras, const Camera* camera) {
    for (const FrameCamera& entry : cameras)
        if (entry.camera == camera && entry.draws) return &entry;
    return nullptr;
}

/// The list of the last frame, kept for its storage: the frame's draws fill it again without
/// growing it step by step. Taken while a frame is drawn, so a frame drawn within one gets its own.
DrawList& SpareList() {
    static DrawList spare;
    return spare;
}

}  // namespace

void RenderSystem::DrawCameras(Renderer& renderer, const RenderTexture* windowTarget, int width, int height, float time) {
    renderer.SetTime(time);
    renderer.BeginFrame();
    DrawList list = std::exchange(SpareList(), DrawList());
    list.Clear();
    // Copy: a visibility callback may enable or disable renderers.
    std::vector<RendererComponent*> renderers = RendererComponent::All();
    std::vector<FrameCamera> cameras = FrameCameras(windowTarget, width, height);
    const Camera* early = FirstDrawing(cameras);  // drawn part by part while the frame is collected
    std::array<std::vector<RendererComponent*>, kFrameParts> parts;
    for (RendererComponent* component : renderers) parts[std::size_t(early ? PartOf(*component) : FramePart::Behind)].push_back(component);
    bool cleared = false;  // whether the early camera has drawn a part yet
    for (std::size_t part = 0; part < kFrameParts; ++part) {
        const std::size_t start = list.Items().size();
        for (RendererComponent* component : parts[part]) component->AppendDraws(list);
        // Adding draws may place cameras (a canvas places its overlay's).
        if (part > 0 || !early) cameras = FrameCameras(windowTarget, width, height);
        if (!early) continue;
        if (FramePart(part) == FramePart::Behind && list.Items().size() == start) continue;
        // Finished in parts only while it still draws; otherwise the loop below draws it whole.
        const FrameCamera* drawing = Find(cameras, early);
        if (!drawing) {
            early = nullptr;
            continue;
        }
        renderer.Render(drawing->view, list, drawing->target, width, height, {start, !cleared});
        cleared = true;
    }
    for (const FrameCamera& camera : cameras) {
        if (camera.camera != early) renderer.Render(camera.view, list, camera.target, width, height);
        if (camera.camera->targetTexture && camera.camera->blurRadius > 0.0f) {
            static Blur blur;
            blur.Run(renderer, camera.camera->targetTexture, camera.camera->targetTexture, camera.camera->blurRadius);
        }
        camera.camera->Drawn();
    }
    list.Clear();  // it points into meshes that may go before the next frame
    SpareList() = std::move(list);
    for (RendererComponent* component : renderers) {
        bool seen = AnyCameraSees(cameras, *component);
        if (seen == component->visible) continue;
        component->visible = seen;
        component->GetObject().Broadcast(seen ? "OnBecameVisible" : "OnBecameInvisible", [seen](Component& c) {
            if (seen) c.OnBecameVisible();
            else c.OnBecameInvisible();
        });
    }
}

void RenderSystem::RenderFrame(Renderer& renderer, int surfaceWidth, int surfaceHeight, float time) {
    DrawCameras(renderer, nullptr, surfaceWidth, surfaceHeight, time);
}

platform::Image RenderSystem::Screenshot(Renderer& renderer, int width, int height, float time) {
    RenderTexture target(width, height);
    DrawCameras(renderer, &target, width, height, time);
    return ReadPixels(&target, width, height);
}

}  // namespace engine
