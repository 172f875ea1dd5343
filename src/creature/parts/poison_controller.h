#pragma once
/// PoisonController ("poison controller"): the creature's switch for its poison glands. One
/// activation squeezes every gland and releases one poison emitter per copy of the gland (on a
/// client at most `maxCountActiveOnClient` in all); the emitters ride with the creature and drop
/// a cloud every second. The glands show their reload on their clip, which goes on two thirds
/// of the reload after it paused. Main thread only.

#include "creature/parts/ability_controller.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class Yad;

class PoisonController : public AbilityController {
public:
    /// Reload seconds.
    static inline std::int32_t recharge = 10;
    /// The most damage all glands of a networked creature do together.
    static inline float maxDamage = 2e8f;
    /// The most emitters one activation releases on a client.
    static inline std::int32_t maxCountActiveOnClient = 10;
    /// How deep the emitters sit for a creature of size 1 (in front of the body).
    static constexpr float kDepth = -8.0f;

    std::vector<engine::Ref<Yad>> yads;
    /// The poison emitter (template).
    engine::Ref<engine::Object> part;

    /// Schedules the glands' clip to go on (cancelling a pending one).
    void Zar();
    /// The glands' clips go on.
    void AnimOn();

    void DamageControll() override;
    const char* KindName() const override { return "poison"; }
    void OnCreated() override;

protected:
    void Action() override;
    void InitialMultiplayerFunction() override;
    std::uint8_t ServerOrder() const override { return 12; }

private:
    void Release(Yad& gland, std::int32_t clouds);

    engine::TaskHandle animOn;
};

}  // namespace vantrel
