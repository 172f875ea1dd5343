#pragma once
/// ShowSave (saves panel toggle): opens and closes the panel of creatures saved on planets,
/// sliding it in from the screen's left edge and out again. `Butt` is its button's handler;
/// each call flips the panel. Canvas units, seconds. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>

namespace vantrel {

class ShowSave : public engine::Component {
public:
    /// The panel that slides.
    engine::Ref<engine::ui::RectTransform> panel;
    /// Where the panel stands open and closed (its anchored position).
    glm::vec2 openAt{0.0f}, closedAt{0.0f};
    bool open = false;
    static constexpr float kRate = 9.0f;

    void OnStart() override;
    void OnFrame() override;
    /// Flips the panel.
    void Butt();
};

}  // namespace vantrel
