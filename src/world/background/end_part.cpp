/*
 * Both components poll `end` each frame. `EndPart` then keeps polling against a stored deadline,
 * while `EndPart2` leaves the waits to a task and disables itself so that `OnFrame` doesn't start
 * a second one.
 */
#include "world/background/end_part.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {
namespace {

void StopEmission(engine::ParticleSystem* particles) {
    if (particles) particles->simulation.settings.emissionEnabled = false;
}

}  // namespace

void EndPart::OnFrame() {
    const float now = float(GetWorld().Time().Time());
    // A zero `stopTime` marks the end as not yet seen, so the deadline is set once.
    if (end && stopTime == 0.0f) {
        StopEmission(GetObject().GetComponent<engine::ParticleSystem>().TryGet());
        stopTime = now + kLinger;
        return;
    }
    if (stopTime != 0.0f && now >= stopTime) GetWorld().Destroy(GetObject());
}

void EndPart2::OnFrame() {
    if (!end) return;
    em = GetObject().GetComponent<engine::ParticleSystem>();
    StartTask(Ending());
    SetEnabled(false);
}

engine::Task EndPart2::Ending() {
    co_await engine::Seconds(kBeforeStop);
    StopEmission(em.TryGet());
    co_await engine::Seconds(kLinger);
    GetWorld().Destroy(GetObject());
}

}  // namespace vantrel
