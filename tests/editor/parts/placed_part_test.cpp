/*
 * Follows a placed part from press through drag to release: where it lands, when it gets a
 * mirrored twin and what an overlap does to it. A part from the catalogue is already held after
 * its press, so the tests drag it straight away, while one made by Placed has to be pressed first.
 * Released off the body, a part placed earlier returns to its last valid place, and a new one is
 * removed and refunded. Overlaps found by the twin's box count for the main part too.
 */
#include "editor/parts/placed_part.h"

#include "editor/parts/catalogue_preview.h"
#include "editor/parts/editor_parts_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace editor_test {
namespace {

using vantrel::editor::MaterialType;
using vantrel::editor::Spauwn;
using vantrel::editor::StatsPanel;

constexpr std::uint8_t kMirror = 1;

// The decimals shrink as the value grows: 0.125 keeps two, 12.25 one and 123.5 none. 123.5 and
// 124.5 both give 124, the even neighbour. 99.96 rounds to 100.0 and loses its zero, and 1.005f is
// stored just under 1.005, so it rounds to 1.00 and shows as 1.
TEST(PlacedPartValues, ValueTextRoundsHalvesToEvenByMagnitude) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0.125f, "0.12"}, {12.25f, "12.2"}, {123.5f, "124"}, {124.5f, "124"},
                          {3.0f, "3"},      {0.0f, "0"},      {99.96f, "100"}, {1.005f, "1"}};
    for (const Case& c : cases) EXPECT_EQ(Cube::GetString(c.value), c.text) << c.value;
}

// The level rule needs just a world for the mode component, so it is tested on bare Cube values
// without the editor scene.
class LevelRules : public engine_test::RuntimeFixture {};

TEST_F(LevelRules, UpgradesStopAtTheMaximumLevelUnlessRelaxedAndAlwaysAt500) {
    // Without this flag the mode's active would not count, and the relaxed rows would follow the
    // plain rule.
    vantrel::editor::UltimateRedactor::multiplayerEditor = true;
    auto& mode = world().CreateObject("Mutations").AddComponent<vantrel::editor::UltimateRedactor>();
    struct Case {
        std::int32_t level, maxLvl;
        bool relaxed, canUpdate;
    };
    // 500 is a limit of its own: it holds below a part's maximum of 600 and in the relaxed mode
    // too.
    const Case cases[] = {{2, 3, false, true},  {3, 3, false, false},     {3, 3, true, true},
                          {499, 3, true, true}, {500, 600, false, false}, {500, 3, true, false}};
    for (const Case& c : cases) {
        Cube cube;
        cube.level = c.level;
        cube.maxLvl = c.maxLvl;
        mode.active = c.relaxed;
        EXPECT_EQ(cube.CanUpdate(), c.canUpdate) << c.level << " of " << c.maxLvl << (c.relaxed ? " relaxed" : "");
    }
}

class PlacedPart : public EditorParts {
protected:
    /// A new part from a catalogue preview at `at`, pressed by the mouse there.
    Cube& FromCatalogue(TypeDetal kind, glm::vec3 at) {
        engine::Object& preview = world().CreateObject("Preview", rod);
        preview.transform.SetPosition(at);
        auto& spawn = preview.AddComponent<vantrel::editor::Spawn>();
        spawn.obj = Template(kind).SelfRef();
        spawn.MonstrLevel = Template(kind).GetComponent<Cube>()->MonstrLevel;
        Frames(1);
        // The pointer goes to the preview first, so the drag starts from where the part is made.
        MouseAt(at);
        Cube* made = spawn.Press();
        EXPECT_NE(made, nullptr);
        return *made;
    }
};

TEST_F(PlacedPart, APressInTheFirstHalfSecondAfterLoadingDoesNothing) {
    Cube& part = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    // The load time is moved back to set the scene's age: 0.4 s falls inside the half second, 0.6
    // s past it. The fixture's -10 keeps the other tests clear of this wait.
    Cube::sceneLoadTime = world().Time().Time() - 0.4;
    Press(part.GetObject(), {0.3f, 0, -0.5f});
    EXPECT_FALSE(part.nagatie);
    Cube::sceneLoadTime = world().Time().Time() - 0.6;
    Press(part.GetObject(), {0.3f, 0, -0.5f});
    EXPECT_TRUE(part.nagatie);
}

