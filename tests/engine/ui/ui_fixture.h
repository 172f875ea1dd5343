#pragma once
// A runtime on the manual clock with a live input system fed by real SDL events, and the UI's
// screen at 1280 x 720. Positions are screen pixels, y up.
#include <SDL.h>

#include "engine/input/input_system.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "support/runtime_fixture.h"

#include <memory>

namespace engine_test {

/// Counts the presses a button hands it.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

class UiFixture : public RuntimeFixture {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<engine::InputSystem>();
        input->State().SetScreenSize(kWidth, kHeight);
        engine::ui::Canvas::SetScreenSize({kWidth, kHeight});
        engine::ui::PointerRouter::Reset();
    }
    void TearDown() override {
        input.reset();
        SDL_Quit();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void MouseButton(bool down, float x, float y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = int(x);
        event.button.y = kHeight - int(y);
        Push(event);
    }
    static void MouseMove(float x, float y, bool held) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = int(x);
        event.motion.y = kHeight - int(y);
        event.motion.state = held ? SDL_BUTTON_LMASK : 0;
        Push(event);
    }
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x / float(kWidth);
        event.tfinger.y = 1.0f - y / float(kHeight);
        Push(event);
    }
    /// A click: down, a frame, up, a frame.
    void Click(float x, float y) {
        MouseMove(x, y, false);
        MouseButton(true, x, y);
        Frame();
        MouseButton(false, x, y);
        Frame();
    }
    /// One frame as the game runs it: input first, then the scene.
    void Frame() {
        input->Update();
        runtime.RunFrame();
    }

    std::unique_ptr<engine::InputSystem> input;
};

}  // namespace engine_test
