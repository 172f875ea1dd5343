#pragma once
/// The game's one music player, "Music": the three calm tracks, the seasonal track and the
/// button click (ui/services/background_music.h). Every scene that plays music adds one; the
/// first one of a run keeps playing through every later scene and the later ones remove
/// themselves, so the music never restarts at a scene change.

#include "engine/scene/world.h"

namespace vantrel::content {

void AddMusic(engine::World& world);

/// Makes the run's tracks now if they are not made yet (they take a while to synthesise): the
/// start-up calls it on a worker thread so that the menu finds them made. Any thread.
void PrepareMusic();

}  // namespace vantrel::content
