#pragma once
/// `TestScript`: a two-bone arm that reaches for a target (`cell`) by the law of cosines, the
/// study from which the legs' solver grew; the prototype's scene shows it beside the walk.
/// Each frame it restores the rest pose, measures the target and turns the upper bone (world
/// angles) and the lower bone (local angles) about z. A target out of reach leaves the rest pose.
/// Angles in degrees. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace vantrel {

class TestScript : public engine::Component {
public:
    engine::Ref<engine::Object> tran1, tran2;  ///< the upper and lower bone
    engine::Ref<engine::Object> t1, t2, t3;    ///< shoulder, elbow and hand markers
    engine::Ref<engine::Object> cell;          ///< the target
    glm::vec3 ugl1{0.0f}, ugl2{0.0f};          ///< the bones' angles
    glm::vec3 ugl01{0.0f}, ugl02{0.0f};        ///< their rest pose
    float l12 = 0.0f, l23 = 0.0f, l31 = 0.0f;  ///< the arm's lengths and the reach
    float k = 0.0f;                            ///< the target's depth against the shoulder

    void OnStart() override;
    void OnFrame() override;

private:
    void Pose(glm::vec3 upper, glm::vec3 lower);
};

}  // namespace vantrel
