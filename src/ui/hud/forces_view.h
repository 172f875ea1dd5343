#pragma once
/// ForcesView: the button that hides and shows the match's boosters panel (the damage and
/// resistance factors). Hidden, the panel goes to its hidden marker and shrinks to nothing, the
/// button's arrow turns over and the label offers to show the boosters; shown, the reverse. The
/// boosters start hidden until the scene shows them. The panel and its two markers share one
/// parent, so a marker's anchored position is the panel's place. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantrel {

class ForcesView : public engine::Component {
public:
    static constexpr const char* kHideKey = "Скрыть усилители";
    static constexpr const char* kShowKey = "Показать усилители";

    // ---- Set in the scene
    engine::Ref<engine::ui::RectTransform> tr;  ///< the boosters panel
    engine::Ref<engine::ui::RectTransform> trOn, trOff;
    engine::Ref<engine::ui::RectTransform> scaleObject;
    engine::Ref<engine::ui::Text> t;       ///< the button's label
    engine::Ref<engine::ui::Image> arrow;  ///< the button's arrow, turned over while hidden
    /// The button's own x (anchored), canvas units, with the boosters shown and hidden: beside
    /// the panel, and where the panel was.
    float xOn = 40.0f, xOff = 20.0f;
    /// The boosters are hidden.
    bool off = true;

    /// The button: click, then the panel comes or goes.
    void Chat();
    /// Puts the panel, arrow and label in the state `hidden` without a click.
    void Show(bool hidden);
};

}  // namespace vantrel
