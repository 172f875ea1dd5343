/*
 * Blurs along x into a scratch texture, then along y into the destination, with one material whose
 * inputs are switched between the passes.
 */
#include "engine/render/blur.h"

namespace engine {

Blur::Blur() {
    // If the shader is not found, material stays null and Run returns false without drawing.
    if (auto shader = Shader::Find("blur")) {
        material = std::make_shared<Material>(shader);
        material->depthTest = false;
        material->depthWrite = false;
        material->cullBackFaces = false;
    }
}

bool Blur::Run(Renderer& renderer, const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
               float radius) {
    if (!material) return false;
    int width = destination->Width(), height = destination->Height();
    if (!scratch) scratch = std::make_shared<RenderTexture>(width, height, false);
    // The scratch texture is kept between calls and follows the size of each destination.
    scratch->Resize(width, height);
    material->SetFloat("_Radius", radius);

    material->SetTexture("_MainTex", source);
    // One destination texel in texture coordinates: 1/256 for a width of 256.
    material->SetVector("_Direction", glm::vec4(1.0f / float(width), 0.0f, 0.0f, 0.0f));
    renderer.Blit(*material, scratch.get(), 0, 0);

    // Source is no longer read from here on, which is what lets it double as the destination.
    material->SetTexture("_MainTex", scratch);
    material->SetVector("_Direction", glm::vec4(0.0f, 1.0f / float(height), 0.0f, 0.0f));
    renderer.Blit(*material, destination.get(), 0, 0);
    return true;
}

}  // namespace engine
