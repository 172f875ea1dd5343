/*
 * Builds the interface's widgets out of engine objects and hands each back in a builder through
 * which the caller adjusts layout and colour. MakeWidget creates the object and its rectangle,
 * then images, labels and the behaviour component are added. Larger widgets are assembled from
 * smaller ones: child parts come first, then the behaviour is given references to them, and
 * starting values or hidden states are set last. A screen begins with one of the two canvas
 * functions, since every other builder needs a parent object. The sprites come from the shared
 * atlas in ui_sprites.
 */
#include "content/ui/widget_builders.h"

#include "content/ui/ui_sprites.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_mask.h"
#include "framework/input/input_manager.h"

namespace vantrel::content {
namespace {

using engine::ui::Image;
using engine::ui::ImageType;
using engine::ui::RectTransform;

// The layer is read from the parent once, at creation, so a canvas needs its layer before any
// widget is built inside it. The new object belongs to the parent's world; callers hold just a
// reference.
engine::Object& MakeWidget(engine::Object& parent, std::string name, glm::vec2 size) {
    engine::Object& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.SetLayer(parent.Layer());
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    return object;
}

// `sprite` should be "rounded", "glossy" or "outline": the border and scale set here are measured
// for those pictures and would slice an icon in the wrong places.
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

// A bare rectangle with no image of its own, for grouping other widgets; the 100 x 100 size is a
// starting value.
Group Widget(engine::Object& parent, std::string name) { return Group(MakeWidget(parent, std::move(name), {100, 100})); }

CanvasBuilder ScreenCanvas(engine::World& world, std::string name) {
    InstallPointerOverUi();  // from the first screen on, the framework's input leaves the UI's pointers alone
    engine::Object& object = world.CreateObject(std::move(name));
    object.SetLayer(engine::ui::kUiLayer);
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.referenceResolution = {theme::kReferenceWidth, theme::kReferenceHeight};
    canvas.expand = true;
    return CanvasBuilder(object);
}

// Unlike ScreenCanvas this sets no layer, so its widgets inherit whatever layer the new object has
// when they are built.
CanvasBuilder CameraCanvas(engine::World& world, const engine::Ref<engine::Camera>& camera, float distance, std::string name) {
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

// The frame draws its border alone, because a filled centre would show through wherever the inner
// panel is translucent. "Inside" ignores the pointer, leaving presses to the frame. It is also the
// first child, so whatever the caller adds to the returned frame comes after it.
PanelBuilder RimmedPanel(engine::Object& parent, std::string name, float rim) {
    auto frame = Panel(parent, std::move(name)).Colour(theme::kFrame);
    frame.Image().fillCentre = false;
    Panel(frame, "Inside").Fill(rim).Colour(theme::kPanelOverPlay).Image().raycastTarget = false;
    return frame;
}

// The image keeps taking presses, unlike the decorative ones here, so the shade catches those
// aimed at what lies beneath it.
PanelBuilder Shade(engine::Object& parent) {
    engine::Object& object = MakeWidget(parent, "Shade", {0, 0});
    object.GetComponent<RectTransform>()->Fill();
    auto& image = object.AddComponent<Image>();
    image.colour = theme::kShade;
    return PanelBuilder(object);
}

// A label starts out filling its parent, so any other placement has to be set through the builder
// afterwards.
LabelBuilder Label(engine::Object& parent, std::string_view text, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {0, 0});
    object.GetComponent<RectTransform>()->Fill();
    AddText(object, text, theme::kBody, theme::kText);
    return LabelBuilder(object);
}

LabelBuilder& LabelBuilder::FitHeight() {
    return Do([&] {
        // A stretched rectangle's sizeDelta is the difference from its parent's size, not a width,
        // so the laid-out width is preferred and sizeDelta.x serves only while there is none. The
        // height is measured once: set the text, font size and width before calling this, and call
        // it again if they change.
        float width = Rect().Rect().size.x > 0 ? Rect().Rect().size.x : Rect().sizeDelta.x;
        // The height no longer follows the parent: the anchors meet at the top edge.
        Rect().anchorMin.y = Rect().anchorMax.y;
        // With the anchors together this is the height itself. Had they stayed stretched over a
        // parent 300 high, a text needing 60 would have come out 360 high.
        Rect().sizeDelta.y = Text().PreferredHeight(width);
    });
}

IconBuilder Icon(engine::Object& parent, std::string_view icon, float size) {
    engine::Object& object = MakeWidget(parent, "Icon", {size, size});
    auto& image = object.AddComponent<Image>();
    image.sprite = UiSprite(icon);
    // Icons sit on top of buttons and rows, and one that took the pointer would keep the press
    // from the control beneath.
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.colour = theme::kText;
    return IconBuilder(object);
}

// Searches the children for a label. An IconButton built with empty text has none, so there is
// nothing to find there.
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
    // Without text the button shrinks to a square as high as the other controls, and the icon
    // keeps its default place instead of moving to the left edge.
    if (text.empty()) {
        object.GetComponent<RectTransform>()->sizeDelta = {theme::kControlHeight, theme::kControlHeight};
        Icon(object, icon).Colour(theme::kTextOnAccent);
        return ButtonBuilder(object);
    }
    Icon(object, icon).Left(theme::kSpacing + 4.0f).Colour(theme::kTextOnAccent);
    // The label takes the room right of the icon.
    auto label = Label(object, text).Colour(theme::kTextOnAccent).Bold().Align(engine::TextAlignment::Centre).NoWrap();
    // The offsets are for the lower left and upper right corners, so a positive x moves the left
    // edge in and a negative one the right edge. The left inset leaves room for an icon of
    // theme::kIconSize plus spacing; a larger icon needs a larger inset.
    label.Rect().SetOffsets({theme::kSpacing * 2.0f + theme::kIconSize, 0.0f}, {-theme::kSpacing, 0.0f});
    return ButtonBuilder(object);
}

ToggleBuilder Toggle(engine::Object& parent, std::string_view text, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth + 60.0f, theme::kControlHeight});
    auto& hit = object.AddComponent<Image>();
    hit.colour = glm::vec4(0.0f);  // invisible: the whole row takes the press
    engine::Object& box = MakeWidget(object, "Box", {36, 36});
    auto& boxRect = *box.GetComponent<RectTransform>();
    boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    boxRect.pivot = {0, 0.5f};
    AddRounded(box, "rounded", theme::kAccentSoft).raycastTarget = false;
    auto check = Icon(box, "check", 26).Colour(theme::kAccent);
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // Press feedback goes to the box, since tinting the row's own invisible image would show
    // nothing.
    toggle.targetGraphic = box.GetComponent<Image>();
    toggle.checkmark = check.Image();
    toggle.pressedScale = 1.0f;
    // Comes after the checkmark is assigned, so the mark can match the off state from the start,
    // and tells no listeners because the user has changed nothing.
    toggle.SetIsOnWithoutNotify(false);
    auto label = Label(object, text).NoWrap();
    // The text begins after the 36-unit box and one spacing; the two 36s have to change together.
    label.Rect().SetOffsets({36.0f + theme::kSpacing, 0.0f}, {0.0f, 0.0f});
    return ToggleBuilder(object);
}

