/*
 * Checks that tails and accelerators built from a record join the creature's movement and bring
 * their particle effects. Assembly places the parts, the first frame lets them register in the
 * movement's lists, and the tests then read speeds and effects through those lists. Clip events
 * reach a part through a relay on its animated object, which one test calls by hand to stand for
 * the end of a stroke. The last test looks at the accelerator's clip alone, to see that it carries
 * the event the relay depends on.
 */
#include "content/creature/parts/mover_effects.h"

#include "content/creature/body_skins.h"
#include "content/creature/parts/part_animation.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_action.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/accelerator.h"
#include "creature/parts/move_base.h"
#include "creature/parts/tail.h"
#include "creature/scene/creature_assembly.h"
#include "creature/scene/display_creature.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "support/runtime_fixture.h"
#include "ui/settings/settings.h"

#include <algorithm>

namespace vantrel {
namespace {

using Mirror = ChastParameters::Mirror;

/// The catalogue id of the first part of `kind`.
std::int32_t FirstOf(TypeDetal kind) {
    // Ids are one more than the index, so a part found at index 4 gives 5; a kind missing from the
    // catalogue gives 0.
    const auto& entries = ChastiTela::Current().objCube;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Cube& c) { return c.typeDetal == kind; });
    return found == entries.end() ? 0 : std::int32_t(found - entries.begin()) + 1;
}

class MoverTemplates : public engine_test::RuntimeFixture {
protected:
    MoverTemplates() {
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());  // the parts' values
        content::InstallCreatureLook(true);
        Settings::partOn = true;
    }

    // Height along the body is what the tests vary, since it decides which bone a part ends up on.
    static ChastParameters Part(TypeDetal kind, float height) {
        return ChastParameters(FirstOf(kind), {0.2f, height, 0}, {20, 90, 0}, 1.0f, 10, Mirror::Left, 1, {});
    }
};

TEST_F(MoverTemplates, ACreaturesTailsAndJetsJoinItsLocomotionWithTheirEffects) {
    TeloParameters body = TeloParameters::Default();
    // A fixed length settles where the heights fall: -0.4 lands on the last bone and 0.1 in the
    // middle of the body.
    body.dlina = 0.5f;
    Creature record(body, {Part(TypeDetal::Хвост, -0.4f), Part(TypeDetal::Хвост, 0.1f), Part(TypeDetal::Ускоритель, -0.2f)},
                    StatisticsCreature{}, "Swimmer", 1, true);
    engine::Object* creature = AssembleCreature(world(), record, {0, 0, 0});
    ASSERT_NE(creature, nullptr);
    // The creature template brings the statistics and the movement that the parts join.
    MoveBase& move = *creature->GetComponent<MoveBase>();
    Frames(1);

    ASSERT_EQ(move.hvost.size(), 2u);
    Hvost* end = nullptr;
    Hvost* middle = nullptr;
    // Sorts the two tails by the bone they hang from. Should both land on the same side of the
    // test, one pointer stays null and the next line stops the test.
    for (auto& tail : move.hvost) (tail->GetObject().Parent()->Name() == "Bone4" ? end : middle) = &*tail;
    ASSERT_TRUE(end && middle);
    EXPECT_TRUE(end->initPart);
    ASSERT_TRUE(end->part) << "the tail at the end of the body leaves a wake";
    // Particles simulated in world space stay where they were shed; in local space the wake would
    // swing along with the tail.
    EXPECT_EQ(end->part->simulation.settings.space, engine::SimulationSpace::World);
    EXPECT_FALSE(middle->part) << "a tail in the middle of the body leaves none";
    EXPECT_TRUE(end->animationController) << "the wave's relay handed its controller over";
    // The middle tail counts towards the speed even though it leaves no wake.
    EXPECT_FLOAT_EQ(move.maxSpeedDob, end->speed + middle->speed);
    EXPECT_GT(end->speed, 0.0f);

    ASSERT_EQ(move.usk.size(), 1u);
    uskoritel& jet = *move.usk[0];
    ASSERT_TRUE(jet.part);
    ASSERT_TRUE(jet.animationController);
    // The stroke's end reaches the accelerator through its clip's relay.
    auto relay = jet.animationController->GetObject().GetComponent<AnimationAction>();
    ASSERT_TRUE(relay);
    relay->EndAction();
    // One finished stroke fills the effect up to its particle limit in a single burst.
    EXPECT_EQ(jet.part->ParticleCount(), std::size_t(jet.part->simulation.settings.maxParticles));
}

TEST_F(MoverTemplates, AnIdleWakeRestsAndWakesWithoutABurstForTheDistanceMovedMeanwhile) {
    Creature record(TeloParameters::Default(), {Part(TypeDetal::Хвост, -0.4f)}, StatisticsCreature{}, "Swimmer", 1, true);
    engine::Object* creature = AssembleCreature(world(), record, {0, 0, 0});
    ASSERT_NE(creature, nullptr);
    Frames(1);
    Hvost& tail = *creature->GetComponentInChildren<Hvost>();
    ASSERT_TRUE(tail.part);
    // No emission for 120 frames empties the effect, so the particles counted later are new ones.
    tail.SetEmis(0.0f);
    Frames(120);  // the wake's last particles fade
    ASSERT_EQ(tail.part->ParticleCount(), 0u);
    creature->transform.SetPosition({50.0f, 0.0f, 0.0f});  // carried far while it rested
    tail.SetEmis(1.5f);
    Frames(1);
    EXPECT_LT(tail.part->ParticleCount(), 3u) << "no burst for the 50 units moved while resting";
    // Thirty steps of 0.05 cover 1.5 units. This far shorter swim must leave more particles than
    // the jump of 50, because now the wake is awake while it moves.
    for (int i = 0; i < 30; ++i) {
        creature->transform.SetPosition(creature->transform.Position() + glm::vec3(0.05f, 0.0f, 0.0f));
        Frames(1);
    }
    EXPECT_GT(tail.part->ParticleCount(), 3u) << "swimming on leaves a wake";
}

TEST(MoverClips, TheAcceleratorsPulseEndsEachStrokeWithAnEvent) {
    const auto clip = content::PartClip(content::BuildPartModel(TypeDetal::Ускоритель, 0));
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].name, "EndAction");
    // The event lies strictly before the clip's end, so it falls inside the stroke and not on its
    // boundary.
    EXPECT_LT(clip->events[0].time, clip->length);
}

}  // namespace
}  // namespace vantrel
