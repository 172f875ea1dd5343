#pragma once
/// `FoodField`: the room server's food of one room. At the room's start it lays out the grass
/// and the viruses at free places of the field; when a mouth eats a piece the piece tells every
/// client (call 2) and the field grows it again some seconds later at a new free place (call 0
/// for grass, 1 for a virus). Meat dropped by a dying bot or creature (`DropMeat`) lies for 30 s
/// and is then removed from the room. A component on the room's server object; it keeps only
/// weak handles, so a piece the session destroyed is simply forgotten. Server main thread.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/match/food_room_field.h"

namespace MyFramework::Network {
class Server;
}

namespace vantrel::multiplayer {

class NewObjectNetworkControl;

class FoodField : public engine::Component {
public:
    /// How much food a room keeps out.
    struct Counts {
        std::int32_t grass = 40;
        std::int32_t viruses = 5;
    };
    /// Seconds an eaten piece waits before it grows again.
    static constexpr double kRegrowSeconds = 6;
    /// The range of food scales the server draws.
    static constexpr float kSmallest = 0.6f, kLargest = 1.2f;

    engine::Ref<MyFramework::Network::Server> server;
    RoomField field;

    /// Lays the room's grass and viruses out.
    void Populate(const Counts& counts);
    /// Meat of a creature of `level` at `at`; null when the session cannot make it.
    NewObjectNetworkControl* DropMeat(glm::vec2 at, float scale, std::int32_t level);

    void OnFrame() override;

private:
    struct Piece {
        engine::Ref<NewObjectNetworkControl> food;
        /// Game time when it was seen eaten; below 0 while it is shown.
        double eatenAt = -1;
    };

    NewObjectNetworkControl* Make(std::uint8_t templateIndex, glm::vec2 at, float scale);
    float DrawScale() const;

    std::vector<Piece> pieces_;
    std::vector<engine::Ref<NewObjectNetworkControl>> meat_;
};

}  // namespace vantrel::multiplayer
