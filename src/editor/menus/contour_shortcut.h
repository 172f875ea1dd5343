#pragma once
/// ButtonContureColor ("contour colour button"): jumps to the body's contour colour. It closes
/// the pickers through a tap on the body, and once the part picker is parked opens the body
/// colour category and chooses its contour slot. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace vantrel::editor {

class MonstrChange;

class ButtonContureColor : public engine::Component {
public:
    /// The body colour category button and the contour slot button.
    engine::Ref<engine::ui::Button> buttColorTelo;
    engine::Ref<engine::ui::Button> buttConture;
    /// The body shaper.
    engine::Ref<MonstrChange> m;

    void ColorConture();
    /// Run by the transition once the part picker is parked.
    void Func();
};

}  // namespace vantrel::editor
