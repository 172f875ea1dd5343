#pragma once
/// Values every shader can read without a material setting them: the frame's time and screen
/// size (set by the renderer) and whatever the game sets, such as "_AspectK" (the screen's aspect
/// correction, set by the framework). Main thread only; plain values, no GPU needed.

#include "engine/render/texture.h"

#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ShaderGlobals {

void SetFloat(std::string_view name, float value);
void SetVector(std::string_view name, glm::vec4 value);
void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

/// A float is read back as a vector (value, 0, 0, 0); absent names give nullopt.
std::optional<glm::vec4> GetVector(std::string_view name);
std::optional<float> GetFloat(std::string_view name);
std::shared_ptr<Texture> GetTexture(std::string_view name);

}  // namespace engine::ShaderGlobals
