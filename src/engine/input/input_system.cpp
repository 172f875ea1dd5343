/*
 * Moves SDL's queued input events into the InputState once per Update, then tells listeners and
 * hooks. Update starts the frame, drains the input range of the queue, opens or closes controllers
 * as they come and go, and applies each event to the state. Listeners and hooks run after the last
 * event, so they see the whole frame. The caller owns a listener through its ButtonListener
 * handle; this class keeps weak pointers, so dropping the handle cancels it.
 */
#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/log/log_sink.h"

namespace engine {
namespace {

InputSystem* current = nullptr;
/// Frame numbers run on across input systems, so that an answer cached for a frame of an
/// earlier system never passes for one of a later system.
unsigned long long lastFrameNumber = 0;

/// SDL numbers every input event (keys, text, mouse, joysticks, controllers, touches) in one
/// range; taking them together keeps their order across devices.
constexpr Uint32 kFirstInputEvent = SDL_KEYDOWN;
constexpr Uint32 kLastInputEvent = SDL_MULTIGESTURE;

}  // namespace

InputSystem::InputSystem() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        platform::LogError("Input", std::string("game controllers unavailable: ") + SDL_GetError());
    }
    if (const char* file = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); file != nullptr) {
        if (SDL_GameControllerAddMappingsFromFile(file) < 0) {
            platform::LogWarning("Input", std::string("controller mappings not read: ") + SDL_GetError());
        }
    }
    SDL_GameControllerEventState(SDL_ENABLE);
    current = this;
}

InputSystem::~InputSystem() {
    // Controllers must be closed before the subsystem behind them shuts down.
    for (SDL_GameController* controller : controllers) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    if (current == this) current = nullptr;
}

InputSystem* InputSystem::Current() { return current; }

void InputSystem::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        platform::LogWarning("Input", std::string("controller not opened: ") + SDL_GetError());
        return;
    }
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    for (SDL_GameController* open : controllers) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == instance) {
            SDL_GameControllerClose(controller);  // SDL counts opens; keep one
            return;
        }
    }
    controllers.push_back(controller);
}

void InputSystem::CloseController(int instance) {
    // The close happens inside the predicate, which runs exactly once per element. The id is read
    // first because the handle may be dead after the close.
    std::erase_if(controllers, [&](SDL_GameController* controller) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) != instance) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
}

void InputSystem::Update() {
    state.BeginFrame();
    frameNumber = ++lastFrameNumber;
    // SDL_PeepEvents does not gather new events itself, so the pump must come first.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, kFirstInputEvent, kLastInputEvent) > 0) {
        // For an added controller, which holds a device index; for a removed one it holds the
        // instance id.
        if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(event.cdevice.which);
        state.Handle(event);
    }
    RunListeners();
    for (const auto& hook : hooks) hook();
}

void InputSystem::RunListeners() {
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    for (const PressedButton& pressed : state.PressedThisFrame()) {
        if (listeners.empty()) break;
        const ButtonControl control = ButtonControl::From(pressed);
        // Takes the waiting list out first, so a listener started during a call lands in the
        // emptied list and hears the next press, not this one. With presses A and B in one frame,
        // it hears B.
        auto waiting = std::move(listeners);
        listeners.clear();
        for (const auto& weak : waiting) {
            // A listener whose handle was disposed by an earlier call in this round fails to lock
            // and is skipped.
            if (auto slot = weak.lock(); slot && *slot) {
                auto call = std::move(*slot);
                *slot = nullptr;  // one shot: ended before the call, so the call may start another
                call(control);
            }
        }
    }
}

void InputSystem::AddAfterUpdateHook(std::function<void()> hook) { hooks.push_back(std::move(hook)); }

// The returned handle is the callback's lasting owner, so ignoring the return value ends the
// listener at once.
InputSystem::ButtonListener InputSystem::CallOnceOnAnyButtonPress(std::function<void(const ButtonControl&)> listener) {
    ButtonListener handle;
    handle.slot = std::make_shared<std::function<void(const ButtonControl&)>>(std::move(listener));
    listeners.push_back(handle.slot);
    return handle;
}

InputSystem::ButtonListener& InputSystem::ButtonListener::operator=(ButtonListener&& other) noexcept {
    if (this != &other) {
        Dispose();
        slot = std::move(other.slot);
    }
    return *this;
}

void InputSystem::ButtonListener::Dispose() { slot.reset(); }

bool InputSystem::ButtonListener::Active() const { return slot && *slot; }

// InputState drops these synthetic mouse events whatever the hint says, so the setting matters to
// other readers of SDL events.
void InputSystem::SetTouchesPoseAsMouse(bool on) { SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, on ? "1" : "0"); }

void InputSystem::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
