#pragma once
/// Renderers: the renderer groups of a part's model. Each group takes one appearance key, in
/// order; one group may show the body colour (`decal`), and some never show a rim (`noContour`).
/// `SetMaterials` works on copies of the record's keys, so marking a group's key for the body
/// colour or for no rim never changes what the creature saves. Main thread only.

#include "creature/materials/creature_materials.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace vantrel {

/// RenderContainer ("render container"): one renderer group.
struct RenderContainer {
    std::vector<engine::Ref<engine::RendererComponent>> renderer;
    /// The group never shows a rim.
    bool noContour = false;
};

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

class Renderers : public engine::Component {
public:
    std::vector<RenderContainer> renderers;
    /// The group that shows the body colour; -1 for none.
    std::int32_t decal = -1;
    /// The materials last applied by `SetMaterials`.
    MaterialList materialsSave;
    /// The model's meshes are gone; every material operation then does nothing.
    bool allDestroyed = false;

    /// One material per group: group i takes key i (past the end, the previous group's key), or
    /// `materialsCache[i]` when that list has exactly one entry per group (a mirrored twin reuses
    /// its partner's). Without keys every group gets the plain green default key.
    MaterialList SetMaterials(std::span<const MaterialCollectionKey> materials, const MaterialList& materialsCache,
                              MaterialCache& materialCache, bool canClear, CreatureMaterials& creatureMaterials);
    /// Fade materials, one per group, made on first use and kept in `alphaMaterials`.
    void SetMaterialsAlpha(std::span<const MaterialCollectionKey> materials, MaterialList& alphaMaterials,
                           const CreatureMaterials& creatureMaterials);
    /// One material for every renderer: the part material of `material`.
    void SetOneMaterial(const MaterialCollectionKey& material, MaterialCache& materialCache, CreatureMaterials& creatureMaterials);

    /// Default keys: group j takes colour pair initColor[k] (k advancing, the last repeating).
    std::vector<MaterialCollectionKey> InitMaterialKeys(std::span<const std::array<Colour, 2>> initColor) const;
    /// Default keys as copies of initKey[k], k advancing the same way.
    std::vector<MaterialCollectionKey> InitMaterialKeys(std::span<const MaterialCollectionKey> initKey) const;

    /// The object of the first renderer of group `group`; empty when there is no such group or
    /// it has no renderer left.
    engine::Ref<engine::Object> FirstRendererObject(std::size_t group) const;

    void DestroyAllMesh();
    void SetDelete() { allDestroyed = true; }
    bool GetDelete() const { return allDestroyed; }

    /// The key used when a part has none: texture 0, green, no rim.
    static MaterialCollectionKey DefaultKey();

private:
    /// The key group i uses, as a copy marked for this model's decal and rim rules.
    MaterialCollectionKey GroupKey(std::span<const MaterialCollectionKey> materials, std::size_t group) const;
    void Apply(std::size_t group, const std::shared_ptr<engine::Material>& material);
};

/// Materialss ("materials"): gives its object's renderer a set material when it starts.
class Materialss : public engine::Component {
public:
    std::shared_ptr<engine::Material> mater;
    void OnStart() override;
};

}  // namespace vantrel
