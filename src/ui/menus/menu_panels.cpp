/*
 * Moves the menu between its bubbles and an open panel. Opening and closing each stop the
 * transitions still running, freeze or wake the demo creatures, and start two tasks: one zooms the
 * camera while taps are blocked, the other fades a blurred still of the scene in or out. The
 * volume controls fade by a task of their own, kept in the same `running` list, so the next
 * opening or closing stops that too.
 */
#include "ui/menus/menu_panels.h"

#include "creature/combat/specifications.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "framework/core/my_screen.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/menu_bubble.h"
#include "ui/menus/menu_easing.h"

#include <algorithm>

namespace vantrel::menus {
namespace {

constexpr float kSettled = 0.01f;

float Towards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void MenuPanels::OnEnable() { panels = engine::Ref<MenuPanels>(*this); }

void MenuPanels::OnDestroyed() {
    // The still's texture goes with the menu.
    if (engine::Camera* still = blurCam.TryGet()) still->targetTexture.reset();
    if (engine::SpriteRenderer* plane = blurImg.TryGet()) plane->sprite.texture.reset();
}

// A zoom stopped halfway leaves `MainMenuObject::block` true, so a caller must start a new
// `CameraZoom`, which clears it at its end.
void MenuPanels::StopTransitions() {
    for (const auto& task : running) task.Stop();
    running.clear();
}

void MenuPanels::OpenPanel() {
    StopTransitions();
    MainMenuObject::alfa = kPanelAlfa;
    BotsAlfa();
    running.push_back(StartTask(CameraZoom(kPanelZoom)));
    running.push_back(StartTask(PlusBlur()));
}

void MenuPanels::ClosePanel() {
    StopTransitions();
    MainMenuObject::alfa = 1.0f;
    BotsAlfa();
    if (MainMenu* menu = MainMenu::mainMenu.TryGet()) menu->BackGame();
    running.push_back(StartTask(CameraZoom(kMenuZoom)));
    running.push_back(StartTask(MinusBlur()));
    // The fade joins `running`, so it has to start after `StopTransitions` or it would be
    // cancelled at once.
    VolumeOff();  // the volume panel belongs to the ring being closed
}

void MenuPanels::BotsAlfa() {
    const bool awake = MainMenuObject::alfa >= kBotsAwake;
    for (const auto& bot : MainMenu::bots) {
        const Specifications* spec = bot.TryGet();
        if (!spec) continue;
        auto body = spec->GetObject().GetComponent<engine::Rigidbody2D>();
        if (!body) continue;
        body->SetSimulated(awake);
        body->SetInterpolation(awake ? engine::Interpolation2D::Interpolate : engine::Interpolation2D::None);
    }
}

engine::Task MenuPanels::CameraZoom(float target) {
    MainMenuObject::block = true;
    while (engine::Camera* lens = camera.TryGet()) {
        if (lens->orthographicSize == target) break;
        lens->orthographicSize = Towards(lens->orthographicSize, target, kZoomRate * UnscaledFrameTime());
        if (MainMenu* menu = MainMenu::mainMenu.TryGet()) menu->Ramki();
        co_await engine::NextFrame();
    }
    MainMenuObject::block = false;
}

engine::Task MenuPanels::PlusBlur() {
    engine::Camera* still = blurCam.TryGet();
    engine::SpriteRenderer* plane = blurImg.TryGet();
    if (!still || !plane) co_return;
    // Made once and reused by later openings; the side is at least 1 even if the screen's width is
    // still 0.
    if (!still->targetTexture) {
        const int side = std::max(1, MyFramework::MyScreen::width);
        still->targetTexture = std::make_shared<engine::RenderTexture>(side, side, true);
        plane->sprite.texture = still->targetTexture;
    }
    // The still is square (the screen's width both ways) and shows the menu as it will be with
    // the ring open; its plane covers the whole view.
    const float aspect = MyFramework::MyScreen::height > 0
                             ? float(MyFramework::MyScreen::width) / float(MyFramework::MyScreen::height)
                             : 1.0f;
    // The orthographic size is half the height, so a square still needs half the view's width: if
    // `kPanelZoom` were 5 on a 1920 by 1080 screen, the size would be 8.89 and the plane 17.8 each
    // way, as wide as the view.
    still->orthographicSize = kPanelZoom * aspect;
    plane->sprite.size = glm::vec2(2.0f * still->orthographicSize);
    still->SetEnabled(true);
    still->blurRadius = kBlurTexels;
    if (engine::Component* behind = behindStill.TryGet()) behind->SetEnabled(true);  // the still draws it
    still->RenderOnce();
    while (engine::SpriteRenderer* shown = blurImg.TryGet()) {
        if (shown->colour.a >= 1.0f) break;
        ShowBlur(*shown, MainMenuObject::ColorAlfa(shown->colour, 1.0f, kBlurFadeRate, UnscaledFrameTime()).a);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // If the plane was already opaque, the loop above ended without calling `ShowBlur`, and this
    // call is what switches `behindStill` off again.
    if (engine::SpriteRenderer* shown = blurImg.TryGet()) ShowBlur(*shown, shown->colour.a);
}

engine::Task MenuPanels::MinusBlur() {
    while (engine::SpriteRenderer* shown = blurImg.TryGet()) {
        if (shown->colour.a <= 0.0f) break;
        ShowBlur(*shown, MainMenuObject::ColorAlfa(shown->colour, 0.0f, kBlurFadeRate, UnscaledFrameTime()).a);
        co_await engine::NextFrame();
    }
    if (engine::Camera* still = blurCam.TryGet()) still->SetEnabled(false);
}

void MenuPanels::ShowBlur(engine::SpriteRenderer& plane, float alpha) {
    plane.colour.a = alpha;
    // A clear plane over the whole view would still cost a blend of every pixel.
    plane.SetEnabled(alpha > 0.0f);
    if (engine::Component* behind = behindStill.TryGet()) {
        behind->SetEnabled(alpha < 1.0f);
        // Without the water under it, the camera clears what a resized view leaves uncovered.
        if (engine::Camera* lens = camera.TryGet())
            lens->clear = alpha < 1.0f ? engine::ClearFlags::DepthOnly : engine::ClearFlags::Colour;
    }
    if (engine::ui::Graphic* heading = title.TryGet()) heading->colour.a = 1.0f - alpha;
}

void MenuPanels::SetVolumeAlpha(float alpha) {
    engine::Object* panel = volume.TryGet();
    if (!panel) return;
    // Each graphic's own alpha is noted once, before the first change, and multiplied from then
    // on: one drawn at 0.5 shows at 0.25 when the panel is at 0.5. Reading it again mid-fade would
    // take the faded value for its own.
    if (volumeGraphics.empty())
        for (const auto& graphic : panel->GetComponentsInChildren<engine::ui::Graphic>(true))
            volumeGraphics.push_back({graphic, graphic->colour.a});
    volumeAlpha = alpha;
    for (const auto& [graphic, own] : volumeGraphics)
        if (engine::ui::Graphic* live = graphic.TryGet()) live->colour.a = own * alpha;
}

void MenuPanels::VolumeOn() {
    volumeOpen = true;
    if (engine::Object* panel = volume.TryGet()) panel->SetActive(true);
    SetVolumeAlpha(0.0f);
    running.push_back(StartTask(FadeVolume(true)));
}

void MenuPanels::VolumeOff() {
    volumeOpen = false;
    running.push_back(StartTask(FadeVolume(false)));
}

engine::Task MenuPanels::FadeVolume(bool in) {
    engine::Object* panel = volume.TryGet();
    // `ClosePanel` gets here even when the volume panel is not showing; then there is nothing to
    // fade.
    if (!in && (!panel || !panel->ActiveSelf())) {
        co_await engine::NextFrame();
        co_return;
    }
    float a = in ? 0.0f : 1.0f;
    const float target = in ? 1.0f : 0.0f;
    // Easing covers a share of what is left and does not quite arrive, so the loop ends within
    // 0.01 and the target is then set outright: with a share of 0.5 a frame that takes 7 frames
    // (1/128 left).
    while (std::abs(target - a) > kSettled) {
        a += (target - a) * EaseShare(kVolumeFadeRate);
        SetVolumeAlpha(a);
        co_await engine::NextFrame();
    }
    SetVolumeAlpha(target);
    if (!in)
        if (engine::Object* shown = volume.TryGet()) shown->SetActive(false);
}

}  // namespace vantrel::menus
