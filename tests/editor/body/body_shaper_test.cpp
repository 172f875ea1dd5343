// The body shaper: its sliders' ranges and the width's snap to 1, the segment handles hidden and
// shown by the length, a tap on the body or elsewhere, and which colour slot a colour reaches.
#include "editor/body/body_shaper.h"

#include "editor/panels/part_panel_controller.h"
#include "editor/panels/part_properties_panel.h"
#include "editor/scene/editor_setup.h"
#include "editor/scene/pointer_pick.h"
#include "engine/physics3d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "support/runtime_fixture.h"

#include <cmath>
#include <string>

namespace vantrel::editor {
namespace {

// These tests drive the body shaper through its public calls and through static state that stands
// in for user input. The fixture builds a small creature by hand: a body with a collider, a
// skeleton, segment handles with their markers, and a controller holding the width slider. Slider
// values go straight into Dlina, Shirina and DlinaChange, while taps are staged by setting
// MouseButton's statics and running a frame. Results are read from the shaper's fields, from the
// markers, and from statics on MonstrChange, Spauwn and Svoictva. Those statics outlive a test, so
// each test sets the ones it depends on or lets them settle first.
class BodyShaper : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        engine::Object& root = world().CreateObject(MonstrChange::kObjectName);
        body = &world().CreateObject(MonstrChange::kBodyObjectName, &root);
        collider = &body->AddComponent<engine::Collider>();
        engine::Object& markers = world().CreateObject("Markers", &root);
        shaper = &root.AddComponent<MonstrChange>();
        shaper->o = body->SelfRef();
        shaper->creatureCollider = engine::Ref<engine::Collider>(*collider);
        engine::Object& skeleton = world().CreateObject("Skeleton", &root);
        shaper->skelet = skeleton.SelfRef();
        shaper->skelets.push_back(engine::Ref<engine::RendererComponent>(skeleton.AddComponent<engine::SpriteRenderer>()));
        for (std::size_t i = 0; i < shaper->sk.size(); ++i) {
            engine::Object& handle = world().CreateObject("Segment" + std::to_string(i), &root);
            handle.AddComponent<engine::SpriteRenderer>();
            engine::Object& marker = world().CreateObject("Marker" + std::to_string(i), &markers);
            // Number::trans ties a handle to its marker, and length changes are checked on the
            // markers. markerOf runs parallel to sk and has six places, so sk must not grow beyond
            // six without it.
            handle.AddComponent<Number>().trans = marker.SelfRef();
            shaper->sk[i] = handle.SelfRef();
            markerOf[i] = &marker;
        }
        engine::Object& camera = world().CreateObject("Main Camera");
        controller = &camera.AddComponent<CubeC>();
        engine::Object& widthObject = world().CreateObject("WidthSlider");
        width = &widthObject.AddComponent<engine::ui::Slider>();
        width->minValue = 0;
        width->maxValue = 255;
        width->AddListener(engine::Callback<float>(engine::Ref<MonstrChange>(*shaper), &MonstrChange::Shirina));
        controller->sliderShirinaCreature = engine::Ref<engine::ui::Slider>(*width);
        CubeC::cubeC = engine::Ref<CubeC>(*controller);
        // One frame runs with all references already wired, so a test body begins with a shaper
        // that has been updated once.
        Frames(1);
    }

    engine::Object* body = nullptr;
    engine::Collider* collider = nullptr;
    MonstrChange* shaper = nullptr;
    CubeC* controller = nullptr;
    engine::ui::Slider* width = nullptr;
    engine::Object* markerOf[6]{};
};

TEST_F(BodyShaper, TheSlidersCoverTheirRangesAndAWidthNearOneSnapsToIt) {
    shaper->Dlina(0);
    EXPECT_FLOAT_EQ(MonstrChange::dl, 0.2f);
    shaper->Dlina(255);
    EXPECT_FLOAT_EQ(MonstrChange::dl, 1.0f);
    EXPECT_FLOAT_EQ(MonstrChange::material.dl, 1.0f);

    // The width belongs to the segment chosen by numSk, so the results are read from r[2].
    shaper->numSk = 2;
    shaper->Shirina(0);
    EXPECT_FLOAT_EQ(shaper->r[2], 0.5f);
    shaper->Shirina(255);
    EXPECT_FLOAT_EQ(shaper->r[2], 1.5f);
    for (float value : {114.0f, 115.0f, 127.0f, 140.0f, 141.0f}) {
        SCOPED_TRACE(value);
        // The slider is wired to Shirina, so it is set silently and the explicit call below is the
        // one being tested. It must still hold the value beforehand, because outside the snap
        // range the test expects it to be left there.
        width->SetValueWithoutNotify(value);
        shaper->Shirina(value);
        const bool snaps = value >= 115 && value <= 140;
        if (snaps) {
            // Exact comparison is intended: from 115 to 140 inclusive the width is set to 1, not
            // merely brought close, and the slider is moved to its rest value. 114 and 141 are the
            // first values outside on either side.
            EXPECT_EQ(shaper->r[2], 1.0f);
            EXPECT_EQ(width->Value(), MonstrChange::kWidthSliderRest);
        } else {
            EXPECT_NE(shaper->r[2], 1.0f);
            EXPECT_EQ(width->Value(), value);
        }
    }
}

