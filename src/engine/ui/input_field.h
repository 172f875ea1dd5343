#pragma once
/// A one-line text field: a press focuses it and places the caret, a drag selects, and while
/// focused it takes typed text from SDL's text input (the IME's text being composed shows at the
/// caret until it is committed) and the editing keys: arrows and Home/End (with Shift to
/// select), Backspace, Delete, Ctrl+A, Ctrl+Z / Ctrl+Y, Return to submit, Escape to leave. Editing
/// itself is stb_textedit's. A press anywhere else ends the focus. The text shows in
/// `textComponent` (left-aligned, unwrapped); `placeholder` shows while it is empty; an
/// `InputCaret` graphic draws the caret and the selection. `SetTextWithoutNotify` changes it
/// silently. One field has the focus at a time. Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    /// At most this many characters (0: no limit).
    int characterLimit = 0;

    InputField();
    InputField(const InputField& other);
    ~InputField() override;

    std::string GetText() const;
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);
    void AddValueListener(Callback<std::string> listener) { valueListeners.push_back(std::move(listener)); }
    void AddSubmitListener(Callback<std::string> listener) { submitListeners.push_back(std::move(listener)); }

    bool IsFocused() const;
    void Focus();
    void Blur();
    static Ref<InputField> Focused();

    /// Types text at the caret as the keyboard would (replacing the selection).
    void Type(std::string_view utf8);
    /// Caret and selection, in characters (the selection's ends sorted).
    int Caret() const;
    std::pair<int, int> Selection() const;
    /// Canvas units from the text's left edge to before character `index`.
    float CaretOffset(int index) const;

    bool TakesDrag() const override { return Interactable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSubmitKey() override { Focus(); }
    void OnFrame() override;
    void OnDisable() override;

    struct Editor;

private:
    float LocalX(const PointerEvent& event) const;
    void ReadKeyboard();
    void Changed(bool notify);
    void ShowText();

    std::unique_ptr<Editor> editor;
    std::vector<Callback<std::string>> valueListeners;
    std::vector<Callback<std::string>> submitListeners;
};

/// Draws an input field's selection and its blinking caret, inside the field's text rectangle.
class InputCaret : public Graphic {
public:
    Ref<InputField> field;
    glm::vec4 selectionColour{0.36f, 0.84f, 0.86f, 0.45f};
    float width = 2.0f;  ///< canvas units

    InputCaret() { raycastTarget = false; }
    void Populate(UiDrawContext& context, const UiRect& rect) override;
};

}  // namespace engine::ui
