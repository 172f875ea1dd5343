#include "app/common/start_scene.h"

#include "content/scenes/prototype_scene.h"
#include "framework/scenes/scenes.h"

namespace app {
namespace {
constexpr int Index(MyFramework::Scene scene) { return static_cast<int>(scene); }
}  // namespace

const std::vector<StartScene>& StartScenes() {
    static const std::vector<StartScene> scenes{
        {"menu", MyFramework::Scene::MainMenu},     {"universe", MyFramework::Scene::Universe},
        {"planet", MyFramework::Scene::SingleGame}, {"pond", MyFramework::Scene::SingleGame},
        {"editor", MyFramework::Scene::Redactor},
    };
    return scenes;
}

std::optional<int> FindStartScene(std::string_view name) {
    for (const auto& entry : StartScenes())
        if (entry.name == name) return entry.buildIndex;
    return std::nullopt;
}

std::string StartSceneNames() {
    std::string names;
    for (const auto& entry : StartScenes()) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

}  // namespace app
