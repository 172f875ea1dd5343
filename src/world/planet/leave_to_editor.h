#pragma once
/// The planet screen's editor button: the player leaves the planet for the editor. The world
/// stops reloading itself (`Respaun::sceneOff`), the editor loads behind the loading screen, and
/// once it is loaded the spawner "Resp" offers the leaving bonus (`Respaun::GetBonus`), which
/// lets the editor open. Main thread only; a component on the button's object.

#include "engine/scene/component.h"

namespace vantrel {

class LeaveToEditor : public engine::Component {
public:
    /// The button's press.
    void ToEditor();
};

}  // namespace vantrel
