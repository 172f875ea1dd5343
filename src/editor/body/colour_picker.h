#pragma once
/// ColorGenerator ("colour generator"): one of the editor's two colour pickers. One edits the body
/// (`waterRedactorTelo`), the other the selected part (`waterRedactorChast`). A picker has a hue
/// strip with a slider, a square of saturation and brightness with a cursor, three number fields
/// (red, green, blue, 0..255), a texture-scale slider, a contour-width slider and, for the body,
/// an alpha slider and an inverse-alpha toggle.
///
/// Where each control lands:
///   colour, slot 0      body `mainColor` (through `MonstrChange::Color1`); part `color`
///   colour, slot 1      body `color` (through `MonstrChange::Color2`); part `color2`
///   colour, slot -1     body `conturColor` (through the static `conturColor`)
///   contour slider c    body `contur` = c, below 0.001 off (-1); part: every key `contur` = c x 0.99
///   texture scale s     `scale` = 1 - s
///   alpha, inverse      body only
/// Colours from the picker always have alpha 1. Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/model/material_collection_key.h"
#include "editor/body/colour_math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vantrel::editor {

class ColorGenerator : public engine::Component {
public:
    // ---- Statics (process-wide; the editor set-up loads them from the saved body)
    /// Body contour width.
    static inline float contur = 1.0f;
    /// Body contour colour.
    static inline Colour conturColor{1, 0, 0, 1};
    /// Every picker of the scene, so the save path can close them.
    static inline std::vector<engine::Ref<ColorGenerator>> all;

    // ---- Scene-set controls
    /// Channel fields 0..255.
    engine::Ref<engine::ui::InputField> r, g, b;
    /// The saturation/brightness square and the hue strip.
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> image2;
    /// Hue position 0..1.
    engine::Ref<engine::ui::Slider> sl;
    /// Cursor in the square.
    engine::Ref<engine::ui::RectTransform> indicator;
    /// Texture scale, contour width and alpha.
    engine::Ref<engine::ui::Slider> scaleColor, scaleContur, alphaSlider;
    /// Inverse alpha.
    engine::Ref<engine::ui::Toggle> alphaInverse;
    /// Which key the picker edits (at most one is set).
    bool waterRedactorTelo = false;
    bool waterRedactorChast = false;
    /// Colour of the square at start.
    Colour col0{1, 0, 0, 1};
    /// Side of the square texture and width of the hue strip texture, in pixels.
    std::int32_t a = 16;
    std::int32_t w = 36;
    /// Pixels of the strip and of the square.
    std::vector<Colour> colors00, colorsRect;
    /// The square's texture.
    std::shared_ptr<engine::Texture> textGen;
    /// The colour last set.
    Colour nowColor{1, 1, 1, 1};
    /// The cursor in the square, 0..1 each.
    float cursorU = 1, cursorV = 1;
    /// The pointer is held on the square.
    bool down = false;
    /// Set by `SetTelo` and `ColorChangeOnMonstr`, cleared by `SetConture` (nothing reads it).
    bool changeTeloCvet = false;
    /// Scene-set; not read.
    bool monstr = false;
    /// Own material cache; cleared when the object goes.
    MaterialCache materialCache;

    // ---- Handlers bound in the scene
    void SetR(const std::string& text);
    void SetG(const std::string& text);
    void SetB(const std::string& text);
    /// Hue slider moved.
    void ChangeText();
    /// The same handlers as slider and toggle listeners (their value is read from the control).
    void OnHueMoved(float) { ChangeText(); }
    void OnScaleMoved(float) { ChangeScale(); }
    void OnContourMoved(float) { ChangeConturSlider(); }
    void OnAlphaMoved(float) { ChangeAlpha(); }
    void OnInverseSwitched(bool) { InverseAlpha(); }
    /// Pointer down on the square.
    void ColorChangeOnMonstr();
    void ChangeScale();
    void ChangeConturSlider();
    void ChangeAlpha();
    void InverseAlpha();
    /// Hides the colour panels.
    void Close();
    void SetConture() { changeTeloCvet = false; }
    void SetTelo() { changeTeloCvet = true; }

    // ---- Called by other editor code
    /// Applies a colour to the slot being edited.
    void SetColor(Colour col);
    /// The colour of slot i (body: -1 contour, 0 main, else second; part: the panel's slot i).
    Colour GetColor(std::int32_t i) const;
    /// Rebuilds the body material with the contour statics.
    void ChangeConture();
    /// Closes every picker of the scene.
    static void CloseAll();

    // ---- Internal steps (public for the slot buttons)
    /// Draws the square for hue c.
    void GenText(Colour c);
    Colour GetColorSlider(float f) const { return HueAt(f); }
    Colour GetColorInTextSlider(glm::vec2 uv) const;
    /// Follows the pointer at screen position p (pixels, y up) on the square.
    void Cvet(glm::vec3 p);
    void CvetChast(Colour col);
    /// Puts the cursor where colour col of pure hue colPrev lies.
    void SetIndicatorToColor(Colour col, Colour colPrev);

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void GenStrip();
    void SetChannel(std::int32_t channel, const std::string& text);
    void ShowChannels();
    void RebuildBodyMaterial(const MaterialCollectionKey& key);
    glm::vec2 CursorScreenPoint() const;
};

/// The press on a picker's square: the square follows the pointer until it is released.
class ColourSquarePress : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Ref<ColorGenerator> picker;

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
};

/// NumColorInRedactor ("colour number in the editor"): a slot button of a picker (0 main,
/// 1 second, -1 contour). The chosen slot's button is drawn dimmed.
class NumColorInRedactor : public engine::Component {
public:
    /// The slot button chosen last in any picker.
    static inline engine::Ref<NumColorInRedactor> lastNum;

    engine::Ref<ColorGenerator> genColor;
    std::int32_t numColor = 0;
    /// Images of the other slot buttons of the picker.
    engine::Ref<engine::ui::Image> butt, butt2;
    /// Own image colour at start.
    Colour col0{1, 1, 1, 1};
    /// Scene-set; not read.
    engine::Ref<engine::ui::Slider> colors;

    void SetNumColor() { ColorChange(); }
    void SetNumColorChast() { ColorChange(); }
    /// Body slot button.
    void SetNumColorTeloWater();
    /// Part slot button.
    void SetNumColorChastWater();
    /// Chooses this slot: dims its button, moves the hue slider and cursor to its colour.
    void ColorChange();

    void OnStart() override;
};

}  // namespace vantrel::editor
