#pragma once
/// Which physics layers touch which: a symmetric 32 x 32 table of yes or no, every pair on at
/// the start. A collider's layer is its object's layer (0 to 31). Colliders whose layers do not
/// touch make no contacts and no trigger events; queries filter by their own mask instead.

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { masks_.fill(~std::uint32_t{0}); }

    /// Whether layers `a` and `b` touch. Layers outside 0..31 never touch anything.
    bool Collides(int a, int b) const { return Valid(a) && Valid(b) && (masks_[a] >> b & 1u) != 0; }
    /// Sets both (a, b) and (b, a); layers outside 0..31 are ignored.
    void SetCollides(int a, int b, bool collides);
    /// The layers that `layer` touches, bit n for layer n.
    std::uint32_t MaskOf(int layer) const { return Valid(layer) ? masks_[layer] : 0u; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    std::array<std::uint32_t, kLayerCount> masks_{};
};

}  // namespace engine
