#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

using Counter = engine_test::ClickCounter;

class ButtonTest : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object& root = world().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        canvas = &root;
        counter = &world().CreateObject("Counter").AddComponent<Counter>();
    }
    // A 200 x 60 widget centred at (x, y) in canvas units (the screen is the reference size).
    Object& Box(const char* name, float x, float y) {
        Object& object = world().CreateObject(name, canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.anchoredPosition = {x, y};
        rect.sizeDelta = {200, 60};
        object.AddComponent<Image>();
        return object;
    }
    Button& MakeButton(const char* name, float x, float y) {
        Button& button = Box(name, x, y).AddComponent<Button>();
        button.AddListener(Callback<>(Ref<Counter>(counter), &Counter::Count));
        return button;
    }

    Object* canvas = nullptr;
    Counter* counter = nullptr;
};

TEST_F(ButtonTest, AClickThroughSdlMouseEventsFiresOnceAndShowsThePress) {
    Button& button = MakeButton("Play", 300, 200);
    Frame();
    MouseMove(310, 205, false);
    MouseButton(true, 310, 205);
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(button.GetObject().transform.LocalScale().x, 1.0f);
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_TRUE(PointerRouter::IsPointerOverUi(kUiMouseLeft));
    EXPECT_TRUE(PointerRouter::IsPressingWithin(*canvas)) << "the press is on the canvas";
    EXPECT_FALSE(PointerRouter::IsPressingWithin(counter->GetObject()));
    MouseButton(false, 310, 205);
    Frame();
    Frame();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(PointerRouter::IsPressingWithin(*canvas)) << "the press ended";
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(button.GetObject().transform.LocalScale().x, 1.0f);

    // Released away from the button: no click. Outside every widget: not over the UI.
    MouseButton(true, 310, 205);
    Frame();
    MouseMove(700, 500, true);
    MouseButton(false, 700, 500);
    Frame();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(PointerRouter::IsPointerOverUi(kUiMouseLeft));
}

TEST_F(ButtonTest, ACoveredOrDisabledButtonDoesNotClickAndAFingerClicksLikeTheMouse) {
    Button& button = MakeButton("Under", 300, 200);
    Object& cover = Box("Cover", 300, 200);  // later sibling: drawn on top, catches the pointer
    Frame();
    Click(300, 200);
    EXPECT_EQ(counter->clicks, 0);

    cover.SetActive(false);
    button.SetInteractable(false);
    Click(300, 200);
    EXPECT_EQ(counter->clicks, 0);

    button.SetInteractable(true);
    Finger(SDL_FINGERDOWN, 7, 300, 200);
    Frame();
    Finger(SDL_FINGERUP, 7, 300, 200);
    Frame();
    Frame();
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ButtonTest, AClonedButtonCallsTheClonedComponent) {
    Object& holder = world().CreateObject("Holder", canvas);
    holder.AddComponent<RectTransform>().Fill();
    Counter& own = holder.AddComponent<Counter>();
    Object& widget = world().CreateObject("Button", &holder);
    auto& rect = widget.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.anchoredPosition = {300, 200};
    rect.sizeDelta = {200, 60};
    widget.AddComponent<Image>();
    widget.AddComponent<Button>().AddListener(Callback<>(Ref<Counter>(own), &Counter::Count));

    Object& copy = Instantiate(holder, canvas);
    holder.SetActive(false);
    Frame();
    Click(300, 200);
    EXPECT_EQ(own.clicks, 0);
    EXPECT_EQ(copy.GetComponent<Counter>()->clicks, 1);
}

}  // namespace
}  // namespace engine::ui
