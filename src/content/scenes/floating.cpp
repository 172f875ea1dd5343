/*
 * Provides two kinds of motion: a keyframed bob for any object, and a swimmer whose pose is
 * computed afresh from game time each frame. A swimming creature is built at its centre and holds
 * there until the callback given to InstantiateCreature adds SwimAbout, which then sets its
 * position and rotation.
 */
#include "content/scenes/floating.h"

#include "creature/scene/creature_assembly.h"
#include "creature/scene/display_creature.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace vantrel::content {

// Keys fall at each quarter of the period, and the first and last match so that the loop has no
// jump. With period 4, height 0.2 and baseY 1, y runs 1, 1.2, 1, 0.8, 1.
std::shared_ptr<engine::AnimationClip> FloatingClip(float period, float height, float degrees, float baseY) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "float";
    using engine::AnimatedProperty;
    using engine::Curve;
    float q = period * 0.25f;
    clip->AddCurve({"", AnimatedProperty::PositionY, "",
                    Curve({{0, baseY}, {q, baseY + height}, {2 * q, baseY}, {3 * q, baseY - height}, {period, baseY}})});
    clip->AddCurve({"", AnimatedProperty::RotationZ, "",
                    Curve({{0, 0}, {q, degrees}, {2 * q, 0}, {3 * q, 360.0f - degrees}, {period, 0}})});
    return clip;
}

}  // namespace vantrel::content

namespace vantrel::content {

// The vertical sine runs twice as fast as the sideways one, which draws the eight. Reach is the
// full width, so the default 1.6 gives 0.8 to either side; reach.z is not used. The period must
// not be zero.
glm::vec4 SwimAbout::PoseAt(float t) const {
    const float w = 6.2831853f / period;
    const float a = w * t + phase;
    const glm::vec3 offset{reach.x * 0.5f * std::sin(a), reach.y * 0.5f * std::sin(2.0f * a), 0.0f};
    // Lean against the sideways motion, as a body turns its head into a curve.
    const float sideways = reach.x * 0.5f * w * std::cos(a);
    // With the default reach and period the sideways speed peaks near 0.23, a lean of about 9
    // degrees; the clamp matters only for wider or faster swimmers.
    const float lean = -std::clamp(sideways * 40.0f, -14.0f, 14.0f);
    return {centre + offset, lean};
}

void SwimAbout::OnFrame() {
    glm::vec4 pose = PoseAt(float(GetWorld().Time().Time()));
    GetObject().transform.SetLocalPosition(glm::vec3(pose));
    GetObject().transform.SetLocalEulerAngles({0.0f, 0.0f, pose.w});
}

engine::Object* AddSwimmingCreature(engine::World& world, Creature& creature, const std::string& name, glm::vec3 centre,
                                    glm::vec3 reach, float scale, const std::shared_ptr<UsedParts>& used) {
    auto shown = std::make_shared<engine::Ref<engine::Object>>();
    auto swim = [used, shown, centre, reach] {
        engine::Object* made = shown->TryGet();
        if (!made) return;
        if (auto assembly = made->GetComponent<CreateCreature>(); assembly && assembly->bodyAnimation)
            assembly->bodyAnimation->AnimationSpeed(1.0f);
        // Period and phase keep their defaults, so creatures made here move in step with one
        // another.
        SwimAbout& about = made->AddComponent<SwimAbout>();
        about.centre = centre;
        about.reach = reach;
    };
    engine::Object* made = InstantiateCreature(world, creature, false, centre, swim, true, used.get());
    if (!made) return nullptr;
    made->SetName(name);
    made->transform.SetLocalScale(glm::vec3(scale));
    *shown = made->SelfRef();
    return made;
}

}  // namespace vantrel::content
