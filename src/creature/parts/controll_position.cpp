/*
 * Decides at each queue turn whether a pooled object stays in the world. ScriptUpdate checks the
 * pool first, then lets Controll test the distance; in this class both ways out end in HandBack,
 * which destroys the object when there is no pool to take it.
 */
#include "creature/parts/controll_position.h"

#include "engine/render/camera.h"

#include <cmath>

namespace vantrel {

engine::Ref<engine::Object> ControllPosition::gamerTransform;
bool ControllPosition::erazeAll = false;
float ControllPosition::playerScale = 1.0f;

void ControllPosition::Init() {
    if (gamerTransform) return;
    if (engine::Camera* camera = engine::Camera::Main()) gamerTransform = camera->ObjectRef();
}

bool ControllPosition::ScriptUpdate() {
    auto* pool = dynamic_cast<IObjectPool*>(pullObject.TryGet());
    if (!pool || pool->WasDestroyed()) {
        HandBack();
        return false;
    }
    Controll();
    return !erazeAll;
}

void ControllPosition::Controll() {
    if (!controllEnable) return;
    // Without a camera (it went with its scene) there is no centre to measure from: wait.
    if (!gamerTransform || !trans) return;
    // The axes are tested separately, so the limit is a square: at playerScale 2 it reaches 110
    // units each way.
    const float limit = kCullDistance * playerScale;
    glm::vec3 here = trans->transform.Position();
    glm::vec3 centre = gamerTransform->transform.Position();
    if (std::abs(here.x - centre.x) > limit || std::abs(here.y - centre.y) > limit || erazeAll) {
        // Disarmed before leaving, so that a further turn does not hand the same object back
        // again.
        controllEnable = false;
        PositionFar();
    }
}

void ControllPosition::ResetObject() {
    controllEnable = true;
    thisGameObject = ObjectRef();
}

void ControllPosition::PositionFar() { HandBack(); }

void ControllPosition::HandBack() {
    if (auto* pool = dynamic_cast<IObjectPool*>(pullObject.TryGet())) {
        pool->Put(GetObject());
        return;
    }
    // The pool itself is gone: nothing will take the object back.
    engine::Destroy(GetObject());
}

void ControllPosition::Visible() {
    visible = true;
    if (rig && visibleControll) rig->SetSimulated(true);
}

void ControllPosition::Invisible() {
    visible = false;
    if (rig && visibleControll) rig->SetSimulated(false);
}

}  // namespace vantrel
