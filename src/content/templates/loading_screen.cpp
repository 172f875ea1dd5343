#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "framework/scenes/loading_screen.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/message_texts.h"

namespace vantrel::content {

namespace {

/// The deep water colour of the screen between scenes.
constexpr glm::vec4 kBetweenScenes{0.02f, 0.09f, 0.13f, 1.0f};

}  // namespace

/// A full-screen deep-water image with the loading text in its middle; the framework fades
/// both through the image's tint.
engine::Object& BuildLoadingScreen(engine::World& world) {
    auto canvas = ScreenCanvas(world, "LoadingScreen").Order(kLoadingScreenOrder);
    // A plain rectangle, not a rounded panel: its corners would show at the screen's edges.
    auto backdrop = Widget(canvas, "Image").Fill();
    auto& image = backdrop.Object().AddComponent<engine::ui::Image>();
    image.colour = kBetweenScenes;
    auto label = Label(backdrop, "", "Text").Style(theme::kTitle).Align(engine::TextAlignment::Centre).Size(600, 60);
    label.Text().SetText(MyFramework::message_texts::LookUp(MyFramework::ScreenMessage::kLoadingKey));
    auto& screen = canvas.Object().AddComponent<MyFramework::LoadingScreen>();
    screen.image = [image = engine::Ref<engine::ui::Image>(&image),
                    text = engine::Ref<engine::ui::Text>(label.Text())](glm::vec4 colour) {
        if (image) image->SetTint(colour);
        if (text) text->SetTint(colour);
    };
    canvas.Object().SetActive(false);
    return canvas;
}

}  // namespace vantrel::content
