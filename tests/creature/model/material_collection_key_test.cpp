/*
 * Checks when two material keys count as the same, which decides whether a cache entry is shared.
 * One comparer object serves as both hash and equality, so the tests hold the two to the same idea
 * of closeness.
 */
#include "creature/model/material_collection_key.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace vantrel {
namespace {

TEST(MaterialCollectionKey, EqualityComparesHundredthsAndCloseColours) {
    const MaterialCollectionKeyEqualityComparer same;
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // Hundredths are cut off, not rounded: 0.504 and 0.509 both give 50, while 0.499 and 0.501
    // give 49 and 50 although they lie closer together.
    for (const Case c : {Case{0.504f, 0.509f, true}, {0.499f, 0.501f, false}}) {
        MaterialCollectionKey x;
        MaterialCollectionKey y;
        x.scale = c.a;
        y.scale = c.b;
        EXPECT_EQ(same(x, y), c.equal) << c.a << " " << c.b;
        if (c.equal) {
            EXPECT_EQ(same(x), same(y));  // equal keys hash alike
        }
    }
    MaterialCollectionKey faded;
    faded.mainColor.a = 0.9f;
    EXPECT_FALSE(same(faded, MaterialCollectionKey{}));
    // CopyOf makes the main colour opaque again, so the 0.9 is lost and the copy matches a default
    // key.
    EXPECT_TRUE(same(MaterialCollectionKey::CopyOf(faded), MaterialCollectionKey{}));
    EXPECT_TRUE(same(static_cast<const MaterialCollectionKey*>(nullptr), nullptr));
    EXPECT_FALSE(same(&faded, nullptr));
}

TEST(MaterialCollectionKey, EqualKeysShareOneCacheEntry) {
    std::unordered_set<MaterialCollectionKey, MaterialCollectionKeyEqualityComparer, MaterialCollectionKeyEqualityComparer> cache;
    MaterialCollectionKey a;
    a.alpha = 0.301f;
    a.contur = 0.5f;
    a.dl = 0.0f;
    MaterialCollectionKey b = a;
    b.alpha = 0.309f;
    // The tiny colour difference and the negative zero must not reach the hash. If they did, b
    // could land in another bucket and the set would hold two entries.
    b.color.r = 1.0f - 1e-6f;
    b.dl = -0.0f;
    cache.insert(a);
    cache.insert(b);
    EXPECT_EQ(cache.size(), 1u);
    b.texture = 3;
    cache.insert(b);
    EXPECT_EQ(cache.size(), 2u);
}

TEST(MaterialCollectionKey, TheFullConstructorMakesTheMainColoursOpaque) {
    const MaterialCollectionKey key(4, {1, 0, 0, 0.2f}, {0, 1, 0, 0.2f}, {0, 0, 1, 0.2f}, 1, true, 0.5f, 1, {1, 1, 1, 0.3f}, 0, false);
    EXPECT_EQ(key.mainColor.a, 1);
    EXPECT_EQ(key.color.a, 1);
    EXPECT_EQ(key.color2.a, 1);
    // The contour colour keeps its own alpha, unlike the three main colours.
    EXPECT_FLOAT_EQ(key.conturColor.a, 0.3f);
}

}  // namespace
}  // namespace vantrel
