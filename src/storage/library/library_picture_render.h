#pragma once
/// Renders a creature into its library picture: the creature is built as a display creature,
/// photographed on a transparent background two frames later and laid into the picture whose
/// frame carries its record. Unlike a plain creature photo, every failure reaches the caller:
/// a creature that cannot be built, a render that fails, a record that does not fit, or a
/// consumer that throws all end in `done` with the reason. Main thread only.

#include "creature/model/creature_record.h"
#include "engine/scene/world.h"
#include "platform/picture/image.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vantrel {

/// The outcome of one picture: the picture, or the reason there is none.
struct CreaturePictureResult {
    platform::Image picture;
    std::string error;  ///< empty on success

    bool Ok() const { return error.empty(); }
};

/// The orthographic half-height, in world units, a picture shows: the creature fills the middle
/// and the frame of data blocks stays clear of it.
inline constexpr float kCreaturePictureViewSize = 2.2f;

/// Starts the picture of `creature` with `record` (its byte form) in the frame; `done` is called
/// exactly once, on the main thread, within a few frames (at once when nothing could start). An
/// exception thrown by `done` itself is caught and logged, never lost silently.
void TakeCreaturePicture(engine::World& world, const Creature& creature, std::span<const std::uint8_t> record, int side,
                         std::function<void(const CreaturePictureResult&)> done);

}  // namespace vantrel
