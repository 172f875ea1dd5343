#include "engine/ui/keyboard_focus.h"

#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

// Sections: state; where widgets are; moving the focus; the keys; the frame.

namespace {

struct FocusState {
    Ref<Selectable> focused;
    unsigned long long routedFrame = ~0ull;
    bool arrowsTaken = false;
    bool escapeTaken = false;
};

FocusState& State() {
    static FocusState state;
    return state;
}

/// A candidate with its centre and height in screen pixels.
struct Placed {
    Selectable* widget;
    glm::vec2 centre;
    float height;
};

Canvas* CanvasOf(const Selectable& widget) {
    Ref<Canvas> canvas = widget.GetObject().GetComponentInParent<Canvas>();
    return canvas && canvas->Running() ? canvas.TryGet() : nullptr;
}

std::optional<Placed> Place(Selectable& widget) {
    Canvas* canvas = CanvasOf(widget);
    auto rect = widget.GetObject().GetComponent<RectTransform>();
    if (canvas == nullptr || !rect) return std::nullopt;
    const UiRect area = rect->CanvasRect();
    const glm::vec2 low = canvas->CanvasToScreen(area.min);
    const glm::vec2 high = canvas->CanvasToScreen(area.min + area.size);
    return Placed{&widget, (low + high) * 0.5f, std::fabs(high.y - low.y)};
}

/// The nearest running widget at or above `object` that takes presses, as the pointer router
/// would find it.
Component* PressTaker(Object* object) {
    for (; object != nullptr; object = object->Parent())
        for (const Ref<Component>& component : object->GetComponents<Component>()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.TryGet());
            if (handler != nullptr && component->Running() && handler->TakesPress()) return component.TryGet();
        }
    return nullptr;
}

bool Usable(const Selectable* widget) { return widget != nullptr && widget->Running() && widget->Interactable(); }

/// Candidates in reading order: rows from the top, each row from the left; a widget starts a new
/// row when its centre lies below the first widget of the current row by more than half of that
/// one's height.
std::vector<Placed> InReadingOrder(std::vector<Placed> placed) {
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
    std::vector<Placed> ordered;
    ordered.reserve(placed.size());
    std::size_t rowStart = 0;
    for (std::size_t i = 0; i <= placed.size(); ++i) {
        const bool newRow = i == placed.size() ||
                            (i > rowStart && placed[rowStart].centre.y - placed[i].centre.y > placed[rowStart].height * 0.5f);
        if (!newRow) continue;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(rowStart), placed.begin() + static_cast<std::ptrdiff_t>(i),
                         [](const Placed& a, const Placed& b) { return a.centre.x < b.centre.x; });
        ordered.insert(ordered.end(), placed.begin() + static_cast<std::ptrdiff_t>(rowStart),
                       placed.begin() + static_cast<std::ptrdiff_t>(i));
        rowStart = i;
    }
    return ordered;
}

std::vector<Placed> PlacedCandidates() {
    std::vector<Placed> placed;
    for (Selectable* widget : KeyboardFocus::Candidates())
        if (auto where = Place(*widget)) placed.push_back(*where);
    return InReadingOrder(std::move(placed));
}

void RefreshCanvases() {
    for (Canvas* canvas : Canvas::AllByPriority()) canvas->Refresh();
}

// --- Moving the focus ---------------------------------------------------------------------

void StepInOrder(int direction) {
    const std::vector<Placed> order = PlacedCandidates();
    if (order.empty()) return;
    const auto at = std::find_if(order.begin(), order.end(),
                                 [](const Placed& p) { return p.widget == State().focused.TryGet(); });
    std::size_t next;
    if (at == order.end()) next = direction > 0 ? 0 : order.size() - 1;
    else
        next = (static_cast<std::size_t>(at - order.begin()) + order.size() + static_cast<std::size_t>(direction)) % order.size();
    KeyboardFocus::SetFocus(Ref<Selectable>(order[next].widget));
}

