#pragma once
/// Glaz ("eye"): the behaviour of an eye part. When the creature is built, the eye adds its
/// value to the creature's health (half of it for each eye of a mirrored pair; nothing in a
/// match) and joins the creature's vision (`Glaz0`). While the creature is on screen it slides
/// its pupil across the eyeball towards what the vision watches: the pupil keeps its depth in
/// front of the eyeball's centre and moves up to `r` from it in the gaze direction.
///
/// An eye of a creature built only for a picture stays inert; an eye of a decoration creature
/// removes itself. A passive eye (no moving pupil, like the compound eye) only counts for
/// health. Distances are world units. Main thread only.

#include "creature/parts/part_of_body.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace vantrel {

class Glaz0;

class Glaz : public PartOfBody {
public:
    /// The pupil's travel for a world scale of 1; the pupil moves up to this times the eye's
    /// world scale from the eyeball's centre. Set on the template to suit the eye's model.
    static constexpr float kDefaultPupilTravel = 0.2f;
    /// The smallest world scale the travel is worked out from.
    static constexpr float kMinWorldScale = 0.001f;
    /// The scene's no-eyes marker, which the player's creature of the single game removes.
    static constexpr const char* kNoEyesMarkerName = "GlazSprite";

    /// The owner's vision.
    engine::Ref<Glaz0> gl;
    /// The pupil, and the eyeball whose centre it circles (template; taken from the renderer
    /// groups when unset).
    engine::Ref<engine::Object> zr;
    engine::Ref<engine::Object> yabl;
    /// The pupil's travel radius in world units, and its depth offset from the eyeball's centre
    /// in units of `r`.
    float r = 0;
    float Zrz = 0;
    /// Template: the pupil's travel per unit of world scale.
    float pupilTravel = kDefaultPupilTravel;
    /// Template: the eye has no moving pupil.
    bool passiveGlaz = false;
    /// The set-up is done.
    bool initGlaz = false;
    /// The eye belongs to a creature built only for a picture or a preview.
    bool toFastScreen = false;

    /// The set-up: health bonus, joining the vision, the pupil's scale. Runs once, at the eye's
    /// start or at the first `SetScale`, whichever comes first.
    void Init();
    /// Works out the pupil's travel and depth for the eye's present world scale; the creature
    /// calls it on every eye of its vision whenever its size changes.
    void SetScale();

    void OnStart() override;
    void OnFrame() override;

private:
    bool HasPupil() const { return zr && yabl; }
    /// The health bonus of the eye's value, given once.
    void AddHealth(Specifications& owner);
    /// Pupil and eyeball from the renderer groups: the first renderer of group 0 and group 1.
    void PupilFromGroups();
};

}  // namespace vantrel
