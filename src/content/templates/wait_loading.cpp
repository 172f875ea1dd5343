#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "framework/ui-effects/message_box.h"

namespace vantrel::content {

/// A shade over the whole screen that swallows pointers, with the waiting text on a small panel.
engine::Object& BuildWaitLoading(engine::World& world) {
    auto canvas = ScreenCanvas(world, "WaitLoading").Order(kWaitingOrder);
    auto& overlay = canvas.Object().AddComponent<MyFramework::ScreenMessage>();
    Shade(canvas);
    auto panel = Panel(canvas, "Panel").Size(360, 96);
    auto text = Label(panel, "", "Text").Style(theme::kTitle).Align(engine::TextAlignment::Centre);
    text.Fill(12);
    overlay.text = engine::Ref<engine::ui::Text>(text.Text());
    return canvas;
}

}  // namespace vantrel::content
