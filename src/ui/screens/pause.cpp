/*
 * Runs one menu through three toggles, and `open` tells each of them which way to go. Key presses
 * in OnFrame and the button in Toggle pick the same one: PauRed if `editor` is set, else Pau2 if
 * `multi` is set, else Pau. When Pau or PauRed opens the menu, BluRender copies the view of the
 * main camera to a second camera, has that draw one frame into a texture, and leaves the main
 * camera the UI layer alone. RestoreMask gives the main camera its layers back when Pau closes the
 * menu.
 */
#include "ui/screens/pause.h"

#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/keyboard_focus.h"
#include "framework/core/game_constants.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/core/platform_random.h"
#include "framework/input/change_control.h"
#include "framework/input/joy.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "storage/saves/creature_store.h"
#include "ui/menus/hex_button.h"
#include "ui/screens/tips.h"
#include "ui/settings/settings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vantrel::screens {
namespace {

using MyFramework::Scene;

void SetTimeScale(engine::World& world, float scale) { world.Time().SetTimeScale(scale); }

/// The keys that toggle the pause wherever they are bound.
const std::array<engine::KeyCode, 4>& PauseKeys() {
    // The names are looked up once, at the first call, and the result is kept for the whole run.
    static const std::array<engine::KeyCode, 4> keys{engine::KeyFromName("home"), engine::KeyFromName("escape"),
                                                     engine::KeyFromName("pause"), engine::KeyFromName("menu")};
    return keys;
}

// The test against kNoKey keeps an unbound pause button from matching, should one of the names
// above resolve to no key.
bool IsPauseKey(engine::KeyCode key) {
    const auto& keys = PauseKeys();
    return key != engine::kNoKey && std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void Pause::OnCreated() { pause = engine::Ref<Pause>(*this); }

void Pause::OnDestroyed() {
    // The still lives as long as its pause.
    if (engine::Camera* still = blurCamera.TryGet()) still->targetTexture.reset();
    // Camera and image share ownership of the texture, so both have to let go before it can be
    // freed.
    if (engine::ui::RawImage* image = blurImage.TryGet()) image->texture.reset();
}

bool Pause::PauseKeyPressed() {
    const engine::InputSystem* input = engine::InputSystem::Current();
    if (input)
        for (engine::KeyCode key : PauseKeys())
            if (input->State().KeyDown(key)) return true;
    // The bound pause button counts on its release, unless it is one of the keys above, which
    // already counted when they went down.
    return MyFramework::Joy::PAUSE && !IsPauseKey(MyFramework::Joy::pauseButton.keyCode);
}

void Pause::OnFrame() {
    if (!PauseKeyPressed()) return;
    if (MyFramework::Joy::GetAnyKeyInProcess) return;  // a key is being bound
    // One Escape does one thing: a box or a panel that took it keeps it, and an open box
    // answers its own keys. The controls chooser has no way back: the player chooses first.
    if (engine::ui::KeyboardFocus::EscapeTaken() || MyFramework::ScreenMessage::obj || MyFramework::ChangeControl::Open()) return;
    // The frame is recorded only after the checks above, so a press that a box or a panel took
    // does not use up this frame's toggle.
    const std::uint64_t frame = GetWorld().Time().FrameCount();
    if (frame == keyFrame) return;
    keyFrame = frame;
    if (editor) PauRed();
    else if (multi) Pau2();
    else Pau();
}

void Pause::Toggle() {
    if (editor) PauRed();
    else if (multi) Pau2();
    else Pau();
}

// May return null when the scene has no camera at all; callers check for it.
engine::Camera* Pause::Lens() const {
    if (engine::Camera* own = mainCamera.TryGet()) return own;
    return engine::Camera::Main();
}

void Pause::Pau() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (!open) {
        // `p` is applied before it is set to 1 below. At 0.0001, a real second moves game time on
        // by a tenth of a millisecond.
        SetTimeScale(GetWorld(), p);
        if (saveCreature) saveCreature();
        else SavesManager::SaveNowCreature();
        open = true;
        pos.y = kOpenHeight;
        p = 1.0f;
        if (engine::Object* shown = menu.TryGet()) shown->SetActive(true);
        BluRender(true);
        if (tips) NewTip();
        if (menus::ButtonGex* resume = resumeButt.TryGet()) resume->Click();
        return;
    }
    SetTimeScale(GetWorld(), 1.0f);
    BluRender(false);
    // BluRender(false) removes the still but leaves the camera's mask alone. Without this call the
    // camera would go on drawing the UI layer only, and the world would stay hidden.
    RestoreMask();
    if (engine::Object* shown = menu.TryGet()) shown->SetActive(false);
    open = false;
    pos.y = 0.0f;
    // Sets up the scale that the next opening will apply.
    p = kPausedTimeScale;
}

// Neither saves the creature nor shows the still: the world goes on behind the menu.
void Pause::Pau2() {
    MyFramework::GameConstants::PlayPressButtonSound();
    if (!open) {
        if (engine::Object* shown = menu.TryGet()) shown->SetActive(true);
        open = true;
        pos.y = kOpenHeightMulti;
        p = 1.0f;
        if (menus::ButtonGex* resume = resumeButt.TryGet()) resume->Click();
        if (tips) {
            PlaceTips();
            NewTip();
        }
        return;
    }
    PauseOff2();
}

void Pause::PauRed() {
    // Closed, the editor's menu stops time entirely; open, time runs at 1 again.
    const bool opening = !open;
    // Uses the direction taken before `open` changes, and fixed scales instead of `p`.
    SetTimeScale(GetWorld(), opening ? 0.0f : 1.0f);
    if (engine::Object* shown = menu.TryGet()) shown->transform.SetLocalPosition({pos.x, pos.y, kEditorMenuDepth});
    pos.z = kEditorMenuDepth;
    if (tips) {
        PlaceTips();
        NewTip();
    }
    if (opening) {
        open = true;
        pos.y = kOpenHeight;
        p = 1.0f;
        if (engine::Object* shown = menu.TryGet()) shown->SetActive(true);
        BluRender(true);
        return;
    }
    if (engine::Object* shown = menu.TryGet()) shown->SetActive(false);
    open = false;
    pos.y = 0.0f;
    p = 0.0f;
}

// Does not toggle: calling it on a closed menu leaves it closed.
void Pause::PauseOff2() {
    if (engine::Object* shown = menu.TryGet()) shown->SetActive(false);
    open = false;
    pos.y = 0.0f;
    p = 0.0f;
}

// The menu object stays as it is, but the next toggle will count as an opening.
void Pause::Pau22() {
    open = false;
    pos.y = 0.0f;
    p = 0.0f;
}

void Pause::Out() {
    MyFramework::GameConstants::PlayPressButtonSound();
    engine::Runtime::Current().RequestQuit();
}

void Pause::Uny() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // Shown before the load is requested, so that it is up while the universe loads.
    if (engine::Object* shown = obj.TryGet()) shown->SetActive(true);
    SetTimeScale(GetWorld(), 1.0f);
    MyFramework::Scenes::LoadSceneAsync(Scene::Universe, true);
}

