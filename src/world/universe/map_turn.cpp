/*
 * Turns the object rigidly about a pivot: its offset from the centre and its own rotation take the
 * same small step, so it keeps one side towards the centre.
 */
#include "world/universe/map_turn.h"

#include "engine/runtime/runtime.h"

#include <glm/gtc/quaternion.hpp>

namespace vantrel {

void UniversCam::OnFrame() {
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    // Without `univ` the pivot is the world origin.
    const glm::vec3 centre = univ ? univ->transform.Position() : glm::vec3(0.0f);
    const glm::quat turn = glm::angleAxis(glm::radians(speed * dt), glm::vec3(0.0f, 0.0f, 1.0f));
    auto& transform = GetObject().transform;
    transform.SetPosition(centre + turn * (transform.Position() - centre));
    transform.SetRotation(turn * transform.Rotation());
}

}  // namespace vantrel
