// The theme's controls driven through real SDL mouse events, as a player uses them.
#include "content/ui/widget_builders.h"

#include "engine/ui/ui_fixture.h"
#include "framework/input/input_manager.h"

namespace vantrel::content {
namespace {

using namespace engine;

class Settings : public Component {
public:
    std::vector<bool> sounds;
    std::vector<float> volumes;
    std::vector<int> languages;
    void Sound(bool on) { sounds.push_back(on); }
    void Volume(float value) { volumes.push_back(value); }
    void Language(int index) { languages.push_back(index); }
};

class WidgetBuilders : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &ScreenCanvas(world()).Object();
        settings = Ref<Settings>(world().CreateObject("Settings").AddComponent<Settings>());
    }
    // Builders place widgets by their top-left corner from the canvas's top left.
    template <class Builder>
    Builder Place(Builder builder, float x, float y) {
        builder.Anchor({0, 1}).Pivot({0, 1}).At(x, -y);
        return builder;
    }
    /// Screen point (y up) of a spot `fx`, `fy` across a widget last laid out.
    glm::vec2 On(Object& widget, float fx = 0.5f, float fy = 0.5f) {
        ui::UiRect rect = widget.GetComponent<ui::RectTransform>()->CanvasRect();
        return rect.min + rect.size * glm::vec2(fx, fy);
    }

    Object* canvas = nullptr;
    Ref<Settings> settings;
};

TEST_F(WidgetBuilders, ToggleSliderAndDropdownAnswerClicksAndDragsAndSilentSettersStaySilent) {
    auto toggle = Place(Toggle(*canvas, "Sound"), 100, 100).OnChange(settings, &Settings::Sound);
    auto slider = Place(Slider(*canvas), 100, 200).Range(0, 10, true).OnChange(settings, &Settings::Volume);
    auto dropdown = Place(Dropdown(*canvas), 100, 300).Options({"English", "Русский", "中文"}).OnChange(settings, &Settings::Language);
    Place(TextButton(*canvas, "Below"), 100, 370);  // covered by the open list
    Frame();

    glm::vec2 box = On(toggle);
    Click(box.x, box.y);
    EXPECT_TRUE(toggle.Toggle().IsOn());
    toggle.Toggle().SetIsOnWithoutNotify(false);
    EXPECT_EQ(settings->sounds, std::vector<bool>{true});

    // Press at a fifth of the track, drag to the end.
    glm::vec2 from = On(slider, 0.2f), to = On(slider, 1.0f);
    MouseMove(from.x, from.y, false);
    MouseButton(true, from.x, from.y);
    Frame();
    EXPECT_EQ(slider.Slider().Value(), 2.0f);
    MouseMove(to.x, to.y, true);
    Frame();
    MouseButton(false, to.x, to.y);
    Frame();
    EXPECT_EQ(slider.Slider().Value(), 10.0f);
    slider.Slider().SetValueWithoutNotify(5);
    EXPECT_EQ(settings->volumes, (std::vector<float>{2.0f, 10.0f}));

    glm::vec2 field = On(dropdown);
    Click(field.x, field.y);
    ASSERT_TRUE(dropdown.Dropdown().IsOpen());
    // The list opens below, over the button; its third row is chosen.
    Frame();
    Object* third = dropdown.Dropdown().listContent->GetObject().Find("Option 2").TryGet();
    ASSERT_NE(third, nullptr);
    glm::vec2 row = On(*third);
    Click(row.x, row.y);
    EXPECT_FALSE(dropdown.Dropdown().IsOpen());
    EXPECT_EQ(dropdown.Dropdown().caption->GetText(), "中文");
    EXPECT_EQ(settings->languages, std::vector<int>{2});
    // Opened again, a click beside the list only closes it.
    Click(field.x, field.y);
    Click(1200, 50);
    EXPECT_FALSE(dropdown.Dropdown().IsOpen());
    EXPECT_EQ(settings->languages, std::vector<int>{2});
}

TEST_F(WidgetBuilders, TheFrameworkAsksTheUiWhetherAPointerIsOverIt) {
    InstallPointerOverUi();
    auto panel = Place(Panel(*canvas), 0, 0).Size(400, 300);
    Frame();
    MouseMove(200, 600, false);  // over the panel (screen y up)
    MouseButton(true, 200, 600);
    Frame();
    EXPECT_EQ(MyFramework::InputManager::GetTouchDownId(true), -1) << "a press on the panel is the UI's";
    MouseButton(false, 200, 600);
    Frame();
    MouseMove(900, 100, false);
    MouseButton(true, 900, 100);
    Frame();
    EXPECT_EQ(MyFramework::InputManager::GetTouchDownId(true), MyFramework::kMouseLeftPointer);
    EXPECT_TRUE(panel.Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace vantrel::content
