#pragma once
/// UltimateRedactor ("ultimate editor"): the mutations toggle of the multiplayer editor. While
/// it is on, parts may exceed their maximum level and the creature-level requirement of
/// upgrades, and overlapping parts are accepted. Switching it off lowers every part above its
/// allowed level and refunds the DNA of the removed levels. Outside the multiplayer editor the
/// toggle is hidden and does nothing. The mode starts off with each editor scene. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/toggle.h"

namespace vantrel::editor {

class UltimateRedactor : public engine::Component {
public:
    /// The instance of the open editor.
    static engine::Ref<UltimateRedactor> ultimateRedactor;
    /// The editor being opened is the multiplayer one (set by the editor set-up).
    static bool multiplayerEditor;
    /// Most levels one part is lowered by when the mode goes off.
    static constexpr int kMaxLowering = 500;

    /// The toggle's object (hidden outside the multiplayer editor).
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::ui::Toggle> toggle;
    /// The mode.
    bool active = false;

    /// The instance exists and the mode is on.
    static bool IsUltimate();
    /// The toggle's handler.
    void Active(bool b);

    void OnEnable() override;
    void OnDestroyed() override;
};

}  // namespace vantrel::editor
