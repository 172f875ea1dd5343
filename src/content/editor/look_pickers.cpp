/*
 * Builds two colour picker panels, one for the body and one for its parts, and the transition
 * component on the canvas that refers to both. Each panel carries its own ColorGenerator. The
 * square, hue strip, channel fields and sliders report to it directly, while the slot buttons go
 * through a NumColorInRedactor that holds a reference to it. In return the picker receives
 * references to the controls as they are made. The panels have to exist before the transition is
 * filled in, because it takes its references from them.
 */
#include "content/editor/look_pickers.h"

#include "content/ui/theme.h"
#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "engine/scene/callback.h"
#include "framework/text/localization.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vantrel::content::editor {

namespace {

using vantrel::editor::ChooseColorPerehod;
using vantrel::editor::ColorGenerator;
using vantrel::editor::ColourSquarePress;
using vantrel::editor::NumColorInRedactor;

constexpr glm::vec2 kPanelSize{620.0f, 500.0f};
constexpr float kPad = 22.0f;
constexpr float kSquare = 250.0f;
constexpr float kStrip = 34.0f;
constexpr float kField = 76.0f;
// The left column takes 22 + 250 units plus a second pad, so the right column starts at 294 and is
// 620 - 294 - 22 = 304 wide. A wider square therefore narrows every control on the right.
constexpr float kRightColumn = kPad * 2 + kSquare;
constexpr float kRightWidth = kPanelSize.x - kRightColumn - kPad;
constexpr float kSlotGap = 8.0f;

// The Russian text serves as the lookup key. The result is a plain string taken while the panel is
// being built.
std::string Text(const char* key) { return MyFramework::LocalizedText(key); }

/// A caption over a control in the right column, `top` below the panel's top edge.
void Caption(engine::Object& panel, const char* key, float top) {
    // The object is named after the key and not the translated text, so its name stays the same in
    // every language. `top` is negated because positions count upwards from the top-left anchor.
    Label(panel, Text(key), std::string("Caption ") + key)
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(kRightWidth, 30)
        .At(kRightColumn, -top);
}

// The slider starts 30 units below `top`, exactly the caption's height, and is 36 high. Caption
// and slider together take 66 units, so callers that step by 76 leave a gap of 10.
SliderBuilder RightSlider(engine::Object& panel, const char* key, float top, std::string name) {
    Caption(panel, key, top);
    return Slider(panel, std::move(name)).Anchor({0, 1}).Pivot({0, 1}).Size(kRightWidth, 36).At(kRightColumn, -(top + 30));
}

/// The slot buttons of a picker in a row; `body` selects the body's slot handler.
std::vector<engine::Ref<engine::ui::Button>> SlotButtons(engine::Object& panel, ColorGenerator& picker,
                                                         std::span<const std::pair<const char*, int>> slots, bool body) {
    const std::size_t N = slots.size();
    std::vector<engine::Ref<engine::ui::Button>> made(N);
    std::vector<NumColorInRedactor*> slotsMade(N);
    // The gaps are taken off first and the rest is shared equally: three slots get (304 - 16) / 3
    // = 96 units each, two get (304 - 8) / 2 = 148.
    const float width = (kRightWidth - kSlotGap * static_cast<float>(N - 1)) / static_cast<float>(N);
    for (std::size_t k = 0; k < N; ++k) {
        auto button = TextButton(panel, Text(slots[k].first), std::string("Slot") + std::to_string(slots[k].second))
                          .Anchor({0, 1})
                          .Pivot({0, 1})
                          .Size(width, theme::kControlHeight)
                          .At(kRightColumn + static_cast<float>(k) * (width + kSlotGap), -(kPad + 52));
        if (auto label = button.Text()) label->fontSize = theme::kCaption;
        auto& slot = button.Object().AddComponent<NumColorInRedactor>();
        slot.genColor = engine::Ref<ColorGenerator>(picker);
        slot.numColor = slots[k].second;
        // Both handlers belong to the slot component, which finds its picker through `genColor`
        // and its slot through `numColor`.
        button.OnPress(engine::Ref<NumColorInRedactor>(slot),
                       body ? &NumColorInRedactor::SetNumColorTeloWater : &NumColorInRedactor::SetNumColorChastWater);
        made[k] = engine::Ref<engine::ui::Button>(button.Button());
        // Raw pointers are enough here, as they are used only by the loop below and never leave
        // the function.
        slotsMade[k] = &slot;
    }
    // Each slot button knows the images of the others, to light them when it is chosen.
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t filled = 0;
        for (std::size_t other = 0; other < N; ++other) {
            if (other == k) continue;
            // The first other slot goes to `butt`, the next to `butt2`. With three slots, slot 1
            // gets the images of 0 and 2; with two, `butt2` is left unset.
            auto image = slotsMade[other]->GetObject().GetComponent<engine::ui::Image>();
            (filled++ == 0 ? slotsMade[k]->butt : slotsMade[k]->butt2) = image;
        }
    }
    return made;
}

