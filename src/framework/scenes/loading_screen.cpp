/*
 * Drives the full-screen fade that hides a scene change, one step per frame. ScreenOn and
 * ScreenOff set the start and target opacity and enable the component; OnFrame then moves the
 * opacity, reads the direction from the target, and hands control back to Scenes when a threshold
 * is passed.
 */
#include "framework/scenes/loading_screen.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/screen_templates.h"

#include <algorithm>

namespace MyFramework {

namespace {

constexpr float kOpaque = 0.99f;
constexpr float kClear = 0.01f;
constexpr float kFadingIn = 0.5f;

}  // namespace

void LoadingScreen::Init() {
    if (loadingScreen) return;
    engine::Object* made = ScreenTemplates::Instantiate("LoadingScreen");
    if (made == nullptr) return;
    loadingScreen = made->GetComponentInChildren<LoadingScreen>(true);
    made->DontDestroyOnLoad();
}

void LoadingScreen::ScreenOn(Action callBack) {
    Init();
    if (!loadingScreen) {
        // Without a screen to show, the change goes straight through.
        if (callBack) callBack(); else Scenes::SetSceneAsyncActivate();
        return;
    }
    loadingScreen->callBack = std::move(callBack);
    loadingScreen->Show(0.0f, 2.0f);
}

void LoadingScreen::ScreenOff() {
    Init();
    if (!loadingScreen) {
        Scenes::SceneLoading();
        return;
    }
    loadingScreen->Show(1.0f, -1.0f);
}

void LoadingScreen::Show(float fromAlpha, float targetAlpha) {
    alpha = fromAlpha;
    alpha0 = targetAlpha;
    ApplyColour();
    GetObject().SetActive(true);
    SetEnabled(true);
}

void LoadingScreen::ApplyColour() {
    col.a = alpha;
    if (image) image(col);
}

void LoadingScreen::OnFrame() {
    const bool fadingIn = alpha0 > kFadingIn;
    // A fade-out holds its starting opacity of 1 until the new scene is active, so the switch
    // itself stays hidden.
    if (fadingIn || Scenes::SceneAsyncLoadedDone()) {
        // Unscaled time: the fade must finish even while the game is paused.
        const auto frameTime = static_cast<float>(engine::Runtime::Current().Time().UnscaledDeltaTime());
        // At 60 frames a second the factor is 0.05, so a fade-in goes 0, 0.1, 0.195. The clamp
        // makes a frame longer than a third of a second land on the target instead of passing it.
        alpha += (alpha0 - alpha) * std::clamp(kFadeRate * frameTime, 0.0f, 1.0f);
        ApplyColour();
    }
    if (alpha > kOpaque) {
        if (fadingIn && Scenes::SceneAsyncLoaded()) {
            // Disabled before the hand-over, because the code run next may call ScreenOff, which
            // enables the component again for the fade-out.
            SetEnabled(false);
            if (!callBack) {
                Scenes::SetSceneAsyncActivate();
            } else {
                // Emptied before the call, so a callback that starts another change can store a
                // new one without losing it.
                Action run = std::move(callBack);
                callBack = {};
                run();
            }
        }
    } else if (alpha < kClear && !fadingIn) {
        SetEnabled(false);
        GetObject().SetActive(false);
        Scenes::SceneLoading();
    }
}

}  // namespace MyFramework
