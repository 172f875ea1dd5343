/*
 * Puts materials on a model's renderer groups, one key and one material per group. Keys are copied
 * and adjusted for the group, turned into materials through the shared cache or taken from a
 * partner's list, and written to each live renderer. The fade path does the same with a list that
 * the caller keeps. Once the model is marked destroyed, the material and key methods return early,
 * so a dying part can still be asked for them.
 */
#include "creature/materials/renderers.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

MaterialCollectionKey Renderers::DefaultKey() {
    Colour green{0, 1, 0, 1};
    return MaterialCollectionKey(0, green, green, green, 0.33f, false, 0, 1, green, 0, false);
}

MaterialCollectionKey Renderers::GroupKey(std::span<const MaterialCollectionKey> materials, std::size_t group) const {
    // Two keys on a model with four groups give groups 1, 2 and 3 key 1. The empty case must be
    // handled first, as `size() - 1` would wrap round at zero.
    MaterialCollectionKey key = materials.empty() ? DefaultKey() : materials[std::min(group, materials.size() - 1)];
    // Overwrites whatever the key carried, so the model alone decides which group shows the body
    // colour.
    key.decal = std::int32_t(group) == decal;
    if (renderers[group].noContour) key.contur = -1;
    return key;
}

void Renderers::Apply(std::size_t group, const std::shared_ptr<engine::Material>& material) {
    for (auto& renderer : renderers[group].renderer)
        if (renderer) renderer->material = material;
}

MaterialList Renderers::SetMaterials(std::span<const MaterialCollectionKey> materials, const MaterialList& materialsCache,
                                     MaterialCache& materialCache, bool canClear, CreatureMaterials& creatureMaterials) {
    if (allDestroyed) {
        materialsSave.clear();
        return materialsSave;
    }
    MaterialList result(renderers.size());
    // Only the counts are compared. An empty list, such as a destroyed partner returns, makes the
    // groups build from their own keys.
    bool reusePartner = materialsCache.size() == renderers.size();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (reusePartner) {
            result[i] = materialsCache[i];
        } else {
            // Only group 0 may clear the cache. A clear at a later group would drop entries made
            // earlier in this call, and equal keys would stop sharing a material.
            result[i] = creatureMaterials.GetMaterial(GroupKey(materials, i), materialCache, canClear && i == 0);
        }
        Apply(i, result[i]);
    }
    materialsSave = result;
    return result;
}

void Renderers::SetMaterialsAlpha(std::span<const MaterialCollectionKey> materials, MaterialList& alphaMaterials,
                                  const CreatureMaterials& creatureMaterials) {
    if (allDestroyed) return;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Existing entries are reused even if the keys have changed since, so the caller must
        // empty the list to get new colours. `materialsSave` is left alone and still holds the
        // normal materials.
        if (alphaMaterials.size() < i + 1) alphaMaterials.push_back(creatureMaterials.GetMaterialAlpha(GroupKey(materials, i)));
        Apply(i, alphaMaterials[i]);
    }
}

void Renderers::SetOneMaterial(const MaterialCollectionKey& material, MaterialCache& materialCache,
                               CreatureMaterials& creatureMaterials) {
    if (allDestroyed) return;
    auto shared = creatureMaterials.GetMaterial(material, materialCache, true);
    // The key is used as given: `GroupKey` is not involved, so the decal and rim rules of the
    // groups do not apply.
    for (std::size_t i = 0; i < renderers.size(); ++i) Apply(i, shared);
}

std::vector<MaterialCollectionKey> Renderers::InitMaterialKeys(std::span<const std::array<Colour, 2>> initColor) const {
    std::vector<MaterialCollectionKey> keys;
    if (allDestroyed || initColor.empty()) return keys;
    for (std::size_t j = 0; j < renderers.size(); ++j) {
        const auto& pair = initColor[std::min(j, initColor.size() - 1)];
        keys.emplace_back(0, pair[0], pair[0], pair[1], 1.0f, false, 0.0f, 1.0f, pair[0], 0.0f, false);
    }
    return keys;
}

std::vector<MaterialCollectionKey> Renderers::InitMaterialKeys(std::span<const MaterialCollectionKey> initKey) const {
    std::vector<MaterialCollectionKey> keys;
    if (allDestroyed || initKey.empty()) return keys;
    // The copies are not marked for decal or rim here; `GroupKey` does that each time they are
    // applied.
    for (std::size_t j = 0; j < renderers.size(); ++j) keys.push_back(initKey[std::min(j, initKey.size() - 1)]);
    return keys;
}

engine::Ref<engine::Object> Renderers::FirstRendererObject(std::size_t group) const {
    if (group >= renderers.size()) return {};
    for (const auto& renderer : renderers[group].renderer)
        if (renderer) return renderer->ObjectRef();
    return {};
}

void Renderers::DestroyAllMesh() {
    for (auto& group : renderers) {
        for (auto& renderer : group.renderer) {
            if (!renderer) continue;
            renderer->SetEnabled(false);
            // `bones[0]` is tested as well as the list, since an entry may be empty.
            if (auto skinned = engine::RefCast<engine::SkinnedMeshRenderer>(renderer); skinned && !skinned->bones.empty() && skinned->bones[0])
                GetWorld().DestroyImmediate(*skinned->bones[0]);
        }
    }
    // The renderer lists keep their entries, and `FirstRendererObject` does not look at this flag.
    allDestroyed = true;
}

void Materialss::OnStart() {
    if (auto renderer = GetObject().GetComponent<engine::RendererComponent>()) renderer->material = mater;
}

}  // namespace vantrel
