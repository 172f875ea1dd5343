#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "framework/ui-effects/message_box.h"

namespace vantrel::content {

namespace {

constexpr float kBoxWidth = 680.0f;
constexpr float kBoxHeight = 300.0f;
constexpr float kButtonGap = 24.0f;

/// One of the box's two buttons, `side` -1 on the left, +1 on the right.
engine::Ref<engine::ui::Text> BoxButton(engine::Object& box, MyFramework::ScreenMessage& message,
                                        void (MyFramework::ScreenMessage::*press)(), float side, std::string name) {
    auto button = TextButton(box, "", std::move(name)).Bottom(theme::kSpacing * 2).Size(theme::kButtonWidth, theme::kControlHeight);
    button.At(side * (theme::kButtonWidth + kButtonGap) / 2.0f, button.Rect().anchoredPosition.y);
    button.OnPress(message, press);
    return button.Text();
}

}  // namespace

/// A dimmed backdrop over the whole screen and a dark rounded box with the message and one or
/// two buttons under it.
engine::Object& BuildScreenMessage(engine::World& world) {
    auto canvas = ScreenCanvas(world, "ScreenMessage").Order(kMessageBoxOrder);
    auto& message = canvas.Object().AddComponent<MyFramework::ScreenMessage>();
    auto shade = Shade(canvas);
    // Opaque: the box often opens over another panel, whose words would show through it.
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight).Colour(theme::kPopup);
    auto text = Label(box, "", "Text").Style(theme::kBody).Align(engine::TextAlignment::Centre);
    text.Anchor({0, 0}, {1, 1});
    text.Rect().SetOffsets({32, theme::kControlHeight + theme::kSpacing * 4}, {-32, -28});
    message.rootImage = engine::Ref<engine::ui::Image>(shade.Image());
    message.rect = box.Object().GetComponent<engine::ui::RectTransform>();
    message.text = engine::Ref<engine::ui::Text>(text.Text());
    message.butt1 = BoxButton(box, message, &MyFramework::ScreenMessage::Action1, -1.0f, "Button1");
    message.butt2 = BoxButton(box, message, &MyFramework::ScreenMessage::Action2, 1.0f, "Button2");
    message.normalButton = theme::kAccent;
    message.rebButton = theme::kDanger;
    return canvas;
}

}  // namespace vantrel::content
