/*
 * Keeps the ordered entries of the list and pushes the computed layout into the engine rectangles.
 * Edits go through Changed, which sets the change flag and calls Apply once a first Apply has been
 * made; until then additions just gather. Apply sorts, measures, calls LayOutScrollList and writes
 * the results back to settings, the content and the items, then moves the marker and switches the
 * mask. RemoveAll returns the list to the gathering state.
 */
#include "framework/ui-effects/scroll_list_layout.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

namespace MyFramework {

engine::ui::RectTransform* ScrollViewLayout::Content() const {
    return scroll && scroll->content ? &*scroll->content : nullptr;
}

void ScrollViewLayout::Changed() {
    change = true;
    if (applyed) Apply();
}

// An item already in the list is ignored, and so is a row break while the list is empty.
void ScrollViewLayout::Add(Item rect) {
    if (rect) {
        if (std::find(objects.begin(), objects.end(), rect) != objects.end()) return;
    } else {
        if (objects.empty()) return;
        ++settings.dopEnterSpace;
    }
    objects.push_back(std::move(rect));
    Changed();
}

void ScrollViewLayout::EraseAt(std::size_t index, bool destroy) {
    if (destroy && objects[index]) engine::Destroy(objects[index]->GetObject());
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    Changed();
}

void ScrollViewLayout::Remove(const Item& rect, bool destroy) {
    auto found = std::find(objects.begin(), objects.end(), rect);
    if (found == objects.end()) {
        // An item outside the list is still destroyed when asked for, without a new layout.
        if (destroy && rect) engine::Destroy(rect->GetObject());
        return;
    }
    EraseAt(static_cast<std::size_t>(found - objects.begin()), destroy);
}

// Removes the first match at most and never passes a row break to the predicate.
void ScrollViewLayout::Remove(const std::function<bool(const Item&)>& pred, bool destroy) {
    auto found = std::find_if(objects.begin(), objects.end(), [&](const Item& item) { return item && pred(item); });
    if (found != objects.end()) EraseAt(static_cast<std::size_t>(found - objects.begin()), destroy);
}

void ScrollViewLayout::Remove(int index, bool destroy) {
    if (index < 0 || index >= GetCount()) throw std::out_of_range("ScrollViewLayout: no entry " + std::to_string(index));
    EraseAt(static_cast<std::size_t>(index), destroy);
}

void ScrollViewLayout::RemoveAt(int index, bool needDestroy) {
    if (index < 0 || index >= GetCount()) return;
    EraseAt(static_cast<std::size_t>(index), needDestroy);
}

void ScrollViewLayout::RemoveAll(bool destroy) {
    engine::ui::RectTransform* content = Content();
    // Without a content rectangle nothing is removed or destroyed.
    if (content == nullptr) return;
    if (destroy)
        for (auto& item : objects)
            if (item) engine::Destroy(item->GetObject());
    objects.clear();
    content->sizeDelta = {0.0f, 0.0f};
    applyed = false;
    change = true;
    settings.dopEnterSpace = 0;
    ResetSelect();
}

void ScrollViewLayout::Select(const Item& rect) {
    if (!rect || std::find(objects.begin(), objects.end(), rect) == objects.end()) return;
    nowSelect = rect;
    PlaceMarker();
}

void ScrollViewLayout::ResetSelect() {
    if (selectObject) selectObject->GetObject().SetActive(false);
}

void ScrollViewLayout::PlaceMarker() {
    if (!selectObject) return;
    if (!nowSelect) {
        selectObject->GetObject().SetActive(false);
        return;
    }
    selectObject->GetObject().SetActive(true);
    selectObject->SetAnchors(nowSelect->anchorMin, nowSelect->anchorMax);
    selectObject->anchoredPosition = nowSelect->anchoredPosition;
}

void ScrollViewLayout::SortView() {
    if (!applyed) return;
    change = true;
    Apply();
}

// Sorts each run between row breaks on its own, so breaks keep their index. It swaps pairwise: 3,
// 1, 2 with a greater-than function becomes 1, 3, 2 and then 1, 2, 3. Removing a break does not
// lower dopEnterSpace, so the size test on p is needed to end the loop too.
void ScrollViewLayout::Sort() {
    if (!sortFunction) return;
    std::size_t p = 0;
    for (int group = 0; group <= settings.dopEnterSpace && p < objects.size(); ++group) {
        std::size_t end = p;
        while (end < objects.size() && objects[end]) ++end;
        for (std::size_t i = p; i < end; ++i)
            for (std::size_t j = i + 1; j < end; ++j)
                if (sortFunction(objects[i], objects[j])) std::swap(objects[i], objects[j]);
        p = end + 1;
    }
}

void ScrollViewLayout::Apply() {
    // Set before the early return, so applying an empty list makes the next Add lay out at once.
    applyed = true;
    engine::ui::RectTransform* content = Content();
    if (objects.empty() || !change || content == nullptr) return;
    // Must precede the measuring, since sizes and positions are matched to objects by index.
    Sort();
    const bool vertical = settings.directionScroll == DirectionScroll::Vertical;
    std::vector<std::optional<FloatPoint>> sizes;
    sizes.reserve(objects.size());
    for (const auto& item : objects) {
        if (!item) {
            sizes.emplace_back();
            continue;
        }
        const glm::vec2 size = item->Rect().size.x > 0.0f ? item->Rect().size : item->sizeDelta;
        sizes.push_back(FloatPoint{size.x, size.y});
    }
    glm::vec2 contentSize = content->Rect().size;
    if (scroll->viewport && (contentSize.x <= 0.0f || contentSize.y <= 0.0f)) contentSize = scroll->viewport->Rect().size;
    const ScrollListPlacement placed = LayOutScrollList(settings, sizes, vertical ? contentSize.x : contentSize.y);

    content->pivot = {placed.pivot.x, placed.pivot.y};
    settings.sizeObject = placed.sizeObject;
    settings.space = placed.space;
    // A fitted count is stored as a fixed one: later layouts keep it until columns is set to 0 or
    // less again.
    settings.columns = placed.columns;
    advSpace = placed.advSpace;
    (vertical ? content->sizeDelta.y : content->sizeDelta.x) = placed.contentLength;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i] || !placed.positions[i]) continue;
        auto& item = *objects[i];
        // Anchors on the content's pivot and a centred item pivot make anchoredPosition the offset
        // from that pivot to the item's centre.
        item.SetAnchors(content->pivot, content->pivot);
        item.pivot = {0.5f, 0.5f};
        item.anchoredPosition = {placed.positions[i]->x, placed.positions[i]->y};
    }
    // Comes after the loop because the marker copies the selected item's new position.
    PlaceMarker();
    if (maskImage && scroll->viewport) {
        const glm::vec2 viewport = scroll->viewport->Rect().size;
        maskImage->SetEnabled(placed.contentLength > (vertical ? viewport.y : viewport.x));
    }
    applyed = true;
    change = false;
}

}  // namespace MyFramework
