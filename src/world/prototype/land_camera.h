#pragma once
/// `CameraControlGameLand`: the view of the walking prototype, turned by a finger on the right
/// half of the screen. Dragging up and down pitches `controlX`, dragging sideways turns
/// `controlY`; the yaw is shared (`localEulerAnglesY`) with the walking body, which turns to
/// face it. 0.2 degrees a pixel. Positions are screen pixels, y up. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace vantrel {

class CameraControlGameLand : public engine::Component {
public:
    static constexpr float kDegreesPerPixel = 0.2f;

    engine::Ref<engine::Object> controlX;  ///< pitch pivot
    engine::Ref<engine::Object> controlY;  ///< yaw pivot
    glm::vec3 localEulerAngles{0.0f};      ///< pitch pivot's angles
    glm::vec3 localEulerAngles0{0.0f};     ///< ... at the press
    /// The yaw, shared with the walking body.
    static inline glm::vec3 localEulerAnglesY{0.0f};
    glm::vec3 localEulerAnglesRoot{0.0f};  ///< the yaw at the press
    glm::vec3 touch0{0.0f};
    float sdvigx = 0.0f, sdvigy = 0.0f;  ///< the last offsets, degrees

    void OnStart() override;

    void TouchOn(glm::vec3 cursorPos);
    void Touch(glm::vec3 cursorPos);
    void TouchOff() {}
};

}  // namespace vantrel
