#pragma once
/// `Player`: plays the game as a person would, for the journeys. It starts the real game set-up
/// in a scratch data folder, on a manual clock at 60 frames a second, with an offscreen window,
/// and acts only through the real input path: every tap, drag, key and typed text is an SDL
/// event pushed into the queue that the input system reads each frame. A tap on an object that
/// is hidden or covered by another widget fails the test. Screenshots go to build/screens/.

#include "app/common/game_setup.h"
#include "content/templates/screen_templates.h"
#include "content/ui/widget_builders.h"
#include "creature/scene/creature_photo.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/my_debug.h"
#include "framework/core/my_screen.h"
#include "framework/core/platform_random.h"
#include "framework/text/xml_io.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace journeys {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

/// The languages every screen is shown in.
inline constexpr const char* kLanguages[] = {"en", "ru", "uk", "de", "es", "fr", "pt", "ko", "zh"};

/// "1280x720": a screen size as screenshot names carry it.
inline std::string Tag(ScreenSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

/// A language and a screen size to look at a screen in.
struct Look {
    const char* language;
    ScreenSize size;
};

/// Every language at 1280x720, and German on a squarer and a wider screen.
inline constexpr Look kEveryLook[] = {{"en", {1280, 720}}, {"ru", {1280, 720}}, {"uk", {1280, 720}}, {"de", {1280, 720}},
                                      {"fr", {1280, 720}}, {"es", {1280, 720}}, {"pt", {1280, 720}}, {"zh", {1280, 720}},
                                      {"ko", {1280, 720}}, {"de", {1024, 768}}, {"de", {2340, 1080}}};

/// "de_1024": a look as the name of its test.
inline std::string LookName(const testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.size.width);
}

class Player {
public:
    static constexpr double kFramesPerSecond = 60.0;
    /// When set, the data folder every player of this process plays in, kept when it goes.
    static constexpr const char* kDataFolderVariable = "VANTREL_JOURNEY_DATA";

    static constexpr std::uint32_t kRandomSeed = 20261229;

