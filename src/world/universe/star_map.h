#pragma once
/// ListPlanets (the star map): builds the universe scene's map when it starts: the rows of the
/// creatures saved on planets, the stars of the three parallel lists the scene sets (ids,
/// places, planet counts), named and coloured from the map's seed, the decor stars and the
/// nebulae. The stars are cloned from a template under its parent; the decor from the
/// templates of `gen` under their parent. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/ui-effects/scroll_list_layout.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace vantrel {

class ShowSave;
struct StarDraw;

/// GenerationPlanet: the decor templates of the map.
struct GenerationPlanet {
    engine::Ref<engine::Object> decorStar;   ///< a small star of sprites
    engine::Ref<engine::Object> decorStar2;  ///< a nebula with a particle system
};

class ListPlanets : public engine::Component {
public:
    /// Per star: its id (the id of its first planet), its place under the stars' parent, and the
    /// number of its planets after the first (0..5).
    std::vector<std::int32_t> starId;
    std::vector<glm::vec3> starPos;
    std::vector<std::int32_t> planetInStar;
    engine::Ref<engine::Object> starTemplate;
    GenerationPlanet gen;
    /// The saved-creature row template (it carries a `PlanetPanel`).
    engine::Ref<engine::Object> rowTemplate;
    engine::Ref<MyFramework::ScrollViewLayout> scrollView;
    engine::Ref<ShowSave> showSave;

    /// The map of the running scene.
    static inline engine::Ref<ListPlanets> list;

    void OnEnable() override { list = engine::Ref<ListPlanets>(this); }
    void OnStart() override;

private:
    void AddSavedRows();
    void AddStars(const std::vector<StarDraw>& stars);
};

}  // namespace vantrel
