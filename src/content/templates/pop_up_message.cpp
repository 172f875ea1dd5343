#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "framework/ui-effects/message_box.h"

namespace vantrel::content {

/// A short rounded strip near the bottom of the screen that does not catch pointers.
engine::Object& BuildPopUpMessage(engine::World& world) {
    auto canvas = ScreenCanvas(world, "PopUpMessage").Order(kToastOrder);
    auto& toast = canvas.Object().AddComponent<MyFramework::ScreenMessage>();
    auto strip = Panel(canvas, "Toast").Size(560, 76).Bottom(96);
    strip.Image().raycastTarget = false;
    auto text = Label(strip, "", "Text").Style(theme::kBody).Align(engine::TextAlignment::Centre);
    text.Fill(16);
    toast.rootImage = engine::Ref<engine::ui::Image>(strip.Image());
    toast.text = engine::Ref<engine::ui::Text>(text.Text());
    return canvas;
}

}  // namespace vantrel::content
