// The editor's menus: a part ring's turning limits from its button count, the panel opened last
// parked when another opens, and the contour shortcut waiting for the part picker.
#include "editor/menus/menu_category.h"

#include "editor/body/body_shaper.h"
#include "editor/menus/colour_transition.h"
#include "editor/menus/contour_shortcut.h"
#include "editor/menus/part_ring.h"
#include "editor/menus/ring_rotator.h"
#include "editor/menus/widget_place.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace vantrel::editor {
namespace {

/// Counts the presses of a button.
class Presses : public engine::Component {
public:
    int count = 0;
    // Bound to buttons as their listener, so a test can tell whether code pressed them without any
    // real action behind the button.
    void Press() { ++count; }
};

// Builds the smallest menu that works: panels with a RectTransform, category buttons that open
// them, and the rotator they share. Category keeps the entry and panel opened last in statics, so
// opening one entry affects another.
class Menus : public engine_test::RuntimeFixture {
protected:
    engine::Object& Panel(const char* name) {
        engine::Object& panel = world().CreateObject(name);
        panel.AddComponent<engine::ui::RectTransform>();
        return panel;
    }
    // The entry opens obj and hands it to rot to be turned, so both must be set before Butt or
    // CvetButt is called.
    Category& Entry(const char* name, engine::Object& panel, RotetionC& rotator) {
        engine::Object& button = world().CreateObject(name);
        button.AddComponent<engine::ui::RectTransform>();
        auto& entry = button.AddComponent<Category>();
        entry.obj = panel.SelfRef();
        entry.rot = engine::Ref<RotetionC>(rotator);
        return entry;
    }
    RotetionC& Rotator() {
        auto& rotator = world().CreateObject("ButtonRot").AddComponent<RotetionC>();
        // It starts disabled so that the test can see that opening a ring is what enables it.
        rotator.SetEnabled(false);
        return rotator;
    }
};

TEST_F(Menus, APartRingTurnsTwentyDegreesForEachButtonBeyondFour) {
    RotetionC& rotator = Rotator();
    struct Case {
        std::size_t buttons;
        float minRot;
    } cases[] = {{3, 0}, {4, 0}, {5, -20}, {9, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        engine::Object& ring = Panel("Ring");
        // Just the number of buttons matters for the limit, so the part numbers are all 0.
        ring.AddComponent<ChastiView>().chasti.assign(c.buttons, 0);
        Category& entry = Entry("Entry", ring, rotator);
        entry.Butt();
        // The lower limit is -20 degrees for each button after the fourth: 9 buttons give -20 * 5
        // = -100. With 3 buttons the limit stays at 0 and does not become +20.
        EXPECT_EQ(rotator.minRot, c.minRot);
        EXPECT_EQ(rotator.maxRot, 0.0f);
        EXPECT_TRUE(rotator.Enabled());
        EXPECT_EQ(rotator.rod.TryGet(), &ring);
        EXPECT_EQ(LocalPositionOf(ring), glm::vec3(0));
    }
    // A ring that cannot turn does not drift either.
    rotator.minRot = rotator.maxRot = 0;
    // The last case left the range at -100 to 0, hence the reset above. 120 frames give even a
    // slow drift time to show.
    Frames(120);
    EXPECT_EQ(rotator.CurrentZ(), 0.0f);
}

TEST_F(Menus, OpeningASecondColourCategoryParksTheFirst) {
    RotetionC& rotator = Rotator();
    engine::Object& bodyColours = Panel("ColorM");
    engine::Object& partColours = Panel("ColorC");
    Category& first = Entry("BodyColours", bodyColours, rotator);
    Category& second = Entry("PartColours", partColours, rotator);
    first.CvetButt();
    EXPECT_EQ(LocalPositionOf(bodyColours), glm::vec3(0));
    // Angles are read back in the range 0 to 360, so a turn of -80 appears as 280.
    EXPECT_NEAR(bodyColours.transform.LocalEulerAngles().z, 280.0f, 0.01f);  // -80
    EXPECT_EQ(Category::lalstCat.TryGet(), &first);
    second.CvetButt();
    EXPECT_EQ(LocalPositionOf(bodyColours), kParked);
    // The first panel is both moved to the parking place and switched off. The rotator must also
    // let go of it, which the check on rod below confirms.
    EXPECT_FALSE(bodyColours.ActiveSelf());
    EXPECT_EQ(LocalPositionOf(partColours), glm::vec3(0));
    EXPECT_EQ(Category::oldObj.TryGet(), &partColours);
    EXPECT_EQ(rotator.rod.TryGet(), &partColours);
}

TEST_F(Menus, TheContourShortcutOpensTheBodyColoursOnlyOnceThePartPickerIsParked) {
    engine::Object& canvas = Panel("Canvas");
    engine::Object& bodyPicker = Panel("BodyPicker");
    engine::Object& partPicker = Panel("PartPicker");
    bodyPicker.SetParent(&canvas);
    partPicker.SetParent(&canvas);
    auto& transition = canvas.AddComponent<ChooseColorPerehod>();
    transition.colors = {bodyPicker.SelfRef(), partPicker.SelfRef()};
    engine::Object& monstr0 = world().CreateObject(MonstrChange::kObjectName);
    auto& shaper = monstr0.AddComponent<MonstrChange>();
    RotetionC& rotator = Rotator();
    engine::Object& param = Panel("Param");
    engine::Object& monstrParam = world().CreateObject("MonstrParam");
    // Nothing here passes this entry to the shortcut or the shaper, so the tap on the body has to
    // find it in the world.
    auto& paramEntry = monstrParam.AddComponent<Category>();
    paramEntry.obj = param.SelfRef();
    paramEntry.rot = engine::Ref<RotetionC>(rotator);
    // The transition needs a frame to park both pickers before OnColor can slide one in. These
    // panels rest at x = 0, so parked means x = 800.
    Frames(1);
    // The part picker is open.
    transition.OnColor(false, true);
    Frames(60);
    ASSERT_EQ(LocalPositionOf(partPicker).x, 0.0f);

    // One counter serves both buttons: 0 means that neither has been pressed yet, and one press of
    // each makes 2.
    auto& presses = world().CreateObject("Presses").AddComponent<Presses>();
    engine::Object& colours = world().CreateObject("ButtonColorTelo");
    auto& coloursButton = colours.AddComponent<engine::ui::Button>();
    coloursButton.AddListener(engine::Callback<>(engine::Ref<Presses>(presses), &Presses::Press));
    engine::Object& contour = world().CreateObject("ButtonConture");
    auto& contourButton = contour.AddComponent<engine::ui::Button>();
    contourButton.AddListener(engine::Callback<>(engine::Ref<Presses>(presses), &Presses::Press));
    auto& shortcut = world().CreateObject("ContourShortcut").AddComponent<ButtonContureColor>();
    shortcut.buttColorTelo = engine::Ref<engine::ui::Button>(coloursButton);
    shortcut.buttConture = engine::Ref<engine::ui::Button>(contourButton);
    shortcut.m = engine::Ref<MonstrChange>(shaper);

    shortcut.ColorConture();
    EXPECT_EQ(Category::oldObj.TryGet(), &param);  // the tap on the body opened the parameters
    Frames(30);                                    // 600 of the 800 units back
    EXPECT_EQ(presses.count, 0);
    // At 1200 units a second a frame covers 20 units, so the 800 units take 40 frames. After 30
    // the picker is still at 600, and another 30 leave room for the arrival and the waiting
    // presses.
    Frames(30);
    EXPECT_EQ(LocalPositionOf(partPicker).x, 800.0f);
    EXPECT_EQ(presses.count, 2);
}

}  // namespace
}  // namespace vantrel::editor
