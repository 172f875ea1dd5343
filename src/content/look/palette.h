#pragma once
/// The colours of the look: a bright microscope's drop of pond water, soft and friendly.
/// Each planet gives its own water palette; the rest are shared.

#include <glm/vec4.hpp>

namespace vantrel::content {

struct WaterPalette {
    glm::vec4 shallow;  ///< towards the light
    glm::vec4 deep;     ///< the depth
    glm::vec4 caustic;  ///< rgb, a = strength
    glm::vec4 far;      ///< tint of the shapes far below
};

/// The default pond: teal light over a deep blue-green.
WaterPalette PondWater();
/// A warmer, greener pond for variety between planets.
WaterPalette AlgaeWater();

namespace colours {
inline constexpr glm::vec4 kPlantGreen{0.36f, 0.78f, 0.32f, 1.0f};
inline constexpr glm::vec4 kMeatRed{0.86f, 0.27f, 0.24f, 1.0f};
inline constexpr glm::vec4 kRim{0.75f, 0.95f, 1.0f, 0.55f};
inline constexpr glm::vec4 kBubble{0.85f, 0.97f, 1.0f, 0.6f};
}  // namespace colours

}  // namespace vantrel::content
