/*
 * Exercises the button that hides and shows the boosters panel, and the line that shows the ping.
 * Each call of Chat flips the state: the panel jumps to the position of one of two markers and
 * changes scale, while the button changes its x, its label and the direction of its arrow. The
 * fixture starts with the panel shown, so the first press hides it. The ping test uses only the
 * world of this fixture, not the panel.
 */
#include "ui/hud/forces_view.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "multiplayer/connection/network_game_controller.h"
#include "support/runtime_fixture.h"
#include "ui/hud/ping_viewer.h"

namespace vantrel {
namespace {

/// The boosters panel with its two markers and the button beside it, as the match lays them out.
class BoostersButton : public engine_test::RuntimeFixture {
protected:
    BoostersButton() {
        // English texts, straight from the shipped tables.
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        // The language source belongs to the whole program and not to this fixture, so it would
        // outlive the test if the destructor did not clear it.
        MyFramework::XmlIO::SetLanguageSource([] { return std::string("en"); });
        MyFramework::XmlIO::ResetLanguage();
        engine::Object& hud = world().CreateObject("Hud");
        hud.AddComponent<engine::ui::RectTransform>();
        panel = &Rect(hud, "Factors", {12.0f, 12.0f});
        on = &Rect(hud, "Shown", {12.0f, 12.0f});
        off = &Rect(hud, "Hidden", {-340.0f, 12.0f});
        engine::Object& button = Rect(hud, "Button", {0.0f, 12.0f}).GetObject();
        label = &world().CreateObject("Label", &button).AddComponent<engine::ui::Text>();
        arrow = &world().CreateObject("Icon", &button).AddComponent<engine::ui::Image>();
        // The corners differ on both axes, so a half turn gives a different rectangle: swapping
        // (0.25, 0.5) with (0.75, 1.0) yields (0.75, 1.0, 0.25, 0.5).
        arrow->sprite.uvRect = {0.25f, 0.5f, 0.75f, 1.0f};
        view = &button.AddComponent<ForcesView>();
        view->tr = engine::Ref<engine::ui::RectTransform>(panel);
        view->trOn = engine::Ref<engine::ui::RectTransform>(on);
        view->trOff = engine::Ref<engine::ui::RectTransform>(off);
        // The panel is both the object moved and the object scaled, so the tests read position and
        // scale from the same place.
        view->scaleObject = view->tr;
        view->t = engine::Ref<engine::ui::Text>(label);
        view->arrow = engine::Ref<engine::ui::Image>(arrow);
        view->xOn = 356.0f;
        // This equals the x of the Shown marker, so with the panel hidden the button stands where
        // the panel began.
        view->xOff = 12.0f;
        // The argument does not mean visible: after Show(false) the flag off is false and the
        // label offers to hide the panel, so the panel is shown.
        view->Show(false);
    }

    ~BoostersButton() override { MyFramework::XmlIO::SetLanguageSource(nullptr); }

    engine::ui::RectTransform& Rect(engine::Object& parent, const char* name, glm::vec2 at) {
        auto& rect = world().CreateObject(name, &parent).AddComponent<engine::ui::RectTransform>();
        rect.anchoredPosition = at;
        return rect;
    }
    // The view sits on the button itself, so its own object gives the button's position.
    float ButtonX() { return view->GetObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition.x; }

    engine::ui::RectTransform *panel = nullptr, *on = nullptr, *off = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Image* arrow = nullptr;
    ForcesView* view = nullptr;
};

TEST_F(BoostersButton, APressHidesThePanelTurnsTheArrowAndASecondBringsEverythingBack) {
    EXPECT_FALSE(view->off);
    EXPECT_EQ(label->GetText(), "Hide boosters");
    const glm::vec4 upright = arrow->sprite.uvRect;

    view->Chat();
    EXPECT_TRUE(view->off);
    EXPECT_EQ(panel->anchoredPosition, off->anchoredPosition);
    // Hiding does two things: the panel goes to the off marker and also shrinks to nothing.
    EXPECT_EQ(panel->GetObject().transform.LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(arrow->sprite.uvRect, glm::vec4(0.75f, 1.0f, 0.25f, 0.5f)) << "the same picture, read half turned";
    EXPECT_FLOAT_EQ(ButtonX(), 12.0f) << "the button takes the panel's place";
    EXPECT_EQ(label->GetText(), "Show boosters");

    view->Chat();
    EXPECT_FALSE(view->off);
    EXPECT_EQ(panel->anchoredPosition, on->anchoredPosition);
    EXPECT_EQ(panel->GetObject().transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(arrow->sprite.uvRect, upright);
    EXPECT_FLOAT_EQ(ButtonX(), 356.0f);
}

TEST_F(BoostersButton, ThePingLineKeepsItsTextOutsideARoomSession) {
    auto& text = world().CreateObject("Ping").AddComponent<engine::ui::Text>();
    text.SetText("Ping: 42 ms");
    auto& viewer = text.GetObject().AddComponent<PingViewer>();
    viewer.ping = engine::Ref<engine::ui::Text>(&text);
    // The viewer updates for two frames without any network controller and must leave the text as
    // it was set.
    Frames(2);
    EXPECT_EQ(text.GetText(), "Ping: 42 ms") << "no online game at all";
    world().CreateObject("NetworkGameController").AddComponent<multiplayer::NetworkGameController>();
    Frames(2);
    EXPECT_EQ(text.GetText(), "Ping: 42 ms") << "an online game without a room session";
    // No room session exists in this test, so the format of the line is checked by calling Line
    // directly.
    EXPECT_EQ(PingViewer::Line(87), "Ping: 87 ms");
}

}  // namespace
}  // namespace vantrel
