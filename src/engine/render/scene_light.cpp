/*
 * Turns the light's fields into two shader globals, and zeroes the colour one when it stops.
 */
#include "engine/render/scene_light.h"

#include "engine/render/shader_globals.h"
#include "engine/scene/object.h"

namespace engine {

void SceneLight::Publish() {
    // Colour (1, 0.5, 0) at intensity 2 gives (2, 1, 0, 2); the colour's own alpha is not read.
    const glm::vec4 lit{colour.r * intensity, colour.g * intensity, colour.b * intensity, intensity};
    ShaderGlobals::SetVector(kColourName, lit);
    ShaderGlobals::SetVector(kPositionName, glm::vec4(GetObject().transform.Position(), 1.0f));
}

void SceneLight::OnDisable() { ShaderGlobals::SetVector(kColourName, glm::vec4(0.0f)); }

}  // namespace engine
