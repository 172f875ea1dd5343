#pragma once
/// ScrollViewLayout: lays out the items of a scroll view as a list or a grid. The screen that
/// owns the list adds and removes item rectangles through it and never places them itself: it
/// keeps them in order, sizes the scroll content to fit, puts each in its cell (see
/// scroll_list_geometry.h for the arithmetic), can sort them, marks a selected item and shows a
/// mask only while the content overflows the viewport. A new list is laid out once by `Apply`;
/// from then on every change lays it out again at once. Canvas units. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui-effects/scroll_list_geometry.h"

#include <functional>
#include <vector>

namespace MyFramework {

class ScrollViewLayout : public engine::Component {
public:
    using Item = engine::Ref<engine::ui::RectTransform>;
    /// True when the first item must come after the second.
    using SortFunction = std::function<bool(const Item&, const Item&)>;

    /// The entries in order; an empty entry is a row break.
    std::vector<Item> objects;
    engine::Ref<engine::ui::ScrollView> scroll;
    engine::Ref<engine::ui::RectTransform> selectObject;
    engine::Ref<engine::ui::Image> maskImage;
    Item nowSelect;
    ScrollListSettings settings;
    FloatPoint advSpace;
    SortFunction sortFunction;
    bool applyed = false;
    bool change = true;

    void Add(Item rect);
    void Apply();
    void Remove(const Item& rect, bool destroy);
    void Remove(const std::function<bool(const Item&)>& pred, bool destroy);
    /// The index must lie inside the list; throws std::out_of_range otherwise.
    void Remove(int index, bool destroy);
    /// As `Remove(index)`, but any failure is ignored.
    void RemoveAt(int index, bool needDestroy);
    void RemoveAll(bool destroy);
    void Select(const Item& rect);
    void ResetSelect();
    void SortView();
    bool IsApply() const { return applyed; }
    int GetCount() const { return static_cast<int>(objects.size()); }
    int GetObjectCount() const { return GetCount(); }

private:
    void Changed();
    void EraseAt(std::size_t index, bool destroy);
    void Sort();
    void PlaceMarker();
    engine::ui::RectTransform* Content() const;
};

}  // namespace MyFramework
