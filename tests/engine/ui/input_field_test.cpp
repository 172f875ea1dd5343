/*
 * Drives an InputField through real SDL events: pointer clicks for focus, text input, key presses
 * and IME composition. SetUp builds a canvas with one field, its label and a Submitted component
 * that records what the submit listener receives. Type and Key only queue events, and nothing
 * reaches the field until Frame runs, so a test can put several events into one frame. A click on
 * the field has to come first, since typing goes to the focused field.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class Submitted : public Component {
public:
    std::vector<std::string> texts;
    void Take(std::string text) { texts.push_back(std::move(text)); }
};

class InputFieldTest : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object& root = world().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Object& object = world().CreateObject("Field", &root);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.pivot = {0, 0};
        // With anchors and pivot at the lower left, the field covers 100 to 500 across and 100 to
        // 160 up. The tests click (150, 130) to hit it and (900, 600) to miss it.
        rect.anchoredPosition = {100, 100};
        rect.sizeDelta = {400, 60};
        object.AddComponent<Image>();
        Object& label = world().CreateObject("Text", &object);
        label.AddComponent<RectTransform>().Fill();
        Text& text = label.AddComponent<Text>();
        text.wrap = false;
        field = &object.AddComponent<InputField>();
        field->textComponent = text;
        submitted = &object.AddComponent<Submitted>();
        field->AddSubmitListener(Callback<std::string>(Ref<Submitted>(submitted), &Submitted::Take));
        Frame();
    }
    static void Type(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The copy is bounded by SDL's fixed event buffer, so a longer string would be cut short;
        // split it over several calls, as the first test does.
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
        Push(event);
    }
    static void Key(bool down, SDL_Scancode code) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        Push(event);
    }
    // Press and release fall in separate frames, so the field sees the key held for one whole
    // frame.
    void Tap(SDL_Scancode code) {
        Key(true, code);
        Frame();
        Key(false, code);
        Frame();
    }

    InputField* field = nullptr;
    Submitted* submitted = nullptr;
};

TEST_F(InputFieldTest, TypingEditingSelectingAndSubmittingThroughSdlEvents) {
    Click(150, 130);
    ASSERT_TRUE(field->IsFocused());
    // Both events are queued before a single Frame, so the field must append them in order within
    // one update.
    Type("Pond ");
    Type("пруд 池塘");
    Frame();
    EXPECT_EQ(field->GetText(), "Pond пруд 池塘");
    EXPECT_EQ(field->textComponent->GetText(), "Pond пруд 池塘");

    // One backspace removes a whole character, though this one takes three bytes in UTF-8.
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(field->GetText(), "Pond пруд 池");
    // Shift+Left twice selects the last two characters; typing replaces them.
    Key(true, SDL_SCANCODE_LSHIFT);
    Tap(SDL_SCANCODE_LEFT);
    Tap(SDL_SCANCODE_LEFT);
    Key(false, SDL_SCANCODE_LSHIFT);
    // Positions count characters, not bytes: "Pond " is 5 and "пруд" is 4, so the selection starts
    // at 9 and ends at 11, the end of the text.
    EXPECT_EQ(field->Selection(), (std::pair<int, int>(9, 11)));
    Type("!");
    Frame();
    EXPECT_EQ(field->GetText(), "Pond пруд!");
    EXPECT_GT(field->CaretOffset(10), field->CaretOffset(4));

    // The IME's text being composed shows at the caret, but is not the field's text yet.
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "한", sizeof(editing.edit.text));
    Push(editing);
    Frame();
    EXPECT_EQ(field->textComponent->GetText(), "Pond пруд!한");
    EXPECT_EQ(field->GetText(), "Pond пруд!");
    // An editing event with empty text ends the composition, so that Return below submits only the
    // typed text.
    editing.edit.text[0] = '\0';
    Push(editing);
    Frame();

    Tap(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(field->IsFocused());
    ASSERT_EQ(submitted->texts.size(), 1u);
    EXPECT_EQ(submitted->texts[0], "Pond пруд!");
    // Unfocused, typing goes nowhere.
    Type("x");
    Frame();
    EXPECT_EQ(field->GetText(), "Pond пруд!");
}

TEST_F(InputFieldTest, TheLimitHoldsControlCharactersAreDroppedAndAPressOutsideEndsTheFocus) {
    field->characterLimit = 5;
    // The newline is dropped before the limit counts: "abc\ndefgh" becomes "abcdefgh" and is then
    // cut to five. Had it used up a place, the result would be "abcd".
    field->SetTextWithoutNotify("abc\ndefgh");
    EXPECT_EQ(field->GetText(), "abcde");
    Click(150, 130);
    Type("xyz");
    Frame();
    EXPECT_EQ(field->GetText(), "abcde");
    Click(900, 600);
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace engine::ui
