#pragma once
/// Ability ("ability"): the base of every damaging body part: the spike, the dart launcher, the
/// discharge organ, the poison gland and the passive electric organ. When the part starts it
/// takes its damage from the catalogue (the value at its level plus that of every merged copy,
/// times the owner's achievement bonus; a mirrored pair halves it so the two do the damage of
/// one part), then runs its kind's own set-up, `Initial`.
///
/// `Damage` is one direct hit: the team rule, the creature's own damage rules, and a knock-back of
/// 24 times the target's size times the number of copies (at most seven) that hit it, aimed away
/// from `damageCentre` or along the part's outward axis. The part's clip events arrive through
/// `IAnimationAction`. Damage is in health points (per second for continuous damage), forces in
/// physics units. Main thread only.

#include "creature/parts/animation_action.h"
#include "creature/parts/part_of_body.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class AnimationController;
class Specifications;

class Ability : public PartOfBody, public IAnimationAction {
public:
    /// Knock-back strength of one hit.
    static constexpr float force = 24.0f;
    /// Below this distance from `damageCentre` a target has no direction to be pushed in.
    static constexpr float kMinPushDistance = 1e-3f;
    /// The physics layers whose colliders stand for a creature: its body, or one of its parts.
    static constexpr int kCreatureLayer = 8;
    static constexpr int kCreaturePartLayer = 9;

    /// The part's clip controller, handed over by the clip's event relay.
    engine::Ref<AnimationController> animationController;
    /// One hit, or health a second for continuous damage; computed at start.
    float damage = 0;
    /// The part's own object, cached at start.
    engine::Ref<engine::Object> trans;
    /// Where knock-back is aimed from and where the part's effects sit (template).
    engine::Ref<engine::Object> damageCentre;
    /// Knock-back points away from `damageCentre` (true) or along the part's outward axis.
    bool otherForce = false;

    /// Scratch list of the creatures one hit test has already hurt; empty between calls.
    static inline std::vector<engine::Ref<Specifications>> tempTargets;

    /// One hit on `target` with knock-back; `damageCount` copies push (at most seven).
    void Damage(Specifications& target, std::int32_t damageCount);

    /// The part itself plus its merged copies.
    std::int32_t Copies() const;
    /// The part's clip speed and time, when it has a clip.
    void AnimationSpeed(float speed);
    void AnimationTime(float time);

    /// The creature that a collider stands for: its own on the body layer, its parent's on the
    /// part layer, none on any other layer.
    static Specifications* CreatureOf(const engine::Collider2D& collider);
    /// Where `damageCentre` (or the part, without one) is in the world.
    glm::vec3 CentrePosition() const;
    /// The direction in the plane that the part points away from the body.
    glm::vec2 OutwardAxis() const;

    void SetAnimationController(engine::Ref<AnimationController> controller) override { animationController = controller; }
    void StartAction() override {}
    void EndAction() override {}
    void OnStart() override;

protected:
    /// The kind's own set-up, after the damage is known.
    virtual void Initial() = 0;

private:
    float PartValue() const;
    glm::vec2 PushDirection(const Specifications& target) const;
};

/// Clears `Ability::tempTargets` when a hit test leaves, however it leaves.
class TempTargetsScope {
public:
    TempTargetsScope() = default;
    TempTargetsScope(const TempTargetsScope&) = delete;
    TempTargetsScope& operator=(const TempTargetsScope&) = delete;
    ~TempTargetsScope() { Ability::tempTargets.clear(); }
};

}  // namespace vantrel
