#pragma once
/// The look of space: the planet palette shared by the universe's planets and the game played on
/// each (a planet's sea, lowlands and shores are the game's water, grass and ground), the planet
/// materials (a living world, hot or frosty rock, a banded gas giant, clouds, the glow of air),
/// star glows and the soft sprites of stars and nebulae. Deterministic; textures are made once
/// and kept. Main thread.

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace vantrel {
class SphereTest;
}

namespace vantrel::content {

/// The planet palette: eight friendly colours that read as seas, meadows and sands alike.
std::vector<glm::vec4> PlanetPalette();

/// Gives `object` the planet palette: a `SphereTest` holding it. The universe's planet spheres and
/// the game camera both get theirs from here, so a planet and its game draw the same colours.
SphereTest& AddPlanetColours(engine::Object& object);

std::shared_ptr<engine::Material> LivingPlanetMaterial();
std::shared_ptr<engine::Material> RockPlanetMaterial();
std::shared_ptr<engine::Material> GasPlanetMaterial();
/// Blended; colour alpha 0 until a planet's clouds are coloured, so bare worlds show none.
std::shared_ptr<engine::Material> CloudMaterial();
/// Added on top: the planet's rim of air.
std::shared_ptr<engine::Material> AirMaterial();
/// The sky's sphere, seen from inside: faint stars, a band of distant light, deep clouds.
std::shared_ptr<engine::Material> SpaceSkyMaterial();
/// A round glow on a sphere, added on top; `core` sharpens its middle.
std::shared_ptr<engine::Material> StarGlowMaterial(glm::vec4 colour, float core);

/// A star: a white-hot point in a soft halo with four faint rays.
engine::Sprite StarSprite(float size);
/// A soft round blob of light, for nebulae and small decor stars.
engine::Sprite GlowSprite(float size);
/// A thin streak that fades behind, for shooting stars (pointing along +x).
engine::Sprite StreakSprite(float length);
/// The shared additive material of the space sprites.
std::shared_ptr<engine::Material> SpaceGlowMaterial();

}  // namespace vantrel::content
