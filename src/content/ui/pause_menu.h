#pragma once
/// The pause menu of a game scene: a pause button in the top-left corner and, while paused, the
/// frozen world as a blurred still under a dim shade, a ring of buttons round the word "Pause"
/// (resume, the editor on a planet, the universe or online the lobby, the main menu, settings, quit), a tip line
/// and the frames-a-second display. Settings opens a panel of the volume, graphics, energy
/// saving, difficulty and control choices, stored at once. Main thread only.

#include "engine/render/camera.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <vector>

namespace vantrel::screens {
class Pause;
}

namespace vantrel::content {

struct PauseMenuSetup {
    /// The scene's main camera; the still is drawn from where it looks.
    engine::Ref<engine::Camera> camera;
    /// A planet or pond: the ring leaves for the editor too.
    bool planet = false;
    /// The editor scene: time stops while paused.
    bool editor = false;
    /// The universe scene: no ring button leads to it.
    bool universe = false;
    /// Draw the blurred still behind the menu (the single game).
    bool still = true;
    /// The online scene: the menu opens and closes without touching time, and `toLobby`, when
    /// set, is the ring's way back from a match in the universe's place.
    bool multi = false;
    engine::Callback<> toLobby;
    /// The online scene: the ring's way from a match to the editor, when set.
    engine::Callback<> toEditor;
    /// The scene steers as the saved control scheme says (the welcome pond keeps its own).
    bool applyControl = true;
    /// Sort order of the menu's canvas (under the message boxes).
    int order = 80;
    /// The pause button's distance from the screen's left edge (top-left corner), canvas units:
    /// clear of what a scene already has there.
    float buttonX = 12.0f;
    /// Its distance from the top edge, canvas units (below the play's status panel in the game).
    float buttonY = 24.0f;
    /// The button sits in the top-right corner instead (`buttonX` then from the right edge).
    bool buttonRight = false;
    /// `buttonY` for the game's screens: under the level and health panel of the top-left corner.
    static constexpr float kUnderStatusPanel = 112.0f;
};

/// Builds the pause object "Pause" with its menu and the scene's settings applier.
screens::Pause& BuildPauseMenu(engine::World& world, const PauseMenuSetup& setup);

}  // namespace vantrel::content
