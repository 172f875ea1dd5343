/*
 * Paints the water's detail texture on the CPU and pairs a material that reads it with a triangle
 * covering the screen. WaterDetailImage makes three pictures of equal size, caustics, specks and
 * far shapes, and packs the alpha of each into one channel. Both painters here wrap at the
 * borders, since the texture repeats. Their randomness comes from hashes of the seed, so equal
 * seeds give equal pictures. MakeWater reuses the texture per seed, while the mesh and material
 * are new each time.
 */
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

constexpr int kDetailSize = 256;
// The water's textures are always magnified on screen, so plain bilinear filtering is enough,
// and on a software rasteriser it costs half of trilinear.
constexpr bool kMipmaps = false;

std::shared_ptr<engine::Texture> CachedDetail(std::uint32_t seed) {
    static std::map<std::uint32_t, std::shared_ptr<engine::Texture>> cache;
    auto& texture = cache[seed];
    if (!texture) texture = std::make_shared<engine::Texture>(WaterDetailImage(kDetailSize, seed), engine::TextureWrap::Repeat, kMipmaps);
    return texture;
}

/// One far blob: a few circles melted together, like a distant cell cluster or a stone.
DistanceField FarBlob(glm::vec2 centre, float size, std::uint32_t seed) {
    DistanceField blob = Circle(centre, size);
    // The three extra circles sit 0.6 to 1.1 sizes from the centre with radii of 0.45 to 0.8
    // sizes, so before melting none passes 1.9 sizes. The cut-off of 2.5 sizes in FarShapesImage
    // depends on that.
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
    // A corner at 3 maps to uv 2, so the triangle overshoots the screen; the part inside -1..1
    // gets uv 0..1, without the diagonal seam two triangles would have.
    auto corner = [](float x, float y) {
        engine::Vertex vertex;
        vertex.position = {x, y, 0.0f};
        vertex.uv = {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f};
        return vertex;
    };
    return std::make_shared<engine::Mesh>(std::vector<engine::Vertex>{corner(-1, -1), corner(-1, 3), corner(3, -1)},
                                          std::vector<std::uint32_t>{0, 1, 2});
}

platform::Image SpeckImage(int size, std::uint32_t seed) {
    platform::Image image(size, size);
    for (auto& byte : image.rgba) byte = 255;
    // Index 3 is the first alpha byte. Colour stays white where alpha is 0, so filtering at the
    // edge of a speck mixes in no dark colour.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    // Integer division: size 256 gives 72 specks, and a size under 30 gives none.
    const int specks = size * size / 900;
    for (int i = 0; i < specks; ++i) {
        std::uint32_t hash = Hash(std::uint32_t(i), 5u, seed);
        float cx = HashToUnit(hash) * float(size);
        float cy = HashToUnit(Hash(hash)) * float(size);
        // The product of two unit values leans towards 0, so small specks are commoner than large
        // ones; the radius runs from 0.8 to 3 pixels.
        float radius = 0.8f + 2.2f * HashToUnit(Hash(hash + 1u)) * HashToUnit(Hash(hash + 2u));
        float strength = 0.35f + 0.65f * HashToUnit(Hash(hash + 3u));
        int reach = int(std::ceil(radius + 1.5f));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                // C++ `%` keeps the sign: with size 256, -3 stays -3, then becomes 253. The
                // distance below uses the unwrapped position, so a speck crossing the border stays
                // round.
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

platform::Image FarShapesImage(int size, std::uint32_t seed) {
    platform::Image image(size, size);
    std::vector<DistanceField> blobs;
    std::vector<float> strengths;
    std::vector<glm::vec2> centres;
    std::vector<float> reaches;
    for (std::uint32_t i = 0; i < 5; ++i) {
        std::uint32_t hash = Hash(i, 9u, seed);
        glm::vec2 centre(HashToUnit(hash) * 2.0f - 1.0f, HashToUnit(Hash(hash)) * 2.0f - 1.0f);
        // From here to the end of the loop `size` is the blob's radius, 0.16 to 0.30, and hides
        // the picture size.
        float size = 0.16f + 0.14f * HashToUnit(Hash(hash + 7u));
        blobs.push_back(FarBlob(centre, size, hash));
        strengths.push_back(0.5f + 0.5f * HashToUnit(Hash(hash + 8u)));
        centres.push_back(centre);
        reaches.push_back(size * 2.5f + 0.2f);  // past this the blob adds nothing
    }
    const float softness = 0.14f;  // wide soft edges: they are out of focus, far below
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            glm::vec2 p((float(x) + 0.5f) / float(size) * 2.0f - 1.0f, 1.0f - (float(y) + 0.5f) / float(size) * 2.0f);
            float alpha = 0.0f;
            // Each blob is also measured from the neighbouring tiles, so the picture wraps.
            for (std::size_t i = 0; i < blobs.size(); ++i)
                for (float dy = -2.0f; dy <= 2.0f; dy += 2.0f)
                    for (float dx = -2.0f; dx <= 2.0f; dx += 2.0f) {
                        // The tile is 2 units wide, so shifts of -2, 0 and 2 cover it and its
                        // eight neighbours. The largest reach is 0.3 * 2.5 + 0.2 = 0.95, less than
                        // a tile, so no copy further out can matter.
                        glm::vec2 q = p + glm::vec2(dx, dy);
                        if (glm::distance(q, centres[i]) > reaches[i]) continue;
                        float d = blobs[i](q);
                        // Half strength falls on the blob's outline (d = 0), full strength 0.14
                        // inside it and nothing 0.14 outside.
                        alpha = std::max(alpha, (1.0f - glm::smoothstep(-softness, softness, d)) * strengths[i]);
                    }
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    return image;
}

platform::Image WaterDetailImage(int size, std::uint32_t seed) {
    platform::Image caustics = Caustics(size, 4, seed);
    platform::Image specks = SpeckImage(size, seed);
    platform::Image far = FarShapesImage(size, seed);
    platform::Image detail(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = detail.Pixel(x, y);
            pixel[0] = caustics.Pixel(x, y)[3];
            pixel[1] = specks.Pixel(x, y)[3];
            pixel[2] = far.Pixel(x, y)[3];
            pixel[3] = 255;
        }
    return detail;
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
    material.SetFloat("_CausticScale", 2.2f);
    material.SetVector("_Drift", glm::vec4(0.0f));
    material.SetColour("_FarColor", palette.far);
    material.SetTexture("_DetailTex", CachedDetail(seed));
    return water;
}

}  // namespace vantrel::content
