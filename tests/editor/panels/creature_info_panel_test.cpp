/*
 * Drives a StatsPanel over a saved creature and reads back the texts, bars and fill amounts it
 * writes. SetUp stores a creature for the current planet and wires four inactive bars and a name
 * field; the tests then change saved levels, the diet counters or the name, and run frames where
 * the result comes from the panel's own update. The counters plot and trav and the flag init are
 * static members of StatsPanel, so they outlive a single panel and a test sets them before relying
 * on them.
 */
#include "editor/panels/creature_info_panel.h"

#include "creature/model/achievements.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/ui-effects/message_texts.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"

#include <string>

namespace vantrel::editor {
namespace {

using MyFramework::message_texts::LookUp;

// The rename test uses the next number, 42, as a planet the panel is not showing.
constexpr std::int32_t kPlanet = 41;

/// The info panel on a camera, with four bar panels, over a scratch store whose current planet
/// holds a saved creature.
class InfoPanel : public storage_test::ScratchStore {
protected:
    void SetUp() override {
        ScratchStore::SetUp();
        runtime.Time().SetFrameCap(60.0);
        // The planet is made current and its creature saved before the panel is created, so
        // StartPanel has a stored record to read.
        SavesManager::SetPlanet0101(kPlanet);
        SavesManager::SaveCreatue(SavesManager::LoadCreature(kPlanet, false), kPlanet);
        engine::Object& camera = world().CreateObject("Main Camera");
        panel = &camera.AddComponent<StatsPanel>();
        panel->age = AddText(camera, "Age");
        panel->typeMob = AddText(camera, "Diet");
        for (int b = 0; b < 4; ++b) {
            engine::Object& bar = world().CreateObject("Bar" + std::to_string(b), &camera);
            // Bars start inactive so that the ActiveSelf check after StartPanel can tell that the
            // panel switched them on.
            bar.SetActive(false);
            auto& dos = bar.AddComponent<PanelDos>();
            dos.LevelUkus = AddText(bar, "Title");
            dos.NextUkus = AddText(bar, "Next");
            dos.bonus = AddText(bar, "Bonus");
            dos.MaskImg = engine::Ref<engine::ui::Image>(&world().CreateObject("Fill", &bar).AddComponent<engine::ui::Image>());
            panel->panelsList.push_back(bar.SelfRef());
            bars[b] = &dos;
        }
        engine::Object& field = world().CreateObject("Name", &camera);
        auto& input = field.AddComponent<engine::ui::InputField>();
        input.textComponent = AddText(field, "Text");
        panel->nameF = engine::Ref<engine::ui::InputField>(&input);
    }
    engine::World& world() { return runtime.GetWorld(); }
    void Frames(int count) {
        for (int f = 0; f < count; ++f) runtime.RunFrame();
    }

    engine::Ref<engine::ui::Text> AddText(engine::Object& parent, std::string name) {
        return engine::Ref<engine::ui::Text>(&world().CreateObject(std::move(name), &parent).AddComponent<engine::ui::Text>());
    }

