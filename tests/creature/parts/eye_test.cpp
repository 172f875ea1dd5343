/*
 * Checks the eye part: at its start it adds to the creature's health and joins the creature's
 * vision, and from then on its pupil follows the gaze offset sdvig kept there. Ordinary eyes are
 * listed in gl and passive ones in passivegl. Eyes act on their settings when they start, so tests
 * change these between AddEye and the first frame.
 */
#include "creature/parts/eye.h"

#include "creature/parts/eye_fixture.h"
#include "engine/scene/world.h"

namespace eyes_test {
namespace {

using Mirror = vantrel::ChastParameters::Mirror;

class EyePart : public EyeScene {};

TEST_F(EyePart, EyesAddTheirValueToHealthOnceHalvedForEachOfAMirroredPairAndNothingInAMatchOrWhenDead) {
    struct Case {
        const char* what;
        Mirror mirror;
        int eyes;
        int level;
        bool match;
        float hp;
        float gain;
    };
    // The value is 10 at level 1 and grows by 3 a level, so level 2 gives 13. Each eye of a
    // mirrored pair adds 5, which makes 10 for the two.
    const Case cases[] = {
        {"a mirrored pair of value 10", Mirror::Mirror, 2, 1, false, 1.0f, 10.0f},
        {"one eye of value 10", Mirror::Left, 1, 1, false, 1.0f, 10.0f},
        {"level 0 counts as level 1", Mirror::Left, 1, 0, false, 1.0f, 10.0f},
        {"an eye of level 2", Mirror::Left, 1, 2, false, 1.0f, 13.0f},
        {"in a match", Mirror::Mirror, 2, 1, true, 1.0f, 0.0f},
        {"a dead creature", Mirror::Left, 1, 1, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Creature creature = MakeCreature({0, 0});
        creature.spec->multiplayer = c.match;
        creature.spec->hp = c.hp;
        for (int i = 0; i < c.eyes; ++i)
            AddEye(creature, {0.3f * float(i), 0, 0}, 10.0f, c.mirror).changeMaterial.level = c.level;
        Frames(2);
        EXPECT_FLOAT_EQ(creature.spec->maxHp, 1.0f + c.gain) << c.what;
        EXPECT_FLOAT_EQ(creature.spec->maxHpStart, 1.0f + c.gain) << c.what;
        EXPECT_FLOAT_EQ(creature.spec->hp, c.hp + c.gain) << c.what;
        // The gaze list is filled even where no health is gained, in a match or on a dead
        // creature.
        EXPECT_EQ(creature.vision->gl.size(), std::size_t(c.eyes)) << c.what;
        world().Destroy(*creature.root);
        Frames(1);
    }
}

TEST_F(EyePart, ThePupilKeepsItsDepthAndSlidesUpToTheTravelRadiusInTheGazeDirection) {
    // Scale 2 doubles the pupil's distance of 0.1 to 0.2. Zrz is that depth as a share of the
    // travel radius: -0.2 / 0.4 = -0.5.
    Creature creature = MakeCreature({1, 2}, 2.0f);
    Glaz& eye = AddEye(creature, {0.2f, 0.4f, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(eye.r, 0.4f) << "0.2 times the eye's world scale";
    EXPECT_FLOAT_EQ(eye.Zrz, -0.5f) << "the pupil sits 0.2 in front, half the travel";
    // A gaze of length 1, so the pupil slides the full radius: 0.6 * 0.4 = 0.24 and -0.8 * 0.4 =
    // -0.32. Depth comes back as -0.5 * 0.4 = -0.2.
    creature.vision->sdvig = {0.6f, -0.8f, 0.0f};
    Frames(1);
    glm::vec3 offset = PupilOffset(eye);
    EXPECT_NEAR(offset.x, 0.24f, 1e-5f);
    EXPECT_NEAR(offset.y, -0.32f, 1e-5f);
    EXPECT_NEAR(offset.z, -0.2f, 1e-5f);

    // SetScale works on the creature's transform through this reference, which EyeScene leaves
    // unset.
    creature.spec->trans = creature.root->SelfRef();
    creature.spec->SetScale(1.0f);  // the creature shrinks, and tells its eyes
    EXPECT_FLOAT_EQ(eye.r, 0.2f);
    EXPECT_NEAR(eye.Zrz, -0.5f, 1e-5f) << "the depth shrinks with the eye";
    Frames(1);
    EXPECT_NEAR(glm::length(glm::vec2(PupilOffset(eye))), 0.2f, 1e-5f);
}

TEST_F(EyePart, PictureDecorationAndPassiveEyesNeitherMoveNorJoinTheGaze) {
    Creature creature = MakeCreature({0, 0});
    creature.spec->isMonstr = true;
    engine::Ref<engine::Object> marker = world().CreateObject(Glaz::kNoEyesMarkerName).SelfRef();
    Glaz& picture = AddEye(creature, {0, 0, 0});
    picture.changeMaterial.toFastScreen = true;
    Glaz& decoration = AddEye(creature, {0, 0, 0});
    decoration.changeMaterial.decorBot = true;
    // This eye destroys itself, so the plain reference dangles after the frames; only the Ref may
    // be asked.
    engine::Ref<Glaz> decorationRef(&decoration);
    Glaz& passive = AddEye(creature, {0, 0, 0});
    passive.passiveGlaz = true;
    creature.vision->sdvig = {1, 0, 0};
    Frames(2);

    EXPECT_TRUE(picture.toFastScreen);
    EXPECT_FALSE(picture.Enabled());
    EXPECT_FLOAT_EQ(PupilOffset(picture).x, 0.0f);
    EXPECT_FALSE(decorationRef) << "a decoration creature's eye removes itself";
    EXPECT_FALSE(passive.Enabled());
    EXPECT_TRUE(creature.vision->gl.empty());
    ASSERT_EQ(creature.vision->passivegl.size(), 1u);
    // Three eyes worth 10 each were added, but the total is 11 and not 31.
    EXPECT_FLOAT_EQ(creature.spec->maxHp, 1.0f + 10.0f) << "only the passive eye counts for health";
    EXPECT_FALSE(marker) << "the player's creature removes the no-eyes marker";
}

TEST_F(EyePart, AnEyeWithoutAPupilCountsForHealthAndOtherwiseDoesNothing) {
    Creature creature = MakeCreature({0, 0});
    Glaz& eye = AddEye(creature, {0, 0, 0});
    // Done before the first frame, so the eye starts with both references empty. Its travel radius
    // then stays 0 and the gaze has nothing to move.
    world().DestroyImmediate(*eye.yabl);  // takes the pupil with it
    creature.vision->sdvig = {1, 0, 0};
    Frames(3);
    EXPECT_FLOAT_EQ(creature.spec->maxHp, 11.0f);
    EXPECT_FLOAT_EQ(eye.r, 0.0f);
}

}  // namespace
}  // namespace eyes_test
