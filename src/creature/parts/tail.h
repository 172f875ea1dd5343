#pragma once
/// Hvost ("tail"): a tail part's behaviour. When it starts it registers with its creature's
/// locomotion and raises the creature's top speed by its part value (half each for a mirrored
/// pair); locomotion then sets how fast it wags and how dense its particle trail is from the
/// current speed. The trail takes the pond's colour. Tails hanging in the middle of the body
/// (the skeleton's bones "Bone1".."Bone3") leave no trail. Main thread only.

#include "creature/parts/animation_action.h"
#include "creature/parts/part_of_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/ref.h"

namespace vantrel {

class AnimationController;

class Hvost : public PartOfBody, public IAnimationAction {
public:
    /// Below this rate the trail stops emitting.
    static constexpr float kEmissionOn = 0.001f;
    /// The trail's colour is this opaque.
    static constexpr float kTrailAlpha = 0.5f;

    /// The tail's wave, handed over by its animation relay.
    engine::Ref<AnimationController> animationController;
    /// The tail's share of the creature's top speed.
    float speed = 0;
    /// The trail (template); gone on a tail without one.
    engine::Ref<engine::ParticleSystem> part;
    /// The trail is in use.
    bool initPart = false;
    /// The emission rate last set, particles a second.
    float koefPart = 0;
    /// The trail may be shown.
    bool particleStatus = false;

    void OnStart() override;

    /// Sets the trail's emission rate (particles a second; off at or below `kEmissionOn`).
    void SetEmis(float koef);
    /// Shows (when allowed) or hides the trail.
    void ParticleSet(bool on);

    void StartAction() override {}
    void EndAction() override {}
    void SetAnimationController(engine::Ref<AnimationController> controller) override { animationController = controller; }

private:
    void ColourTrail();
};

}  // namespace vantrel
