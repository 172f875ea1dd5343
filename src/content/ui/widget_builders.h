#pragma once
/// Short declarative builders for the widgets of every screen, in the theme's look:
///
///     auto canvas = ScreenCanvas(world);
///     auto panel = Panel(canvas).Size(560, 360);
///     Label(panel, "Settings").Style(theme::kTitle).Top(24);
///     IconButton(panel, "close", "Close").Bottom(24).OnPress(screen, &SettingsScreen::Close);
///
/// Each builder makes an object with a `RectTransform` under its parent and the components of
/// its widget, and returns a small value that sets them up in chained calls; it converts to the
/// object (`engine::Object&`) for the next builder. Sizes and positions are canvas units.
/// Main thread only.

#include "content/ui/theme.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>

namespace vantrel::content {

/// Placement calls shared by every builder; `Self` is the builder, so chains keep its type.
template <class Self>
class WidgetBuilder {
public:
    explicit WidgetBuilder(engine::Object& made) : object(&made) {}

    engine::Object& Object() const { return *object; }
    operator engine::Object&() const { return *object; }
    engine::ui::RectTransform& Rect() const { return *object->GetComponent<engine::ui::RectTransform>(); }

    Self& Name(std::string name) { return Do([&] { object->SetName(std::move(name)); }); }
    Self& Size(float width, float height) { return Do([&] { Rect().SetSize({width, height}); }); }
    /// The pivot's offset from the anchor point (the parent's centre unless anchored elsewhere).
    Self& At(float x, float y) { return Do([&] { Rect().anchoredPosition = {x, y}; }); }
    Self& Anchor(glm::vec2 min, glm::vec2 max) { return Do([&] { Rect().SetAnchors(min, max); }); }
    Self& Anchor(glm::vec2 point) { return Anchor(point, point); }
    Self& Pivot(glm::vec2 pivot) { return Do([&] { Rect().pivot = pivot; }); }
    /// Fills the parent, inset by `margin` on each side.
    Self& Fill(float margin = 0.0f) { return Do([&] { Rect().Fill(margin); }); }
    /// Stretches across the parent's width at this height, with a side margin.
    Self& Row(float height, float margin = 0.0f) {
        return Do([&] {
            auto& rect = Rect();
            rect.anchorMin.x = 0.0f;
            rect.anchorMax.x = 1.0f;
            rect.sizeDelta = {-2.0f * margin, height};
            rect.anchoredPosition.x = 0.0f;
        });
    }
    /// Hangs from the parent's top (bottom, left, right) edge, `gap` inside it.
    Self& Top(float gap) { return Edge({0.5f, 1.0f}, {0.0f, -gap}); }
    Self& Bottom(float gap) { return Edge({0.5f, 0.0f}, {0.0f, gap}); }
    Self& Left(float gap) { return Edge({0.0f, 0.5f}, {gap, 0.0f}); }
    Self& Right(float gap) { return Edge({1.0f, 0.5f}, {-gap, 0.0f}); }
    Self& Active(bool active) { return Do([&] { object->SetActive(active); }); }

protected:
    template <class F>
    Self& Do(F&& change) {
        change();
        return static_cast<Self&>(*this);
    }
    Self& Edge(glm::vec2 side, glm::vec2 offset) {
        return Do([&] {
            auto& rect = Rect();
            // Keep a stretched axis stretched; otherwise anchor on the edge.
            if (side.x != 0.5f || rect.anchorMin.x == rect.anchorMax.x) rect.anchorMin.x = rect.anchorMax.x = side.x;
            if (side.y != 0.5f || rect.anchorMin.y == rect.anchorMax.y) rect.anchorMin.y = rect.anchorMax.y = side.y;
            if (side.x != 0.5f) rect.pivot.x = side.x, rect.anchoredPosition.x = offset.x;
            if (side.y != 0.5f) rect.pivot.y = side.y, rect.anchoredPosition.y = offset.y;
        });
    }

