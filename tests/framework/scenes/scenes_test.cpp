/*
 * Runs scene changes frame by frame in a real runtime and checks fades, saves and logs. A
 * background change shows the loading screen, loads the scene and fades out again; given a
 * callback, it waits on the opaque screen until SetSceneAsyncActivate. The state in Scenes and
 * LoadingScreen is static, so the fixture resets it around each test. Its services count calls,
 * and the image hook records the alpha of the screen.
 */
#include "framework/core/my_corutine.h"
#include "framework/scenes/loading_screen.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/screen_templates.h"
#include "support/runtime_fixture.h"

#include <cmath>
#include <vector>

using namespace MyFramework;

namespace {

class SceneChange : public engine_test::RuntimeFixture {
protected:
    SceneChange() {
        // The scenes are empty, so the tests measure the change itself and not the building of
        // content.
        for (int index = 0; index <= 5; ++index) runtime.RegisterScene(index, "scene", [](engine::World&) {});
        runtime.LoadScene(0);
        MyCorutine::Init();  // the ads service answers on the main thread
        Scenes::Reset();
        LoadingScreen::loadingScreen = {};
        ScreenTemplates::Register("LoadingScreen", [this](engine::World& w) -> engine::Object& {
            auto& screen = w.CreateObject("LoadingScreen");
            screen.AddComponent<LoadingScreen>().image = [this](glm::vec4 c) { alphas.push_back(c.a); };
            return screen;
        });
        Scenes::SetServices({[this] { ++saves; }, [this] { ++singleGameLogs; }, [this] { ++onlineLogs; }});
    }
    ~SceneChange() override {
        // The services and the screen template capture this fixture, so they are removed before it
        // goes.
        Scenes::SetServices({});
        ScreenTemplates::Clear();
        Scenes::Reset();
    }

    /// Frames until the change has ended, at most `limit`.
    int FramesUntilIdle(int limit) {
        int frames = 0;
        // The limit turns a change that never ends into a failed check instead of an endless loop.
        while (Scenes::Loading() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    std::vector<float> alphas;
    int saves = 0, singleGameLogs = 0, onlineLogs = 0;
};

}  // namespace

TEST_F(SceneChange, ABackgroundChangeFadesInLoadsAndFadesOutOnce) {
    EXPECT_TRUE(Scenes::SceneAsyncLoaded());
    EXPECT_TRUE(Scenes::SceneAsyncLoadedDone());

    Scenes::LoadSceneAsync(Scene::SingleGame, true, {});
    // A change is already running, so this call is dropped whole: no second save and no online
    // log.
    Scenes::LoadSceneAsync(Scene::Multiplayer, false, {});  // a second tap in the same frame
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(singleGameLogs, 1);
    EXPECT_EQ(onlineLogs, 0);
    EXPECT_TRUE(Scenes::Loading());

    const int frames = FramesUntilIdle(600);
    EXPECT_FALSE(Scenes::Loading());
    EXPECT_EQ(Scenes::SceneNow(), Scene::SingleGame);
    // Two fades of about 0.23 s each at 60 frames a second, and a frame or two of loading.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 40);
    ASSERT_FALSE(alphas.empty());
    EXPECT_LT(alphas.back(), 0.01f);
    EXPECT_FALSE(LoadingScreen::loadingScreen->GetObject().ActiveSelf());
}

TEST_F(SceneChange, APausedGameStillChangesSceneWithoutNaN) {
    runtime.Time().SetTimeScale(0.0);
    Scenes::LoadSceneAsync(Scene::Redactor, false, {});
    // Starting a change lifts the pause by itself.
    EXPECT_EQ(runtime.Time().TimeScale(), 1.0);
    // With the scale at 0 again the fades must still advance and finish, and no alpha may become
    // NaN.
    runtime.Time().SetTimeScale(0.0);  // paused again during the change
    FramesUntilIdle(600);
    EXPECT_FALSE(Scenes::Loading());
    EXPECT_EQ(Scenes::SceneNow(), Scene::Redactor);
    for (float a : alphas) EXPECT_FALSE(std::isnan(a));
}

TEST_F(SceneChange, ACallbackHoldsTheLoadedSceneBehindTheOpaqueScreen) {
    int called = 0;
    Scenes::LoadSceneAsync(Scene::Universe, false, [&called] { ++called; });
    Frames(120);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Scenes::Loading());
    // The new scene is loaded but not yet active, so the old one is still current, and the two
    // queries below differ.
    EXPECT_EQ(Scenes::SceneNow(), Scene::MainMenu);
    EXPECT_TRUE(Scenes::SceneAsyncLoaded());
    EXPECT_FALSE(Scenes::SceneAsyncLoadedDone());
    EXPECT_GT(alphas.back(), 0.99f);

    Scenes::SetSceneAsyncActivate();
    FramesUntilIdle(600);
    EXPECT_EQ(Scenes::SceneNow(), Scene::Universe);
    // Activation must not run the callback a second time.
    EXPECT_EQ(called, 1);
}

TEST_F(SceneChange, TheSynchronousChangeIgnoresAPendingOneAndCanSkipTheSave) {
    // The callback does nothing, but having one keeps this change pending while the direct one
    // below goes through.
    Scenes::LoadSceneAsync(Scene::Universe, false, [] {});
    Scenes::LoadScene(Scene::Multiplayer, false, true);
    EXPECT_EQ(saves, 1);  // only the background change saved
    EXPECT_EQ(onlineLogs, 1);
    EXPECT_EQ(Scenes::SceneNow(), Scene::Multiplayer);
    Scenes::LoadScene(Scene::MainMenu, true, false);
    EXPECT_EQ(saves, 2);
}
