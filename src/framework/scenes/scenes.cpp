/*
 * Carries out scene changes and tracks the one background change that may be pending.
 * LoadSceneAsync starts a held load and raises the loading screen; once opaque, that screen or the
 * caller's callback calls SetSceneAsyncActivate, and the end of the fade-out calls SceneLoading,
 * which allows the next change. The flag and the load handle are static state shared with
 * LoadingScreen, which polls them each frame while enabled.
 */
#include "framework/scenes/scenes.h"

#include "engine/runtime/runtime.h"
#include "framework/ads/ads_manager.h"
#include "framework/scenes/loading_screen.h"

namespace MyFramework {

namespace {

constexpr float kHeldLoadReady = 0.89f;
constexpr const char* kSceneChangePlacement = "SceneChangeAds";

Scenes::Services& services() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Scenes::Services instance;
    return instance;
}

void Call(const Scenes::Action& action) {
    if (action) action();
}

void LogFirstPlay(Scene scene) {
    if (scene == Scene::SingleGame) Call(services().logPlayInSingleGame);
    if (scene == Scene::Multiplayer) Call(services().logPlayInOnline);
}

}  // namespace

void Scenes::SetServices(Services newServices) { services() = std::move(newServices); }

void Scenes::Reset() {
    load = false;
    async.reset();
}

void Scenes::RunLoadStep(Scene scene, bool viewAds, const Action& step) {
    // The interstitial is never shown: the ads service answers at once on the main thread.
    if (viewAds && scene != Scene::Redactor)
        AdsManager::ShowInterstitial(kSceneChangePlacement, step, {});
    else
        step();
}

void Scenes::LoadSceneAsync(Scene scene, bool viewAds, Action callBack) {
    if (load) return;
    auto& runtime = engine::Runtime::Current();
    runtime.Time().SetTimeScale(1.0);
    Call(services().saveNowCreature);
    RunLoadStep(scene, viewAds, [scene, callBack = std::move(callBack)] {
        LogFirstPlay(scene);
        auto started = engine::Runtime::Current().LoadSceneAsync(static_cast<int>(scene));
        // Held so that the new scene cannot replace the old one before the screen covers it. A
        // null load is tolerated: the two progress checks then report it as finished.
        if (started) started->allowSceneActivation = false;
        async = std::move(started);
        // Must precede ScreenOn, which without a loading screen calls SetSceneAsyncActivate at
        // once, and that does nothing unless the flag is set.
        load = true;
        LoadingScreen::ScreenOn(callBack);
    });
}

void Scenes::LoadScene(Scene scene, bool viewAds, bool skipUpdate) {
    engine::Runtime::Current().Time().SetTimeScale(1.0);
    if (!skipUpdate) Call(services().saveNowCreature);
    RunLoadStep(scene, viewAds, [scene] {
        LogFirstPlay(scene);
        engine::Runtime::Current().LoadScene(static_cast<int>(scene));
    });
}

void Scenes::SetSceneAsyncActivate() {
    if (!load) return;
    LoadingScreen::ScreenOff();
    // The fade-out requested above waits for the load to complete, which this release permits.
    if (async) async->allowSceneActivation = true;
}

void Scenes::SceneLoading() { load = false; }

bool Scenes::SceneAsyncLoaded() { return !async || async->Progress() > kHeldLoadReady; }

bool Scenes::SceneAsyncLoadedDone() { return !async || async->Done(); }

Scene Scenes::SceneNow() { return static_cast<Scene>(engine::Runtime::Current().ActiveSceneIndex()); }

}  // namespace MyFramework
