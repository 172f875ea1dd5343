// The mutations toggle of the multiplayer editor.

#include "content/editor/parts_mutations.h"

#include "content/ui/widget_builders.h"
#include "editor/parts/relaxed_mode.h"
#include "framework/text/localization.h"

namespace vantrel::content::editor {

engine::Object& BuildMutationsToggle(engine::Object& canvas) {
    auto toggle = Toggle(canvas, MyFramework::LocalizedText("Удивительные мутации"), "UltimateRedactor")
                      .Size(240, theme::kControlHeight)
                      .Anchor({0.0f, 1.0f})
                      .Pivot({0.0f, 1.0f})
                      .At(324, -184);  // under the menus' second row, clear of the value column
    engine::Object& object = toggle;
    // Added while the toggle is inactive, so the component sees its fields when it is enabled.
    object.SetActive(false);
    auto& mode = object.AddComponent<vantrel::editor::UltimateRedactor>();
    mode.obj = object.SelfRef();
    mode.toggle = engine::Ref<engine::ui::Toggle>(&toggle.Toggle());
    toggle.OnChange(engine::Ref<vantrel::editor::UltimateRedactor>(&mode), &vantrel::editor::UltimateRedactor::Active);
    object.SetActive(true);
    return object;
}

}  // namespace vantrel::content::editor
