// The rings of hexagonal buttons: forward and back presses, the transition to its settled end
// at any time scale, the refusals, the chosen-state marker and the pad-key rebinding.
#include "ui/menus/buttons_control.h"

#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/world.h"
#include "framework/core/my_corutine.h"
#include "framework/input/joy.h"
#include "support/runtime_fixture.h"
#include "ui/menus/hex_button.h"

#include <SDL.h>

#include <cmath>

namespace vantrel::menus {
namespace {

// A small menu of ring buttons with the driver that moves them. A test calls BuildMenu first, then
// presses a button and lets Settle run frames until the driver has finished.
class Rings : public engine_test::RuntimeFixture {
protected:
    Rings() {
        engine::Object& holder = world().CreateObject("Driver");
        driver = &holder.AddComponent<ButtonsControl>();
        // The driver is enabled only while a transition runs, so it starts disabled, and the tests
        // read Enabled as meaning that bubbles are still moving.
        driver->SetEnabled(false);
    }

    /// A world bubble: face, body, collider and ring button, at its place of the ring.
    ButtonGex& Bubble(const char* name, int place, glm::vec3 at, float alpha) {
        engine::Object& object = world().CreateObject(name);
        // The object is built inactive, so the place and the startObject flag are already set when
        // the button is first activated.
        object.SetActive(false);
        object.transform.SetLocalPosition(at);
        object.AddComponent<engine::SpriteRenderer>().colour = {1.0f, 1.0f, 1.0f, alpha};
        // A physics world is present, so without this the bubbles would fall out of their places.
        object.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
        object.AddComponent<engine::CircleCollider2D>();
        auto& button = object.AddComponent<ButtonGex>();
        button.place = place;
        button.startObject = place >= 0;  // ring members take the place of their table entry
        object.SetActive(true);
        // A transparent bubble is activated once and then hidden, so it has been through its
        // activation before a ring first shows it.
        if (alpha == 0.0f) object.SetActive(false);
        return button;
    }

    /// Frames until the driver has settled (at most `limit`); false when it never did.
    bool Settle(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            // The state is read before each frame, so a driver that is already settled costs no
            // frame. The last check after the loop covers a driver that settles in the final
            // frame.
            if (!driver->Enabled()) return true;
            Frames(1);
            ExpectFinite();
        }
        return !driver->Enabled();
    }

    // All four buttons are dereferenced, so BuildMenu has to run before Settle. A failed ASSERT
    // leaves only this helper, and the caller carries on.
    void ExpectFinite() {
        for (ButtonGex* button : {play, settings, single, back})
            for (float value : {button->GetObject().transform.LocalPosition().x, button->GetObject().transform.LocalScale().x,
                                button->FaceAlpha()})
                ASSERT_TRUE(std::isfinite(value)) << button->GetObject().Name();
    }

    /// Play and Settings float at the start; Play opens a ring of a leaf and a back button.
    void BuildMenu() {
        // Place -1 marks a bubble outside the ring's numbered places; it keeps the position given
        // here, to which Play must return after a back press.
        play = &Bubble("Play", -1, {1.0f, 0.5f, 0.0f}, 1.0f);
        settings = &Bubble("Settings", -1, {-6.0f, -2.0f, 0.0f}, 1.0f);
        single = &Bubble("SingleGame", 0, {0.0f, 0.0f, 1.0f}, 0.0f);
        back = &Bubble("Back", 2, {0.0f, 0.0f, 1.0f}, 0.0f);
        back->back = true;
        // These are the buttons that a press on Play brings in, while Play itself moves to the
        // middle.
        play->buttons = {engine::Ref<ButtonGex>(*single), engine::Ref<ButtonGex>(*back)};
        driver->SetTopRing({engine::Ref<ButtonGex>(*play), engine::Ref<ButtonGex>(*settings)});
    }

    // Members are initialised before the constructor's body runs, so the physics world exists
    // before any body or collider is added.
    engine::Physics2DWorld physics{runtime};
    ButtonsControl* driver = nullptr;
    ButtonGex* play = nullptr;
    ButtonGex* settings = nullptr;
    ButtonGex* single = nullptr;
    ButtonGex* back = nullptr;
};

glm::vec3 Local(const ButtonGex& button) { return button.GetObject().transform.LocalPosition(); }

// Depth is left out on purpose: ring places lie at z 1, while the middle is given as z 0.
float Apart(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a - b)); }

// Place 0 is at the upper right and the numbers run clockwise to 4 at the upper left. Place 7 is
// the top, further from the middle than the bottom one: 6.9 against 5.7.
TEST(RingPlaces, TheSixPlacesOfAHexagonAroundTheMiddle) {
    const std::pair<int, glm::vec3> table[] = {{0, {5.17f, 2.8875f, 1.0f}},  {1, {5.17f, -2.8875f, 1.0f}},
                                               {2, {0.0f, -5.7f, 1.0f}},     {3, {-5.17f, -2.8875f, 1.0f}},
                                               {4, {-5.17f, 2.8875f, 1.0f}}, {7, {0.0f, 6.9f, 1.0f}}};
    for (const auto& [place, at] : table) EXPECT_EQ(ButtonGex::PlacePosition(place), at) << place;
}

