#pragma once
/// The passive electric organ: it hurts every creature that stays inside its trigger, a little
/// every frame (`damage` is health a second), with no knock-back, and shows a crackling particle
/// effect while the part lives.
///
/// - `PassiveDamage` ("passive damage") keeps the creatures in its zone (`mobs`, one entry per
///   trigger entry), runs per frame only while that list is not empty and the creature is on
///   screen, and registers with its owner's `passiveDamageActive` (in a match, a player's
///   creature registers at most `maxCountActiveOnClient` of them on a client).
/// - `RazrPassTrig` ("passive discharge trigger") sits on the trigger circle and forwards its
///   contacts.
/// - `PassiveDamageHelper` is an empty marker that templates may carry.
/// Main thread only.

#include "creature/parts/ability.h"
#include "creature/parts/visible_control.h"
#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"

#include <cstdint>

namespace engine {
class CircleCollider2D;
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class PassiveDamage : public Ability, public IVisibleControl {
public:
    /// The most passive parts a match player's creature registers (and shows) on a client; the
    /// lobby's tuning replaces it.
    static inline std::int32_t maxCountActiveOnClient = 255;
    /// The particle effect's scale under the part.
    static constexpr float kParticleScale = 5.0f;
    /// The effect runs at this speed against game time.
    static constexpr float kParticleSpeed = 0.5f;

    /// The particle effect to show on the part (template).
    engine::Ref<engine::Object> part;
    /// The creatures now inside the zone, one entry per trigger entry, unordered.
    MyFramework::MyFastCollection<engine::Ref<Specifications>> mobs;
    /// The effect's instance; a value set in the template keeps the part from registering.
    engine::Ref<engine::Object> particle;
    /// The part's solid circle, switched with the creature's visibility (template).
    engine::Ref<engine::CircleCollider2D> col;
    /// The zone (template); off in a match, where the server decides damage.
    engine::Ref<engine::CircleCollider2D> trigger;
    /// Switched off for good by `Off`.
    bool off = false;
    /// The instance `SetParticle` made; a second call does nothing while it exists.
    engine::Ref<engine::Object> nowParticle;

    /// Creates the effect, its emission multiplied by `count` (the copies it stands for).
    void SetParticle(std::int32_t count);
    /// Switches the effect's emission: off while the owner is dead, on again at its revival.
    void SetParticleEmission(bool on);
    /// A creature's collider entered or left the zone.
    void EnterCr(engine::Collider2D& collider);
    void ExitCr(engine::Collider2D& collider);
    /// Switches the part off for good: no zone, no solid circle, no effect.
    void Off();

    void Visible() override;
    void Invisible() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    void Initial() override;

private:
    /// Drops destroyed and dead creatures; false when none is left.
    bool DropGone();
    void SetParticleActive(bool active);
};

class RazrPassTrig : public engine::Component {
public:
    engine::Ref<PassiveDamage> passiveDam;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

class PassiveDamageHelper : public engine::Component {};

}  // namespace vantrel
