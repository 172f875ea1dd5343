#pragma once
/// ElectricalDischargeController ("electrical discharge controller"): the creature's switch for
/// its discharge organs. One activation hurts every creature within 1.65 times the creature's
/// size of each organ, once per organ, and shows a burst of sparks there; on a client the sparks
/// of a crowded creature are capped at `maxCountActiveOnClient`. Main thread only.

#include "creature/parts/ability_controller.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class Razriad;

class ElectricalDischargeController : public AbilityController {
public:
    /// Reload seconds.
    static inline std::int32_t recharge = 8;
    /// The most damage the organs and passive parts of a networked creature do together.
    static inline float maxDamage = 5e11f;
    /// The most spark bursts one activation shows on a client.
    static inline std::int32_t maxCountActiveOnClient = 255;
    /// The discharge radius for a creature of size 1.
    static constexpr float kRadius = 1.65f;
    /// The spark burst's scale under the organ.
    static constexpr float kEffectScale = 5.0f;

    std::vector<engine::Ref<Razriad>> razriads;
    /// The spark burst (template).
    engine::Ref<engine::Object> part;
    /// The colliders one discharge finds, shared by every discharge; more are not seen.
    static inline std::array<engine::Ref<engine::Collider2D>, 500> results;

    void DamageControll() override;
    const char* KindName() const override { return "discharge"; }

protected:
    void Action() override;
    void InitialMultiplayerFunction() override;
    std::uint8_t ServerOrder() const override { return 6; }

private:
    void ShowSparks(Razriad& organ, std::int32_t copies);
};

}  // namespace vantrel
