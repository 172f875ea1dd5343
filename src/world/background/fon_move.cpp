/*
 * Each frame computes one offset per texture layer, from the player's position or from a random
 * drift, cuts it to its fraction and writes it into the material. `OnStart` fetches that material
 * and must run first, as without it nothing is written.
 */
#include "world/background/fon_move.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"

#include <cmath>

namespace vantrel {
namespace {

/// The fractional part, sign kept (-1.25 gives -0.25).
float Fraction(float value) { return value - std::trunc(value); }

}  // namespace

void FonMove::OnStart() {
    if (fon) m = fon->material;
    // Values equal to their targets count as reached, so the first drifting frame draws real
    // targets.
    p1 = p2 = p01 = p02 = glm::vec2(0.0f);
}

float FonMove::DriftToward(float& value, float& target, float step) {
    if (std::abs(target - value) < kReached) {
        target = MyFramework::PlatformRandom::Value();
        return value;  // the value rests this frame
    }
    value += target > value ? step : -step;
    return value;
}

void FonMove::DriftOnItsOwn(float seconds) {
    const float step = speedFon * seconds;
    // The base offset is added to the returned copy, so `p01` itself never accumulates it.
    posF.x = DriftToward(p01.x, p1.x, step) + x01;
    posF.y = DriftToward(p01.y, p1.y, step) + y01;
    posF2.x = DriftToward(p02.x, p2.x, step) + x02;
    posF2.y = DriftToward(p02.y, p2.y, step) + y02;
}

void FonMove::OnFrame() {
    if (engine::Object* player = mob.TryGet()) {
        const glm::vec3 at = player->transform.Position();
        posF = {x01 + koef * at.x, y01 + koef * at.y};
        posF2 = {x02 + koef2 * at.x, y02 + koef2 * at.y};
    } else {
        DriftOnItsOwn(float(GetWorld().Time().DeltaTime()));
    }
    // With `x01` 0.2, `koef` 0.1 and a player at x 13, 1.5 becomes 0.5.
    posF = {Fraction(posF.x), Fraction(posF.y)};
    posF2 = {Fraction(posF2.x), Fraction(posF2.y)};
    if (!m) return;
    // A layer's tiling stays; only its offset moves.
    for (auto [name, offset] : {std::pair{kDecalTex2, posF}, std::pair{kDecalTex, posF2}}) {
        glm::vec4 st = m->GetVector(name).value_or(glm::vec4(1, 1, 0, 0));
        m->SetVector(name, {st.x, st.y, offset.x, offset.y});
    }
}

}  // namespace vantrel
