#pragma once
/// `CameraControlRedactorLand`: the orbiting view of the sculpting scene, the default receiver of
/// the scene's `MultitouchControl` (pointers that miss the body). Dragging up and down pitches
/// `controlX`, sideways turns `controlY`, 0.2 degrees a pixel, from the angles at the press.
/// Positions are screen pixels, y up. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/input/multi_touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vantrel {

class CameraControlRedactorLand : public engine::Component, public MyFramework::IMultiTouch {
public:
    static constexpr float kDegreesPerPixel = 0.2f;

    engine::Ref<engine::Object> controlX;  ///< pitch pivot
    engine::Ref<engine::Object> controlY;  ///< yaw pivot
    glm::vec3 localEulerAngles{0.0f};      ///< pitch pivot's angles
    glm::vec3 localEulerAngles0{0.0f};     ///< ... at the press
    glm::vec3 localEulerAnglesY{0.0f};     ///< yaw pivot's angles
    glm::vec3 localEulerAnglesRoot{0.0f};  ///< ... at the press
    glm::vec2 touch0{0.0f};
    float sdvigx = 0.0f, sdvigy = 0.0f;  ///< the last offsets, degrees

    void OnStart() override;

    void ClickDown(const std::vector<glm::vec2>& touch) override;
    void ClickMove(const std::vector<glm::vec2>& touch) override;
    void ClickUp(const std::vector<glm::vec2>&) override {}
};

}  // namespace vantrel