/// One picker panel on the right edge, parked beyond it until the transition brings it in.
ColorGenerator& Picker(engine::Object& canvas, bool body, std::array<engine::Ref<engine::ui::Button>, 3>* bodySlots,
                       std::array<engine::Ref<engine::ui::Button>, 2>* partSlots) {
    auto panel = Panel(canvas, body ? "ColourPickerBody" : "ColourPickerPart")
                     .Anchor({1, 0.5f})
                     .Pivot({1, 0.5f})
                     .Size(kPanelSize.x, kPanelSize.y)
                     .At(-kPad, -8);
    auto& picker = panel.Object().AddComponent<ColorGenerator>();
    picker.waterRedactorTelo = body;
    picker.waterRedactorChast = !body;
    picker.col0 = {1, 0, 0, 1};
    const engine::Ref<ColorGenerator> self(picker);

    // The title gives up 170 units on the right, which leaves the 150-wide close button a gap of
    // 20.
    Label(panel, Text(body ? "Цвет тела" : "Цвет части"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(kPanelSize.x - 2 * kPad - 170, 48)
        .At(kPad, -kPad);
    TextButton(panel, Text("Закрыть"), "Close")
        .Anchor({1, 1})
        .Pivot({1, 1})
        .Size(150, theme::kControlHeight)
        .At(-kPad, -kPad)
        .Colour(theme::kTextMuted)
        .OnPress(self, &ColorGenerator::Close);

    // The square of saturation and brightness, its cursor, and the hue strip under it.
    auto square = Widget(panel, "Square").Anchor({0, 1}).Pivot({0, 1}).Size(kSquare, kSquare).At(kPad, -(kPad + 52));
    auto& squareImage = square.Object().AddComponent<engine::ui::Image>();
    square.Object().AddComponent<ColourSquarePress>().picker = self;
    picker.image = engine::Ref<engine::ui::Image>(squareImage);
    auto cursor = Widget(square, "Cursor").Size(26, 26);
    auto& ring = cursor.Object().AddComponent<engine::ui::Image>();
    ring.sprite = UiSprite("ring");
    ring.colour = theme::kText;
    // The cursor lies on top of the square, so it must not catch the pointer itself, or presses at
    // the current colour would miss the square.
    ring.raycastTarget = false;
    picker.indicator = cursor.Object().GetComponent<engine::ui::RectTransform>();

    auto hue = Slider(panel, "Hue").Anchor({0, 1}).Pivot({0, 1}).Size(kSquare, kStrip).At(kPad, -(kPad + 52 + kSquare + 14));
    hue.Range(0, 1);
    // The strip is the image on the slider's own object. It is dereferenced unchecked, so the
    // slider builder has to put one there.
    auto& strip = *hue.Object().GetComponent<engine::ui::Image>();
    strip.colour = {1, 1, 1, 1};
    // The strip shows through the track: the builder's own track and fill stay out of sight.
    for (const engine::Ref<engine::ui::Image>& part : hue.Object().GetComponentsInChildren<engine::ui::Image>()) {
        // The search also returns the strip itself, hence the pointer comparison. The handle is
        // recognised by its object name, so renaming it in the builder would make it invisible
        // here.
        if (part.TryGet() != &strip && part->GetObject().Name() != "Handle") part->colour.a = 0;
    }
    picker.image2 = engine::Ref<engine::ui::Image>(strip);
    picker.sl = engine::Ref<engine::ui::Slider>(hue.Slider());
    hue.OnChange(self, &ColorGenerator::OnHueMoved);

    // The channel fields.
    const std::array<const char*, 3> channels{"R", "G", "B"};
    for (std::size_t k = 0; k < channels.size(); ++k) {
        // The space left by three fields is split into two gaps: (250 - 3 * 76) / 2 = 11. The
        // fields start at 22, 109 and 196, and the last ends at 272, flush with the square's right
        // edge.
        const float x = kPad + static_cast<float>(k) * (kField + (kSquare - 3 * kField) / 2);
        Label(panel, channels[k], std::string("Channel ") + channels[k])
            .Style(theme::kCaption)
            .Colour(theme::kTextMuted)
            .Align(engine::TextAlignment::Centre)
            .Anchor({0, 0})
            .Pivot({0, 0})
            .Size(kField, 28)
            .At(x, kPad + theme::kControlHeight + 2);
        auto field = InputField(panel, "0", std::string("Field") + channels[k])
                         .Anchor({0, 0})
                         .Pivot({0, 0})
                         .Size(kField, 46)
                         .At(x, kPad)
                         .Limit(3);
        auto& input = field.Field();
        // The loop index picks both the submit handler here and the picker's field reference
        // below, so the two choices must follow the same R, G, B order.
        input.AddSubmitListener(engine::Callback<std::string>(self, k == 0   ? &ColorGenerator::SetR
                                                                    : k == 1 ? &ColorGenerator::SetG
                                                                             : &ColorGenerator::SetB));
        (k == 0 ? picker.r : k == 1 ? picker.g : picker.b) = engine::Ref<engine::ui::InputField>(input);
    }

    // The slots and the sliders in the right column.
    if (body) {
        // The contour slot exists only for the body and is numbered -1, which also makes its
        // object name "Slot-1". The number of entries has to match the size of the array they are
        // copied into, as the copy does not check it.
        constexpr std::array<std::pair<const char*, int>, 3> kSlots{{{"Основной", 0}, {"Второй", 1}, {"Контур", -1}}};
        const auto made = SlotButtons(panel, picker, kSlots, true);
        std::copy(made.begin(), made.end(), bodySlots->begin());
    } else {
        constexpr std::array<std::pair<const char*, int>, 2> kSlots{{{"Основной", 0}, {"Второй", 1}}};
        const auto made = SlotButtons(panel, picker, kSlots, false);
        std::copy(made.begin(), made.end(), partSlots->begin());
    }
    // `top` runs down the right column from just under the slot buttons. In the body's panel the
    // last control ends 268 units below this start, which has to stay within the panel's height of
    // 500.
    float top = kPad + 52 + theme::kControlHeight + 12;
    // The starting value is set before the listener is attached, so it is not reported to the
    // picker as a user's change. The other sliders below keep the same order.
    auto scale = RightSlider(panel, "Масштаб", top, "TextureScale").Range(0, 1).Value(0);
    scale.OnChange(self, &ColorGenerator::OnScaleMoved);
    picker.scaleColor = engine::Ref<engine::ui::Slider>(scale.Slider());
    top += 76;
    auto contour =
        RightSlider(panel, "Толщина контура", top, "ContourWidth").Range(0, 1).Value(body ? ColorGenerator::contur : 0);
    contour.OnChange(self, &ColorGenerator::OnContourMoved);
    picker.scaleContur = engine::Ref<engine::ui::Slider>(contour.Slider());
    // Only the body's picker gets the transparency controls; for the part picker `alphaSlider` and
    // `alphaInverse` are not assigned here.
    if (body) {
        top += 76;
        auto alpha = RightSlider(panel, "Прозрачность", top, "Alpha").Range(0, 1).Value(0);
        alpha.OnChange(self, &ColorGenerator::OnAlphaMoved);
        picker.alphaSlider = engine::Ref<engine::ui::Slider>(alpha.Slider());
        top += 76;
        auto inverse = Toggle(panel, Text("Обратная прозрачность"), "InverseAlpha")
                           .Anchor({0, 1})
                           .Pivot({0, 1})
                           .Size(kRightWidth, 40)
                           .At(kRightColumn, -top);
        // The toggle carries its own caption, so it sits at `top` itself without the 30 units a
        // slider's caption needs.
        inverse.Toggle().AddListener(engine::Callback<bool>(self, &ColorGenerator::OnInverseSwitched));
        picker.alphaInverse = engine::Ref<engine::ui::Toggle>(inverse.Toggle());
    }
    return picker;
}

}  // namespace

// Meant to be called once per canvas, since each call adds another pair of panels and another
// transition component.
ColourPickers BuildColourPickers(engine::Object& canvas, const engine::Ref<engine::Object>& camera,
                                 std::array<engine::Ref<engine::Object>, 2> stats) {
    ColourPickers made;
    made.body = engine::Ref<ColorGenerator>(Picker(canvas, true, &made.bodySlots, &made.partSlots));
    made.part = engine::Ref<ColorGenerator>(Picker(canvas, false, &made.bodySlots, &made.partSlots));
    auto& transition = canvas.AddComponent<ChooseColorPerehod>();
    // The order is body first, then part.
    transition.colors = {made.body->ObjectRef(), made.part->ObjectRef()};
    transition.stats = std::move(stats);
    transition.camTrans = camera;
    made.transition = engine::Ref<ChooseColorPerehod>(transition);
    return made;
}

}  // namespace vantrel::content::editor
