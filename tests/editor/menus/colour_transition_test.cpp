// The colour transition: the chosen picker slides in, the other stays parked, the stats step
// aside and the camera pans, each stopping exactly on its target; the waiting action runs once,
// only when the part picker has exactly arrived.
#include "editor/menus/colour_transition.h"

#include "editor/menus/widget_place.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace vantrel::editor {
namespace {

class ColourTransition : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        engine::Object& canvas = world().CreateObject("Canvas");
        for (int k = 0; k < 2; ++k) {
            engine::Object& picker = world().CreateObject(k == 0 ? "BodyPicker" : "PartPicker", &canvas);
            picker.AddComponent<engine::ui::RectTransform>().anchoredPosition = {400, 20};
            pickers[k] = &picker;
            engine::Object& stat = world().CreateObject("Stats" + std::to_string(k));
            stat.transform.SetPosition({-3.0f + static_cast<float>(k), 2, 0});
            stats[k] = &stat;
        }
        camera = &world().CreateObject("Main Camera");
        camera->transform.SetPosition({0, 0, -10});
        transition = &canvas.AddComponent<ChooseColorPerehod>();
        transition->colors = {pickers[0]->SelfRef(), pickers[1]->SelfRef()};
        transition->stats = {stats[0]->SelfRef(), stats[1]->SelfRef()};
        transition->camTrans = camera->SelfRef();
        Frames(1);
    }
    float PickerX(int k) const { return LocalPositionOf(*pickers[k]).x; }

    engine::Object* pickers[2]{};
    engine::Object* stats[2]{};
    engine::Object* camera = nullptr;
    ChooseColorPerehod* transition = nullptr;
};

TEST_F(ColourTransition, BothPickersStartParkedAndTheChosenOneSlidesIn) {
    EXPECT_FALSE(transition->Enabled());
    EXPECT_EQ(PickerX(0), 1200.0f);
    EXPECT_EQ(PickerX(1), 1200.0f);

    transition->OnColor(false, true);
    Frames(3);
    // 1200 canvas units a second: 20 a frame at 60 frames a second.
    EXPECT_NEAR(PickerX(1), 1200.0f - 60.0f, 0.01f);
    Frames(60);
    EXPECT_EQ(PickerX(1), 400.0f);
    EXPECT_EQ(PickerX(0), 1200.0f);
    EXPECT_EQ(stats[0]->transform.Position().x, 5.0f);
    EXPECT_EQ(stats[1]->transform.Position().x, 6.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().x, ChooseColorPerehod::kCameraShift);

    transition->OffColor();
    Frames(90);
    EXPECT_EQ(PickerX(1), 1200.0f);
    EXPECT_EQ(stats[0]->transform.Position().x, -3.0f);
    EXPECT_EQ(camera->transform.Position().x, 0.0f);
}

TEST_F(ColourTransition, TheWaitingActionRunsOnceWhenThePartPickerHasArrived) {
    transition->OnColor(false, true);
    Frames(60);
    ASSERT_EQ(PickerX(1), 400.0f);

    int runs = 0;
    float xWhenRun = 0;
    transition->OffColor();
    transition->actChange = [&] {
        ++runs;
        xWhenRun = PickerX(1);
    };
    Frames(30);  // 600 of the 800 units: still on its way
    EXPECT_EQ(runs, 0);
    Frames(30);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(xWhenRun, 1200.0f);
}

}  // namespace
}  // namespace vantrel::editor
