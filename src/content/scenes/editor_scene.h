#pragma once
/// The creature editor (build index 3): the edited planet's creature large on the water stage,
/// its placed parts under the rod "Rod", the body objects "Monstr0" and "Monstr", the main camera
/// with the pointer pick and the part registry, the level, experience and DNA read-outs ("Level",
/// "LevelObj", "DNK"), the Save button ("SaveButton": saves, then plays) and the back button
/// ("BackButton": to the universe). Opening it ends the measure of a planet visit.
///
/// The editor's panels, rings and dialogs are placed by their own builders
/// (`content::editor::Build...`), each handed the scene's `EditorRefs`. Main thread only.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace vantrel {
class ChastiTelaScene;
}

namespace vantrel::editor {
class Spauwn;
class AllObjects;
class MouseButton;
}  // namespace vantrel::editor

namespace vantrel::content {

namespace editor {

/// The objects of the editor scene that the editor's builders hang their widgets and components
/// on. The scene makes them before it calls any builder.
struct EditorRefs {
    /// The main camera: carries `MouseButton`, `AllObjects` and the panels' controllers.
    engine::Ref<engine::Object> camera;
    /// The screen canvas (scaled from 1280 x 720) the widgets go under.
    engine::Ref<engine::Object> canvas;
    /// "Monstr0": the body object with the set-up `Spauwn` and the body shaper.
    engine::Ref<engine::Object> monstr0;
    /// "Monstr": the body mesh with its deformer.
    engine::Ref<engine::Object> monstr;
    /// The parent of every placed part.
    engine::Ref<engine::Object> rod;
    /// The scene's part catalogue ("ChastiTela").
    engine::Ref<ChastiTelaScene> chasti;
    engine::Ref<vantrel::editor::Spauwn> spauwn;
    engine::Ref<vantrel::editor::AllObjects> allObjects;
    engine::Ref<vantrel::editor::MouseButton> mouseButton;
};

}  // namespace editor

void BuildEditorScene(engine::World& world);

}  // namespace vantrel::content
