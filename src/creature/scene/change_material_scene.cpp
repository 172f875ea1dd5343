/*
 * Fades the materials of one part or of the body to nothing and later puts the opaque ones back.
 * Both kinds take the same path: `Record` picks the key record, and its `telo` flag decides
 * whether the body's skinned renderer or the part's renderer groups are written. `StartFade` only
 * arms the fade; the next `Fade` call swaps in the fade materials, and every later one lowers the
 * record's `currentAlpha` and copies it to them. The `alpha` flag links the two, and both
 * `StartFade` and `New` clear it, so each death begins at full opacity.
 */
#include "creature/scene/change_material_scene.h"

#include "creature/combat/specifications.h"
#include "creature/scene/creature_assembly.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

namespace vantrel {

// Shared by all records: the first `Init` that finds the catalogue fills it, and later ones skip
// the search by name.
engine::Ref<ChastiTelaScene> ChangeMaterialScene::chasti;

namespace {

/// The default colours of a part built without keys: an eye black and white, anything else
/// yellow and red.
constexpr std::array<std::array<Colour, 2>, 2> kEyeColours{{{{{0, 0, 0, 1}, {1, 1, 1, 1}}}, {{{1, 1, 1, 1}, {0, 0, 0, 1}}}}};
constexpr std::array<std::array<Colour, 2>, 2> kPartColours{{{{{1, 0.8f, 0, 1}, {1, 0, 0, 1}}}, {{{1, 0.8f, 0, 1}, {1, 0, 0, 1}}}}};

// Reads the colour back first so that only its alpha changes; a material without `_Color` starts
// from white.
void SetAlpha(const std::shared_ptr<engine::Material>& material, float alpha) {
    if (!material) return;
    glm::vec4 colour = material->GetVector("_Color").value_or(glm::vec4(1.0f));
    colour.a = alpha;
    material->SetColour("_Color", colour);
}

}  // namespace

// The pointer leads into the component itself, so it is fetched anew for each use and not stored.
ChangeMaterial* ChangeMaterialScene::Record() const {
    if (auto part = GetObject().GetComponent<PartOfBody>()) return &part->changeMaterial;
    if (auto body = GetObject().GetComponent<CreateCreature>()) return &body->bodyRecord;
    return nullptr;
}

Renderers* ChangeMaterialScene::PartRenderers() const {
    auto part = GetObject().GetComponent<PartOfBody>();
    return part && part->renderers ? &*part->renderers : nullptr;
}

void ChangeMaterialScene::OnCreated() {
    if (!init) Init(false);
    SetEnabled(false);  // it runs per frame only while it fades
}

// Forcing drops only the link to the creature. A body renderer already found and keys already set
// are kept.
void ChangeMaterialScene::Init(bool force) {
    if (init && !force) return;
    if (!chasti) {
        if (engine::Ref<engine::Object> object = GetWorld().Find(ChastiTelaScene::kObjectName))
            if (auto catalogue = object->GetComponent<ChastiTelaScene>()) chasti = catalogue;
    }
    // A part taken from the pool has a new creature: forced, the record looks for it again.
    if (force) specification = {};
    // Comes after the reset above, so a pooled part searches from its present root and not from
    // its former creature.
    RegisterWithOwner();
    ChangeMaterial* record = Record();
    Renderers* renderers = PartRenderers();
    if (record && record->telo && !bodyRenderer) {
        auto body = GetObject().GetComponent<CreateCreature>();
        if (body && body->telo && body->telo->skinnedMesh) bodyRenderer = body->telo->skinnedMesh;
    }
    // Only an empty key list is filled, so configured keys survive a forced set-up. The body is
    // left out because `CreateTelo` supplies its key.
    if (record && renderers && record->materialsKey.empty() && !record->telo) {
        record->materialsKey = record->glaz ? renderers->InitMaterialKeys(kEyeColours) : renderers->InitMaterialKeys(kPartColours);
    }
    init = true;
}

void ChangeMaterialScene::RegisterWithOwner() {
    if (!specification) {
        engine::Object* root = &GetObject();
        while (root->Parent()) root = root->Parent();
        specification = root->GetComponent<Specifications>();
    }
    if (!specification) return;
    auto& records = specification->changeMaterial;
    engine::Ref<ChangeMaterialScene> self(this);
    // Set-up can run more than once for the same creature; the search keeps the record from being
    // listed twice.
    if (std::find(records.begin(), records.end(), self) == records.end()) records.push_back(self);
}

bool ChangeMaterialScene::FadeGoesOn() const {
    if (!specification) return true;
    const Specifications& owner = *specification;
    return owner.isDead() && (owner.visible || owner.multiplayer);
}

void ChangeMaterialScene::StartFade() {
    alpha = false;
    SetEnabled(true);
}

void ChangeMaterialScene::OnFrame() { Fade(float(GetWorld().Time().DeltaTime())); }

// At 1.5 per second, frames of 0.1 s take off 0.15 each: the first ends at 0.85, the sixth at 0.1,
// and the seventh would reach -0.05, so it is held at 0 and stops the fade.
void ChangeMaterialScene::Fade(float deltaTime) {
    ChangeMaterial* record = Record();
    if (!record || !FadeGoesOn()) {
        SetEnabled(false);
        return;
    }
    engine::SkinnedMeshRenderer* skin = record->telo ? bodyRenderer.TryGet() : nullptr;
    Renderers* renderers = PartRenderers();
    if (!alpha) {
        if (skin) {
            // The body's material comes from a cache, so the alpha goes into a copy. The copy is
            // made once and used again by later fades.
            if (alphaMaterials.empty() && skin->material) alphaMaterials.push_back(std::make_shared<engine::Material>(*skin->material));
            if (!alphaMaterials.empty()) skin->material = alphaMaterials[0];
        } else if (renderers && CreatureMaterials::Installed()) {
            renderers->SetMaterialsAlpha(record->materialsKey, alphaMaterials, CreatureMaterials::Current());
        }
        record->currentAlpha = 1;
        alpha = true;
    }
    record->currentAlpha += deltaTime * -kFadePerSecond;
    // Switching off does not leave the method: the writes below still run, so the last frame puts
    // exactly 0 into the materials.
    if (record->currentAlpha < 0) {
        record->currentAlpha = 0;
        SetEnabled(false);
    }
    if (skin) SetAlpha(skin->material, record->currentAlpha);
    if (renderers)
        for (const RenderContainer& group : renderers->renderers)
            for (const auto& renderer : group.renderer)
                if (renderer) SetAlpha(renderer->material, record->currentAlpha);
}

void ChangeMaterialScene::New(MaterialCache& materialCache) {
    if (!init) Init(false);
    // Cleared ahead of the early returns, so even a record that gets no material here swaps in its
    // fade materials again next time.
    alpha = false;
    ChangeMaterial* record = Record();
    if (!record || !CreatureMaterials::Installed()) return;
    record->currentAlpha = 1;
    CreatureMaterials& materials = CreatureMaterials::Current();
    if (record->telo) {
        auto body = GetObject().GetComponent<CreateCreature>();
        if (!body || record->materialsKey.empty() || !bodyRenderer) return;
        record->materialsKey[0].dl = body->teloParametr.dlina;
        bodyRenderer->material = materials.GetMaterialTelo(record->materialsKey[0], materialCache, false, false);
    } else if (Renderers* renderers = PartRenderers()) {
        renderers->SetMaterials(record->materialsKey, renderers->materialsSave, materialCache, false, materials);
    }
}

void ChangeMaterialScene::OnDestroyed() { alphaMaterials.clear(); }

}  // namespace vantrel
