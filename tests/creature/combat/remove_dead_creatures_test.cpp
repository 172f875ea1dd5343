/*
 * Fills a collection with five creatures, kills one, destroys another and checks which three
 * `FastRemoveNullsSpecifications` keeps.
 */
#include "creature/combat/remove_dead_creatures.h"

#include "support/runtime_fixture.h"

#include <set>
#include <vector>

namespace vantrel {
namespace {

using RemoveDeadCreatures = engine_test::RuntimeFixture;

TEST_F(RemoveDeadCreatures, TheDeadAndTheDestroyedLeaveTheListAndTheLivingStay) {
    MyFramework::MyFastCollection<engine::Ref<Specifications>> inZone;
    std::vector<Specifications*> creatures;
    for (int i = 0; i < 5; ++i) {
        creatures.push_back(&world().CreateObject("Creature").AddComponent<Specifications>());
        inZone.Add(engine::Ref<Specifications>(creatures.back()));
    }
    creatures[1]->hp = 0.0f;  // dead
    world().Destroy(creatures[3]->GetObject());
    // `Destroy` takes effect with the frame, so one has to pass before the reference reads as
    // empty.
    Frames(1);
    FastRemoveNullsSpecifications(inZone);
    ASSERT_EQ(inZone.count, 3);
    // Compared as a set, because the order of the remaining entries is not part of the check.
    std::set<Specifications*> left;
    for (int i = 0; i < inZone.count; ++i) left.insert(inZone[i].TryGet());
    EXPECT_EQ(left, (std::set<Specifications*>{creatures[0], creatures[2], creatures[4]}));
}

}  // namespace
}  // namespace vantrel