SliderBuilder& SliderBuilder::Range(float low, float high, bool wholeNumbers) {
    return Do([&] {
        Slider().minValue = low;
        Slider().maxValue = high;
        Slider().wholeNumbers = wholeNumbers;
        // Sets the current value again once the limits are in place, so it passes through the new
        // range and rounding. Doing this before the assignments would apply the old ones.
        Slider().SetValueWithoutNotify(Slider().Value());
    });
}

SliderBuilder Slider(engine::Object& parent, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth + 60.0f, 40});
    // An invisible image over the full 40-unit height takes the presses, so the pointer need not
    // hit the 12-unit track. Track, fill and knob all ignore it.
    auto& hit = object.AddComponent<Image>();
    hit.colour = glm::vec4(0.0f);
    auto track = Panel(object, "Track").Colour(theme::kTrack);
    track.Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
    track.Rect().sizeDelta = {0, 12};
    track.Image().raycastTarget = false;
    // The bar is 12 high, so a half-round end needs a radius of 6: the sprite's 24-texel curve at
    // 6 / 24 = 0.25 units per texel. The fill uses the same scale to match. A change to the
    // track's height has to be carried into both.
    track.Image().sliceScale = 6.0f / 24.0f;
    auto fill = Panel(track, "Fill").Colour(theme::kAccent);
    fill.Rect().SetAnchors({0, 0}, {0.5f, 1});
    // No extra size, so the fill's extent comes from its anchors alone; the 0.5 above is a
    // placeholder until the slider has its value.
    fill.Rect().sizeDelta = {0, 0};
    fill.Image().raycastTarget = false;
    fill.Image().sliceScale = 6.0f / 24.0f;
    // The knob is a child of the track, not of the fill, so its position is measured along the
    // whole bar. Being created after the fill, it comes later among the track's children.
    engine::Object& knob = MakeWidget(track, "Handle", {32, 32});
    auto& knobImage = knob.AddComponent<Image>();
    knobImage.sprite = UiSprite("knob");
    knobImage.raycastTarget = false;
    auto& slider = object.AddComponent<engine::ui::Slider>();
    slider.targetGraphic = knobImage;
    slider.fillRect = fill.Rect();
    slider.handleRect = *knob.GetComponent<RectTransform>();
    // Must follow the two rectangle references, which the slider needs in order to place the fill
    // and the knob for this value.
    slider.SetValueWithoutNotify(0.0f);
    return SliderBuilder(object);
}

