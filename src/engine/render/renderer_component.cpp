/*
 * Keeps one process-wide list of raw pointers to the running renderers, appended on enable and
 * erased on disable.
 */
#include "engine/render/renderer_component.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<RendererComponent*>& Registry() {
    static std::vector<RendererComponent*> renderers;
    return renderers;
}

}  // namespace

void RendererComponent::OnEnable() { Registry().push_back(this); }

void RendererComponent::OnDisable() {
    auto& renderers = Registry();
    // `std::remove` keeps the others in order and copes with a renderer that is not listed.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
    visible = false;
}

const std::vector<RendererComponent*>& RendererComponent::All() { return Registry(); }

}  // namespace engine
