#pragma once
// Real SDL events pushed into SDL's queue and read by a live input system, as in the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input_system.h"

namespace MyFramework::testing_support {

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        input = std::make_unique<engine::InputSystem>();
        input->State().SetScreenSize(800, 600);
    }
    void TearDown() override {
        input.reset();
        SDL_Quit();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Key(bool down, SDL_Scancode code) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        Push(event);
    }
    /// A finger at pixel (x, y), y up, on the 800 x 600 screen.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x / 800.0f;
        event.tfinger.y = 1.0f - y / 600.0f;
        Push(event);
    }
    static void Mouse(bool down, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = 600 - y;
        Push(event);
    }
    void Frame() { input->Update(); }

    std::unique_ptr<engine::InputSystem> input;
};

}  // namespace MyFramework::testing_support
