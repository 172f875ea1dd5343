#pragma once
/// The start of a room's world on its server: the food field, the decor field and the bot pool
/// on the room session's object, each given the room's field, then the food and decor laid out
/// and the bot loop started. The room object sends the answered obstacle layout with its call 0
/// (send and remember), and keeps the handles to call `FoodField::DropMeat` when a creature dies.
/// Server main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "multiplayer/match/bots_pool.h"
#include "multiplayer/match/decor_field.h"
#include "multiplayer/match/food_field.h"
#include "net/objects/network_object_container.h"

namespace engine {
class Material;
class World;
}  // namespace engine

namespace vantrel::multiplayer {

/// How a room session's list gets the templates of bots, food and decor (places 2, 4, 5, 6, 7
/// and 9): the game's content installs `build` at start (content::InstallMatchWorld), and the
/// list's maker calls it once the other places are made. The room materials the content made
/// for them stay here for the room object to colour at its start (shared by every room of a
/// process; only clients colour them).
struct RoomWorldTemplates {
    static inline std::function<void(engine::World&, std::vector<MyFramework::Network::NetworkObjectContainer>&)> build;
    static inline std::shared_ptr<engine::Material> grassMaterial, rockMaterial, virusMaterial;
    static inline std::vector<std::shared_ptr<engine::Material>> cristallMaterial;
};

/// What the room tells its world.
struct RoomWorldSetup {
    /// Half the side of the square field, world units.
    float roomSize = 55;
    std::int32_t minLevel = 1, maxLevel = 50;
    bool partyRoom = false;
    std::string roomName;
    /// The most bots the room keeps (its server's setting; party rooms other than "Peace Room"
    /// keep none whatever it says).
    std::int32_t maxBots = BotsPool::kMaxBot;
    /// The number of players in the room now.
    std::function<std::size_t()> playerCount;
    FoodField::Counts food;
    DecorField::Counts decor;
};

struct RoomWorld {
    engine::Ref<FoodField> food;
    engine::Ref<DecorField> decor;
    engine::Ref<BotsPool> bots;
    /// The four obstacles, nine floats each (the room object's call 0).
    std::vector<float> obstacles;
};

RoomWorld StartRoomWorld(MyFramework::Network::Server& session, const RoomWorldSetup& setup);

}  // namespace vantrel::multiplayer