/// The nearest candidate on the side `step` points to; distance across counts double, so the
/// focus keeps to its row or column.
bool StepTowards(glm::ivec2 step) {
    Selectable* current = State().focused.TryGet();
    if (current == nullptr) return false;
    const auto from = Place(*current);
    if (!from) return false;
    const glm::vec2 direction(static_cast<float>(step.x), static_cast<float>(step.y));
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Placed& other : PlacedCandidates()) {
        if (other.widget == current) continue;
        const glm::vec2 offset = other.centre - from->centre;
        const float along = glm::dot(offset, direction);
        if (along <= 0.5f) continue;
        const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = other.widget;
        }
    }
    if (best != nullptr) KeyboardFocus::SetFocus(Ref<Selectable>(best));
    return best != nullptr;
}

/// The topmost reachable cancel button: canvases that take pointers first, and on each the
/// graphics drawn last first.
Button* TopCancelButton() {
    for (Canvas* canvas : Canvas::AllByPriority()) {
        const auto& targets = canvas->HitTargets();
        for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
            if (!it->graphic) continue;
            Ref<Button> button = it->graphic->GetObject().GetComponentInParent<Button>();
            if (button && button->cancel && Usable(button.TryGet()) && KeyboardFocus::Reachable(*button)) return button.TryGet();
        }
    }
    return nullptr;
}

bool Pressed(const InputState& input, const char* name) { return input.KeyDown(KeyFromName(name)); }

glm::ivec2 ArrowOf(const InputState& input) {
    if (Pressed(input, "left")) return {-1, 0};
    if (Pressed(input, "right")) return {1, 0};
    if (Pressed(input, "up")) return {0, 1};
    if (Pressed(input, "down")) return {0, -1};
    return {0, 0};
}

