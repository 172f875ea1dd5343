#pragma once
/// The scenes the game can be started in with `--scene NAME`, by name: a small table that each
/// scene with a name of its own adds a line to. The default is the main menu.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct StartScene {
    std::string_view name;
    int buildIndex;
};

/// Every name `--scene` takes.
const std::vector<StartScene>& StartScenes();
/// The build index of a name; none for a name the table does not hold.
std::optional<int> FindStartScene(std::string_view name);
/// "menu, universe, ..." for the option's help and its error line.
std::string StartSceneNames();

}  // namespace app
