#pragma once
/// Planet (a star of the map): one star with its id, the ids of its planets, its generated
/// name and colour, and the name label shown over it in the star view. Tapping it is the
/// universe controller's business (`ToPlanet`); the star only knows whether a camera sees it,
/// since only seen stars carry labels. Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class ToPlanet;

class Planet : public engine::Component {
public:
    std::int32_t id = 0;
    /// `id` + 0 .. `id` + n: the star's planets, at most six.
    std::vector<std::int32_t> idPlanets;
    /// Tinted with the star's colour; the first is the star itself.
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    /// The name label's template, the label's parent and the camera whose turn the label copies.
    engine::Ref<engine::Object> labelTemplate;
    engine::Ref<engine::Object> trans;
    engine::Ref<engine::Object> camTransform;
    /// The label while it is shown.
    engine::Ref<engine::Object> textName;
    /// A camera drew the star in the last frame.
    bool visible = false;
    /// The universe controller, fetched from the main camera on first use.
    static inline engine::Ref<ToPlanet> pl;

    /// Binds the star: ids, name, place under the stars' parent, colour; joins the controller's
    /// list of stars.
    void SetPlanet(std::int32_t id0, std::vector<std::int32_t> idPlanets0, const std::string& str0, glm::vec3 pos00,
                   glm::vec4 col);
    /// The star's colour (its first sprite's).
    glm::vec4 Colour() const;
    /// Shows the name label on a seen star and turns it to face the camera.
    void ViewText();
    void HideText();

    void OnBecameVisible() override { visible = true; }
    void OnBecameInvisible() override { visible = false; }
};

}  // namespace vantrel
