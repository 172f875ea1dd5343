#pragma once
/// LoadingScreen: the full-screen image behind which `Scenes` changes scene. It fades in over
/// the old scene, waits until the new one is loaded, lets it activate, and fades out over it.
/// One instance, made from the template "LoadingScreen" on first use and kept across scene
/// loads. Fades run in unscaled time, so a paused game (time scale 0) still changes scene.
/// Main thread only.

#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <functional>

namespace MyFramework {

class LoadingScreen : public engine::Component {
public:
    using Action = std::function<void()>;
    /// Fade rate: the opacity closes 3/s of its distance to the target.
    static constexpr float kFadeRate = 3.0f;

    /// The one instance; empty until made.
    static inline engine::Ref<LoadingScreen> loadingScreen;

    float alpha = 0.0f;
    /// 2 while fading in, -1 while fading out, so that the thresholds are reached quickly.
    float alpha0 = 0.0f;
    glm::vec4 col{1.0f, 1.0f, 1.0f, 1.0f};
    /// Gives the full-screen image its colour; set by the template.
    std::function<void(glm::vec4)> image;
    Action callBack;

    /// Starts the fade-in; `callBack`, when given, runs once the screen is opaque and the scene
    /// loaded, in place of letting the scene activate.
    static void ScreenOn(Action callBack);
    /// Starts the fade-out.
    static void ScreenOff();
    /// Makes the instance from its template when there is none.
    static void Init();

    void OnFrame() override;

private:
    void Show(float fromAlpha, float targetAlpha);
    void ApplyColour();
};

}  // namespace MyFramework
