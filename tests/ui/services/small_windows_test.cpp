// The small windows: the pause panel and the settings panel swap and swap back; every link
// opens a page of the links setting over https, by name.
#include "ui/services/small_windows.h"

#include "platform/services/open_url.h"
#include "support/runtime_fixture.h"
#include "ui/services/links.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Adds nothing to the runtime fixture; it gives these tests their own suite name, with a fresh
// world for each.
class SmallWindows : public engine_test::RuntimeFixture {};

TEST_F(SmallWindows, SettingsOnThenOffReturnsToThePausePanel) {
    engine::Object& pause = world().CreateObject("Pause");
    engine::Object& settings = world().CreateObject("Settings");
    settings.SetActive(false);
    auto& window = world().CreateObject("Window").AddComponent<CloseWindow>();
    window.pause = pause.SelfRef();
    window.Settings = settings.SelfRef();
    // The two panels swap in one call, so exactly one of them is active after each step.
    window.SettingsOn();
    EXPECT_FALSE(pause.ActiveSelf());
    EXPECT_TRUE(settings.ActiveSelf());
    window.SettingsOff();
    EXPECT_TRUE(pause.ActiveSelf());
    EXPECT_FALSE(settings.ActiveSelf());
}

TEST_F(SmallWindows, EveryLinkOpensItsPageFromTheSetting) {
    std::vector<std::string> opened;
    // Replaces the real opener with a recorder, so no browser starts. It holds a reference to the
    // local list and therefore has to be removed before the test returns.
    platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::Object& holder = world().CreateObject("Links");
    auto& social = holder.AddComponent<SocialLins>();
    auto& games = holder.AddComponent<OtherGames>();
    auto& window = holder.AddComponent<CloseWindow>();
    // Lambdas without captures convert to plain function pointers, so one table can drive three
    // component types. Each takes all three components and uses the one it needs.
    const std::vector<std::pair<void (*)(SocialLins&, OtherGames&, CloseWindow&), std::string_view>> presses{
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToVK(); }, SocialLins::vk},
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToFacebook(); }, SocialLins::facebook},
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToTiktok(); }, SocialLins::tiktok},
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToTelegram(); }, SocialLins::telegram},
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToTelegramChat(); }, SocialLins::telegramChat},
        {[](SocialLins& s, OtherGames&, CloseWindow&) { s.ToInstagram(); }, SocialLins::instagram},
        {[](SocialLins&, OtherGames& g, CloseWindow&) { g.OpenFirst(); }, OtherGames::kFirst},
        {[](SocialLins&, OtherGames& g, CloseWindow&) { g.OpenSecond(); }, OtherGames::kSecond},
        {[](SocialLins&, OtherGames& g, CloseWindow&) { g.OpenThird(); }, OtherGames::kThird},
        {[](SocialLins&, OtherGames&, CloseWindow& w) { w.OpenSite(); }, Links::kCommunity},
        {[](SocialLins&, OtherGames&, CloseWindow& w) { w.OpenPolicy(); }, Links::kPrivacy},
    };
    for (const auto& [press, page] : presses) {
        opened.clear();
        press(social, games, window);
        // The list is emptied before each press, so a size of one proves that this press opened a
        // page and opened it once.
        ASSERT_EQ(opened.size(), 1u) << page;
        // Compared with the setting rather than a written address, so changing a link in the
        // setting does not break the test.
        EXPECT_EQ(opened[0], Links::Address(page));
        EXPECT_TRUE(opened[0].starts_with("https://")) << page;
    }
    platform::SetUrlOpener({});
}

TEST_F(SmallWindows, AWindowShowsHidesAndCloses) {
    engine::Object& shown = world().CreateObject("Shown");
    shown.SetActive(false);
    auto& opener = world().CreateObject("Opener").AddComponent<BWindow>();
    opener.tr = shown.SelfRef();
    opener.OpenWindows();
    EXPECT_TRUE(shown.ActiveSelf());
    opener.Close();
    EXPECT_FALSE(shown.ActiveSelf());

    auto& closer = world().CreateObject("Closer").AddComponent<CloseWindow>();
    // Taken before Close because the component goes away with its object. The reference turns
    // empty once the object is destroyed, which the last check relies on.
    const engine::Ref<engine::Object> closing = closer.GetObject().SelfRef();
    closer.NoActive();
    EXPECT_FALSE(closing->ActiveSelf());
    closer.Close();
    // The destruction is complete after a frame, so the reference is tested after one and not
    // straight after Close.
    Frames(1);
    EXPECT_FALSE(closing) << "closed for good";
}

TEST_F(SmallWindows, TheDropDownChoiceOutlivesTheScene) {
    // Each pass stands for a scene with new objects. The first finds no earlier choice and shows
    // index 2, then picks 1; the second must show 1, which can't come from the destroyed
    // drop-down.
    for (int scene = 0; scene < 2; ++scene) {
        engine::Object& object = world().CreateObject("Podzem");
        object.AddComponent<engine::ui::RectTransform>();
        auto& dropdown = object.AddComponent<engine::ui::Dropdown>();
        dropdown.SetOptions({"a", "b", "c", "d"});
        auto& change = object.AddComponent<ChangePodzem>();
        change.dropdown = engine::Ref<engine::ui::Dropdown>(dropdown);
        // The component sets the drop-down's value during this frame, so the value is read after
        // it.
        Frames(1);
        EXPECT_EQ(dropdown.Value(), scene == 0 ? 2 : 1) << "index 2 at first, then the last choice";
        // Set silently, so that the explicit Change call below is what records the choice.
        dropdown.SetValueWithoutNotify(1);
        change.Change();
        engine::Destroy(object);
        Frames(1);
    }
}

}  // namespace
}  // namespace vantrel
