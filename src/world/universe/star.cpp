/*
 * Binds a cloned star to its map data, registers it with the controller and makes its name label
 * on demand. `SetPlanet` comes first, because the label takes its text from the object name set
 * there.
 */
#include "world/universe/star.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/world_text.h"
#include "world/universe/universe_flight.h"

namespace vantrel {
namespace {

constexpr glm::vec3 kLabelPlace{0.0f, 0.016f, 0.0f};

engine::Ref<ToPlanet> FindController() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return {};
    return camera->GetObject().GetComponent<ToPlanet>();
}

}  // namespace

void Planet::SetPlanet(std::int32_t id0, std::vector<std::int32_t> idPlanets0, const std::string& str0, glm::vec3 pos00,
                       glm::vec4 col) {
    if (!pl) pl = FindController();
    id = id0;
    idPlanets = std::move(idPlanets0);
    engine::Object& self = GetObject();
    self.SetName(str0);
    self.transform.SetLocalPosition(pos00);
    self.SetActive(true);
    for (auto& sprite : sprites)
        if (sprite) sprite->colour = col;
    // Each call appends an entry, so a star is bound once.
    if (pl) pl->allPlanets.emplace_back(this);
}

glm::vec4 Planet::Colour() const {
    for (const auto& sprite : sprites)
        if (sprite) return sprite->colour;
    return glm::vec4(1.0f);
}

// Called again while the label is shown, this makes no second label but copies the camera's turn
// anew; an unseen star is left as it is.
void Planet::ViewText() {
    if (!visible) return;
    if (!textName && labelTemplate && trans) {
        engine::Object& label = GetWorld().Instantiate(*labelTemplate, &trans.Get());
        label.transform.SetLocalPosition(kLabelPlace);
        if (auto text = label.GetComponentInChildren<engine::ui::WorldText>(true)) text->SetText(GetObject().Name());
        label.SetActive(true);
        textName = label.SelfRef();
    }
    if (textName && camTransform) textName->transform.SetRotation(camTransform->transform.Rotation());
}

void Planet::HideText() {
    if (textName) GetWorld().Destroy(*textName);
    // With the reference empty, the next `ViewText` builds a new label.
    textName.Reset();
}

}  // namespace vantrel
