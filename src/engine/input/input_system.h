#pragma once
/// Reads the input events from SDL once a frame into an `InputState`, opens game controllers as
/// they are plugged in (their buttons named by SDL's built-in community mapping database, plus the
/// file named by SDL_GAMECONTROLLERCONFIG_FILE when set), and tells listeners about the update.
/// Only input events are taken from SDL's queue; window and quit events stay for the window.
/// One per process, made on the main thread after SDL's video (or events) subsystem; it starts
/// and stops SDL's game controller subsystem itself. `Current()` is the live one, for facades.

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/button_control.h"
#include "engine/input/input_state.h"

// SDL's own name for its controller, declared here so that this header needs no SDL include.
typedef struct _SDL_GameController SDL_GameController;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The live input system, or nullptr.
    static InputSystem* Current();

    /// Starts a new frame: clears last frame's edges, applies every queued input event, then runs
    /// the any-button listeners and the after-update hooks.
    void Update();

    /// The latest update's number, unique in the process (0 before the first): answers cached
    /// for "this frame" are keyed by it.
    unsigned long long FrameNumber() const { return frameNumber; }

    InputState& State() { return state; }
    const InputState& State() const { return state; }

    /// Called after every `Update`, for the rest of this system's life.
    void AddAfterUpdateHook(std::function<void()> hook);

    /// A one-shot listener for the next button that goes down (key, mouse or pad button). Ends
    /// itself after that call, or when disposed or destroyed first.
    class ButtonListener {
    public:
        ButtonListener() = default;
        ~ButtonListener() { Dispose(); }
        ButtonListener(ButtonListener&& other) noexcept : slot(std::move(other.slot)) {}
        ButtonListener& operator=(ButtonListener&& other) noexcept;
        void Dispose();
        bool Active() const;

    private:
        friend class InputSystem;
        std::shared_ptr<std::function<void(const ButtonControl&)>> slot;
    };
    ButtonListener CallOnceOnAnyButtonPress(std::function<void(const ButtonControl&)> listener);

    /// Whether SDL also reports touches as mouse clicks (on by default in SDL). Process-wide.
    static void SetTouchesPoseAsMouse(bool on);

    /// Switches SDL's text input (and the IME) on or off, for text fields.
    void SetTextInput(bool on);

    int OpenControllerCount() const { return static_cast<int>(controllers.size()); }

private:
    void OpenController(int deviceIndex);
    void CloseController(int instance);
    void RunListeners();

    InputState state;
    unsigned long long frameNumber = 0;
    std::vector<SDL_GameController*> controllers;
    std::vector<std::function<void()>> hooks;
    std::vector<std::weak_ptr<std::function<void(const ButtonControl&)>>> listeners;
};

}  // namespace engine
