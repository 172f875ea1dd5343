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
#include "engine/tasks/task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
struct AudioClip;
}  // namespace engine

namespace engine::ui {
class Image;
}  // namespace engine::ui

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
    engine::Ref<engine::ui::Image> buttonImage;
    float lastTimeActiv = 0;
    engine::Ref<Specifications> spec;
    std::shared_ptr<const engine::AudioClip> audioClip;
    /// On the match's button object: it only sends requests.
    bool multiplayerObject = false;
    bool enable = false;
    /// The damage cap has been applied.
    bool intiDamage = false;
    /// On a request sender: the same kind's controller on the local player's networked creature
    /// (set by the match when it builds that creature).
    engine::Ref<AbilityController> localController;
    /// The name of the scene object whose controllers a match's local player takes its buttons
    /// from.
    static constexpr const char* kMatchButtons = "ButtonsAction";

    /// The first weapon part of the kind sets the controller up.
    void Enable();
    /// Fires the ability when it has reloaded.
    void On();
    /// The creature lives and the reload is over.
    bool IsActivaliable() const;
    /// The creature belongs to a room server's session.
    bool RunsOnServer() const;
    /// The match client's request, for `localController` or, without one, for this controller;
    /// true when it went out.
    bool ActiveToServerSend();
    /// The server's answer to a request.
    void CheckingOnServer();
    /// Hides the ability's button.
    void Disable();
    /// Shows the ability's button and starts its fill from the last activation.
    void ShowButton();
    /// The one-off damage cap of a networked creature.
    virtual void DamageControll() = 0;
    /// The kind's name, for logs.
    virtual const char* KindName() const = 0;

    void OnCreated() override;

    /// The client's cap on effects: how many of a part's `copies` show, given the effects
    /// `shown` so far in this activation (raised by the result), the kind's `cap` and the number
    /// of the kind's `parts` on the creature. Once the parts outnumber the cap each shows one
    /// copy at most, and the parts a client only displays show none.
    static std::int32_t CountCopies(std::int32_t& shown, std::int32_t cap, std::size_t parts, std::int32_t copies,
                                    bool onlyViewOnClient);

protected:
    /// The remote-call ids of a kind: the player's request, the server's order to a player's
    /// creature, the server's order to a bot.
    struct CallIds {
        std::uint8_t fromClient;
        std::uint8_t fromServer;
        std::uint8_t botFromServer;
    };

    /// The shared part of `InitialMultiplayerFunction`: the ids for a match creature and the reload.
    void SetUpKind(CallIds ids, float recharge);
    /// The id the server sends when a request comes without `onFromServer`; `kNoCall` for none.
    virtual std::uint8_t ServerOrder() const = 0;
    /// The current process time.
    static float Now();
    /// The one-off damage cap over the parts' damage values (`damages`).
    void CapDamage(float maxDamage, const std::vector<float*>& damages);

    /// Fires every registered part.
    virtual void Action() = 0;
    /// Sets the remote-call ids and the reload of the kind.
    virtual void InitialMultiplayerFunction() = 0;

private:
    /// The button's radial fill over the reload.
    engine::Task ButtonReset();
    void StartFill();
    /// A match's local player: the button object's controller of this kind hands its button over.
    void TakeOverMatchButton();
    bool Send(std::uint8_t id, bool alsoRunHere);

    engine::TaskHandle buttonFill;
};

}  // namespace vantrel
