/*
 * Gates every activation of one weapon kind by a reload counted from `lastTimeActiv`. In local
 * play `On` tests the reload, stamps the time, starts the button's fill, plays the sound and calls
 * the kind's `Action`. In a match a request leaves through `ActiveToServerSend`,
 * `CheckingOnServer` tests the reload and sends the order, and `On` on the client then fires
 * without testing it again. `Enable` has to come first, since `On` does nothing until it has run.
 */
#include "creature/parts/ability_controller.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_sounds.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "framework/core/my_time.h"
#include "net/objects/network_object.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"

#include <algorithm>
#include <typeinfo>

namespace vantrel {

float AbilityController::Now() { return MyFramework::MyTime::time.load(); }

void AbilityController::OnCreated() {
    buttonFill = {};  // a copy of a live creature starts without the original's fill
}

void AbilityController::Enable() {
    if (enable) return;
    // A controller on a match's button object skips this set-up: its requests use the reload and
    // ids of `localController`.
    if (!multiplayerObject) {
        lastTimeActiv = Now();  // a fresh ability starts reloading
        InitialMultiplayerFunction();
    }
    // A creature that fits neither branch gets no button here; `AbilityInput` polls `enable` and
    // shows the button for the creature it drives.
    if (Specifications* creature = spec.TryGet()) {
        if (creature->multiplayer && creature->isLocalPlayer) {
            TakeOverMatchButton();
        } else if (creature->isMonstr) {
            ShowButton();
        }
    }
    enable = true;
}

void AbilityController::SetUpKind(CallIds ids, float recharge) {
    // Outside a match the ids stay `kNoCall`, which `Send` refuses, so local play sends nothing.
    // The reload below is set in either case.
    if (Specifications* creature = spec.TryGet(); creature && creature->multiplayer) {
        if (creature->multiplayerBot) {
            onBotFromServer = ids.botFromServer;
        } else {
            onFromClient = ids.fromClient;
            onFromServer = ids.fromServer;
        }
    }
    timeReload = recharge;
}

void AbilityController::TakeOverMatchButton() {
    engine::Ref<engine::Object> buttons = GetWorld().Find(kMatchButtons);
    if (!buttons) {
        platform::LogWarning("abilities", std::string("no \"") + kMatchButtons + "\" for the " + KindName() + " button");
        return;
    }
    for (auto& found : buttons->GetComponents<AbilityController>()) {
        AbilityController& controller = *found;
        // The exact runtime type is compared, so a kind takes over only the button of its own
        // class, not one of a base or derived class.
        if (typeid(controller) != typeid(*this)) continue;
        // The image must be copied before `ShowButton`, which returns at once without one.
        buttonImage = controller.buttonImage;
        controller.localController = engine::Ref<AbilityController>(this);
        controller.Enable();
        ShowButton();
        return;
    }
}

void AbilityController::ShowButton() {
    if (!buttonImage) return;
    if (engine::Object* button = buttonImage->GetObject().Parent()) button->SetActive(true);
    StartFill();
}

void AbilityController::Disable() {
    if (!buttonImage) return;
    if (engine::Object* button = buttonImage->GetObject().Parent()) button->SetActive(false);
}

bool AbilityController::IsActivaliable() const {
    const Specifications* creature = spec.TryGet();
    // The comparison is strict: activated at 10 with a reload of 5, the ability is still refused
    // at exactly 15 and ready just after. `On` and `CheckingOnServer` keep the same boundary.
    return creature && creature->isAlive() && lastTimeActiv + timeReload < Now();
}

void AbilityController::On() {
    if (!enable) return;
    if (multiplayerObject) {
        ActiveToServerSend();
        return;
    }
    Specifications* creature = spec.TryGet();
    if (!creature || creature->isDead()) return;
    // A match creature on a client fires whenever the server orders; the server keeps its reload.
    const bool onServer = RunsOnServer();
    // The server has already tested the reload for an ordered shot. Arrival times vary, so a
    // second test against the client's own stamp could drop an accepted order.
    const bool ordered = (creature->multiplayer || creature->multiplayerBot) && !onServer;
    if (!ordered && lastTimeActiv + timeReload >= Now()) return;
    lastTimeActiv = Now();
    if ((creature->isMonstr || creature->isLocalPlayer) && buttonImage) {
        StartFill();
    } else if (!creature->multiplayer && !creature->visible) {
        return;  // an unseen mob's reload restarts, but nothing fires
    }
    if (audioClip && creature->audioManager) creature->audioManager->Play(audioClip);
    Action();
    // A room server's bot shows its shot on every client.
    if (onServer && creature->multiplayerBot) Send(onBotFromServer, false);
}

bool AbilityController::RunsOnServer() const {
    const Specifications* creature = spec.TryGet();
    if (!creature) return false;
    auto network = creature->GetObject().GetComponent<MyFramework::Network::NetworkObject>();
    return network && network->network != nullptr && network->network->ServerRole();
}

void AbilityController::StartFill() {
    // The earlier task is stopped first, so that two fills never write to the same image in turn.
    buttonFill.Stop();
    if (buttonImage) buttonFill = StartTask(ButtonReset());
}

engine::Task AbilityController::ButtonReset() {
    co_await engine::NextFrame();
    // Two seconds into a five-second reload the fill is 0.4. The image is tested again after each
    // wait because it can disappear while the task is suspended. A reload of 0 never enters the
    // loop, so there is no division by zero.
    while (buttonImage && Now() - lastTimeActiv < timeReload) {
        buttonImage->fillAmount = (Now() - lastTimeActiv) / timeReload;
        co_await engine::NextFrame();
    }
    if (buttonImage) buttonImage->fillAmount = 1.0f;  // ready: the button shows full
}

bool AbilityController::ActiveToServerSend() {
    // The scene's button controller asks for the creature's one it stands for; the creature's
    // own controller (the match's buttons and keys reach it directly) asks for itself.
    AbilityController* own = localController ? localController.TryGet() : this;
    if (!own || !own->IsActivaliable()) return false;
    // The ids come from `own`, because `Enable` does not set up the ids of a button object's
    // controller.
    return own->Send(own->onFromClient, false);
}

void AbilityController::CheckingOnServer() {
    if (lastTimeActiv + timeReload >= Now()) return;
    if (onFromServer != kNoCall) {
        // The reload is not stamped before this call: an `On` that it runs here tests the reload
        // itself and would refuse to fire after a fresh stamp.
        Send(onFromServer, true);
        return;
    }
    lastTimeActiv = Now();
    if (const std::uint8_t order = ServerOrder(); order != kNoCall) Send(order, false);
}

bool AbilityController::Send(std::uint8_t id, bool alsoRunHere) {
    if (id == kNoCall || !spec) return false;
    auto network = spec->GetObject().GetComponent<MyFramework::Network::NetworkObject>();
    if (!network) {
        platform::LogWarning("abilities",
                             std::string("the ") + KindName() + " of a creature without a network object sends nothing");
        return false;
    }
    using MyFramework::Network::SendFunctionType;
    return network->SendFunction(id, alsoRunHere ? SendFunctionType::SendAndRun : SendFunctionType::Send, {}) != nullptr;
}

// With a cap of 4 and three parts of three copies each, the parts show 3, 1 and 0. With six parts
// the kind is crowded, so the first four show one each and the last two none. Parts equal to the
// cap do not count as crowded. `shown` must carry over from part to part within one activation.
std::int32_t AbilityController::CountCopies(std::int32_t& shown, std::int32_t cap, std::size_t parts, std::int32_t copies,
                                            bool onlyViewOnClient) {
    const bool crowded = parts > std::size_t(std::max(cap, 0));
    std::int32_t counted = 0;
    for (std::int32_t i = 0; i < copies; ++i) {
        if (shown >= cap) break;
        if (i > 0 && crowded) break;
        if (crowded && onlyViewOnClient) break;
        ++shown;
        ++counted;
    }
    return counted;
}

// The values are scaled in place through their pointers, keeping their proportions: 30 and 50
// under a cap of 40 become 15 and 25. The flag is set even when nothing was scaled, and it is not
// read here, so preventing a second pass is up to the caller.
void AbilityController::CapDamage(float maxDamage, const std::vector<float*>& damages) {
    float sum = 0.0f;
    for (const float* value : damages) sum += *value;
    if (sum > maxDamage) {
        const float factor = maxDamage / sum;
        for (float* value : damages) *value *= factor;
    }
    intiDamage = true;
}

}  // namespace vantrel
