#pragma once
/// A choice of one option from a list: shows the chosen option's text; a click opens the list
/// over everything else on the canvas, a click on an option chooses it, a click beside the list
/// closes it. The look of the list comes from objects the builder makes:
///   - `list`: a full-canvas, invisible object that catches presses beside the list (inactive
///     while closed); while open it is moved to the top of the canvas so nothing covers it;
///   - `listPanel`: inside `list`, placed under the drop-down when it opens;
///   - `listContent`: where the option rows go, one copy of `itemTemplate` (an inactive row with
///     a `Text` and a `DropdownItem`) for each option, stacked downwards.
/// `SetValueWithoutNotify` changes the choice silently. Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace engine::ui {

class Dropdown : public Selectable {
public:
    Ref<Text> caption;
    Ref<Object> list;
    Ref<RectTransform> listPanel;
    Ref<RectTransform> listContent;
    Ref<Object> itemTemplate;
    /// The background colour of the row of the current choice.
    glm::vec4 chosenRowColour{1.0f, 1.0f, 1.0f, 0.12f};

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddListener(Callback<int> listener) { listeners.push_back(std::move(listener)); }

    bool IsOpen() const;
    void Open();
    void Close();
    /// Called by the rows: chooses and closes (index < 0: only closes).
    void Choose(int index);

    void OnPointerClick(const PointerEvent& event) override;
    /// Opens the list; once open, up and down choose among the options.
    void OnSubmitKey() override;
    bool OnMoveKey(glm::ivec2 step) override;
    void OnDisable() override;

private:
    void ShowCaption();
    void BuildRows();

    std::vector<std::string> options;
    int value = 0;
    std::vector<Callback<int>> listeners;
    std::vector<Ref<Object>> rows;
};

/// A row of an open drop-down's list (or, with index -1, the area beside it).
class DropdownItem : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    int index = -1;

    bool TakesPress() const override { return true; }
    void OnPointerClick(const PointerEvent&) override {
        if (Dropdown* dropdown = owner.TryGet()) dropdown->Choose(index);
    }
};

}  // namespace engine::ui
