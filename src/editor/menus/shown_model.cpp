/*
 * Handles the static colour lists of `Cube` and the components of models that are only displayed.
 * `TakeAndClear` and `Restore` work as a pair around a model build: what lands in the lists
 * between the two calls is overwritten by the second. The other two functions change a finished
 * model in place, so they have to run after its parts have been built.
 */
#include "editor/menus/shown_model.h"

#include "creature/materials/creature_animation_action.h"
#include "creature/materials/renderers.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody3d.h"
#include "engine/scene/world.h"

#include <utility>

namespace vantrel::editor {

RememberedColours RememberedColours::TakeAndClear() {
    RememberedColours kept;
    // The exchange leaves a definitely empty list behind, where a plain move would leave the
    // static list in an unspecified state.
    kept.glazM = std::exchange(Cube::glazM, {});
    kept.glazOnLegM = std::exchange(Cube::glazOnLegM, {});
    kept.simlpeM = std::exchange(Cube::simlpeM, {});
    kept.typeDetalMaterial = std::exchange(Cube::typeDetalMaterial, {});
    kept.idDetalMaterial = std::exchange(Cube::idDetalMaterial, {});
    return kept;
}

void RememberedColours::Restore() {
    // The lists are moved out, so one `TakeAndClear` serves one `Restore`.
    Cube::glazM = std::move(glazM);
    Cube::glazOnLegM = std::move(glazOnLegM);
    Cube::simlpeM = std::move(simlpeM);
    Cube::typeDetalMaterial = std::move(typeDetalMaterial);
    Cube::idDetalMaterial = std::move(idDetalMaterial);
}

void StripForShow(engine::Object& model) {
    for (const engine::Ref<Cube>& part : model.GetComponentsInChildren<Cube>(true)) engine::DestroyImmediate(*part);
    for (const engine::Ref<engine::Rigidbody2D>& body : model.GetComponentsInChildren<engine::Rigidbody2D>(true))
        engine::DestroyImmediate(*body);
    for (const engine::Ref<engine::Rigidbody3D>& body : model.GetComponentsInChildren<engine::Rigidbody3D>(true))
        engine::DestroyImmediate(*body);
    // Every collider goes, however many the template carries: a model in a button is only looked at.
    for (const engine::Ref<engine::Collider>& collider : model.GetComponentsInChildren<engine::Collider>(true))
        engine::DestroyImmediate(*collider);
}

void DetachAnimationAction(engine::Object& model) {
    // The component stays on the model; only its reference is emptied.
    for (const engine::Ref<AnimationAction>& relay : model.GetComponentsInChildren<AnimationAction>(true))
        relay->animationAction.Reset();
}

}  // namespace vantrel::editor
