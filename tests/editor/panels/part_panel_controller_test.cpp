/*
 * Drives a CubeC through deleting parts, scaling and turning them, booking points in the account
 * ledger and transferring points to a creature. The fixture places parts under the rod that the
 * controller knows as main, and a test selects one by putting it in the Svoictva panel's obj. A
 * transfer takes two steps: SetTestPartLevel opens a message box when the balance covers the
 * amount, and pressing its first button moves the points. Free DNA and the diet counters are
 * statics shared by the tests, so SetUp sets them back to zero.
 */
#include "editor/panels/part_panel_controller.h"

#include "content/templates/screen_templates.h"
#include "editor/panels/creature_info_panel.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/parts/placed_part.h"
#include "editor/scene/editor_setup.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <string>

namespace vantrel::editor {
namespace {

constexpr std::int32_t kPlanet = 23;

/// The part panel's controller on a camera, the panel "PanelChar", the free DNA "DNK" and the
/// transfer panel's texts, over a scratch store whose current planet holds a saved creature.
class PartPanelController : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        // The base runs first because the creature saved below goes into the store it prepares.
        ScratchStore::SetUp();
        content::RegisterScreenTemplates();
        MyFramework::ScreenMessage::SetDecoder([](std::span<const std::uint8_t> bytes) { return MyFramework::Decode(bytes); });
        SavesManager::SetPlanet0101(kPlanet);
        SavesManager::SaveCreatue(SavesManager::LoadCreature(kPlanet, false), kPlanet);
        Spauwn::dnk = 0;
        StatsPanel::plot = StatsPanel::trav = 0;
        engine::Object& camera = world().CreateObject("Main Camera");
        controller = &camera.AddComponent<CubeC>();
        controller->textRotActive = AddText(camera, "Points");
        controller->poisDamText = AddText(camera, "CreatureDna");
        dnk = AddText(camera, "DNK");
        engine::Object& panelObject = world().CreateObject("PanelChar");
        panel = &panelObject.AddComponent<Svoictva>();
        controller->sv = engine::Ref<Svoictva>(panel);
        controller->main = world().CreateObject("Rod").SelfRef();
    }

    engine::World& world() { return runtime.GetWorld(); }
    engine::Ref<engine::ui::Text> AddText(engine::Object& parent, std::string name) {
        engine::Object& object = world().CreateObject(std::move(name));
        (void)parent;
        return engine::Ref<engine::ui::Text>(&object.AddComponent<engine::ui::Text>());
    }

    /// A placed part of catalogue id `id` under the rod, bought or not, with a twin when `mirrored`.
    Cube& Part(std::int32_t id, bool bought, std::int32_t level, bool mirrored) {
        // The id must exist in the catalogue, as the entry is dereferenced at once.
        const vantrel::Cube& entry = *ChastiTela::Current().Entry(id);
        engine::Object& object = world().CreateObject(entry.nameChast, &*controller->main);
        Cube& part = object.AddComponent<Cube>(entry);
        part.buying = bought;
        part.ChangeLevel(level);
        // The halves are linked both ways, so either leads to the other, and glav is cleared on
        // the twin to tell it from the main half. The caller gets the main half and reaches the
        // twin through childCube.
        if (mirrored) {
            engine::Object& twinObject = world().CreateObject(entry.nameChast + " twin", &*controller->main);
            Cube& twin = twinObject.AddComponent<Cube>(entry);
            twin.glav = false;
            twin.buying = bought;
            twin.childCube = engine::Ref<Cube>(&part);
            part.childCube = engine::Ref<Cube>(&twin);
        }
        return part;
    }
    std::int32_t FirstOfKind(TypeDetal kind) const {
        for (const vantrel::Cube& entry : ChastiTela::Current().objCube)
            if (entry.typeDetal == kind) return entry.id;
        // Falls back to id 1 when the catalogue has no part of the kind, so a test would then run
        // on a part of another kind.
        return 1;
    }
    std::size_t PartsLeft() {
        // Destroyed objects are flushed first; otherwise parts already marked for destruction
        // could still be counted as children.
        world().FlushDestroyed();
        return controller->main->Children().size();
    }
    /// Presses the open message box's first button.
    static void Confirm() {
        // A fatal GoogleTest assertion needs a function returning void and leaves just this
        // function, so the calling test carries on after a failure here.
        ASSERT_TRUE(MyFramework::ScreenMessage::obj) << "a confirmation box is open";
        MyFramework::ScreenMessage::obj->GetComponent<MyFramework::ScreenMessage>()->Action1();
    }

    // Must stay above the runtime, which is constructed from it.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    CubeC* controller = nullptr;
    Svoictva* panel = nullptr;
    engine::Ref<engine::ui::Text> dnk;
};

