/*
 * Tests the on-screen stick, the tap cursor, the keys and the button bindings against a fake scene
 * and preferences kept in memory. SDL events enter through the input system, Joy::Update turns
 * them into the shared Joy::joyParam, and the view records where knob, base and marker were put.
 * Much of Joy is static, so the fixture resets that state before each test and drops the
 * preferences afterwards. Each test picks stick or tap mode with StartIn, then advances with Step,
 * which needs the input frame to come before the stick's update.
 */
#include "framework/input/joy.h"

#include <map>

#include "framework/input/control_settings.h"
#include "sdl_input_fixture.h"

namespace MyFramework {
namespace {

/// A scene with the creature at the origin, a camera that maps one pixel to 0.1 world units, and
/// food items that tests place.
class FakeView : public JoyView {
public:
    glm::vec3 creature{0.0f};
    std::map<TargetId, glm::vec3> food;
    glm::vec3 marker{0.0f}, knob{0.0f}, base{0.0f};
    float stickAlpha = -1;
    UiSelection selection = UiSelection::None;
    std::vector<std::function<void()>> later;

    bool CreatureAlive() const override { return true; }
    glm::vec3 CreaturePosition() const override { return creature; }
    float CreatureScaleX() const override { return 1.0f; }
    glm::vec3 ScreenToWorld(glm::vec2 s) const override { return {s.x * 0.1f, s.y * 0.1f, 0.0f}; }
    void MoveCursorMarker(glm::vec3 p) override { marker = p; }
    float CursorMarkerScaleX() const override { return 2.0f; }
    // Returns the first item within the radius in id order, not the nearest one.
    std::optional<TargetId> CreatureOrFoodAt(glm::vec2 centre, float radius) const override {
        for (const auto& [id, p] : food) {
            if (std::hypot(p.x - centre.x, p.y - centre.y) <= radius) return id;
        }
        return std::nullopt;
    }
    // An item that is no longer in the map has no position, which is how a test can make a target
    // vanish.
    std::optional<glm::vec3> TargetPosition(TargetId id) const override {
        const auto found = food.find(id);
        return found == food.end() ? std::nullopt : std::optional(found->second);
    }
    void MoveKnob(glm::vec3 s) override { knob = s; }
    void MoveBase(glm::vec3 s) override { base = s; }
    void SetStickAlpha(float a) override { stickAlpha = a; }
    UiSelection Selected() const override { return selection; }
    void Deselect() override { selection = UiSelection::None; }
    float TimeScale() const override { return 1.0f; }
    int ScreenHeight() const override { return 600; }
    // Keeps the delayed action without running it, so a test can count what was scheduled while
    // nothing fires behind its back.
    void After(float, std::function<void()> action) override { later.push_back(std::move(action)); }
};

class MemoryPreferences : public BindingPreferences {
public:
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;
    int saves = 0;
    std::optional<std::string> GetString(std::string_view key) override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    void SetString(std::string_view key, std::string_view value) override { texts[std::string(key)] = value; }
    void ForceSave() override { ++saves; }
};

void ExpectNear(glm::vec3 got, glm::vec3 expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 1e-3) << "component " << i;
}

class JoyTest : public testing_support::SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        Joy::fristAdd = false;
        Joy::joyParam = JoyParameters::ResetValue();
        ControlSettings::useRealJoy = false;
        // Must be in place before StartIn, since the bindings are read from the preferences when
        // the stick starts.
        Joy::SetBindingPreferences(preferences);
    }
    void TearDown() override {
        // A capture still running would keep a callback that refers to locals of the finished
        // test.
        Joy::GetAnyKeyStop();
        Joy::SetBindingPreferences(nullptr);
        SdlInputTest::TearDown();
    }
    /// An input frame, then the stick's frame step.
    void Step() {
        Frame();
        joy.Update();
    }
    // The mode is set before Start and OnEnable so that both already see it: true is the stick,
    // false the tap cursor.
    void StartIn(bool stickMode) {
        ControlSettings::JoyContrl = stickMode;
        joy.Start();
        joy.OnEnable();
    }

    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    // Declared before joy, which is built from it and so must also be destroyed first.
    FakeView view;
    Joy joy{view};
};

