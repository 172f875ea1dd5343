#pragma once
/// `SingleGameMoveLand`: the walking body of the land prototype ("Monstr"). Its legs
/// (`LandFootControl`) are animated; while a foot is planted the way it travels against the body
/// pushes the body the other way, so the body walks by its own steps. The stick (`JoyLandGame`)
/// starts and speeds the walk, the heading (`uglTrans`) turns toward the camera's yaw, and a
/// steady force holds the body to the ground. On the body object, with its `Rigidbody3D`.
/// Main thread only.

#include "engine/physics3d/rigidbody3d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace vantrel {

class LandFootControl;

class SingleGameMoveLand : public engine::Component {
public:
    /// The name the feet find the body by.
    static constexpr const char* kBodyName = "Monstr";
    static constexpr float kDownForce = 20.0f;
    static constexpr float kPushRate = 10.0f;
    static constexpr float kTurnRate = 40.0f;  ///< degrees a second at animation speed 1
    static constexpr float kRunAnimation = 3.0f;

    engine::Ref<engine::Rigidbody3D> rig;
    std::vector<engine::Ref<LandFootControl>> foots;
    glm::vec3 shag{0.0f};          ///< this frame's push from the feet
    glm::vec3 shag10{0.0f};        ///< the push, smoothed
    float sin = 1.0f, cos = 0.0f;  ///< the stick's direction, smoothed
    float speedAnim = 1.0f;
    bool move = false;                     ///< the stick was held last frame
    glm::vec3 mobUgl{0.0f};                ///< the heading's angles
    engine::Ref<engine::Object> uglTrans;  ///< the heading
    glm::vec3 normal{0.0f};                ///< mean of the feet's ground normals

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetFoot(LandFootControl& foot);
    /// Keeps, axis by axis, the larger push of this frame.
    void SetShag(glm::vec3 shag0);

private:
    void StepLegs(int offset);
    void TurnHeading(float dt);
};

}  // namespace vantrel
