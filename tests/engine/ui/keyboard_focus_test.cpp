/*
 * Exercises keyboard control of the UI: Tab order, arrow movement, Enter, Space and Escape, and
 * the frame drawn round the focused widget. The fixture places named widgets at exact screen
 * positions, sends SDL key events, and compares the name of the focused widget or the log kept by
 * Presses. KeyboardFocus is reached through static calls, so SetUp clears it before building the
 * canvas. Key only queues an event and Tap runs a frame for each half; tests use Key where a state
 * must be read while the key is still down.
 */
#include "engine/ui/keyboard_focus.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace engine::ui {
namespace {

/// Writes down which button was pressed, and the steps a ring was turned by.
class Presses : public Component {
public:
    std::vector<std::string> names;
    std::vector<glm::ivec2> turns;
    void Ok() { names.push_back("Ok"); }
    void Back() { names.push_back("Back"); }
    void Play() { names.push_back("Play"); }
    void Turn(glm::ivec2 step) { turns.push_back(step); }
};

class KeyboardFocusTest : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The focus is not owned by the fixture, so one left by an earlier test must be dropped
        // here.
        KeyboardFocus::Clear();
        canvas = &MakeCanvas("Canvas", 0);
        presses = &world().CreateObject("Presses").AddComponent<Presses>();
    }

    Object& MakeCanvas(const char* name, int sortOrder) {
        Object& root = world().CreateObject(name);
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>().sortOrder = sortOrder;
        return root;
    }
    /// A widget of `size` centred at (x, y) in canvas units (the screen is the reference size).
    Object& Box(Object& parent, const char* name, float x, float y, glm::vec2 size = {160, 50}) {
        // The pivot stays at its centred default, which is why (x, y) is the centre. It counts
        // from the parent's lower-left corner, so it equals a screen position only under a canvas
        // or a parent that fills the screen.
        Object& object = world().CreateObject(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = size;
        object.AddComponent<Image>();
        return object;
    }
    Button& MakeButton(Object& parent, const char* name, float x, float y) {
        Button& button = Box(parent, name, x, y).AddComponent<Button>();
        // The listener records "Ok" whatever the button's name. Tests that must tell buttons apart
        // remove it and add another.
        button.AddListener(Callback<>(Ref<Presses>(presses), &Presses::Ok));
        return button;
    }

    static void Key(const char* name, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Key names resolve through the engine's own KeyFromName, whose result is used directly as
        // an SDL scancode.
        event.key.keysym.scancode = static_cast<SDL_Scancode>(KeyFromName(name));
        Push(event);
    }
    /// A key pressed and released, a frame each.
    void Tap(const char* name) {
        Key(name, true);
        Frame();
        Key(name, false);
        Frame();
    }
    void ShiftTab() {
        // No frame runs between this and Tab's press, so both arrive in the same update, and shift
        // is released only after Tab is.
        Key("leftshift", true);
        Tap("tab");
        Key("leftshift", false);
        Frame();
    }
    std::string FocusedName() const {
        Ref<Selectable> focused = KeyboardFocus::Focused();
        // An empty name stands for no focus.
        return focused ? focused->GetObject().Name() : "";
    }

    Object* canvas = nullptr;
    Presses* presses = nullptr;
};

