/*
 * Runs the localisation components inside a real engine and checks what the widgets show
 * afterwards. Keys go through XmlIO to the German table that the fixture writes, and the
 * components do their work when a frame starts them, when they are enabled, or when Run is called
 * directly. The main menu component is the exception: it looks at the language from GameConstants,
 * not at the table.
 */
#include "framework/text/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/core/game_constants.h"
#include "framework/text/screen_localizers.h"
#include "framework/text/xml_io.h"

namespace MyFramework {
namespace {

using engine::Ref;
using engine::ui::Text;

/// A running engine with a small German table: "Назад" -> "Zurück", "Да" -> "Ja", "Нет" -> "Nein".
class LocalizationTest : public testing::Test {
protected:
    // The folder and language source are set before the reset, so the next lookup reads this
    // test's de.xml and not a table left in memory.
    void SetUp() override {
        // Each test runs in its own process, often at the same time as the others: one folder each.
        const auto tables = std::filesystem::path(testing::TempDir()) /
                            (std::string("localization_tables_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tables);
        std::ofstream(tables / "de.xml") << "<language><texts>"
                                            "<item name=\"Назад\"><text>Zurück</text></item>"
                                            "<item name=\"Да\"><text>Ja</text></item>"
                                            "<item name=\"Нет\"><text>Nein</text></item>"
                                            "</texts></language>";
        XmlIO::SetTablesDirectory(tables);
        XmlIO::SetLanguageSource([] { return std::string("de"); });
        XmlIO::ResetLanguage();
    }
    void TearDown() override { XmlIO::SetLanguageSource({}); }

    Text& NewText(const char* name) { return world().CreateObject(name).AddComponent<Text>(); }
    engine::World& world() { return runtime.GetWorld(); }

    engine::ManualClock clock;
    // Declared after the clock because it is built with it; members are made in this order and
    // destroyed in reverse, so the clock outlives the runtime.
    engine::Runtime runtime{clock};
};

TEST_F(LocalizationTest, TextsAndDropDownsGetTheirLanguageOnceAndGoneWidgetsAreSkipped) {
    Text& plain = NewText("Back");
    Text& rich = NewText("BackRich");
    Text& gone = NewText("Gone");
    Text& missing = NewText("Missing");
    auto& dropdownObject = world().CreateObject("Choice");
    auto& dropdown = dropdownObject.AddComponent<engine::ui::Dropdown>();
    dropdown.caption = Ref<Text>(&NewText("Caption"));
    dropdown.SetOptions({"old 1", "old 2", "old 3", "old 4"});
    // Picks the third option, so that the caption checked below can be seen to come from the first
    // one whatever was chosen.
    dropdown.SetValueWithoutNotify(2);

    auto& localization = world().CreateObject("Localization").AddComponent<Localization>();
    localization.items.push_back({"Назад", {Ref<Text>(&plain), Ref<Text>(&gone)}, {Ref<Text>(&rich)}});
    localization.items.push_back({"Вперёд", {Ref<Text>(&missing)}, {}});
    localization.items2.push_back({{"Да", "Нет", "Назад"}, Ref<engine::ui::Dropdown>(&dropdown)});
    // Destroyed after its Ref was listed but before the frame that starts the component, so Run
    // meets a reference to a widget that is gone and must still handle the others.
    engine::DestroyImmediate(gone.GetObject());
    runtime.RunFrame();

    EXPECT_EQ(plain.GetText(), "Zurück");
    EXPECT_EQ(rich.GetText(), "Zurück");
    // A key missing from the table is shown as the key itself with a marker behind it.
    EXPECT_EQ(missing.GetText(), "Вперёд (Не найдено)");
    // The option list is replaced as a whole: four old entries become three, one for each key.
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"Ja", "Nein", "Zurück"}));
    EXPECT_EQ(dropdown.caption->GetText(), "Ja") << "the first option's text is the caption";
    EXPECT_TRUE(localization.init);

