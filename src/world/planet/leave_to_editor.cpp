#include "world/planet/leave_to_editor.h"

#include "creature/combat/mob_generator.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "world/spawn/respaun.h"

namespace vantrel {
namespace {

/// The spawner of the scene being left, found by name when the editor has loaded.
void OfferBonus() {
    engine::Ref<engine::Object> spawner = engine::Runtime::Current().GetWorld().Find(GenerationMobs::kObjectName);
    Respaun* respaun = spawner ? spawner->GetComponent<Respaun>().TryGet() : nullptr;
    if (respaun) {
        respaun->GetBonus();
        return;
    }
    MyFramework::Scenes::SetSceneAsyncActivate();  // no spawner: nothing to offer, the editor opens
}

}  // namespace

void LeaveToEditor::ToEditor() {
    if (MyFramework::Scenes::Loading()) return;
    MyFramework::GameConstants::PlayPressButtonSound();
    Respaun::sceneOff = true;
    MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::Redactor, false, OfferBonus);
    GetWorld().Time().SetTimeScale(1.0);
}

}  // namespace vantrel
