#include "framework/ui-effects/fade_panel.h"

#include "engine/ui/image.h"
#include "support/runtime_fixture.h"

using namespace MyFramework;

namespace {

int saves = 0;
int clicks = 0;

class FadePanel : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        saves = clicks = 0;
        auto& object = world().CreateObject("NewPart");
        backdrop = &object.AddComponent<engine::ui::Image>();
        backdrop->colour.a = 0.8f;
        tile = &world().CreateObject("Tile", &object).AddComponent<engine::ui::Image>();
        panel = &object.AddComponent<ViewImages>();
        panel->onNeedSave = engine::Callback<>([] { ++saves; });
        panel->clickSound = engine::Callback<>([] { ++clicks; });
        object.SetActive(false);
    }

    engine::ui::Image* backdrop = nullptr;
    engine::ui::Image* tile = nullptr;
    ViewImages* panel = nullptr;
};

}  // namespace

TEST_F(FadePanel, ViewFadesEveryGraphicInToItsOwnAlphaEvenWhileTheGameIsPaused) {
    runtime.Time().SetTimeScale(0.0);
    panel->View();
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop->colour.a, 0.0f);
    Frames(8);  // the first frame shows it transparent, then 7/60 s of a 0.25 s fade
    EXPECT_NEAR(panel->Alpha(), 7.0f / 15.0f, 1e-4f);
    EXPECT_NEAR(backdrop->colour.a, 0.8f * panel->Alpha(), 1e-5f);
    EXPECT_NEAR(tile->colour.a, panel->Alpha(), 1e-5f);
    Frames(8);
    EXPECT_FLOAT_EQ(backdrop->colour.a, 0.8f);
    EXPECT_FLOAT_EQ(tile->colour.a, 1.0f);
    EXPECT_FALSE(panel->Fading());
    EXPECT_EQ(clicks, 0);
}

TEST_F(FadePanel, HideClicksFadesOutAndSavesOnlyWhenAsked) {
    panel->View();
    Frames(20);
    panel->Hide();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(saves, 0);
    Frames(20);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop->colour.a, 0.0f);

    panel->needSave = true;
    panel->View();
    Frames(20);
    EXPECT_FLOAT_EQ(backdrop->colour.a, 0.8f) << "each View fades to the alpha the panel was built with";
    panel->Hide();
    EXPECT_EQ(saves, 1);
    Frames(20);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
}

TEST_F(FadePanel, AViewDuringAHideStopsItAndStartsAgainFromNothing) {
    panel->View();
    Frames(20);
    panel->Hide();
    Frames(5);
    ASSERT_TRUE(panel->Fading());
    panel->View();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    Frames(30);
    EXPECT_TRUE(panel->GetObject().ActiveSelf()) << "the stopped hide does not deactivate it later";
    EXPECT_FLOAT_EQ(tile->colour.a, 1.0f);
}