    explicit Player(ScreenSize size = {}, std::string language = "en") : size_(size), language_(std::move(language)) {
        testing_render::OffscreenWindow();
        // The platform's unseeded draws (where things appear, how fights answer) come out the same
        // on every run of a journey.
        MyFramework::PlatformRandom::Seed(kRandomSeed);
        // A journey over several runs of the game names one folder for all of them, and clears it.
        if (const char* shared = std::getenv(kDataFolderVariable)) {
            dataDir_ = shared;
            keepData_ = true;
        } else {
            dataDir_ = std::filesystem::temp_directory_path() / ("vantrel-journey-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dataDir_);
        }
        app::CommonOptions common;
        common.dataDir = dataDir_;
        common.logLevel = "Full";
        app::SetUpGame(common, {});
        // The log is kept in full for the journeys' records, without the console over the game.
        MyFramework::MyDebug::SetConsoleFactory({});
        MyFramework::XmlIO::SetTablesDirectory(std::filesystem::path(VANTREL_BUILD_DIR) / "assets" / "tables");
        MyFramework::XmlIO::SetLanguageSource([this] { return language_; });
        MyFramework::XmlIO::ResetLanguage();
        vantrel::content::RegisterScreenTemplates();
        vantrel::content::InstallPointerOverUi();
        input_ = std::make_unique<engine::InputSystem>();
        Resize(size);
        runtime_.Time().SetFrameCap(kFramesPerSecond);
        renderer_ = std::make_unique<engine::Renderer>();
        // Creature pictures (the new-parts notice, library cards) are drawn as the game's window does.
        vantrel::InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(*renderer_, width, height, float(runtime_.Time().Time()));
        });
    }
    ~Player() {
        runtime_.Quit();
        vantrel::InstallPictureShooter(nullptr);
        renderer_.reset();
        MyFramework::XmlIO::SetLanguageSource({});
        if (keepData_) return;
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Switches the language of the texts shown from now on.
    void SetLanguage(std::string code) {
        language_ = std::move(code);
        MyFramework::XmlIO::ResetLanguage();
    }

    engine::Runtime& Runtime() { return runtime_; }
    engine::InputSystem& Input() { return *input_; }
    engine::World& World() { return runtime_.GetWorld(); }
    ScreenSize Size() const { return size_; }

    /// Registers a scene by build index; each scene carries the framework manager.
    void AddScene(int buildIndex, std::function<void(engine::World&)> build) {
        runtime_.RegisterScene(buildIndex, "Scene" + std::to_string(buildIndex), [build](engine::World& world) {
            app::AddFrameworkManager(world);
            build(world);
        });
    }
    void Start(int buildIndex) {
        runtime_.LoadScene(buildIndex);
        Frames(2);
    }

    void Resize(ScreenSize size) {
        size_ = size;
        engine::ui::Canvas::SetScreenSize({size.width, size.height});
        input_->State().SetScreenSize(size.width, size.height);
        MyFramework::MyScreen::SetSource([size] {
            return MyFramework::MyScreen::Reading{size.width, size.height,
                                                  {0, 0, float(size.width), float(size.height)}};
        });
    }

    /// Draws every frame from now on, as the game's window does. What is seen on screen then
    /// counts as seen (creatures and food wake as they come into view), at the cost of a draw
    /// per frame; without it only screenshots draw.
    void DrawEveryFrame(bool on) { drawEveryFrame_ = on; }

    /// One frame each: the input frame, then the game's frame (and its drawing, when on).
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            input_->Update();
            runtime_.RunFrame();
            if (drawEveryFrame_)
                engine::RenderSystem::RenderFrame(*renderer_, size_.width, size_.height, float(runtime_.Time().Time()));
            ++frames_;
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }

    /// Plays frames until `done` holds or `seconds` of game time have passed; answers `done`.
    bool Until(const std::function<bool()>& done, double seconds = 8.0) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    /// The live object of that name (or path), or a failure.
    engine::Object* Find(std::string_view name) {
        for (engine::Object* root : World().Roots()) {
            if (root->BeingDestroyed()) continue;
            if (root->Name() == name) return root;
            // A path may start with the root's own name: "ScreenMessage/Box/Text".
            std::string_view below = name;
            if (below.starts_with(root->Name()) && below.size() > root->Name().size() && below[root->Name().size()] == '/')
                below.remove_prefix(root->Name().size() + 1);
            if (auto found = root->Find(below); found && !found->BeingDestroyed()) return &*found;
        }
        return nullptr;
    }

    /// Taps the middle of a widget with the mouse. Fails when it is missing, hidden or covered.
    bool Tap(std::string_view name) {
        auto point = VisiblePoint(name);
        if (!point) return false;
        Mouse(SDL_MOUSEMOTION, *point);
        Mouse(SDL_MOUSEBUTTONDOWN, *point);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, *point);
        Frames(1);
        return true;
    }

    /// Drags from the middle of a widget by `delta` screen pixels (y up), with the mouse or a
    /// finger, in `steps` frames.
    bool Drag(std::string_view name, glm::vec2 delta, bool finger, int steps = 12) {
        auto from = VisiblePoint(name);
        if (!from) return false;
        const glm::vec2 start = *from;
        Pointer(finger, SDL_MOUSEBUTTONDOWN, start);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(finger, SDL_MOUSEMOTION, start + delta * (float(i) / float(steps)));
            Frames(1);
        }
        Pointer(finger, SDL_MOUSEBUTTONUP, start + delta);
        Frames(1);
        return true;
    }

    /// Turns the mouse wheel over the middle of a widget by `steps` (positive away from the user).
    bool Wheel(std::string_view name, int steps) {
        auto point = VisiblePoint(name);
        if (!point) return false;
        Mouse(SDL_MOUSEMOTION, *point);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = steps;
        event.wheel.preciseY = float(steps);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
        Frames(1);
        return true;
    }

    void Type(std::string_view text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::snprintf(event.text.text, sizeof(event.text.text), "%.*s", int(text.size()), text.data());
        SDL_PushEvent(&event);
        Frames(1);
    }

    void PressKey(SDL_Keycode key) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
            Frames(1);
        }
    }

    /// Holds a key down, or lets it go; the next frame reads it.
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    /// Holds the arrow keys that point along `direction` (x right, y up) in one of eight ways, and
    /// lets go of the others; a zero direction lets go of all four.
    void SteerKeys(glm::vec2 direction) {
        constexpr float kDiagonal = 0.41f;  // tan(22.5 degrees): nearer a diagonal than an axis
        const float x = std::abs(direction.x), y = std::abs(direction.y);
        const bool horizontal = x > 0.0f && x >= y * kDiagonal;
        const bool vertical = y > 0.0f && y >= x * kDiagonal;
        HoldArrow(SDLK_RIGHT, horizontal && direction.x > 0.0f);
        HoldArrow(SDLK_LEFT, horizontal && direction.x < 0.0f);
        HoldArrow(SDLK_UP, vertical && direction.y > 0.0f);
        HoldArrow(SDLK_DOWN, vertical && direction.y < 0.0f);
    }

    /// Every component of type `T` on a live object that is shown (active in the hierarchy).
    template <class T>
    std::vector<T*> Shown() {
        std::vector<T*> found;
        for (engine::Object* root : World().Roots()) {
            if (root->BeingDestroyed()) continue;
            for (const engine::Ref<T>& component : root->GetComponentsInChildren<T>())
                if (T* live = component.TryGet(); live && !live->GetObject().BeingDestroyed()) found.push_back(live);
        }
        return found;
    }

    /// A pointer (the mouse's left button or a finger) going down, moving and going up at a
    /// screen point (pixels, y up), anywhere: on the water as much as on a widget. The next frame
    /// reads it.
    void PointerDown(glm::vec2 screen, bool finger) { Pointer(finger, SDL_MOUSEBUTTONDOWN, screen); }
    void PointerMove(glm::vec2 screen, bool finger) { Pointer(finger, SDL_MOUSEMOTION, screen); }
    void PointerUp(glm::vec2 screen, bool finger) { Pointer(finger, SDL_MOUSEBUTTONUP, screen); }

    /// The text shown by the object of that name (or its first text below it); "" when none.
    std::string Text(std::string_view name) {
        engine::Object* object = Find(name);
        if (object == nullptr) return "";
        auto text = object->GetComponentInChildren<engine::ui::Text>();
        return text ? text->GetText() : "";
    }

    /// How many live objects of that name are shown (active in the hierarchy).
    int VisibleCount(std::string_view name) {
        int count = 0;
        std::function<void(engine::Object&)> visit = [&](engine::Object& object) {
            if (!object.ActiveInHierarchy() || object.BeingDestroyed()) return;
            if (object.Name() == name) ++count;
            for (engine::Object* child : object.Children()) visit(*child);
        };
        for (engine::Object* root : World().Roots()) visit(*root);
        return count;
    }

    platform::Image Screenshot(const std::string& name) {
        platform::Image shot = engine::RenderSystem::Screenshot(*renderer_, size_.width, size_.height,
                                                                float(runtime_.Time().Time()));
        testing_render::SaveScreenshot(shot, name);
        return shot;
    }

    /// The screen point (pixels, y up) at the middle of a widget, checked to be the widget's own:
    /// the top pointer-catching graphic there must belong to it.
    std::optional<glm::vec2> VisiblePoint(std::string_view name) {
        engine::Object* object = Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << "no object named " << name;
            return std::nullopt;
        }
        if (!object->ActiveInHierarchy()) {
            ADD_FAILURE() << name << " is hidden";
            return std::nullopt;
        }
        auto rect = object->GetComponent<engine::ui::RectTransform>();
        auto canvas = object->GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) {
            ADD_FAILURE() << name << " is not a widget";
            return std::nullopt;
        }
        const glm::vec2 screen = canvas->CanvasToScreen(rect->CanvasRect().Centre());
        auto hit = engine::ui::PointerRouter::HitTest(screen);
        if (!hit || !IsWithin(hit->graphic->GetObject(), *object)) {
            ADD_FAILURE() << name << " is covered" << (hit ? " by " + hit->graphic->GetObject().Path() : std::string());
            return std::nullopt;
        }
        return screen;
    }

