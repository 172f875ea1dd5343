#pragma once
/// The editor's value column: the seven statistic bars (health, speed, attack, electric, darts,
/// spikes, poison), the level text "Level", the experience bar "LevelObj", the free DNA "DNK",
/// the DNA button and the DNA-transfer panel (the
/// account's DNA points and the buttons that move them into the creature). Bars are
/// `RamVelichina`; the transfer is the part-panel controller's (`CubeC`). Main thread only.

#include "editor/panels/part_panel_controller.h"
#include "editor/panels/value_bar.h"
#include "engine/scene/object.h"

#include <array>

namespace vantrel::content::editor {

/// The bars `BuildValueBars` made, in the order the editor set-up names them.
struct ValueBars {
    engine::Ref<vantrel::editor::RamVelichina> hpValue, speedValue, attackValue, electroValue, dartValue, shipValue, poisonValue;
    /// The experience bar ("LevelObj").
    engine::Ref<vantrel::editor::RamVelichina> levelObj;
    /// The column that holds them (hidden while the transfer panel is open).
    engine::Ref<engine::Object> column;
    /// The multiplayer editor's DNA-sync button beside the free DNA, hidden until the editor's
    /// set-up shows it; the scene binds its press.
    engine::Ref<engine::Object> syncDna;
};

/// The DNA points each transfer button moves.
inline constexpr std::array<int, 3> kTransferAmounts{10, 50, 100};

/// Builds the value column on `canvas` and the transfer panel, wired to `controller`.
ValueBars BuildValueBars(engine::Object& canvas, vantrel::editor::CubeC& controller);

}  // namespace vantrel::content::editor
