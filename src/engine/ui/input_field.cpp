/*
 * Edits one line of text by feeding keys, typed characters and pointer positions to stb_textedit,
 * which changes the Editor's code points through the small Editor functions below. One field at a
 * time holds the focus, and only that field reads the keyboard, once a frame. Before keys are
 * passed on, the character limit and the font settings are copied into the Editor, since the
 * callbacks see nothing else. After an edit the text is shown again, and listeners are called only
 * if it really changed. InputCaret draws the caret or the selection from the same measured
 * positions that clicks are matched against.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input_system.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_fonts.h"

#include <cmath>
#include <string>

// stb_textedit.h is included twice: here for its state type, which Editor holds, and further down
// for its functions, which need Editor to be complete. The character and position types shape that
// state, so they must be set before this first include.
#define STB_TEXTEDIT_CHARTYPE char32_t
#define STB_TEXTEDIT_POSITIONTYPE int
#include <stb_textedit.h>

namespace engine::ui {

/// The text being edited, in code points, with stb_textedit's state and what it needs to measure.
struct InputField::Editor {
    std::u32string text;
    // Text an input method is still composing. It is shown at the caret but is not part of text,
    // so GetText and the listeners do not see it.
    std::u32string composing;
    STB_TexteditState state{};
    // In code points; 0 or less means no limit.
    int limit = 0;
    float fontSize = 24.0f;
    bool bold = false;
    // One entry more than there are characters: widths of 10 and 12 give 0, 10, 22. An empty text
    // has the single entry 0.
    mutable std::vector<float> positions;  // caret x before each character and after the last
    // Must be cleared whenever text changes, or positions would no longer match its length and the
    // index lookups could run past the end.
    mutable bool measured = false;

    float Width(const std::u32string& part) const;
    const std::vector<float>& Positions() const;
};

}  // namespace engine::ui

#define STB_TEXTEDIT_STRING engine::ui::InputField::Editor

namespace engine::ui {
namespace {

constexpr double kBlinkPeriod = 1.0;  // seconds: caret shown for the first 60 %

// The one focus shared by all fields. It is a Ref, read through TryGet, and is empty when nothing
// is being edited.
Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

std::u32string Decode(std::string_view utf8) {
    std::vector<char32_t> points = DecodeUtf8(utf8);
    std::u32string out;
    // Pasted or set text is filtered here as well as typed text: "a", newline, "b" becomes "ab".
    for (char32_t c : points)
        if (c >= 0x20 && c != 0x7F) out += c;  // one line: no control characters
    return out;
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(c, out);
    return out;
}

}  // namespace

float InputField::Editor::Width(const std::u32string& part) const {
    TextSettings settings;
    settings.style.size = fontSize;
    settings.style.bold = bold;
    // A closing mark keeps trailing spaces measured; its own width is taken off by the caller.
    return LayoutText(Encode(part + U"|"), settings, UiFonts::Stack(), UiFonts::Atlas()).width;
}

const std::vector<float>& InputField::Editor::Positions() const {
    if (measured) return positions;
    positions.assign(text.size() + 1, 0.0f);
    // The width of the closing mark alone, taken off each prefix below.
    float mark = Width(U"");
    // Measures whole prefixes instead of adding up single characters, so the caret follows the
    // text as it is laid out together. Each character costs one layout, which is why the result is
    // kept.
    for (std::size_t i = 1; i <= text.size(); ++i) positions[i] = Width(text.substr(0, i)) - mark;
    measured = true;
    return positions;
}

}  // namespace engine::ui

// What stb_textedit asks of the text, and the keys it is given (above every code point).
namespace {
// A bit of its own, ORed onto a key; stb_textedit treats the combination as the same movement
// extending the selection.
constexpr int kShift = 1 << 20;
constexpr int kKeyLeft = 1 << 16, kKeyRight = kKeyLeft + 1, kKeyUp = kKeyLeft + 2, kKeyDown = kKeyLeft + 3;
constexpr int kKeyHome = kKeyLeft + 4, kKeyEnd = kKeyLeft + 5, kKeyDelete = kKeyLeft + 6, kKeyBackspace = kKeyLeft + 7;
constexpr int kKeyUndo = kKeyLeft + 8, kKeyRedo = kKeyLeft + 9, kKeyTextStart = kKeyLeft + 10, kKeyTextEnd = kKeyLeft + 11;
constexpr int kKeyWordLeft = kKeyLeft + 12, kKeyWordRight = kKeyLeft + 13;

using Editor = engine::ui::InputField::Editor;
int EditorLength(const Editor* e) { return int(e->text.size()); }
// Describes everything from start to the end as a single row, since the field never wraps. That
// row is what stb_textedit searches to turn a click into a character index.
void EditorLayoutRow(StbTexteditRow* row, Editor* e, int start) {
    const auto& positions = e->Positions();
    row->x0 = 0.0f;
    row->x1 = positions.back() - positions[std::size_t(start)];
    row->baseline_y_delta = e->fontSize * 1.3f;
    row->ymin = 0.0f;
    row->ymax = e->fontSize * 1.3f;
    row->num_chars = int(e->text.size()) - start;
}
// The distance between neighbouring caret positions, so clicks and the drawn caret agree.
float EditorCharWidth(Editor* e, int start, int i) {
    const auto& positions = e->Positions();
    const int at = start + i;
    return positions[std::size_t(at) + 1] - positions[std::size_t(at)];
}
void EditorDelete(Editor* e, int at, int count) {
    e->text.erase(std::size_t(at), std::size_t(count));
    e->measured = false;
}
// Refuses an insertion that would pass the limit as a whole and returns 0 to tell stb_textedit
// that nothing went in. With limit 5 and 4 characters, one more fits and two are refused.
int EditorInsert(Editor* e, int at, const char32_t* text, int count) {
    if (e->limit > 0 && int(e->text.size()) + count > e->limit) return 0;
    e->text.insert(std::size_t(at), text, std::size_t(count));
    e->measured = false;
    return 1;
}
}  // namespace

// These macros are the interface the implementation include below is compiled against, so they
// must stand before it.
#define STB_TEXTEDIT_STRINGLEN(obj) EditorLength(obj)
#define STB_TEXTEDIT_LAYOUTROW(r, obj, n) EditorLayoutRow(r, obj, n)
#define STB_TEXTEDIT_GETWIDTH(obj, n, i) EditorCharWidth(obj, n, i)
#define STB_TEXTEDIT_KEYTOTEXT(k) ((k) < (1 << 16) ? int(k) : -1)
#define STB_TEXTEDIT_GETCHAR(obj, i) ((obj)->text[std::size_t(i)])
#define STB_TEXTEDIT_NEWLINE U'\n'
#define STB_TEXTEDIT_DELETECHARS(obj, i, n) EditorDelete(obj, i, n)
#define STB_TEXTEDIT_INSERTCHARS(obj, i, c, n) EditorInsert(obj, i, c, n)
#define STB_TEXTEDIT_IS_SPACE(c) ((c) == U' ')
#define STB_TEXTEDIT_K_SHIFT kShift
#define STB_TEXTEDIT_K_LEFT kKeyLeft
#define STB_TEXTEDIT_K_RIGHT kKeyRight
#define STB_TEXTEDIT_K_UP kKeyUp
#define STB_TEXTEDIT_K_DOWN kKeyDown
#define STB_TEXTEDIT_K_PGUP (kKeyLeft + 14)
#define STB_TEXTEDIT_K_PGDOWN (kKeyLeft + 15)
#define STB_TEXTEDIT_K_LINESTART kKeyHome
#define STB_TEXTEDIT_K_LINEEND kKeyEnd
#define STB_TEXTEDIT_K_TEXTSTART kKeyTextStart
#define STB_TEXTEDIT_K_TEXTEND kKeyTextEnd
#define STB_TEXTEDIT_K_DELETE kKeyDelete
#define STB_TEXTEDIT_K_BACKSPACE kKeyBackspace
#define STB_TEXTEDIT_K_UNDO kKeyUndo
#define STB_TEXTEDIT_K_REDO kKeyRedo
#define STB_TEXTEDIT_K_WORDLEFT kKeyWordLeft
#define STB_TEXTEDIT_K_WORDRIGHT kKeyWordRight
#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb_textedit.h>

namespace engine::ui {

InputField::InputField() : editor(std::make_unique<Editor>()) {
    pressedScale = 1.0f;
    // The 1 selects single-line mode.
    stb_textedit_initialize_state(&editor->state, 1);
}

// The copy gets an Editor of its own, with the same text but the caret at the start, no selection
// and no undo history. Listeners are copied, so they hear from both fields.
InputField::InputField(const InputField& other)
    : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder),
      characterLimit(other.characterLimit), editor(std::make_unique<Editor>()), valueListeners(other.valueListeners),
      submitListeners(other.submitListeners) {
    stb_textedit_initialize_state(&editor->state, 1);
    editor->text = other.editor->text;
}

InputField::~InputField() = default;

std::string InputField::GetText() const { return Encode(editor->text); }

// Listeners hear only a real change: with a limit of 3 and "abc" in place, setting "abcd" is cut
// to "abc" and stays silent.
void InputField::SetText(std::string_view utf8) {
    std::string before = GetText();
    SetTextWithoutNotify(utf8);
    if (GetText() != before) Changed(true);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
    std::u32string text = Decode(utf8);
    // Cuts by code points and not bytes, so no character is split in its UTF-8 form.
    if (characterLimit > 0 && int(text.size()) > characterLimit) text.resize(std::size_t(characterLimit));
    editor->text = std::move(text);
    editor->measured = false;
    // Old selection and undo entries refer to positions in the replaced text, so the state starts
    // afresh, with the caret at the end.
    stb_textedit_initialize_state(&editor->state, 1);
    editor->state.cursor = int(editor->text.size());
    ShowText();
}

bool InputField::IsFocused() const { return FocusedField().TryGet() == this; }
Ref<InputField> InputField::Focused() { return FocusedField(); }

void InputField::Focus() {
    if (IsFocused() || !Interactable()) return;
    // The other field must blur before the focus moves: Blur does nothing for a field without
    // focus, and it switches text input off, which has to happen before it is switched on here.
    if (InputField* other = FocusedField().TryGet()) other->Blur();
    FocusedField() = Ref<InputField>(this);
    if (InputSystem* input = InputSystem::Current()) input->SetTextInput(true);
    ShowText();
}

void InputField::Blur() {
    if (!IsFocused()) return;
    FocusedField().Reset();
    // Unfinished composition is dropped, not added to the text.
    editor->composing.clear();
    if (InputSystem* input = InputSystem::Current()) input->SetTextInput(false);
    ShowText();
}

void InputField::Type(std::string_view utf8) {
    std::u32string typed = Decode(utf8);
    if (typed.empty()) return;
    editor->limit = characterLimit;
    std::string before = GetText();
    // Goes in one character at a time, so text longer than the remaining room fills the field up
    // to the limit instead of being refused whole.
    for (char32_t c : typed) stb_textedit_key(editor.get(), &editor->state, int(c));
    if (GetText() != before) Changed(true);
    else ShowText();
}

int InputField::Caret() const { return editor->state.cursor; }

// stb_textedit leaves the start after the end when selecting backwards; the pair is put in rising
// order, and equal values mean no selection.
std::pair<int, int> InputField::Selection() const {
    int a = editor->state.select_start, b = editor->state.select_end;
    return a <= b ? std::pair(a, b) : std::pair(b, a);
}

float InputField::CaretOffset(int index) const {
    if (Text* text = textComponent.TryGet()) {
        editor->fontSize = text->fontSize;
        editor->bold = text->bold;
    }
    const auto& positions = editor->Positions();
    // Clamped, so an index past the end gives the position after the last character.
    return positions[std::size_t(std::clamp(index, 0, int(positions.size()) - 1))];
}

// Canvas x measured from the left edge of the text widget, the origin the caret positions use; 0
// when there is no text widget.
float InputField::LocalX(const PointerEvent& event) const {
    Text* text = textComponent.TryGet();
    if (text == nullptr) return 0.0f;
    auto rect = text->GetObject().GetComponent<RectTransform>();
    return rect ? event.position.x - rect->CanvasRect().min.x : 0.0f;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Interactable()) return;
    Focus();
    CaretOffset(0);  // measure in the text's current size
    // Puts the caret at the nearest character and clears the selection; a following drag extends
    // from there. The y of 0 does not matter with a single row.
    stb_textedit_click(editor.get(), &editor->state, LocalX(event), 0.0f);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) stb_textedit_drag(editor.get(), &editor->state, LocalX(event), 0.0f);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    InputSystem* system = InputSystem::Current();
    if (system == nullptr) return;
    const InputState& input = system->State();
    // A press anywhere outside the field ends the editing.
    bool pressed = input.MouseDown(MouseButton::Left);
    // A touch that began this frame replaces the mouse position; with several, the last one
    // counts.
    glm::vec2 where = input.MousePosition();
    for (const Touch& touch : input.Touches())
        if (touch.beganThisFrame) pressed = true, where = touch.position;
    if (pressed) {
        auto hit = PointerRouter::HitTest(where);
        bool inside = false;
        // The hit may be a child such as the text, so its parents are climbed until this field or
        // the root is reached. A press that hits nothing counts as outside.
        for (Object* o = hit ? &hit->graphic->GetObject() : nullptr; o != nullptr && !inside; o = o->Parent())
            inside = o == &GetObject();
        if (!inside) {
            Blur();
            return;
        }
    }
    ReadKeyboard();
}

void InputField::ReadKeyboard() {
    const InputState& input = InputSystem::Current()->State();
    // Compared at the end, so several keys in one frame cause at most one call to the value
    // listeners.
    std::string before = GetText();
    editor->limit = characterLimit;
    CaretOffset(0);
    bool shift = input.KeyHeld(KeyFromName("leftshift")) || input.KeyHeld(KeyFromName("rightshift"));
    bool control = input.KeyHeld(KeyFromName("leftcontrol")) || input.KeyHeld(KeyFromName("rightcontrol"));
    int modifier = shift ? kShift : 0;
    const std::pair<const char*, int> keys[] = {{"left", kKeyLeft}, {"right", kKeyRight}, {"home", kKeyHome},
                                                {"end", kKeyEnd}, {"delete", kKeyDelete}, {"backspace", kKeyBackspace}};
    for (const auto& [name, key] : keys)
        if (input.KeyDown(KeyFromName(name))) stb_textedit_key(editor.get(), &editor->state, key | modifier);
    if (control && input.KeyDown(KeyFromName("a"))) {
        // Select all, with the caret placed at the end of the selection.
        editor->state.select_start = 0;
        editor->state.select_end = editor->state.cursor = int(editor->text.size());
    }
    if (control && input.KeyDown(KeyFromName("z"))) stb_textedit_key(editor.get(), &editor->state, kKeyUndo);
    if (control && input.KeyDown(KeyFromName("y"))) stb_textedit_key(editor.get(), &editor->state, kKeyRedo);
    for (char32_t c : Decode(input.TextTyped())) stb_textedit_key(editor.get(), &editor->state, int(c));
    // Replaced every frame, so it empties by itself once the input method commits or cancels.
    editor->composing = Decode(input.TextComposing());
    if (GetText() != before) Changed(true);
    else ShowText();
    if (input.KeyDown(KeyFromName("return")) || input.KeyDown(KeyFromName("kpenter"))) {
        // Listeners and text are taken before Blur, and the calls come last, so a submit listener
        // finds the field already unfocused and may focus it again. Value listeners have heard the
        // final text by then.
        std::vector<Callback<std::string>> calls = submitListeners;
        std::string text = GetText();
        Blur();
        for (const auto& call : calls) call(text);
    } else if (input.KeyDown(KeyFromName("escape"))) {
        Blur();
    }
}

void InputField::Changed(bool notify) {
    ShowText();
    if (!notify) return;
    // Copied so that a callback may change the listeners while they are being called.
    std::vector<Callback<std::string>> calls = valueListeners;
    std::string text = GetText();
    for (const auto& call : calls) call(text);
}

void InputField::ShowText() {
    std::u32string shown = editor->text;
    // With "ac", the caret at 1 and "b" being composed, the field shows "abc" while the text
    // remains "ac".
    if (!editor->composing.empty()) shown.insert(std::size_t(std::clamp(editor->state.cursor, 0, int(shown.size()))), editor->composing);
    if (Text* text = textComponent.TryGet()) text->SetText(Encode(shown));
    // The hint also hides during composition, as shown then has characters although the text may
    // be empty.
    if (Text* hint = placeholder.TryGet()) hint->SetEnabled(shown.empty());
}

void InputCaret::Populate(UiDrawContext& context, const UiRect& rect) {
    InputField* owner = field.TryGet();
    if (owner == nullptr || !owner->IsFocused()) return;
    auto [from, to] = owner->Selection();
    // The bar takes 70 % of the height, centred: in a rectangle 40 high it is 28 high and starts 6
    // above the bottom.
    float height = rect.size.y * 0.7f;
    float bottom = rect.min.y + (rect.size.y - height) * 0.5f;
    // A selection is drawn in place of the caret and does not blink.
    if (from != to) {
        float x0 = rect.min.x + owner->CaretOffset(from), x1 = rect.min.x + owner->CaretOffset(to);
        context.quads.AddRect(nullptr, {{x0, bottom}, {x1 - x0, height}}, {0, 0, 1, 1}, selectionColour * Tint());
        return;
    }
    // Without a runtime the time stays 0, which falls in the visible part of the blink, so the
    // caret is drawn steadily.
    double time = Runtime::Exists() ? Runtime::Current().Time().UnscaledTime() : 0.0;
    if (std::fmod(time, kBlinkPeriod) > kBlinkPeriod * 0.6) return;
    // Offsets start at the text's left edge, so this rect has to share that edge for the caret to
    // fall between the right characters.
    float x = rect.min.x + owner->CaretOffset(owner->Caret());
    context.quads.AddRect(nullptr, {{x - width * 0.5f, bottom}, {width, height}}, {0, 0, 1, 1}, DrawnColour());
}

}  // namespace engine::ui
