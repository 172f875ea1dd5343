/*
 * Turns a press on a saturation/brightness square, a hue slider or typed channel numbers into one
 * colour, and passes it to the body, its contour or the selected part. Input from these controls
 * ends in `SetColor`, which stores the colour, picks the target from the two mode flags and
 * rewrites the number fields. The way back starts at a colour slot: `ColorChange` reads the slot's
 * colour through `GetColor`, places cursor and slider to match, then applies that colour. The
 * cursor position (`cursorU`, `cursorV`) is shared by both directions, so it must be set before
 * the hue slider moves.
 */
#include "editor/body/colour_picker.h"

#include "creature/materials/creature_materials.h"
#include "creature/model/float_conversions.h"
#include "editor/body/body_shaper.h"
#include "editor/menus/menu_category.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/placed_part.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "framework/core/game_constants.h"
#include "framework/input/input_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vantrel::editor {

// ---- ColorGenerator

namespace {

// Contour values below this count as no contour; `ChangeConture` stores them as -1.
constexpr float kContourOff = 0.001f;

// The text is rounded to a whole number: 0.5 gives 127.5 and shows as 128, which reads back as
// 128/255, about 0.502.
std::string ChannelText(float channel) { return std::to_string(RoundHalfEvenToInt32(static_cast<double>(channel * 255.0f))); }

/// The canvas rectangle of a widget in screen pixels, or none when it is not on a canvas.
bool ScreenRect(const engine::ui::RectTransform& rect, glm::vec2& min, glm::vec2& size) {
    // The search starts at the parent and takes the nearest canvas above the widget. With a scale
    // factor of 2, a canvas area at 100 of size 150 becomes 200 and 300 in pixels.
    for (engine::Object* at = rect.GetObject().Parent(); at != nullptr; at = at->Parent()) {
        if (auto canvas = at->GetComponent<engine::ui::Canvas>()) {
            const float scale = canvas->ScaleFactor();
            const engine::ui::UiRect area = rect.CanvasRect();
            min = area.min * scale;
            size = area.size * scale;
            // An empty rectangle counts as a failure, which keeps `Cvet` from dividing by a zero
            // size.
            return size.x > 0 && size.y > 0;
        }
    }
    return false;
}

// `bottomFirst` must hold at least width * height colours, row after row. In a picture two rows
// high, list row 0 lands in picture row 1.
std::shared_ptr<engine::Texture> PixelsTexture(int width, int height, const std::vector<Colour>& bottomFirst) {
    platform::Image pixels(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The colours are listed from the bottom row up; pictures are stored from the top.
            pixels.Set(
                column, height - 1 - row,
                bottomFirst[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)]);
        }
    }
    return std::make_shared<engine::Texture>(std::move(pixels), engine::TextureWrap::Clamp, false);
}

engine::Sprite WholeTexture(std::shared_ptr<engine::Texture> texture) {
    engine::Sprite sprite;
    // The size is read before the pointer is moved into the sprite; after the move `texture` is
    // empty. The caller must pass a texture that exists.
    sprite.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite.texture = std::move(texture);
    return sprite;
}

}  // namespace

void ColorGenerator::OnCreated() { all.push_back(engine::Ref<ColorGenerator>(this)); }

// Leaves the shared list that `CloseAll` walks, and drops entries of pickers that are already gone
// along the way.
void ColorGenerator::OnDestroyed() {
    materialCache.Clear(false);
    std::erase_if(all, [this](const engine::Ref<ColorGenerator>& picker) { return !picker.Alive() || picker.TryGet() == this; });
}

void ColorGenerator::OnStart() {
    down = false;
    GenText(col0);
    GenStrip();
}

// Draws the hue strip with the same six colour ramps as `HueAt`, so the colour seen under the
// slider agrees with the one applied. Both rows of the texture are identical.
void ColorGenerator::GenStrip() {
    const std::int32_t width = std::max(w, 6);
    // Pixels per section. A width of 100 gives 17, so the last section starts at pixel 85 and is
    // cut short at 99, where t is 14/17.
    const std::int32_t n = std::max(RoundHalfEvenToInt32(static_cast<double>(width) / 6.0), 1);
    colors00.assign(static_cast<std::size_t>(width) * 2, Colour{1, 0, 0, 1});
    for (std::int32_t p = 0; p < width; ++p) {
        // Pixels left over by the rounding stay in the sixth section instead of opening a seventh.
        const std::int32_t k = std::min(p / n, 5);
        const float t = static_cast<float>(p - k * n) / static_cast<float>(n);
        Colour colour{1, 1, 1, 1};
        switch (k) {
            case 0: colour = {1, 0, t, 1}; break;
            case 1: colour = {1 - t, 0, 1, 1}; break;
            case 2: colour = {0, t, 1, 1}; break;
            case 3: colour = {0, 1, 1 - t, 1}; break;
            case 4: colour = {t, 1, 0, 1}; break;
            default: colour = {1, 1 - t, 0, 1}; break;
        }
        colors00[static_cast<std::size_t>(p)] = colour;
        colors00[static_cast<std::size_t>(p) + static_cast<std::size_t>(width)] = colour;
    }
    if (engine::ui::Image* strip = image2.TryGet()) strip->sprite = WholeTexture(PixelsTexture(width, 2, colors00));
}

