#pragma once
/// The eyes of the creature shown in the creature editor, which follow the player's finger
/// (or the mouse) instead of food and prey.
///
/// `Glaz0Touch` ("eye 0, touch") sits on the editor's creature object, named "Monstr0" in the
/// scene, and keeps where the finger is while it is down. `GlazPush` ("eye push") sits on each
/// eye of that creature and eases its pupil towards the finger, or back to the eyeball's centre
/// when no finger is down. Positions are world units. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace vantrel {

class Renderers;

class Glaz0Touch : public engine::Component {
public:
    /// The editor's creature object, which carries this component.
    static constexpr const char* kObjectName = "Monstr0";
    /// The scene's creature object that `rod0` is found by unless set.
    static constexpr const char* kCreatureName = "Monstr";

    /// A finger is down, and where it is in the world.
    bool sled = false;
    glm::vec2 sledV{0.0f};
    /// The scene's creature object, and this component's own object.
    engine::Ref<engine::Object> rod0;
    engine::Ref<engine::Object> trans;

    void OnStart() override;
    void OnFrame() override;
};

class GlazPush : public engine::Component {
public:
    /// How far the pupil reaches towards the finger, and how far it sits in front of the
    /// eyeball's centre, per unit of the pupil's world scale (template; suited to the model).
    static constexpr float kDefaultTravel = 0.00238f;
    static constexpr float kDefaultDepth = 0.0085f;
    /// The shortest distance to the finger that a direction is taken from.
    static constexpr float kMinFingerDistance = 0.01f;
    /// The share of the way to its goal the pupil moves per second.
    static constexpr float kEasePerSecond = 4.0f;

    /// The editor's finger.
    engine::Ref<Glaz0Touch> gl;
    /// The pupil and the eyeball (template; taken from the renderer groups when unset).
    engine::Ref<engine::Object> zr;
    engine::Ref<engine::Object> yabl;
    /// Template: the eye has no moving pupil.
    bool passiveGlaz = false;
    float travel = kDefaultTravel;
    float depth = kDefaultDepth;
    /// The pupil's world scale x, its goal and its position.
    float sc = 1;
    glm::vec3 a1{0.0f};
    glm::vec3 a2{0.0f};

    void OnStart() override;
    void OnFrame() override;

    /// The pupil's goal while the finger is down at `finger`.
    void Ugl(glm::vec2 finger);

private:
    /// The renderer groups of the eye, on its own object.
    Renderers* Groups() const;
};

}  // namespace vantrel
