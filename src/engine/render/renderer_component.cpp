#include "engine/render/renderer_component.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<RendererComponent*>& Registry() {
    static std::vector<RendererComponent*> renderers;
    return renderers;
}

RendererComponent::Collecting*& Innermost() {
    static RendererComponent::Collecting* innermost = nullptr;
    return innermost;
}

}  // namespace

void RendererComponent::OnEnable() { Registry().push_back(this); }

void RendererComponent::OnDisable() {
    auto& renderers = Registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
    visible = false;
}

const std::vector<RendererComponent*>& RendererComponent::All() { return Registry(); }

RendererComponent::Collecting::Collecting() : outer(Innermost()) { Innermost() = this; }

RendererComponent::Collecting::~Collecting() { Innermost() = outer; }

void RendererComponent::Collecting::PrepareForCameras(std::span<const CameraDraw> cameras) {
    std::vector<Ref<RendererComponent>> ready = std::move(waiting);
    waiting.clear();
    for (const Ref<RendererComponent>& renderer : ready)
        if (RendererComponent* alive = renderer.TryGet()) alive->PrepareForCameras(cameras);
}

bool RendererComponent::PrepareWhenCamerasKnown() {
    if (!Innermost()) return false;
    Innermost()->waiting.emplace_back(this);
    return true;
}

void RendererComponent::PrepareForCameras(std::span<const CameraDraw>) {}

}  // namespace engine
