// editor_frame_ms: a frame of the creature editor, drawn offscreen at 1280x720 with a read-back at
// the end of each frame: the real editor scene with a stored creature of 40 part instances on the
// water stage, its rings, panels and bars. editor_frame_ratio is its ratio to frame_ms_reference;
// the goal is at most 1.3.
// editor_drag_ms: one step of dragging a mirrored part along the flank, as a finger or the arrow
// keys move it: the snap rays against the body, the twin following it, and the overlap pairs of
// every part's box compared again. editor_drag_ratio is its ratio to frame_ms_reference; the goal
// is at most 0.1.
#include "designed_creature.h"
#include "figures.h"
#include "offscreen_game.h"

#include "content/scenes/editor_scene.h"
#include "creature/model/creature_record.h"
#include "editor/parts/placed_part.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/object.h"
#include "framework/scenes/scenes.h"
#include "storage/saves/creature_store.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kPlanet = 1;
constexpr int kSettleFrames = 120;  // parts load, collect their overlaps, the rings turn in
constexpr int kBatches = 12;
constexpr int kFramesPerBatch = 20;
constexpr int kPartsEach = 40;
constexpr int kDragSteps = 200;

/// The game set up in a scratch data folder, the creature stored, the editor opened on it.
class EditorFrame {
public:
    EditorFrame() {
        game.RegisterScene(MyFramework::Scene::Redactor, "Redactor", vantrel::content::BuildEditorScene);
        vantrel::SavesManager::SetPlanet0101(kPlanet);
        game.LoadScene(MyFramework::Scene::Redactor);
        game.Runtime().RunFrame();  // the stores are open once a scene has run
        vantrel::Creature creature = bench::MakeDesignedCreature(kPlanet, {kPartsEach, 0.6f, 0.9f, 0.1f, false});
        vantrel::SavesManager::SaveCreatue(creature, kPlanet);
        game.LoadScene(MyFramework::Scene::Redactor);  // again, with the creature stored
        for (int i = 0; i < kSettleFrames; ++i) Draw();
    }

    void Draw() { game.Draw(); }

    /// How many parts the editor shows on the body (main parts and twins).
    int PlacedParts() {
        int count = 0;
        if (engine::Ref<engine::Object> rod = World().Find("Rod"))
            for (engine::Object* part : rod->Children())
                if (part->ActiveInHierarchy() && part->GetComponent<vantrel::editor::Cube>()) ++count;
        return count;
    }

    /// A mirrored main part on the flank: the one the drag moves.
    vantrel::editor::Cube* FlankPart() {
        for (engine::Object* object : Everything())
            if (auto cube = object->GetComponent<vantrel::editor::Cube>(); cube && cube->glav && cube->childCube)
                return cube.TryGet();
        return nullptr;
    }

    engine::World& World() { return game.World(); }

private:
    std::vector<engine::Object*> Everything() {
        std::vector<engine::Object*> all;
        std::vector<engine::Object*> open(World().Roots().begin(), World().Roots().end());
        while (!open.empty()) {
            engine::Object* object = open.back();
            open.pop_back();
            all.push_back(object);
            for (engine::Object* child : object->Children()) open.push_back(child);
        }
        return all;
    }

    bench::OffscreenGame game{"editor"};
};

double MillisecondsPerFrame(EditorFrame& editor) {
    return bench::MillisecondsPerCall(kFramesPerBatch, [&] { editor.Draw(); });
}

}  // namespace

VANTREL_FIGURE(editor_frame_ms) {
    // The reference figure opens the offscreen window whose context this frame draws with.
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    EditorFrame editor;
    if (editor.PlacedParts() < kPartsEach) return 0.0;  // the creature did not come up whole
    std::vector<double> batches;
    for (int batch = 0; batch < kBatches; ++batch) batches.push_back(MillisecondsPerFrame(editor));
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

VANTREL_FIGURE(editor_frame_ratio) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("editor_frame_ms") / reference : 0.0;
}

VANTREL_FIGURE(editor_drag_ms) {
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    EditorFrame editor;
    vantrel::editor::Cube* part = editor.FlankPart();
    if (part == nullptr || editor.PlacedParts() < kPartsEach) return 0.0;
    // Onto the middle of the flank first, so that every step's rays meet the body.
    engine::Object& moved = part->GetObject();
    const glm::vec3 middle = editor.World().Find("Monstr")->transform.Position();
    moved.transform.SetPosition({middle.x + 0.4f, middle.y, moved.transform.Position().z});
    part->Nudge({0.0f, 0.0f});
    if (!part->installed) return 0.0;
    // Up and down the flank in small steps, as a held finger moves it between two frames.
    std::vector<double> steps;
    for (int i = 0; i < kDragSteps; ++i) {
        const float dy = (i / 20) % 2 == 0 ? -0.02f : 0.02f;
        steps.push_back(bench::MillisecondsPerCall(1, [&] {
            part->Nudge({0.0f, dy});
            engine::Physics3D::UpdateTriggers(editor.World());
        }));
    }
    if (!part->installed) return 0.0;  // the steps kept it on the body
    std::sort(steps.begin(), steps.end());
    return steps[steps.size() / 2];
}

VANTREL_FIGURE(editor_drag_ratio) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("editor_drag_ms") / reference : 0.0;
}