    engine::Object* object;
};

/// A bare widget object (a layout group, a holder for 3D models).
class Group : public WidgetBuilder<Group> {
public:
    using WidgetBuilder::WidgetBuilder;
};
Group Widget(engine::Object& parent, std::string name = "Widget");

/// The screen-overlay canvas that screens are built on, scaled so that the theme's reference
/// layout always fits. Also installs the pointer-over-UI answer for the framework's input.
class CanvasBuilder : public WidgetBuilder<CanvasBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Canvas& Canvas() const { return *object->GetComponent<engine::ui::Canvas>(); }
    CanvasBuilder& Order(int sortOrder) { return Do([&] { Canvas().sortOrder = sortOrder; }); }
};
CanvasBuilder ScreenCanvas(engine::World& world, std::string name = "Canvas");
/// A canvas on a plane in front of `camera`, for widgets with 3D models hung under them.
CanvasBuilder CameraCanvas(engine::World& world, const engine::Ref<engine::Camera>& camera, float distance,
                           std::string name = "Canvas");

/// A translucent dark rounded panel.
class PanelBuilder : public WidgetBuilder<PanelBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Image& Image() const { return *object->GetComponent<engine::ui::Image>(); }
    PanelBuilder& Colour(glm::vec4 colour) { return Do([&] { Image().colour = colour; }); }
};
PanelBuilder Panel(engine::Object& parent, std::string name = "Panel");
/// A HUD panel over the play: near opaque, with a thin light rim so it reads cleanly over grass
/// and creatures. Its content goes on the rim's inside ("Inside", which fills it inset by `rim`).
/// The rim is drawn as a ring round the inside: a software rasteriser pays for every layer of a
/// pixel, and the inside hides the rim's middle anyway.
PanelBuilder RimmedPanel(engine::Object& parent, std::string name, float rim);
/// A full-screen shade that also catches pointers, behind a modal box.
PanelBuilder Shade(engine::Object& parent);

/// Light text in the theme's type scale; fills its parent until sized.
class LabelBuilder : public WidgetBuilder<LabelBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Text& Text() const { return *object->GetComponent<engine::ui::Text>(); }
    LabelBuilder& Style(float fontSize) { return Do([&] { Text().fontSize = fontSize; }); }
    LabelBuilder& Colour(glm::vec4 colour) { return Do([&] { Text().colour = colour; }); }
    LabelBuilder& Align(engine::TextAlignment alignment) { return Do([&] { Text().alignment = alignment; }); }
    LabelBuilder& Valign(engine::ui::VerticalAlignment alignment) { return Do([&] { Text().verticalAlignment = alignment; }); }
    LabelBuilder& Bold(bool bold = true) { return Do([&] { Text().bold = bold; }); }
    LabelBuilder& Rich(bool rich = true) { return Do([&] { Text().rich = rich; }); }
    LabelBuilder& NoWrap() { return Do([&] { Text().wrap = false; }); }
    /// Sets the height to what the text needs at the current width.
    LabelBuilder& FitHeight();
};
LabelBuilder Label(engine::Object& parent, std::string_view text, std::string name = "Label");

/// A theme icon from the UI atlas, tinted light.
class IconBuilder : public WidgetBuilder<IconBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Image& Image() const { return *object->GetComponent<engine::ui::Image>(); }
    IconBuilder& Colour(glm::vec4 colour) { return Do([&] { Image().colour = colour; }); }
};
IconBuilder Icon(engine::Object& parent, std::string_view icon, float size = theme::kIconSize);

/// A rounded bright button with a label and, for icon buttons, an icon before it.
class ButtonBuilder : public WidgetBuilder<ButtonBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Button& Button() const { return *object->GetComponent<engine::ui::Button>(); }
    engine::ui::Image& Background() const { return *object->GetComponent<engine::ui::Image>(); }
    /// The label's text component (empty for an icon-only button).
    engine::Ref<engine::ui::Text> Text() const;

    template <class T>
    ButtonBuilder& OnPress(engine::Ref<T> target, void (T::*method)()) {
        return Do([&] { Button().AddListener(engine::Callback<>(target, method)); });
    }
    template <class T>
    ButtonBuilder& OnPress(T& target, void (T::*method)()) { return OnPress(engine::Ref<T>(target), method); }
    ButtonBuilder& OnPress(engine::Callback<> call) { return Do([&] { Button().AddListener(std::move(call)); }); }
    /// The button's colour (theme::kAccent by default; theme::kDanger for destructive ones).
    ButtonBuilder& Colour(glm::vec4 colour);
    ButtonBuilder& Interactable(bool interactable) { return Do([&] { Button().SetInteractable(interactable); }); }
    /// The screen's or box's way back ("Назад", "Отмена"): Escape presses it.
    ButtonBuilder& Cancel() {
        return Do([&] { Button().cancel = true; });
    }
};
ButtonBuilder TextButton(engine::Object& parent, std::string_view text, std::string name = "Button");
ButtonBuilder IconButton(engine::Object& parent, std::string_view icon, std::string_view text, std::string name = "Button");

