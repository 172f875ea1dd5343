#pragma once
/// `GameHost`: where the game's frames run. The window host opens the game's window and feeds
/// the frame loop the window's events; the headless host runs the same loop with no window
/// (the game with --headless, and tests). `game_main.cpp` picks one and runs it.

#include "engine/runtime/runtime.h"

#include <glm/vec4.hpp>

#include <atomic>
#include <memory>
#include <string>

namespace app {

class GameHost {
public:
    virtual ~GameHost() = default;
    /// Runs frames until the game quits or `stop` is set, then ends the run (OnQuit, objects
    /// destroyed). Returns the process's exit code.
    virtual int Run(engine::Runtime& runtime, const std::atomic<bool>& stop) = 0;
    /// Shows a first frame of one colour at once, before the first scene is built, so that the
    /// player sees the game open instead of waiting on nothing. Nothing to show without a window.
    virtual void ShowStartFrame(glm::vec4 /*colour*/) {}
};

/// Runs frames with no window, at most `framesPerSecond` a second.
std::unique_ptr<GameHost> MakeHeadlessHost(double framesPerSecond);

/// Opens the game's window. When no display can be opened, returns nullptr and sets `reason`
/// to one line for the player. The place where the window is created: window_host.cpp.
std::unique_ptr<GameHost> OpenWindowHost(std::string& reason);

}  // namespace app
