// The placed part's colours: normal or red (invalid place), the remembered colours of new parts
// and the default colours.

#include "editor/parts/placed_part.h"

#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_materials.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/own_colour.h"
#include "editor/parts/relaxed_mode.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <array>

namespace vantrel::editor {

namespace {

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kBlack{0, 0, 0, 1};
constexpr Colour kWhite{1, 1, 1, 1};
constexpr Colour kYellow{1, 0.8f, 0, 1};

/// Whether `renderer` belongs to one of the part's colour groups.
bool InGroups(const Renderers& groups, const engine::RendererComponent& renderer) {
    // Membership is decided by address, so a renderer counts as grouped only if a group refers to
    // that very component; one with equal colours elsewhere on the model does not.
    for (const RenderContainer& group : groups.renderers)
        for (const auto& member : group.renderer)
            if (member.TryGet() == &renderer) return true;
    return false;
}

/// Gives the pieces outside the colour groups `red`, keeping their own colour on them first.
void TintOwnPieces(Renderers& groups, const std::shared_ptr<engine::Material>& red) {
    for (const auto& renderer : groups.GetObject().GetComponentsInChildren<engine::RendererComponent>(true)) {
        if (InGroups(groups, *renderer)) continue;
        engine::Object& piece = renderer->GetObject();
        // The material is recorded only while the piece has no `OwnColour` yet. The record stays
        // after a restore, so a later tint reuses it and red is never stored as the piece's own
        // colour.
        if (!piece.GetComponent<OwnColour>()) piece.AddComponent<OwnColour>().material = renderer->material;
        renderer->material = red;
    }
}

void RestoreOwnPieces(Renderers& groups) {
    for (const auto& kept : groups.GetObject().GetComponentsInChildren<OwnColour>(true)) {
        if (auto renderer = kept->GetObject().GetComponent<engine::RendererComponent>()) renderer->material = kept->material;
    }
}

}  // namespace

void Cube::SetColorChast(bool b) {
    Cube& main = Main();
    Cube* twin = main.childCube.TryGet();
    // `b` forces normal colours even at an invalid place. Without it the main part must have hit
    // the body and pass the overlap check; the twin's own state is not consulted.
    const bool normal = b || (main.installed && main.IsPositionCorrect());
    if (normal) {
        main.SetNormalMaterial();
        if (twin) {
            // The keys must be copied first, because `SetNormalMaterial` paints the twin from the
            // twin's own `materialsKey`.
            twin->materialsKey = main.materialsKey;
            twin->SetNormalMaterial();
        }
    } else {
        main.SetErrorColor();
        if (twin) twin->SetErrorColor();
    }
    // This also covers the red case: the twin is drawn red but already holds the main part's keys
    // for its next normal colouring.
    if (twin) twin->materialsKey = main.materialsKey;
}

void Cube::SetErrorColor() {
    // Repeated calls while the part is red do nothing; `SetNormalMaterial` changes the state and
    // so re-arms this.
    if (materialType == MaterialType::Error) return;
    materialType = MaterialType::Error;
    if (!renderers || !CreatureMaterials::Installed()) return;
    // Works on a copy, so the red never reaches `materialsKey` and the part's colours survive
    // until it is valid again. The first group's key serves as the base for the whole part.
    MaterialCollectionKey key = materialsKey.empty() ? Renderers::DefaultKey() : materialsKey.front();
    key.mainColor = key.color = key.color2 = key.conturColor = kRed;
    renderers->SetOneMaterial(key, materialCache, CreatureMaterials::Current());
    TintOwnPieces(*renderers, CreatureMaterials::Current().GetMaterial(key, materialCache, true));
    if (blinking) blinking->SetColor(kRed, materialCache, true);
}

void Cube::SetNormalMaterial() {
    // There is no early return here, unlike in the red case, so calling this again repaints a part
    // whose keys or body colours have changed.
    materialType = MaterialType::Simple;
    const MaterialCollectionKey& body = EditorLinks::BodyMaterial();
    for (MaterialCollectionKey& key : materialsKey) {
        // Main and contour colour always follow the body; `color` and `color2` stay the part's
        // own.
        key.mainColor = body.mainColor;
        key.conturColor = body.conturColor;
    }
    if (!renderers || !CreatureMaterials::Installed()) return;
    renderers->SetMaterials(materialsKey, MaterialList{}, materialCache, true, CreatureMaterials::Current());
    RestoreOwnPieces(*renderers);
    if (blinking) blinking->SetColor(EditorLinks::BodyColour(), materialCache, true);
}

void Cube::InitialColours() {
    // Keys that are already set win, so remembered colours and defaults only reach a part without
    // any.
    if (!materialsKey.empty() || !renderers) return;
    const std::vector<MaterialCollectionKey>* remembered = nullptr;
    for (const IdDetalMaterial& entry : idDetalMaterial) {
        // The loop does not stop at a match, so with duplicate ids the last non-empty entry wins.
        if (entry.id == id && !entry.materials.empty()) remembered = &entry.materials;
    }
    if (remembered == nullptr) {
        for (const TypeDetalMaterial& entry : typeDetalMaterial) {
            if (entry.type == typeDetal && !entry.materials.empty()) remembered = &entry.materials;
        }
    }
    if (remembered == nullptr) {
        // Last resort before the defaults: an eye with `onBody` false reads `glazOnLegM`, and a
        // part that is no eye reads `simlpeM` wherever it sits.
        const std::vector<MaterialCollectionKey>& slot = glaz ? (onBody ? glazM : glazOnLegM) : simlpeM;
        if (!slot.empty()) remembered = &slot;
    }
    if (remembered == nullptr) {
        SetDefaultMaterial();
        return;
    }
    // Remembered keys are in stored form; a contour width stored as 1.0 is applied as 0.99.
    const std::vector<MaterialCollectionKey> applied = SetupContureToLoad(*remembered);
    materialsKey = renderers->InitMaterialKeys(std::span<const MaterialCollectionKey>(applied));
}

void Cube::SetDefaultMaterial() {
    if (!renderers) return;
    const std::size_t groups = renderers->renderers.size();
    std::vector<std::array<Colour, 2>> pairs;
    // An eye with several groups gets opposite pairs, black then white for the first group and the
    // reverse for the second, so the two stay distinguishable.
    if (glaz && groups > 1) {
        pairs = {{kBlack, kWhite}, {kWhite, kBlack}};
    } else if (glaz) {
        pairs = {{kWhite, kWhite}};
    } else {
        pairs = {{kYellow, kRed}};
    }
    materialsKey = renderers->InitMaterialKeys(std::span<const std::array<Colour, 2>>(pairs));
}

// The limit grows with the part's x scale: at 0.55 it is 0.25, at 1.1 it is 0.5. The sign of `pos`
// does not matter, and a value exactly on the limit gives false.
bool Cube::isGlazOne(float pos) const { return std::fabs(pos) > GetObject().transform.LocalScale().x * 0.25f / 0.55f; }

float Cube::MaxPos() const { return EditorLinks::BodyLength() + 0.5f; }

}  // namespace vantrel::editor
