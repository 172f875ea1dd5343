#pragma once
/// ChangeMaterialScene: the runtime record of a part (or of the body) in a running scene, on the
/// part's root object or the creature's root. It finds the scene's catalogue, gives a part built
/// without appearance keys its default ones, fades the part out when its creature dies and puts
/// the opaque materials back when the creature is restored. The record itself is the part's
/// `PartOfBody::changeMaterial` (for the body, the assembly's `bodyRecord`).
///
/// When it is set up it registers with its creature's statistics (`Specifications` on the root of
/// its hierarchy), which start the fade of every record when the creature dies. It runs per frame
/// only while it fades: `StartFade` enables it, and it disables itself at opacity 0, or at once
/// when its creature is alive again or out of sight (outside a match). The fade materials belong
/// to it and go with it. Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/materials/renderers.h"
#include "creature/model/change_material.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace vantrel {

class Specifications;

class ChangeMaterialScene : public engine::Component {
public:
    /// How fast a dying part fades: opacity lost per second.
    static constexpr float kFadePerSecond = 1.5f;

    /// The catalogue of the records' scene (`chasti`); when unset, `Init` takes the one on the
    /// scene object "ChastiTela".
    static engine::Ref<ChastiTelaScene> chasti;

    bool init = false;
    /// The creature this record belongs to (found by `Init`).
    engine::Ref<Specifications> specification;
    /// The body record only: the body's renderer, held here because the body's deformer goes
    /// once the creature is built.
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    /// The fade materials, one per renderer group (the body: one copy of its material).
    MaterialList alphaMaterials;
    /// The fade materials are in place.
    bool alpha = false;

    /// The record this component serves, or null when its object carries none.
    ChangeMaterial* Record() const;

    /// Set-up; does nothing once done unless `force`. The assembly forces it on every part it
    /// takes from the pool.
    void Init(bool force);
    /// The fade goes on: the creature is dead and on screen, or plays in a match. A record
    /// without a creature fades as it was asked to.
    bool FadeGoesOn() const;
    /// Starts the death fade from full opacity.
    void StartFade();
    /// Revival: the opaque materials of the record's keys again, from `materialCache`.
    void New(MaterialCache& materialCache);

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void RegisterWithOwner();
    /// One fade frame of `deltaTime` seconds.
    void Fade(float deltaTime);
    Renderers* PartRenderers() const;
};

}  // namespace vantrel
