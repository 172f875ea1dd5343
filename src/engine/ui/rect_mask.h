#pragma once
/// Clips everything drawn below its object to the object's rectangle, and hides what lies
/// outside it from pointers: the viewport of a scroll view. Clipping is done on the quads
/// themselves (see ui_quads.h), so a mask adds no draw.

#include "engine/scene/component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
