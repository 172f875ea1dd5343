#pragma once
/// `LandFootControl`: one leg of the walking body. After the animation each frame, while the
/// leg's foot is planted (`IKFoot::stepProgress`), the way the foot moved against the body on
/// the ground plane is handed to the body (`SingleGameMoveLand::SetShag`), which moves the other
/// way. The leg finds the body ("Monstr") and joins it when enabled. On the leg's object.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "world/prototype/leg_ik.h"

#include <glm/vec3.hpp>

namespace vantrel {

class LandFootControl : public engine::Component {
public:
    engine::Ref<engine::Object> foot;  ///< the foot's bone
    engine::Ref<engine::Object> rod;   ///< the body
    glm::vec3 posMob0{0.0f};           ///< body minus foot on x and z, last frame
    bool initMove = false;
    glm::vec3 normalMob{0.0f};  ///< the ground's normal under the foot, when set
    engine::Ref<IKFoot> ikFoot;

    void OnEnable() override;
    void OnLateFrame() override { Move(); }
    void Move();
};

}  // namespace vantrel