TEST(JoySteering, CalculateJoyStopsWithinReachOnBothAxes) {
    struct Case {
        glm::vec2 target;
        float scale;
        JoyParameters expected;
    };
    // Expected values are strength, sine, cosine, move flag and squared distance. For (3, 4) that
    // is 4/5 = 0.8, 3/5 = 0.6 and 9 + 16 = 25. Within reach the strength is 0 and the direction
    // rests at sine 1, cosine 0, even for a target right on the creature. The reach grows with the
    // scale: at scale 2 an offset of 2 still counts as arrived.
    const Case cases[] = {
        {{3, 4}, 1, JoyParameters(1, 0.8f, 0.6f, true, 25)},
        {{1.1f, -1.1f}, 1, JoyParameters(0, 1, 0, false, 2.42f)},
        {{0, 0}, 1, JoyParameters(0, 1, 0, false, 0)},
        {{0, 2}, 2, JoyParameters(0, 1, 0, false, 4)},
        {{0, -5}, 2, JoyParameters(1, -1, 0, true, 25)},
    };
    for (const Case& c : cases) {
        const JoyParameters got = Joy::CalculateJoy({0, 0, 0}, c.target, c.scale);
        EXPECT_EQ(got.move, c.expected.move);
        EXPECT_FLOAT_EQ(got.koef, c.expected.koef);
        EXPECT_FLOAT_EQ(got.sin, c.expected.sin);
        EXPECT_FLOAT_EQ(got.cos, c.expected.cos);
        EXPECT_NEAR(got.distance, c.expected.distance, 1e-4);
    }
}

TEST_F(JoyTest, DefaultBindingsAreTheKeysOneToFourAndEscapeAndKeepTheirStoredTexts) {
    StartIn(true);
    EXPECT_FALSE(Joy::aButton.IsNone());
    EXPECT_FALSE(Joy::pauseButton.IsNone());
    const std::pair<SDL_Scancode, bool*> keys[] = {{SDL_SCANCODE_1, &Joy::A}, {SDL_SCANCODE_2, &Joy::B},
                                                   {SDL_SCANCODE_3, &Joy::X}, {SDL_SCANCODE_4, &Joy::Y},
                                                   {SDL_SCANCODE_ESCAPE, &Joy::PAUSE}};
    // Each flag is a pulse on release: false while the key is down, true for the one step that
    // sees it go up, false again on the next.
    for (const auto& [key, flag] : keys) {
        Key(true, key);
        Step();
        EXPECT_FALSE(*flag);
        Key(false, key);
        Step();
        EXPECT_TRUE(*flag) << key;
        Step();
        EXPECT_FALSE(*flag);
    }
    Joy::SaveKyes();
    // Default bindings are written back as "old" and a key name, the same form that loading
    // accepts.
    EXPECT_EQ(preferences->texts["aButton"], "old 1");
    EXPECT_EQ(preferences->texts["pauseButton"], "old esc");
    EXPECT_EQ(preferences->saves, 1);
}

TEST_F(JoyTest, SavedTextsInBothFormsBindTheirButtonsAndUnknownTextsBindNothing) {
    // Two forms are mixed on purpose: "old" with a key name after one space, and a device path
    // with a slash.
    preferences->texts = {{"aButton", "old q"}, {"bButton", "gamepad/x"}, {"xButton", "old"},
                          {"yButton", "old no such"}, {"pauseButton", "keyboard/p"}};
    StartIn(true);
    EXPECT_EQ(Joy::aButton.keyCode, engine::KeyFromName("q"));
    EXPECT_FALSE(Joy::bButton.isOldSystem);
    // The path binds although the test connects no gamepad.
    EXPECT_TRUE(Joy::bButton.inputControl.has_value());
    EXPECT_FALSE(Joy::xButton.inputControl.has_value());  // "old" alone is a path that names nothing
    EXPECT_FALSE(Joy::yButton.inputControl.has_value());  // three pieces: read as a path
    Key(true, SDL_SCANCODE_Q);
    Key(true, SDL_SCANCODE_P);
    Step();
    Key(false, SDL_SCANCODE_Q);
    Key(false, SDL_SCANCODE_P);
    Step();
    EXPECT_TRUE(Joy::A);
    EXPECT_TRUE(Joy::PAUSE);
    EXPECT_FALSE(Joy::X);
}