// Redraws the square for pure hue `c`: saturation grows with the column, brightness with the row,
// counted from the bottom.
void ColorGenerator::GenText(Colour c) {
    // At least two pixels a side, because the steps below divide by side - 1.
    const std::int32_t side = std::max(a, 2);
    colorsRect.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), Colour{0, 0, 0, 1});
    const float last = static_cast<float>(side - 1);
    for (std::int32_t i = 0; i < side; ++i) {
        for (std::int32_t j = 0; j < side; ++j) {
            Colour pixel = SquareColour(static_cast<float>(j) / last, static_cast<float>(i) / last, c);
            pixel.a = 1;
            colorsRect[static_cast<std::size_t>(i) * static_cast<std::size_t>(side) + static_cast<std::size_t>(j)] = pixel;
        }
    }
    textGen = PixelsTexture(side, side, colorsRect);
    if (engine::ui::Image* square = image.TryGet()) square->sprite = WholeTexture(textGen);
}

Colour ColorGenerator::GetColorInTextSlider(glm::vec2 uv) const {
    const Colour hue = HueAt(sl ? sl->Value() : 0.0f);
    Colour c = SquareColour(uv.x, uv.y, hue);
    c.a = 1;
    return c;
}

// Takes a screen point, moves the cursor there and applies the colour found at it. The colour is
// computed from the slider's hue and the position, not sampled from the texture.
void ColorGenerator::Cvet(glm::vec3 p) {
    engine::ui::Image* square = image.TryGet();
    if (!square) return;
    auto rect = square->GetObject().GetComponent<engine::ui::RectTransform>();
    glm::vec2 min{0, 0}, size{0, 0};
    if (!rect || !ScreenRect(*rect, min, size)) return;
    // Clamping lets a drag run outside the square: the cursor then stays on the nearest edge.
    cursorU = std::clamp((p.x - min.x) / size.x, 0.0f, 1.0f);
    cursorV = std::clamp((p.y - min.y) / size.y, 0.0f, 1.0f);
    if (engine::ui::RectTransform* cursor = indicator.TryGet()) {
        const glm::vec2 side = rect->Rect().size;
        // The cursor is placed in the square's own units, measured from its centre, not in screen
        // pixels: with a side of 200, a `cursorU` of 0.75 gives +50.
        cursor->anchoredPosition = {side.x * (cursorU - 0.5f), side.y * (cursorV - 0.5f)};
    }
    SetColor(GetColorInTextSlider({cursorU, cursorV}));
}

// The inverse of the mapping in `Cvet`. The (0, 0) given on failure does no harm in `ChangeText`,
// since `Cvet` then fails the same check and applies nothing.
glm::vec2 ColorGenerator::CursorScreenPoint() const {
    engine::ui::Image* square = image.TryGet();
    auto rect = square ? square->GetObject().GetComponent<engine::ui::RectTransform>() : engine::Ref<engine::ui::RectTransform>();
    glm::vec2 min{0, 0}, size{0, 0};
    if (!rect || !ScreenRect(*rect, min, size)) return {0, 0};
    return min + size * glm::vec2(cursorU, cursorV);
}

void ColorGenerator::OnFrame() {
    // The release is tested first, so the frame in which the touch ends applies no further colour.
    // While held, the colour is applied again each frame, even if the pointer rests.
    if (MyFramework::InputManager::IsTouchUp()) {
        down = false;
    } else if (down) {
        const glm::vec2 pointer = MyFramework::InputManager::GetTouchPosition();
        Cvet({pointer.x, pointer.y, 0});
    }
}

void ColorGenerator::ColorChangeOnMonstr() {
    down = true;
    changeTeloCvet = true;
}

// After a hue change the cursor keeps its place, and the colour now under it is applied by sending
// its screen point back through `Cvet`.
void ColorGenerator::ChangeText() {
    GenText(HueAt(sl ? sl->Value() : 0.0f));
    const glm::vec2 at = CursorScreenPoint();
    Cvet({at.x, at.y, 0});
}

