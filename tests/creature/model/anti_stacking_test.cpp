/*
 * Builds small creatures from a few parts, runs CheckCorrectionCreature::Check() on them and
 * compares the status each part ends up with. Of identical parts on one spot, one stays
 * FullActive, another becomes a view-only duplicate that points to it, and too many copies lead to
 * disabled ones. The distances and limits come from the shared CorrectionSettings::Current(). The
 * last two tests cover how settings are made from lobby tuning and how an old record is converted.
 */
#include "creature/model/anti_stacking.h"

#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using Status = ChastParameters::ChastStatus;
using Mirror = ChastParameters::Mirror;

const ChastiTela& Catalogue() {
    static const ChastiTela catalogue = ChastiTela::FromTemplates();
    return catalogue;
}

// An unknown key fails the test but still returns id 1, as ADD_FAILURE() does not leave the
// function.
std::int32_t IdOf(std::string_view key) {
    for (const Cube& cube : Catalogue().objCube) {
        if (cube.nameChast == key) return cube.id;
    }
    ADD_FAILURE() << "no part " << key;
    return 1;
}

ChastParameters At(std::string_view key, float x, float y, float scale, Mirror mirror = Mirror::Left) {
    return ChastParameters(IdOf(key), {x, y, 0}, {0, 90, 0}, scale, 0, mirror, 1, {});
}

std::vector<Status> Statuses(const Creature& creature) {
    std::vector<Status> statuses;
    for (const auto& part : creature.chast) statuses.push_back(part.status);
    return statuses;
}

// Check() writes the statuses into the creature itself, so each call builds a fresh one from its
// own copy of the parts.
Creature Checked(std::vector<ChastParameters> parts) {
    Creature creature(false);
    creature.chast = std::move(parts);
    CheckCorrectionCreature::Check(creature, Catalogue());
    return creature;
}

TEST(AntiStacking, TheSmallerOfTwoStackedJawsBecomesTheDuplicate) {
    const Creature creature = Checked({At("Челюсть", 0, 0.5f, 0.4f), At("Челюсть", 0, 0.5f, 0.48f)});
    EXPECT_EQ(Statuses(creature), (std::vector{Status::OnlyViewOnClient, Status::FullActive}));
    // The main part may come later in the list than its duplicate: 0.48 beats 0.4, so part 0
    // points forward to part 1.
    EXPECT_EQ(creature.chast[0].mainPartIndex, 1);
    EXPECT_TRUE(creature.chast[0].setMainPartIndex);
}

TEST(AntiStacking, OfTwoStackedEyesTheLaterIsTheDuplicateWhateverItsSize) {
    const Creature creature = Checked({At("Глаз", 0.1f, 0, 0.3f), At("Глаз", 0.1f, 0, 0.4f)});
    EXPECT_EQ(Statuses(creature), (std::vector{Status::FullActive, Status::OnlyViewOnClient}));
    EXPECT_EQ(creature.chast[1].mainPartIndex, 0);
}

TEST(AntiStacking, PartsAreJudgedAtTheRecordsSizeNotTheirModels) {
    // Their models touch, but at the size a record gives them the two eyes stand apart, as they
    // did in every creature stored before: both stay active.
    const Creature creature = Checked({At("Глаз", 0.1f, 0, 0.4f), At("Глаз", 0.45f, 0, 0.4f)});
    EXPECT_EQ(Statuses(creature), (std::vector{Status::FullActive, Status::FullActive}));
}

TEST(AntiStacking, DifferentPartsOnOneSpotLeaveTheSecondOnlyForCheatRooms) {
    // The eye lies far from the other two and shows that the rule leaves parts standing apart
    // alone.
    const Creature creature = Checked({At("Челюсть", 0, -0.5f, 0.4f), At("Клюв", 0, -0.5f, 0.4f), At("Глаз", 0.6f, 1.5f, 0.3f)});
    EXPECT_EQ(Statuses(creature), (std::vector{Status::FullActive, Status::FullActiveOnlyCheatRoom, Status::FullActive}));
}

