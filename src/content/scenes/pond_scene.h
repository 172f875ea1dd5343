#pragma once
/// The pond: the single game's scene. The player's creature ("Monstr") swims in the water over
/// the pond floor ("Ground"), steered by keys, stick, pad or the tap cursor ("Cursor"), with the
/// camera following it. The HUD shows the health bar ("ImHp"), the experience bar ("ExpH"), the
/// level ("LevelT") and the DNA ("DNK"), the four ability buttons with their reload fills, the
/// announcement pop-up ("NewLevel" with "NewLevelText") and, over the creature, the "+N" of a
/// DNA gain ("AddDnkText"). Grass and meat from the spawner's pools ("Resp") are kept around the
/// creature. Declarative: the stage, the floor, the creature, the life around it, then the HUD.
///
/// The floor's material has the level tint "_LevelColor" and three tiling textures "_MainTex",
/// "_DecalTex" and "_DecalTex2"; a texture's tiling is the vector "<name>_ST" (x, y).
/// Main thread only.

#include "engine/scene/world.h"

#include <array>
#include <string_view>

namespace vantrel::content {

/// The ability buttons, in the order of the pad's A, X, B and Y: dart, discharge, spike,
/// poison. Each button's child "Fill" is its radial reload fill, "Icon" its picture.
inline constexpr std::array<std::string_view, 4> kAbilityButtons{"DartButton", "DischargeButton", "SpikeButton", "PoisonButton"};

void BuildPondScene(engine::World& world);

// The pieces of the pond that the other game scenes (the planets) are built from too.

/// The floor "Ground" under the water, with its three tiling textures.
engine::Object& AddGameFloor(engine::World& world);
/// Keeps `floor` under the view of `camera` with its pattern fixed in the world, and lets the
/// water's patterns drift with the view.
void FollowFloorWithView(engine::Object& camera, engine::Object& floor, const engine::Ref<engine::Object>& water);
/// The player's creature "Monstr" (the current planet's saved one, with the starter kit when it
/// has no mouth); null (logged) without a creature template.
engine::Object* AddGamePlayersCreature(engine::World& world);
/// The scene's part catalogue, set up for a game.
void AddGamePartCatalogue(engine::World& world);
/// The "+N" of a DNA gain over `creature`.
void AddGameDnkPopup(engine::World& world, engine::Object* creature);
/// The HUD: status panel, ability buttons, announcement pop-up; returns its canvas.
engine::Object& AddGameHud(engine::World& world);

}  // namespace vantrel::content
