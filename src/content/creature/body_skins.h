#pragma once
/// The creature skins: the textures whose red, green and blue channels each hold one mark pattern
/// (so every texture gives three looks), the procedural texture case that game scenes use, and the
/// body's normal mask (red: how wet the skin shines, green: soft shade in the folds).
/// Made once per process, each skin on a thread of its own; deterministic. Any thread may ask
/// (the start-up has them made on a worker while the window opens); a second asker waits for
/// the first one's textures. The textures reach the GPU when first drawn, on the main thread.

#include "creature/materials/creature_materials.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace vantrel::content {

/// The scene's skin textures (five of them, fifteen patterns).
std::vector<std::shared_ptr<engine::Texture>> CreatureSkinTextures();
/// The texture case ("ProceduralTextures"): six textures, eighteen patterns.
std::vector<std::shared_ptr<engine::Texture>> ProceduralSkinTextures();
/// The body's normal mask.
std::shared_ptr<engine::Texture> BodyNormalMask();

/// The creature material set-up of a scene: the shaders, the texture case and the mask.
CreatureMaterialSetUp CreatureMaterialsSetUp(bool game = true, bool proceduralTextures = true);

/// The set-up of a process that never draws (a room server): one plain skin and a plain mask, so
/// that every creature still gets its materials but no skin is made.
CreatureMaterialSetUp HeadlessCreatureMaterialsSetUp();

/// Installs everything creatures need to be built and drawn: the materials, the body model, the
/// creature template and the part models. `drawn` false: with the headless materials.
void InstallCreatureLook(bool game = true, bool drawn = true);

}  // namespace vantrel::content