TEST_F(PlacedPart, AShortDragLeavesThePartAndALongOneOffTheBodyTakesItBack) {
    Cube& part = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    const glm::vec3 placed = part.GetObject().transform.Position();
    Press(part.GetObject(), placed);
    // A move of 0.15 is too short to shift the part; x = 3 below lies far beyond the flank at 0.5.
    DragTo(placed + glm::vec3(0.15f, 0, 0));
    EXPECT_NEAR(part.GetObject().transform.Position().x, placed.x, 1e-4f) << "within the dead zone";
    DragTo({3, 0, -0.5f});
    EXPECT_FALSE(part.installed);
    EXPECT_EQ(part.materialType, MaterialType::Error) << "red while off the body";
    Release();
    EXPECT_NEAR(glm::distance(part.GetObject().transform.Position(), placed), 0.0f, 1e-4f) << "back at its last valid place";
    EXPECT_FALSE(part.nagatie);
}

TEST_F(PlacedPart, AMirroredFrontPartNearTheMidlineIsCentredAndGetsItsTwinFurtherOut) {
    Cube& part = FromCatalogue(TypeDetal::Челюсть, {2, 0, 0});
    ASSERT_EQ(part.hasMirror, kMirror);
    // x = 0.05 is close enough to the midline to snap to 0, where a twin would sit on the part
    // itself. At 0.45 the twin appears at -0.45, at the same height.
    DragTo({0.05f, 0.5f, -0.5f});
    EXPECT_TRUE(part.installed);
    EXPECT_FLOAT_EQ(part.GetObject().transform.LocalPosition().x, 0.0f);
    EXPECT_FALSE(part.childCube) << "alone on the midline";
    DragTo({0.45f, 0.5f, -0.5f});
    ASSERT_TRUE(part.childCube);
    const glm::vec3 twin = part.childCube->GetObject().transform.Position();
    const glm::vec3 main = part.GetObject().transform.Position();
    EXPECT_NEAR(main.x, 0.45f, 0.02f) << "under the pointer (to a pixel)";
    EXPECT_FLOAT_EQ(twin.x, -main.x);
    EXPECT_FLOAT_EQ(twin.y, main.y);
    // glav tells the two apart: it is false on the twin.
    EXPECT_FALSE(part.childCube->glav);
    Release();
    EXPECT_TRUE(part.firstInstall);
}

TEST_F(PlacedPart, ASidePartHitNearTheMidlineGoesOnTopOrBottomWithoutATwin) {
    // A slim body: the side ray hits within 0.185 of the midline.
    rod->Find("Monstr")->GetComponent<engine::Collider>()->SetShape(engine::physics3d::BoxShape{{0, 0, 0}, {0.3f, 3, 1}});
    // The flank now lies at x = 0.15, inside the 0.185 limit, so the part gives up the side for
    // the end of the body nearer the pointer: y = 0.5 leads to the top at 1.5, and y = -0.5 to the
    // bottom at -1.5.
    for (const float y : {0.5f, -0.5f}) {
        Cube& part = FromCatalogue(TypeDetal::Яд, {2, 0, 0});
        DragTo({0.3f, y, -0.05f});
        const glm::vec3 at = part.GetObject().transform.Position();
        EXPECT_TRUE(part.installed);
        EXPECT_FLOAT_EQ(at.x, 0.0f);
        EXPECT_NEAR(at.y, y > 0 ? 1.5f : -1.5f, 1e-4f);
        EXPECT_TRUE(part.one);
        EXPECT_FALSE(part.childCube);
        // The part is tipped a quarter turn from its own base angle pow, one way on top and the
        // other way at the bottom.
        EXPECT_NEAR(part.poworot.x, part.pow + (y > 0 ? 90.0f : -90.0f), 1e-4f);
        Release();
    }
}

