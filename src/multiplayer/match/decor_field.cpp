/*
 * Creates a room's rocks and pictures on the server and drives the pictures' colour steps.
 * `Populate` makes the objects through `MakeAt`, which places them, and then sends each its seed
 * as a remembered call. Pictures are also kept in `pictures_` with the time of their next step,
 * which `OnFrame` uses to send a step or to replace the picture. Positions, turns and seeds come
 * from `PlatformRandom`, apart from the seeded generator that the draws themselves use.
 */
#include "multiplayer/match/decor_field.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/decor_control.h"
#include "multiplayer/match/decor_sprites.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::PlatformRandom;
using MyFramework::Network::SendFunctionType;

constexpr const char* kModule = "match decor";
/// Obstacles are drawn this large (world units, each axis).
constexpr float kObstacleSmallest = 3, kObstacleLargest = 6;
/// The free circle an obstacle looks for.
constexpr float kObstacleRadius = 6;

// Checks the template index and its prefab before instantiating, since the index is used directly
// on `networkObjects`. Null means there is no such template or the created object is not a `T`, so
// callers test the result before sending anything to it.
template <class T>
T* MakeAt(MyFramework::Network::Server& session, RoomTemplate kind, glm::vec2 at) {
    const auto index = std::uint8_t(kind);
    if (index >= session.networkObjects.size() || !session.networkObjects[index].objectPrefab) {
        platform::LogWarning(kModule, "the room has no decor template " + std::to_string(index));
        return nullptr;
    }
    auto* made = dynamic_cast<T*>(session.Instantiate(index, nullptr, 0));
    if (!made) return nullptr;
    engine::Object& object = made->GetObject();
    object.transform.SetPosition({at.x, at.y, 0.0f});
    object.transform.SetEulerAngles({0.0f, 0.0f, 360.0f * PlatformRandom::Value()});
    return made;
}

}  // namespace

float DecorField::Seed() { return PlatformRandom::Value(); }

// A rock is not stored here: its seed is sent once and `OnFrame` has nothing to do for it.
void DecorField::MakeRock() {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session) return;
    auto* rock = MakeAt<DecorControl>(*session, RoomTemplate::DecorControl, field.FreePosition(GetWorld()));
    if (!rock) return;
    rock->field = field;
    rock->SendFunction(DecorControl::kGener, SendFunctionType::SendAndRemember, {Seed()});
}

DecorField::Picture DecorField::MakePicture() {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session) return {};
    auto* sprite = MakeAt<SpriteControlll>(*session, RoomTemplate::SpriteControlll, field.FreePosition(GetWorld()));
    if (!sprite) return {};
    sprite->SendFunction(SpriteControlll::kGener, SendFunctionType::SendAndRemember, {Seed()});
    // Pictures take their steps at different moments, so no frame sends them all at once.
    const double offset = kColourStepSeconds * double(PlatformRandom::Value());
    // The first step falls between one and two intervals after creation: a random value of 0.25
    // adds 1 s, so it comes after 5 s.
    return {engine::Ref<SpriteControlll>(sprite), GetWorld().Time().Time() + kColourStepSeconds + offset};
}

void DecorField::Populate(const Counts& counts) {
    for (std::int32_t i = 0; i < counts.rocks; ++i) MakeRock();
    for (std::int32_t i = 0; i < counts.sprites; ++i) {
        Picture picture = MakePicture();
        // A failed picture ends the loop, so a missing template is not reported again for each
        // remaining picture and no empty entry is stored.
        if (!picture.sprite) break;
        pictures_.push_back(picture);
    }
}

// Every call draws a new layout, so a caller that needs the same obstacles again must keep the
// returned list. It holds 4 x 9 = 36 floats.
std::vector<float> DecorField::ObstacleLayout() const {
    std::vector<float> layout;
    layout.reserve(kFloatsPerObstacle * kObstacles);
    for (std::int32_t i = 0; i < kObstacles; ++i) {
        // The centre is subtracted to make the position local: a free place at (12, 5) in a room
        // centred on (10, 10) is stored as (2, -5).
        const glm::vec2 at = field.FreePosition(GetWorld(), kObstacleRadius) - field.centre;
        const float turn = 360.0f * PlatformRandom::Value();
        const float sx = PlatformRandom::Range(kObstacleSmallest, kObstacleLargest);
        const float sy = PlatformRandom::Range(kObstacleSmallest, kObstacleLargest);
        const float sz = PlatformRandom::Range(kObstacleSmallest, kObstacleLargest);
        // The order of these nine values is the layout's format; a reader that expects angles,
        // position and scale depends on it.
        layout.insert(layout.end(), {0.0f, 0.0f, turn, at.x, at.y, 0.0f, sx, sy, sz});
    }
    return layout;
}

void DecorField::OnFrame() {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session) return;
    const double now = GetWorld().Time().Time();
    for (Picture& picture : pictures_) {
        SpriteControlll* sprite = picture.sprite.TryGet();
        if (!sprite || now < picture.nextStep) continue;
        // Counted from now and not from the missed time, so a long stall leads to one step and not
        // a burst of them.
        picture.nextStep = now + kColourStepSeconds;
        // The limit is tested before sending, so a picture that has reached 64 is replaced when
        // its next step falls due, and the new one starts with its own seed and step time.
        if (sprite->colourSteps >= SpriteControlll::kColourStepsPerLife) {
            session->DestroyObject(*sprite);
            // Assigning into the existing slot leaves the vector's size alone, which keeps the
            // running loop valid. If creation fails the slot holds an empty handle, and the erase
            // below drops it.
            picture = MakePicture();
            continue;
        }
        sprite->colourSteps += 1;
        sprite->SendFunction(SpriteControlll::kNextAdvColor, SendFunctionType::SendAndRemember, {kOverlayAlpha});
    }
    std::erase_if(pictures_, [](const Picture& picture) { return !picture.sprite; });
}

}  // namespace vantrel::multiplayer
