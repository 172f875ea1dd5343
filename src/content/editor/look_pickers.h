#pragma once
/// The editor's two colour pickers (body and part) on its canvas, each with its hue strip,
/// square, channel fields, slot buttons and sliders, and the transition that slides them in
/// (`ChooseColorPerehod` on the canvas object "Canvas").

#include "editor/body/colour_picker.h"
#include "editor/menus/colour_transition.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

#include <array>

namespace vantrel::content::editor {

struct ColourPickers {
    engine::Ref<vantrel::editor::ColorGenerator> body;
    engine::Ref<vantrel::editor::ColorGenerator> part;
    engine::Ref<vantrel::editor::ChooseColorPerehod> transition;
    /// The body picker's slot buttons: main, second, contour.
    std::array<engine::Ref<engine::ui::Button>, 3> bodySlots;
    /// The part picker's slot buttons: first, second.
    std::array<engine::Ref<engine::ui::Button>, 2> partSlots;
};

/// `canvas` is the editor's canvas object "Canvas"; `camera` the main camera; `stats` the two
/// stats objects the transition slides aside (either may be empty).
ColourPickers BuildColourPickers(engine::Object& canvas, const engine::Ref<engine::Object>& camera,
                                 std::array<engine::Ref<engine::Object>, 2> stats);

}  // namespace vantrel::content::editor
