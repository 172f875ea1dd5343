/*
 * Builds base materials from textures and derives a material for each key from them.
 * `InitMaterials` fills one list for bodies and one for parts, with three entries per texture, one
 * per channel. `GetMaterialTelo` and `GetMaterial` search the caller's cache, copy the base chosen
 * by `key.texture`, fill in the key's values and cache the copy, except for an editor's body,
 * which is held apart. `GetMaterialAlpha` makes a new material on each call. The installed set and
 * the loaded texture case are shared by the whole process.
 */
#include "creature/materials/creature_materials.h"

#include "platform/log/log_sink.h"

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

// Indexed by the channel number 0 to 2, the same number that goes into `_TextureChannel`, so the
// order matters.
constexpr std::array<const char*, 3> kChannelKeywords{"_TEXTURECHANNEL_R", "_TEXTURECHANNEL_G", "_TEXTURECHANNEL_B"};

std::shared_ptr<CreatureMaterials>& InstalledMaterials() {
    static std::shared_ptr<CreatureMaterials> materials;
    return materials;
}

struct TextureCase {
    bool initialised = false;  // proceduralTexturesInit
    std::vector<std::shared_ptr<engine::Texture>> textures;
};

// Shared by all instances, so building a second `CreatureMaterials` does not load the textures
// again.
TextureCase& SharedTextureCase() {
    static TextureCase textureCase;
    return textureCase;
}

void SetFlag(engine::Material& material, const char* keyword, const char* property, bool on) {
    if (on) {
        material.EnableKeyword(keyword);
    } else {
        material.DisableKeyword(keyword);
    }
    material.SetFloat(property, on ? 1.0f : 0.0f);
}

std::shared_ptr<engine::Material> BaseMaterial(const std::shared_ptr<engine::Shader>& shader,
                                               const std::shared_ptr<engine::Texture>& texture, int channel, bool textureCase) {
    auto material = std::make_shared<engine::Material>(shader);
    material->SetTexture("_MainTex", texture);
    for (int c = 0; c < 3; ++c) {
        if (c == channel) {
            material->EnableKeyword(kChannelKeywords[std::size_t(c)]);
        } else {
            material->DisableKeyword(kChannelKeywords[std::size_t(c)]);
        }
    }
    if (textureCase) material->DisableKeyword("_TEXTURECHANNEL_A");
    material->SetFloat("_TextureChannel", float(channel));
    return material;
}

/// Translucent keys draw blended, after the opaque world, sorted back to front.
void ApplyTranslucency(engine::Material& material, float alpha) {
    // Alpha 0 means opaque here, not invisible; values up to 0.01 count as opaque too.
    bool translucent = alpha > 0.01f;
    material.blend = translucent ? engine::BlendMode::Alpha : engine::BlendMode::Opaque;
    material.renderQueue = translucent ? engine::kQueueTransparent : engine::kQueueGeometry;
}

}  // namespace

CreatureMaterials::CreatureMaterials(CreatureMaterialSetUp setUp) : setUp_(std::move(setUp)) { InitMaterials(); }

CreatureMaterials& CreatureMaterials::Current() {
    // Installing the fallback keeps the error from being logged on each call, and `Installed`
    // returns true from then on.
    if (!InstalledMaterials()) {
        platform::LogError("creature materials", "none installed; creatures are drawn without skins");
        InstalledMaterials() = std::make_shared<CreatureMaterials>(CreatureMaterialSetUp{});
    }
    return *InstalledMaterials();
}

// A reference taken from `Current` does not keep its set alive, so it must not be used after a
// replacement unless someone else owns the old set.
void CreatureMaterials::SetCurrent(std::shared_ptr<CreatureMaterials> materials) { InstalledMaterials() = std::move(materials); }

bool CreatureMaterials::Installed() { return InstalledMaterials() != nullptr; }

void CreatureMaterials::ForgetTextureCase() { SharedTextureCase() = TextureCase{}; }

