/*
 * Checks the text and the fill of a value bar in its modes: plain, statistic, experience and
 * health. The fixture installs hand-picked catalogue numbers and a bar with its own image and
 * text, and the tests feed values in through Velichina. Velichina adds to a running sum instead of
 * replacing it, so Reset has to come first when a new count starts on the same bar.
 */
#include "editor/panels/value_bar.h"

#include "creature/model/part_catalogue.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

#include <string>

namespace vantrel::editor {
namespace {

class ValueBar : public engine_test::RuntimeFixture {
protected:
    // With speedIncHp0 at 0 health grows by a flat 2 a level, while speedIncExp makes each level's
    // experience grow by more than the last.
    ValueBar() {
        ChastiTela catalogue = ChastiTela::FromTemplates();
        catalogue.hp0 = 10, catalogue.incHp0 = 2, catalogue.speedIncHp0 = 0;
        catalogue.exp0 = 15, catalogue.incExp = 10, catalogue.speedIncExp = 4;
        ChastiTela::SetCurrent(catalogue);
        engine::Object& object = world().CreateObject("Bar");
        bar = &object.AddComponent<RamVelichina>();
        bar->img = engine::Ref<engine::ui::Image>(&world().CreateObject("Fill", &object).AddComponent<engine::ui::Image>());
        bar->t = engine::Ref<engine::ui::Text>(&world().CreateObject("Text", &object).AddComponent<engine::ui::Text>());
    }
    std::string Shown() const { return bar->t->GetText(); }
    float Filled() const { return bar->img->fillAmount; }

    RamVelichina* bar = nullptr;
};

TEST_F(ValueBar, EachModeAddsUpItsValuesAndFillsAgainstItsOwnScale) {
    struct Case {
        const char* what;
        bool spec, exp, hp;
        std::int32_t level, p0;
        float add, cap;
        std::string text;
        float fill;
    };
    // Level 3: plain divisor 3 x 10 + 5 = 35; HP = 10 + 2 x 2 = 14; E = 15 + 10 x 2 + 4 x 1 x 2 / 2 = 39.
    const Case cases[] = {
        {"plain", false, false, false, 3, 0, 7, -1, "7", 0.2f},
        {"statistic bar on its base", true, false, false, 4, 10, 5, -1, "5", 0.25f},
        {"experience, capped at the level's", false, true, false, 3, 0, 50, -1, "39 / 39", 1.0f},
        {"experience on the way", false, true, false, 3, 0, 13, -1, "13 / 39", 1.0f / 3.0f},
        {"health starts from the level's", false, false, true, 3, 0, 0, -1, "14", 1.0f},
        {"attack over its cap shows the cap", false, false, false, 1, 0, 95, 80, "80\nmax", 1.0f},
        {"small values keep two decimals", false, false, false, 1, 0, 0.125f, -1, "0.12", 0.125f / 15},
        {"a statistic bar without a base is empty", true, false, false, 2, 0, 5, -1, "5", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset makes a Velichina call of its own, so the level and the mode flags have to stand
        // before it. The health row therefore adds 0: Reset has already put in 14.
        RamVelichina::level = c.level;
        bar->spec = c.spec, bar->exp = c.exp, bar->hp = c.hp, bar->p0 = c.p0;
        bar->Reset(c.cap);
        bar->Velichina(c.add, c.cap);
        if (c.hp) {
            EXPECT_EQ(Shown(), "14") << "the reset's own call takes the health of the level";
            bar->Velichina(2, c.cap);
            EXPECT_EQ(Shown(), "16") << "later values add to it";
            // Takes the 2 back out, 16 - 2 = 14, so the checks after the block hold for this row
            // too.
            bar->Velichina(-2, c.cap);
        }
        EXPECT_EQ(Shown(), c.text);
        EXPECT_FLOAT_EQ(Filled(), c.fill);
    }
}

TEST_F(ValueBar, APartTakenOffLeavesTheBarAsBefore) {
    RamVelichina::level = 2;
    bar->Reset(-1);
    // 12.25, 123.5 and their sum 135.75 are exact in binary, so taking the same amounts off in
    // reverse order ends at exactly 0.
    bar->Velichina(12.25f, -1);
    EXPECT_EQ(Shown(), "12.2") << "ties round to even at one decimal";
    bar->Velichina(123.5f, -1);
    bar->Velichina(-123.5f, -1);
    bar->Velichina(-12.25f, -1);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FLOAT_EQ(Filled(), 0.0f);
}

}  // namespace
}  // namespace vantrel::editor
