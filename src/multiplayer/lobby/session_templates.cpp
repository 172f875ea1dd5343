/*
 * Builds the inactive prototype objects of the lobby and room sessions and lists them so that the
 * place in a list is the template index. Lobby prototypes are made anew at each call. Room
 * prototypes are parked under one inactive holder object in the world, where a later call finds
 * them by the holder's name and rebuilds the list from its children. While the room list is being
 * made, an installed content hook may change it before it is parked.
 */
#include "multiplayer/lobby/session_templates.h"

#include <string>

#include "creature/combat/specifications.h"
#include "creature/parts/net_move.h"
#include "creature/parts/player_move.h"
#include "creature/scene/creature_spawn.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/match/bots_food_decor_start.h"
#include "multiplayer/match/network_pregraga.h"
#include "multiplayer/match/new_monstr_control.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::Network::NetworkObjectContainer;

// Serves both new prototypes and those found again under the holder. The entry refers to the
// object and does not copy it, so the object has to stay in the world as long as the list is used.
NetworkObjectContainer Entry(engine::Object& prefab, const std::string& name) {
    prefab.SetActive(false);
    NetworkObjectContainer container;
    container.objectPrefab = engine::Ref<engine::Object>(&prefab);
    container.name = name;
    return container;
}

// The object gets the same name as its entry, which is what lets `RoomSessionTemplates` restore
// the entry's name from the object alone.
template <class T>
NetworkObjectContainer Template(engine::World& world, const std::string& name) {
    engine::Object& prefab = world.CreateObject(name);
    prefab.AddComponent<T>();
    return Entry(prefab, name);
}

/// A template whose class another part of the match brings; until then the room never makes
/// one, and a client that is told to make one makes an empty object.
class ReservedTemplate final : public MyFramework::Network::NetworkObject {};

// An installed builder decides the obstacle's shape; without one a static circle of radius 1 takes
// its place.
engine::Object& Obstacle(engine::World& world) {
    if (NetworkPregraga::buildObstacle) return NetworkPregraga::buildObstacle(world);
    engine::Object& rock = world.CreateObject("Obstacle");
    rock.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Static);
    rock.AddComponent<engine::CircleCollider2D>().SetRadius(1.0f);
    rock.SetActive(false);
    return rock;
}

NetworkObjectContainer RoomObject(engine::World& world) {
    engine::Object& prefab = world.CreateObject("NetworkPregraga");
    auto& room = prefab.AddComponent<NetworkPregraga>();
    engine::Object& rock = Obstacle(world);
    // Repeated here because an obstacle from the installed builder may come back active.
    rock.SetActive(false);
    room.obstacle = engine::Ref<engine::Object>(&rock);
    return Entry(prefab, "NetworkPregraga");
}

/// The player's creature: the creature template with the match's builder, the networked
/// locomotion in place of the player's and the networked control.
NetworkObjectContainer PlayerCreature(engine::World& world) {
    NewSpawnNet* builder = NetCreatureTemplate(world, "NewMonstrControl");
    // Without a creature template the place in the list is still filled, so the templates after it
    // keep their indices.
    if (builder == nullptr) {
        platform::LogError("match", "no creature template: player creatures of a room are bare objects");
        return Template<NewMonstrControl>(world, "NewMonstrControl");
    }
    engine::Object& prefab = builder->GetObject();
    auto spec = prefab.GetComponent<Specifications>();
    auto& locomotion = prefab.AddComponent<MoveNet>();
    // The settings are copied before the old locomotion is destroyed, and it is destroyed at once
    // so that the finished prototype no longer carries it beside the networked one.
    if (auto steering = prefab.GetComponent<Move>()) {
        steering->CopyMove(locomotion);
        world.DestroyImmediate(*steering);
    }
    locomotion.spec = spec;
    // From here the parts are tied to each other: the specifications point to the new locomotion,
    // the control to both, and the locomotion back to the control. A prototype without
    // specifications keeps an empty `spec` in both places.
    if (spec) {
        spec->move = engine::Ref<MoveBase>(&locomotion);
        spec->multiplayer = true;
    }
    auto& control = prefab.AddComponent<NewMonstrControl>();
    control.trans = engine::Ref<engine::Object>(&prefab);
    control.spec = spec;
    control.moveNet = engine::Ref<MoveNet>(&locomotion);
    locomotion.controller = engine::Ref<engine::Component>(&control);
    return Entry(prefab, "NewMonstrControl");
}

/// The room templates are made once per world and shared by its sessions.
std::vector<NetworkObjectContainer> MadeRoomTemplates(engine::World& world) {
    // In `RoomTemplate` order. Bots, darts, food and decor (2 to 7, 9) are their classes' own:
    // the game's content fills their places.
    std::vector<NetworkObjectContainer> list{
        RoomObject(world),
        PlayerCreature(world),
        Template<ReservedTemplate>(world, "MultiplayerBot"),
        Template<ReservedTemplate>(world, "SterlaPositionControl"),
        Template<ReservedTemplate>(world, "Grass"),
        Template<ReservedTemplate>(world, "Meat"),
        Template<ReservedTemplate>(world, "DecorControl"),
        Template<ReservedTemplate>(world, "SpriteControlll"),
        Template<NetworkChat>(world, "NetworkChat"),
        Template<ReservedTemplate>(world, "Virus"),
    };
    // The hook runs after all ten places are filled, so it can replace entries by index. It has to
    // keep their order and number, since the order is the wire index and only a holder with ten
    // children is used again.
    if (RoomWorldTemplates::build) RoomWorldTemplates::build(world, list);
    return list;
}

}  // namespace

std::vector<NetworkObjectContainer> LobbySessionTemplates(engine::World& world) {
    // In `LobbyTemplate` order.
    return {Template<LobbyManager>(world, "LobbyManager"), Template<NetworkChat>(world, "NetworkChat")};
}

std::vector<NetworkObjectContainer> RoomSessionTemplates(engine::World& world) {
    static constexpr const char* kHolder = "RoomTemplates";
    for (engine::Object* root : world.Roots()) {
        if (root->Name() != kHolder) continue;
        std::vector<NetworkObjectContainer> known;
        // Children are read in the order in which they were attached below, which is the wire
        // order.
        for (engine::Object* child : root->Children()) known.push_back(Entry(*child, child->Name()));
        // A holder with any other number of children is passed over and a full set is made
        // instead.
        if (known.size() == 10) return known;
    }
    auto made = MadeRoomTemplates(world);
    engine::Object& holder = world.CreateObject(kHolder);
    holder.SetActive(false);
    // Attaching in list order is what keeps the indices the same for the next session that reads
    // the holder.
    for (auto& entry : made) entry.objectPrefab->SetParent(&holder, false);
    return made;
}

}  // namespace vantrel::multiplayer
