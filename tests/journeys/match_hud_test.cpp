// The match's own corner controls, as a player meets them: the button beside the boosters panel
// hides the panel and brings it back, and its label fits in every language.
#include "content/look/water.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "framework/core/my_frameworks_manager.h"
#include "player.h"

namespace journeys {
namespace {

constexpr int kMatchScene = 4;

void BuildMatchHud(engine::World& world) {
    world.CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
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
        player.Start(kMatchScene);
        player.Seconds(0.3);
        ASSERT_TRUE(player.VisiblePoint("MatchHud/Factors/Damage/x2")) << "the boosters are shown at first";
        ExpectTextsFit(player, "MatchHud/BoostersButton", Texts::Shown);
        ASSERT_TRUE(player.Tap("MatchHud/BoostersButton"));
        player.Seconds(0.2);
        EXPECT_EQ(player.Find("MatchHud/Factors")->transform.LocalScale(), glm::vec3(0.0f)) << "hidden: nothing to press";
        ExpectTextsFit(player, "MatchHud/BoostersButton", Texts::Shown);
        if (std::string_view(language) == "de") player.Screenshot("match-hud-boosters-hidden-de-1280x720");
        ASSERT_TRUE(player.Tap("MatchHud/BoostersButton"));
        player.Seconds(0.2);
        EXPECT_TRUE(player.VisiblePoint("MatchHud/Factors/Damage/x2")) << "shown again";
        if (std::string_view(language) == "de") player.Screenshot("match-hud-boosters-shown-de-1280x720");
    }
}

}  // namespace
}  // namespace journeys
