#include "editor/menus/contour_shortcut.h"

#include "editor/body/body_shaper.h"
#include "editor/menus/colour_transition.h"
#include "framework/core/game_constants.h"

namespace vantrel::editor {

void ButtonContureColor::ColorConture() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (ChooseColorPerehod* transition = ChooseColorPerehod::chooseColorPerehod.TryGet()) {
        engine::Ref<ButtonContureColor> self(this);
        transition->actChange = [self] {
            if (ButtonContureColor* shortcut = self.TryGet()) shortcut->Func();
        };
    }
    // A tap on the body closes the pickers; once the part picker is parked, `Func` opens the body's.
    if (MonstrChange* shaper = m.TryGet()) shaper->ClickOnMonstr();
}

void ButtonContureColor::Func() {
    if (engine::ui::Button* colours = buttColorTelo.TryGet()) colours->Click();
    if (engine::ui::Button* contour = buttConture.TryGet()) contour->Click();
}

}  // namespace vantrel::editor
