/*
 * Bursts a bubble on its first touch and sends it away through a delayed task, while ResetObject
 * undoes both so the same object can be used again.
 */
#include "world/objects/bubble.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "framework/core/platform_random.h"

namespace vantrel {

void BubbleGameTrigger::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (burst) return;
    burst = true;
    if (part) {
        part->SetActive(true);
        // A reused bubble bursts again: its effect starts over.
        if (auto effect = part->GetComponent<engine::ParticleSystem>()) effect->Play();
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // The handle is kept so that ResetObject can cancel the return.
    pendingReturn = Invoke(kBurstSeconds, [this] { DestroyObj(); });
}

void BubbleGameTrigger::DestroyObj() { PositionFar(); }

void BubbleGameTrigger::ResetObject() {
    ControllPosition::ResetObject();
    // Without this, a return left from the previous burst would carry off the freshly spawned
    // bubble.
    pendingReturn.Stop();
    burst = false;
    if (part) part->SetActive(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (multiplayer) GetObject().transform.SetLocalEulerAngles({0.0f, 0.0f, float(MyFramework::PlatformRandom::Range(0, 360))});
}

void BubbleGameTrigger::Visible() {
    visible = true;
    if (col) col->SetEnabled(true);
}

// With the collider off, a bubble out of view cannot be touched and so cannot burst.
void BubbleGameTrigger::Invisible() {
    visible = false;
    if (col) col->SetEnabled(false);
}

}  // namespace vantrel