TEST_F(KeyboardFocusTest, TabWalksTheScreenInReadingOrderAndArrowsGoToTheNearestNeighbour) {
    // Two rows, made out of order: A B C on top, D E below; E is a little lower than D.
    MakeButton(*canvas, "E", 600, 290);
    MakeButton(*canvas, "C", 900, 500);
    MakeButton(*canvas, "A", 300, 505);
    MakeButton(*canvas, "D", 300, 300);
    MakeButton(*canvas, "B", 600, 495);
    MakeButton(*canvas, "SlidOut", 1500, 500);  // a panel slid past the right edge: no pointer reaches it
    Frame();
    std::vector<std::string> order;
    // Six taps over five reachable buttons show the wrap back to A. The heights 505, 495 and 500
    // must count as one row: sorting strictly by height would give A, C, B.
    for (int i = 0; i < 6; ++i) {
        Tap("tab");
        order.push_back(FocusedName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
    ShiftTab();
    EXPECT_EQ(FocusedName(), "E");
    // Key is used instead of Tap because ArrowsTaken is checked while the arrow is still held.
    Key("up", true);
    Frame();
    EXPECT_EQ(FocusedName(), "B");
    EXPECT_TRUE(KeyboardFocus::ArrowsTaken());
    Key("up", false);
    Frame();
    Tap("right");
    EXPECT_EQ(FocusedName(), "C");
    Tap("right");
    EXPECT_EQ(FocusedName(), "C") << "nothing further right: the focus stays";
    // From C two steps left reach A, and the one below A is D at the same x.
    Tap("left");
    Tap("left");
    Tap("down");
    EXPECT_EQ(FocusedName(), "D");
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressArrowsMoveSlidersAndRingsAndTheFrameShows) {
    MakeButton(*canvas, "Play", 300, 600);
    Toggle& toggle = Box(*canvas, "Mutations", 300, 450).AddComponent<Toggle>();
    Slider& slider = Box(*canvas, "Size", 300, 300, {300, 40}).AddComponent<Slider>();
    // The range of 255 gives a step of 255 / 20 = 12.75. From 100 that makes 112.75, rounded to
    // 113; two steps back give 100 and then 87.
    slider.minValue = 0;
    slider.maxValue = 255;
    slider.wholeNumbers = true;
    slider.SetValueWithoutNotify(100);
    Button& ring = MakeButton(*canvas, "Ring", 300, 150);
    // With this callback set, arrows are handed to the button as steps and no longer move the
    // focus.
    ring.onMoveKey = Callback<glm::ivec2>(Ref<Presses>(presses), &Presses::Turn);
    Frame();

    Tap("tab");
    Tap("return");
    EXPECT_EQ(presses->names, std::vector<std::string>{"Ok"});
    Tap("down");
    ASSERT_EQ(FocusedName(), "Mutations");
    Tap("space");
    EXPECT_TRUE(toggle.IsOn());
    Tap("down");
    ASSERT_EQ(FocusedName(), "Size");
    Tap("right");
    EXPECT_EQ(slider.Value(), 113.0f) << "a twentieth of the range, whole";
    Tap("left");
    Tap("left");
    EXPECT_EQ(slider.Value(), 87.0f);
    Tap("down");
    ASSERT_EQ(FocusedName(), "Ring") << "up and down leave a slider";
    Tap("left");
    Tap("down");
    EXPECT_EQ(FocusedName(), "Ring") << "a ring keeps every arrow";
    // Steps point the way the screen does, y up, so down is (0, -1).
    EXPECT_EQ(presses->turns, (std::vector<glm::ivec2>{{-1, 0}, {0, -1}}));

    // The frame: four strips round the focused widget, drawn on its canvas after everything else.
    auto& drawn = *canvas->GetComponent<Canvas>();
    // Quads are rebuilt by Refresh, so the count with the frame has to be taken before the focus
    // is cleared and compared after a second Refresh.
    drawn.Refresh();
    const std::size_t withFrame = drawn.Quads().QuadCount();
    KeyboardFocus::Clear();
    drawn.Refresh();
    EXPECT_EQ(drawn.Quads().QuadCount() + 4, withFrame);

    // A press with the pointer hides the frame; arrows then belong to the game again.
    Tap("tab");
    // The point lies on no widget, so the focus is lost through the press itself and not by moving
    // to another widget.
    Click(900, 100);
    EXPECT_FALSE(KeyboardFocus::Focused());
    Key("left", true);
    Frame();
    EXPECT_FALSE(KeyboardFocus::ArrowsTaken());
}

TEST_F(KeyboardFocusTest, AnOpenBoxKeepsTheKeysAndEscapeTakesItsWayBack) {
    MakeButton(*canvas, "Behind", 640, 360);
    Button& menuBack = MakeButton(*canvas, "MenuBack", 100, 50);
    // A button marked cancel is the one Escape presses. Both the screen and the box have one, so
    // the recorded names show which was chosen.
    menuBack.cancel = true;
    menuBack.RemoveAllListeners();
    menuBack.AddListener(Callback<>(Ref<Presses>(presses), &Presses::Play));
    // The box: a full-screen backdrop over the screen, with two buttons.
    Object& box = MakeCanvas("Box", 10);
    Box(box, "Backdrop", 640, 360, {1280, 720});
    MakeButton(box, "Yes", 540, 300);
    Button& back = MakeButton(box, "No", 740, 300);
    back.cancel = true;
    back.RemoveAllListeners();
    back.AddListener(Callback<>(Ref<Presses>(presses), &Presses::Back));
    Frame();

    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Tap("tab");
        seen.push_back(FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Yes", "No", "Yes"})) << "covered widgets take no focus";
    // Escape is held while EscapeTaken is read, and only "Back" may be recorded: one press must
    // not also reach the button underneath.
    Key("escape", true);
    Frame();
    EXPECT_EQ(presses->names, std::vector<std::string>{"Back"});
    EXPECT_TRUE(KeyboardFocus::EscapeTaken()) << "the menu's own Escape stays out of it";
    Key("escape", false);
    Frame();
    // With the box inactive nothing covers the first canvas, so the next Escape finds MenuBack.
    box.SetActive(false);
    Frame();
    Tap("escape");
    EXPECT_EQ(presses->names, (std::vector<std::string>{"Back", "Play"})) << "then the screen's own way back";
}

TEST_F(KeyboardFocusTest, ADropdownOpensWithEnterChoosesWithArrowsAndClosesWithEscape) {
    Object& field = Box(*canvas, "Step", 640, 500, {200, 50});
    Dropdown& dropdown = field.AddComponent<Dropdown>();
    Object& list = Box(*canvas, "List", 640, 360, {1280, 720});
    Object& panel = Box(list, "Panel", 0, 0, {200, 120});
    dropdown.list = list.SelfRef();
    dropdown.listPanel = panel.GetComponent<RectTransform>();
    // The list starts closed. Active, it would cover the full screen and the field with it.
    list.SetActive(false);
    dropdown.SetOptions({"1", "10", "max"});
    Frame();
    Tap("tab");
    ASSERT_EQ(FocusedName(), "Step");
    Tap("return");
    ASSERT_TRUE(dropdown.IsOpen());
    // Three steps down against three options, indexed 0 to 2, show that the choice stops at the
    // end and does not wrap. The value changes with each arrow, before the list closes.
    Tap("down");
    Tap("down");
    Tap("down");
    EXPECT_EQ(dropdown.Value(), 2) << "held at the last option";
    Tap("up");
    EXPECT_EQ(dropdown.Value(), 1);
    Tap("escape");
    EXPECT_FALSE(dropdown.IsOpen());
    // Closing the list hands no focus away, so the keyboard user carries on from the same field.
    EXPECT_EQ(FocusedName(), "Step");
}

}  // namespace
}  // namespace engine::ui
