/*
 * Keeps two process-wide tables keyed by name, one of vectors and one of textures, which the
 * setters write and the getters look up. A float has no table of its own, so a float and a vector
 * set under one name replace each other.
 */
#include "engine/render/shader_globals.h"

#include <map>

namespace engine::ShaderGlobals {
namespace {

// A static inside a function is built on the first call, so a setter run during static
// initialisation finds a ready map.
std::map<std::string, glm::vec4, std::less<>>& Vectors() {
    static std::map<std::string, glm::vec4, std::less<>> values;
    return values;
}

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> values;
    return values;
}

}  // namespace

void SetFloat(std::string_view name, float value) { Vectors()[std::string(name)] = glm::vec4(value, 0.0f, 0.0f, 0.0f); }

void SetVector(std::string_view name, glm::vec4 value) { Vectors()[std::string(name)] = value; }

void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Textures()[std::string(name)] = std::move(texture); }

std::optional<glm::vec4> GetVector(std::string_view name) {
    auto found = Vectors().find(name);
    if (found == Vectors().end()) return std::nullopt;
    return found->second;
}

// Gives the x of whatever is stored: a vector set as (3, 4, 5, 6) reads back as 3.
std::optional<float> GetFloat(std::string_view name) {
    auto vector = GetVector(name);
    if (!vector) return std::nullopt;
    return vector->x;
}

std::shared_ptr<Texture> GetTexture(std::string_view name) {
    auto found = Textures().find(name);
    return found == Textures().end() ? nullptr : found->second;
}

}  // namespace engine::ShaderGlobals
