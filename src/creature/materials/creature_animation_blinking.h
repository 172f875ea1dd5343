#pragma once
/// Blinking: the eyelids of an eye. While the eye is seen it blinks every 13 to 15 seconds (the
/// first time 9 to 10 s after it came into view): both lids turn about x to -90 degrees and
/// back, at `speed` degrees a second (about 0.6 s each way). Out of view the task stops and the
/// eye shows open at once. Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/parts/visible_control.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantrel {

class Blinking : public engine::Component, public IVisibleControl {
public:
    /// Upper and lower eyelid.
    engine::Ref<engine::Object> up, down;
    /// The last random wait before a blink, seconds.
    float time = 0;
    /// Target x angles of the upper and lower lid.
    float cel1 = -90, cel2 = -90;
    /// Lid speed, degrees a second.
    float speed = 150;
    /// Wait after a blink, seconds.
    float time0 = 10;
    /// Current local Euler angles of the lids.
    glm::vec3 ugl1{0, 0, 0}, ugl2{-180, 0, 0};

    /// Starts a blink cycle.
    void Visible() override;
    /// Stops blinking and opens the eye.
    void Invisible() override;
    /// Eyelid colour: a plain part key of `col` becomes the material of every renderer of the
    /// two lids (`up`, `down` and what they carry), and is stored as the fourth key of the part's record (on the parent or
    /// the grandparent), which grows to hold it.
    void SetColor(glm::vec4 col, MaterialCache& materialCache, bool canClear);

private:
    engine::Task Blink();
    engine::Task MoveLids();
    void ApplyLids();
};

}  // namespace vantrel
