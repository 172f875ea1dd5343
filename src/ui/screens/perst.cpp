#include "ui/screens/perst.h"

#include "creature/combat/specifications.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/game_constants.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "ui/screens/pause.h"
#include "world/spawn/respaun.h"

namespace vantrel::screens {

using MyFramework::Scene;
using MyFramework::Scenes;

void Perst::Show() {
    GetObject().SetActive(true);
    GetWorld().Time().SetTimeScale(0.0);
}

void Perst::Skip() {
    MyFramework::GameConstants::PlayPressButtonSound();
    GetObject().SetActive(false);
    GetWorld().Time().SetTimeScale(1.0);
}

void Perst::Go() {
    MyFramework::GameConstants::PlayPressButtonSound();
    GetWorld().Time().SetTimeScale(1.0);
    Scenes::LoadSceneAsync(Scene::Universe, true);
}

void GrowthPrompt::OnFrame() {
    if (offered) return;
    const Specifications* creature = Respaun::gamerSpecification.TryGet();
    if (!creature) return;
    if (startLevel < 0) {
        startLevel = creature->level;
        return;
    }
    if (creature->level <= startLevel) return;
    // An outgrown planet is already reloading, and a player leaving for the editor has chosen.
    if (Scenes::Loading() || Respaun::sceneOff) {
        offered = true;
        return;
    }
    // An open box or pause menu keeps the screen; the prompt waits for it to close.
    if (MyFramework::ScreenMessage::obj) return;
    if (const Pause* pause = Pause::pause.TryGet(); pause && pause->open) return;
    offered = true;
    if (Perst* shown = prompt.TryGet()) shown->Show();
}

}  // namespace vantrel::screens
