// The colour picker on a small canvas of its own, driven by a real SDL mouse: the square and its
// cursor, the number fields, the contour switch, and a slot re-read into the hue and cursor.
#include "editor/body/colour_picker.h"

#include "editor/body/body_shaper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace vantrel::editor {
namespace {

// The fixture builds a colour picker from bare widgets and sends it mouse events, typed text and
// slider values. A colour chosen on the square or in a number field ends up in MonstrChange's
// statics, in the slot named by colorNum, and the tests check it there as well as in nowColor. The
// opposite direction is covered too: choosing a slot takes a stored colour and sets the hue slider
// and the cursor from it. Pointer tests need a Frame after each mouse event before the picker's
// state is read.
class ColourPicker : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Object& canvasObject = world().CreateObject("Canvas");
        // With this setting canvas units match screen pixels, which is why the 200-unit square
        // covers 200 pixels around the screen point (640, 360). The mouse positions in the tests
        // rely on that.
        canvasObject.AddComponent<engine::ui::Canvas>().referenceResolution = {0, 0};
        engine::Object& shaperObject = world().CreateObject(MonstrChange::kObjectName);
        shaperObject.AddComponent<MonstrChange>();
        engine::Object& panel = Widget(canvasObject, "Picker", {0, 0}, {600, 600});
        picker = &panel.AddComponent<ColorGenerator>();
        picker->waterRedactorTelo = true;
        engine::Object& square = Widget(panel, "Square", {0, 0}, {200, 200});  // screen 540..740 x 260..460
        picker->image = engine::Ref<engine::ui::Image>(square.AddComponent<engine::ui::Image>());
        square.AddComponent<ColourSquarePress>().picker = engine::Ref<ColorGenerator>(*picker);
        engine::Object& cursor = Widget(square, "Cursor", {0, 0}, {10, 10});
        picker->indicator = cursor.GetComponent<engine::ui::RectTransform>();
        engine::Object& strip = Widget(panel, "Hue", {0, -150}, {200, 30});
        picker->image2 = engine::Ref<engine::ui::Image>(strip.AddComponent<engine::ui::Image>());
        hue = &strip.AddComponent<engine::ui::Slider>();
        // Moves of the hue slider reach the picker through this listener, so a test that uses
        // SetValueWithoutNotify changes the hue without calling OnHueMoved.
        hue->AddListener(engine::Callback<float>(engine::Ref<ColorGenerator>(*picker), &ColorGenerator::OnHueMoved));
        picker->sl = engine::Ref<engine::ui::Slider>(*hue);
        for (int k = 0; k < 3; ++k) {
            engine::Object& field = Widget(panel,
                                           k == 0   ? "R"
                                           : k == 1 ? "G"
                                                    : "B",
                                           {-200.0f + 100.0f * static_cast<float>(k), 200}, {80, 40});
            engine::Object& text = Widget(field, "Text", {0, 0}, {80, 40});
            auto& input = field.AddComponent<engine::ui::InputField>();
            // The fields are made in the order red, green, blue, and the nested choice assigns the
            // new input to the matching reference on the picker.
            input.textComponent = engine::Ref<engine::ui::Text>(text.AddComponent<engine::ui::Text>());
            (k == 0 ? picker->r : k == 1 ? picker->g : picker->b) = engine::Ref<engine::ui::InputField>(input);
        }
        engine::Object& contour = Widget(panel, "Contour", {0, -220}, {200, 30});
        picker->scaleContur = engine::Ref<engine::ui::Slider>(contour.AddComponent<engine::ui::Slider>());
        // colorNum is static and keeps its value between tests in one process. Slot 0 makes Color1
        // and the material's mainColor the targets that the tests below read.
        MonstrChange::colorNum = 0;
        Frame();
    }
    // Positions are offsets from the parent's centre, so a child at {0, 0} sits in the middle of
    // its parent.
    engine::Object& Widget(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
        engine::Object& object = world().CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }
    // The cursor is a child of the square and is measured from its centre: x and y run from -100
    // to 100 across the 200-unit side.
    glm::vec2 CursorAt() const { return picker->indicator->anchoredPosition; }

    ColorGenerator* picker = nullptr;
    engine::ui::Slider* hue = nullptr;
};

TEST_F(ColourPicker, TheSquaresTopRightPixelIsTheFullHueAndItsBottomRowBlack) {
    // The generated picture is a by a pixels, so the indices 15 used below are its last column and
    // last row.
    ASSERT_EQ(picker->a, 16);
    picker->GenText({0, 1, 0.5f, 1});
    const platform::Image& pixels = picker->textGen->Pixels();
    ASSERT_EQ(pixels.width, 16);
    const glm::vec4 topRight = pixels.Get(15, 0);  // pictures are stored from the top row
    EXPECT_NEAR(topRight.r, 0, 0.01f);
    EXPECT_NEAR(topRight.g, 1, 0.01f);
    EXPECT_NEAR(topRight.b, 0.5f, 0.01f);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(glm::vec3(pixels.Get(x, 15)), glm::vec3(0)) << x;
}

