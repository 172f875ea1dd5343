#pragma once
/// What a `Joy` needs of its scene: the player's creature, the camera, the tap-cursor marker, the
/// creatures and food that the cursor can lock onto, the stick's two images, the UI's selection,
/// the time scale and a delayed call. The scene object that carries the stick implements it; tests
/// use a small fake. Called on the main thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace MyFramework {

class JoyView {
public:
    /// Identifies a creature or food item that the cursor follows.
    using TargetId = std::uint64_t;
    enum class UiSelection { None, TextField, Other };

    virtual ~JoyView() = default;

    /// The player's creature (`monstr`): alive, its position and its x scale.
    virtual bool CreatureAlive() const = 0;
    virtual glm::vec3 CreaturePosition() const = 0;
    virtual float CreatureScaleX() const = 0;

    /// A screen point (pixels, y up) as a world point at screen depth 0, through the stick's camera.
    virtual glm::vec3 ScreenToWorld(glm::vec2 screen) const = 0;

    /// The tap-cursor marker; does nothing when the scene has none.
    virtual void MoveCursorMarker(glm::vec3 position) = 0;
    virtual float CursorMarkerScaleX() const = 0;

    /// The first creature or food collider overlapping the circle, if any.
    virtual std::optional<TargetId> CreatureOrFoodAt(glm::vec2 centre, float radius) const = 0;
    /// The target's position, nullopt once it is gone.
    virtual std::optional<glm::vec3> TargetPosition(TargetId target) const = 0;
    /// The id under which the cursor knows `object` (a food item that a match respawns), if any.
    virtual std::optional<TargetId> TargetOf(const engine::Object& /*object*/) const { return std::nullopt; }
    /// The target's object, null once it is gone (a match sends its network id).
    virtual engine::Object* TargetObject(TargetId /*target*/) const { return nullptr; }

    /// The stick's knob and base images (screen points), and the alpha they both show the knob's
    /// colour with.
    virtual void MoveKnob(glm::vec3 screen) = 0;
    virtual void MoveBase(glm::vec3 screen) = 0;
    virtual void SetStickAlpha(float alpha) = 0;

    /// The UI's selected object; `Deselect` clears it.
    virtual UiSelection Selected() const = 0;
    virtual void Deselect() = 0;

    virtual float TimeScale() const = 0;
    virtual int ScreenHeight() const = 0;

    /// Runs `action` after `seconds` of game time, unless the stick's object is gone by then.
    virtual void After(float seconds, std::function<void()> action) = 0;
};

}  // namespace MyFramework
