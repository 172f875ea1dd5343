#pragma once
/// PartKeys: the keyboard for the selected part of the editor. The arrow keys move it through the
/// same path as a drag (snap onto the body, mirrored twin, overlaps), a step of `kStep` world
/// units a press and steadily while held; releasing the arrows runs the release check as lifting a finger does. Delete
/// opens its delete dialog (`Updt::Delete0`). Keys are left alone while a text field or another
/// control has the keyboard focus. One instance on the editor's main camera. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace vantrel::editor {

class Updt;

class PartKeys : public engine::Component {
public:
    /// World units one arrow press moves the part.
    static constexpr float kStep = 0.05f;

    /// The part panel's dialogs (for Delete).
    engine::Ref<Updt> updt;

    void OnFrame() override;

private:
    /// An arrow was held in the last frame (its release ends the move), and since when.
    bool moving = false;
    double heldSince = 0;
};

}  // namespace vantrel::editor