TEST_F(ColourPicker, TheSquareFollowsAHeldPointerAndStopsWhenItIsReleased) {
    // With a red hue the top right corner is (1, 0, 0) and the top left is (1, 1, 1), so the green
    // channel alone tells the two corners apart.
    hue->SetValueWithoutNotify(0);  // red
    MouseMove(740, 460, false);
    MouseButton(true, 740, 460);  // the square's top right corner
    Frame();
    EXPECT_TRUE(picker->down);
    EXPECT_NEAR(picker->nowColor.r, 1, 0.02f);
    EXPECT_NEAR(picker->nowColor.g, 0, 0.02f);
    EXPECT_EQ(MonstrChange::Color1, picker->nowColor);
    MouseMove(540, 460, true);  // top left: white
    Frame();
    EXPECT_NEAR(picker->nowColor.g, 1, 0.02f);
    EXPECT_NEAR(CursorAt().x, -100, 1);

    MouseButton(false, 540, 460);
    Frame();
    EXPECT_FALSE(picker->down);
    // The colour is copied after the release has been processed, so the comparison below sees just
    // the effect of moving with the button up.
    const Colour kept = picker->nowColor;
    MouseMove(640, 260, false);  // the bottom edge: black, were it still following
    Frame();
    EXPECT_EQ(picker->nowColor, kept);
}

TEST_F(ColourPicker, NumberFieldsClampWhatIsTyped) {
    // The starting grey differs from each expected result, so a field that did nothing would be
    // noticed. The final (1, 0, 0) also shows that typing in one field leaves the channels set
    // earlier alone.
    picker->SetColor({0.2f, 0.2f, 0.2f, 1});
    picker->SetR("300");
    EXPECT_EQ(picker->nowColor.r, 1.0f);
    EXPECT_EQ(picker->r->GetText(), "255");
    picker->SetG("-4");
    EXPECT_EQ(picker->nowColor.g, 0.0f);
    EXPECT_EQ(picker->g->GetText(), "0");
    picker->SetB("abc");
    EXPECT_EQ(picker->nowColor.b, 0.0f);
    EXPECT_EQ(MonstrChange::material.mainColor, Colour(1, 0, 0, 1));
}

TEST_F(ColourPicker, AContourSliderNearZeroSwitchesTheBodyContourOff) {
    picker->scaleContur->SetValueWithoutNotify(0.0005f);
    picker->ChangeConturSlider();
    // A slider value this close to zero is stored as -1 and not as 0.0005, both in the picker's
    // static and in the material. A value such as 0.4 passes through unchanged.
    EXPECT_EQ(ColorGenerator::contur, -1.0f);
    EXPECT_EQ(MonstrChange::material.contur, -1.0f);
    picker->scaleContur->SetValueWithoutNotify(0.4f);
    picker->ChangeConturSlider();
    EXPECT_FLOAT_EQ(MonstrChange::material.contur, 0.4f);
}

// Choosing a slot reads its colour back into the strip and the square: (0.5, 0.25, 0) lies on the
// hue (1, 0.5, 0), at the square's right edge and half its height.
TEST_F(ColourPicker, ChoosingASlotPutsTheHueAndCursorWhereItsColourLies) {
    MonstrChange::material.mainColor = {0.5f, 0.25f, 0, 1};
    engine::Object& button = world().CreateObject("Slot0");
    button.AddComponent<engine::ui::Image>();
    auto& slot = button.AddComponent<NumColorInRedactor>();
    slot.genColor = engine::Ref<ColorGenerator>(*picker);
    slot.numColor = 0;
    Frame();
    slot.ColorChange();
    const Colour pure = HueAt(hue->Value());
    EXPECT_NEAR(pure.g, 0.5f, 0.01f);
    // The smallest channel is 0, which puts the cursor at the right edge, x = 100. The largest is
    // 0.5, so it sits at half height, which is y = 0 when measured from the centre.
    EXPECT_NEAR(CursorAt().x, 100, 0.5f);
    EXPECT_NEAR(CursorAt().y, 0, 0.5f);
    // The tolerance is much tighter than the hue's: reading a colour back must not shift the
    // colour itself, even though the slider and cursor are derived from it.
    EXPECT_NEAR(picker->nowColor.r, 0.5f, 1e-5f);
    EXPECT_NEAR(picker->nowColor.g, 0.25f, 1e-5f);
    EXPECT_EQ(NumColorInRedactor::lastNum.TryGet(), &slot);
}

}  // namespace
}  // namespace vantrel::editor
