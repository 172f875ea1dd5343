#pragma once
/// `LakeControl`: the slow wave of the land prototype's lakes. Each frame it writes the vector
/// "WaveXYZ" = (x, y, 2s, s + 2) of the lake's material, s = sin(game time) x `k`, which the lake
/// shader reads for its swell; x and y stay as set. The material is shared, so every lake that
/// uses it waves together. Main thread only.

#include "engine/render/material.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec4.hpp>

#include <memory>

namespace vantrel {

class LakeControl : public engine::Component {
public:
    static constexpr const char* kWaveProperty = "WaveXYZ";

    engine::Ref<engine::RendererComponent> rend;  ///< the lake's renderer
    std::shared_ptr<engine::Material> mater;      ///< its shared material
    float k = 0.0025f;                            ///< wave amplitude
    float sin = 0.0f;                             ///< the last wave value
    glm::vec4 vec{1.0f, 1.0f, 1.0f, 1.0f};        ///< the wave vector

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace vantrel
