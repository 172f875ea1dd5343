// The placed part's colours: normal or red (invalid place), the remembered colours of new parts
// and the default colours.

#include "editor/parts/placed_part.h"

#include "creature/materials/creature_animation_blinking.h"
#include "creature/materials/creature_materials.h"
#include "editor/parts/editor_links.h"
#include "editor/parts/relaxed_mode.h"

#include <algorithm>
#include <array>

namespace vantrel::editor {

namespace {

constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kBlack{0, 0, 0, 1};
constexpr Colour kWhite{1, 1, 1, 1};
constexpr Colour kYellow{1, 0.8f, 0, 1};

}  // namespace

void Cube::SetColorChast(bool b) {
    Cube& main = Main();
    Cube* twin = main.childCube.TryGet();
    const bool normal = b || (main.installed && main.IsPositionCorrect());
    if (normal) {
        main.SetNormalMaterial();
        if (twin) {
            twin->materialsKey = main.materialsKey;
            twin->SetNormalMaterial();
        }
    } else {
        main.SetErrorColor();
        if (twin) twin->SetErrorColor();
    }
    if (twin) twin->materialsKey = main.materialsKey;
}

void Cube::SetErrorColor() {
    if (materialType == MaterialType::Error) return;
    materialType = MaterialType::Error;
    if (!renderers || !CreatureMaterials::Installed()) return;
    MaterialCollectionKey key = materialsKey.empty() ? Renderers::DefaultKey() : materialsKey.front();
    key.mainColor = key.color = key.color2 = key.conturColor = kRed;
    renderers->SetOneMaterial(key, materialCache, CreatureMaterials::Current());
    if (blinking) blinking->SetColor(kRed, materialCache, true);
}

void Cube::SetNormalMaterial() {
    materialType = MaterialType::Simple;
    const MaterialCollectionKey& body = EditorLinks::BodyMaterial();
    for (MaterialCollectionKey& key : materialsKey) {
        key.mainColor = body.mainColor;
        key.conturColor = body.conturColor;
    }
    if (!renderers || !CreatureMaterials::Installed()) return;
    renderers->SetMaterials(materialsKey, MaterialList{}, materialCache, true, CreatureMaterials::Current());
    if (blinking) blinking->SetColor(EditorLinks::BodyColour(), materialCache, true);
}

void Cube::InitialColours() {
    if (!materialsKey.empty() || !renderers) return;
    const std::vector<MaterialCollectionKey>* remembered = nullptr;
    for (const IdDetalMaterial& entry : idDetalMaterial) {
        if (entry.id == id && !entry.materials.empty()) remembered = &entry.materials;
    }
    if (remembered == nullptr) {
        for (const TypeDetalMaterial& entry : typeDetalMaterial) {
            if (entry.type == typeDetal && !entry.materials.empty()) remembered = &entry.materials;
        }
    }
    if (remembered == nullptr) {
        const std::vector<MaterialCollectionKey>& slot = glaz ? (onBody ? glazM : glazOnLegM) : simlpeM;
        if (!slot.empty()) remembered = &slot;
    }
    if (remembered == nullptr) {
        SetDefaultMaterial();
        return;
    }
    const std::vector<MaterialCollectionKey> applied = SetupContureToLoad(*remembered);
    materialsKey = renderers->InitMaterialKeys(std::span<const MaterialCollectionKey>(applied));
}

void Cube::SetDefaultMaterial() {
    if (!renderers) return;
    const std::size_t groups = renderers->renderers.size();
    std::vector<std::array<Colour, 2>> pairs;
    if (glaz && groups > 1) {
        pairs = {{kBlack, kWhite}, {kWhite, kBlack}};
    } else if (glaz) {
        pairs = {{kWhite, kWhite}};
    } else {
        pairs = {{kYellow, kRed}};
    }
    materialsKey = renderers->InitMaterialKeys(std::span<const std::array<Colour, 2>>(pairs));
}

bool Cube::isGlazOne(float pos) const { return std::fabs(pos) > GetObject().transform.LocalScale().x * 0.25f / 0.55f; }

float Cube::MaxPos() const { return EditorLinks::BodyLength() + 0.5f; }

}  // namespace vantrel::editor
