/*
 * Connects the steering logic in `MyFramework::Joy` to the scene. `VirtualStick` owns a `Joy` and
 * passes the component's life cycle on to it, while `Joy` calls back through the `JoyView` methods
 * to read the creature, camera and targets and to move the images. `OnCreated` has to run before
 * `OnStart` and `OnFrame`, which use `joy` unchecked. Targets are known to the steering by number,
 * an index into `targets` plus one. `BuildVirtualStick` makes the two images and fills in the
 * references.
 */
#include "content/templates/virtual_stick.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input_field.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"

namespace vantrel::content {
namespace {

// Canvas units at the reference size; the steering's reach is its own (screen pixels).
constexpr float kBaseSize = 170.0f;
constexpr float kKnobSize = 84.0f;

}  // namespace

// Copies the template values but not `joy` or `targets`. A `Joy` is built around a reference to
// its own stick, so a copy has to get a new one in `OnCreated`.
VirtualStick::VirtualStick(const VirtualStick& other)
    : engine::Component(other), MyFramework::JoyView(), monstr(other.monstr), camera(other.camera), cursor(other.cursor),
      knob(other.knob), base(other.base), knobImage(other.knobImage), baseImage(other.baseImage), isNoGame(other.isNoGame) {}

void VirtualStick::OnCreated() { joy = std::make_unique<MyFramework::Joy>(*this, isNoGame); }

void VirtualStick::OnStart() {
    // `BuildVirtualStick` sets `isNoGame` only after adding the component, so the value given to
    // `Joy` in `OnCreated` may be out of date and is passed again before `Start`.
    joy->isNoGame = isNoGame;
    joy->Start();
    // The ring shows how far the knob can go: the steering's reach around the middle.
    if (base && knob) {
        if (auto canvas = base->GetObject().GetComponentInParent<engine::ui::Canvas>(); canvas && canvas->ScaleFactor() > 0.0f) {
            // `maxForce` is in screen pixels and the ring's size in canvas units. With a reach of
            // 100 pixels and a scale factor of 2, the reach is 50 units and the ring becomes 2 *
            // 50 + 42 = 142 wide, so its edge lies a quarter of a knob beyond the knob's furthest
            // middle.
            const float reach = joy->maxForce / canvas->ScaleFactor();
            base->SetSize(glm::vec2(2.0f * reach + kKnobSize * 0.5f));
        }
    }
}

void VirtualStick::OnEnable() {
    if (joy) joy->OnEnable();
}

void VirtualStick::OnDisable() {
    if (joy) joy->OnDisable();
}

void VirtualStick::OnFrame() { joy->Update(); }

// An object already marked for destruction counts as dead, though its reference may still be
// alive. The two getters below then answer with the origin and a scale of 1, so callers need no
// null check.
bool VirtualStick::CreatureAlive() const { return monstr.Alive() && !monstr->BeingDestroyed(); }

glm::vec3 VirtualStick::CreaturePosition() const { return CreatureAlive() ? monstr->transform.Position() : glm::vec3(0.0f); }

float VirtualStick::CreatureScaleX() const { return CreatureAlive() ? monstr->transform.LossyScale().x : 1.0f; }

glm::vec3 VirtualStick::ScreenToWorld(glm::vec2 screen) const {
    // Tries the camera from the setup, then the main camera. With neither, the screen point itself
    // is returned with z 0.
    const engine::Camera* view = camera.TryGet();
    if (view == nullptr) view = engine::Camera::Main();
    if (view == nullptr) return glm::vec3(screen, 0.0f);
    const glm::vec2 size(static_cast<float>(MyFramework::MyScreen::width), static_cast<float>(MyFramework::MyScreen::height));
    return view->ScreenToWorld(screen, 0.0f, size);
}

void VirtualStick::MoveCursorMarker(glm::vec3 position) {
    if (cursor) cursor->transform.SetPosition(position);
}

float VirtualStick::CursorMarkerScaleX() const { return cursor ? cursor->transform.LossyScale().x : 1.0f; }

std::optional<VirtualStick::TargetId> VirtualStick::CreatureOrFoodAt(glm::vec2 centre, float radius) const {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(GetObject().GetWorld());
    if (physics == nullptr) return std::nullopt;
    const auto collider = physics->OverlapCircle(centre, radius, MyFramework::LayerMasks::CreatureAndFood);
    if (!collider) return std::nullopt;
    engine::Ref<engine::Object> target(&collider->GetObject());
    // An object that is already listed keeps its entry and is not added twice: with A and B in the
    // list, hitting B again gives 2.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] == target) return static_cast<TargetId>(i + 1);
    }
    // Forget the targets that are gone before adding another.
    std::erase_if(targets, [](const engine::Ref<engine::Object>& ref) { return !ref.Alive(); });
    targets.push_back(target);
    return static_cast<TargetId>(targets.size());
}

