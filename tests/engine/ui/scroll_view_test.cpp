/*
 * Scrolls a list by mouse drag, finger drag and wheel, and checks that a drag never counts as a
 * click on the row beneath it. SetUp nests view, masked viewport, content and a button row, then
 * hands the viewport and content to the ScrollView. The content's anchoredPosition.y is the
 * measure used throughout: 0 shows the top and 1000 - 300 = 700 the end. Input is queued and takes
 * effect in the next Frame, so the number of frames also sets how fast a drag is and how long a
 * glide lasts.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using Counter = engine_test::ClickCounter;

// A 400 x 300 viewport at the lower left of the screen over 1000 units of content, with a
// button as the content's first row.
class ScrollViewTest : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object& root = world().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Object& view = Child(root, "List");
        auto& viewRect = *view.GetComponent<RectTransform>();
        viewRect.SetAnchors({0, 0}, {0, 0});
        viewRect.pivot = {0, 0};
        viewRect.sizeDelta = {400, 300};
        view.AddComponent<Image>();
        Object& viewport = Child(view, "Viewport");
        viewport.GetComponent<RectTransform>()->Fill();
        viewport.AddComponent<RectMask>();
        Object& content = Child(viewport, "Content");
        auto& contentRect = *content.GetComponent<RectTransform>();
        // Anchored by its top edge and stretched to the viewport's width, the content moves up as
        // its offset grows, which uncovers lower rows.
        contentRect.SetAnchors({0, 1}, {1, 1});
        contentRect.pivot = {0.5f, 1};
        contentRect.sizeDelta = {0, 1000};
        Object& row = Child(content, "Row");
        auto& rowRect = *row.GetComponent<RectTransform>();
        rowRect.SetAnchors({0, 1}, {1, 1});
        rowRect.pivot = {0.5f, 1};
        // At offset 0 the row covers 200 to 300 up the screen, so a press at y 250 lands on it.
        rowRect.sizeDelta = {0, 100};
        row.AddComponent<Image>();
        counter = &row.AddComponent<Counter>();
        row.AddComponent<Button>().AddListener(Callback<>(Ref<Counter>(counter), &Counter::Count));
        scroll = &view.AddComponent<ScrollView>();
        scroll->viewport = viewport.GetComponent<RectTransform>();
        scroll->content = contentRect;
        Frame();
    }
    Object& Child(Object& parent, const char* name) {
        Object& object = world().CreateObject(name, &parent);
        object.AddComponent<RectTransform>();
        return object;
    }
    float Offset() const { return scroll->content->anchoredPosition.y; }

    ScrollView* scroll = nullptr;
    Counter* counter = nullptr;
};

TEST_F(ScrollViewTest, AMouseDragMovesTheContentWithoutPressingTheRowAndInertiaDecaysToAStop) {
    MouseMove(200, 250, false);
    MouseButton(true, 200, 250);  // on the button row
    Frame();
    // One step a frame gives the scroll view a speed to glide with. The first step repeats the
    // press position, so the travel is 370 - 250 = 120, and the drag goes on past the viewport's
    // top edge at 300.
    for (float y = 250; y <= 370; y += 20) {
        MouseMove(200, y, true);
        Frame();
    }
    EXPECT_NEAR(Offset(), 120.0f, 0.5f);
    MouseButton(false, 200, 370);
    Frame();
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_GT(scroll->Velocity().y, 100.0f);

    // Offset and speed are taken just after release, so ten frames without input must show
    // movement that comes from inertia alone.
    float before = Offset();
    float speed = scroll->Velocity().y;
    Frames(10);
    EXPECT_GT(Offset(), before);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(600);
    // The speed must reach exactly zero, not just a small value, or the settled offset would go on
    // creeping.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_LE(Offset(), 700.0f);  // never past the end: 1000 of content in 300 of view
    float settled = Offset();
    Frames(5);
    EXPECT_EQ(Offset(), settled);
}

TEST_F(ScrollViewTest, AFingerDragScrollsAndStopsAtTheEndsWhileAPlainTapStillPresses) {
    Finger(SDL_FINGERDOWN, 3, 200, 100);
    Frame();
    // The finger travels 600 units, short of the end at 700; the glide after the release has to
    // cover the rest and then stop.
    for (float y = 100; y <= 700; y += 50) {
        Finger(SDL_FINGERMOTION, 3, 200, y);
        Frame();
    }
    Finger(SDL_FINGERUP, 3, 200, 700);
    Frame();
    Frames(300);
    EXPECT_FLOAT_EQ(Offset(), 700.0f) << "the drag and its glide stop at the end";
    // The normalised position runs the other way from the offset: 1 is the top and 0 the end.
    EXPECT_FLOAT_EQ(scroll->NormalisedPosition().y, 0.0f);

    // Back at the top the row is under (200, 250) again; at the end of the content it would be far
    // above the viewport.
    scroll->SetNormalisedPositionWithoutNotify({0, 1});
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    Frame();
    Click(200, 250);
    EXPECT_EQ(counter->clicks, 1);
    // The wheel over the list scrolls it: a step towards the user moves down the list.
    MouseMove(200, 150, false);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    Push(wheel);
    Frame();
    // The offset was 0 before the wheel, so two steps make up the whole of it.
    EXPECT_FLOAT_EQ(Offset(), 2.0f * scroll->wheelStep);
    // Content outside the viewport is masked away from pointers.
    scroll->SetNormalisedPositionWithoutNotify({0, 0.5f});
    Frame();
    EXPECT_FALSE(PointerRouter::HitTest({200, 320}).has_value());
}

}  // namespace
}  // namespace engine::ui
