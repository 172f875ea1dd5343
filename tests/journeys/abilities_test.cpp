// The player's abilities as a player fires them: from the keys and from the HUD's buttons.
#include "content/scenes/pond_scene.h"
#include "content/scenes/welcome_scene.h"
#include "creature/combat/specifications.h"
#include "creature/parts/ability_controller.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/ui/image.h"
#include "framework/core/my_time.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"

namespace journeys {
namespace {

using MyFramework::Scene;

class AbilityJourney : public testing::Test {
protected:
    void SetUp() override {
        // Both scenes are registered before Start, since the test moves from the menu to the pond
        // by itself.
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildWelcomeScene);
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPondScene);
        player.Start(int(Scene::MainMenu));
    }
    // The scene state is reached through static calls and outlives the fixture, so it is reset
    // here to keep one test from starting in another's scene.
    void TearDown() override { MyFramework::Scenes::Reset(); }

    // Steps the game one frame at a time, for at most seconds times kFramesPerSecond frames; at 60
    // frames a second, 10.0 would allow 600. The scene must be current and no longer loading, and
    // if that already holds no frame is run.
    bool WaitForPond(double seconds) {
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (MyFramework::Scenes::SceneNow() == Scene::SingleGame && !MyFramework::Scenes::Loading()) return true;
            player.Frames(1);
        }
        return false;
    }

    // Gives null both when the object is not found and when it lacks the component, so callers
    // must check before use.
    vantrel::Specifications* Creature() {
        engine::Ref<engine::Object> monstr = player.Find("Monstr");
        return monstr ? monstr->GetComponent<vantrel::Specifications>().TryGet() : nullptr;
    }

    Player player;
    // Built from the player's runtime, so it has to stay declared after player; it is then also
    // destroyed first.
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(AbilityJourney, TheSpikesStrikeFromTheirKeyAndTheirButtonAndTheFillShowsTheReload) {
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("PlayButton"));
    ASSERT_TRUE(WaitForPond(10.0));
    player.Seconds(1.0);
    vantrel::Specifications* creature = Creature();
    ASSERT_NE(creature, nullptr);
    ASSERT_TRUE(creature->shipController);
    // A reference into the live creature, so the pond must stay loaded until the test ends.
    vantrel::AbilityController& spikes = *creature->shipController;
    ASSERT_TRUE(spikes.enable) << "the starter kit's spikes enabled their controller";
    EXPECT_TRUE(player.Find(vantrel::content::kAbilityButtons[2])) << "the spike button shows";
    for (std::string_view button : vantrel::content::kAbilityButtons)
        EXPECT_TRUE(player.Find(button)->ActiveInHierarchy()) << button << ": the starter kit carries every weapon";
    // An assertion that stops the test, because the image is dereferenced from here on.
    ASSERT_TRUE(spikes.buttonImage);
    while (!spikes.IsActivaliable()) player.Frames(1);  // the first reload
    player.Frames(3);
    EXPECT_FLOAT_EQ(spikes.buttonImage->fillAmount, 1.0f);
    // Firing is detected by this time moving forward, so it is read just before the key press.
    const float before = spikes.lastTimeActiv;
    player.PressKey(SDLK_2);  // B: spikes
    player.Frames(3);
    EXPECT_GT(spikes.lastTimeActiv, before) << "the key fired the spikes";
    // Holds only while the three frames last less than a tenth of timeReload.
    EXPECT_LT(spikes.buttonImage->fillAmount, 0.1f) << "the fill starts over";
    player.Screenshot("journey-abilities-spike-key");
    // Half the reload, in the game's own time.
    while (MyFramework::MyTime::time.load() - spikes.lastTimeActiv < spikes.timeReload * 0.5f) player.Frames(1);
    // The loop stops on the first frame at or past half the reload, so the fill may be slightly
    // over 0.5; 0.4 to 0.6 is accepted.
    EXPECT_NEAR(spikes.buttonImage->fillAmount, 0.5f, 0.1f);

    while (!spikes.IsActivaliable()) player.Frames(1);
    // Read again once the reload is over; compared with the older value, the key's shot alone
    // would satisfy the check below.
    const float second = spikes.lastTimeActiv;
    ASSERT_TRUE(player.Tap(vantrel::content::kAbilityButtons[2]));
    player.Frames(3);
    EXPECT_GT(spikes.lastTimeActiv, second) << "the button fired the spikes";
    player.Screenshot("journey-abilities-spike-button");
}

}  // namespace
}  // namespace journeys
