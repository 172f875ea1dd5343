#pragma once
/// MoveCameraUnivers (universe camera mover): the orbit camera of the universe scene. Dragging
/// turns it (pitch on the pivot, yaw on the root above it) and a throw leaves it turning with
/// inertia, then drifting slowly; during a flight to a star or a planet it eases to the views
/// that the flight needs and back. Degrees; the component sits on the pivot. Main thread only.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <array>

namespace MyFramework {

/// The phases of a flight through the universe, as the universe controller publishes them.
class UniverseFlightPhases : public engine::Component {
public:
    bool back = false, backf1 = false, backf2 = false, go = false;
    bool faza1 = false, faza2 = false, faza3 = false, faza4 = false, newSpawn = false;
};

/// The drag and inertia arithmetic of the orbit, kept apart so that it reads on its own.
namespace universe_orbit {
/// Degrees per pixel of drag.
inline constexpr float kDragDegreesPerPixel = 0.2f;
/// The inertia a throw leaves: the last frame's change per second, scaled. A frame of no length
/// leaves none.
float ThrowSpeed(float lastChange, float frameTime);
/// Pitch wrapped into [-180, 180] once it has passed either end.
float WrapPitch(float pitch);
}  // namespace universe_orbit

class MoveCameraUnivers : public engine::Component {
public:
    engine::Ref<UniverseFlightPhases> pl;
    engine::Ref<engine::Object> root0;

    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localEulerAngles0{0.0f};
    glm::vec3 localEulerAnglesY{0.0f};
    glm::vec3 localEulerAnglesRoot{0.0f};
    glm::vec3 touch0{0.0f};
    bool contrl = false;
    bool down = false;
    float speedX0 = 0.0f, speedY0 = 0.0f;
    float speedX1 = 0.0f, speedY1 = 0.0f;
    float k = 1.0f;
    /// -1 while the view is flipped during a fly-in; read by the universe controller.
    static inline float k2 = 1.0f;
    std::array<glm::vec3, 2> tempV{glm::vec3(0.0f), glm::vec3(115.0f, 0.0f, 0.0f)};
    std::array<glm::vec3, 2> tempV2{glm::vec3(0.0f), glm::vec3(0.0f)};
    bool b = false;
    bool autoDvig = true;
    bool backStart = false;
    glm::vec3 zero{0.0f};

    void OnStart() override;
    void OnFrame() override;

private:
    void Apply();
    void ReturnFlight(float frameTime);
    void FreeOrbit(float frameTime);
    void Drag();
    void FlyIn(float frameTime);
};

}  // namespace MyFramework
