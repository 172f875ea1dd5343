#include "creature/parts/visible_control.h"

#include "engine/render/renderer_component.h"
#include "framework/core/my_debug.h"

namespace vantrel {

void VisibleControl::Collect() {
    vis.clear();
    if (!obj) return;
    for (const engine::Ref<engine::Component>& component : obj->GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<IVisibleControl*>(component.TryGet())) vis.push_back(component);
}

void VisibleControl::Reset() {
    Collect();
    init = !vis.empty();
}

void VisibleControl::OnStart() {
    StopAllTasks();
    StartTask(StartVis());
}

engine::Task VisibleControl::StartVis() {
    co_await engine::NextFrame();
    if (!init) {
        Collect();
        if (vis.empty()) MyFramework::MyDebug::Log("Error VisibleControl", MyFramework::MyDebug::LogViewType::Full);
        init = true;
    }
    // The renderer may have come into view before this component was there to hear it (the
    // creature builder adds it to a body already drawn): what the renderer sees now counts.
    auto renderer = GetObject().GetComponent<engine::RendererComponent>();
    const bool seen = visible == State::Visible || (renderer && renderer->IsVisible());
    visible = State::None;
    Forward(seen ? State::Visible : State::Invisible);
}

void VisibleControl::Forward(State state) {
    if (visible == state) return;
    visible = state;
    if (!init) return;
    // A receiver may destroy parts of the tree; the handles read as empty then.
    std::vector<engine::Ref<engine::Component>> receivers = vis;
    for (const engine::Ref<engine::Component>& component : receivers) {
        if (!component) continue;
        auto* receiver = dynamic_cast<IVisibleControl*>(component.TryGet());
        if (state == State::Visible) {
            receiver->Visible();
        } else {
            receiver->Invisible();
        }
    }
}

void VisibleControl::OnBecameVisible() { Forward(State::Visible); }

void VisibleControl::OnBecameInvisible() { Forward(State::Invisible); }

}  // namespace vantrel
