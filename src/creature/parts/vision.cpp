/*
 * Keeps the list of objects a creature sees, picks one to watch and turns the gaze towards it.
 * Enter and Exit maintain the list and the watched object, while ScriptUpdate, run on the vision's
 * turn, moves the gaze and refreshes its aim. Watching is held in two parts, the flag `sled` and
 * the handle `sledObj`, which are not always cleared together. Going off screen empties the list
 * and leaves the update queue.
 */
#include "creature/parts/vision.h"

#include "creature/combat/specifications.h"
#include "creature/parts/eye.h"
#include "creature/scene/change_material_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/my_debug.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace vantrel {
namespace {

/// A creature of a player of a match (not a bot of it): what a mob of a match leaves alone.
bool IsMatchPlayer(const engine::Object& object) {
    engine::Ref<Specifications> spec = object.GetComponent<Specifications>();
    return spec && spec->multiplayer && !spec->multiplayerBot;
}

/// `from` moved towards `to` by at most `step`, landing on it when closer.
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float step) {
    glm::vec2 delta = to - from;
    float distance = glm::length(delta);
    if (distance <= step || distance == 0.0f) return to;
    return from + delta / distance * step;
}

void SetEyesEnabled(const std::vector<engine::Ref<Glaz>>& eyes, bool enabled) {
    for (const auto& eye : eyes)
        if (eye) eye->SetEnabled(enabled);
}

}  // namespace

void Glaz0::OnStart() {
    thisGame = ObjectRef();
    sled = false;
    sdvig0.x = sdvig0.y = 0.0f;
    // The background's decoration creatures only swim past; they look at nothing.
    if (spec && spec->mainChangeMaterial)
        if (const ChangeMaterial* body = spec->mainChangeMaterial->Record(); body && body->decorBot) GetWorld().Destroy(*this);
}

engine::Ref<engine::Object> Glaz0::GetObject(std::int32_t layer, bool isMultiplayerAndSkipGamers) {
    // Must come before the loop, which reads each object's layer through its handle.
    gameObj.RemoveWhere([](const engine::Ref<engine::Object>& seen) { return !seen; });
    for (int i = 0; i < gameObj.count; ++i) {
        const engine::Ref<engine::Object>& seen = gameObj[i];
        if (seen->Layer() != layer) continue;
        if (isMultiplayerAndSkipGamers && IsMatchPlayer(*seen)) continue;
        return seen;
    }
    return {};
}

void Glaz0::Enter(engine::Object& object) {
    engine::Ref<engine::Object> seen = object.SelfRef();
    // Added even when it is the creature itself or something is already watched, so Exit can fall
    // back on it later.
    gameObj.Add(seen);
    if (&object == &engine::Component::GetObject() || sled) return;
    Watch(seen);
}

void Glaz0::Exit(engine::Object& object) {
    engine::Ref<engine::Object> gone = object.SelfRef();
    gameObj.Remove(gone);
    if (sledObj != gone) return;
    // Destroyed objects have to go before the count and gameObj[0] are used, because Watch reads
    // the position of what it is given.
    gameObj.RemoveWhere([](const engine::Ref<engine::Object>& seen) { return !seen; });
    if (gameObj.count == 0) {
        EndWatch();
        sdvig0.x = sdvig0.y = 0.0f;
        return;
    }
    // ScriptUpdate and Dis can clear `sled` while `sledObj` still names the object, so both
    // outcomes are handled here; only an active watch moves on to another object.
    if (sled) {
        Watch(gameObj[0]);
    } else {
        MyFramework::MyDebug::Log("Error: Debug Exit0 ", MyFramework::MyDebug::LogViewType::Full);
        EndWatch();
    }
}

void Glaz0::Watch(const engine::Ref<engine::Object>& object) {
    sledObj = object;
    obj = object;
    objPos = object->transform.Position();
    sled = true;
}

void Glaz0::EndWatch() {
    sled = false;
    sledObj.Reset();
}

void Glaz0::Dis() {
    gameObj.Clear();
    sled = false;
    sdvig0.x = sdvig0.y = 0.0f;
}

void Glaz0::Ugl() {
    const glm::vec3 here = engine::Component::GetObject().transform.Position();
    const glm::vec2 towards{objPos.x - here.x, objPos.y - here.y};
    // The negated comparison also returns for a NaN length, which would otherwise spoil the gaze
    // for good.
    const float length = glm::length(towards);
    // An object on the creature's own spot gives no direction; the gaze stays as it was.
    if (!(length >= kMinGazeDistance)) return;
    // Dividing by the length gives a unit vector: an offset of (3, 4) becomes (0.6, 0.8).
    sdvig0.x = towards.x / length;
    sdvig0.y = towards.y / length;
}

bool Glaz0::ScriptUpdate() {
    const float step = float(GetWorld().Time().DeltaTime());
    // Uses the aim left by the previous turn, since Ugl runs further down. With a frame time of
    // 0.02 a gaze at (0, 0) aimed at (1, 0) moves to (0.02, 0).
    const glm::vec2 gaze = MoveTowards({sdvig.x, sdvig.y}, {sdvig0.x, sdvig0.y}, step);
    sdvig = {gaze.x, gaze.y, 0.0f};
    if (spec && !spec->visible) {
        sled = false;
        sdvig0.x = sdvig0.y = 0.0f;
    } else if (sled && obj) {
        objPos = obj->transform.Position();
        Ugl();
    } else {
        // The watched object is gone or there was none. The aim is kept, and the next Enter may
        // start a new watch.
        sled = false;
    }
    return true;
}

void Glaz0::Visible() {
    SetEyesEnabled(gl, true);
    if (objSled) objSled->SetActive(true);
    // Joining the queue forgets what was seen before.
    if (MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet()) {
        queue->glaz.Add(*this);
    } else {
        ResetObject();
    }
}

void Glaz0::Invisible() {
    // Cleared first, so an exit reported while the zone is being switched off does not pick a new
    // object to watch.
    sledObj.Reset();
    if (objSled) objSled->SetActive(false);
    Dis();
    SetEyesEnabled(gl, false);
    if (MyFramework::Ochered* queue = MyFramework::Ochered::ochered.TryGet()) queue->glaz.Remove(*this);
}

void Glaz0::ResetObject() { Dis(); }

engine::Ref<engine::Object> Glaz0::gameObjectScript() { return ObjectRef(); }

}  // namespace vantrel
