/*
 * Assembles the server side of a room's world on the session's own object, with food, decor and
 * bots sharing one square field around the session's centre. The obstacles are drawn first, then
 * decor and food are laid out, and the bot pool, which holds the food field, starts last. The
 * caller gets handles to the three components and the obstacle layout.
 */
#include "multiplayer/match/bots_food_decor_start.h"

#include "engine/scene/object.h"
#include "net/session/server.h"

namespace vantrel::multiplayer {

RoomWorld StartRoomWorld(MyFramework::Network::Server& session, const RoomWorldSetup& setup) {
    RoomField field;
    field.centre = {session.centrGame[0], session.centrGame[1]};
    field.roomSize = setup.roomSize;
    engine::Object& holder = session.GetObject();
    const engine::Ref<MyFramework::Network::Server> server(&session);

    RoomWorld world;
    auto& food = holder.AddComponent<FoodField>();
    food.server = server;
    food.field = field;
    world.food = engine::Ref<FoodField>(&food);

    auto& decor = holder.AddComponent<DecorField>();
    decor.server = server;
    decor.field = field;
    world.decor = engine::Ref<DecorField>(&decor);
    // The obstacles are drawn before the food and decor take their places.
    world.obstacles = decor.ObstacleLayout();
    decor.Populate(setup.decor);
    food.Populate(setup.food);

    auto& bots = holder.AddComponent<BotsPool>();
    bots.server = server;
    bots.food = world.food;
    bots.field = field;
    bots.minLevel = setup.minLevel;
    bots.maxLevel = setup.maxLevel;
    bots.partyRoom = setup.partyRoom;
    bots.roomName = setup.roomName;
    bots.maxBot = setup.maxBots;
    bots.playerCount = setup.playerCount;
    // Called after all the settings above, as the pool would otherwise start with its defaults.
    bots.StartPool();
    world.bots = engine::Ref<BotsPool>(&bots);
    return world;
}

}  // namespace vantrel::multiplayer
