#pragma once
/// The tap cursor: the marker in the water that shows where the creature swims to, a bright ring
/// around a dot that breathes gently while shown. `Joy` moves it and hides it (z far behind the
/// camera); the ring follows a creature or food item that the player tapped. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel::content {

/// Below this z the marker counts as hidden and is not drawn.
inline constexpr float kHiddenCursorBelowZ = -100.0f;

/// Shows the marker only while it is in front of the water, and lets its ring breathe.
class TapCursorLook : public engine::Component {
public:
    engine::Ref<engine::Object> ring;
    void OnFrame() override;
};

/// The marker object "Cursor", hidden, one world unit across (its x scale is the radius of the
/// pick that locks onto creatures and food, times two).
engine::Object& BuildTapCursor(engine::World& world);

}  // namespace vantrel::content
