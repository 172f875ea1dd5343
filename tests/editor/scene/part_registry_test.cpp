/*
 * Checks how a part placed in the editor becomes a saved record, and that the record leads back to
 * the same pose. PartAt builds the editor's state, ToPartRecord turns it into a record, and the
 * round trip test sends that record through CreateCreature's position and rotation functions
 * before comparing. The last test covers the body's record, whose length and widths are adjusted
 * on saving.
 */
#include "editor/scene/part_registry.h"

#include "creature/scene/creature_assembly.h"
#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace vantrel::editor {
namespace {

using Mirror = ChastParameters::Mirror;

// Fills in the fields these tests depend on; scale 0.4 and level 3 are fixed so that the tests can
// check they reach the record unchanged.
PlacedPartState PartAt(glm::vec3 position, glm::vec3 turn, float pow, bool mirrored = false, bool twin = false) {
    PlacedPartState part;
    part.id = 12;
    part.localPosition = position;
    part.poworot = turn;
    part.pow = pow;
    part.scale = 0.4f;
    part.mirrored = mirrored;
    part.hasTwin = twin;
    part.level = 3;
    return part;
}

/// The angle between two turns, degrees.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    const glm::quat qa = engine::EulerToRotation(a);
    const glm::quat qb = engine::EulerToRotation(b);
    // A quaternion and its negative are the same turn, hence fabs on the dot product. Rounding can
    // push the dot product slightly over 1, where acos gives NaN, hence the min.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(qa, qb)))));
}

TEST(PartRecord, TheMirrorCodeAndTheStoredSideFollowWhereThePartSitsAndWhetherItHasATwin) {
    struct Case {
        float x;
        bool mirrored, twin;
        Mirror code;
        float storedX;
    };
    // Without a mirror flag the side decides: x = 0.02 is stored as -0.02 with code Rigth, while
    // 0.005 is close enough to the middle to stay as it is with code Left. With the mirror flag x
    // keeps its sign, and the twin decides between Mirror and Mirror_tempOff.
    for (const Case& c : {Case{0.005f, false, false, Mirror::Left, 0.005f}, Case{0.02f, false, false, Mirror::Rigth, -0.02f},
                          Case{-0.4f, false, false, Mirror::Left, -0.4f}, Case{0.4f, true, true, Mirror::Mirror, 0.4f},
                          Case{0.0f, true, false, Mirror::Mirror_tempOff, 0.0f}}) {
        const ChastParameters record = AllObjects::ToPartRecord(PartAt({c.x, 0.5f, -0.85f}, {30, 90, 0}, 0, c.mirrored, c.twin));
        EXPECT_EQ(record.hasMirror, c.code) << c.x;
        EXPECT_FLOAT_EQ(record.pos.x, c.storedX) << c.x;
        EXPECT_EQ(record.level, 3);
        EXPECT_FLOAT_EQ(record.scale, 0.4f);
    }
}

TEST(PartRecord, TheExtraTurnIsTakenOutOfTheStoredTurnAndSmallOnesAreDropped) {
    const ChastParameters small = AllObjects::ToPartRecord(PartAt({-0.3f, 0, -0.85f}, {40, 90, 0}, 4.9f));
    // The extra turn is subtracted even when it is too small to be stored, so the record holds
    // 35.1 and 0.
    EXPECT_FLOAT_EQ(small.pow.x, 40 - 4.9f);
    EXPECT_EQ(small.dopPow, 0) << "below 5 degrees is none";
    const ChastParameters kept = AllObjects::ToPartRecord(PartAt({-0.3f, 0, -0.85f}, {40, 90, 0}, -5));
    // Subtracting a negative extra turn adds to the stored one: 40 - (-5) = 45.
    EXPECT_FLOAT_EQ(kept.pow.x, 45);
    EXPECT_EQ(kept.dopPow, -5);
    const ChastParameters past = AllObjects::ToPartRecord(PartAt({-0.3f, 0, -0.85f}, {270, 90, 0}, 0));
    // 270 - 360 = -90, the same turn written below 180.
    EXPECT_FLOAT_EQ(past.pow.x, -90) << "a turn past 180 is kept below it";
}

// The part reads back exactly where the editor had it: the saved record, put on the body as the
// game and the editor both put it, stands in the same place with the same turn.
TEST(PartRecord, EveryPartComesBackInThePoseItWasSavedIn) {
    const glm::vec3 turns[] = {{30, 90, 0}, {-60, 90, 0}, {200, 90, 0}, {15, 80, 10}, {0, 90, 0}, {300, 95, -20}};
    for (float x : {0.45f, -0.45f, 0.005f}) {
        for (const glm::vec3& turn : turns) {
            // These extra turns are 0 or at least 5 degrees in size, so none is dropped on saving
            // and the sum below can restore the full turn.
            for (float pow : {0.0f, 12.0f, -5.0f}) {
                const PlacedPartState part = PartAt({x, 0.7f, -0.85f}, turn, pow);
                const ChastParameters record = AllObjects::ToPartRecord(part);
                const glm::vec3 position = CreateCreature::CheckPositionParam(record.pos, record.hasMirror, false);
                // The extra turn goes back onto x before the side is undone, because it was taken
                // out of x on saving.
                const glm::vec3 back = CreateCreature::CheckRotationParam(
                    {record.pow.x + record.dopPow, record.pow.y, record.pow.z}, record.hasMirror, false);
                EXPECT_LT(glm::distance(position, part.localPosition), 1e-3f) << x;
                // The angles themselves may differ, as 200 and -160 do, so the turns are compared
                // as rotations. The tolerance leaves room for acos, which magnifies rounding near
                // 1.
                EXPECT_LT(AngleBetween(back, turn), 0.5f) << x << " " << turn.x << "," << turn.y << "," << turn.z << " +" << pow;
            }
        }
    }
}

TEST(PartRecord, ABodyIsSavedWithItsLengthInBoundsAndNearlyPlainWidthsPlain) {
    MaterialCollectionKey key;
    key.texture = 3;
    // A length of 1.4 is cut to 1.0. Widths 1.04 and 0.96 lie close enough to 1 to become exactly
    // 1, while 0.5, 1.2 and 1.5 are kept.
    const TeloParameters longBody = AllObjects::ToBodyRecord(key, 1.4f, {1.04f, 0.5f, 1.5f, 0.96f, 1.2f, 1});
    EXPECT_EQ(longBody.dlina, 1.0f);
    EXPECT_EQ(longBody.shirina, (std::array<float, 6>{1, 0.5f, 1.5f, 1, 1.2f, 1}));
    EXPECT_EQ(longBody.material.texture, 3);
    // The lower bound of the length: 0.1 is raised to 0.2.
    EXPECT_EQ(AllObjects::ToBodyRecord(key, 0.1f, {1, 1, 1, 1, 1, 1}).dlina, 0.2f);
}

}  // namespace
}  // namespace vantrel::editor