    // The runtime is built from this clock, and members are constructed in declaration order, so
    // the clock must stay above it.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    StatsPanel* panel = nullptr;
    PanelDos* bars[4] = {};
};

TEST_F(InfoPanel, ShowsTheAgeAndEachAchievementWithItsLevelProgressAndBonus) {
    SavesManager::SetLevel(7, kPlanet);
    SavesManager::SetLevelStatistic(Achievements::Плавец, 1, kPlanet);
    SavesManager::SetLevelStatistic(Achievements::Травоядное, 3, kPlanet);
    SavesManager::SetExpStatistic(Achievements::Травоядное, 25, kPlanet);
    SavesManager::SetLevelStatistic(Achievements::Плотоядное, 2, kPlanet);
    SavesManager::SetLevelStatistic(Achievements::Мертвец, 0, kPlanet);
    // At level 3 the herbivore row counts two levels above the first, which gives 10 %, and its
    // threshold is 20 x 3 = 60, so 25 points fill 25/60 of the bar. The swimmer at level 1 has no
    // level above the first and shows +0 %. Both values must be set before StartPanel writes the
    // texts.
    Statistic::trB = 0.05f, Statistic::trL = 20;
    panel->StartPanel();

    // Level 7 reads as 35, five to a level.
    EXPECT_EQ(panel->age->GetText(), "35 " + LookUp("млн.лет"));
    EXPECT_EQ(panel->i, 4);
    EXPECT_EQ(bars[0]->bonus->GetText(), "+0 % " + LookUp("к скорости передвижения"));
    EXPECT_EQ(bars[1]->bonus->GetText(), "+10 % " + LookUp("к дополнительному здоровью")) << "float32: 0.05 x 2 x 100";
    EXPECT_EQ(bars[1]->LevelUkus->GetText(), LookUp("Травоядное") + ". " + LookUp("Уровень") + " 3");
    EXPECT_EQ(bars[1]->NextUkus->GetText(), "25/60");
    EXPECT_FLOAT_EQ(bars[1]->MaskImg->fillAmount, 25.0f / 60.0f);
    EXPECT_EQ(bars[3]->bonus->GetText(), "") << "the dead bar has no bonus line";
    EXPECT_EQ(bars[3]->NextUkus->GetText(), "0/0");
    EXPECT_FLOAT_EQ(bars[3]->MaskImg->fillAmount, 0.0f) << "a threshold of 0 gives an empty bar";
    for (PanelDos* bar : bars) EXPECT_TRUE(bar->GetObject().ActiveSelf());
    EXPECT_EQ(panel->levels[1], 3);
}

TEST_F(InfoPanel, TheDietCountersTheSetUpFillsSurviveThePanelsOwnStart) {
    // A count left over from earlier; the zeroing below wipes it, so the 1 checked at the end
    // comes from the jaw counted after StartPanel.
    StatsPanel::plot = 5;
    StatsPanel::init = true;  // the set-up has just zeroed them and is about to count
    StatsPanel::plot = StatsPanel::trav = 0;
    panel->StartPanel();
    StatsPanel::plot = 1;  // the set-up counts a saved jaw
    // If the component's start zeroed the counters again, the jaw counted above would be lost and
    // plot would read 0.
    Frames(2);             // the component's own start comes now
    EXPECT_EQ(StatsPanel::plot, 1);
    EXPECT_EQ(panel->typeMob->GetText(), LookUp("Плотоядное"));
    EXPECT_FALSE(StatsPanel::init);
}

TEST_F(InfoPanel, TheDietTextFollowsTheMouthPartsAndStaysWhenTheLastGoes) {
    panel->StartPanel();
    struct Step {
        std::int32_t plot, trav;
        const char* key;
    };
    // The rows run in order on one panel and the last depends on the one before it: with both
    // counters at 0 the text is left alone, so it still shows what 1 and 0 produced.
    const Step steps[] = {{0, 1, "Травоядное"}, {1, 1, "Всеядное"}, {1, 0, "Плотоядное"}, {0, 0, "Плотоядное"}};
    for (const Step& step : steps) {
        StatsPanel::plot = step.plot, StatsPanel::trav = step.trav;
        Frames(1);
        EXPECT_EQ(panel->typeMob->GetText(), LookUp(step.key)) << step.plot << " " << step.trav;
    }
}

TEST_F(InfoPanel, ARenameIsStoredAndANameWithMarkupShowsItsTagsAsText) {
    panel->StartPanel();
    // The text is set without notifying listeners, which leaves the explicit NameMon call as the
    // step that stores the name.
    panel->nameF->SetTextWithoutNotify("<b>Жук</b>");
    panel->NameMon();
    const std::string stored = SavesManager::GetNameCreature(kPlanet);
    EXPECT_NE(stored.find("Жук"), std::string::npos) << "stored with the planet's record";
    EXPECT_NE(stored, "<b>Жук</b>") << "its markup no longer reads as markup";
    EXPECT_EQ(panel->nameF->GetText(), stored) << "the field shows the stored name";
    EXPECT_FALSE(panel->nameF->textComponent->rich) << "the field never renders a name's markup";

    panel->nameF->SetTextWithoutNotify("");
    panel->NameMon();
    EXPECT_FALSE(panel->nameF->GetText().empty()) << "an empty name becomes a generated one";

    // SetName receives a container for planet 42 while the panel shows 41, so the field has to
    // keep its text.
    CreatureContainer other(SavesManager::LoadCreature(kPlanet + 1, false));
    const std::string before = panel->nameF->GetText();
    panel->SetName(other, "Other");
    EXPECT_EQ(panel->nameF->GetText(), before) << "another planet's rename leaves the panel alone";
}

}  // namespace
}  // namespace vantrel::editor
