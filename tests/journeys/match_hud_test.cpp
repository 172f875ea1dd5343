// The match's own corner controls, as a player meets them: the button beside the boosters panel
// hides the panel and brings it back, and its label fits in every language.
#include "content/look/water.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/my_frameworks_manager.h"
#include "player.h"

namespace journeys {
namespace {

// Each test registers BuildMatchHud under the scene number, starts that scene and works its
// controls through taps and drags on a Player. The results are read back from the scene's objects
// by path, so renaming an object there breaks these tests.
constexpr int kMatchScene = 4;

void BuildMatchHud(engine::World& world) {
    world.CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
    // The stage comes first because AddMatch takes its camera and water by reference.
    vantrel::content::WaterStage stage = vantrel::content::BuildWaterStage(world, vantrel::content::PondWater(), 11u);
    vantrel::content::AddMatch(world, *stage.camera, *stage.water);
    vantrel::content::ShowMatch(world, true);
}

TEST(MatchHud, TheBoostersButtonHidesAndShowsThePanelAndFitsInEveryLanguage) {
    Player player;
    player.AddScene(kMatchScene, BuildMatchHud);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        // Starting the scene again for each language gives every round its own first state,
        // whatever the round before left behind.
        player.Start(kMatchScene);
        player.Seconds(0.3);
        ASSERT_TRUE(player.VisiblePoint("MatchHud/Factors/Damage/x2")) << "the boosters are shown at first";
        ExpectTextsFit(player, "MatchHud/BoostersButton", Texts::Shown);
        ASSERT_TRUE(player.Tap("MatchHud/BoostersButton"));
        player.Seconds(0.2);
        // The hidden panel can still be found by its path; what marks it as hidden is a scale of
        // exactly zero.
        EXPECT_EQ(player.Find("MatchHud/Factors")->transform.LocalScale(), glm::vec3(0.0f)) << "hidden: nothing to press";
        ExpectTextsFit(player, "MatchHud/BoostersButton", Texts::Shown);
        // The string_view makes this compare the characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(language) == "de") player.Screenshot("match-hud-boosters-hidden-de-1280x720");
        ASSERT_TRUE(player.Tap("MatchHud/BoostersButton"));
        player.Seconds(0.2);
        EXPECT_TRUE(player.VisiblePoint("MatchHud/Factors/Damage/x2")) << "shown again";
        if (std::string_view(language) == "de") player.Screenshot("match-hud-boosters-shown-de-1280x720");
    }
}

TEST(MatchHud, TheChatGoesWhereItsGripIsDraggedAndATapOnTheGripMakesItLarger) {
    Player player;
    player.AddScene(kMatchScene, BuildMatchHud);
    player.Start(kMatchScene);
    player.Seconds(0.3);
    engine::Object* chat = player.Find("MatchHud/MatchChat");
    ASSERT_NE(chat, nullptr);
    auto* rect = chat->GetComponent<engine::ui::RectTransform>().TryGet();
    // A copy, since rect is read again after the drag and must then give the new position.
    const glm::vec2 before = rect->anchoredPosition;
    ASSERT_TRUE(player.Drag("MatchHud/MatchChat/ChatGrip", {300.0f, -60.0f}, false));
    player.Frames(2);
    // Taking the difference keeps the check independent of where the chat starts.
    const glm::vec2 moved = rect->anchoredPosition - before;
    EXPECT_NEAR(moved.x, 300.0f, 2.0f) << "a screen of 1280 x 720 is the canvas itself";
    EXPECT_NEAR(moved.y, -60.0f, 2.0f);
    // Checked before the tap, so the 1.1 below can come only from the tap.
    EXPECT_EQ(chat->transform.LocalScale(), glm::vec3(1.0f)) << "a drag is no tap";
    ASSERT_TRUE(player.Tap("MatchHud/MatchChat/ChatGrip"));
    player.Frames(2);
    // 1.1 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(chat->transform.LocalScale().x, 1.1f, 1e-5f);
    // Still measured from the position before the drag, so the 300 must survive the change of
    // scale.
    EXPECT_NEAR(rect->anchoredPosition.x - before.x, 300.0f, 2.0f) << "a tap leaves it where it is";
    player.Screenshot("match-hud-chat-moved-en-1280x720");
}

}  // namespace
}  // namespace journeys