// The body flag wins if both flags are set; with neither, just `nowColor` and the number fields
// change. In body mode slot -1 goes to the contour and other slots go to the shaper.
void ColorGenerator::SetColor(Colour col) {
    nowColor = col;
    if (waterRedactorTelo) {
        if (MonstrChange::colorNum == -1) {
            conturColor = col;
            ChangeConture();
        } else if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet()) {
            shaper->ChangeColor(col);
        }
    } else if (waterRedactorChast) {
        CvetChast(col);
    }
    ShowChannels();
}

// The fields are filled without notification, so showing a colour does not come back in through
// `SetR`, `SetG` or `SetB`.
void ColorGenerator::ShowChannels() {
    if (engine::ui::InputField* field = r.TryGet()) field->SetTextWithoutNotify(ChannelText(nowColor.r));
    if (engine::ui::InputField* field = g.TryGet()) field->SetTextWithoutNotify(ChannelText(nowColor.g));
    if (engine::ui::InputField* field = b.TryGet()) field->SetTextWithoutNotify(ChannelText(nowColor.b));
}

// The colour is applied before the slot refreshes, because `ColorChange` reads it back from the
// target through `GetColor` to move the slider and cursor.
void ColorGenerator::SetChannel(std::int32_t channel, const std::string& text) {
    nowColor[channel] = ChannelFromText(text);
    SetColor(nowColor);
    if (NumColorInRedactor* slot = NumColorInRedactor::lastNum.TryGet()) slot->ColorChange();
}

void ColorGenerator::SetR(const std::string& text) { SetChannel(0, text); }
void ColorGenerator::SetG(const std::string& text) { SetChannel(1, text); }
void ColorGenerator::SetB(const std::string& text) { SetChannel(2, text); }

void ColorGenerator::CvetChast(Colour col) {
    Svoictva* panel = Svoictva::sv.TryGet();
    if (!panel) return;
    panel->SmenaMainCveta00(col);
    engine::Object* swatches = GetWorld().Find("ColorsC").TryGet();
    if (!swatches) return;
    // Both colours are read after the panel has received the new one, so the swatches show what
    // the panel holds rather than `col` itself.
    const Colour first = panel->GetMainColor(0);
    const Colour second = panel->GetMainColor(1);
    for (const engine::Ref<engine::MeshRenderer>& mesh : swatches->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!mesh->material) continue;
        mesh->material->SetColour("_Color", first);
        mesh->material->SetColour("_Color2", second);
    }
}

// If no material system is installed, or no material or body is found, the body keeps the material
// it has.
void ColorGenerator::RebuildBodyMaterial(const MaterialCollectionKey& key) {
    if (!CreatureMaterials::Installed()) return;
    std::shared_ptr<engine::Material> built = CreatureMaterials::Current().GetMaterialTelo(key, materialCache, true, true);
    engine::Object* body = GetWorld().Find(MonstrChange::kBodyObjectName).TryGet();
    if (!body || !built) return;
    if (auto renderer = body->GetComponent<engine::RendererComponent>()) renderer->material = built;
}

// Writes the contour value and colour from the picker's own fields into the shared body key, so
// both fields must be current before the call. A slider value of 0 is stored as -1.
void ColorGenerator::ChangeConture() {
    if (contur < kContourOff) contur = -1;
    MaterialCollectionKey& key = MonstrChange::material;
    key.contur = contur;
    key.conturColor = conturColor;
    key.dl = MonstrChange::dl;
    RebuildBodyMaterial(key);
    engine::Object* creature = GetWorld().Find(MonstrChange::kObjectName).TryGet();
    if (!creature) return;
    // Rebuilding replaces the material of the body object alone; the other renderers under the
    // creature get the contour colour set on their existing materials, inactive ones included.
    for (const engine::Ref<engine::RendererComponent>& renderer :
         creature->GetComponentsInChildren<engine::RendererComponent>(true)) {
        if (renderer->material) renderer->material->SetColour("_RimColor", conturColor);
    }
}

void ColorGenerator::InverseAlpha() {
    MaterialCollectionKey& key = MonstrChange::material;
    key.inverseAlpha = alphaInverse && alphaInverse->IsOn();
    key.dl = MonstrChange::dl;
    RebuildBodyMaterial(key);
}

void ColorGenerator::ChangeScale() {
    // The slider runs opposite to the scale: 0.25 gives 0.75, and a missing slider gives 1.
    const float s = 1 - (scaleColor ? scaleColor->Value() : 0.0f);
    if (waterRedactorTelo) {
        if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet()) shaper->ChangeScale(s);
    } else if (Svoictva* panel = Svoictva::sv.TryGet()) {
        panel->SmenaMainScale(s);
    }
}

