/*
 * Takes the material from the renderer once at the start, then updates it every frame; without a
 * material, frames do nothing.
 */
#include "world/prototype/lake.h"

#include "framework/core/my_time.h"

#include <cmath>

namespace vantrel {

void LakeControl::OnStart() {
    if (rend) mater = rend->material;
}

void LakeControl::OnFrame() {
    if (!mater) return;
    const float s = std::sin(MyFramework::MyTime::time.load()) * k;
    sin = s;
    vec = {vec.x, vec.y, 2.0f * s, s + 2.0f};
    mater->SetVector(kWaveProperty, vec);
}

}  // namespace vantrel
