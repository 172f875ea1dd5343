#pragma once
/// Visibility of a creature or a world object, as its parts see it.
///
/// `IVisibleControl` is what a component implements to hear that its object came into or went
/// out of view of every camera (animations pause, eyes stop blinking, physics sleeps).
/// `VisibleControl` sits on the object whose renderer the cameras see; when that renderer
/// becomes visible or invisible it calls every `IVisibleControl` under its root `obj`, only on a
/// change. During its first frame it waits: an object not seen in that frame starts invisible.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace vantrel {

/// Hears that the object's renderer came into or went out of view.
class IVisibleControl {
public:
    virtual ~IVisibleControl() = default;
    virtual void Visible() = 0;
    virtual void Invisible() = 0;
};

class VisibleControl : public engine::Component {
public:
    enum class State : std::int32_t { None = 0, Visible = 1, Invisible = 2 };

    /// The root whose `IVisibleControl` components (on it and its active children) follow.
    engine::Ref<engine::Object> obj;

    /// Collects the receivers now (depth first); applies nothing. The creature builder calls it
    /// once the creature is assembled.
    void Reset();

    void OnStart() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    State LastState() const { return visible; }
    std::size_t ReceiverCount() const { return vis.size(); }

private:
    engine::Task StartVis();
    void Collect();
    void Forward(State state);

    /// Weak handles to the receivers' components, so a receiver destroyed meanwhile is skipped.
    std::vector<engine::Ref<engine::Component>> vis;
    bool init = false;
    State visible = State::None;
};

}  // namespace vantrel
