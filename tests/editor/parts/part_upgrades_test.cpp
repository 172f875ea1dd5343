/*
 * Tests the upgrade dialog, which raises a part by one or several levels for DNA, and the relaxed
 * mode, which lets a part stand above its maximum level. The dialog works on the part in the
 * static Updt::obj and on the step count in Updt::scaleKoef; Step sets that count through the
 * dropdown, and Upd0 opens the dialog. An upgrade is held back by the balance, the part's maximum
 * level and the creature's level.
 */
#include "editor/parts/part_upgrades.h"

#include "content/editor/parts_mutations.h"
#include "content/ui/widget_builders.h"
#include "editor/parts/editor_parts_fixture.h"
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

namespace editor_test {
namespace {

using vantrel::editor::Spauwn;
using vantrel::editor::UltimateRedactor;
using vantrel::editor::Updt;

class PartUpgrades : public EditorParts {
protected:
    // The base set-up has to run first: it loads the store and builds the catalogue that TenAPiece
    // takes its part from.
    void SetUp() override {
        EditorParts::SetUp();
        engine::Object& panel = world().CreateObject("PanelChar");
        updt = &panel.AddComponent<Updt>();
        for (auto* text : {&updt->tcena, &updt->tLevel, &updt->t2, &updt->td}) {
            *text = engine::Ref<engine::ui::Text>(&world().CreateObject("Text", &panel).AddComponent<engine::ui::Text>());
        }
        updt->updateScale = engine::Ref<engine::ui::Dropdown>(
            &world().CreateObject("Step", &panel).AddComponent<engine::ui::Dropdown>());
        // Step passes a position in this list: entry 1 means five levels, and the last entry means
        // as many as the limits allow.
        updt->updateScale->SetOptions({"1", "5", "10", "50", "max"});
    }

    /// A bought part of level 1 whose levels cost 10 DNA each.
    Cube& TenAPiece(std::int32_t maxLvl = 50) {
        Cube& part = Placed(TypeDetal::Челюсть, {0.3f, 0, -0.5f});
        part.dnkUpdt = 10;
        part.speedOfDnkUpdt = 0;
        part.maxLvl = maxLvl;
        // This is the r in the sums below: going from level L to L + 1 needs a creature of level L
        // + 2.
        part.MonstrLevel = 2;
        part.ChangeLevel(1);
        // The dialog acts on this static reference, so the latest part made here is the one shown
        // and upgraded.
        Updt::obj = part.GetObject().SelfRef();
        return part;
    }

    void Step(int entry) {
        // The value is set without a notification, so ChangeKoef is called by hand to take it
        // over.
        updt->updateScale->SetValueWithoutNotify(entry);
        updt->ChangeKoef();
    }