    plain.SetText("changed");
    // init is already true, so this call returns without writing and the changed text stays.
    localization.Run();
    EXPECT_EQ(plain.GetText(), "changed") << "the work is done once";
}

TEST_F(LocalizationTest, LinkedLocalizationsRunWithTheFirstAndNeverTwice) {
    Text& first = NewText("First");
    Text& second = NewText("Second");
    auto& a = world().CreateObject("A").AddComponent<Localization>();
    auto& b = world().CreateObject("B").AddComponent<Localization>();
    a.items.push_back({"Да", {Ref<Text>(&first)}, {}});
    b.items.push_back({"Нет", {Ref<Text>(&second)}, {}});
    // Each lists the other: the guard stops the loop.
    a.localizations.push_back(Ref<Localization>(&b));
    b.localizations.push_back(Ref<Localization>(&a));
    // Running a alone also runs b through the link, before either has been started by a frame.
    a.Run();
    EXPECT_EQ(second.GetText(), "Nein");
    EXPECT_TRUE(b.init);
    second.SetText("kept");
    runtime.RunFrame();  // both start now and find their work done
    EXPECT_EQ(second.GetText(), "kept");
}

TEST_F(LocalizationTest, AScreenLocaliserUsesTheFirstKeyOfEachPair) {
    auto& screen = world().CreateObject("Game").AddComponent<LocalizationGame>();
    Text& back = NewText("Back");
    Text& yes = NewText("Yes");
    Text& untouched = NewText("Untouched");
    untouched.SetText("as built");
    screen.back = {Ref<Text>(&back)};
    // Only "Назад" is used; if the second key counted, the label would read "Ja".
    screen.backString = {"Назад", "Да"};
    screen.yes = {Ref<Text>(&yes)};
    screen.yesString = {"Да"};
    screen.no = {Ref<Text>(&untouched)};  // no keys: nothing to show
    runtime.RunFrame();
    EXPECT_EQ(back.GetText(), "Zurück");
    EXPECT_EQ(yes.GetText(), "Ja");
    EXPECT_EQ(untouched.GetText(), "as built");
}

TEST_F(LocalizationTest, ADropDownKeepsItsChoiceAndTranslatesAsManyOptionsAsItHasKeys) {
    auto& object = world().CreateObject("Difficulty");
    auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
    dropdown.caption = Ref<Text>(&NewText("Caption"));
    dropdown.SetOptions({"a", "b", "c"});
    dropdown.SetValueWithoutNotify(1);
    // Switched off while the component is added and given its keys, because it translates on being
    // enabled and would otherwise find no keys yet.
    object.SetActive(false);
    auto& localize = object.AddComponent<DropdownLocalization>();
    localize.str1 = {"Да", "Нет"};
    object.SetActive(true);  // enabled: translated
    // Two keys cover the first two options, and the third keeps its own text.
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"Ja", "Nein", "c"}));
    EXPECT_EQ(dropdown.Value(), 1);
    // The caption follows the kept choice, index 1, unlike the Localization component, which shows
    // the first option.
    EXPECT_EQ(dropdown.caption->GetText(), "Nein");
}

TEST_F(LocalizationTest, TheMainMenuShowsItsRussianThingsOnlyInRussian) {
    // "xx" has no table here and still counts as not Russian, so it gets the same result as "de".
    for (const char* language : {"ru", "de", "xx"}) {
        SCOPED_TRACE(language);
        GameConstants::Services services;
        services.language = [language] { return std::string(language); };
        GameConstants::SetServices(services);
        // Objects of earlier passes stay in the world, so each pass makes its own and checks only
        // those.
        auto& shown = world().CreateObject("RussianOnly");
        auto& menu = world().CreateObject("Menu");
        auto& renderer = menu.AddComponent<engine::MeshRenderer>();
        auto& localize = menu.AddComponent<LocalizationMenu>();
        localize.objs = {Ref<engine::Object>(&shown)};
        // Both materials are built alike, so the check below tells them apart by pointer: index 0
        // is for Russian, index 1 for the rest.
        localize.mat = {std::make_shared<engine::Material>(nullptr), std::make_shared<engine::Material>(nullptr)};
        localize.rend = Ref<engine::RendererComponent>(&renderer);
        runtime.RunFrame();
        const bool russian = std::string(language) == "ru";
        EXPECT_EQ(localize.local, russian ? 0 : 1);
        EXPECT_EQ(shown.ActiveSelf(), russian);
        EXPECT_EQ(renderer.material, localize.mat[russian ? 0 : 1]);
    }
    GameConstants::SetServices({});
}

}  // namespace
}  // namespace MyFramework
