#pragma once
/// How a surface is drawn: a shader, its keywords, named properties (floats, colours, textures)
/// and the render state (queue, blending, depth, culling). Properties are plain values, so
/// materials are made, copied and animated without a context. Shared (std::shared_ptr);
/// copying a material gives an independent one. Main thread only.

#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Render queues: lower draws first. From kQueueTransparent on, draws are blended and sorted back
/// to front.
inline constexpr int kQueueBackground = 1000;
inline constexpr int kQueueGeometry = 2000;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::shared_ptr<Shader>& GetShader() const { return shader; }
    /// Unique per material.
    unsigned Id() const { return id; }

    /// True if `other` draws exactly as this one (same shader, keywords, properties, textures
    /// and render state), so the batcher may merge their draws: many creatures made from one
    /// design each hold equal copies of their materials. The answer for the last material asked
    /// about is kept until either changes.
    bool DrawsLike(const Material& other) const;
    /// A digest of the shader, keywords, properties and textures: equal for materials that draw
    /// alike. Kept until the next change of the material.
    std::size_t LookDigest() const;

    void SetFloat(std::string_view name, float value);
    void SetColour(std::string_view name, glm::vec4 value);
    void SetVector(std::string_view name, glm::vec4 value) { SetColour(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    bool HasProperty(std::string_view name) const;
    /// Floats read as vectors (value, 0, 0, 0).
    std::optional<glm::vec4> GetVector(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const KeywordSet& Keywords() const { return keywords; }

    int renderQueue = kQueueGeometry;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    bool depthTest = true;
    bool cullBackFaces = true;
    /// The shader can bake a picture of a mesh and draw it back lit (its BAKE and IMPOSTOR
    /// variants), so small opaque or light-adding draws of this material may be drawn as such
    /// pictures (see `ImpostorAtlas`).
    bool impostors = false;
    /// A full-screen backdrop (queue below kQueueGeometry) of a soft look may be shaded at this
    /// share of its target's width and height and then stretched over all of it, smoothly:
    /// at one half it costs a quarter of the pixels. 1 shades every pixel.
    float resolution = 1.0f;

    bool IsTransparent() const { return renderQueue >= kQueueTransparent; }
    /// Adds light without writing depth (a glow): such draws give the same picture in any order.
    bool AddsLight() const { return blend == BlendMode::Additive && !depthWrite; }

private:
    std::shared_ptr<Shader> shader;
    unsigned id;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    KeywordSet keywords;
    mutable std::size_t digest = 0;
    mutable std::uint64_t digestStamp = 0;  ///< the `stamp` `digest` was made at (stamps start at 1)
    /// Set anew, from one count for all materials, whenever a keyword, property or texture
    /// changes: equal stamps mean nothing changed.
    std::uint64_t stamp;
    /// The last answer of `DrawsLike` about keywords, properties and textures.
    struct Likeness {
        const Material* other = nullptr;
        std::uint64_t stamp = 0, otherStamp = 0;
        bool alike = false;
    };
    mutable Likeness likeness;
    void Changed();
    bool PropertiesLike(const Material& other) const;
};

}  // namespace engine
