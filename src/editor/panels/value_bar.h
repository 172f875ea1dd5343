#pragma once
/// RamVelichina ("value frame"): one of the editor's value bars, a fill image and a text that add
/// up the values given to them: the statistic bars of the parts (health, speed, attack, electric,
/// darts, spikes, poison), the creature's experience and its health, optionally showing a cap.
/// The placed parts add and take away their values (`Velichina(±v, cap)`); the editor set-up
/// resets each bar with its cap (-1: none) and sets `level`. Which mode a bar uses is scene data.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>

namespace vantrel::editor {

class RamVelichina : public engine::Component {
public:
    /// The creature's level (set by the editor set-up); the curves are read at it.
    static inline std::int32_t level = 1;

    /// The fill image and the text.
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> t;
    /// The running sum.
    float p = 0.0f;
    /// Base of the `spec` mode: the fill is p / (sqrt(level) x p0).
    std::int32_t p0 = 1;
    /// Modes: statistic bar scaled by `p0`; experience (capped at E(level), "p / E"); health
    /// (the first value after a reset is HP(level)).
    bool spec = false, exp = false, hp = false;
    /// Set once the health mode took its first value.
    bool init = false;

    /// Adds f and redraws; a `maxValue` above 0 caps the shown value ("cap\nmax").
    void Velichina(float f, float maxValue);
    /// Starts again from 0 and redraws.
    void Reset(float maxValue);

    /// The fill the bar shows now (0..1).
    float Fill() const;
    /// The text the bar shows for `maxValue`.
    std::string Text(float maxValue) const;

    /// Health and experience at level L by the catalogue's curves.
    static float HealthAt(std::int32_t L);
    static float ExperienceAt(std::int32_t L);
};

}  // namespace vantrel::editor
