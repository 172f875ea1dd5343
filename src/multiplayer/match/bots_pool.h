#pragma once
/// `BotsPool`: the bots of one match room on its server. One loop a room, paced by a second of
/// real time: while fewer than `maxBot` bots live it makes one (a `MultiplayerBot` of a level
/// from the room's band, generated from a random seed); otherwise it walks its records, forgets
/// bots that are gone and removes those whose lifetime (a whole number of minutes from 5 to 19)
/// is over. Each bot it makes or gets back from a death is put into play while the bots in play
/// number at most `maxBot` minus the players (so with 12 and 3 players up to 10 play), otherwise
/// it waits idle and hidden; idle bots are offered again on every walk, so they join as soon as a
/// room fills. Party rooms other than "Peace Room" have no bots; the bots of "Peace Room" are
/// peaceful. A component on the room's server object; weak handles only. Server main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "multiplayer/match/food_room_field.h"

namespace MyFramework::Network {
class Server;
}

namespace vantrel::multiplayer {

class FoodField;
class MultiplayerBot;

class BotsPool : public engine::Component {
public:
    static constexpr std::int32_t kMaxBot = 12;
    /// A bot lives a whole number of minutes in [5, 19].
    static constexpr std::int32_t kShortestMinutes = 5, kLongestMinutes = 20;
    static constexpr std::int32_t kHighestLevel = 50;
    static constexpr const char* kPeaceRoom = "Peace Room";

    /// One made bot: its object, when it was made and how long it lives (real-time milliseconds).
    struct BotCreateTime {
        engine::Ref<MultiplayerBot> obj;
        std::uint32_t startTime = 0;
        std::uint32_t timeInterval = 0;
    };

    engine::Ref<MyFramework::Network::Server> server;
    engine::Ref<FoodField> food;
    RoomField field;
    std::int32_t maxBot = kMaxBot;
    /// The room's level band (255 as the top: no bound).
    std::int32_t minLevel = 1, maxLevel = 50;
    bool partyRoom = false;
    std::string roomName;
    /// The number of players in the room now (the room object's list).
    std::function<std::size_t()> playerCount;

    std::vector<engine::Ref<MultiplayerBot>> botsFree, botsUse;

    /// Starts the room's loop.
    void StartPool();
    /// Makes one bot; null when the session cannot.
    MultiplayerBot* CreateBot();
    /// Into play or idle, as the room's players allow.
    void AddBot(MultiplayerBot& bot);
    /// The level of a new bot for the room's band.
    std::int32_t DrawLevel() const;

    const std::vector<BotCreateTime>& Records() const { return records_; }

    void OnDestroyed() override { StopAllTasks(); }

private:
    engine::Task BotCreateLoop();
    void Walk();
    bool PeaceRoom() const { return partyRoom && roomName == kPeaceRoom; }

    std::vector<BotCreateTime> records_;
};

}  // namespace vantrel::multiplayer
