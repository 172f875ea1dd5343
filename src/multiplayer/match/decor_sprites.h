#pragma once
/// Animated picture decor of a match:
/// - `MapSprites` ("map sprites"): the scene's frame sets (`mapSprites` holds the current one as
///   a weak handle);
/// - `SpriteControlll` ("sprite control"): one picture, a networked object owned by the room
///   server. From the seed of its call 0 (`Gener`) every client draws the same frame set, size,
///   first frame and overlay colour (decor_draws.h) and keeps the seeded generator; each call 1
///   (`NextAdvColor`) then takes the next overlay colour from it. Because every client must see
///   every colour step, in order, call 1 never replaces an older one and a late joiner replays
///   them all (the server renews a picture after 64 steps, so the list stays short). A step that
///   comes before the picture is built is ignored. The frames advance from the scheduled time,
///   so a late frame catches up one frame a frame. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/my_random.h"
#include "net/objects/extrapolation.h"
#include "net/objects/network_object.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace vantrel::multiplayer {

class MapSprites : public engine::Component {
public:
    /// One animated picture: its frames in order and their rate.
    struct SpriteData {
        std::vector<engine::Sprite> sprites;
        std::uint32_t framePerSeconds = 5;
    };

    static inline engine::Ref<MapSprites> mapSprites;
    std::vector<SpriteData> sprites;

    void OnCreated() override { mapSprites = engine::Ref<MapSprites>(this); }
};

class SpriteControlll : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t { kGener = 0, kNextAdvColor = 1 };
    /// The server renews a picture after this many colour steps.
    static constexpr std::int32_t kColourStepsPerLife = 64;

    /// The chosen frame set (a copy).
    std::shared_ptr<const MapSprites::SpriteData> spriteData;
    engine::Ref<engine::Object> trans;
    engine::Ref<engine::SpriteRenderer> spriteRendererMain;
    engine::Ref<engine::SpriteRenderer> spriteRendererAdv;
    engine::Ref<engine::Rigidbody2D> rig;
    MyFramework::Network::ExtrapolationVector2 position;
    MyFramework::Network::ExtrapolationQuaternion eulerAngles;
    std::uint32_t nextFrameMilliseconds = 0;
    std::int32_t nowIndex = 0;
    bool init2 = false;
    /// The generator seeded by `Gener`, kept for the overlay colours.
    std::shared_ptr<MyFramework::MyRandom> rand;
    /// Colour steps taken (a client) or sent (the server) in this life.
    std::int32_t colourSteps = 0;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }

    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void SendToClient() override;
    void GetFromServer(bool lastData) override;

    /// Call 0: builds the picture of `seed`; a second call only logs.
    void Gener(float seed);
    /// Call 1: the overlay takes the next colour of the picture's generator with alpha `a`.
    void NextAdvColor(float a);
    void Reset0() { eulerAngles.Reset(); }

    void OnCreated() override;
    void OnFrame() override;

    /// Milliseconds since start as the animation reads them.
    static std::uint32_t Now();

private:
    void ShowFrame();
};

}  // namespace vantrel::multiplayer
