#pragma once
/// Where the editor's menus put their widgets and the 3D models that hang under them.
///
/// A widget's "local position" is its rect transform's anchored position (x, y, canvas units) and
/// its transform's z; objects without a rect transform use their transform. Panels that are not
/// shown are parked at `kParked`; objects taken out of sight elsewhere go to `kOutOfSight` or to
/// the world point `kFarAway`.
///
/// `WidgetModel` keeps a 3D model (a part or a swatch) in front of the widget it hangs under on a
/// camera-space canvas: the widget's centre plus `offset` (canvas units) on the canvas plane,
/// brought `lift` world units toward the camera, scaled so that one model unit is `unitSize`
/// canvas units, turned by `euler` relative to the camera (so a ring's turn never tilts it).
/// Main thread only.

#include "engine/render/bounds.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace vantrel::editor {

inline constexpr glm::vec3 kParked{993, 38, 0};
inline constexpr glm::vec3 kOutOfSight{9990, 9990, 0};
inline constexpr glm::vec3 kFarAway{10000, 0, 0};

/// The widget's (or object's) local position as described above.
glm::vec3 LocalPositionOf(const engine::Object& object);
void SetLocalPositionOf(engine::Object& object, glm::vec3 position);
/// Takes an object out of sight at `kFarAway`: a widget by its anchored position, anything else
/// by its world position.
void SendFarAway(engine::Object& object);
/// The screen point (pixels, y up) of a widget's centre, or of an object seen by the main camera.
glm::vec2 ScreenPointOf(const engine::Object& object);
/// The box round a model's meshes (plain and skinned), in the model's own units; empty without any.
std::optional<engine::Bounds> ModelMeshBox(engine::Object& model);
/// Parents `object` to `parent` at local position 0 and rotation 0 (a selection frame).
void FrameOn(engine::Object& object, engine::Object& parent);

class WidgetModel : public engine::Component {
public:
    /// Canvas units from the widget's centre.
    glm::vec3 offset{0, 0, 0};
    /// Canvas units one model unit takes.
    float unitSize = 60;
    /// World units toward the camera from the canvas plane.
    float lift = 0.5f;
    /// World units along the canvas's x, after `offset` (a model's own icon offset).
    float worldShiftX = 0;
    /// The model's turn relative to the camera, euler degrees (the camera's own turn included).
    glm::vec3 euler{0, 0, 0};

    /// Moves the model now (also done each late frame).
    void Place();

    void OnLateFrame() override;
};

}  // namespace vantrel::editor
