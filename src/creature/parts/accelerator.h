#pragma once
/// uskoritel ("accelerator"): a jet part's behaviour. When it starts it registers with its
/// creature's locomotion, adds its part value (half each for a mirrored pair) to the creature's
/// thrust and becomes the main accelerator. Locomotion runs its pulse while the creature swims
/// forward fast; at the end of each stroke the main accelerator pushes the creature forward and
/// every accelerator sends out a burst of particles. Off screen the bursts are hidden. Main
/// thread only.

#include "creature/parts/animation_action.h"
#include "creature/parts/part_of_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/ref.h"

namespace vantrel {

class AnimationController;
class MoveBase;

class uskoritel : public PartOfBody, public IAnimationAction {
public:
    /// The pulse, handed over by its animation relay.
    engine::Ref<AnimationController> animationController;
    /// The accelerator's share of the creature's thrust.
    float speed = 0;
    /// The burst effect (template).
    engine::Ref<engine::ParticleSystem> part;
    /// Not used by the behaviour; the template's nozzle.
    engine::Ref<engine::Object> trans;
    /// The creature's locomotion.
    engine::Ref<MoveBase> move;
    /// Set-up done.
    bool initPart = false;
    /// The effect may be shown (false while the creature is off screen).
    bool particleStatus = false;

    void OnStart() override;

    /// The creature came into view / went out of view.
    void Active();
    void Deactive();
    /// Shows (when allowed) or hides the burst effect.
    void ParticleSet(bool on);

    void StartAction() override {}
    /// The end of a stroke: the main accelerator pushes, every one bursts.
    void EndAction() override;
    void SetAnimationController(engine::Ref<AnimationController> controller) override { animationController = controller; }

private:
    void ShowEffect(bool shown);
};

}  // namespace vantrel
