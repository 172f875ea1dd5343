/*
 * Checks a tree that maps byte-string keys to integers, and its byte form. Each node is a six-byte
 * record: four value bytes, lowest first, then the key byte and the number of children. Records
 * are written breadth first, so a reader can hand each one to the earliest parent still short of
 * children. Reading also fills a list of values with the number of voters for each.
 */
#include "framework/collections/tree_byte_collection.h"

#include <gtest/gtest.h>

using MyFramework::TreeByteCollection;
using Bytes = std::vector<std::uint8_t>;
using Votes = std::vector<TreeByteCollection::CreatureData>;

namespace {

Bytes Key(std::initializer_list<std::uint8_t> bytes) { return Bytes(bytes); }

/// The tree of the two voters 67 61 -> 5 and 67 62 -> 7.
TreeByteCollection TwoVoters() {
    TreeByteCollection tree;
    tree.AddAndGetPrevData(Key({0x67, 0x61}), 5);
    tree.AddAndGetPrevData(Key({0x67, 0x62}), 7);
    return tree;
}

const Bytes kTwoVotersForm = {
    0, 0, 0, 0, 0x00, 1,  // root: 1 child
    0, 0, 0, 0, 0x67, 2,  // 67: 2 children
    5, 0, 0, 0, 0x61, 0,  // 61 -> 5
    7, 0, 0, 0, 0x62, 0,  // 62 -> 7
};

}  // namespace

TEST(TreeCollection, LookupAndReplacement) {
    TreeByteCollection tree = TwoVoters();
    // Count covers stored keys, not nodes: this tree has four nodes but two keys.
    EXPECT_EQ(tree.Count, 2);
    EXPECT_EQ(tree.AddAndGetPrevData(Key({0x67, 0x61}), 9), 5);
    EXPECT_EQ(tree.Count, 2);
    EXPECT_EQ(tree.Get(Key({0x67, 0x61})), 9);
    // An inner node without a value of its own reads as 0, just like a path that leads past a
    // leaf.
    EXPECT_EQ(tree.Get(Key({0x67})), 0);
    EXPECT_EQ(tree.Get(Key({0x67, 0x61, 0x62})), 0);
    tree.main.data = 3;
    // The empty key stands for the root itself.
    EXPECT_EQ(tree.Get(Key({})), 3);
}

TEST(TreeByteCollection, ByteFormIsBreadthFirstAndReadsBackWithVotes) {
    EXPECT_EQ(TreeByteCollection().ToBytes({}, 0), Bytes(6, 0));
    EXPECT_EQ(TwoVoters().ToBytes({}, 0), kTwoVotersForm);

    Votes votes;
    TreeByteCollection read(kTwoVotersForm, 0, votes);
    EXPECT_EQ(votes, (Votes{{5, 1}, {7, 1}}));
    EXPECT_EQ(read.Get(Key({0x67, 0x62})), 7);
    EXPECT_EQ(read.ToBytes({}, 0), kTwoVotersForm);

    // Written behind a header: the array is remade at the needed size, the header left to its writer.
    const auto behind = TwoVoters().ToBytes(Bytes(3, 0xEE), 3);
    ASSERT_TRUE(behind.has_value());
    // The 3 header bytes and 4 records of 6 bytes make 27.
    EXPECT_EQ(behind->size(), 27u);
    EXPECT_EQ(Bytes(behind->begin() + 3, behind->end()), kTwoVotersForm);
}

TEST(TreeByteCollection, ReadingDropsVotersWhoAreNotSignedIn) {
    TreeByteCollection tree = TwoVoters();
    tree.AddAndGetPrevData(Key({0x41, 0x01}), 9);
    tree.AddAndGetPrevData(Key({0x41, 0x02}), 5);
    const auto form = tree.ToBytes({}, 0);
    ASSERT_TRUE(form.has_value());
    // The stale entry must be replaced by reading, not added to.
    Votes votes{{99, 4}};
    TreeByteCollection read;
    EXPECT_TRUE(read.GetData(*form, 0, votes));
    // Both voters under 41 are dropped, so value 5 counts one voter although two keys in the form
    // carry it.
    EXPECT_EQ(votes, (Votes{{5, 1}, {7, 1}}));
    EXPECT_EQ(read.Get(Key({0x41, 0x01})), 0);
}

TEST(TreeByteCollection, ADamagedFormKeepsWhatWasReadAndSaysSo) {
    struct Case {
        const char* what;
        Bytes form;
        Votes votes;
    };
    // The form is 24 bytes; cutting 3 leaves three whole records, so only the vote for 7 is lost.
    Bytes cut(kTwoVotersForm.begin(), kTwoVotersForm.end() - 3);
    Bytes orphan = kTwoVotersForm;
    orphan.insert(orphan.end(), {8, 0, 0, 0, 0x63, 0});  // every parent already has its children
    const Case cases[] = {
        {"cut inside a record", cut, {{5, 1}}},
        {"a record without a parent", orphan, {{5, 1}, {7, 1}}},
    };
    for (const auto& c : cases) {
        Votes votes;
        TreeByteCollection read;
        EXPECT_FALSE(read.GetData(c.form, 0, votes)) << c.what;
        EXPECT_EQ(votes, c.votes) << c.what;
        EXPECT_EQ(read.Get(Key({0x67, 0x61})), 5) << c.what;
    }
}

TEST(TreeByteCollection, ANodeWithMoreThan255ChildrenIsNotWritten) {
    TreeByteCollection tree;
    for (int key = 0; key < 256; ++key) tree.AddAndGetPrevData(Key({0x67, static_cast<std::uint8_t>(key)}), key + 1);
    EXPECT_FALSE(tree.ToBytes({}, 0).has_value());
    // The child count is a single byte, so 255 children is the most a node can be written with.
    tree.main.children[0]->children.RemoveAt(255);
    EXPECT_TRUE(tree.ToBytes({}, 0).has_value());
}
