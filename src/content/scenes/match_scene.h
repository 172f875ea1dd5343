#pragma once
/// The match: what the multiplayer scene adds for playing in a room. The floor under the water,
/// the game camera that follows the local player's creature once it spawns, the stick and tap
/// cursor that steer it, the HUD (status panel, the four ability buttons with their reload
/// fills), the damage and resistance factor selector (1, 2, 4, 8), the team and solo icons, and
/// the button that brings a creature that left the field back in when the server offers it.
/// The creatures, the room's obstacles and its life come from the room session itself. The HUD
/// shows while a room session runs ("MatchHud"). Main thread.

#include "engine/scene/world.h"

namespace vantrel::content {

/// Adds the match's pieces to a scene whose camera is `camera` and whose backdrop is `water`
/// (which then draws the field's floor too); answers the HUD's root object, hidden until
/// `ShowMatch`.
engine::Object& AddMatch(engine::World& world, engine::Object& camera, engine::Object& water);
/// Shows or hides the match's HUD (the room session started or ended).
void ShowMatch(engine::World& world, bool shown);

/// What a room server's world needs to run matches headless: the creatures' plain look (it never
/// draws, so it makes no skins), their template and the part catalogue. The physics world and its
/// layers are the program's.
void SetUpMatchServerWorld(engine::World& world);

}  // namespace vantrel::content
