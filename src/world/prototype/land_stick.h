#pragma once
/// `JoyLandGame` (land stick): the virtual stick of the walking prototype, on the left of the
/// screen. A finger put down places the stick's base and knob under it; dragging sets the
/// direction (`sin` up, `cos` right) and the deflection `r`, at most `r0` pixels, which the
/// walking body reads from the statics. Positions are screen pixels, y up. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <glm/vec3.hpp>

namespace vantrel {

class JoyLandGame : public engine::Component {
public:
    /// Alpha of the stick's pictures while it is held.
    static constexpr float kShownAlpha = 0.99f;

    static inline bool down = false;   ///< the stick is held
    static inline int r0 = 0;          ///< the stick's radius, pixels
    static inline float sin = 1.0f;    ///< direction, up component
    static inline float cos = 0.001f;  ///< direction, right component
    static inline float r = 0.0f;      ///< deflection, 0..r0 pixels
    static inline engine::Ref<JoyLandGame> joy0;

    glm::vec3 pos0{0.0f};                  ///< where the finger went down
    engine::Ref<engine::ui::Image> im;     ///< the knob
    engine::Ref<engine::ui::Image> objIm;  ///< the base

    void OnStart() override;

    void TouchOn(glm::vec3 touch0);
    void Touch(glm::vec3 touch0);
    void TouchOff();

private:
    /// Puts a picture's centre on a screen point.
    void PlaceAt(engine::ui::Image& image, glm::vec3 screen) const;
    void Show(float alpha);
};

}  // namespace vantrel
