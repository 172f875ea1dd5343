#pragma once
/// Svoictva ("properties"): the editor's part panel, the scene object "PanelChar". It shows the
/// selected part (placed on the body or a catalogue preview): name, abilities, description,
/// price, level and required level, a framed 3D preview, and one button per material slot of
/// the part. Whenever the selection changes it slides out, refills and slides back in, moving
/// three companion panels with it (part sliders, body sliders, preview frame). It also edits the
/// selected part's appearance keys (texture, two colours, texture scale, contour width), copies
/// and pastes one key, and remembers colours per part kind and catalogue id so the next part of
/// that kind or id starts with them.
///
/// The texts, `obj` and `smena` are filled by the placed part (`Cube::Svoistva`); a catalogue
/// preview sets `magaz` and `objChast`. Positions are panel positions in canvas units (x, y of
/// the widget's anchored position; z kept for the preview depth). Slot numbers are 1-based:
/// key index = `svetNum` - 1, and every edit first clamps `svetNum` to the part's key count.
/// Main thread only.

#include "creature/model/material_collection_key.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::editor {

class Cube;

class Svoictva : public engine::Component {
public:
    // ---- Statics (panel targets and the edited slot)
    /// Rest position of the body-slider panel, read when the panel starts.
    static inline glm::vec3 pos0{0.0f};
    /// Target of the panel itself.
    static inline glm::vec3 pos{500.0f, 0.0f, 0.0f};
    /// Target of the part-slider panel.
    static inline glm::vec3 posC{0.0f};
    /// Target of the body-slider panel.
    static inline glm::vec3 posSlM{0.0f};
    /// Target of the preview frame.
    /// The preview frame's x while shown: just left of the panel, between it and the body.
    static constexpr float kFrameShownX = -8.0f;
    /// The preview frame's x while hidden: past the screen's right edge, beyond the panel.
    static constexpr float kFrameHiddenX = 820.0f;
    static inline glm::vec3 panel0Pos{kFrameHiddenX, -115.0f, 0.0f};
    /// The material slot being edited, 1-based.
    static inline std::int32_t svetNum = 1;
    /// The current catalogue preview's icon offset (its part's `iconSdvig`): the preview stands
    /// `sdvigfl` x 0.045 x the canvas scale world units right of the frame's middle.
    static inline float sdvigfl = 0.0f;
    /// The scene objects "Updt", "Delete" and "Trebovania" (upgrade, delete, requirements buttons).
    static inline engine::Ref<engine::ui::RectTransform> upgt, delete_, treb;
    /// The instance.
    static inline engine::Ref<Svoictva> sv;

    // ---- Selection (set by the placed part and the catalogue preview)
    /// The selected part.
    engine::Ref<Cube> obj;
    /// The part whose texts are shown.
    engine::Ref<Cube> obj0;
    /// The selection changed: slide out and refill.
    bool smena = false;
    /// The selection is a catalogue preview.
    bool magaz = false;
    /// The texts to show: name, abilities, description, price, required level, level.
    std::string name0, sposob, opisan, cena, levelReqT, level;
    /// The preview object to show next, and the one shown.
    engine::Ref<engine::Object> objChast, objChast0;

    // ---- Scene references
    /// The text controls of the six texts.
    engine::Ref<engine::ui::Text> nameText, sposobText, opisanText, cenaText, reqLevelText, levelText;
    /// The part-slider panel, the body-slider panel and the preview frame.
    engine::Ref<engine::Object> sliders, slidersMon, toblack;
    /// The backdrop of the preview (placed behind the frame each frame).
    engine::Ref<engine::Object> black;
    /// The panel's frame image and its two sprites (red: the part cannot be bought).
    engine::Ref<engine::ui::Image> fonIm;
    engine::Sprite redRamka, normalRamka;
    /// The colour-slot buttons, one per renderer group of the part.
    std::vector<engine::Ref<engine::Object>> butt;
    /// The separator between the slot buttons, and the paste button.
    engine::Ref<engine::Object> razdel, pastButt;
    /// Rect transforms of the four moving objects (found at start).
    engine::Ref<engine::ui::RectTransform> slidersMonR, slidersR, thisR, toblackR;
    /// The scene objects "ColorsM" and "ColorsC".
    engine::Ref<engine::Object> colM, colC;
    /// The copied key (contour in stored form), empty until something is copied.
    std::optional<MaterialCollectionKey> bufferMaterial;

    // ---- Slots and keys of the selected part
    /// `svetNum` = n.
    void SmenaCveta(std::int32_t n);
    /// Texture n for the current slot, then remembers the colours.
    void SmenaMater0(std::int32_t n);
    /// Texture n (-1 read as 0) for slot y of the part and of its twin.
    void ChangeMaterialTexture(std::int32_t n, std::int32_t y);
    /// Colour of the current slot.
    void SmenaMainCveta00(Colour col);
    /// Colour of slot y: `color2` when the picker edits the second colour, else `color`.
    void SmenaMainCveta0(std::int32_t y, Colour col);
    /// Texture scale of the current slot.
    void SmenaMainScale(float s);
    float GetMainScale();
    /// Contour width of every key (stored x 0.99).
    void SmenaContur(float c);
    /// Contour of the first key with a contour, else of the last key (divided by 0.99); 0 without keys.
    float GetConture();
    /// `color2` of the current slot when i is not 0, else its `color`.
    Colour GetMainColor(std::int32_t i);
    /// Copies the current slot's key and shows the paste button.
    void CopyMaterial();
    /// Pastes the copied key into the current slot (nothing without a copy).
    void PastMaterial();
    /// Remembers the selected part's colours for its kind and catalogue id.
    void SaveMaterials();
    /// Arranges the colour-slot buttons for the selected part's renderer groups.
    void Cveta();

    /// Slides the panel out (to refill it) and hides the body's skeleton.
    void StartSlideOut();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The step of the eased motion for `frameTime` seconds: clamp(frameTime x 16, 0, 1).
    static float EaseStep(float frameTime);

private:
    /// The last refill showed a catalogue preview (which the frame holds while it lives).
    bool previewShown = false;
    /// The selected part's keys with `svetNum` clamped to them; null when no part or no keys.
    MaterialCollectionKey* CurrentKey();
    void Refill();
    void PlaceBackdrop();
    void Recolour();
};

}  // namespace vantrel::editor
