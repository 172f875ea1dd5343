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
    /// The vision's own `GetObject` below asks for an object in view; this is the component's.
    using engine::Component::GetObject;

    engine::Ref<Specifications> spec;
    /// The creature's eyes with moving pupils, and its passive eyes.
    std::vector<engine::Ref<Glaz>> gl;
    std::vector<engine::Ref<Glaz>> passivegl;
    /// Its own object (the creature), set at start.
    engine::Ref<engine::Object> thisGame;
    /// Objects in view, one entry per entry event, unordered.
    MyFramework::MyFastCollection<engine::Ref<engine::Object>> gameObj;
    /// The object being watched, its transform's object and its last known world position.
    engine::Ref<engine::Object> sledObj;
    engine::Ref<engine::Object> obj;
    glm::vec3 objPos{0.0f};
    bool sled = false;
    /// The vision zone object (template); active only while the creature is visible.
    engine::Ref<engine::Object> objSled;
    /// The gaze aimed at (x, y: unit vector towards the watched object; zero when none) and the
    /// current gaze (x, y), moving towards it by at most one frame's delta time a turn.
    glm::vec3 sdvig0{0.0f};
    glm::vec3 sdvig{0.0f};
    /// The match's no-eyes indicator has not been set yet.
    bool glEn = true;

    /// Below this distance from the creature the watched object gives no direction: the gaze
    /// holds where it was.
    static constexpr float kMinGazeDistance = 1e-4f;

    /// An object in view on `layer` (10 grass, 11 meat, 8 creature), or none; `skipGamers`
    /// leaves out the players' creatures of a match. Destroyed objects are dropped first, so
    /// none is ever handed out.
    engine::Ref<engine::Object> GetObject(std::int32_t layer, bool isMultiplayerAndSkipGamers);
    /// An object came into view (the zone relay calls it for each entry event); it is watched
    /// unless something is already watched or it is the creature itself.
    void Enter(engine::Object& object);
    /// An object left the view; when it was the one watched, the first remaining one is.
    void Exit(engine::Object& object);
    /// Forgets everything seen.
    void Dis();
    /// Aims the gaze at `objPos`.
    void Ugl();

    void OnStart() override;

    void Visible() override;
    void Invisible() override;
    bool ScriptUpdate() override;
    void ResetObject() override;
    engine::Ref<engine::Object> gameObjectScript() override;

private:
    void Watch(const engine::Ref<engine::Object>& object);
    void EndWatch();
};

}  // namespace vantrel