void ColorGenerator::ChangeConturSlider() {
    const float c = scaleContur ? scaleContur->Value() : 0.0f;
    if (waterRedactorTelo) {
        contur = c;
        ChangeConture();
    } else if (Svoictva* panel = Svoictva::sv.TryGet()) {
        // A part gets the raw slider value; the cut-off to -1 is applied here for the body only.
        panel->SmenaContur(c);
    }
}

void ColorGenerator::ChangeAlpha() {
    if (MonstrChange* shaper = MonstrChange::monstrChange.TryGet())
        shaper->ChangeAlpha(alphaSlider ? alphaSlider->Value() : 0.0f);
}

// Body colours come from the appearance key: -1 is the contour, 0 the main colour, any other index
// the second. For a part without an open panel the last applied colour stands in.
Colour ColorGenerator::GetColor(std::int32_t i) const {
    if (!waterRedactorTelo) {
        Svoictva* panel = Svoictva::sv.TryGet();
        return panel ? panel->GetMainColor(i) : nowColor;
    }
    if (i == -1) return MonstrChange::material.conturColor;
    return i == 0 ? MonstrChange::material.mainColor : MonstrChange::material.color;
}

void ColorGenerator::Close() {
    MyFramework::GameConstants::PlayPressButtonSound();
    down = false;
    Category::SetActiveColor(false, false);
}

void ColorGenerator::CloseAll() {
    for (const engine::Ref<ColorGenerator>& picker : all) {
        if (ColorGenerator* open = picker.TryGet()) open->down = false;
    }
    Category::SetActiveColor(false, false);
}

// Moves the cursor without applying a colour; `colPrev` is the pure hue of `col`. For (0.5, 0.25,
// 0.25) with pure red the cursor goes to (0.5, 0.5), the centre.
void ColorGenerator::SetIndicatorToColor(Colour col, Colour colPrev) {
    const glm::vec2 cursor = CursorFromColour(col, colPrev);
    cursorU = cursor.x;
    cursorV = cursor.y;
    engine::ui::RectTransform* mark = indicator.TryGet();
    engine::ui::Image* square = image.TryGet();
    auto rect = square ? square->GetObject().GetComponent<engine::ui::RectTransform>() : engine::Ref<engine::ui::RectTransform>();
    if (!mark || !rect) return;
    // While the rectangle has no width, the widget's set size is used instead.
    const glm::vec2 side = rect->Rect().size.x > 0 ? rect->Rect().size : rect->sizeDelta;
    mark->anchoredPosition = {(cursor.x - 0.5f) * side.x, (cursor.y - 0.5f) * side.y};
}

void ColourSquarePress::OnPointerDown(const engine::ui::PointerEvent& event) {
    ColorGenerator* target = picker.TryGet();
    if (!target) return;
    target->ColorChangeOnMonstr();
    // Applied at once, so a tap released before the next frame step still sets a colour.
    target->Cvet({event.screen.x, event.screen.y, 0});
}

// ---- NumColorInRedactor

void NumColorInRedactor::OnStart() {
    auto own = GetObject().GetComponent<engine::ui::Image>();
    // The rest colour must be saved before dimming, as `ColorChange` later restores from it.
    if (own) col0 = own->colour;
    // The main slot starts chosen, so drawn dimmed.
    if (numColor == 0 && own) own->colour = col0 * 0.5f;
}

void NumColorInRedactor::ColorChange() {
    lastNum = engine::Ref<NumColorInRedactor>(this);
    // The other slots are reset to this slot's rest colour, so the buttons are expected to share
    // one.
    if (engine::ui::Image* other = butt.TryGet()) other->colour = col0;
    if (engine::ui::Image* other = butt2.TryGet()) other->colour = col0;
    if (auto own = GetObject().GetComponent<engine::ui::Image>()) own->colour = col0 * 0.5f;
    ColorGenerator* picker = genColor.TryGet();
    if (!picker) return;
    Colour c = picker->GetColor(numColor);
    c.a = 1;
    const HueOfColour hue = HueFromColour(c);
    // Must come before the slider moves: it sets the cursor position from which the slider's
    // handler takes its colour.
    picker->SetIndicatorToColor(c, hue.pureHue);
    // Moving the hue slider redraws the square and applies the colour under the cursor; the
    // colour itself then comes back exactly.
    if (engine::ui::Slider* slider = picker->sl.TryGet()) slider->SetValue(hue.position);
    picker->SetColor(c);
}

void NumColorInRedactor::SetNumColorTeloWater() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Set before `ColorChange`, whose final `SetColor` writes to the slot named here; otherwise
    // this slot's colour would land in the one chosen before.
    MonstrChange::colorNum = numColor;
    ColorChange();
}

void NumColorInRedactor::SetNumColorChastWater() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Also set first: `CvetChast` hands the panel a colour without saying which slot it is for.
    Cube::numCol = numColor;
    ColorChange();
}

}  // namespace vantrel::editor
