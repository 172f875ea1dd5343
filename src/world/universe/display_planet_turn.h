#pragma once
/// TempPlanet (display planet): turns the planet shown up close as the player drags across the
/// screen. A press remembers the pointer's x and the turn so far; while the pointer is held, the
/// turn about the local z axis follows the pointer by `sdVigK` degrees a pixel (dragging left
/// turns it forward); on release, `napr` keeps the way it was last turned (-1 back, 1 forward).
/// The object's local Euler angles are `ugl` every frame, so it sits between the planet and its
/// spinning body. Degrees and pixels. Main thread only.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace vantrel {

class TempPlanet : public engine::Component {
public:
    /// The turn, Euler angles in degrees.
    glm::vec3 ugl{0.0f};
    /// Degrees of turn for each pixel the pointer moves (scene-set).
    float sdVigK = 0.0f;
    /// The pointer's x at the press, and the turn about z then.
    float xPos0 = 0.0f;
    float uglZ0 = 0.0f;
    /// The turn the current drag adds.
    float sdvig = 0.0f;
    bool down = false;
    /// The way the last drag turned it: 1 forward, -1 back.
    float napr = 1.0f;

    void OnFrame() override;
};

}  // namespace vantrel
