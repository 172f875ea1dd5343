#pragma once
/// AbilityController: the creature's switch for one kind of fired weapon (darts, spikes,
/// discharge, poison). The weapon parts of the kind register with it when they start, and one
/// activation fires all of them at once. It enforces the reload time, drives the circular fill
/// of the ability's on-screen button, plays the ability's sound and, in a match, carries the
/// activation through the server. Activations come from the player's buttons and keys, a mob's
/// controller, a mob's answer to a hit and the server. Times are `MyTime::time` seconds.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <memory>

namespace engine {
struct AudioClip;
class Image;
}  // namespace engine

namespace vantrel {

class Specifications;

class AbilityController : public engine::Component {
public:
    /// Remote-call id of no call.
    static constexpr std::uint8_t kNoCall = 255;

    /// Reload seconds; 5 at creation, the kind's `recharge` once enabled.
    float timeReload = 5;
    std::uint8_t onFromClient = kNoCall;
    std::uint8_t onFromServer = kNoCall;
    std::uint8_t onBotFromServer = kNoCall;
    /// The button's fill image (the button is its parent object).
    engine::Ref<engine::Image> buttonImage;
    float lastTimeActiv = 0;
    engine::Ref<Specifications> spec;
    std::shared_ptr<const engine::AudioClip> audioClip;
    /// On the match's button object: it only sends requests.
    bool multiplayerObject = false;
    bool enable = false;
    /// The damage cap has been applied.
    bool intiDamage = false;

    /// The first weapon part of the kind sets the controller up.
    void Enable();
    /// Fires the ability when it has reloaded.
    void On();
    /// The creature lives and the reload is over.
    bool IsActivaliable() const;
    /// The match client's request.
    void ActiveToServerSend();
    /// The server's answer to a request.
    void CheckingOnServer();
    /// Hides the ability's button.
    void Disable();
    /// The one-off damage cap of a networked creature.
    virtual void DamageControll() = 0;

protected:
    /// Fires every registered part.
    virtual void Action() = 0;
    /// Sets the remote-call ids and the reload of the kind.
    virtual void InitialMultiplayerFunction() = 0;
};

}  // namespace vantrel
