/*
 * Checks what a creature's vision remembers and where its gaze goes. Enter and Exit keep the
 * gameObj list and choose the watched object, sledObj; from its position the vision sets the
 * wanted direction sdvig0, and the actual gaze sdvig moves towards it by a limited step, with the
 * pupils following. Those steps come from a queue shared between visions. The tests call Enter and
 * Exit themselves, so no physics is involved.
 */
#include "creature/parts/vision.h"

#include "creature/parts/eye_fixture.h"
#include "engine/scene/world.h"

#include <cmath>

namespace eyes_test {
namespace {

class Vision : public EyeScene {
protected:
    /// A creature on the layer of creatures, with its statistics.
    engine::Object& Other(const char* name, bool matchPlayer, bool matchBot) {
        engine::Object& other = Thing(name, 8, {5, 0});
        auto& spec = other.AddComponent<Specifications>();
        // A bot carries both flags, so multiplayer alone does not tell it from a player.
        spec.multiplayer = matchPlayer || matchBot;
        spec.multiplayerBot = matchBot;
        return other;
    }
};

TEST_F(Vision, ItAnswersWhatItSeesOnEachLayerAndNeverAGoneObject) {
    Creature mob = MakeCreature({0, 0});
    engine::Object& grass = Thing("Grass", 10, {1, 0});
    engine::Object& meat = Thing("Meat", 11, {2, 0});
    engine::Object& player = Other("Player", true, false);
    engine::Object& bot = Other("Bot", false, true);
    for (engine::Object* seen : {&grass, &meat, &player, &bot}) mob.vision->Enter(*seen);

    struct Case {
        int layer;
        bool skipPlayers;
        engine::Object* expected;
    };
    // The player and the bot share layer 8, and the player entered first. It is therefore the
    // answer until players are skipped, when the bot takes its place. Nothing is on layer 12, so
    // the answer there is empty.
    for (Case c : {Case{11, false, &meat}, Case{10, false, &grass}, Case{8, false, &player}, Case{8, true, &bot},
                   Case{12, false, nullptr}}) {
        engine::Ref<engine::Object> answer = mob.vision->GetObject(c.layer, c.skipPlayers);
        EXPECT_EQ(answer.TryGet(), c.expected) << "layer " << c.layer << (c.skipPlayers ? ", players skipped" : "");
    }
    // The meat is destroyed without an Exit, so its entry has to be dropped by the vision itself:
    // four entries become three.
    world().DestroyImmediate(meat);
    EXPECT_FALSE(mob.vision->GetObject(11, false));
    EXPECT_EQ(mob.vision->gameObj.count, 3);
}

TEST_F(Vision, WhenTheWatchedObjectLeavesTheGazeTurnsToTheFirstInTheList) {
    Creature mob = MakeCreature({0, 0});
    engine::Object& a = Thing("A", 10, {0, 3});
    engine::Object& b = Thing("B", 10, {3, 0});
    engine::Object& c = Thing("C", 11, {-3, 0});
    mob.vision->Enter(*mob.root);  // its own body is seen but never watched
    for (engine::Object* seen : {&a, &b, &c}) mob.vision->Enter(*seen);
    EXPECT_EQ(mob.vision->sledObj.TryGet(), &a);

    mob.vision->Exit(b);
    EXPECT_EQ(mob.vision->sledObj.TryGet(), &a) << "only the watched object's leaving moves the gaze";
    mob.vision->Exit(*mob.root);
    // The own body and B have already left, so C is the one entry the gaze can turn to.
    mob.vision->Exit(a);
    ASSERT_EQ(mob.vision->gameObj.count, 1);
    EXPECT_EQ(mob.vision->sledObj.TryGet(), &c);
    EXPECT_EQ(mob.vision->objPos, glm::vec3(-3, 0, 0));

    // A direction is set by hand so that the reset to zero can be seen.
    mob.vision->sdvig0 = {-1, 0, 0};
    mob.vision->Exit(c);
    EXPECT_FALSE(mob.vision->sled);
    EXPECT_FALSE(mob.vision->sledObj);
    EXPECT_EQ(mob.vision->sdvig0, glm::vec3(0.0f)) << "nothing in view: the gaze goes back to the centre";
}

TEST_F(Vision, TheGazeTurnsByAtMostOneFrameOfTimeATurnAndHoldsOnAnObjectAtTheCreaturesOwnSpot) {
    Creature mob = MakeCreature({1, 1});
    // The food lies (3, 4) away at a distance of 5, so the wanted direction is (0.6, 0.8).
    engine::Object& food = Thing("Food", 10, {4, 5});
    Frames(1);
    mob.vision->Visible();
    mob.vision->Enter(food);
    Frames(1);
    EXPECT_NEAR(mob.vision->sdvig0.x, 0.6f, 1e-6f);
    EXPECT_NEAR(mob.vision->sdvig0.y, 0.8f, 1e-6f);
    // The first frame after Enter only sets the direction. The gaze starts moving in the next one,
    // by 1/60 at 60 frames a second, and has covered 2/60 a frame later.
    const float turn = 1.0f / 60.0f;
    Frames(1);
    EXPECT_NEAR(glm::length(mob.vision->sdvig), turn, 1e-5f);
    // The step runs straight towards the target, so it keeps the ratio 0.6 / 0.8 = 0.75.
    EXPECT_NEAR(mob.vision->sdvig.x / mob.vision->sdvig.y, 0.75f, 1e-4f);

    food.transform.SetPosition({1, 1, 0});  // the food drifts right onto the creature
    Frames(1);
    EXPECT_NEAR(mob.vision->sdvig0.x, 0.6f, 1e-6f) << "the gaze holds instead of dividing by zero";
    EXPECT_NEAR(mob.vision->sdvig0.y, 0.8f, 1e-6f);
    EXPECT_FALSE(std::isnan(mob.vision->sdvig.x));
    EXPECT_NEAR(glm::length(mob.vision->sdvig), 2.0f * turn, 1e-5f);
}

TEST_F(Vision, TheQueueServesOneVisionAFrame) {
    Creature first = MakeCreature({0, 0});
    Creature second = MakeCreature({9, 0});
    Frames(1);
    for (Creature* mob : {&first, &second}) {
        mob->vision->Visible();
        mob->vision->sdvig0 = {1, 0, 0};
    }
    Frames(1);
    // Comparing the two results for inequality demands exactly one turned gaze without fixing
    // which vision is served first.
    EXPECT_NE(first.vision->sdvig.x > 0.0f, second.vision->sdvig.x > 0.0f) << "one turned, the other waits";
    Frames(1);
    EXPECT_GT(first.vision->sdvig.x, 0.0f);
    EXPECT_GT(second.vision->sdvig.x, 0.0f);
}

TEST_F(Vision, OffScreenItForgetsWhatItSawAndItsPupilsStopBackOnScreenTheGazeDriftsToTheCentre) {
    Creature mob = MakeCreature({0, 0});
    Glaz& eye = AddEye(mob, {0.2f, 0, 0});
    engine::Object& zone = world().CreateObject("Vision", mob.root);
    // The vision switches this zone object off and on together with its own visibility.
    mob.vision->objSled = zone.SelfRef();
    Frames(1);
    mob.vision->Visible();
    mob.vision->Enter(Thing("Food", 10, {0, 4}));
    Frames(30);
    const glm::vec3 looking = PupilOffset(eye);
    EXPECT_GT(looking.y, 0.05f) << "the pupil turned up towards the food";

    mob.vision->Invisible();
    EXPECT_FALSE(zone.ActiveSelf());
    EXPECT_EQ(mob.vision->gameObj.count, 0);
    EXPECT_FALSE(mob.vision->sled);
    EXPECT_FALSE(eye.Enabled());
    Frames(10);
    // Exact equality is right here, since a disabled eye does not move its pupil at all.
    EXPECT_EQ(PupilOffset(eye), looking) << "off screen the pupils stay put";

    mob.vision->Visible();
    EXPECT_TRUE(zone.ActiveSelf());
    EXPECT_TRUE(eye.Enabled());
    EXPECT_EQ(mob.vision->gameObj.count, 0) << "back on screen it starts with an empty list";
    Frames(10);
    EXPECT_LT(PupilOffset(eye).y, looking.y) << "the gaze drifts back to the centre";
    // In 30 frames the gaze moved at most 30/60 = 0.5 from the centre, so 70 frames at the same
    // pace are more than enough to bring it back.
    Frames(60);
    EXPECT_NEAR(PupilOffset(eye).y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace eyes_test
