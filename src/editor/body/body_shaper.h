#pragma once
/// MonstrChange ("creature change"): the editor's body shaper, on the scene object "Monstr0" (the
/// root of the edited creature). It holds the body's shape (a length and six segment widths),
/// drives the body deformer of "Monstr" (`NewBehaviourScript1`) from them, shows the segment
/// handles by which the player picks a segment, and keeps the body's appearance key, from which
/// the body material is built. It also builds the catalogue preview of a part ring button.
///
/// Lengths are the deformer's body length (0.2..1.0); widths are factors (0.5..1.5, 1 = as
/// modelled); slider values are 0..255. The statics carry the last edited body from one editor
/// visit to the next until the editor set-up loads the next body. Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/model/material_collection_key.h"
#include "creature/scene/body_deformer.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {
class ChastiTelaScene;
}

namespace vantrel::editor {

/// Number: marks one segment handle; `trans` is what moves to show or hide it.
class Number : public engine::Component {
public:
    engine::Ref<engine::Object> trans;
};

/// Skelet ("skeleton"): lists the objects of the skeleton overlay; it has no behaviour.
class Skelet : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> skelet;
};

/// The body key before any body is loaded: texture 0, green, scale 1, no decal or contour,
/// length 0.5.
inline MaterialCollectionKey InitialBodyMaterial() {
    const Colour green{0, 1, 0, 1};
    return MaterialCollectionKey(0, green, green, green, 1, false, 0, 0.5f, green, 0, false);
}

class MonstrChange : public engine::Component {
public:
    static constexpr const char* kObjectName = "Monstr0";
    static constexpr const char* kBodyObjectName = "Monstr";
    static constexpr int kSegments = 6;
    /// The segment selected by a tap on the body.
    static constexpr int kBodyTapSegment = 4;
    /// Handles 0..3 hide below these lengths (handles 4 and 5 always show).
    static constexpr std::array<float, 4> kHandleHiddenBelow{0.88f, 0.72f, 0.54f, 0.26f};
    static constexpr std::array<float, 4> kHandleShownY{2.5f, 1.5f, 0.5f, -0.5f};
    static constexpr float kHandleHiddenY = 2.5f;
    static constexpr float kHandleHiddenX = 10000.0f;
    /// The width slider's rest position (width exactly 1).
    static constexpr float kWidthSliderRest = 127.5f;

    // ---- Statics (process-wide)
    /// Target body length, 0.2..1.0.
    static inline float dl = 0;
    /// Displayed length; follows `dl`.
    static inline float dl0 = 0;
    /// Length last applied to the mesh (what saving writes).
    static inline float nowLengthCreature = 0;
    /// The body's appearance key.
    static inline MaterialCollectionKey material = InitialBodyMaterial();
    /// Body texture index.
    static inline std::int32_t numMater = 0;
    /// Colour slot the colour picker edits: 0 main, 1 second, -1 contour.
    static inline std::int32_t colorNum = 0;
    /// Body main and second colour.
    static inline Colour Color1{0, 0, 0, 0};
    static inline Colour Color2{0, 0, 0, 0};
    /// Body texture scale.
    static inline float Scale = 1;
    /// Body alpha.
    static inline float Alpha = 0;
    /// The shape changed within the last seven frames (placed parts wait for it to settle).
    static inline bool teloChange = false;
    /// The instance.
    static inline engine::Ref<MonstrChange> monstrChange;

