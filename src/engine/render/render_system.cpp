#include "engine/render/render_system.h"

#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

#include <utility>

namespace engine {
namespace {

/// A running camera for this frame: the view it draws with, where it draws and how renderers
/// are told whether it sees them.
struct FrameCamera {
    Camera* camera = nullptr;
    const RenderTexture* target = nullptr;
    CameraDraw draw;              ///< as the renderer will draw it; viewportHeight 0: nothing
    Frustum seeing{glm::mat4(1.0f)};  ///< at the surface's aspect, for visibility
};

/// The cameras in order of depth, each with its view made once. The drawn size follows the
/// renderer: the camera's viewport on its target, rounded to whole pixels.
std::vector<FrameCamera> FrameCameras(const RenderTexture* windowTarget, int width, int height) {
    float surfaceAspect = height > 0 ? float(width) / float(height) : 1.0f;
    std::vector<FrameCamera> frame;
    for (Camera* camera : Camera::All()) {
        FrameCamera& entry = frame.emplace_back();
        entry.camera = camera;
        entry.target = camera->targetTexture ? camera->targetTexture.get() : windowTarget;
        entry.draw.view = camera->View();
        const CameraView& view = entry.draw.view;
        int targetWidth = entry.target ? entry.target->Width() : width;
        int targetHeight = entry.target ? entry.target->Height() : height;
        const glm::ivec4 viewport = view.ViewportPixels(targetWidth, targetHeight);
        const int w = viewport.z, h = viewport.w;
        if (w > 0 && h > 0) {
            entry.draw.viewProjection = view.Projection(float(w) / float(h)) * view.View();
            entry.draw.viewportHeight = float(h);
        }
        entry.seeing = Frustum(view.Projection(surfaceAspect) * view.View());
    }
    return frame;
}

bool AnyCameraSees(const std::vector<FrameCamera>& cameras, const RendererComponent& renderer) {
    int layer = renderer.GetObject().Layer();
    bool measured = false;
    Sphere sphere;
    for (const FrameCamera& camera : cameras) {
        if (!camera.draw.view.SeesLayer(layer)) continue;
        if (!measured) sphere = renderer.WorldSphere();
        measured = true;
        if (sphere.radius < 0.0f || camera.seeing.Touches(sphere)) return true;
    }
    return false;
}

/// The cameras that draw anything, as the renderers prepare for them.
std::vector<CameraDraw> Drawing(const std::vector<FrameCamera>& cameras) {
    std::vector<CameraDraw> drawing;
    for (const FrameCamera& camera : cameras)
        if (camera.draw.viewportHeight > 0.0f) drawing.push_back(camera.draw);
    return drawing;
}

/// The first camera that draws anything. Its backdrop is drawn before the rest of the frame is
/// gathered, so a software rasteriser shades it while the scene's draws are collected and planned.
const FrameCamera* FirstDrawing(const std::vector<FrameCamera>& cameras) {
    for (const FrameCamera& camera : cameras)
        if (camera.draw.viewportHeight > 0.0f) return &camera;
    return nullptr;
}

/// Whether a renderer's draws come before the scene's geometry (the water, a sky), so they can be
/// drawn before the other renderers are collected.
bool DrawsBehindScene(const RendererComponent& renderer) {
    return renderer.material && renderer.material->renderQueue < kQueueGeometry;
}

/// Whether a renderer's draws go over the scene's opaque part (see-through draws, overlays; a
/// renderer without a material of its own may draw anything), so they can be collected after it
/// is drawn.
bool DrawsOverScene(const RendererComponent& renderer) {
    return !renderer.material || renderer.material->renderQueue >= kQueueTransparent;
}

/// The frame's entry for `camera`, or null when it no longer draws.
const FrameCamera* Find(const std::vector<FrameCamera>& cameras, const Camera* camera) {
    for (const FrameCamera& entry : cameras)
        if (entry.camera == camera && entry.draw.viewportHeight > 0.0f) return &entry;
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
    DrawList list = std::exchange(SpareList(), DrawList());
    list.Clear();
    // Copy: a visibility callback may enable or disable renderers.
    std::vector<RendererComponent*> renderers = RendererComponent::All();
    std::vector<FrameCamera> cameras = FrameCameras(windowTarget, width, height);
    // Adds the draws of `from`, lets them prepare for the cameras, and takes the cameras again:
    // adding draws may place cameras (a canvas places its overlay's).
    auto collect = [&](const std::vector<RendererComponent*>& from) {
        RendererComponent::Collecting collecting;
        for (RendererComponent* component : from) component->AppendDraws(list);
        cameras = FrameCameras(windowTarget, width, height);
        collecting.PrepareForCameras(Drawing(cameras));
    };
    // The first camera draws its frame in three parts, each handed to the driver before the
    // renderers of the next are even collected: the backdrop, the scene's opaque part, and what is
    // drawn over it (see-through draws, overlays).
    const FrameCamera* first = FirstDrawing(cameras);
    const Camera* early = first ? first->camera : nullptr;
    if (!first) {
        collect(renderers);
    } else {
        std::vector<RendererComponent*> scene, over;  // the renderers still to collect
        scene.reserve(renderers.size());
        {
            RendererComponent::Collecting collecting;
            for (RendererComponent* component : renderers) {
                if (DrawsBehindScene(*component)) component->AppendDraws(list);
                else (DrawsOverScene(*component) ? over : scene).push_back(component);
            }
            collecting.PrepareForCameras(Drawing(cameras));
        }
        const std::size_t sceneStart = list.Items().size();
        if (sceneStart > 0) {
            renderer.Render(first->draw.view, list, first->target, width, height);
            renderer.Flush();
        }
        collect(scene);
        const std::size_t overStart = list.Items().size();
        const FrameCamera* drawing = Find(cameras, early);
        const bool sceneDrawn = drawing != nullptr;
        if (sceneDrawn) renderer.Render(drawing->draw.view, list, drawing->target, width, height, {sceneStart, sceneStart == 0});
        collect(over);
        // Finished in parts only while it still draws; otherwise the loop below draws it whole.
        drawing = sceneDrawn ? Find(cameras, early) : nullptr;
        if (drawing) renderer.Render(drawing->draw.view, list, drawing->target, width, height, {overStart, false});
        else early = nullptr;
    }
    for (const FrameCamera& camera : cameras) {
        if (camera.camera != early) renderer.Render(camera.draw.view, list, camera.target, width, height);
        if (camera.camera->targetTexture && camera.camera->blurRadius > 0.0f) {
            static Blur blur;
            blur.Run(renderer, camera.camera->targetTexture, camera.camera->targetTexture, camera.camera->blurRadius);
        }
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

Image RenderSystem::Screenshot(Renderer& renderer, int width, int height, float time) {
    RenderTexture target(width, height);
    DrawCameras(renderer, &target, width, height, time);
    return ReadPixels(&target, width, height);
}

}  // namespace engine
