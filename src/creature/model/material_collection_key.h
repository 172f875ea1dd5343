#pragma once
/// The appearance key of a creature's body or of one renderer group of a part: texture, colours,
/// rim, flags and scale. Saved with every creature; materials are built from keys and cached by
/// them. Plain value; safe to copy between threads.

#include <cstddef>
#include <cstdint>
#include <glm/vec4.hpp>

namespace vantrel {

using Colour = glm::vec4;  // r, g, b, a in 0..1

/// MaterialCollectionKey ("material collection key"): the appearance of a body or part group.
struct MaterialCollectionKey {
    /// texture number x 3 + channel (0 red, 1 green, 2 blue), into the body or the part table.
    std::int32_t texture = 0;
    Colour mainColor{1, 1, 1, 1};
    Colour color{1, 1, 1, 1};
    Colour color2{1, 1, 1, 1};
    Colour conturColor{1, 1, 1, 1};
    bool decal = false;
    bool inverseAlpha = false;
    float scale = 1;
    /// Rim strength; below 0.01 means no rim, -1 marks a group without one.
    float contur = 0;
    float alpha = 0;
    /// Body length the texture is laid out for; 1 for part keys.
    float dl = 1;

    static constexpr std::int32_t koef0 = 256;

    MaterialCollectionKey() = default;
    /// The three main colours get alpha 1; the rim colour keeps its alpha.
    MaterialCollectionKey(std::int32_t text10, Colour mainColor0, Colour color20, Colour color30, float scale, bool decal0,
                          float contur, float dl, Colour conturColor, float alpha, bool inverseAlpha);

    /// The editor's copy: every field, with all four colour alphas set to 1.
    static MaterialCollectionKey CopyOf(const MaterialCollectionKey& key);
};

/// MaterialCollectionKeyEqualityComparer: equality and hash of keys for the material caches.
/// Colours count as equal when they are very close and scale, rim and alpha when they agree to
/// a hundredth; the hash is built only from quantities that equal keys share, so equal keys
/// always hash alike.
struct MaterialCollectionKeyEqualityComparer {
    bool operator()(const MaterialCollectionKey& a, const MaterialCollectionKey& b) const;
    /// Absent keys are equal to each other and to nothing else.
    bool operator()(const MaterialCollectionKey* a, const MaterialCollectionKey* b) const;
    std::size_t operator()(const MaterialCollectionKey& key) const { return static_cast<std::size_t>(static_cast<std::uint32_t>(Hash(key))); }

    static bool ColoursClose(const Colour& a, const Colour& b);
    static std::int32_t Hash(const MaterialCollectionKey& key);
};

}  // namespace vantrel
