/*
 * Drives the message box by keyboard alone, with key events pushed through SDL. The callbacks of
 * the box and of the screen behind it append to one shared list, so the tests can check which
 * button acted and in what order. The fixture registers the screen templates before a test calls
 * Message(), and it clears the state that outlives a single test.
 */
#include "content/templates/screen_templates.h"

#include "content/ui/ui_sprites.h"
#include "content/ui/widget_builders.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_check.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_fixture.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/screen_templates.h"

#include <string>
#include <vector>

namespace vantrel::content {
namespace {

// Lives outside the fixture so that callbacks without a capture can reach it; SetUp() empties it,
// since it outlasts each test.
std::vector<std::string> pressed;

class MessageBoxKeys : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        pressed.clear();
        engine::ui::KeyboardFocus::Clear();
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        RegisterScreenTemplates();
        InstallKeyboardFocusLook();
    }
    // These settings are static, so they are put back here. The reference to the current box is
    // dropped before the world that holds the box goes.
    void TearDown() override {
        MyFramework::ScreenTemplates::Clear();
        MyFramework::XmlIO::SetLanguageSource({});
        MyFramework::XmlIO::SetTablesDirectory({});
        MyFramework::ScreenMessage::obj = {};
        UiFixture::TearDown();
    }
    // The number from KeyFromName() is used directly as an SDL scancode; the rest of the event is
    // zero, so no modifier is held.
    static void Key(const char* name, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = static_cast<SDL_Scancode>(engine::KeyFromName(name));
        Push(event);
    }
    // A frame runs after each event, so the press and the release are handled in separate frames.
    void Tap(const char* name) {
        Key(name, true);
        Frame();
        Key(name, false);
        Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(MessageBoxKeys, TheBoxKeepsTheFocusAndEscapeCancelsItThenTheScreenGoesBack) {
    auto screen = ScreenCanvas(world(), "Screen");
    IconButton(screen, "back", "Back", "BackButton").Cancel().OnPress(engine::Callback<>([] {
        pressed.push_back("screen back");
    }));
    TextButton(screen, "Play", "PlayButton").Bottom(200);
    MyFramework::ScreenMessage::Message(
        "Удалить это существо? Его нельзя будет вернуть.", "Удалить", [] { pressed.push_back("delete"); }, "Отмена",
        [] { pressed.push_back("cancel"); });
    Frames(10);
    std::vector<std::string> focused;
    for (int i = 0; i < 3; ++i) {
        Tap("tab");
        auto widget = engine::ui::KeyboardFocus::Focused();
        focused.push_back(widget ? widget->GetObject().Name() : "");
    }
    // The third step wraps round to the first button, and neither "BackButton" nor "PlayButton"
    // takes a turn while the box is open.
    EXPECT_EQ(focused, (std::vector<std::string>{"Button1", "Button2", "Button1"})) << "the backdrop covers the screen";
    {
        testing_render::OffscreenWindow();
        engine::Renderer renderer;
        testing_render::SaveScreenshot(engine::RenderSystem::Screenshot(renderer, 1280, 720, 0.0f), "keys-message-box-focus");
    }
    Tap("escape");
    Frames(10);
    EXPECT_EQ(pressed, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(MyFramework::ScreenMessage::obj);
    Frames(60);  // the box fades out
    // With the box gone, the same key reaches the screen's back button, which was marked with
    // Cancel().
    Tap("escape");
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel", "screen back"}));
}

TEST_F(MessageBoxKeys, EnterPressesTheFocusedButtonOfAOneButtonBoxAndEscapeLeavesItOpen) {
    MyFramework::ScreenMessage::Message("Сохранено", "OK", [] { pressed.push_back("ok"); });
    Frames(10);
    Tap("escape");
    Frames(5);
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "a box without a way back waits for its answer";
    // Tab moves the focus to the only button, so that return has something to press.
    Tap("tab");
    Tap("return");
    Frames(10);
    EXPECT_EQ(pressed, std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace vantrel::content