TEST_F(BodyShaper, ShortBodiesHideTheirUpperHandles) {
    shaper->DlinaChange(0.5f, Spauwn::creatureTeloData);
    // At length 0.5 the first three markers are moved out to the hidden x, while the fourth stays
    // in its usual place.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(markerOf[i]->transform.LocalPosition().x, MonstrChange::kHandleHiddenX) << i;
    EXPECT_EQ(markerOf[3]->transform.LocalPosition(), glm::vec3(0, -0.5f, 0));
    EXPECT_FLOAT_EQ(MonstrChange::nowLengthCreature, 0.5f);

    shaper->DlinaChange(0.9f, Spauwn::creatureTeloData);
    const float shownY[4] = {2.5f, 1.5f, 0.5f, -0.5f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(markerOf[i]->transform.LocalPosition(), glm::vec3(0, shownY[i], 0)) << i;
    // The skeleton moves up as the body gets shorter: at 0.9 the offset is (1 - 0.9487) * 2, about
    // 0.103, and at full length the formula gives 0.
    EXPECT_NEAR(shaper->skelet->transform.LocalPosition().y, (1 - std::sqrt(0.9f)) * 2, 1e-6f);
}

TEST_F(BodyShaper, ATapOnTheBodySelectsTheFifthSegmentAndATapElsewhereHidesTheSkeleton) {
    Svoictva::pos0 = {20, 30, 0};
    MouseButton::push = true;
    MouseButton::obj = body->SelfRef();
    Frames(1);
    MouseButton::push = false;
    EXPECT_EQ(shaper->numSk, MonstrChange::kBodyTapSegment);
    EXPECT_TRUE(shaper->skelets[0]->Enabled());
    EXPECT_FALSE(collider->Enabled());  // taps go to the handles while the skeleton shows
    EXPECT_EQ(Svoictva::posSlM, Svoictva::pos0);
    EXPECT_EQ(Svoictva::pos, glm::vec3(500, 0, 0));
    // Segments count from zero, so the fifth is sk[4]. The selected handle is nearly opaque at
    // 0.95 and an unselected one stays at 0.5.
    auto selected = shaper->sk[4]->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(selected->colour.a, 0.95f);
    EXPECT_FLOAT_EQ(shaper->sk[0]->GetComponent<engine::SpriteRenderer>()->colour.a, 0.5f);

    // A handle picks its own segment.
    MouseButton::push = true;
    MouseButton::obj = shaper->sk[1];
    Frames(1);
    EXPECT_EQ(shaper->numSk, 1);
    EXPECT_TRUE(shaper->skelets[0]->Enabled());

    engine::Object& rock = world().CreateObject("Rock");
    // push is still true from the handle tap, so changing the object under the pointer is enough
    // to make the next frame count as a tap elsewhere.
    MouseButton::obj = rock.SelfRef();
    Frames(1);
    MouseButton::push = false;
    EXPECT_FALSE(shaper->skelets[0]->Enabled());
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(BodyShaper, TheSecondColourSlotLeavesTheMainColourAlone) {
    MonstrChange::colorNum = 0;
    shaper->ChangeColor({0.2f, 0.4f, 0.6f, 1});
    MonstrChange::colorNum = 1;
    shaper->ChangeColor({1, 0, 0, 1});
    EXPECT_EQ(MonstrChange::Color1, Colour(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(MonstrChange::Color2, Colour(1, 0, 0, 1));
    EXPECT_EQ(MonstrChange::material.mainColor, Colour(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(MonstrChange::material.color, Colour(1, 0, 0, 1));
}

TEST_F(BodyShaper, TheShapeCountsAsChangingForSevenFramesAfterTheLastChange) {
    // Building the scene may itself count as a change, so ten frames let the flag drop before the
    // measured change.
    Frames(10);
    ASSERT_FALSE(MonstrChange::teloChange);
    // The width is written directly, without Shirina, so the change has to be noticed by the
    // per-frame update.
    shaper->r[3] = 1.3f;
    Frames(1);
    EXPECT_TRUE(MonstrChange::teloChange);
    EXPECT_FLOAT_EQ(Spauwn::creatureTeloData.force[3], 1.3f);
    int frames = 1;
    while (MonstrChange::teloChange && frames < 20) {
        Frames(1);
        ++frames;
    }
    // The frame that notices the change is number 1, the flag holds through frame 7 and is first
    // seen down on frame 8. The limit of 20 keeps a flag that never drops from hanging the test.
    EXPECT_EQ(frames, 8);
}

}  // namespace
}  // namespace vantrel::editor