std::vector<std::shared_ptr<engine::Texture>> CreatureMaterials::TextureList() {
    if (!setUp_.proceduralTextures) return setUp_.textures;
    TextureCase& textureCase = SharedTextureCase();
    // Without a loader the case stays uninitialised, so a later set-up that has one can still fill
    // it.
    if (!textureCase.initialised && setUp_.loadTextureCase) {
        textureCase.textures = setUp_.loadTextureCase();
        textureCase.initialised = true;
    }
    return textureCase.textures;
}

void CreatureMaterials::InitMaterials() {
    materialTelo_.clear();
    materialChasti_.clear();
    std::vector<std::shared_ptr<engine::Texture>> textures = TextureList();
    bool textureCase = setUp_.proceduralTextures;
    for (const auto& texture : textures) {
        // The entry number is texture times 3 plus channel: index 7 is texture 2, channel 1.
        for (int channel = 0; channel < 3; ++channel) {
            auto body = BaseMaterial(setUp_.teloShader, texture, channel, textureCase);
            body->SetTexture("_NormalTex", setUp_.maskaTelo);
            materialTelo_.push_back(std::move(body));
            auto part = BaseMaterial(setUp_.chastiShader, texture, channel, textureCase);
            part->impostors = true;  // small parts are drawn as pictures while opaque
            materialChasti_.push_back(std::move(part));
        }
    }
    // Both lists grow together, so one size check covers both. The swap makes key 0 take the entry
    // at `firstTexture` and the other way round; entry 0 is also what `SafeIndex` falls back to.
    if (textureCase && materialTelo_.size() > std::size_t(firstTexture)) {
        std::swap(materialTelo_[0], materialTelo_[std::size_t(firstTexture)]);
        std::swap(materialChasti_[0], materialChasti_[std::size_t(firstTexture)]);
    }
}

std::int32_t CreatureMaterials::SafeIndex(std::int32_t texture, std::size_t count) const {
    // With 12 entries, 11 is kept while 12 and -1 become 0. An empty list gives 0 too, so callers
    // check for that before indexing.
    return texture >= 0 && std::size_t(texture) < count ? texture : 0;
}

std::shared_ptr<engine::Material> CreatureMaterials::GetMaterialTelo(const MaterialCollectionKey& key, MaterialCache& materialCache,
                                                                     bool canClear, bool isEditor) {
    bool lookUp = true;
    // Outside the game a caller may allow clearing; the result of `Clear` then decides whether the
    // cache is searched.
    if (!setUp_.game && canClear) lookUp = materialCache.Clear(true);
    if (lookUp) {
        auto found = materialCache.body.find(key);
        // Users of an equal key share one material, so changing it changes them all.
        if (found != materialCache.body.end()) return found->second;
    }
    if (materialTelo_.empty()) return nullptr;
    const auto& base = materialTelo_[std::size_t(SafeIndex(key.texture, materialTelo_.size()))];
    auto material = std::make_shared<engine::Material>(*base);
    float s = key.scale;
    // Avoids a division by zero below; a `dl` of 0 counts as 1.
    float dl = key.dl > 0.0001f ? key.dl : 1.0f;
    material->SetColour("_Color", key.mainColor);
    material->SetColour("_DopColor", key.color);
    // Holds tiling x and y, then offset x and y. The x offset keeps the centre in place: scale 2
    // gives -0.5, and 0.5 * 2 - 0.5 is 0.5 again. With `dl` 1 the y offset is then 2 * (0.67 -
    // 1.65) = -1.96.
    material->SetVector("_MainTex_ST", {s, s / dl, (1.0f - s) * 0.5f, s * (dl * 0.67f - 1.65f)});
    material->SetColour("_RimColor", key.conturColor);
    if (key.contur < 0.01f) {
        material->SetFloat("_RimPower", -100.0f);
        SetFlag(*material, "RIM_ON", "_RIM_ON", false);
    } else {
        if (setUp_.teloRimNormalize) {
            material->SetFloat("_RimPower", key.contur * -0.75f);
            SetFlag(*material, "RIM_NORMALIZE", "_RIM_NORMALIZE_ON", false);
        } else {
            material->SetFloat("_RimPower", key.contur * -75.0f);
            SetFlag(*material, "RIM_NORMALIZE", "_RIM_NORMALIZE_ON", true);
        }
        SetFlag(*material, "RIM_ON", "_RIM_ON", true);
    }
    SetFlag(*material, "INVERSE", "_INVERSE_ON", key.inverseAlpha);
    SetFlag(*material, "TRIPLAN", "_TRIPLAN_ON", true);
    material->SetFloat("_Alpha", key.alpha);
    ApplyTranslucency(*material, key.alpha);
    // Must follow `ApplyTranslucency`, which sets the queue as well; the blend mode it chose
    // stays.
    if (!setUp_.game) material->renderQueue = engine::kQueueGeometry;
    if (isEditor) {
        // Kept out of the cache: the next editor material replaces this one.
        editorBodyMaterial_ = material;
    } else {
        materialCache.body[key] = material;
    }
    return material;
}

