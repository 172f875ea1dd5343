// The keyboard for the selected part.

#include "editor/parts/part_keys.h"

#include "editor/panels/part_properties_panel.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/part_upgrades.h"
#include "editor/parts/placed_part.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/scene/world.h"

#include <array>

namespace vantrel::editor {

namespace {

/// After holding an arrow this long the part keeps moving, at `kHeldSpeed` world units a second.
constexpr double kRepeatAfter = 0.35;
constexpr float kHeldSpeed = 1.2f;

struct Arrow {
    const char* key;
    glm::vec2 direction;
};
constexpr std::array<Arrow, 4> kArrows{{{"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}}};

// Gives null when the panel is gone, when its magaz flag is set or when its obj no longer refers
// to a live part, so OnFrame handles all three as nothing selected.
Cube* SelectedPart() {
    Svoictva* panel = Svoictva::sv.TryGet();
    if (panel == nullptr || panel->magaz) return nullptr;
    return panel->obj.TryGet();
}

}  // namespace

void PartKeys::OnFrame() {
    engine::InputSystem* system = engine::InputSystem::Current();
    if (system == nullptr) return;
    const engine::InputState& input = system->State();
    Cube* part = SelectedPart();
    if (part == nullptr || EditorLinks::Typing()) {
        moving = false;
        return;
    }
    if (input.KeyDown(engine::KeyFromName("delete")) && updt) {
        updt->Delete0();
        return;
    }
    if (EditorLinks::ArrowsTaken()) return;
    glm::vec2 press{0, 0};
    glm::vec2 held{0, 0};
    // Opposite arrows cancel: left and right together sum to (0, 0), which the branches below take
    // as no arrow at all, so pressing the second one ends the move.
    for (const Arrow& arrow : kArrows) {
        const engine::KeyCode code = engine::KeyFromName(arrow.key);
        if (input.KeyDown(code)) press += arrow.direction;
        if (input.KeyHeld(code)) held += arrow.direction;
    }
    const double now = GetWorld().Time().UnscaledTime();
    // A second arrow pressed during a move steps the part again but leaves heldSince alone, so the
    // repeat delay is not waited out twice.
    if (press != glm::vec2(0, 0)) {
        if (!moving) heldSince = now;
        moving = true;
        part->Nudge(press * kStep);
    } else if (held != glm::vec2(0, 0) && moving) {
        // Unscaled time keeps the speed independent of the game's time scale: a frame of 1/60 s
        // moves the part 1.2 / 60 = 0.02 units.
        if (now - heldSince > kRepeatAfter) part->Nudge(held * kHeldSpeed * float(GetWorld().Time().UnscaledDeltaTime()));
    } else if (moving) {
        moving = false;
        part->EndNudge();
    }
}

}  // namespace vantrel::editor
