/*
 * Sends the player's choice of damage and resistance factor to the server and moves the matching
 * marker. The button handlers go through `localGameObject` and leave the markers alone; the static
 * setters find the selector through `localGamer` and do nothing when the scene has none. Both
 * setters share `MoveMarker`, which relies on the buttons being passed in the order 1, 2, 4, 8.
 */
#include "multiplayer/match/local_gamer.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/game_constants.h"
#include "multiplayer/match/new_monstr_control.h"

namespace vantrel::multiplayer {

using MyFramework::Network::SendFunctionType;

void LocalGamer::OnEnable() { localGamer = engine::Ref<LocalGamer>(this); }

void LocalGamer::OnDestroyed() {
    // Cleared only if it still points here: another selector may have been enabled since, and its
    // handle must survive this one's end.
    if (localGamer.TryGet() == this) localGamer = nullptr;
}

void LocalGamer::SetKoefDamage(int k) {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Without a local creature the press still sounds but nothing is sent. The factor travels as
    // one byte, so `k` must fit 0 to 255.
    if (NewMonstrControl* own = localGameObject.TryGet())
        own->SendFunction(NewMonstrControl::kSendDamageKoefFromClient, SendFunctionType::Send, {static_cast<std::uint8_t>(k)});
}

void LocalGamer::SetKoefResist(int k) {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (NewMonstrControl* own = localGameObject.TryGet())
        own->SendFunction(NewMonstrControl::kSendResistKoefFromClient, SendFunctionType::Send, {static_cast<std::uint8_t>(k)});
}

void LocalGamer::MoveMarker(engine::ui::RectTransform* marker, engine::ui::RectTransform* const (&buttons)[4], std::uint8_t k) {
    int index = -1;
    // The factors are powers of two and the buttons lie in a plain array: factor 4 gives index 2,
    // the third button. A value such as 3 returns before anything is touched.
    switch (k) {
        case 1: index = 0; break;
        case 2: index = 1; break;
        case 4: index = 2; break;
        case 8: index = 3; break;
        default: return;
    }
    if (marker == nullptr || buttons[index] == nullptr) return;
    // World positions are copied, so marker and button need not share a parent.
    marker->GetObject().transform.SetPosition(buttons[index]->GetObject().transform.Position());
}

void LocalGamer::SetKoefDamageS(std::uint8_t k) {
    LocalGamer* selector = localGamer.TryGet();
    if (selector == nullptr) return;
    engine::ui::RectTransform* const buttons[4] = {selector->d1.TryGet(), selector->d2.TryGet(), selector->d4.TryGet(),
                                                   selector->d8.TryGet()};
    MoveMarker(selector->activeAmage1.TryGet(), buttons, k);
}

void LocalGamer::SetKoefResistS(std::uint8_t k) {
    LocalGamer* selector = localGamer.TryGet();
    if (selector == nullptr) return;
    engine::ui::RectTransform* const buttons[4] = {selector->r1.TryGet(), selector->r2.TryGet(), selector->r4.TryGet(),
                                                   selector->r8.TryGet()};
    MoveMarker(selector->activeAmage2.TryGet(), buttons, k);
}

}  // namespace vantrel::multiplayer
