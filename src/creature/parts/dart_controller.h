#pragma once
/// DartController: the creature's switch for its dart launchers. One activation launches a dart
/// from every launcher (in a match a client's launchers only play their clips: the room server
/// launches the darts through `launchOnServer`, and its darts fly on every screen);
/// the launchers show their reload on their clip, which goes on `timeReload` - 1 s after it
/// paused. Main thread only.

#include "creature/parts/ability_controller.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class Strela;

class DartController : public AbilityController {
public:
    /// Reload seconds.
    static inline std::int32_t recharge = 6;
    /// The most damage all launchers of a networked creature do together.
    static inline float maxDamage = 5e8f;
    /// The force of a launch.
    static constexpr float kLaunchForce = 240.0f;
    /// The trigger circle of a flying dart.
    static constexpr float kDartRadius = 0.5f;
    /// What a room server does at a launch: puts the launcher's networked dart in flight. Answers
    /// false when it could not (the launcher's clip then only restarts).
    static inline std::function<bool(DartController&, Strela&)> launchOnServer;

    std::vector<engine::Ref<Strela>> streli;
    /// The dart launched last, and its behaviour.
    engine::Ref<engine::Object> o;
    engine::Ref<Strela> st;

    /// Puts a copy of a launcher's dart in flight.
    void Config(engine::Object& copy, Strela& launcher);
    /// Schedules the launchers' reload clip to go on (cancelling a pending one).
    void Zar();
    /// The launchers' clips go on.
    void AnimOn();

    void DamageControll() override;
    const char* KindName() const override { return "dart"; }
    void OnCreated() override;

protected:
    void Action() override;
    void InitialMultiplayerFunction() override;
    std::uint8_t ServerOrder() const override { return 10; }

private:
    engine::TaskHandle animOn;
};

}  // namespace vantrel