TEST_F(PartPanelController, DeletingRefundsWhatABoughtPartIsWorthAndRemovesItsTwin) {
    const std::int32_t jaw = FirstOfKind(TypeDetal::Челюсть);
    const vantrel::Cube& entry = *ChastiTela::Current().Entry(jaw);
    struct Case {
        const char* what;
        bool bought;
        std::int32_t level;
        std::int32_t refund;
    };
    // A copy of the entry raised to level 3, from which CalculateDnk works out the expected
    // refund. The catalogue entry itself keeps its level.
    vantrel::Cube levelThree = entry;
    levelThree.level = 3;
    const Case cases[] = {
        {"an unbought part refunds nothing", false, 1, 0},
        {"a bought level-1 part refunds its price", true, 1, entry.dnk},
        {"a bought level-3 part refunds its price and two upgrades", true, 3, ChastiTela::CalculateDnk(levelThree)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Free DNA and the jaw count are set again in each pass because the previous Delete
        // changed them. Starting from 5 rather than 0 shows that the refund is added to the
        // balance and does not replace it.
        Spauwn::dnk = 5;
        StatsPanel::plot = 1;
        Cube& part = Part(jaw, c.bought, c.level, true);
        panel->obj = engine::Ref<Cube>(&part);
        controller->Delete();
        EXPECT_EQ(PartsLeft(), 2u) << "an unarmed delete does nothing";
        // Delete acts while viewButt is set and clears it again, so the next pass starts unarmed
        // and can repeat the check above.
        controller->viewButt = true;
        controller->Delete();
        EXPECT_FALSE(controller->viewButt);
        EXPECT_EQ(Spauwn::dnk, 5 + c.refund);
        EXPECT_EQ(dnk->GetText(), std::to_string(5 + c.refund));
        EXPECT_EQ(PartsLeft(), 0u) << "the part and its twin";
        EXPECT_EQ(StatsPanel::plot, 0) << "a jaw no longer counts as a meat eater";
        EXPECT_EQ(Svoictva::pos.x, 500.0f) << "the panel moves out of view";
    }
}

TEST_F(PartPanelController, DeleteAllTakesEveryMirroredPairOnce) {
    Spauwn::dnk = 0;
    const std::int32_t eye = FirstOfKind(TypeDetal::Глаз);
    // Two pairs and a single part make five objects but three refunds. Paying for twins as well
    // would give five times the price.
    Part(eye, true, 1, true);
    Part(eye, true, 1, true);
    Part(eye, true, 1, false);
    controller->DeleteAll();
    EXPECT_EQ(PartsLeft(), 0u);
    EXPECT_EQ(Spauwn::dnk, 3 * ChastiTela::Current().Entry(eye)->dnk) << "each pair refunded once";
}

TEST_F(PartPanelController, TheSizeAndTurnSlidersScaleAndTurnThePairAndSnapStraight) {
    Cube& part = Part(FirstOfKind(TypeDetal::Шип), true, 1, true);
    panel->obj = engine::Ref<Cube>(&part);
    controller->sliderObjPov = engine::Ref<engine::ui::Slider>(&world().CreateObject("Turn").AddComponent<engine::ui::Slider>());
    // With a range of 0 to 255 the middle is 127.5, the value the slider must return to when the
    // turn snaps to zero.
    controller->sliderObjPov->maxValue = 255;
    int turnCalls = 0;
    // The listener captures nothing, so it reaches the local counter through this static pointer,
    // which has to be set before the slider is used.
    static int* calls = nullptr;
    calls = &turnCalls;
    controller->sliderObjPov->AddListener([](float) { ++*calls; });

    controller->Razmer(127.5f);  // rounds half to even: 128
    // 128 / 255 + 0.5 is about 1.002, so the part ends at about 0.401 times its icon scale, and
    // the twin gets the same size.
    const float expected = (128.0f / 255.0f + 0.5f) * part.iconScale * 0.4f;
    EXPECT_FLOAT_EQ(part.GetObject().transform.LocalScale().x, expected);
    EXPECT_FLOAT_EQ(part.childCube->GetObject().transform.LocalScale().z, expected);
    // The lowest position does not shrink the part to nothing: (0 + 0.5) x 0.4 leaves 0.2 of the
    // icon scale.
    controller->Razmer(0);
    EXPECT_FLOAT_EQ(part.GetObject().transform.LocalScale().y, 0.2f * part.iconScale);
    EXPECT_TRUE(part.chastUpdate);

    // The turn is 30 degrees times the distance from the middle over 127.5: (140 - 127.5) / 127.5
    // x 30 = 2.94. So small a turn is stored as 0 and the slider moves to the middle.
    controller->Povorot(140);  // +2.94 degrees: straight
    EXPECT_EQ(part.pow, 0.0f);
    EXPECT_EQ(controller->sliderObjPov->Value(), 127.5f);
    EXPECT_EQ(turnCalls, 0) << "the slider is set back silently";
    controller->Povorot(255);
    EXPECT_FLOAT_EQ(part.pow, 30.0f);
    EXPECT_FLOAT_EQ(part.childCube->pow, 30.0f);
    EXPECT_FLOAT_EQ(CubeC::RotationSliderOf(part.pow), 255.0f);
    // Going back from scale to slider yields the rounded 128 and not the 127.5 passed in.
    EXPECT_NEAR(CubeC::SizeSliderOf(expected, part.iconScale), 128.0f, 1e-3f);
}

TEST_F(PartPanelController, TheBalanceNeverGoesBelowWhatTheLedgerHolds) {
    MainData& ledger = SavesManager::mainData();
    ASSERT_TRUE(ledger.ABd(3));
    // 3 - 5 would be negative, so the whole debit is refused and not cut down to the 3 available.
    EXPECT_FALSE(controller->CHangePosition(-5));
    EXPECT_EQ(ledger.GetBd(), 3) << "a debit over the balance is refused";
    EXPECT_EQ(controller->textRotActive->GetText(), "3") << "and the balance is what is shown";
    EXPECT_TRUE(controller->CHangePosition(-3));
    EXPECT_EQ(controller->textRotActive->GetText(), "0");
    EXPECT_FALSE(controller->CHangePosition(-1));

    // An index of -1 books into dataA, while 0 and up select an entry of dataI.
    EXPECT_TRUE(CubeC::CHangePosition0(7, -1));
    EXPECT_EQ(ledger.dataA, 7);
    EXPECT_TRUE(CubeC::CHangePosition0(4, 2));
    EXPECT_EQ(ledger.dataI[2], 4);
    // The size is the first index past the end. The balance of 11 below is 0 left by the debits
    // plus the accepted 7 and 4.
    EXPECT_FALSE(CubeC::CHangePosition0(4, std::int32_t(ledger.dataI.size()))) << "a counter outside the ledger";
    EXPECT_EQ(ledger.GetBd(), 11) << "nothing booked for it";
}

TEST_F(PartPanelController, ATransferMovesPointsOnlyWhenTheLedgerPaysAndTheCreatureTakesThem) {
    MainData& ledger = SavesManager::mainData();
    ASSERT_TRUE(ledger.ABd(60));
    Spauwn::dnk = 4;
    // The controller is given its creature here, before the transfer that adds points to it.
    controller->ViewStats(SavesManager::LoadCreature(kPlanet, false));
    const std::int32_t stored = SavesManager::LoadCreature(kPlanet, false).statistic.dnk;

    controller->SetTestPartLevel(100);
    EXPECT_FALSE(MyFramework::ScreenMessage::obj) << "more than the balance asks nothing";

    // The ledger falls from 60 to 10 while free DNA rises from 4 to 54; both change when the box
    // is confirmed.
    controller->SetTestPartLevel(50);
    Confirm();
    EXPECT_EQ(ledger.GetBd(), 10);
    EXPECT_EQ(Spauwn::dnk, 54);
    EXPECT_EQ(controller->poisDamText->GetText(), "54");
    SavesManager::ReLoadCreature(kPlanet);
    EXPECT_EQ(SavesManager::LoadCreature(kPlanet, false).statistic.dnk, stored + 50) << "stored with the creature";
    if (engine::Ref<engine::Object> box = MyFramework::ScreenMessage::obj)  // closing, or gone
        box->GetComponent<MyFramework::ScreenMessage>()->Action1();
    EXPECT_EQ(ledger.GetBd(), 10) << "a second press of the same box does nothing";

    // The balance falls while the box is open: nothing is taken.
    controller->SetTestPartLevel(10);
    // The box was opened for 10 while 10 were there, and now 5 remain. The press has to check the
    // balance again, because the check made on opening no longer holds.
    ASSERT_TRUE(ledger.ABd(-5));
    Confirm();
    EXPECT_EQ(ledger.GetBd(), 5);
    EXPECT_EQ(Spauwn::dnk, 54);
}

TEST_F(PartPanelController, ACreatureThatMayNotPlayFullyTakesNothingAndThePointsGoBack) {
    MainData& ledger = SavesManager::mainData();
    ASSERT_TRUE(ledger.ABd(20));
    Creature rich = SavesManager::LoadCreature(kPlanet, false);
    // Changed in a local copy that goes to the controller through ViewStats; the stored creature
    // keeps its own total.
    rich.statistic.totalDnk = 100000;  // far above the account's best
    controller->ViewStats(rich);
    controller->SetTestPartLevel(20);
    Confirm();
    // The ledger must end at the full 20 although the transfer was confirmed, with neither free
    // DNA nor the creature's points changed.
    EXPECT_EQ(ledger.GetBd(), 20) << "refunded";
    EXPECT_EQ(Spauwn::dnk, 0);
    EXPECT_EQ(controller->creature->statistic.dnk, rich.statistic.dnk);
}

}  // namespace
}  // namespace vantrel::editor
