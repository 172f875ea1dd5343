/*
 * Checks a creature record on plain values, without a world or session. A record's stored total is
 * judged against a given one, its name passes through tag removal and a length cut, and its
 * constructors pull odd numbers into range. The last test chooses between a local and a cloud copy
 * from their statistics.
 */
#include "creature/model/creature_record.h"

#include "creature/model/part_catalogue.h"
#include "engine/text/rich_text_markup.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The given total may fall short of totalDnk by 7 percent, but by no more than 1500: 5000 leaves
// room for 350, while 40000 would give 2800 and is held to 1500.
TEST(CreatureRecord, CanFullPlayAllowsAMarginCappedAt1500) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    struct Case {
        std::int32_t totalDnk;
        std::int32_t total;
        bool allowed;
    };
    for (const Case c : {Case{5000, 4650, true}, {5000, 4649, false}, {40000, 38500, true}, {40000, 38499, false}, {0, 0, true}}) {
        Creature creature(false);
        creature.statistic.totalDnk = c.totalDnk;
        EXPECT_EQ(Creature::CanFullPlay(creature, c.total, false, catalogue), c.allowed) << c.totalDnk << " " << c.total;
    }
    Creature recount(false);
    // With the recount flag set, the stored total is worked out again from dnk and the parts and
    // written back, so 99999 becomes 3.
    recount.statistic.dnk = 3;
    recount.statistic.totalDnk = 99999;
    EXPECT_TRUE(Creature::CanFullPlay(recount, 0, true, catalogue));
    EXPECT_EQ(recount.statistic.totalDnk, 3);
}

// Taking out an inner tag can join the characters around it into a new tag, as in the second case,
// so a single pass would leave a link behind.
TEST(CreatureRecord, CorrectTextRemovesEveryLinkTagEvenNestedOnes) {
    for (const auto& [in, out] : {std::pair{"x<a>y</a>z", "xyz"}, {"<<a>a>b", "b"}, {"<</a>a>ok", "ok"}, {"<a<a>></a>", ""},
                                  {"plain", "plain"}}) {
        EXPECT_EQ(Creature::CorrectText(in), out) << in;
    }
}

// Another player's name is shown in rich-text fields: its tags must show as the text typed.
TEST(CreatureRecord, MarkupInANameShowsAsTextAndCorrectingTwiceChangesNothing) {
    const std::string typed = "<b>Boss</b> <color=#FF0000>x";
    const std::string corrected = Creature::CorrectText(typed);
    // An opening angle bracket is disarmed by a word joiner, U+2060, placed right after it. A
    // second correction must not add another one.
    EXPECT_EQ(Creature::CorrectText(corrected), corrected);
    const engine::StyledText shown = engine::ParseRichText(corrected, engine::TextStyle{});
    std::u32string visible;
    for (char32_t c : shown.characters)
        if (c != U'\u2060') visible += c;
    EXPECT_EQ(visible, U"<b>Boss</b> <color=#FF0000>x");
    EXPECT_EQ(shown.styles.size(), 1u) << "no tag took effect";
    Creature creature(false);
    creature.SetName("<size=90>Big");
    EXPECT_NE(creature.name().find("\u2060"), std::string::npos);
    EXPECT_EQ(Creature::CorrectText("a < b"), "a <\u2060 b");
}

TEST(CreatureRecord, NamesAreCutToTwentyCharactersNeverInsideOne) {
    Creature creature(false);
    EXPECT_EQ(creature.SetName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst");
    EXPECT_EQ(creature.name(), "abcdefghijklmnopqrst");
    // 19 letters and an emoji (a surrogate pair) do not fit into 20 units: the emoji goes whole.
    EXPECT_EQ(CutToUtf16Units("abcdefghijklmnopqrs\xF0\x9F\x90\x9F", 20), "abcdefghijklmnopqrs");
    // These letters take two bytes each in UTF-8 but one UTF-16 unit, so a byte count would cut
    // inside the second letter.
    EXPECT_EQ(CutToUtf16Units("Существо", 3), "Сущ");
}

TEST(CreatureRecord, ConstructorsNormaliseWhatTheyAreGiven) {
    // Widths close to 1 snap to it: 0.96 and 1.04 do, 1.06 stays.
    const TeloParameters telo({}, 0.5f, {0.96f, 1.04f, 1.06f, 0.5f, 1, 1.5f});
    EXPECT_EQ(telo.shirina, (std::array<float, 6>{1, 1, 1.06f, 0.5f, 1, 1.5f}));
    const ChastParameters part(1, {}, {270, 90, 0}, 1, 4, ChastParameters::Mirror::Left, 0, {});
    // 270 degrees is stored as the same turn, 270 - 360 = -90.
    EXPECT_EQ(part.pow.x, -90);
    EXPECT_EQ(part.dopPow, 0);
    EXPECT_EQ(part.level, 1);
    EXPECT_EQ(ChastParameters(1, {}, {}, 1, 0, ChastParameters::Mirror::Left, 900, {}).level, 500);
}

TEST(CreatureRecord, PriorityPrefersTheCopyWithDnaThenTheLaterOne) {
    Creature local(false);
    Creature cloud(false);
    EXPECT_EQ(Creature::GetPriority(local, cloud), Creature::CreaturePriority::Local);
    cloud.statistic.totalDnk = 5;
    EXPECT_EQ(Creature::GetPriority(local, cloud), Creature::CreaturePriority::Cloud);
    local.statistic.totalDnk = 5;
    local.statistic.lastTime = 10;
    cloud.statistic.lastTime = 11;
    EXPECT_EQ(Creature::GetPriority(local, cloud), Creature::CreaturePriority::Cloud);
    // DNA outranks time: the cloud copy is still the later one (11 against 10), but it has no DNA
    // left.
    local.statistic.totalDnk = 3;
    cloud.statistic.totalDnk = 0;
    EXPECT_EQ(Creature::GetPriority(local, cloud), Creature::CreaturePriority::Local);
}

}  // namespace
}  // namespace vantrel
