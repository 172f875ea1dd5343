#pragma once
/// A scene that shows every piece of the look at once, for people and screenshots to judge: the
/// water, a row of lathe and sweep shapes in the creature skin, glossy beads, the icons, a
/// particle burst and a blurred render-texture panel. Fits 4:3 to 21:9 screens.

#include "engine/scene/world.h"

namespace vantrel::content {

/// The layer the blurred panel's camera draws (hidden from the main camera).
inline constexpr int kShowcaseBlurLayer = 6;

void BuildShowcaseScene(engine::World& world);

}  // namespace vantrel::content
