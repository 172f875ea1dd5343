/*
 * Keeps the HUD's ability buttons tied to the creature being played and turns presses into calls
 * on that creature's controllers. Each frame finds the creature, rebinds the buttons if it changed
 * and shows newly enabled kinds before reading keys, so a key never reaches the previous creature.
 * Keys and buttons meet in `Fire`, which chooses between firing at once and asking the server.
 */
#include "creature/parts/ability_input.h"

#include "creature/combat/specifications.h"
#include "creature/parts/ability_controller.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/input/joy.h"

namespace vantrel {
namespace {

constexpr const char* kPlayerCreature = "Monstr";

}  // namespace

void AbilityInput::OnStart() {
    using Fire = void (AbilityInput::*)();
    // The order must match `Kind`, since the same index picks the button; a swapped entry would
    // make a button fire another kind.
    constexpr std::array<Fire, kKinds> presses{&AbilityInput::FireDart, &AbilityInput::FireDischarge, &AbilityInput::FireSpike,
                                               &AbilityInput::FirePoison};
    engine::Ref<AbilityInput> self(this);
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        if (buttons[kind]) buttons[kind]->AddListener(engine::Callback<>(self, presses[kind]));
}

void AbilityInput::OnFrame() {
    FindCreature();
    if (creature != bound) Bind();
    ShowEnabled();
    // In a match the player's creature reads the keys itself and asks the server.
    if (const Specifications* player = creature.TryGet(); player != nullptr && player->multiplayer) return;
    using MyFramework::Joy;
    // The tests are independent, so several keys held in one frame fire several kinds.
    if (Joy::A) Fire(Dart);
    if (Joy::X) Fire(Discharge);
    if (Joy::B) Fire(Spike);
    if (Joy::Y) Fire(Poison);
}

void AbilityInput::FindCreature() {
    if (creature) return;
    // The registered player creature takes precedence over the search by name. If neither exists,
    // `creature` stays empty and the next frame tries again.
    engine::Ref<engine::Object> player = Specifications::gamerM;
    if (!player) player = GetWorld().Find(kPlayerCreature);
    if (player) creature = player->GetComponent<Specifications>();
}

AbilityController* AbilityInput::ControllerOf(Kind kind) const {
    Specifications* player = creature.TryGet();
    if (!player) return nullptr;
    switch (kind) {
        case Dart: return player->dartController.TryGet();
        case Discharge: return player->electricalDischargeController.TryGet();
        case Spike: return player->shipController.TryGet();
        case Poison: return player->poisonController.TryGet();
        default: return nullptr;
    }
}

void AbilityInput::Bind() {
    bound = creature;
    // Clearing the flags makes `ShowEnabled`, which runs right after this in the same frame, show
    // the new creature's enabled kinds and restart their fills.
    shown.fill(false);
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        AbilityController* controller = ControllerOf(Kind(kind));
        if (controller) controller->buttonImage = fills[kind];
        // Hidden until a part of the kind enables its controller.
        if (buttons[kind] && (!controller || !controller->enable)) buttons[kind]->GetObject().SetActive(false);
    }
}

void AbilityInput::ShowEnabled() {
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        // Parts may enable their controller well after `Bind`, hence the check each frame. The
        // flag stops `ShowButton` from restarting the fill every time.
        if (shown[kind]) continue;
        AbilityController* controller = ControllerOf(Kind(kind));
        if (!controller || !controller->enable) continue;
        controller->buttonImage = fills[kind];
        controller->ShowButton();
        shown[kind] = true;
    }
}

void AbilityInput::Fire(Kind kind) {
    // A button can be pressed before the first `OnFrame` has looked for the creature, so the
    // search is repeated here.
    FindCreature();
    AbilityController* controller = ControllerOf(kind);
    if (controller == nullptr) return;
    // A match's ability only asks the server; it fires when the server's order comes back.
    if (controller->spec && controller->spec->multiplayer) {
        controller->ActiveToServerSend();
        return;
    }
    controller->On();
}

}  // namespace vantrel
