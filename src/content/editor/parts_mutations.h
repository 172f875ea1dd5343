#pragma once
/// The mutations toggle of the multiplayer editor (the relaxed mode, `UltimateRedactor`): a
/// labelled switch at the side of the screen. Outside the multiplayer editor the component hides
/// it. Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content::editor {

/// Builds the toggle on `canvas` with its `UltimateRedactor`; returns the toggle's object.
engine::Object& BuildMutationsToggle(engine::Object& canvas);

}  // namespace vantrel::content::editor
