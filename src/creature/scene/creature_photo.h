#pragma once
/// Pictures of creatures (library cards, gallery pictures, planet icons): the creature is built as
/// a display creature far from everything else in the scene, the main camera is pointed at it for
/// one orthographic render of only the creature layers, and the picture goes to the caller. The
/// camera is restored and the creature's parts go back to the catalogue's pool in every case, also
/// when the render or the caller fails. Main thread only.

#include "creature/model/creature_record.h"
#include "engine/scene/world.h"
#include "platform/picture/image.h"

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

namespace vantrel {

/// Draws what the main camera sees at width x height and reads it back (the game's screenshot
/// service); the app installs it with its renderer.
using PictureShooter = std::function<platform::Image(int width, int height, bool transparent)>;
void InstallPictureShooter(PictureShooter shooter);

/// The picture counter (`camPosition`): +1 per picture, wrapping from 32767 to -32768.
std::int16_t NextPictureNumber();
/// Where picture n is taken, relative to the camera: 10 units apart in x, in rows of 256.
glm::vec3 PicturePlace(glm::vec3 camera, std::int16_t n);

/// The background of a picture: near-white, with alpha 0 when transparent.
inline constexpr float kPictureBackground = 253.0f / 255.0f;

/// ChastiTela::TakeImageCreature: takes a picture of `creature` two frames from now and passes
/// it to `finalAction`. Returns false (logged) when there is no camera or no template.
bool TakeImageCreature(engine::World& world, const Creature& creature, bool needInitAnimations,
                       std::function<void(const platform::Image&)> finalAction, int width, int height, float ortograficSize,
                       bool transparent);

}  // namespace vantrel
