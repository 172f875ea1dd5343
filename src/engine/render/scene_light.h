#pragma once
/// SceneLight: the one light of a scene that lit shaders read, as the shader globals
/// "_LightColour" (rgb = colour x intensity, a = intensity) and "_LightPosition" (the light's world
/// position, w = 1). The values are set while the light runs, each late frame, so a light that
/// moves or changes colour is seen in the same frame's draw; a light that stops leaves
/// intensity 0 behind. Main thread only.

#include "engine/scene/component.h"

#include <glm/vec4.hpp>

namespace engine {

class SceneLight : public Component {
public:
    glm::vec4 colour{1.0f};
    float intensity = 1.0f;

    static constexpr const char* kColourName = "_LightColour";
    static constexpr const char* kPositionName = "_LightPosition";

    void OnEnable() override { Publish(); }
    void OnLateFrame() override { Publish(); }
    void OnDisable() override;

private:
    void Publish();
};

}  // namespace engine
