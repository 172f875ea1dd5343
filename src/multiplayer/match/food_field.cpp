/*
 * Keeps a room's food in two lists with different lifetimes. Grass and viruses go into `pieces_`,
 * where `OnFrame` notices an eaten piece, waits and respawns the same object elsewhere. Dropped
 * meat goes into `meat_` and is destroyed once its deadline passes. The first list is timed in
 * game seconds and the second in the session's real-time milliseconds, so the two clocks must not
 * be mixed.
 */
#include "multiplayer/match/food_field.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/food_network_control.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"
#include "world/food/food.h"

namespace vantrel::multiplayer {
namespace {
constexpr const char* kModule = "match food";
}

float FoodField::DrawScale() const { return MyFramework::PlatformRandom::Range(kSmallest, kLargest); }

// Shared by all three kinds. Null covers a lost session, a missing template and an object of
// another type, and callers then store nothing.
NewObjectNetworkControl* FoodField::Make(std::uint8_t templateIndex, glm::vec2 at, float scale) {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session || templateIndex >= session->networkObjects.size() || !session->networkObjects[templateIndex].objectPrefab) {
        platform::LogWarning(kModule, "the room has no food template " + std::to_string(templateIndex));
        return nullptr;
    }
    auto* food = dynamic_cast<NewObjectNetworkControl*>(session->Instantiate(templateIndex, nullptr, 0));
    if (!food) return nullptr;
    food->field = field;
    // The scale is written here and on the transform below; the two should stay equal.
    food->scaleBuffer = scale;
    engine::Object& object = food->GetObject();
    object.transform.SetPosition({at.x, at.y, 0.0f});
    object.transform.SetLocalScale(glm::vec3(scale));
    // Marks the food as part of a match; an object without an `Eda` is still returned.
    if (auto eda = object.GetComponent<Eda>()) eda->multiplayer = true;
    return food;
}

void FoodField::Populate(const Counts& counts) {
    auto lay = [this](RoomTemplate kind, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            NewObjectNetworkControl* food = Make(std::uint8_t(kind), field.FreePosition(GetWorld()), DrawScale());
            // Leaves the lambda and not `Populate`: if grass cannot be made, the viruses are still
            // tried.
            if (!food) return;
            pieces_.push_back({engine::Ref<NewObjectNetworkControl>(food), -1});
        }
    };
    lay(RoomTemplate::Grass, counts.grass);
    lay(RoomTemplate::Virus, counts.viruses);
}

NewObjectNetworkControl* FoodField::DropMeat(glm::vec2 at, float scale, std::int32_t level) {
    NewObjectNetworkControl* meat = Make(std::uint8_t(RoomTemplate::Meat), at, scale);
    if (!meat) return nullptr;
    if (auto eda = meat->GetObject().GetComponent<Eda>()) eda->level = level;
    // Meat is kept out of `pieces_`, so it does not grow again.
    meat_.push_back(engine::Ref<NewObjectNetworkControl>(meat));
    return meat;
}

void FoodField::OnFrame() {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session) return;
    const double now = GetWorld().Time().Time();
    for (Piece& piece : pieces_) {
        NewObjectNetworkControl* food = piece.food.TryGet();
        if (!food) continue;
        if (!food->isDelete) {
            // Clearing the time while the piece is shown makes the next meal start a full wait.
            piece.eatenAt = -1;
            continue;
        }
        // The wait starts at the first frame that sees the piece eaten: noticed at 10.0 s, it
        // regrows on the first frame at or after 16.0 s.
        if (piece.eatenAt < 0) piece.eatenAt = now;
        if (now - piece.eatenAt < kRegrowSeconds) continue;
        piece.eatenAt = -1;
        // The object and its entry in `pieces_` are reused; just the place and the scale are new.
        food->ServerRespawn(field.FreePosition(GetWorld()), DrawScale());
    }
    std::erase_if(pieces_, [](const Piece& piece) { return !piece.food; });

    const std::uint32_t ms = session->RealtimeMilliseconds();
    for (auto& ref : meat_) {
        NewObjectNetworkControl* meat = ref.TryGet();
        // Meat with `stopTimerDead` set is left alone here, however old it is.
        if (!meat || meat->stopTimerDead) continue;
        // Unsigned difference: the millisecond counter may wrap.
        if (std::int32_t(ms - meat->timeToDelete) >= 0) {
            session->DestroyObject(*meat);
            // Emptying the handle lets the erase below drop the entry in the same frame.
            ref = {};
        }
    }
    std::erase_if(meat_, [](const engine::Ref<NewObjectNetworkControl>& ref) { return !ref; });
}

}  // namespace vantrel::multiplayer
