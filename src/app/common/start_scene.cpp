/*
 * Maps scene names to build indices through one table, which both the lookup and the list of names
 * read, so a new line in the table reaches both.
 */
#include "app/common/start_scene.h"

#include "content/scenes/prototype_scene.h"
#include "content/scenes/welcome_scene.h"
#include "framework/scenes/scenes.h"

namespace app {
namespace {
constexpr int Index(MyFramework::Scene scene) { return static_cast<int>(scene); }
}  // namespace

const std::vector<StartScene>& StartScenes() {
    static const std::vector<StartScene> scenes{
        {"menu", Index(MyFramework::Scene::MainMenu)},     {"universe", Index(MyFramework::Scene::Universe)},
        {"planet", Index(MyFramework::Scene::SingleGame)}, {"pond", Index(MyFramework::Scene::SingleGame)},
        {"editor", Index(MyFramework::Scene::Redactor)},   {"prototype", vantrel::content::kPrototypeScene},
        {"welcome", vantrel::content::kWelcomeScene},      {"online", Index(MyFramework::Scene::Multiplayer)},
    };
    return scenes;
}

// Exact, case-sensitive search; the first match wins.
std::optional<int> FindStartScene(std::string_view name) {
    for (const auto& entry : StartScenes())
        if (entry.name == name) return entry.buildIndex;
    return std::nullopt;
}

std::string StartSceneNames() {
    std::string names;
    for (const auto& entry : StartScenes()) {
        // The separator goes before each name but the first, so none trails at the end.
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

}  // namespace app
