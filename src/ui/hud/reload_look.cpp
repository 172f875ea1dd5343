/*
 * Compares the fill amount with the last frame's state, recolours the images only when readiness
 * flips, and starts the rim's swell only on the change to ready.
 */
#include "ui/hud/reload_look.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

void ReloadLook::OnStart() {
    // Taking the state from the fill keeps a button that starts ready from swelling at once.
    wasReady = !fill || fill->fillAmount >= kReady;
    Restyle(wasReady);
}

void ReloadLook::OnFrame() {
    const bool ready = !fill || fill->fillAmount >= kReady;
    if (ready && !wasReady) pulseLeft = kPulseSeconds;
    if (ready != wasReady) Restyle(ready);
    wasReady = ready;

    if (pulseLeft <= 0.0f || !ring) return;
    pulseLeft = std::max(pulseLeft - float(GetWorld().Time().UnscaledDeltaTime()), 0.0f);
    // Out and back along half a sine, so the swell has no jolt at either end.
    const float phase = 1.0f - pulseLeft / kPulseSeconds;
    // With 0.175 s left the phase is 0.5 and the scale peaks at 1.14; at 0 s it is back to about
    // 1, written before the early return takes over.
    const float scale = 1.0f + kPulseGrowth * std::sin(phase * 3.14159265f);
    ring->GetObject().transform.SetLocalScale({scale, scale, 1.0f});
}

void ReloadLook::Restyle(bool ready) {
    if (fill) fill->colour = bright;
    if (icon) icon->colour = ready ? readyIcon : dimIcon;
    if (ring) ring->colour = ready ? readyRing : dimRing;
}

}  // namespace vantrel
