#include "multiplayer/lobby/session_templates.h"

#include <string>

#include "engine/scene/object.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/lobby_manager.h"

namespace vantrel::multiplayer {
namespace {

template <class T>
MyFramework::Network::NetworkObjectContainer Template(engine::World& world, const std::string& name) {
    engine::Object& prefab = world.CreateObject(name);
    prefab.AddComponent<T>();
    prefab.SetActive(false);
    MyFramework::Network::NetworkObjectContainer container;
    container.objectPrefab = engine::Ref<engine::Object>(&prefab);
    container.name = name;
    return container;
}

}  // namespace

std::vector<MyFramework::Network::NetworkObjectContainer> LobbySessionTemplates(engine::World& world) {
    // In `LobbyTemplate` order.
    return {Template<LobbyManager>(world, "LobbyManager"), Template<NetworkChat>(world, "NetworkChat")};
}

}  // namespace vantrel::multiplayer
