#pragma once
/// Creature materials: turns appearance keys into the materials bodies and parts are drawn with.
/// The base materials are three per skin texture, one per colour channel of the texture (each
/// channel holds a different mark pattern); a body or part material is a copy of a base material
/// with the key's colours, texture scale, rim and flags applied, cached by the key in the owner's
/// `MaterialCache`. Fade materials, for a dying creature's parts, are never cached.
///
/// The shaders offer these properties and keywords:
///   body  "_MainTex" (+ "_MainTex_ST": scale xy, offset zw), "_NormalTex", "_Color", "_DopColor",
///         "_RimColor", "_RimPower", "_Alpha", "_TextureChannel"; keywords "_TEXTURECHANNEL_R/G/B/A",
///         "RIM_ON", "RIM_NORMALIZE", "INVERSE", "TRIPLAN" (each mirrored by a float "_RIM_ON", ...)
///   part  "_MainTex" (+ "_MainTex_ST"), "_Color", "_Color2", "_RimColor", "_RimPower", "_BodyColor",
///         "_TextureChannel"; keywords "_TEXTURECHANNEL_R/G/B/A", "RIM_ON", "BODY_COLOR_ON"
/// One set of base materials serves a scene; the catalogue's scenes share `Current()`.
/// Main thread only.

#include "creature/materials/material_cache.h"
#include "creature/model/material_collection_key.h"
#include "engine/render/material.h"

#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

/// What a scene sets up for the creature materials: shaders, skin textures, the body mask.
struct CreatureMaterialSetUp {
    /// The skin textures when `proceduralTextures` is off.
    std::vector<std::shared_ptr<engine::Texture>> textures;
    /// Take the textures from the shared texture case instead.
    bool proceduralTextures = false;
    /// Loads the texture case ("ProceduralTextures"); asked once per process.
    std::function<std::vector<std::shared_ptr<engine::Texture>>()> loadTextureCase;
    /// The body's normal mask ("_NormalTex").
    std::shared_ptr<engine::Texture> maskaTelo;
    std::shared_ptr<engine::Shader> teloShader, chastiShader, chastiShaderAlpha;
    /// Selects the gentler body rim scale.
    bool teloRimNormalize = false;
    /// True in scenes where creatures play; elsewhere caches are trimmed and bodies drawn opaque.
    bool game = true;
};

/// The base materials of a scene and the key-to-material rules (the catalogue's material half).
class CreatureMaterials {
public:
    /// The texture case's first texture swaps places with this one.
    static constexpr std::int32_t firstTexture = 13;

    explicit CreatureMaterials(CreatureMaterialSetUp setUp);

    /// Builds the base materials (three per texture); called by the constructor.
    void InitMaterials();

    /// The body material of a key, from the cache or made and cached. With isEditor it is not
    /// cached: it replaces the previous editor body material.
    std::shared_ptr<engine::Material> GetMaterialTelo(const MaterialCollectionKey& key, MaterialCache& materialCache, bool canClear,
                                                      bool isEditor);
    /// The part material of a key, from the cache or made and cached.
    std::shared_ptr<engine::Material> GetMaterial(const MaterialCollectionKey& key, MaterialCache& materialCache, bool canClear);
    /// A new, uncached fade material of a part key; it belongs to the caller.
    std::shared_ptr<engine::Material> GetMaterialAlpha(const MaterialCollectionKey& key) const;

    /// The material unchanged (callers that once varied materials per creature still call it).
    static std::shared_ptr<engine::Material> MaterialRandom(std::shared_ptr<engine::Material> material) { return material; }

    const std::vector<std::shared_ptr<engine::Material>>& materialTelo() const { return materialTelo_; }
    const std::vector<std::shared_ptr<engine::Material>>& materialChasti() const { return materialChasti_; }
    const std::shared_ptr<engine::Material>& editorBodyMaterial() const { return editorBodyMaterial_; }
    const CreatureMaterialSetUp& SetUp() const { return setUp_; }

    /// The scene's materials; content installs them (`SetCurrent`) before creatures are built.
    static CreatureMaterials& Current();
    static void SetCurrent(std::shared_ptr<CreatureMaterials> materials);
    static bool Installed();

    /// Forgets the process's texture case, so the next set-up loads it again (tests).
    static void ForgetTextureCase();

private:
    std::vector<std::shared_ptr<engine::Texture>> TextureList();
    void ApplyPartKey(engine::Material& material, const MaterialCollectionKey& key) const;
    std::int32_t SafeIndex(std::int32_t texture, std::size_t count) const;

    CreatureMaterialSetUp setUp_;
    std::vector<std::shared_ptr<engine::Material>> materialTelo_, materialChasti_;
    std::shared_ptr<engine::Material> editorBodyMaterial_;
};

/// ProceduralMaterials::Copy: an independent copy of a material (the planet sphere's).
std::shared_ptr<engine::Material> CopyMaterial(const std::shared_ptr<engine::Material>& material);

}  // namespace vantrel