TEST_F(JoyTest, KeyCaptureHandsOverOnlyTheFirstKeyAndStops) {
    StartIn(true);
    std::vector<std::string> captured;
    Joy::GetAnyKeyStart([&](const InputButton& b) { captured.push_back(b.ToString()); });
    // Both keys arrive in the same input frame, so the capture has to stop after the first and not
    // merely at the end of the step. The later C checks that it stays stopped.
    Key(true, SDL_SCANCODE_K);
    Key(true, SDL_SCANCODE_B);
    Step();
    Key(true, SDL_SCANCODE_C);
    Step();
    EXPECT_EQ(captured, std::vector<std::string>{"keyboard/k"});
    EXPECT_FALSE(Joy::GetAnyKeyInProcess);

    // A callback that throws must neither escape from Step nor leave the capture running. A mouse
    // button sets it off just as a key does.
    Joy::GetAnyKeyStart([](const InputButton&) { throw std::runtime_error("settings screen closed"); });
    Mouse(true, SDL_BUTTON_RIGHT, 5, 5);
    EXPECT_NO_THROW(Step());
    EXPECT_FALSE(Joy::GetAnyKeyInProcess);
}

TEST_F(JoyTest, AStickDragBeyondTheRadiusPinsTheKnobAndGivesFullStrength) {
    StartIn(true);
    // The radius in pixels on the 600 pixel high screen; the strengths below are fractions of it.
    EXPECT_FLOAT_EQ(joy.maxForce, 80.0f);
    Finger(SDL_FINGERDOWN, 3, 200, 200);
    Step();
    ExpectNear(view.base, {200, 200, 0});
    EXPECT_FLOAT_EQ(view.stickAlpha, 0.25f);
    // The offset from the base is (30, 40), of length 50: strength 50/80 = 0.625, cosine 30/50 and
    // sine 40/50.
    Finger(SDL_FINGERMOTION, 3, 230, 240);
    Step();
    EXPECT_TRUE(Joy::joyParam.move);
    EXPECT_NEAR(Joy::joyParam.koef, 50.0f / 80.0f, 1e-4);
    EXPECT_NEAR(Joy::joyParam.cos, 0.6f, 1e-4);
    EXPECT_NEAR(Joy::joyParam.sin, 0.8f, 1e-4);
    // The offset of 300 is beyond the radius, so strength is capped at 1 and the knob stops at 200
    // + 80 = 280.
    Finger(SDL_FINGERMOTION, 3, 500, 200);
    Step();
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
    ExpectNear(view.knob, {280, 200, 0});
    Finger(SDL_FINGERUP, 3, 500, 200);
    Step();
    EXPECT_FALSE(Joy::joyParam.move);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 0.0f);
    EXPECT_FLOAT_EQ(view.stickAlpha, 0.0f);
    // -1 means that no pointer holds the stick, so a new finger can take it.
    EXPECT_EQ(joy.touch, -1);
}