    // ---- Scene-set references
    /// The body object whose renderer shows the body material.
    engine::Ref<engine::Object> o;
    /// The part-properties panel ("PanelChar"; `sv0` is found when the object starts).
    engine::Ref<engine::Object> sv;
    engine::Ref<engine::Object> sv0;
    /// The part catalogue (the texture operation reads `chasti`, the others `chastiTela`).
    engine::Ref<ChastiTelaScene> chasti;
    engine::Ref<ChastiTelaScene> chastiTela;
    /// The deformer of "Monstr" (found when the object starts).
    engine::Ref<NewBehaviourScript1> nbs;
    /// Target and displayed widths of the six segments.
    std::array<float, 6> r{1, 1, 1, 1, 1, 1};
    std::array<float, 6> r0{1, 1, 1, 1, 1, 1};
    /// The six segment handle objects and their `Number` components (filled at start).
    std::array<engine::Ref<engine::Object>, 6> sk;
    std::array<engine::Ref<Number>, 6> skNum;
    /// Skeleton overlay root and its renderers.
    engine::Ref<engine::Object> skelet;
    std::vector<engine::Ref<engine::RendererComponent>> skelets;
    /// The body's mesh collider (layer 8).
    engine::Ref<engine::Collider> creatureCollider;
    /// Selected segment.
    std::int32_t numSk = kBodyTapSegment;
    // Work values.
    float skY = 0, rB = 0, rr = 0, j = 0, j0 = 0;
    bool init = false, init2 = false, change = false, change0 = false;
    /// Frames since the last shape change while `teloChange` is set.
    std::int32_t teloChangeTemp = 0;
    /// Set while the segment selection moves the width slider: the collider stays as it is.
    bool skipColliderControll = false;
    /// The mirror toggle of the part panel.
    engine::Ref<engine::ui::Toggle> mirrorPart;
    /// The DNA-sync button; the editor set-up shows it only where the sync applies.
    engine::Ref<engine::Object> syncDNACreatureButton;
    /// A shape record made with the object (nothing reads it).
    CreatureTeloData lastData;
    /// The body's own material cache; cleared when the object goes.
    MaterialCache materialCache;
    /// The drag handle of the selected part.
    engine::Ref<engine::ui::RectTransform> helperIcon;
    engine::Ref<engine::ui::RectTransform> helperArrow;
    engine::Ref<engine::ui::RectTransform> helper;
    glm::vec3 helperStartPosition{0, 0, 0};
    float startMag = 0;
    /// True while the drag handle is held (the placed part reads it).
    bool helperActive = false;

    // ---- Handlers bound in the scene
    /// Length slider (0..255).
    void Dlina(float value);
    /// Width slider of the selected segment (0..255).
    void Shirina(float value);
    /// Mirror toggle of the part panel.
    void ChangeHasMirror();
    void DragHelper() {}
    void DragHelperTouch();
    void DragHelperTouchUp();

    // ---- Called by other editor code
    /// A tap on the body: selects segment 4, shows the skeleton and slides the body sliders in.
    void ClickOnMonstr();
    /// What a tap on the body shows, without opening the parameter tab (the body tab's "Длина"
    /// button, which opens the tab itself, calls this too).
    void ShowBodyParameters();
    /// Shows or hides the skeleton; the body collider runs exactly while it is hidden.
    void ViewSkelet(bool view);
    /// Selects segment i.
    void OnSkelet(std::int32_t i, CreatureTeloData& creatureTeloData, bool skipClick);
    /// Before a body is loaded: skeleton hidden, the mesh rebuilt on the next frames.
    void Reset();
    /// Applies length a to the mesh and places the handles.
    void DlinaChange(float a, CreatureTeloData& creatureTeloData);
    /// Body texture n.
    void SmenaMateriala(std::int32_t n);
    void ChangeScale(float scale);
    void ChangeAlpha(float alpha);
    /// Colour of the slot `colorNum`.
    void ChangeColor(Colour col);
    /// Builds the catalogue preview of catalogue index id in the part panel.
    void Button(std::int32_t id);
    /// Width i or the length still settling (difference above 0.01).
    bool Proverka(std::int32_t i) const;
    /// The frame step after all other work (the editor set-up runs it twice after loading).
    void LateStep(CreatureTeloData& creatureTeloData);

    void OnCreated() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void Transformation(CreatureTeloData& creatureTeloData);
    void Transformation2(CreatureTeloData& creatureTeloData);
    void Dlina0();
    void Shirina0(std::int32_t i, CreatureTeloData& creatureTeloData);
    void RebuildMaterial();
    void RecolourParts();
    void ShowBodySwatches();
    void SwitchColliderOn();
    /// The segment handle picked (or -1).
    std::int32_t Skel(const engine::Object& picked) const;
};

}  // namespace vantrel::editor
