#pragma once
/// The game's one music player, "Music": the three calm tracks, the seasonal track and the
/// button click (ui/services/background_music.h). Every scene that plays music adds one; the
/// first one of a run keeps playing through every later scene and the later ones remove
/// themselves, so the music never restarts at a scene change.

#include "engine/scene/world.h"

namespace vantrel::content {

void AddMusic(engine::World& world);

}  // namespace vantrel::content
