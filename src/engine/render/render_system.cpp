#include "engine/render/render_system.h"

#include "engine/render/blur.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool CameraSees(const Camera& camera, const RendererComponent& renderer, float aspect) {
    CameraView view = camera.View();
    if (!view.SeesLayer(renderer.GetObject().Layer())) return false;
    Sphere sphere = renderer.WorldSphere();
    return sphere.radius < 0.0f || SphereInFrustum(sphere, view.Projection(aspect) * view.View());
}

}  // namespace

void RenderSystem::DrawCameras(Renderer& renderer, const RenderTexture* windowTarget, int width, int height, float time) {
    renderer.SetTime(time);
    DrawList list;
    // Copy: a visibility callback may enable or disable renderers.
    std::vector<RendererComponent*> renderers = RendererComponent::All();
    for (RendererComponent* component : renderers) component->AppendDraws(list);
    std::vector<Camera*> cameras = Camera::All();
    for (Camera* camera : cameras) {
        const RenderTexture* target = camera->targetTexture ? camera->targetTexture.get() : windowTarget;
        renderer.Render(camera->View(), list, target, width, height);
        if (camera->targetTexture && camera->blurRadius > 0.0f) {
            static Blur blur;
            blur.Run(renderer, camera->targetTexture, camera->targetTexture, camera->blurRadius);
        }
    }
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    for (RendererComponent* component : renderers) {
        bool seen = false;
        for (Camera* camera : cameras) seen = seen || CameraSees(*camera, *component, aspect);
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
