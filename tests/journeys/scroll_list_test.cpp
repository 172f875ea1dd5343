// Journey: a list of 40 rows laid out by the scroll-list layout, dragged with the mouse and with
// a finger.

#include "journeys/player.h"

#include "content/scenes/welcome_scene.h"
#include "framework/ui-effects/message_texts.h"
#include "framework/ui-effects/scroll_list_layout.h"

#include <gtest/gtest-spi.h>

namespace journeys {
namespace {

using namespace vantrel::content;

constexpr int kRows = 40;
constexpr float kRowHeight = 64.0f;

void BuildListScene(engine::World& world) {
    BuildWelcomeScene(world);
    auto canvas = ScreenCanvas(world, "ListCanvas");
    auto panel = Panel(canvas, "ListPanel").Size(520, 600);
    Label(panel, MyFramework::message_texts::LookUp("Язык"), "Title").Style(theme::kTitle).Top(16).Size(480, 44).Align(engine::TextAlignment::Centre);
    auto list = ScrollList(panel, "List").Size(480, 500).Bottom(20);
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.space = {8, 8};
    for (int i = 0; i < kRows; ++i) {
        auto row = Panel(list.Content(), "Row" + std::to_string(i)).Size(440, kRowHeight).Colour(theme::kPanel);
        Label(row, "Row " + std::to_string(i + 1), "Label").Style(theme::kBody).Fill(12);
        layout.Add(row.Object().GetComponent<engine::ui::RectTransform>());
    }
    layout.Apply();
}

float ContentY(Player& player) {
    return player.Find("ListCanvas/ListPanel/List")->GetComponent<engine::ui::ScrollView>()->content->anchoredPosition.y;
}

TEST(ScrollListJourney, FortyRowsDraggedWithTheMouseAndWithAFinger) {
    Player player;
    player.AddScene(0, BuildListScene);
    player.Start(0);
    auto& layout = *player.Find("ListCanvas/ListPanel/List")->GetComponent<MyFramework::ScrollViewLayout>();
    EXPECT_EQ(layout.GetCount(), kRows);
    const auto content = player.Find("ListCanvas/ListPanel/List")->GetComponent<engine::ui::ScrollView>()->content;
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 8.0f + (kRowHeight + 8.0f) * kRows - 8.0f);
    player.Screenshot("scroll-list-top-1280x720");

    ASSERT_TRUE(player.Drag("Row3", {0, 300}, false));
    player.Seconds(1.0);
    const float afterMouse = ContentY(player);
    EXPECT_GT(afterMouse, 250.0f);  // the list moved up under the pointer, and glided on
    player.Screenshot("scroll-list-mouse-1280x720");

    ASSERT_TRUE(player.Drag("Row17", {0, 400}, true));
    player.Seconds(1.0);
    EXPECT_GT(ContentY(player), afterMouse + 300.0f);
    player.Screenshot("scroll-list-finger-1280x720");

    // Rows scrolled out of the viewport are masked: a tap on one fails as a player's would.
    EXPECT_NONFATAL_FAILURE(player.Tap("Row0"), "covered");
}

}  // namespace
}  // namespace journeys
