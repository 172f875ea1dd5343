/*
 * Keeps a chosen index into a list of options, shows that option as the caption, and builds and
 * removes the row objects of the open list. Opening moves the list to the top of the canvas,
 * builds the rows and only then places the panel, whose height comes from the rows. A click on a
 * row comes back through Choose, which closes the list before the value changes and the listeners
 * are called.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kListGap = 4.0f;  // canvas units between the drop-down and its list

}  // namespace

// Keeps the index of the choice, not its text: with value 4, three new options leave value 2.
// Listeners are not called, even when the index moves.
void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    ShowCaption();
    if (IsOpen()) BuildRows();
}

void Dropdown::SetValue(int index) {
    int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) gives 2 again and calls
    // nobody.
    if (value == before) return;
    // A copy, so that a listener may call AddListener without upsetting this loop.
    std::vector<Callback<int>> calls = listeners;
    for (const Callback<int>& call : calls) call(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (options.empty()) return;
    value = std::clamp(index, 0, int(options.size()) - 1);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Text* text = caption.TryGet()) text->SetText(options.empty() ? std::string() : options[std::size_t(value)]);
}

bool Dropdown::IsOpen() const { return list && list->ActiveSelf(); }

void Dropdown::Open() {
    if (IsOpen() || !list || !listPanel || !Interactable()) return;
    auto canvas = GetObject().GetComponentInParent<Canvas>();
    auto own = GetObject().GetComponent<RectTransform>();
    if (!canvas || !own) return;
    canvas->Refresh();  // place the list by the layout of this moment
    // On top of the canvas, covering it, so that nothing is drawn over the list.
    list->SetParent(&canvas->GetObject(), false);
    if (auto blocker = list->GetComponent<RectTransform>()) blocker->Fill();
    list->SetActive(true);
    // Must come before the placing: BuildRows sets the panel height that is read below.
    BuildRows();
    // Under the drop-down, as wide as it; above it when there is no room below.
    UiRect at = own->CanvasRect();
    RectTransform& panel = *listPanel;
    // Anchored to its parent's lower left with the pivot at its own top left, so anchoredPosition
    // is where the panel's top-left corner goes.
    panel.SetAnchors({0, 0}, {0, 0});
    panel.pivot = {0.0f, 1.0f};
    float height = panel.sizeDelta.y;
    // With the drop-down's bottom at 100, a panel 80 high fits (100 - 4 - 80 = 16); one 128 high
    // gives -32 and goes above.
    bool below = at.min.y - kListGap - height >= 0.0f;
    panel.anchoredPosition = below ? glm::vec2(at.min.x, at.min.y - kListGap) : glm::vec2(at.min.x, at.Max().y + kListGap + height);
    panel.sizeDelta.x = at.size.x;
}

void Dropdown::BuildRows() {
    for (const Ref<Object>& row : rows)
        if (row) DestroyImmediate(*row);
    rows.clear();
    if (!itemTemplate || !listContent) return;
    auto templateRect = itemTemplate->GetComponent<RectTransform>();
    float rowHeight = templateRect ? templateRect->sizeDelta.y : 40.0f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& row = Instantiate(*itemTemplate, &listContent->GetObject());
        row.SetName("Option " + std::to_string(i));
        if (auto rect = row.GetComponent<RectTransform>()) {
            rect->SetAnchors({0, 1}, {1, 1});
            rect->pivot = {0.5f, 1.0f};
            // Anchors and pivot are at the top, so with rows 40 high, row 2 sits at -80.
            rect->anchoredPosition = {0.0f, -rowHeight * float(i)};
            rect->sizeDelta.x = 0.0f;
        }
        if (auto item = row.GetComponent<DropdownItem>()) {
            item->owner = Ref<Dropdown>(this);
            item->index = int(i);
        }
        if (auto label = row.GetComponentInChildren<Text>(true)) label->SetText(options[i]);
        if (auto background = row.GetComponent<Graphic>(); background && int(i) == value) background->colour = chosenRowColour;
        row.SetActive(true);
        rows.emplace_back(row);
    }
    // The content and the panel hold every row (a long list belongs in a scroll view).
    listContent->sizeDelta.y = rowHeight * float(options.size());
    if (RectTransform* panel = listPanel.TryGet()) panel->sizeDelta.y = rowHeight * float(options.size()) + 2.0f * kListGap;
}

void Dropdown::Close() {
    if (!list) return;
    // A row's own click handler can lead here through Choose, hence Destroy and not the
    // DestroyImmediate of BuildRows.
    for (const Ref<Object>& row : rows)
        if (row) Destroy(*row);
    rows.clear();
    list->SetActive(false);
    if (!GetObject().BeingDestroyed()) list->SetParent(&GetObject(), false);
}

void Dropdown::Choose(int index) {
    // Closing first lets a listener reopen the list or call SetOptions without meeting half-closed
    // rows.
    Close();
    if (index >= 0) SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) Close();
    else Open();
}

void Dropdown::OnSubmitKey() {
    if (!Interactable()) return;
    if (IsOpen()) Close();
    else Open();
}

bool Dropdown::OnMoveKey(glm::ivec2 step) {
    if (!IsOpen() || step.y == 0 || options.empty()) return Selectable::OnMoveKey(step);
    // The list runs downwards: the down arrow picks the next option.
    const int next = std::clamp(value - step.y, 0, static_cast<int>(options.size()) - 1);
    SetValue(next);
    return true;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (IsOpen()) Close();
}

}  // namespace engine::ui
