#pragma once
/// Spawn ("spawn"): the catalogue preview of a part shown beside the body in the part panel.
/// Pressing it creates the real part: a new placed part (`Cube`) under the body object
/// "Monstr0", unbought, mirrored and already dragged by the finger that pressed it. Before that
/// it enforces the limit of 255 live parts, removes (and refunds) a part created earlier that was
/// never placed and bought, and marks the panel red when the price or the creature level is
/// missing. The preview itself is built by the catalogue ring, which sets `obj`.
///
/// `Nedost` shows a short-balance text in the notice `no0`/`noi1` (built by
/// content::editor::BuildShortBalanceNotice); the upgrade dialog uses it too. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>

namespace vantrel::editor {

class Cube;

class Spawn : public engine::Component {
public:
    /// Most live parts a creature may have (255 fit, not 256).
    static constexpr std::size_t kMaxParts = 255;

    /// The catalogue template of the part (an inactive object with a `Cube`).
    engine::Ref<engine::Object> obj;
    /// Creature level the part requires (copied from the template).
    std::int32_t MonstrLevel = 0;
    /// The planet being edited, read when the preview starts.
    std::int32_t planet = 0;
    /// The body object "Monstr0", parent of placed parts.
    engine::Ref<engine::Object> rod;
    /// The short-balance notice: its text and its image.
    static engine::Ref<engine::ui::Text> no0;
    static engine::Ref<engine::ui::Image> noi1;

    void OnStart() override;
    void OnFrame() override;

    /// Creates the part from the template (what a press on the preview does); returns it, or
    /// null when the part limit stopped it.
    Cube* Press();
    /// Shows `st` in the short-balance notice at full opacity.
    static void Nedost(const std::string& st);
};

}  // namespace vantrel::editor
