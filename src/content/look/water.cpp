#include "content/look/water.h"

#include "content/textures/distance_field.h"
#include "content/textures/noise.h"
#include "content/textures/seeded_hash.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace vantrel::content {
namespace {

constexpr int kCausticSize = 256;
constexpr int kSpeckSize = 256;

std::shared_ptr<engine::Texture> CachedCaustics(std::uint32_t seed) {
    static std::map<std::uint32_t, std::shared_ptr<engine::Texture>> cache;
    auto& texture = cache[seed];
    if (!texture) texture = std::make_shared<engine::Texture>(Caustics(kCausticSize, 4, seed), engine::TextureWrap::Repeat);
    return texture;
}

/// One far blob: a few circles melted together, like a distant cell cluster or a stone.
DistanceField FarBlob(glm::vec2 centre, float size, std::uint32_t seed) {
    DistanceField blob = Circle(centre, size);
    for (std::uint32_t part = 0; part < 3; ++part) {
        float angle = HashToUnit(Hash(part, 1u, seed)) * 6.2831853f;
        float distance = size * (0.6f + 0.5f * HashToUnit(Hash(part, 2u, seed)));
        float radius = size * (0.45f + 0.35f * HashToUnit(Hash(part, 3u, seed)));
        glm::vec2 offset(std::cos(angle) * distance, std::sin(angle) * distance * 0.7f);
        blob = SmoothUnion(blob, Circle(centre + offset, radius), size * 0.5f);
    }
    return blob;
}

}  // namespace

std::shared_ptr<engine::Mesh> FullScreenTriangle() {
    auto corner = [](float x, float y) {
        engine::Vertex vertex;
        vertex.position = {x, y, 0.0f};
        vertex.uv = {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f};
        return vertex;
    };
    return std::make_shared<engine::Mesh>(std::vector<engine::Vertex>{corner(-1, -1), corner(-1, 3), corner(3, -1)},
                                          std::vector<std::uint32_t>{0, 1, 2});
}

engine::Image SpeckImage(int size, std::uint32_t seed) {
    engine::Image image(size, size);
    for (auto& byte : image.rgba) byte = 255;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    const int specks = size * size / 900;
    for (int i = 0; i < specks; ++i) {
        std::uint32_t hash = Hash(std::uint32_t(i), 5u, seed);
        float cx = HashToUnit(hash) * float(size);
        float cy = HashToUnit(Hash(hash)) * float(size);
        float radius = 0.8f + 2.2f * HashToUnit(Hash(hash + 1u)) * HashToUnit(Hash(hash + 2u));
        float strength = 0.35f + 0.65f * HashToUnit(Hash(hash + 3u));
        int reach = int(std::ceil(radius + 1.5f));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                int x = ((int(cx) + dx) % size + size) % size;  // wrap so the tile repeats
                int y = ((int(cy) + dy) % size + size) % size;
                float d = glm::length(glm::vec2(float(int(cx) + dx) + 0.5f - cx, float(int(cy) + dy) + 0.5f - cy));
                float alpha = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * strength;
                std::uint8_t& a = image.Pixel(x, y)[3];
                a = std::max(a, std::uint8_t(std::lround(alpha * 255.0f)));
            }
    }
    return image;
}

engine::Image FarShapesImage(int width, int height, glm::vec4 tint, std::uint32_t seed) {
    engine::Image image(width, height);
    std::vector<DistanceField> blobs;
    std::vector<float> strengths;
    for (std::uint32_t i = 0; i < 7; ++i) {
        std::uint32_t hash = Hash(i, 9u, seed);
        glm::vec2 centre(HashToUnit(hash) * 2.0f - 1.0f, HashToUnit(Hash(hash)) * 1.6f - 0.8f);
        blobs.push_back(FarBlob(centre, 0.12f + 0.16f * HashToUnit(Hash(hash + 7u)), hash));
        strengths.push_back(0.45f + 0.55f * HashToUnit(Hash(hash + 8u)));
    }
    const float softness = 0.12f;  // wide soft edges: they are out of focus, far below
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec2 p((float(x) + 0.5f) / float(width) * 2.0f - 1.0f, 1.0f - (float(y) + 0.5f) / float(height) * 2.0f);
            float alpha = 0.0f;
            for (std::size_t i = 0; i < blobs.size(); ++i) {
                float d = blobs[i](p);
                alpha = std::max(alpha, (1.0f - glm::smoothstep(-softness, softness, d)) * strengths[i]);
            }
            image.Set(x, y, glm::vec4(glm::vec3(tint), alpha * tint.a));
        }
    return image;
}

Water MakeWater(const WaterPalette& palette, std::uint32_t seed) {
    Water water;
    water.backdrop = FullScreenTriangle();
    water.material = std::make_shared<engine::Material>(engine::Shader::Find("water"));
    auto& material = *water.material;
    material.renderQueue = engine::kQueueBackground;
    material.depthTest = false;
    material.depthWrite = false;
    material.cullBackFaces = false;
    material.SetColour("_ShallowColor", palette.shallow);
    material.SetColour("_DeepColor", palette.deep);
    material.SetColour("_CausticColor", palette.caustic);
    material.SetFloat("_CausticScale", 3.0f);
    material.SetVector("_Drift", glm::vec4(0.0f));
    material.SetTexture("_CausticTex", CachedCaustics(seed));
    material.SetTexture("_SpeckTex", std::make_shared<engine::Texture>(SpeckImage(kSpeckSize, seed), engine::TextureWrap::Repeat));
    material.SetTexture("_FarTex", std::make_shared<engine::Texture>(FarShapesImage(192, 108, palette.far, seed)));
    return water;
}

}  // namespace vantrel::content
