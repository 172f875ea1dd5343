// The tooltip of a held bubble: the corner it takes, its fading, and its text.
#include "ui/menus/menu_tooltip.h"

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/core/my_screen.h"
#include "support/runtime_fixture.h"
#include "ui/menus/bubble_visuals.h"

#include <SDL.h>

namespace vantrel::menus {
namespace {

// Shows the tooltip through the static MainMenuPodskazka::ViewText and reads back its position,
// colours and text after stepping frames. Pointer positions arrive as SDL mouse events through the
// input system, on a screen fixed at 800 x 600. The screen source and alfa are static state rather
// than part of the scene, so the destructor clears the source, and one test sets alfa to stand for
// a release.
class Tooltip : public engine_test::RuntimeFixture {
protected:
    Tooltip() {
        EXPECT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<engine::InputSystem>();
        input->State().SetScreenSize(800, 600);
        MyFramework::MyScreen::SetSource([] { return MyFramework::MyScreen::Reading{800, 600, {0, 0, 800, 600}}; });
        MyFramework::MyScreen::Update();
        world().CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 7.0f;
        engine::Object& tip = world().CreateObject("Podskazka");
        // The object stays inactive until textMesh and sprite are assigned, so the component never
        // runs a frame without them.
        tip.SetActive(false);
        plate = &tip.AddComponent<engine::SpriteRenderer>();
        plate->colour.a = 0.0f;
        engine::Object& label = world().CreateObject("Text", &tip);
        text = &label.AddComponent<engine::ui::WorldText>();
        text->colour.a = 0.0f;
        auto& hint = tip.AddComponent<MainMenuPodskazka>();
        hint.textMesh = engine::Ref<engine::ui::WorldText>(*text);
        hint.sprite = engine::Ref<engine::SpriteRenderer>(*plate);
        tip.SetActive(true);
        tooltip = &tip;
        Frames(1);
    }
    ~Tooltip() override {
        // The input system goes before SDL_Quit, while the SDL it reads events from is still
        // running.
        input.reset();
        MyFramework::MyScreen::SetSource({});
        SDL_Quit();
    }
    /// A bubble at `at` whose coloured layer is 2 x 2 world units.
    engine::Object& Bubble(glm::vec3 at) {
        engine::Object& bubble = world().CreateObject("Bubble");
        bubble.transform.SetPosition(at);
        engine::Object& cell = world().CreateObject("Color", &bubble);
        // The 2 x 2 size puts each corner 1 unit from the centre, which is where the expected
        // offsets of 1 and -1 come from.
        cell.AddComponent<engine::SpriteRenderer>().sprite.size = {2.0f, 2.0f};
        cell.AddComponent<BubbleColor>();
        return bubble;
    }
    void PointerAt(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        // SDL counts y downwards from the top edge. The flip lets tests give y from the bottom:
        // 100 is sent as 500.
        event.motion.y = 600 - y;
        SDL_PushEvent(&event);
        // SDL_PushEvent only queues the motion; the pointer moves once Update has read it.
        input->Update();
    }
    glm::vec2 At() const { return glm::vec2(tooltip->transform.Position()); }
    void Seconds(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }

    std::unique_ptr<engine::InputSystem> input;
    engine::Object* tooltip = nullptr;
    engine::SpriteRenderer* plate = nullptr;
    engine::ui::WorldText* text = nullptr;
};

TEST_F(Tooltip, ItTakesTheCornerOfTheBubbleThatFacesTheMiddleOfTheScreen) {
    const std::tuple<int, int, glm::vec2> table[] = {
        {100, 100, {1.0f, 1.0f}},    // lower left: upper right corner
        {700, 500, {-1.0f, -1.0f}},  // upper right: lower left corner
        {700, 100, {-1.0f, 1.0f}},
    };
    for (const auto& [x, y, corner] : table) {
        engine::Object& bubble = Bubble({3.0f, 2.0f, 0.0f});
        PointerAt(x, y);
        Frames(1);
        // The pointer is in place a frame before this call, and the frame after it lets the
        // tooltip settle at its corner. In the first row that is (3 + 1, 2 + 1) = (4, 3).
        MainMenuPodskazka::ViewText("Play", bubble);
        Frames(1);
        EXPECT_NEAR(At().x, 3.0f + corner.x, 0.01f) << x << "," << y;
        EXPECT_NEAR(At().y, 2.0f + corner.y, 0.01f) << x << "," << y;
        // Removed at once, so the next row's bubble at the same place is the only one in the
        // scene.
        world().DestroyImmediate(bubble);
    }
}

TEST_F(Tooltip, HeldLongerThanFiveSecondsItFadesWhileTheFingerStaysDown) {
    MainMenuPodskazka::ViewText("Play", Bubble({0.0f, 0.0f, 0.0f}));
    Seconds(1.0);
    // One second is enough to reach full opacity, and the exact 1 shows that the fade-in stops
    // there.
    EXPECT_EQ(text->colour.a, 1.0f);
    EXPECT_EQ(plate->colour.a, 1.0f);
    Seconds(4.1);
    // The bubble has now been held 1.0 + 4.1 = 5.1 s, 0.1 s past the limit. At 1.5 a second that
    // gives 0.85, and the tolerance of 0.05 allows for two frames of fading at 0.025 each.
    EXPECT_NEAR(text->colour.a, 1.0f - 1.5f * 0.1f, 0.05f);
    Seconds(1.0);
    // A further second would take off 1.5, more than is left, so the value must stop at exactly 0.
    EXPECT_EQ(text->colour.a, 0.0f);
}

TEST_F(Tooltip, ASecondBubbleDuringTheFadeOutTakesItAtOnceAndShowsWordsOneALine) {
    MainMenuPodskazka::ViewText("Play", Bubble({0.0f, 0.0f, 0.0f}));
    Seconds(1.0);
    MainMenuPodskazka::alfa = 0.0f;  // released
    Seconds(0.3);
    EXPECT_LT(text->colour.a, 1.0f);
    MainMenuPodskazka::ViewText("Single player", Bubble({-4.0f, -3.0f, 0.0f}));
    Frames(1);
    // No pointer event is sent in this test, and the expected corner is the right-hand one: -4 + 1
    // = -3.
    EXPECT_NEAR(At().x, -3.0f, 0.01f) << "it jumped to the new bubble";
    // The space becomes a line break, so each word stands on its own line.
    EXPECT_EQ(text->GetText(), "Single\nplayer");
    const float fading = text->colour.a;
    Seconds(0.2);
    // The alpha must rise again from where the fade had got to, which shows that the second call
    // reversed it.
    EXPECT_GT(text->colour.a, fading);
}

}  // namespace
}  // namespace vantrel::menus
