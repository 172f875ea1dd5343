#pragma once
/// Glaz0 ("eye 0"): a creature's vision. A trigger zone on the vision layer (16), relayed by
/// `GlazaSled`, collects the objects in view; the mob controller asks it for a grass, meat or
/// creature object in view (`GetObject`), and it steers the gaze of all the creature's eyes.
/// Visions are time-sliced: the update queue runs one vision a frame. The zone is active only
/// while the creature is on screen. Main thread only.

#include "creature/parts/visible_control.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"
#include "framework/core/ochered.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class Glaz;
class Specifications;

class Glaz0 : public engine::Component, public MyFramework::IOchered, public IVisibleControl {
public:
    engine::Ref<Specifications> spec;
    /// The creature's eyes with moving pupils, and its passive eyes.
    std::vector<engine::Ref<Glaz>> gl;
    std::vector<engine::Ref<Glaz>> passivegl;
    /// Objects in view, one entry per entry event, unordered.
    MyFramework::MyFastCollection<engine::Ref<engine::Object>> gameObj;
    /// The object being watched and its last known world position.
    engine::Ref<engine::Object> sledObj;
    engine::Ref<engine::Object> obj;
    glm::vec3 objPos{0.0f};
    bool sled = false;
    /// The vision zone object (template); active only while the creature is visible.
    engine::Ref<engine::Object> objSled;
    /// The gaze aimed at (unit vector towards the watched object; zero when none) and the
    /// current gaze, easing towards it.
    glm::vec3 sdvig0{0.0f};
    glm::vec3 sdvig{0.0f};
    bool glEn = true;

    /// An object in view on `layer` (10 grass, 11 meat, 8 creature), or none; `skipGamers`
    /// leaves out the players' creatures of a match.
    engine::Ref<engine::Object> GetObject(std::int32_t layer, bool isMultiplayerAndSkipGamers) const;
    void Enter(engine::Object& object);
    void Exit(engine::Object& object);
    /// Forgets everything seen.
    void Dis();
    /// Aims the gaze at `objPos`.
    void Ugl();

    void Visible() override;
    void Invisible() override;
    bool ScriptUpdate() override;
    void ResetObject() override;
    engine::Ref<engine::Object> gameObjectScript() override;
};

}  // namespace vantrel