std::optional<glm::vec3> VirtualStick::TargetPosition(TargetId target) const {
    // Ids start at 1, so 0 means no target and is refused before the subtraction below.
    if (target == 0 || target > targets.size()) return std::nullopt;
    const auto& ref = targets[target - 1];
    // Stricter than `TargetObject`: a target that is switched off in the scene has no position
    // here, but its object can still be fetched.
    if (!ref.Alive() || ref->BeingDestroyed() || !ref->ActiveInHierarchy()) return std::nullopt;
    return ref->transform.Position();
}

// Looks up only, without adding: an object the cursor has not locked onto gives no id.
std::optional<VirtualStick::TargetId> VirtualStick::TargetOf(const engine::Object& object) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].TryGet() == &object) return static_cast<TargetId>(i + 1);
    }
    return std::nullopt;
}

engine::Object* VirtualStick::TargetObject(TargetId target) const {
    if (target == 0 || target > targets.size()) return nullptr;
    engine::Object* object = targets[target - 1].TryGet();
    if (object == nullptr || object->BeingDestroyed()) return nullptr;
    return object;
}

void VirtualStick::Place(const engine::Ref<engine::ui::RectTransform>& image, glm::vec3 screen) {
    if (!image) return;
    auto canvas = image->GetObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return;
    // The canvas point is used as the anchored position directly, which fits only because both
    // images are anchored to the canvas's lower-left corner.
    image->anchoredPosition = canvas->ScreenToCanvas(glm::vec2(screen));
}

void VirtualStick::MoveKnob(glm::vec3 screen) { Place(knob, screen); }

void VirtualStick::MoveBase(glm::vec3 screen) { Place(base, screen); }

void VirtualStick::SetStickAlpha(float alpha) {
    // Both images take the knob's colour at this alpha.
    if (!knobImage) return;
    knobImage->colour.a = alpha;
    if (baseImage) baseImage->colour = knobImage->colour;
}

VirtualStick::UiSelection VirtualStick::Selected() const {
    return engine::ui::InputField::Focused() ? UiSelection::TextField : UiSelection::None;
}

void VirtualStick::Deselect() {}

float VirtualStick::TimeScale() const { return static_cast<float>(engine::Runtime::Current().Time().TimeScale()); }

int VirtualStick::ScreenHeight() const { return MyFramework::MyScreen::height; }

void VirtualStick::After(float seconds, std::function<void()> action) { Invoke(seconds, std::move(action)); }

engine::Object& BuildVirtualStick(engine::World& world, const VirtualStickSetup& setup) {
    // The images stay active throughout and are hidden by an alpha of 0, which `SetStickAlpha`
    // raises later.
    auto canvas = ScreenCanvas(world, "Joy").Order(kVirtualStickOrder);
    // The stick works in screen pixels, so its images sit on the canvas's lower-left corner.
    // Light on the water; the steering shows both at a quarter of the knob's colour while held.
    const glm::vec4 hidden{theme::kText.r, theme::kText.g, theme::kText.b, 0.0f};
    auto base = Icon(canvas, "ring", kBaseSize).Colour(hidden);
    base.Object().SetName("Base");
    base.Anchor({0, 0});
    auto knob = Icon(canvas, "knob", kKnobSize).Colour(hidden);
    knob.Object().SetName("Knob");
    knob.Anchor({0, 0});
    base.Image().raycastTarget = false;
    knob.Image().raycastTarget = false;

    // The component sits on the knob's object, not on the canvas that is returned, so look for it
    // among the canvas's children.
    auto& stick = knob.Object().AddComponent<VirtualStick>();
    stick.monstr = setup.creature;
    stick.camera = setup.camera;
    stick.cursor = setup.cursor;
    stick.isNoGame = setup.isNoGame;
    stick.knob = engine::Ref<engine::ui::RectTransform>(&knob.Rect());
    stick.base = engine::Ref<engine::ui::RectTransform>(&base.Rect());
    stick.knobImage = engine::Ref<engine::ui::Image>(&knob.Image());
    stick.baseImage = engine::Ref<engine::ui::Image>(&base.Image());
    return canvas;
}

}  // namespace vantrel::content