void CreatureMaterials::ApplyPartKey(engine::Material& material, const MaterialCollectionKey& key) const {
    float s = key.scale;
    // Parts take `color` as `_Color` and `mainColor` as `_BodyColor`, whereas a body takes
    // `mainColor` as `_Color`.
    material.SetColour("_Color", key.color);
    material.SetColour("_Color2", key.color2);
    material.SetVector("_MainTex_ST", {s, s, (1.0f - s) * 0.5f, (1.0f - s) * 0.5f});
    material.SetColour("_RimColor", key.conturColor);
    if (key.contur < 0.01f) {
        material.SetFloat("_RimPower", -1.0f);
        SetFlag(material, "RIM_ON", "_RIM_ON", false);
    } else {
        material.SetFloat("_RimPower", -key.contur);
        SetFlag(material, "RIM_ON", "_RIM_ON", true);
    }
    SetFlag(material, "BODY_COLOR_ON", "_BODY_COLOR_ON", key.decal);
    material.SetColour("_BodyColor", key.mainColor);
}

std::shared_ptr<engine::Material> CreatureMaterials::GetMaterial(const MaterialCollectionKey& key, MaterialCache& materialCache,
                                                                 bool canClear) {
    bool lookUp = true;
    if (!setUp_.game && canClear) lookUp = materialCache.Clear(true);
    if (lookUp) {
        auto found = materialCache.part.find(key);
        if (found != materialCache.part.end()) return found->second;
    }
    if (materialChasti_.empty()) return nullptr;
    const auto& base = materialChasti_[std::size_t(SafeIndex(key.texture, materialChasti_.size()))];
    auto material = std::make_shared<engine::Material>(*base);
    ApplyPartKey(*material, key);
    materialCache.part[key] = material;
    return material;
}

/// The part shader's variant of a fading part: see-through by "_Fade" and a little paler.
constexpr std::string_view kFadeKeyword = "FADE";

// The result is not cached, so a caller can fade its own material without affecting other parts.
std::shared_ptr<engine::Material> CreatureMaterials::GetMaterialAlpha(const MaterialCollectionKey& key) const {
    if (materialChasti_.empty()) return nullptr;
    const auto& base = materialChasti_[std::size_t(SafeIndex(key.texture, materialChasti_.size()))];
    std::shared_ptr<engine::Material> material;
    if (setUp_.chastiShaderAlpha) {
        material = std::make_shared<engine::Material>(setUp_.chastiShaderAlpha);
        // A material made straight from the fading shader lacks the base's channel choice, so
        // keywords, texture and channel are carried over.
        for (const std::string& keyword : base->Keywords()) material->EnableKeyword(keyword);
        material->EnableKeyword(kFadeKeyword);
        material->SetTexture("_MainTex", base->GetTexture("_MainTex"));
        material->SetFloat("_TextureChannel", base->GetFloat("_TextureChannel"));
    } else {
        material = std::make_shared<engine::Material>(*base);
    }
    ApplyPartKey(*material, key);
    material->SetFloat("_Fade", 1.0f);
    material->renderQueue = engine::kQueueTransparent;
    material->blend = engine::BlendMode::Alpha;
    // With depth writing on, a see-through part would hide things behind it that are drawn later.
    material->depthWrite = false;
    return material;
}

std::shared_ptr<engine::Material> CopyMaterial(const std::shared_ptr<engine::Material>& material) {
    return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

}  // namespace vantrel
