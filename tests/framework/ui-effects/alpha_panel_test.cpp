/*
 * Drives AlphaControll::On and Off against a SetColorAlpha panel in a headless world and reads the
 * drawn alphas back after a set number of frames. The panel owns an image and a child caption, so
 * the tests can see that one fade reaches both. On activates the object and raises alpha from
 * zero; Off lowers it and deactivates the object at the end.
 */
#include "framework/ui-effects/alpha_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

using namespace MyFramework;

namespace {

class AlphaPanel : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        auto& object = world().CreateObject("Volume");
        image = &object.AddComponent<engine::ui::Image>();
        image->colour = {0.2f, 0.4f, 0.6f, 1.0f};
        text = &world().CreateObject("Caption", &object).AddComponent<engine::ui::Text>();
        panel = &object.AddComponent<SetColorAlpha>();
        control = &world().CreateObject("Control").AddComponent<AlphaControll>();
        control->volume = engine::Ref<SetColorAlpha>(panel);
        // The panel starts hidden, so On has to activate it and Off has nothing to do.
        object.SetActive(false);
    }
    engine::ui::Image* image = nullptr;
    engine::ui::Text* text = nullptr;
    SetColorAlpha* panel = nullptr;
    AlphaControll* control = nullptr;
};

}  // namespace

TEST_F(AlphaPanel, OnShowsThePanelAndFadesItInEvenAtTimeScaleZeroKeepingItsColours) {
    Frames(1);  // the clock's first frame has no length yet
    runtime.Time().SetTimeScale(0.0);
    control->On();
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    Frames(1);
    // One step is 8/60, about 0.13, although the image was built with alpha 1: On restarts from
    // zero.
    EXPECT_GT(image->colour.a, 0.1f) << "a frame takes it 8/60 of the way";
    EXPECT_LT(image->colour.a, 0.3f);
    Frames(60);
    EXPECT_FALSE(control->Fading());
    EXPECT_FLOAT_EQ(image->colour.a, 1.0f);
    EXPECT_FLOAT_EQ(text->colour.a, 1.0f);
    EXPECT_EQ(glm::vec3(image->colour), glm::vec3(0.2f, 0.4f, 0.6f));

    control->Off();
    Frames(3);
    EXPECT_GT(image->colour.a, 0.0f);
    EXPECT_LT(image->colour.a, 1.0f);
    // Caption and image are compared partway, where a fade that missed the child would show.
    EXPECT_FLOAT_EQ(text->colour.a, image->colour.a);
    Frames(60);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(image->colour.a, 0.0f);
}

TEST_F(AlphaPanel, OffOnAHiddenPanelChangesNothing) {
    // 0.7 is neither end of a fade, so a write from Off would be noticed.
    image->colour.a = 0.7f;
    control->Off();
    Frames(3);
    EXPECT_FALSE(control->Fading());
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(image->colour.a, 0.7f);
}