TEST_F(PlacedPart, ANewPartDroppedOffTheBodyGoesWithItsRefundAndItsDietCounts) {
    Spauwn::dnk = 1000;
    Cube& part = FromCatalogue(TypeDetal::Челюсть, {2, 0, 0});
    EXPECT_TRUE(part.buying) << "bought as soon as it was made";
    EXPECT_LT(Spauwn::dnk, 1000);
    EXPECT_EQ(StatsPanel::plot, 1);
    // The drop destroys the part, so the reference has to be taken while it still lives.
    engine::Ref<engine::Object> made = part.GetObject().SelfRef();
    DragTo({3, 0, -0.5f});
    Release();
    EXPECT_FALSE(made.Alive());
    EXPECT_EQ(Spauwn::dnk, 1000) << "the full price comes back";
    EXPECT_EQ(StatsPanel::plot, 0) << "a part that never got onto the body counts for no diet";
}

TEST_F(PlacedPart, OverlappingPartsShrinkAPercentAFrameDownToAFloorAndTurnRed) {
    Cube& a = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    Cube& b = Placed(TypeDetal::Челюсть, {0.3f, 0.05f, -0.5f});
    Frames(12);  // their trigger boxes meet at a physics step
    ASSERT_TRUE(a.changeScale);
    EXPECT_EQ(a.materialType, MaterialType::Error);
    // The scale is read after the contact has begun, because the shrinking may start on any of the
    // twelve frames. Ten more frames leave 0.99^10 of it, about 0.904.
    const float start = a.GetObject().transform.LocalScale().y;
    Frames(10);
    EXPECT_NEAR(a.GetObject().transform.LocalScale().y, start * std::pow(0.99f, 10.0f), 1e-4f);
    // Shrinking parts keep touching here: they stop just above the floor.
    Frames(300);
    // Without a floor, 300 frames would leave about 5% of the size. The part stops where one more
    // percent would cross the floor: with an iconScale of 1, between 0.2 and about 0.202.
    const float floor = 0.2f * a.iconScale;
    EXPECT_GT(a.GetObject().transform.LocalScale().y, floor);
    EXPECT_LT(a.GetObject().transform.LocalScale().y, floor / 0.99f);

    // Still on the body but well away from the other part, so the contact ends and the red goes
    // with it.
    b.GetObject().transform.SetPosition({-0.3f, -1.2f, -0.5f});
    Frames(12);
    EXPECT_FALSE(a.changeScale);
    EXPECT_EQ(a.materialType, MaterialType::Simple);
}

TEST_F(PlacedPart, PartsMeetThroughTheirTriggerBoxesAndPartWhenOneGoes) {
    Cube& a = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    Cube& b = Placed(TypeDetal::Челюсть, {0.3f, 0.05f, -0.5f});
    Frames(12);  // a physics step or two
    EXPECT_TRUE(a.changeScale);
    EXPECT_TRUE(b.changeScale);
    // No exit is told by hand: the other part just goes, and the frames that follow have to end
    // the contact.
    engine::Destroy(b.GetObject());
    Frames(12);
    EXPECT_FALSE(a.changeScale) << "the contact ends with the part";
    EXPECT_EQ(a.materialType, MaterialType::Simple);
}

TEST_F(PlacedPart, ADragAcrossAMidlinePartThenClearOfItIsAccepted) {
    Spauwn::dnk = 1000;
    Cube& centre = Placed(TypeDetal::Глаз, {0, -0.8f, -0.5f});
    Cube& part = FromCatalogue(TypeDetal::Глаз, {2, 0, 0});
    ASSERT_EQ(part.hasMirror, kMirror);
    const std::int32_t paid = Spauwn::dnk;
    // Beside the centre eye, with the twin on its far side touching it.
    const float y = centre.GetObject().transform.Position().y;
    // The part at 0.17 puts its twin at -0.17, on the other side of the centre eye. Twelve frames
    // leave time for a physics step to find the contact.
    DragTo({0.17f, y, -0.5f}, 12);
    ASSERT_TRUE(part.childCube);
    // Asked of the twin's own box, so the later checks cannot pass merely because the twin touched
    // nothing.
    const auto contacts = part.childCube->box->TriggerContacts();
    ASSERT_TRUE(std::any_of(contacts.begin(), contacts.end(), [&](const auto& c) { return c.TryGet() == centre.box.TryGet(); }))
        << "the twin touches the centre part";
    ASSERT_TRUE(part.changeScale);
    // Over the midline the twin goes while it still touches; then up, clear of everything.
    DragTo({0.05f, y, -0.5f}, 12);
    // The twin goes in the middle of a contact. If that contact stayed behind on the main part,
    // changeScale would hold on after the part is clear, and the drop would not count as valid.
    EXPECT_FALSE(part.childCube);
    DragTo({0.45f, 1.2f, -0.5f}, 12);
    ASSERT_TRUE(part.childCube);
    EXPECT_FALSE(part.changeScale) << "nothing overlaps it any more";
    engine::Ref<engine::Object> made = part.GetObject().SelfRef();
    Release();
    ASSERT_TRUE(made.Alive()) << "the drop is kept";
    EXPECT_TRUE(part.firstInstall);
    EXPECT_EQ(Spauwn::dnk, paid) << "no refund";
}