    // Compares just the end, which leaves the wording before the number free. The size check comes
    // first because sizes are unsigned and the subtraction would wrap for a shorter text.
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    Updt* updt = nullptr;
};

TEST_F(PartUpgrades, AStepOfFiveCostsTheSumOfFiveLevelsAndNeedsTheLevelOfTheLast) {
    TenAPiece();
    Step(1);
    EXPECT_EQ(Updt::scaleKoef, 5);
    EXPECT_TRUE(EndsWith(updt->tcena->GetText(), ": 50")) << updt->tcena->GetText();
    // L + s - 1 + r = 1 + 5 - 1 + 2.
    EXPECT_TRUE(EndsWith(updt->tLevel->GetText(), ": 7")) << updt->tLevel->GetText();
}

TEST_F(PartUpgrades, TheMostStepTakesWhatTheBalanceTheLevelsAndTheCreatureAllow) {
    struct Case {
        std::int32_t balance, maxLvl, creatureLevel, steps;
    };
    // Balance for three levels; a maximum level of 3 stops at two; going from L to L + 1 needs a
    // creature of level L + r (r = 2), so a creature of level 4 allows two steps and one of 3 one;
    // a balance short of even one step still shows one.
    const Case cases[] = {{30, 50, 100, 3}, {35, 50, 100, 3}, {1000, 3, 100, 2},
                          {1000, 50, 4, 2}, {1000, 50, 3, 1}, {5, 50, 100, 1}};
    for (const Case& c : cases) {
        Cube& part = TenAPiece(c.maxLvl);
        Spauwn::dnk = c.balance;
        SetCreatureLevel(c.creatureLevel);
        Step(Updt::kMaxStepEntry);
        EXPECT_EQ(Updt::scaleKoef, c.steps) << c.balance << " DNA, max " << c.maxLvl << ", creature " << c.creatureLevel;
        // Each case puts its part at the same spot, so the old one goes at once instead of
        // overlapping the next.
        engine::DestroyImmediate(part.GetObject());
    }
}

TEST_F(PartUpgrades, SeveralLevelsArePaidLevelByLevelAndStopWhenTheBalanceRunsOut) {
    Cube& part = TenAPiece();
    part.speedOfDnkUpdt = 4;  // the price grows: 10, 14, 18, 22, ...
    // 47 DNA covers three steps, 10 + 14 + 18 = 42, and the 5 left is short of the fourth at 22.
    // The label still shows all five, 90, while UpdX goes from level 1 to 4 and stops.
    Spauwn::dnk = 10 + 14 + 18 + 5;
    Step(1);
    EXPECT_EQ(updt->tcena->GetText().substr(updt->tcena->GetText().rfind(' ') + 1), std::to_string(10 + 14 + 18 + 22 + 26));
    updt->UpdX();
    EXPECT_EQ(part.level, 4);
    EXPECT_EQ(Spauwn::dnk, 5);
}

TEST_F(PartUpgrades, OneUpgradeAnOpeningAndNoneWithoutTheBalance) {
    Cube& part = TenAPiece();
    Spauwn::dnk = 25;
    // The first Upd uses up this opening. The second changes nothing, although the 15 left would
    // pay for another 10, until Upd0 opens the dialog again.
    updt->Upd0(true);
    updt->Upd();
    updt->Upd();
    EXPECT_EQ(part.level, 2);
    EXPECT_EQ(Spauwn::dnk, 15);
    Spauwn::dnk = 5;
    updt->Upd0(true);
    updt->Upd();
    EXPECT_EQ(part.level, 2);
    EXPECT_EQ(Spauwn::dnk, 5);
}

TEST_F(PartUpgrades, AnUpgradeRespectsTheMaximumAndTheCreatureLevelHoweverItIsReached) {
    Cube& part = TenAPiece(3);
    // The 1000 DNA of the set-up is no obstacle here, so both refusals come from a level limit
    // alone.
    part.ChangeLevel(3);
    updt->Upd0(true);
    updt->Upd();
    EXPECT_EQ(part.level, 3) << "at its maximum";
    part.maxLvl = 50;
    SetCreatureLevel(4);  // 3 -> 4 needs a creature of level 3 + r = 5
    updt->Upd0(true);
    updt->Upd();
    EXPECT_EQ(part.level, 3) << "the creature is too young";
    EXPECT_EQ(Spauwn::dnk, 1000);
}

TEST_F(PartUpgrades, TheDialogOpenedOnAStepShowsTheSummedPriceAndGain) {
    Cube& part = TenAPiece();
    part.speedOfDnkUpdt = 4;
    part.deltaVelichina = 1;
    part.SpeedDeltaVelichina = 2;
    // The count is set before the dialog opens, so Upd0 itself has to price all three steps.
    Updt::scaleKoef = 3;
    updt->Upd0(true);
    EXPECT_TRUE(EndsWith(updt->tcena->GetText(), ": " + std::to_string(10 + 14 + 18))) << updt->tcena->GetText();
    // The single gains are 1, 3 and 5, since each step adds 2 to the one before.
    const float gain = Updt::IncreaseOfSteps(part, 3);
    // V(4) - V(1) = 3 x 1 + 2 x (2 x 3 / 2) = 9, not three times the first level's increase (3).
    EXPECT_FLOAT_EQ(gain, 9.0f);
}

TEST_F(PartUpgrades, SwitchingTheRelaxedModeOffLowersAPartToItsMaximumAndRefundsTheLevels) {
    // Both this flag and the component's own active have to be on for the relaxed mode to count.
    UltimateRedactor::multiplayerEditor = true;
    auto& mode = world().CreateObject("Mutations").AddComponent<UltimateRedactor>();
    mode.active = true;
    Cube& part = TenAPiece(3);
    part.speedOfDnkUpdt = 4;
    part.ChangeLevel(5);
    // From a balance of 0 the end value is the refund itself: two levels down, 22 + 18 = 40.
    Spauwn::dnk = 0;
    mode.Active(false);
    EXPECT_EQ(part.level, 3);
    // P(4) + P(3): the steps 4 -> 5 and 3 -> 4.
    EXPECT_EQ(Spauwn::dnk,
              vantrel::ChastiTela::CalculateIncreaseDnk(part, 4) + vantrel::ChastiTela::CalculateIncreaseDnk(part, 3));
    EXPECT_EQ(Spauwn::dnk, 22 + 18);
}

TEST_F(PartUpgrades, OutsideTheMultiplayerEditorTheMutationsToggleIsHiddenAndDoesNothing) {
    // Set before the toggle is built, as the builder is expected to hand it back already hidden.
    UltimateRedactor::multiplayerEditor = false;
    auto canvas = vantrel::content::ScreenCanvas(world());
    engine::Object& toggle = vantrel::content::editor::BuildMutationsToggle(canvas);
    EXPECT_FALSE(toggle.ActiveSelf());
    Cube& part = TenAPiece(3);
    part.ChangeLevel(5);
    // Called directly, past the hidden toggle: the mode must still stay off, and the part at level
    // 5 over its maximum of 3 must not be lowered.
    toggle.GetComponent<UltimateRedactor>()->Active(true);
    EXPECT_FALSE(UltimateRedactor::IsUltimate());
    EXPECT_EQ(part.level, 5);
}

}  // namespace
}  // namespace editor_test
