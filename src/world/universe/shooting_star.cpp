/*
 * Moves the streak by `smesh` each frame and, once it is past the sky's bounds, gives it a new
 * turn, velocity and starting place. During a camera transition it simply flies on outwards, and
 * the restart waits.
 */
#include "world/universe/shooting_star.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/core/platform_random.h"
#include "world/universe/universe_flight.h"

#include <cmath>

namespace vantrel {
namespace {

using MyFramework::PlatformRandom;

constexpr float kSpeed = 80.0f;
constexpr float kDepth = 10.0f;

}  // namespace

bool FollowStar::InTransition() const {
    // Without a controller no transition is known, so the star restarts freely.
    if (!pl) return false;
    return pl->back || pl->backf1 || pl->backf2 || pl->go || pl->faza1 || pl->faza2 || pl->faza3 || pl->faza4;
}

void FollowStar::OnFrame() {
    engine::Object& flying = trans ? trans.Get() : GetObject();
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    const glm::vec3 at = flying.transform.LocalPosition() + smesh * dt;
    flying.transform.SetLocalPosition(at);
    if ((std::abs(at.x) > kSkyX || std::abs(at.y) > kSkyY) && !InTransition()) Restart(flying);
}

void FollowStar::Restart(engine::Object& flying) {
    const float a = 360.0f * PlatformRandom::Value();
    flying.transform.SetLocalEulerAngles({0.0f, 0.0f, a});
    // 3.14 for a half turn, as the sky has always been drawn.
    const float radians = a * 3.14f / 180.0f;
    smesh = {-kSpeed * std::cos(radians), -kSpeed * std::sin(radians), 0.0f};
    const float d = 10.0f + 4.0f * PlatformRandom::Value();
    const float e = 15.0f + 6.0f * PlatformRandom::Value();
    // The start lies on the side the velocity comes from: a = 120 gives a velocity of about (40,
    // -69), so the star starts left (-e) and above (d) and crosses the view.
    const float x = a > 90.0f && a < 270.0f ? -e : e;
    const float y = a > 180.0f ? -d : d;
    flying.transform.SetLocalPosition({x, y, kDepth});
}

}  // namespace vantrel
