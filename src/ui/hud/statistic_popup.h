#pragma once
/// The scene's announcement pop-up of achievements and new levels: the panel "NewLevel" with
/// its text "NewLevelText". It loads the planet's achievement counters when it starts and then,
/// each frame while announcements wait, moves the panel up the screen as `Statistic` steps it:
/// each text enters low, rises and gives way to the next, and the panel hides when none is
/// left. A text too long for the panel is set smaller. Canvas units; main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vantrel {

class StatisticPopup : public engine::Component {
public:
    /// The panel and its text; looked up by name when the scene leaves them empty.
    engine::Ref<engine::ui::RectTransform> obj;
    engine::Ref<engine::ui::Text> objT;

    void OnStart() override;
    void OnFrame() override;

private:
    void FindPanel();
    /// Sets the text smaller where a long one would run past its panel.
    void FitText();

    float fullSize_ = 0.0f;  ///< the text's own size, before any fitting
};

}  // namespace vantrel
