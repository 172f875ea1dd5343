/*
 * Turns the mouse and touch state of an input frame into calls on the widgets under each pointer.
 * A press looks up its press and drag handlers once, by hit test, and stores them under the
 * pointer's id; later moves and the release go to those stored handlers, wherever the pointer has
 * gone since. Handlers are held as references and looked at again before each call, so one that
 * has stopped running is skipped. The keyboard is routed after the pointers, from the same
 * once-per-frame update.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/ui/keyboard_focus.h"

#include <functional>
#include <map>

namespace engine::ui {
namespace {

struct PointerState {
    Ref<Component> press;
    Ref<Component> drag;
    Ref<Canvas> canvas;
    // Both points are screen pixels: `start` stays where the press began and measures the drag
    // threshold, `last` is where the next delta counts from.
    glm::vec2 start{0.0f};
    glm::vec2 last{0.0f};
    bool dragging = false;
};

struct Router {
    std::map<int, PointerState> pointers;
    // Starts at the largest value, so that the first real frame number differs and gets routed.
    unsigned long long routedFrame = ~0ull;
};

Router& State() {
    static Router router;
    return router;
}

PointerHandler* AsHandler(Component& component) { return dynamic_cast<PointerHandler*>(&component); }

// The nearest running handler at or above `object` that `wants`.
Ref<Component> FindHandler(Object* object, const std::function<bool(const PointerHandler&)>& wants) {
    for (; object != nullptr; object = object->Parent())
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            PointerHandler* handler = AsHandler(*component);
            if (handler && component->Running() && wants(*handler)) return component;
        }
    return {};
}

bool IsAbove(const Component& component, Object* object) {
    for (; object != nullptr; object = object->Parent())
        if (object == &component.GetObject()) return true;
    return false;
}

// The delta runs from `state.last` to `screen`, so callers must send the event before they move
// `last` on. Without a live canvas, position and delta stay zero.
PointerEvent EventAt(int id, glm::vec2 screen, const PointerState& state) {
    PointerEvent event;
    event.pointerId = id;
    event.screen = screen;
    event.canvas = state.canvas.TryGet();
    if (event.canvas != nullptr) {
        event.position = event.canvas->ScreenToCanvas(screen);
        event.delta = event.canvas->ScreenToCanvas(screen) - event.canvas->ScreenToCanvas(state.last);
    }
    return event;
}

template <class Call>
void Send(const Ref<Component>& target, Call&& call) {
    if (Component* component = target.TryGet(); component != nullptr && component->Running())
        if (PointerHandler* handler = AsHandler(*component)) call(*handler);
}

void PointerDown(int id, glm::vec2 screen) {
    PointerState state;
    state.start = state.last = screen;
    if (auto hit = PointerRouter::HitTest(screen)) {
        state.canvas = Ref<Canvas>(hit->canvas);
        Object* object = &hit->graphic->GetObject();
        state.press = FindHandler(object, [](const PointerHandler& h) { return h.TakesPress(); });
        state.drag = FindHandler(object, [](const PointerHandler& h) { return h.TakesDrag(); });
    }
    // Stored even when nothing was hit: the empty entry means that a pointer pressed on bare
    // screen and then slid onto a widget neither presses nor drags it. Storing before the call
    // lets `IsPressingWithin` see this press from inside `OnPointerDown`.
    State().pointers[id] = state;
    Send(state.press, [&](PointerHandler& h) { h.OnPointerDown(EventAt(id, screen, state)); });
}

void PointerMoved(int id, glm::vec2 screen) {
    auto found = State().pointers.find(id);
    if (found == State().pointers.end()) return;
    PointerState& state = found->second;
    if (screen == state.last) return;
    Canvas* canvas = state.canvas.TryGet();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // The threshold is in canvas units and the distance in pixels, hence the scale: at a scale
    // factor of 2 the pointer must travel more than 16 pixels.
    if (!state.dragging && state.drag && glm::length(screen - state.start) > PointerRouter::kDragThreshold * scale) {
        state.dragging = true;
        // A widget that takes both keeps its press through the drag and still gets `OnPointerUp`,
        // but no click.
        if (state.press && state.press != state.drag) {
            Send(state.press, [](PointerHandler& h) { h.OnPressCancelled(); });
            state.press.Reset();
        }
        // The drag starts where the pointer went down, so no distance is lost to the threshold.
        state.last = state.start;
        Send(state.drag, [&](PointerHandler& h) { h.OnBeginDrag(EventAt(id, state.start, state)); });
    }
    if (state.dragging) Send(state.drag, [&](PointerHandler& h) { h.OnDrag(EventAt(id, screen, state)); });
    state.last = screen;
}

void PointerUp(int id, glm::vec2 screen) {
    auto found = State().pointers.find(id);
    if (found == State().pointers.end()) return;
    // Copied before the erase, since the handlers below still need it; while they run, this
    // pointer no longer counts as pressing.
    PointerState state = found->second;
    State().pointers.erase(found);
    PointerEvent event = EventAt(id, screen, state);
    if (state.dragging) Send(state.drag, [&](PointerHandler& h) { h.OnEndDrag(event); });
    Component* press = state.press.TryGet();
    if (press == nullptr) return;
    auto hit = PointerRouter::HitTest(screen);
    // Hitting any graphic at or under the pressed widget's object counts as inside, such as a
    // label on a button.
    bool inside = hit && IsAbove(*press, &hit->graphic->GetObject());
    Send(state.press, [&](PointerHandler& h) { h.OnPointerUp(event, inside); });
    if (inside && !state.dragging) Send(state.press, [&](PointerHandler& h) { h.OnPointerClick(event); });
}

void RoutePointer(int id, glm::vec2 screen, bool down, bool held, bool up) {
    if (down) PointerDown(id, screen);
    // The release position is handled as a move first, so a quick flick that crosses the threshold
    // only in its last frame still becomes a drag instead of a click.
    if (held || up) PointerMoved(id, screen);
    if (up) PointerUp(id, screen);
}

void RouteWheel(glm::vec2 mouse, glm::vec2 steps) {
    if (steps == glm::vec2(0.0f)) return;
    auto hit = PointerRouter::HitTest(mouse);
    if (!hit) return;
    Ref<Component> target = FindHandler(&hit->graphic->GetObject(), [](const PointerHandler& h) { return h.TakesScroll(); });
    Send(target, [&](PointerHandler& h) { h.OnScroll(steps); });
}

}  // namespace

void PointerRouter::Update() {
    InputSystem* system = InputSystem::Current();
    if (system == nullptr || system->FrameNumber() == State().routedFrame) return;
    // Marked before routing, so a handler that calls `Update` again returns at once.
    State().routedFrame = system->FrameNumber();
    Route(system->State());
    KeyboardFocus::Update();
}

void PointerRouter::Route(const InputState& input) {
    // Hit tests read each canvas's stored targets, so the canvases are refreshed before the first
    // pointer is routed.
    for (Canvas* canvas : Canvas::AllByPriority()) canvas->Refresh();
    for (const Touch& touch : input.Touches()) {
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        RoutePointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, !ended, ended);
    }
    if (!input.MousePresent()) return;
    glm::vec2 mouse = input.MousePosition();
    RoutePointer(kUiMouseLeft, mouse, input.MouseDown(MouseButton::Left), input.MouseHeld(MouseButton::Left),
                 input.MouseUp(MouseButton::Left));
    RouteWheel(mouse, input.Wheel());
}

std::optional<UiHit> PointerRouter::HitTest(glm::vec2 screen) {
    for (Canvas* canvas : Canvas::AllByPriority()) {
        glm::vec2 point = canvas->ScreenToCanvas(screen);
        const auto& targets = canvas->HitTargets();
        // Walked backwards because graphics drawn later lie on top.
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if (it->graphic && it->graphic->Running() && it->area.Contains(point)) return UiHit{it->graphic, canvas, point};
    }
    return std::nullopt;
}

bool PointerRouter::IsPointerOverUi(int uiPointerId) {
    InputSystem* system = InputSystem::Current();
    if (system == nullptr) return false;
    const InputState& input = system->State();
    // Every negative id is answered from the mouse position, so -1 and -2 give the same result.
    if (uiPointerId < 0) return input.MousePresent() && HitTest(input.MousePosition()).has_value();
    const Touch* touch = input.FindTouch(uiPointerId);
    return touch != nullptr && HitTest(touch->position).has_value();
}

bool PointerRouter::IsPressingWithin(const Object& root) {
    for (const auto& [id, state] : State().pointers) {
        for (const Ref<Component>& held : {state.press, state.drag}) {
            const Component* component = held.TryGet();
            for (const Object* at = component ? &component->GetObject() : nullptr; at != nullptr; at = at->Parent())
                if (at == &root) return true;
        }
    }
    return false;
}

// Handlers get no release, drag end or cancel call; a finger still down is ignored until it
// presses anew.
void PointerRouter::Reset() { State().pointers.clear(); }

}  // namespace engine::ui
