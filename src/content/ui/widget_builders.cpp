#include "content/ui/widget_builders.h"

#include "content/ui/ui_sprites.h"
#include "engine/ui/pointer_router.h"
#include "framework/input/input_manager.h"

namespace vantrel::content {
namespace {

using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::RectTransform;

engine::Object& MakeWidget(engine::Object& parent, std::string name, glm::vec2 size) {
    engine::Object& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(parent.Layer());
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    return object;
}

Image& AddRounded(engine::Object& object, std::string_view sprite, glm::vec4 colour) {
    auto& image = object.AddComponent<Image>();
    image.sprite = UiSprite(sprite);
    image.type = ImageType::Sliced;
    image.sliceBorder = RoundedBorder();
    image.sliceScale = RoundedSliceScale();
    image.colour = colour;
    return image;
}

engine::ui::Text& AddText(engine::Object& object, std::string_view text, float size, glm::vec4 colour) {
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetText(std::string(text));
    label.fontSize = size;
    label.colour = colour;
    return label;
}

}  // namespace

Group Widget(engine::Object& parent, std::string name) { return Group(MakeWidget(parent, std::move(name), {100, 100})); }

CanvasBuilder ScreenCanvas(engine::World& world, std::string name) {
    engine::Object& object = world.CreateObject(std::move(name));
    object.SetLayer(engine::ui::kUiLayer);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {theme::kReferenceWidth, theme::kReferenceHeight};
    canvas.expand = true;
    return CanvasBuilder(object);
}

CanvasBuilder CameraCanvas(engine::World& world, engine::Ref<engine::Camera> camera, float distance, std::string name) {
    engine::Object& object = world.CreateObject(std::move(name));
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::CameraSpace;
    canvas.camera = camera;
    canvas.planeDistance = distance;
    canvas.referenceResolution = {theme::kReferenceWidth, theme::kReferenceHeight};
    canvas.expand = true;
    return CanvasBuilder(object);
}

PanelBuilder Panel(engine::Object& parent, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {480, 320});
    AddRounded(object, "rounded", theme::kPanel);
    return PanelBuilder(object);
}

PanelBuilder Shade(engine::Object& parent) {
    engine::Object& object = MakeWidget(parent, "Shade", {0, 0});
    object.GetComponent<RectTransform>()->Fill();
    auto& image = object.AddComponent<Image>();
    image.colour = theme::kShade;
    return PanelBuilder(object);
}

LabelBuilder Label(engine::Object& parent, std::string_view text, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {0, 0});
    object.GetComponent<RectTransform>()->Fill();
    AddText(object, text, theme::kBody, theme::kText);
    return LabelBuilder(object);
}

LabelBuilder& LabelBuilder::FitHeight() {
    return Do([&] {
        float width = Rect().Rect().size.x > 0 ? Rect().Rect().size.x : Rect().sizeDelta.x;
        float height = Text().PreferredHeight(width);
        Rect().sizeDelta.y = height - (Rect().anchorMax.y - Rect().anchorMin.y) * 0.0f;
        Rect().anchorMin.y = Rect().anchorMax.y;
    });
}

IconBuilder Icon(engine::Object& parent, std::string_view icon, float size) {
    engine::Object& object = MakeWidget(parent, "Icon", {size, size});
    auto& image = object.AddComponent<Image>();
    image.sprite = UiSprite(icon);
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.colour = theme::kText;
    return IconBuilder(object);
}

engine::Ref<engine::ui::Text> ButtonBuilder::Text() const {
    return object->GetComponentInChildren<engine::ui::Text>();
}

ButtonBuilder& ButtonBuilder::Colour(glm::vec4 colour) {
    return Do([&] { Background().colour = colour; });
}

ButtonBuilder TextButton(engine::Object& parent, std::string_view text, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth, theme::kControlHeight});
    AddRounded(object, "glossy", theme::kAccent);
    object.AddComponent<engine::ui::Button>();
    Label(object, text).Fill(theme::kSpacing).Colour(theme::kTextOnAccent).Bold().Align(engine::TextAlignment::Centre).NoWrap();
    return ButtonBuilder(object);
}

ButtonBuilder IconButton(engine::Object& parent, std::string_view icon, std::string_view text, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth, theme::kControlHeight});
    AddRounded(object, "glossy", theme::kAccent);
    object.AddComponent<engine::ui::Button>();
    if (text.empty()) {
        object.GetComponent<RectTransform>()->sizeDelta = {theme::kControlHeight, theme::kControlHeight};
        Icon(object, icon).Colour(theme::kTextOnAccent);
        return ButtonBuilder(object);
    }
    Icon(object, icon).Left(theme::kSpacing + 4.0f).Colour(theme::kTextOnAccent);
    // The label takes the room right of the icon.
    auto label = Label(object, text).Colour(theme::kTextOnAccent).Bold().Align(engine::TextAlignment::Centre).NoWrap();
    label.Rect().SetOffsets({theme::kSpacing * 2.0f + theme::kIconSize, 0.0f}, {-theme::kSpacing, 0.0f});
    return ButtonBuilder(object);
}

void InstallPointerOverUi() {
    MyFramework::InputManager::SetPointerOverUiTest(&engine::ui::PointerRouter::IsPointerOverUi);
}

}  // namespace vantrel::content
