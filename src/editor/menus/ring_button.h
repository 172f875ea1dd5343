#pragma once
/// ButtonObj ("button object"): one round button of a part ring or a texture ring. A part button
/// shows a small animated model of its catalogue entry; a texture swatch shows a spinning ball in
/// one skin texture. A tap on a part button builds that part's catalogue preview in the part panel
/// (`MonstrChange::Button`); a tap on a swatch changes the body's texture or the selected part's
/// current colour slot. The selection frame "Plashka" moves to the button last tapped.
///
/// The model hangs under the button's widget: `WidgetModel` (menus/widget_model.h) keeps it in
/// front of the widget on the editor's camera-space canvas. Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/parts/visible_control.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

namespace vantrel {
class ChastiTelaScene;
}

namespace vantrel::editor {

class ButtonObj : public engine::Component, public IVisibleControl {
public:
    static constexpr const char* kFrameName = "Plashka";
    static constexpr const char* kPreviewName = "111";
    /// Degrees a second a swatch turns about y.
    static constexpr float kSwatchTurnSpeed = 20.0f;

    /// The selection frame "Plashka" (found once by the first part button).
    static inline engine::Ref<engine::Object> plashka;

    /// Catalogue index (part button) or material index (swatch).
    std::int32_t num = 0;
    /// A texture swatch.
    bool cvet = false;
    /// A swatch of part textures (else of body textures).
    bool bChasti = false;
    /// A part button whose model stands still in mid-pose, placed at `d`.
    bool unical = false;
    /// Swatch template (swatches).
    engine::Ref<engine::Object> obj0;
    /// The model or swatch shown in the button.
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::Object> trans;
    engine::Ref<engine::Object> transObj;
    /// Scale given to the model, in canvas units (x 0 keeps the template's).
    glm::vec3 sc{0, 0, 0};
    /// Local position of the model (swatches and still models), canvas units.
    glm::vec3 d{0, 0, 0};
    /// Euler angles of the spinning swatch.
    glm::vec3 ugl{0, 0, 0};
    /// Shader picked for a swatch by its ring (not used further).
    std::shared_ptr<engine::Shader> sh;
    /// The catalogue ("ChastiTela") and the part panel ("PanelChar"), found at start.
    engine::Ref<ChastiTelaScene> chasti;
    engine::Ref<engine::Object> sv;
    /// Own material cache; cleared when the button goes.
    MaterialCache materialCache;
    // Work values.
    engine::Ref<engine::ui::RectTransform> rect;
    glm::vec3 pos{0, 0, 0};
    glm::vec3 rot{0, 0, 0};

    /// Part button tap. By the keys, a second press on the button whose part the panel
    /// previews takes that part onto the body (see TakeShownPart).
    void Button();
    /// Body texture swatch tap.
    void MonstrButt();
    /// Part texture swatch tap.
    void CvetButton();
    /// Start or stop the per-frame turn (the swatch's visibility watcher calls these).
    void Visible() override;
    void Invisible() override;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void StartPartButton();
    void StartSwatch();
    /// Makes the part the panel previews, when it is this button's, and drops it on the body's
    /// flank, selected for the arrow keys; false when the panel shows another part or none.
    bool TakeShownPart();
    void FrameToThis();
    bool turning = true;
};

}  // namespace vantrel::editor
