#pragma once
/// The on-screen stick that steers the player's creature, and the scene half of `Joy`: it hands
/// the steering the creature, the camera, the tap-cursor marker, the creatures and food under the
/// cursor and its own two images, a soft ring (the base) and a glossy knob, which appear where
/// the finger goes down and fade when it is lifted. The control scheme (stick or tap cursor) is
/// `ControlSettings::JoyContrl`; the gamepad and the keys steer in both. Main thread only.

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/joy.h"
#include "framework/input/joy_view.h"

namespace vantrel::content {

/// Just above the game, under every screen.
inline constexpr int kVirtualStickOrder = 5;

class VirtualStick : public engine::Component, public MyFramework::JoyView {
public:
    // Template values.
    engine::Ref<engine::Object> monstr;  ///< the player's creature (none in a match until spawned)
    engine::Ref<engine::Camera> camera;  ///< turns screen points into world points
    engine::Ref<engine::Object> cursor;  ///< the tap-cursor marker in the world
    engine::Ref<engine::ui::RectTransform> knob, base;
    engine::Ref<engine::ui::Image> knobImage, baseImage;
    bool isNoGame = false;  ///< key capture only, no creature

    VirtualStick() = default;
    VirtualStick(const VirtualStick& other);

    /// The steering of this stick; made when the component is created.
    MyFramework::Joy* Steering() { return joy.get(); }

    void OnCreated() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // JoyView
    bool CreatureAlive() const override;
    glm::vec3 CreaturePosition() const override;
    float CreatureScaleX() const override;
    glm::vec3 ScreenToWorld(glm::vec2 screen) const override;
    void MoveCursorMarker(glm::vec3 position) override;
    float CursorMarkerScaleX() const override;
    std::optional<TargetId> CreatureOrFoodAt(glm::vec2 centre, float radius) const override;
    std::optional<glm::vec3> TargetPosition(TargetId target) const override;
    engine::Object* TargetObject(TargetId target) const override;
    void MoveKnob(glm::vec3 screen) override;
    void MoveBase(glm::vec3 screen) override;
    void SetStickAlpha(float alpha) override;
    UiSelection Selected() const override;
    void Deselect() override;
    float TimeScale() const override;
    int ScreenHeight() const override;
    void After(float seconds, std::function<void()> action) override;
    std::optional<TargetId> TargetOf(const engine::Object& object) const override;

private:
    void Place(const engine::Ref<engine::ui::RectTransform>& image, glm::vec3 screen);

    std::unique_ptr<MyFramework::Joy> joy;
    /// The objects that the cursor has locked onto; a target's id is its place here plus one.
    mutable std::vector<engine::Ref<engine::Object>> targets;
};

/// What a scene hands the stick.
struct VirtualStickSetup {
    engine::Ref<engine::Object> creature;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> cursor;  ///< from `BuildTapCursor`
    bool isNoGame = false;
};

/// The stick's canvas ("Joy") with its base ("Base") and knob ("Knob"), both hidden until a
/// finger goes down. The images never catch pointers, so the UI under them keeps working.
engine::Object& BuildVirtualStick(engine::World& world, const VirtualStickSetup& setup);

}  // namespace vantrel::content
