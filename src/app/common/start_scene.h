#pragma once
/// The scenes the game can be started in with `--scene NAME`, by name: a small table that each
/// scene with a name of its own adds a line to. The default is the welcome scene.

#include "framework/scenes/scenes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct StartScene {
    std::string_view name;
    MyFramework::Scene scene;
};

/// Every name `--scene` takes.
const std::vector<StartScene>& StartScenes();
/// The scene of a name; none for a name the table does not hold.
std::optional<MyFramework::Scene> FindStartScene(std::string_view name);
/// "menu, universe, ..." for the option's help and its error line.
std::string StartSceneNames();

}  // namespace app