void Pause::MainMenu() {
    MyFramework::GameConstants::PlayPressButtonSound();
    SetTimeScale(GetWorld(), 1.0f);
    MyFramework::Scenes::LoadSceneAsync(Scene::MainMenu, true);
}

// In a game scene the settings' mask goes before the kept one, so a change of layers made while
// the menu was open counts on closing. Elsewhere the kept mask returns, and if none was kept the
// camera's mask is left alone.
void Pause::RestoreMask() {
    engine::Camera* lens = Lens();
    if (!lens) return;
    // Without a running runtime the scene counts as None, which leads to the kept mask.
    const Scene scene = engine::Runtime::Exists() ? MyFramework::Scenes::SceneNow() : Scene::None;
    const bool game = scene == Scene::SingleGame || scene == Scene::Multiplayer;
    // A mask the settings never set would blank the world: the camera then gets its own back.
    if (game && vantrel::Settings::layerMaskSet) lens->cullingMask = vantrel::Settings::layerMask;
    else if (ownMaskKept) lens->cullingMask = ownMask;
    // Lets the next opening take the camera's mask afresh.
    ownMaskKept = false;
}

// Does nothing in a scene without a blur camera: the main camera keeps its mask and the scene
// elements stay visible.
void Pause::BluRender(bool on) {
    engine::Camera* still = blurCamera.TryGet();
    if (!still) return;
    engine::Camera* lens = Lens();
    if (on && lens) {
        // Only the first of several openings in a row may keep the mask. A second one would find
        // the UI-only mask set below and store that as the camera's own, and the world could not
        // be brought back from it.
        if (!ownMaskKept) {
            ownMask = lens->cullingMask;
            ownMaskKept = true;
        }
        still->GetObject().transform.SetPosition(lens->GetObject().transform.Position());
        still->orthographic = lens->orthographic;
        still->orthographicSize = lens->orthographicSize;
        still->farClip = lens->farClip;
        still->nearClip = lens->nearClip;
        // Built from the kept mask, since the camera's current one may already be UI only. Taking
        // the UI layer out keeps the menu from appearing in its own backdrop.
        still->cullingMask = ownMask & ~MyFramework::LayerMasks::UI;
        // A window with no area still gets a texture of at least 1 by 1.
        const int width = std::max(1, MyFramework::MyScreen::width);
        const int height = std::max(1, MyFramework::MyScreen::height);
        // A new texture for each opening, so that the still fits the screen's current size.
        still->targetTexture = std::make_shared<engine::RenderTexture>(width, height, true);
        // The still covers the world, so the main camera draws the screen's layer alone.
        lens->cullingMask = MyFramework::LayerMasks::UI;
    }
    // Comes before RenderOnce, so the elements are already switched off when the still is
    // requested.
    HideSceneElements(on);
    if (engine::ui::RawImage* image = blurImage.TryGet()) {
        image->texture = still->targetTexture;
        image->GetObject().SetActive(on);
    }
    if (on) {
        // Set before the camera is enabled, so that it waits for the request instead of drawing
        // each frame.
        still->renderOnRequest = true;
        still->SetEnabled(true);
        still->RenderOnce();  // one still frame; the camera draws nothing after it
    }
}

