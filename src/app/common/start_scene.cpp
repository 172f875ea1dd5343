#include "app/common/start_scene.h"

namespace app {

const std::vector<StartScene>& StartScenes() {
    static const std::vector<StartScene> scenes{
        {"menu", MyFramework::Scene::MainMenu},
        {"universe", MyFramework::Scene::Universe},
        {"planet", MyFramework::Scene::SingleGame},
        {"pond", MyFramework::Scene::SingleGame},
        {"editor", MyFramework::Scene::Redactor},
    };
    return scenes;
}

std::optional<MyFramework::Scene> FindStartScene(std::string_view name) {
    for (const auto& entry : StartScenes())
        if (entry.name == name) return entry.scene;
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
