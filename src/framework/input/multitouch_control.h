#pragma once
/// Routes every pointer that goes down to a receiver (`IMultiTouch`): the one on the object under
/// the pointer (the rigid body's object when the collider has one), found by the main camera's
/// ray within 100 units, or else the default receiver. Each frame it calls its receivers with their
/// pointers' positions: down, then move, then up. A receiver lives from the frame a pointer first
/// reaches it until the frame its last pointer is released. Main thread; a scene component.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/input/multi_touch.h"

namespace MyFramework {

class MultitouchControl : public engine::Component {
public:
    /// Marks a released pointer in a receiver's id list. No pointer has this id (the mouse
    /// buttons are -2 and -3), so a mouse pointer is kept like a finger.
    static constexpr int touchOff = -1000;
    /// The position of a pointer that the current call does not concern.
    static constexpr glm::vec2 noTouch{-2.0f, -2.0f};
    static constexpr float kPickDistance = 100.0f;

    engine::Ref<engine::Object> defaultTouch;  ///< the default receiver's object

    std::vector<engine::Ref<engine::Component>> touchNow;  ///< receivers holding pointers
    std::vector<std::vector<int>> touchId;                 ///< per receiver, its pointer ids
    std::vector<std::vector<glm::vec2>> touchPosition;     ///< per receiver, the positions handed over

    void OnStart() override;
    void OnFrame() override;

    void DownStep();
    void MoveStep();
    void UpStep();

private:
    engine::Ref<engine::Component> ReceiverUnder(glm::vec2 screen) const;
    size_t ReceiverSlot(const engine::Ref<engine::Component>& receiver);
    void DropDeadReceivers();

    engine::Ref<engine::Component> defaultITouch;
};

}  // namespace MyFramework