DropdownBuilder Dropdown(engine::Object& parent, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth + 60.0f, theme::kControlHeight});
    AddRounded(object, "rounded", theme::kPanelRaised);
    auto caption = Label(object, "").NoWrap();
    // Ends the caption before the arrow, so a long choice does not run underneath it.
    caption.Rect().SetOffsets({theme::kSpacing + 4.0f, 0}, {-(theme::kIconSize + theme::kSpacing * 2.0f), 0});
    Icon(object, "down", 22).Right(theme::kSpacing + 4.0f).Colour(theme::kTextMuted);

    // The list: an invisible full-canvas catcher with the panel of rows inside it.
    engine::Object& list = MakeWidget(object, "List", {0, 0});
    list.GetComponent<RectTransform>()->Fill();
    auto& catcher = list.AddComponent<Image>();
    catcher.colour = glm::vec4(0.0f);
    // The area around the panel is an item too, so a press beside the rows reaches the dropdown.
    // Its owner can be filled in only further down, once the dropdown component exists.
    auto& beside = list.AddComponent<engine::ui::DropdownItem>();
    auto panel = Panel(list, "Panel").Colour(theme::kPopup);
    engine::Object& content = MakeWidget(panel, "Content", {0, 0});
    auto& contentRect = *content.GetComponent<RectTransform>();
    // Anchored along the top edge with the pivot there as well, so added height extends the rows
    // downwards and the first stays in place.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1.0f};
    contentRect.anchoredPosition = {0, -4};
    engine::Object& row = MakeWidget(content, "Row", {0, 44});
    auto& rowImage = row.AddComponent<Image>();
    rowImage.colour = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    row.AddComponent<engine::ui::DropdownItem>();
    Label(row, "").Fill(theme::kSpacing + 4.0f).NoWrap();
    // This row is only the pattern handed over as itemTemplate, so it stays inactive and never
    // shows as an empty choice.
    row.SetActive(false);

    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    dropdown.caption = caption.Text();
    dropdown.list = list;
    dropdown.listPanel = panel.Rect();
    dropdown.listContent = contentRect;
    dropdown.itemTemplate = row;
    dropdown.pressedScale = 1.0f;
    beside.owner = dropdown;
    // Closed to begin with, and switched off only after every part of the list has been built and
    // wired up.
    list.SetActive(false);
    return DropdownBuilder(object);
}

InputFieldBuilder InputField(engine::Object& parent, std::string_view placeholder, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {theme::kButtonWidth + 60.0f, theme::kControlHeight});
    AddRounded(object, "rounded", theme::kPanelRaised);
    auto hint = Label(object, placeholder, "Placeholder").Fill(theme::kSpacing + 4.0f).NoWrap().Colour(theme::kTextMuted);
    auto text = Label(object, "", "Text").Fill(theme::kSpacing + 4.0f).NoWrap();
    auto& field = object.AddComponent<engine::ui::InputField>();
    field.textComponent = text.Text();
    field.placeholder = hint.Text();
    field.normalTint = glm::vec4(1.0f);
    engine::Object& caretObject = MakeWidget(object, "Caret", {0, 0});
    // The same inset as the text and the placeholder, so caret positions measured in the text line
    // up with its letters. Change all three together.
    caretObject.GetComponent<RectTransform>()->Fill(theme::kSpacing + 4.0f);
    auto& caret = caretObject.AddComponent<engine::ui::InputCaret>();
    caret.field = field;
    caret.colour = theme::kText;
    caret.selectionColour = theme::kAccentSoft;
    return InputFieldBuilder(object);
}

ScrollBuilder ScrollList(engine::Object& parent, std::string name) {
    engine::Object& object = MakeWidget(parent, std::move(name), {360, 320});
    AddRounded(object, "rounded", theme::kPanelRaised);
    // The viewport masks whatever is placed inside it, and its inset of 6 keeps scrolled rows off
    // the panel's edge. The content has to be its child to be clipped.
    engine::Object& viewport = MakeWidget(object, "Viewport", {0, 0});
    viewport.GetComponent<RectTransform>()->Fill(6.0f);
    viewport.AddComponent<engine::ui::RectMask>();
    engine::Object& content = MakeWidget(viewport, "Content", {0, 0});
    auto& contentRect = *content.GetComponent<RectTransform>();
    // The content is as wide as the viewport but starts with no height, and grows downwards from
    // the top edge once it is given one.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1.0f};
    auto& scroll = object.AddComponent<engine::ui::ScrollView>();
    scroll.viewport = *viewport.GetComponent<RectTransform>();
    scroll.content = contentRect;
    return ScrollBuilder(object);
}

// Empties the list for refilling while keeping the content object itself, so the view's reference
// to it stays good. `scroll.content` must be set.
void ClearContent(engine::ui::ScrollView& scroll) {
    engine::Object& content = scroll.content->GetObject();
    const auto children = content.Children();
    // Works from its own list of pointers, since destroying children while walking the live list
    // could disturb the loop.
    std::vector<engine::Object*> old(children.begin(), children.end());
    for (engine::Object* child : old) {
        // Switched off first, so an old row neither shows nor takes a press next to its
        // replacements, even if its destruction is carried out later.
        child->SetActive(false);
        engine::Destroy(*child);
    }
}

// Hands the framework a plain function to ask, with no object behind it. Each call sets the same
// function, so every new ScreenCanvas can repeat it.
void InstallPointerOverUi() {
    MyFramework::InputManager::SetPointerOverUiTest(&engine::ui::PointerRouter::IsPointerOverUi);
}

}  // namespace vantrel::content
