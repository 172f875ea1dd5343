/*
 * Builds appearance keys and gives material caches their equality and hash. Equality takes colours
 * by distance, three floats by their hundredths and the other fields exactly; the hash draws on
 * the same quantities except the colours. The two must change together: a quantity hashed more
 * finely than it is compared would give equal keys different hashes.
 */
#include "creature/model/material_collection_key.h"

#include "creature/model/float_conversions.h"

#include <bit>
#include <cstdint>

namespace vantrel {

namespace {

Colour Opaque(Colour c) {
    c.a = 1;
    return c;
}

// Cuts toward zero, so 0.125 gives 12, -1 gives -100, and 0.004 and -0.004 both give 0.
std::int32_t Hundredths(float value) {
    const float product = value * 100.0f;
    return TruncToInt32(product);
}

/// The multiplier walk of the hash: K grows by powers of 256 and restarts small when it would
/// overflow the useful range. All in wrapping 32-bit arithmetic.
class HashMultiplier {
public:
    std::uint32_t K() const { return k_; }
    void Advance() {
        d_ += 1;
        // Over the seven quantities of a key K runs 1, 768, 197376, 4, 2304, 591360, 7: (1 + 2) *
        // 256 is 768, while (197376 + 4) * 256 passes 10000000 and falls back to d_, by then 4.
        k_ = (k_ + d_) * static_cast<std::uint32_t>(MaterialCollectionKey::koef0);
        if (k_ == 0 || static_cast<std::int32_t>(k_) > 10000000 || static_cast<std::int32_t>(k_) < 0) k_ = d_;
    }

private:
    std::uint32_t k_ = 1;
    std::uint32_t d_ = 1;
};

}  // namespace

// The arguments do not follow the field order, and bool and float convert into each other
// silently, so a swapped pair can still compile.
MaterialCollectionKey::MaterialCollectionKey(std::int32_t text10, Colour mainColor0, Colour color20, Colour color30, float scale0,
                                             bool decal0, float contur0, float dl0, Colour conturColor0, float alpha0,
                                             bool inverseAlpha0)
    : texture(text10),
      mainColor(Opaque(mainColor0)),
      color(Opaque(color20)),
      color2(Opaque(color30)),
      conturColor(conturColor0),
      decal(decal0),
      inverseAlpha(inverseAlpha0),
      scale(scale0),
      contur(contur0),
      alpha(alpha0),
      dl(dl0) {}

MaterialCollectionKey MaterialCollectionKey::CopyOf(const MaterialCollectionKey& key) {
    MaterialCollectionKey copy = key;
    copy.mainColor.a = 1;
    copy.color.a = 1;
    copy.color2.a = 1;
    copy.conturColor.a = 1;
    return copy;
}

bool MaterialCollectionKeyEqualityComparer::ColoursClose(const Colour& a, const Colour& b) {
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        const float d = a[i] - b[i];
        const float square = d * d;
        sum = sum + square;
    }
    // The limit applies to the squared distance: one channel off by 0.000005 gives 2.5e-11 and
    // passes, 0.00002 gives 4e-10 and fails. A NaN channel fails even against itself.
    return sum < 9.99999944e-11f;
}

bool MaterialCollectionKeyEqualityComparer::operator()(const MaterialCollectionKey& a, const MaterialCollectionKey& b) const {
    return a.texture == b.texture && ColoursClose(a.mainColor, b.mainColor) && ColoursClose(a.color, b.color) &&
           ColoursClose(a.color2, b.color2) && a.decal == b.decal && Hundredths(a.scale) == Hundredths(b.scale) &&
           Hundredths(a.contur) == Hundredths(b.contur) && ColoursClose(a.conturColor, b.conturColor) &&
           Hundredths(a.alpha) == Hundredths(b.alpha) && a.inverseAlpha == b.inverseAlpha && a.dl == b.dl;
}

bool MaterialCollectionKeyEqualityComparer::operator()(const MaterialCollectionKey* a, const MaterialCollectionKey* b) const {
    if (a == nullptr || b == nullptr) return a == b;
    return (*this)(*a, *b);
}

std::int32_t MaterialCollectionKeyEqualityComparer::Hash(const MaterialCollectionKey& key) {
    // Colours are left out: "close" is a tolerance, and no rounding of a colour can give equal
    // hashes to every pair of close colours. The texture, flags, hundredths and length decide.
    HashMultiplier m;
    std::uint32_t hash = 0;
    const auto add = [&](std::int32_t quantity) {
        hash += m.K() * static_cast<std::uint32_t>(quantity);
        m.Advance();
    };
    // The order of the calls decides which multiplier a quantity gets. Keys that differ in colour
    // alone share a hash, and equality tells them apart.
    add(key.texture);
    add(Hundredths(key.scale));
    add(Hundredths(key.contur));
    add(Hundredths(key.alpha));
    add(key.decal ? 255 : 0);
    add(key.inverseAlpha ? 255 : 0);
    const float dl = key.dl == 0.0f ? 0.0f : key.dl;  // -0 equals 0, so both hash as 0
    // Lengths are compared exactly, so all 32 bits may count here.
    add(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(dl)));
    return static_cast<std::int32_t>(hash);
}

}  // namespace vantrel
