// The meat a dead mob leaves: three pieces from the world's meat pool around where it died, each
// knowing the level of the creature it came from (a mouth gives more for stronger meat).
#include "creature/combat/specifications.h"
#include "engine/scene/object.h"
#include "platform/log/log_sink.h"
#include "world/food/food.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <array>

namespace vantrel {
namespace {

/// Each piece's scale against the creature's: a piece of the meat model at this scale is about a
/// third of the creature's length, and a prey of the player's level leaves pieces the size of the
/// pond's own meat.
constexpr float kPieceScale = 1.4f;
/// How far the two side pieces lie from the centre, per unit of the creature's size.
constexpr float kSpread = 0.9f;

}  // namespace

void Specifications::LeaveMeat() {
    // The player's creature, menu creatures and match creatures leave nothing to eat.
    if (menu || !getMeat || multiplayer || isMonstr) return;
    PullObjects* pool = Respaun::myasoPull.TryGet();
    if (!pool) {
        platform::LogWarning("creature", "no meat pool in this scene: a dead mob leaves no meat");
        return;
    }
    const glm::vec3 p = GetObject().transform.Position();
    const glm::vec3 s = GetObject().transform.LocalScale();
    const std::array<glm::vec3, 3> places{glm::vec3(p.x - kSpread * s.x, p.y - kSpread * s.y, p.z),
                                          glm::vec3(p.x + kSpread * s.x, p.y - kSpread * s.y, p.z), p};
    // The pool sizes what it sends out by the player's scale, which the creature's own size holds
    // already.
    const float size = s.x * kPieceScale / (playerScale > 0.0f ? playerScale : 1.0f);
    for (const glm::vec3& place : places) {
        engine::Object* piece = Respaun::RespFromPull(*pool, 0.0f, size, false, false, nullptr, true, true, true);
        if (!piece) continue;
        piece->transform.SetPosition(place);
        if (auto food = piece->GetComponent<Eda>()) food->level = level;
    }
}

}  // namespace vantrel