TEST(AntiStacking, APartIsNotJudgedAgainstItsOwnMirrorCopy) {
    // Mirrored across x = 0, the copy would lie 0.04 from the original, far closer than the 0.35
    // that keeps two eyes apart.
    const Creature creature = Checked({At("Глаз", 0.02f, 0.3f, 0.3f, Mirror::Mirror)});
    EXPECT_EQ(Statuses(creature), (std::vector{Status::FullActive}));
}

TEST(AntiStacking, SurplusIdenticalCopiesAreDisabled) {
    struct Case {
        std::string_view key;
        int copies;
        std::vector<Status> expected;
    };
    const auto D = Status::OnlyViewOnClient;
    const auto X = Status::Disable;
    const auto A = Status::FullActive;
    // Three spikes or eight tails are still all shown. With one copy more, everything after the
    // first duplicate is disabled, so four spikes give one active, one view-only and two disabled.
    for (const Case& c : {Case{"Шип", 4, {A, D, X, X}}, Case{"Шип", 3, {A, D, D}}, Case{"Хвост", 8, {A, D, D, D, D, D, D, D}},
                          Case{"Хвост", 9, {A, D, X, X, X, X, X, X, X}}}) {
        const Creature creature = Checked(std::vector<ChastParameters>(static_cast<std::size_t>(c.copies), At(c.key, 0, -1, 0.4f)));
        EXPECT_EQ(Statuses(creature), c.expected) << c.key << " x" << c.copies;
    }
}

TEST(AntiStacking, ATinyThresholdDisablesNothing) {
    // Current() returns a reference to the settings Check() uses, so they are put back right after
    // the call, before anything is compared.
    auto& settings = CorrectionSettings::Current();
    const CorrectionSettings saved = settings;
    settings.deltaPosition = 0;
    // With the usual settings five spikes would pass the limit of three, and the last three would
    // be disabled.
    const Creature creature = Checked(std::vector<ChastParameters>(5, At("Шип", 0, -1, 0.4f)));
    settings = saved;
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(creature.chast[i].status, Status::OnlyViewOnClient);
}

TEST(AntiStacking, LobbyTuningIsRoundedAndKeptWithinByteCounts) {
    const float tuning[] = {0.5f, 0.25f, 300.0f, 2.5f, 0.1f};
    const CorrectionSettings tuned = CorrectionSettings::FromTuning(tuning, CorrectionSettings{});
    // Entry 2 is the tail limit, where 300 is cut to 255. Entry 3 turns 2.5 into 2, not 3. In the
    // second tuning a negative count and a NaN both become 0.
    EXPECT_EQ(tuned.targetCountPartHvost, 255);
    EXPECT_EQ(tuned.targetCountPart, 2);
    EXPECT_FLOAT_EQ(tuned.deltaPosition, 0.25f);
    const float negative[] = {0, 0, -4.0f, std::numeric_limits<float>::quiet_NaN()};
    const CorrectionSettings low = CorrectionSettings::FromTuning(negative, CorrectionSettings{});
    EXPECT_EQ(low.targetCountPartHvost, 0);
    EXPECT_EQ(low.targetCountPart, 0);
    EXPECT_FLOAT_EQ(low.scaleDelta, 0.333f);  // not given: kept
}

TEST(AntiStacking, ConvertingAnOldRecordKeepsLengthAndScalesInRange) {
    Creature creature(false);
    creature.telo.dlina = 0.1f;
    creature.chast.push_back(At("Челюсть", 0, 0, 0.05f));  // icon scale 1
    creature_correction::ConvertCreatureToNewVersion(creature, Catalogue());
    // The length 0.1 and the scale 0.05 both come out at 0.2, and the record then counts as having
    // current parameters.
    EXPECT_FLOAT_EQ(creature.telo.dlina, 0.2f);
    EXPECT_FLOAT_EQ(creature.chast[0].scale, 0.2f);
    EXPECT_TRUE(creature.ParamsAreCurrent());
}

}  // namespace
}  // namespace vantrel