TEST_F(PlacedPart, InTheRelaxedModeOverlappingPartsNeitherShrinkNorTurnRed) {
    vantrel::editor::UltimateRedactor::multiplayerEditor = true;
    auto& mode = world().CreateObject("Mutations").AddComponent<vantrel::editor::UltimateRedactor>();
    mode.active = true;
    Cube& a = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
    Placed(TypeDetal::Челюсть, {0.3f, 0.05f, -0.5f});
    Frames(12);  // their trigger boxes meet
    // The overlap is still recorded; the mode takes away its effects: the shrinking, the red and
    // the refusal of the position.
    ASSERT_TRUE(a.changeScale);
    const float start = a.GetObject().transform.LocalScale().y;
    Frames(10);
    EXPECT_FLOAT_EQ(a.GetObject().transform.LocalScale().y, start);
    EXPECT_EQ(a.materialType, MaterialType::Simple);
    EXPECT_TRUE(a.IsPositionCorrect());
}

TEST_F(PlacedPart, ATwinNeverOverlapsItsOwnMainPart) {
    // At 0.45 the part is far enough out to have its twin after the one frame that Placed runs.
    Cube& part = Placed(TypeDetal::Челюсть, {0.45f, 0, -0.5f}, kMirror);
    ASSERT_TRUE(part.childCube);
    // Told in both directions, because either half could take the other for a foreign part and
    // keep the pair shrinking.
    part.OnTriggerEnter(*part.childCube->box);
    part.childCube->OnTriggerEnter(*part.box);
    EXPECT_TRUE(part.triggerCount.empty());
    EXPECT_FALSE(part.changeScale);
}

TEST_F(PlacedPart, AnOverlapLastsUntilItsLastContactEndsAndDeadPartsDoNotHoldIt) {
    Cube& a = Placed(TypeDetal::Челюсть, {0.45f, 0, -0.5f}, kMirror);
    // Far apart, so only the contacts told here count.
    Cube& b = Placed(TypeDetal::Челюсть, {0.45f, 1.0f, -0.5f}, kMirror);
    Cube& c = Placed(TypeDetal::Челюсть, {0.3f, -1.0f, -0.5f});
    ASSERT_TRUE(a.childCube);
    ASSERT_TRUE(b.childCube);
    // The pairs touch on both sides: two contacts, one overlap.
    a.OnTriggerEnter(*b.box);
    // The twin's contact is counted apart from the main one, so when the mains separate below, one
    // of the two is left and the overlap goes on.
    a.childCube->OnTriggerEnter(*b.childCube->box);
    a.OnTriggerExit(*b.box);
    EXPECT_TRUE(a.changeScale) << "the twins still touch";
    a.OnTriggerEnter(*c.box);
    a.childCube->OnTriggerExit(*b.childCube->box);
    EXPECT_TRUE(a.changeScale) << "c still touches";
    // No exit is told for c. The next enter and exit of b make the overlap be worked out again,
    // and c, being gone, no longer holds it.
    engine::DestroyImmediate(c.GetObject());
    a.OnTriggerEnter(*b.box);
    a.OnTriggerExit(*b.box);
    EXPECT_FALSE(a.changeScale) << "a part that is gone overlaps nothing";
}

}  // namespace
}  // namespace editor_test