void Pause::HideSceneElements(bool on) {
    auto set = [on](const engine::Ref<engine::Object>& element) {
        if (engine::Object* object = element.TryGet()) object->SetActive(!on);
    };
    // obj2, obj5 and obj7 depend on the reference before them: if obj1 is empty, obj2 is left
    // alone even when it is set. obj3 and obj8 are handled on their own.
    if (obj1) {
        set(obj1);
        set(obj2);
    }
    set(obj3);
    if (obj4) {
        set(obj4);
        set(obj5);
    }
    if (obj6) {
        set(obj6);
        set(obj7);
    }
    set(obj8);
}

// Moves the line only when both the tip and its place exist; otherwise the tip stays where the
// scene put it.
void Pause::PlaceTips() {
    engine::ui::RectTransform* line = tips.TryGet();
    const engine::ui::RectTransform* place = tipsPos.TryGet();
    if (line && place) line->GetObject().transform.SetPosition(place->GetObject().transform.Position());
}

void Pause::NewTip() {
    engine::ui::Text* line = tipText.TryGet();
    if (!line) return;
    // The game's tips of the current language; a table without them shows no line.
    const std::vector<std::string> known = TipsForGame::ReadTips();
    // Checked before the draw, because an empty list has no valid index. The line's object is
    // hidden in that case and shown again once there are tips.
    const bool found = !known.empty();
    if (found) {
        const auto count = static_cast<std::int32_t>(known.size());
        line->SetText(known[static_cast<std::size_t>(MyFramework::PlatformRandom::Range(0, count))]);
    } else {
        line->SetText(std::string());
    }
    if (engine::ui::RectTransform* place = tips.TryGet()) place->GetObject().SetActive(found);
}

}  // namespace vantrel::screens
