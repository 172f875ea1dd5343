/*
 * Exercises ScrollViewLayout on real RectTransforms: adding, removing, sorting and clearing
 * entries, and the positions and content size that follow. Entries are collected without being
 * placed until Apply is called; from then on each change lays the list out again by itself. The
 * test is one long sequence, so every step depends on the list the earlier ones left.
 */
#include "framework/ui-effects/scroll_list_layout.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

using namespace MyFramework;
using engine::ui::RectTransform;

namespace {

class ScrollListLayout : public engine_test::RuntimeFixture {
protected:
    // Builds list, viewport and content as parent and child, the way the scroll view refers to
    // them. With a width of 330, three columns and items of 100 x 100, the columns lie at -102.5,
    // 2.5 and 107.5.
    ScrollListLayout() {
        auto& list = world().CreateObject("List");
        auto& viewport = world().CreateObject("Viewport", &list);
        auto& content = world().CreateObject("Content", &viewport);
        auto& scroll = list.AddComponent<engine::ui::ScrollView>();
        scroll.viewport = engine::Ref<RectTransform>(&viewport.AddComponent<RectTransform>());
        scroll.viewport->sizeDelta = {330, 200};
        scroll.content = engine::Ref<RectTransform>(&content.AddComponent<RectTransform>());
        layout = &list.AddComponent<ScrollViewLayout>();
        layout->scroll = engine::Ref<engine::ui::ScrollView>(&scroll);
        layout->settings.columns = 3;
        mask = &list.AddComponent<engine::ui::Image>();
        layout->maskImage = engine::Ref<engine::ui::Image>(mask);
    }
    // Creates the item under the content but leaves adding it to the layout to the caller.
    engine::Ref<RectTransform> Item() {
        auto& item = world().CreateObject("Item", &layout->scroll->content->GetObject());
        auto& rect = item.AddComponent<RectTransform>();
        rect.sizeDelta = {100, 100};
        return engine::Ref<RectTransform>(&rect);
    }
    ScrollViewLayout* layout = nullptr;
    engine::ui::Image* mask = nullptr;
};

}  // namespace

TEST_F(ScrollListLayout, ItemsArePlacedOnceAppliedAndAgainOnEveryChange) {
    std::vector<engine::Ref<RectTransform>> items;
    for (int i = 0; i < 4; ++i) layout->Add(items.emplace_back(Item()));
    layout->Add(items[0]);  // already there
    layout->Add({});        // a row break
    // Four items and the break make five; the repeated item is not counted.
    EXPECT_EQ(layout->GetCount(), 5);
    EXPECT_EQ(items[1]->anchoredPosition, glm::vec2(0.0f));  // not laid out before Apply
    layout->Apply();
    EXPECT_TRUE(layout->IsApply());
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition.x, 2.5f);
    EXPECT_FLOAT_EQ(items[3]->anchoredPosition.y, -157.5f);
    // Four items fill two rows, and the break at the end already opens a third, so the length is 5
    // + 315 - 5 = 315.
    EXPECT_FLOAT_EQ(layout->scroll->content->sizeDelta.y, 2.5f * 2 + 105.0f * 3 - 5.0f);
    EXPECT_TRUE(mask->Enabled());  // 315 > 200

    auto extra = Item();
    // No second Apply is needed: the new item is placed inside Add, at -52.5 - 2 x 105 = -262.5.
    layout->Add(extra);  // after the row break: a new row
    EXPECT_FLOAT_EQ(extra->anchoredPosition.y, -262.5f);
    layout->RemoveAt(99, false);  // ignored
    // The same bad index is an error for Remove, unlike RemoveAt.
    EXPECT_THROW(layout->Remove(99, false), std::out_of_range);
    layout->Remove(items[0], true);
    // With the first item gone, the second moves from the middle column to the first.
    EXPECT_FLOAT_EQ(items[1]->anchoredPosition.x, -102.5f);

    layout->sortFunction = [](const auto& a, const auto& b) { return a->sizeDelta.x < b->sizeDelta.x; };
    items[3]->sizeDelta.x = 120;
    layout->SortView();
    // The comparison puts smaller widths first, yet the widest item, at 120, ends up in front:
    // SortView orders from the greatest down.
    EXPECT_EQ(layout->objects.front(), items[3]);

    layout->RemoveAll(false);
    // Clearing also ends the applied state and resets the content size and dopEnterSpace.
    EXPECT_FALSE(layout->IsApply());
    EXPECT_EQ(layout->scroll->content->sizeDelta, glm::vec2(0.0f));
    EXPECT_EQ(layout->settings.dopEnterSpace, 0);
}
