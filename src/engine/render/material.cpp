/*
 * Stores a material's keywords, vectors and textures and answers cheaply whether two materials
 * look alike. Each setter ends in Changed(), which takes a new stamp; LookDigest and
 * PropertiesLike keep their last result with the stamps it was made at and redo it once a stamp
 * differs. The render state fields are public and move no stamp, so DrawsLike compares them
 * directly.
 */
#include "engine/render/material.h"

#include <functional>

namespace engine {
namespace {

unsigned NextMaterialId() {
    static unsigned next = 0;
    return ++next;
}

// One counter serves all materials, so a new material at a freed one's address has another stamp
// and cannot match an answer kept about the old one.
std::uint64_t NextStamp() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)), id(NextMaterialId()), stamp(NextStamp()) {}

// The maps are copied, but the shader and the textures they point to stay shared. The cached
// digest and likeness start empty. A field added to the class must be listed here too, or copies
// take its default.
Material::Material(const Material& other)
    : renderQueue(other.renderQueue),
      blend(other.blend),
      depthWrite(other.depthWrite),
      depthTest(other.depthTest),
      cullBackFaces(other.cullBackFaces),
      impostors(other.impostors),
      resolution(other.resolution),
      shader(other.shader),
      id(NextMaterialId()),
      vectors(other.vectors),
      textures(other.textures),
      keywords(other.keywords),
      stamp(NextStamp()) {}

void Material::Changed() { stamp = NextStamp(); }

// A float and a colour of the same name share one entry, so the later call wins.
void Material::SetFloat(std::string_view name, float value) { SetColour(name, glm::vec4(value, 0.0f, 0.0f, 0.0f)); }

void Material::SetColour(std::string_view name, glm::vec4 value) {
    vectors[std::string(name)] = value;
    Changed();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    textures[std::string(name)] = std::move(texture);
    Changed();
}

bool Material::HasProperty(std::string_view name) const {
    return vectors.find(name) != vectors.end() || textures.find(name) != textures.end();
}

std::optional<glm::vec4> Material::GetVector(std::string_view name) const {
    auto found = vectors.find(name);
    if (found == vectors.end()) return std::nullopt;
    return found->second;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto value = GetVector(name);
    return value ? value->x : fallback;
}

// Null both for a name never set and for one set to a null texture; HasProperty tells the two
// apart.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void Material::EnableKeyword(std::string_view keyword) {
    keywords.insert(std::string(keyword));
    Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto found = keywords.find(keyword); found != keywords.end()) keywords.erase(found);
    Changed();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords.find(keyword) != keywords.end(); }

std::size_t Material::LookDigest() const {
    // digestStamp starts at 0 and stamps at 1, so the first call always computes.
    if (digestStamp == stamp) return digest;
    std::size_t value = std::hash<const Shader*>{}(shader.get());
    auto mix = [&value](std::size_t part) { value ^= part + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); };
    for (const std::string& keyword : keywords) mix(std::hash<std::string>{}(keyword));
    // The mix depends on order, but the map is sorted by name, so the order in which properties
    // were set does not matter.
    for (const auto& [name, vector] : vectors) {
        mix(std::hash<std::string>{}(name));
        for (int i = 0; i < 4; ++i) mix(std::hash<float>{}(vector[i]));
    }
    for (const auto& [name, texture] : textures) {
        mix(std::hash<std::string>{}(name));
        mix(std::hash<const Texture*>{}(texture.get()));
    }
    digest = value;
    digestStamp = stamp;
    return digest;
}

bool Material::PropertiesLike(const Material& other) const {
    // The answer holds for one partner at a time; asking about another material replaces it.
    if (likeness.other == &other && likeness.stamp == stamp && likeness.otherStamp == other.stamp) return likeness.alike;
    const bool alike = keywords == other.keywords && vectors == other.vectors && textures == other.textures;
    likeness = {&other, stamp, other.stamp, alike};
    return alike;
}

bool Material::DrawsLike(const Material& other) const {
    if (this == &other) return true;
    // Differing digests settle most unlike pairs early. Equal ones may still be a hash collision,
    // so the full comparison has to follow.
    return LookDigest() == other.LookDigest() && shader == other.shader && renderQueue == other.renderQueue &&
           blend == other.blend && depthWrite == other.depthWrite && depthTest == other.depthTest &&
           cullBackFaces == other.cullBackFaces && impostors == other.impostors && resolution == other.resolution &&
           PropertiesLike(other);
}

}  // namespace engine