private:
    static bool IsWithin(const engine::Object& object, const engine::Object& ancestor) {
        for (const engine::Object* at = &object; at != nullptr; at = at->Parent())
            if (at == &ancestor) return true;
        return false;
    }

    /// SDL's window coordinates run down from the top; ours run up from the bottom.
    glm::vec2 ToWindow(glm::vec2 screen) const { return {screen.x, float(size_.height) - screen.y}; }

    void Mouse(Uint32 type, glm::vec2 screen) {
        const glm::vec2 at = ToWindow(screen);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = int(at.x);
            event.motion.y = int(at.y);
            event.motion.state = mouseHeld_ ? SDL_BUTTON_LMASK : 0;
        } else {
            mouseHeld_ = type == SDL_MOUSEBUTTONDOWN;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = mouseHeld_ ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = int(at.x);
            event.button.y = int(at.y);
        }
        SDL_PushEvent(&event);
    }

    void HoldArrow(SDL_Keycode key, bool down) {
        bool& held = arrowsHeld_[key];
        if (held == down) return;
        held = down;
        Key(key, down);
    }

    void Finger(Uint32 type, glm::vec2 screen) {
        const glm::vec2 at = ToWindow(screen);
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 7;
        event.tfinger.x = at.x / float(size_.width);
        event.tfinger.y = at.y / float(size_.height);
        event.tfinger.pressure = 1.0f;
        SDL_PushEvent(&event);
    }

    void Pointer(bool finger, Uint32 mouseType, glm::vec2 screen) {
        if (!finger) {
            Mouse(mouseType, screen);
            return;
        }
        const Uint32 type = mouseType == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                            : mouseType == SDL_MOUSEBUTTONUP ? SDL_FINGERUP
                                                             : SDL_FINGERMOTION;
        Finger(type, screen);
    }

    ScreenSize size_;
    std::string language_;
    std::filesystem::path dataDir_;
    engine::ManualClock clock_;
    engine::Runtime runtime_{clock_};
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool mouseHeld_ = false;
    bool keepData_ = false;
    bool drawEveryFrame_ = false;
    std::map<SDL_Keycode, bool> arrowsHeld_;
    long frames_ = 0;
};

/// Which texts `ExpectTextsFit` looks at: those shown only, or hidden ones as well.
enum class Texts { Shown, All };

/// Every text under `root` fits its rectangle (wrapped texts in height, single lines in width),
/// has every glyph and is a found text of the table.
inline void ExpectTextsFit(Player& player, std::string_view root, Texts which) {
    engine::Object* top = player.Find(root);
    ASSERT_NE(top, nullptr) << root;
    for (const auto& text : top->GetComponentsInChildren<engine::ui::Text>()) {
        if (text->GetText().empty()) continue;
        if (which == Texts::Shown && !text->GetObject().ActiveInHierarchy()) continue;
        const auto area = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
        const std::string where = text->GetObject().Path() + " \"" + text->GetText() + "\"";
        if (text->wrap) {
            EXPECT_LE(text->PreferredHeight(area.size.x), area.size.y + 0.5f) << where;
        } else {
            EXPECT_LE(text->PreferredWidth(), area.size.x + 0.5f) << where;
        }
        EXPECT_EQ(text->MissingGlyphs(), 0) << where;
        EXPECT_EQ(text->GetText().find(MyFramework::XmlIO::kNotFoundSuffix), std::string::npos) << where;
    }
}

}  // namespace journeys
