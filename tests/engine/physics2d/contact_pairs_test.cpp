// Each pair's beginning and end is heard once, however often and in whichever order a step
// reports it, and a pair keeps the details of its beginning while it lasts.
#include "engine/physics2d/contact_pairs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine_test {
namespace {

using engine::ColliderId;
using engine::ContactPair;
using engine::ContactPairs;

// The normal's x serves as a tag: it tells which of several reports of a pair had its details
// kept.
ContactPair Pair(ColliderId first, ColliderId second, float normalX = 0.0f) {
    ContactPair pair;
    pair.first = first;
    pair.second = second;
    pair.details.normal = {normalX, 0.0f};
    return pair;
}

using IdList = std::vector<std::pair<ColliderId, ColliderId>>;

/// The pairs as (smaller id, larger id), in the order given.
IdList Ids(const std::vector<ContactPair>& pairs) {
    IdList ids;
    // std::minmax returns references into the pair, and push_back copies the ids while that pair
    // is still alive.
    for (const ContactPair& pair : pairs) ids.push_back(std::minmax(pair.first, pair.second));
    return ids;
}

TEST(ContactPairs, EachPairBeginsAndEndsOnceWhateverTheStepsRepeat) {
    struct Step {
        const char* what;
        std::vector<ContactPair> touching;
        IdList began;
        IdList ended;
    };
    const Step steps[] = {
        {"two begin, one reported twice and once each way round",
         {Pair(3, 1), Pair(2, 5), Pair(1, 3), Pair(5, 2)},
         {{1, 3}, {2, 5}},
         {}},
        {"both still touch", {Pair(1, 3), Pair(2, 5)}, {}, {}},
        {"one ends, a third begins", {Pair(5, 2), Pair(4, 7), Pair(4, 7)}, {{4, 7}}, {{1, 3}}},
        {"the ended one comes back", {Pair(1, 3), Pair(2, 5), Pair(7, 4)}, {{1, 3}}, {}},
        {"all end, in the order of the ids", {}, {}, {{1, 3}, {2, 5}, {4, 7}}},
        {"nothing to end twice", {}, {}, {}},
    };
    // One tracker lives through all the rows, so each row's expectations depend on the rows before
    // it. Moving or adding a row changes what the later ones must say.
    ContactPairs pairs;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const ContactPairs::Changes changes = pairs.Update(step.touching);
        EXPECT_EQ(Ids(changes.began), step.began);
        EXPECT_EQ(Ids(changes.ended), step.ended);
    }
    EXPECT_EQ(pairs.Count(), 0u);
}

TEST(ContactPairs, APairKeepsTheDetailsOfItsBeginning) {
    ContactPairs pairs;
    // Both reports name the same pair, the second the other way round, so one beginning comes out
    // and it holds the first report's 0.5.
    ASSERT_EQ(pairs.Update(std::vector{Pair(1, 2, 0.5f), Pair(2, 1, 0.9f)}).began.size(), 1u);
    // The pair already touches, so this 0.7 must not replace the stored normal.
    pairs.Update(std::vector{Pair(1, 2, 0.7f)});
    EXPECT_TRUE(pairs.Touching(2, 1));
    // Forgetting one collider ends its pairs at once, without an Update, and hands them back with
    // the details of their beginning.
    const std::vector<ContactPair> ended = pairs.Forget(2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].details.normal.x, 0.5f);
    EXPECT_FALSE(pairs.Touching(1, 2));
}

}  // namespace
}  // namespace engine_test
