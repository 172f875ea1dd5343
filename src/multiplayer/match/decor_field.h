#pragma once
/// `DecorField`: the room server's decor of one room. At the start it places rocks and crystals
/// (`DecorControl`) and animated pictures (`SpriteControlll`) at free places of the field, each
/// turned at random about the view axis and sent its seed with send-and-remember, and lays out the
/// room's four obstacles (`ObstacleLayout`, the floats the room object's call 0 carries). While
/// the room lives it steps each picture's overlay colour now and then, one step a picture at a
/// time and remembered, so that a late joiner replays them in order; after 64 steps a picture is
/// renewed (destroyed and made again with a new seed), which keeps what a joiner replays short.
/// A component on the room's server object; weak handles only. Server main thread.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/match/food_room_field.h"

namespace MyFramework::Network {
class Server;
}

namespace vantrel::multiplayer {

class SpriteControlll;

class DecorField : public engine::Component {
public:
    struct Counts {
        std::int32_t rocks = 10;
        std::int32_t sprites = 6;
    };
    /// Seconds between two colour steps of one picture.
    static constexpr double kColourStepSeconds = 4;
    /// The alpha of the overlay colours.
    static constexpr float kOverlayAlpha = 0.4f;
    static constexpr std::int32_t kObstacles = 4;
    /// Floats an obstacle takes in the layout: Euler angles, position, scale.
    static constexpr std::size_t kFloatsPerObstacle = 9;

    engine::Ref<MyFramework::Network::Server> server;
    RoomField field;

    void Populate(const Counts& counts);
    /// The four obstacles: for each, local Euler angles x, y, z, position x, y, z relative to the
    /// room centre, local scale x, y, z, at free places of the field.
    std::vector<float> ObstacleLayout() const;

    void OnFrame() override;

private:
    struct Picture {
        engine::Ref<SpriteControlll> sprite;
        double nextStep = 0;
    };

    void MakeRock();
    Picture MakePicture();
    /// A new seed in [0, 1).
    static float Seed();

    std::vector<Picture> pictures_;
};

}  // namespace vantrel::multiplayer
