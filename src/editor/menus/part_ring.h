#pragma once
/// ChastiView ("parts view"): a part ring. When it starts it makes one round button (`ButtonObj`)
/// per listed catalogue index from its template, set on a circle of radius `r` at angles
/// `ugl` x k + `ugl0` (radians), each turned to face outward. The ring turns as a whole about its
/// centre (`RotetionC`); the ring's z angle is its object's local euler z, and the buttons follow
/// it every frame (`RingLayout`). Canvas units. Main thread only.

#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel {
class ChastiTelaScene;
}

namespace vantrel::editor {

/// Places the buttons of a ring (part or texture) about its centre, turned by the ring object's
/// local euler z: a button at ring angle (x, y) shows at that point turned by z. The ring's centre
/// is the screen's lower left corner, so a button near the left or lower edge shrinks to stay
/// whole on the screen (to a dot past the edge).
void RingLayout(engine::Object& ring, const std::vector<engine::Ref<engine::ui::RectTransform>>& buttons,
                const std::vector<glm::vec3>& restPositions);

class ChastiView : public engine::Component {
public:
    /// Depth of the buttons in front of the ring (local z).
    static constexpr float kButtonDepth = -55.0f;

    /// The catalogue indices on this ring (scene-set).
    std::vector<std::int32_t> chasti;
    /// Button template (inactive).
    engine::Ref<engine::Object> obj0;
    /// Radius (canvas units), angle step and start angle (radians).
    float r = 200;
    float ugl = 0.5f;
    float ugl0 = 0;
    /// The created buttons, in ring order.
    std::vector<engine::Ref<engine::ui::RectTransform>> chastiView;
    /// The catalogue ("ChastiTela"), found at start.
    engine::Ref<ChastiTelaScene> chastiTela;
    // Work values.
    engine::Ref<engine::Object> tr, trTemp;
    float temp = 0;
    glm::vec3 pos{0, 0, 0};
    /// Each button's place on the unturned ring.
    std::vector<glm::vec3> restPositions;

    /// Makes the buttons (once).
    void SetUpRing();

    void OnStart() override;
    void OnLateFrame() override;
};

/// MonstrColors ("creature colours"): a texture ring of spinning swatches, one fewer than the
/// catalogue's body (`monstr`) or part materials (the last material gets none).
class MonstrColors : public engine::Component {
public:
    /// True: body textures.
    bool monstr = true;
    /// Swatch button template (inactive).
    engine::Ref<engine::Object> color0;
    /// Radius (canvas units) and angle step (radians).
    float r = 200;
    float ugl = 0.4f;
    /// Shader list and the index into it per swatch.
    std::vector<std::shared_ptr<engine::Shader>> shader;
    std::vector<std::int32_t> shaderNum;
    // Work values.
    engine::Ref<engine::Object> tr, trTemp;
    float temp = 0;
    glm::vec3 pos{0, 0, 0};
    /// The created swatches and their places on the unturned ring.
    std::vector<engine::Ref<engine::ui::RectTransform>> swatches;
    std::vector<glm::vec3> restPositions;

    /// Makes the swatches (once).
    void SetUpRing();

    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace vantrel::editor