bool AnyPointerWentDown(const InputState& input) {
    if (input.MousePresent() && input.MouseDown(MouseButton::Left)) return true;
    return std::any_of(input.Touches().begin(), input.Touches().end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

}  // namespace

// --- The keys ---------------------------------------------------------------------------------

void KeyboardFocus::Update() {
    InputSystem* system = InputSystem::Current();
    if (system == nullptr || system->FrameNumber() == State().routedFrame) return;
    State().routedFrame = system->FrameNumber();
    Route(system->State());
}

void KeyboardFocus::Route(const InputState& input) {
    FocusState& state = State();
    state.arrowsTaken = false;
    state.escapeTaken = false;
    if (!Usable(state.focused.TryGet())) state.focused.Reset();
    // Pointing hides the frame: the keyboard starts again from where the pointer left things.
    if (AnyPointerWentDown(input)) state.focused.Reset();

    const bool tab = Pressed(input, "tab");
    const bool shift = input.KeyHeld(KeyFromName("leftshift")) || input.KeyHeld(KeyFromName("rightshift"));
    // A field being typed in keeps every key but Tab, which moves on.
    if (Ref<InputField> typing = InputField::Focused()) {
        if (!tab) return;
        typing->Blur();
    }
    const bool escape = Pressed(input, "escape");
    const bool submit = Pressed(input, "return") || Pressed(input, "keypadenter") || Pressed(input, "space");
    const glm::ivec2 arrow = ArrowOf(input);
    if (!tab && !escape && !submit && arrow == glm::ivec2(0, 0)) return;
    // Without a focus only Tab and Escape mean something: the game keeps its arrows and Space.
    if (!tab && !escape && !state.focused) return;
    RefreshCanvases();

    if (tab) {
        StepInOrder(shift ? -1 : 1);
        return;
    }
    if (escape) {
        if (auto* dropdown = dynamic_cast<Dropdown*>(state.focused.TryGet()); dropdown != nullptr && dropdown->IsOpen()) {
            state.escapeTaken = true;
            dropdown->Close();
        } else if (Button* cancel = TopCancelButton()) {
            state.escapeTaken = true;
            cancel->Click();
        } else {
            state.focused.Reset();
        }
        return;
    }
    Selectable* focused = state.focused.TryGet();
    if (focused == nullptr) return;
    if (submit) {
        focused->OnSubmitKey();
        return;
    }
    // While something has the focus the arrows are the keyboard's, even at the screen's edge.
    if (!focused->OnMoveKey(arrow)) StepTowards(arrow);
    state.arrowsTaken = true;
}

Ref<Selectable> KeyboardFocus::Focused() { return State().focused; }

void KeyboardFocus::SetFocus(const Ref<Selectable>& widget) { State().focused = widget; }

void KeyboardFocus::Clear() { State().focused.Reset(); }

bool KeyboardFocus::EscapeTaken() {
    Update();
    return State().escapeTaken;
}

bool KeyboardFocus::ArrowsTaken() {
    Update();  // whoever asks first in a frame, the keys of this frame are routed by then
    return State().arrowsTaken;
}

// --- Where widgets are ------------------------------------------------------------------------

std::vector<Selectable*> KeyboardFocus::Candidates() {
    std::vector<Selectable*> found;
    for (Canvas* canvas : Canvas::AllByPriority()) {
        for (const HitTarget& target : canvas->HitTargets()) {
            if (!target.graphic) continue;
            Ref<Selectable> widget = target.graphic->GetObject().GetComponentInParent<Selectable>();
            if (!Usable(widget.TryGet())) continue;
            if (std::find(found.begin(), found.end(), widget.TryGet()) != found.end()) continue;
            if (Reachable(*widget)) found.push_back(widget.TryGet());
        }
    }
    return found;
}

bool KeyboardFocus::Reachable(const Selectable& widget) {
    if (!Usable(&widget)) return false;
    const auto where = Place(const_cast<Selectable&>(widget));
    if (!where) return false;
    // A panel slid out of view keeps its widgets where no pointer reaches.
    const glm::vec2 screen = glm::vec2(Canvas::ScreenSize());
    const bool sized = screen.x > 0.0f && screen.y > 0.0f;
    if (sized && (where->centre.x < 0.0f || where->centre.y < 0.0f || where->centre.x >= screen.x || where->centre.y >= screen.y))
        return false;
    const auto hit = PointerRouter::HitTest(where->centre);
    return hit && PressTaker(&hit->graphic->GetObject()) == &widget;
}

// --- The frame --------------------------------------------------------------------------------

void KeyboardFocus::AddFrame(const Canvas& canvas, UiQuads& quads) {
    Selectable* focused = State().focused.TryGet();
    if (!Usable(focused) || CanvasOf(*focused) != &canvas) return;
    auto rect = focused->GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    const UiRect area = rect->CanvasRect();
    const float m = frameMargin, w = frameWidth;
    const glm::vec2 low = area.min - glm::vec2(m), size = area.size + glm::vec2(2.0f * m);
    const std::optional<UiRect> clip = quads.Clip();
    quads.SetClip(std::nullopt);
    if (frameSprite.texture) {
        Image outline;  // never attached: it only lays out the slices
        outline.sprite = frameSprite;
        outline.type = ImageType::Sliced;
        outline.sliceBorder = frameSliceBorder;
        outline.sliceScale = frameSliceScale;
        outline.fillCentre = false;
        outline.colour = frameColour;
        UiDrawContext context{quads};
        outline.Populate(context, UiRect{low, size});
        quads.SetClip(clip);
        return;
    }
    const glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    const auto& white = WhiteTexture();
    quads.AddRect(white, UiRect{low, {size.x, w}}, uv, frameColour);
    quads.AddRect(white, UiRect{{low.x, low.y + size.y - w}, {size.x, w}}, uv, frameColour);
    quads.AddRect(white, UiRect{{low.x, low.y + w}, {w, size.y - 2.0f * w}}, uv, frameColour);
    quads.AddRect(white, UiRect{{low.x + size.x - w, low.y + w}, {w, size.y - 2.0f * w}}, uv, frameColour);
    quads.SetClip(clip);
}

}  // namespace engine::ui