TEST_F(JoyTest, ATapOnFoodMakesTheCursorFollowItUntilTheGameResetsIt) {
    StartIn(false);
    view.food[7] = {30, 40, 0};
    Finger(SDL_FINGERDOWN, 1, 300, 400);  // world (30, 40)
    Step();
    EXPECT_TRUE(Joy::joyParam.move);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
    EXPECT_FLOAT_EQ(view.marker.z, -4.0f);
    Finger(SDL_FINGERUP, 1, 300, 400);
    Step();
    ASSERT_EQ(Joy::cellJoy, std::optional<JoyView::TargetId>(7));
    // No finger is down any more, so the cursor can move only by following the stored target id.
    view.food[7] = {50, 40, 0};  // the food drifts; the cursor goes with it
    Step();
    ExpectNear(Joy::cursorPosition, {50, 40, -4});
    // The creature stands at the origin, so the cosine is 50 / 64.03, about 0.78.
    EXPECT_NEAR(Joy::joyParam.cos, 50.0f / std::hypot(50.0f, 40.0f), 1e-4);
    // Reset acts only if the id matches the followed item, so the loss of some other food does not
    // stop the creature.
    joy.Reset(JoyView::TargetId{8}, false);  // another item: nothing happens
    EXPECT_TRUE(Joy::cellJoy.has_value());
    joy.Reset(JoyView::TargetId{7}, true);
    EXPECT_FALSE(Joy::cellJoy.has_value());
    EXPECT_EQ(Joy::joyParam, JoyParameters::ResetValue());
    // Depth -150 is where the marker is put when hidden, against -4 while it shows.
    EXPECT_FLOAT_EQ(view.marker.z, -150.0f);
    EXPECT_EQ(view.later.size(), 1u);
}

TEST_F(JoyTest, ATapCloseToTheCreatureStopsItAndHidesTheCursorOnceLifted) {
    StartIn(false);
    Finger(SDL_FINGERDOWN, 1, 5, 5);  // world (0.5, 0.5): within reach
    Step();
    EXPECT_FALSE(Joy::joyParam.move);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 0.0f);
    Finger(SDL_FINGERUP, 1, 5, 5);
    Step();
    // The first step sees the finger lift; the marker is checked after one more.
    Step();
    EXPECT_FLOAT_EQ(view.marker.z, -150.0f);
}

TEST_F(JoyTest, KeysTakeOverFromTheTapCursorAndGiveItBackWhenReleased) {
    StartIn(false);
    Finger(SDL_FINGERDOWN, 1, 300, 0);
    Step();
    Key(true, SDL_SCANCODE_D);
    Step();
    EXPECT_TRUE(ControlSettings::useRealJoy);
    // The finger is never lifted in this test: the key alone makes the stick let go of it.
    EXPECT_EQ(joy.touch, -1);
    EXPECT_FLOAT_EQ(view.marker.z, -150.0f);
    EXPECT_FLOAT_EQ(Joy::joyParam.cos, 1.0f);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 1.0f);
    Key(false, SDL_SCANCODE_D);
    Step();
    EXPECT_FALSE(ControlSettings::useRealJoy);
    // Releasing the key stops the creature; it does not resume the earlier tap.
    EXPECT_FALSE(Joy::joyParam.move);
    EXPECT_FLOAT_EQ(Joy::joyParam.koef, 0.0f);
}

TEST_F(JoyTest, WithATextFieldSelectedThePadAndKeysAreIgnored) {
    StartIn(true);
    view.selection = JoyView::UiSelection::TextField;
    Key(true, SDL_SCANCODE_1);
    Key(true, SDL_SCANCODE_W);
    Step();
    // The whole press and release of key 1 passes while the text field is selected, so no pulse
    // for A may be left over.
    Key(false, SDL_SCANCODE_1);
    Step();
    EXPECT_FALSE(Joy::A);
    EXPECT_FALSE(ControlSettings::useRealJoy);
    view.selection = JoyView::UiSelection::Other;  // a button: deselected, the keys steer
    // W has been held since before the selection changed. No new event is needed for it to steer
    // straight up, with sine 1.
    Step();
    EXPECT_EQ(view.selection, JoyView::UiSelection::None);
    EXPECT_TRUE(ControlSettings::useRealJoy);
    EXPECT_FLOAT_EQ(Joy::joyParam.sin, 1.0f);
}

}  // namespace
}  // namespace MyFramework