// The parameter is the time scale under which the whole transition has to finish.
class RingTransitions : public Rings, public testing::WithParamInterface<double> {};

TEST_P(RingTransitions, AForwardAndABackPressSettleAtAnyTimeScale) {
    BuildMenu();
    // At scale zero game time stands still, so settling within the frame limit shows that the
    // transition does not wait for scaled time.
    runtime.Time().SetTimeScale(GetParam());
    Frames(1);
    ASSERT_TRUE(play->Click());
    EXPECT_TRUE(driver->Enabled());
    ASSERT_TRUE(Settle()) << "the ring never settled";
    // The pressed button becomes the middle of its ring and grows to one and a half times its
    // size.
    EXPECT_LT(Apart(Local(*play), glm::vec3(0.0f)), 0.5f);
    EXPECT_NEAR(play->GetObject().transform.LocalScale().x, 1.5f, 0.05f);
    EXPECT_LT(Apart(Local(*single), ButtonGex::PlacePosition(0)), 0.5f);
    EXPECT_LT(Apart(Local(*back), ButtonGex::PlacePosition(2)), 0.5f);
    // Position and scale may end slightly off, but alpha must be exactly one: the fade has to
    // finish and not merely come close.
    EXPECT_EQ(single->FaceAlpha(), 1.0f);
    EXPECT_TRUE(single->GetObject().ActiveSelf());
    EXPECT_FALSE(settings->GetObject().ActiveSelf()) << "the first ring fades out";

    // The way back is started through ClickDown on the back button, where the way forward used
    // Click.
    ASSERT_TRUE(back->ClickDown());
    ASSERT_TRUE(Settle()) << "the way back never settled";
    // Play returns to the place where it floated before the press, not to a numbered place of the
    // ring.
    EXPECT_LT(Apart(Local(*play), {1.0f, 0.5f, 0.0f}), 0.5f);
    EXPECT_NEAR(play->GetObject().transform.LocalScale().x, 1.0f, 0.05f);
    EXPECT_TRUE(settings->GetObject().ActiveSelf());
    EXPECT_EQ(settings->FaceAlpha(), 1.0f);
    EXPECT_FALSE(single->GetObject().ActiveSelf());
    EXPECT_FALSE(back->GetObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, RingTransitions, testing::Values(1.0, 0.0001, 0.0));

TEST_F(Rings, NoBubbleIsFreedBeforeEveryMoveAndFadeHasEnded) {
    BuildMenu();
    Frames(1);
    ASSERT_TRUE(play->Click());
    int frames = 0;
    // The limit ends the loop if the driver never settles; the simulated and collider checks after
    // it then decide the test.
    while (driver->Enabled() && frames < 1200) {
        Frames(1);
        ++frames;
        // The state is read again after the frame, because this very frame may have ended the
        // transition and freed the bubbles.
        if (driver->Enabled()) {
            EXPECT_FALSE(play->GetObject().GetComponent<engine::Rigidbody2D>()->Simulated());
            // A bubble can be touched only when it is active in the scene and its collider is
            // enabled, so either one being off is enough while it moves.
            const bool touchable = single->GetObject().ActiveInHierarchy() &&
                                   single->GetObject().GetComponent<engine::Collider2D>()->Enabled();
            EXPECT_FALSE(touchable);
        }
    }
    EXPECT_GT(frames, 10) << "the moves take their time";
    EXPECT_TRUE(single->GetObject().GetComponent<engine::Rigidbody2D>()->Simulated());
    EXPECT_TRUE(single->GetObject().GetComponent<engine::Collider2D>()->Enabled());
}

TEST_F(Rings, TheMiddleOfTheRingShownRefusesAndRunsItsSecondClick) {
    BuildMenu();
    static int secondClicks = 0;
    // The counter is static because the callback captures nothing, so it is reset in case the test
    // runs more than once in a program.
    secondClicks = 0;
    play->evetSecondClick = engine::Callback<>([] { ++secondClicks; });
    Frames(1);
    ASSERT_TRUE(play->Click());
    ASSERT_TRUE(Settle());
    // Play is already the middle of the ring shown, so Click returns false and starts no
    // transition, yet the second-click callback still runs.
    EXPECT_FALSE(play->Click());
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(Rings, TheSameBackButtonTwiceInARowIsRefused) {
    BuildMenu();
    Frames(1);
    ASSERT_TRUE(play->Click());
    // Back is called without settling first, so it is accepted while the forward transition is
    // still under way.
    ASSERT_TRUE(back->Back());
    EXPECT_FALSE(back->Back());
    EXPECT_EQ(driver->CurrentBackButton(), nullptr) << "the first ring has no back button";
}

TEST_F(Rings, ALeafWithAMarkerTakesTheMarkerAndTheRingStays) {
    BuildMenu();
    auto markerOn = [&](ButtonGex& button) {
        engine::Object& marker = world().CreateObject("Marker", &button.GetObject());
        button.chooseGameObject = engine::Ref<engine::SpriteRenderer>(marker.AddComponent<engine::SpriteRenderer>());
        return &marker;
    };
    engine::Object* singleMarker = markerOn(*single);
    ButtonGex& other = Bubble("Other", 4, {0.0f, 0.0f, 1.0f}, 0.0f);
    engine::Object* otherMarker = markerOn(other);
    // The extra leaf joins the ring before Play is pressed, so the same transition brings it in
    // with the others.
    play->buttons.push_back(engine::Ref<ButtonGex>(other));
    Frames(1);
    ASSERT_TRUE(play->Click());
    ASSERT_TRUE(Settle());
    // The click is accepted although no ring opens: the leaf has a marker, so choosing it shows
    // its own marker and hides that of the other leaf.
    EXPECT_TRUE(other.Click());
    EXPECT_TRUE(otherMarker->ActiveSelf());
    EXPECT_FALSE(singleMarker->ActiveSelf());
    EXPECT_FALSE(driver->Enabled()) << "a chosen leaf starts no transition";
    // Play is still the current button, so the ring around it has not changed.
    EXPECT_EQ(driver->currentActiveButton.TryGet(), play);
}

TEST_F(Rings, AFreedBubbleTakesTouchesOnlyWhenItIsAlmostOpaque) {
    BuildMenu();
    Frames(1);
    auto& face = *play->rend;
    auto collider = play->GetObject().GetComponent<engine::Collider2D>();
    // Free enables the collider by the alpha of the face: 0.9 is still refused and 0.95 is
    // accepted, so the limit lies between them.
    face.colour.a = 0.9f;
    play->Free();
    EXPECT_FALSE(collider->Enabled());
    face.colour.a = 0.95f;
    play->Free();
    EXPECT_TRUE(collider->Enabled());
}

// --- Rebinding a pad button ----------------------------------------------------------------------

class KeyBinding : public Rings {
protected:
    KeyBinding() {
        // SDL's events must be running before the input system is made, since HoldRight feeds it
        // through SDL's queue.
        EXPECT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<engine::InputSystem>();
        MyFramework::MyCorutine::Init();
        // The pad bindings are static, so the current one is kept here and put back in the
        // destructor.
        saved = MyFramework::Joy::aButton;
    }
    ~KeyBinding() override {
        // The order matters: the capture stops before the binding is restored, and the input
        // system goes before SDL shuts down.
        MyFramework::Joy::GetAnyKeyStop();
        MyFramework::Joy::aButton = saved;
        input.reset();
        SDL_Quit();
    }
    // The right arrow key stands in for a deflected stick. The event is only queued by SDL, so
    // Update has to read it before the new state counts.
    void HoldRight(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = SDL_SCANCODE_RIGHT;
        SDL_PushEvent(&event);
        input->Update();
    }

    std::unique_ptr<engine::InputSystem> input;
    MyFramework::InputButton saved;
};

TEST_F(KeyBinding, APressWhileTheStickIsDeflectedWaitsForACleanOne) {
    BuildMenu();
    const MyFramework::InputButton before = MyFramework::Joy::aButton;
    // Slot 2 is the one bound to aButton, as the checks below show.
    play->SetButtonTo(2);
    HoldRight(true);
    // The key is handed over directly, as if the capture had reported it. With the direction still
    // held it is refused, and the same key is accepted after the release.
    play->GetPressButton(MyFramework::InputButton(engine::KeyFromName("k")));
    EXPECT_TRUE(play->activeSetButton);
    EXPECT_EQ(MyFramework::Joy::aButton.ToString(), before.ToString());
    EXPECT_TRUE(MyFramework::Joy::GetAnyKeyInProcess) << "the capture listens on";
    HoldRight(false);
    play->GetPressButton(MyFramework::InputButton(engine::KeyFromName("k")));
    EXPECT_FALSE(play->activeSetButton);
    EXPECT_EQ(MyFramework::Joy::aButton.ToString(), MyFramework::InputButton(engine::KeyFromName("k")).ToString());
    EXPECT_FALSE(MyFramework::Joy::GetAnyKeyInProcess);
}

TEST_F(KeyBinding, CancellingPutsBackTheBindingTheSlotHad) {
    BuildMenu();
    const std::string before = MyFramework::Joy::aButton.ToString();
    play->SetButtonTo(2);
    // Cancelling must restore what the slot held when SetButtonTo was called, so this later value
    // has to be overwritten.
    MyFramework::Joy::aButton = MyFramework::InputButton(engine::KeyFromName("q"));  // changed meanwhile
    play->CancelBinding();
    EXPECT_FALSE(play->activeSetButton);
    EXPECT_FALSE(MyFramework::Joy::GetAnyKeyInProcess);
    Frames(2);
    // The old binding may be put back by queued work, so frames and the queue run before it is
    // compared.
    MyFramework::MyCorutine::RunQueued();
    EXPECT_EQ(MyFramework::Joy::aButton.ToString(), before);
}

}  // namespace
}  // namespace vantrel::menus