/// A rounded box with a check mark and a label on its right.
class ToggleBuilder : public WidgetBuilder<ToggleBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Toggle& Toggle() const { return *object->GetComponent<engine::ui::Toggle>(); }
    ToggleBuilder& On(bool on) { return Do([&] { Toggle().SetIsOnWithoutNotify(on); }); }
    template <class T>
    ToggleBuilder& OnChange(engine::Ref<T> target, void (T::*method)(bool)) {
        return Do([&] { Toggle().AddListener(engine::Callback<bool>(target, method)); });
    }
};
ToggleBuilder Toggle(engine::Object& parent, std::string_view text, std::string name = "Toggle");

/// A track with a bright fill and a round knob.
class SliderBuilder : public WidgetBuilder<SliderBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Slider& Slider() const { return *object->GetComponent<engine::ui::Slider>(); }
    SliderBuilder& Range(float low, float high, bool wholeNumbers = false);
    SliderBuilder& Value(float value) { return Do([&] { Slider().SetValueWithoutNotify(value); }); }
    template <class T>
    SliderBuilder& OnChange(engine::Ref<T> target, void (T::*method)(float)) {
        return Do([&] { Slider().AddListener(engine::Callback<float>(target, method)); });
    }
};
SliderBuilder Slider(engine::Object& parent, std::string name = "Slider");

/// A field showing the chosen option with an arrow; its list opens over the screen.
class DropdownBuilder : public WidgetBuilder<DropdownBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::Dropdown& Dropdown() const { return *object->GetComponent<engine::ui::Dropdown>(); }
    DropdownBuilder& Options(std::vector<std::string> options) { return Do([&] { Dropdown().SetOptions(std::move(options)); }); }
    DropdownBuilder& Value(int index) { return Do([&] { Dropdown().SetValueWithoutNotify(index); }); }
    template <class T>
    DropdownBuilder& OnChange(engine::Ref<T> target, void (T::*method)(int)) {
        return Do([&] { Dropdown().AddListener(engine::Callback<int>(target, method)); });
    }
};
DropdownBuilder Dropdown(engine::Object& parent, std::string name = "Dropdown");

/// A raised rounded field with a muted placeholder.
class InputFieldBuilder : public WidgetBuilder<InputFieldBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::InputField& Field() const { return *object->GetComponent<engine::ui::InputField>(); }
    InputFieldBuilder& Text(std::string_view text) { return Do([&] { Field().SetTextWithoutNotify(text); }); }
    InputFieldBuilder& Limit(int characters) { return Do([&] { Field().characterLimit = characters; }); }
};
InputFieldBuilder InputField(engine::Object& parent, std::string_view placeholder, std::string name = "InputField");

/// A masked scrolling area; add rows to `Content()`, which grows downwards.
class ScrollBuilder : public WidgetBuilder<ScrollBuilder> {
public:
    using WidgetBuilder::WidgetBuilder;
    engine::ui::ScrollView& Scroll() const { return *object->GetComponent<engine::ui::ScrollView>(); }
    engine::Object& Content() const { return Scroll().content->GetObject(); }
    /// Sets the content's height (canvas units).
    ScrollBuilder& ContentHeight(float height) { return Do([&] { Scroll().content->sizeDelta.y = height; }); }
};
ScrollBuilder ScrollList(engine::Object& parent, std::string name = "ScrollList");
/// Takes every row out of a scrolling area: hidden at once, destroyed at the frame's end.
void ClearContent(engine::ui::ScrollView& scroll);

/// Installs the UI's answer to "is this pointer over the UI?" for the framework's input
/// (`ScreenCanvas` does this itself).
void InstallPointerOverUi();

}  // namespace vantrel::content
