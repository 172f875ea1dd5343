/*
 * Turns a look or a colour into a ready material: the shader is found by name, the queue, blend
 * and depth flags are set, then colours and textures are filled in. Each call builds a new
 * Material, so a caller can retint its own without changing another's. Only the skin pattern
 * textures are shared, through a cache that is never emptied.
 */
#include "content/look/materials.h"

#include "content/look/palette.h"

#include <map>
#include <tuple>

namespace vantrel::content {
namespace {

constexpr int kPatternSize = 256;

std::shared_ptr<engine::Texture> CachedPattern(SkinPattern pattern, std::uint32_t seed) {
    static std::map<std::pair<SkinPattern, std::uint32_t>, std::shared_ptr<engine::Texture>> cache;
    // `operator[]` puts a null pointer in the slot on a first request, and the reference lets the
    // next line fill it in place.
    auto& texture = cache[{pattern, seed}];
    if (!texture) texture = std::make_shared<engine::Texture>(SkinPatternImage(pattern, kPatternSize, seed), engine::TextureWrap::Repeat);
    return texture;
}

}  // namespace

std::shared_ptr<engine::Material> CreatureMaterial(const SkinLook& look) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("creature"));
    material->SetColour("_Color", look.body);
    material->SetColour("_PatternColor", look.marks);
    material->SetColour("_RimColor", colours::kRim);
    // The first component is twice the second: a `patternScale` of 1.5 gives 3.0 and 1.5.
    material->SetVector("_PatternScale", glm::vec4(look.patternScale * 2.0f, look.patternScale, 0.0f, 0.0f));
    material->SetFloat("_Gloss", look.gloss);
    material->SetTexture("_PatternTex", CachedPattern(look.pattern, look.seed));
    return material;
}

std::shared_ptr<engine::Material> GlossyMaterial(glm::vec4 colour) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("glossy"));
    material->renderQueue = engine::kQueueTransparent;
    material->blend = engine::BlendMode::Alpha;
    material->depthWrite = false;
    material->SetColour("_Color", colour);
    material->SetColour("_RimColor", colours::kRim);
    material->SetFloat("_Gloss", 0.9f);
    return material;
}

std::shared_ptr<engine::Material> SpriteMaterial(std::shared_ptr<engine::Texture> texture, bool glow) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("unlit"));
    material->renderQueue = engine::kQueueTransparent;
    material->blend = glow ? engine::BlendMode::Additive : engine::BlendMode::Alpha;
    material->depthWrite = false;
    // Unculled, so a quad still shows when it is mirrored or turned away.
    material->cullBackFaces = false;
    material->SetColour("_Color", glm::vec4(1.0f));
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

}  // namespace vantrel::content
