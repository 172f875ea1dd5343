/*
 * Sets an eye up once, then places its pupil each frame. `Init` sorts the cases in order: a
 * decoration eye is destroyed, a picture eye is disabled, and an eye that gets past both adds
 * health and joins the owner's vision. `SetScale` turns the world scale into `r` and `Zrz`, which
 * `OnFrame` multiplies together again, so the two must be updated as a pair.
 */
#include "creature/parts/eye.h"

#include "creature/combat/specifications.h"
#include "creature/materials/renderers.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/vision.h"
#include "creature/scene/change_material_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace vantrel {
namespace {

/// The creature's body record says it is a decoration creature of the background.
bool IsDecoration(const Specifications& owner) {
    // An owner without a body, or whose body has no record, counts as no decoration, so its eyes
    // stay.
    if (!owner.mainChangeMaterial) return false;
    const ChangeMaterial* body = owner.mainChangeMaterial->Record();
    return body && body->decorBot;
}

}  // namespace

void Glaz::Init() {
    Specifications* owner = parentSpecification.TryGet();
    if (changeMaterial.decorBot || (owner && IsDecoration(*owner))) {
        GetWorld().Destroy(*this);
        initGlaz = true;
        return;
    }
    if (changeMaterial.toFastScreen) {
        toFastScreen = true;
        SetEnabled(false);
        return;
    }
    if (owner && owner->isMonstr)
        if (engine::Ref<engine::Object> marker = GetWorld().Find(kNoEyesMarkerName)) GetWorld().Destroy(*marker);
    if (changeMaterial.level <= 0) changeMaterial.level = 1;
    if (owner) AddHealth(*owner);
    if (owner) gl = owner->glaz;
    if (passiveGlaz) {
        if (gl) gl->passivegl.emplace_back(this);
    } else {
        if (gl) gl->gl.emplace_back(this);
        if (!zr) PupilFromGroups();
        // Must be set before `SetScale`, which calls `Init` while the flag is false; otherwise the
        // two would call each other without end.
        initGlaz = true;
        SetScale();
    }
    initGlaz = true;
}

void Glaz::AddHealth(Specifications& owner) {
    const ChangeMaterial* body = owner.mainChangeMaterial ? owner.mainChangeMaterial->Record() : nullptr;
    float koef = body ? changeMaterial.GetKoef(*body) : 1.0f;
    float v = ChastiTela::CalculateVelichina(changeMaterial, koef);
    // Each eye of a mirrored pair is half of the part.
    if (changeMaterial.hasMirror == ChastParameters::Mirror::Mirror) v *= 0.5f;
    // An owner at zero health or below gets nothing, so a late eye cannot lift a dead creature's
    // `hp` above zero.
    if (owner.multiplayer || owner.hp <= 0.0f) return;
    owner.maxHp += v;
    owner.maxHpStart += v;
    owner.hp += v;
}

void Glaz::PupilFromGroups() {
    if (!renderers) return;
    zr = renderers->FirstRendererObject(0);
    yabl = renderers->FirstRendererObject(1);
}

void Glaz::SetScale() {
    if (!initGlaz) Init();
    if (!HasPupil()) return;
    // With a travel of 0.2 and a scale of 2, `r` is 0.4; a pupil 0.1 off the eyeball in z gives
    // `Zrz` 0.25, and 0.4 * 0.25 restores 0.1.
    r = pupilTravel * std::max(kMinWorldScale, GetObject().transform.LossyScale().x);
    // A template without travel has a pupil that only keeps its place.
    Zrz = r > 0.0f ? (zr->transform.Position().z - yabl->transform.Position().z) / r : 0.0f;
}

void Glaz::OnStart() {
    if (!initGlaz) Init();
    if (changeMaterial.onBody && changeMaterial.glaz) DestroyAllColliders();
    if (!passiveGlaz) return;
    // A passive eye keeps its pupil only for the editor's look; it does not move it.
    if (renderers && !renderers->renderers.empty()) {
        // Here group 0 holds the eyeball with the pupil as its child, unlike `PupilFromGroups`,
        // where group 0 is the pupil.
        if (engine::Ref<engine::Object> group = renderers->FirstRendererObject(0)) {
            zr = group->Find("Zr");
            yabl = group;
        }
    }
    SetEnabled(false);
}

void Glaz::OnFrame() {
    if (toFastScreen || !gl || !HasPupil()) return;
    const glm::vec3 gaze{gl->sdvig.x, gl->sdvig.y, Zrz};
    zr->transform.SetPosition(yabl->transform.Position() + r * gaze);
}

}  // namespace vantrel
