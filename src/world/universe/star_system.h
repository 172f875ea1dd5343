#pragma once
/// StarSystem: the view of one opened star: up to six planets on their orbits, each built from
/// its seeded plan (`PlanPlanet`), and a belt of 50 rocks around them. The planet objects are
/// made afresh at each opening and destroyed when the view is left; the rocks and their five
/// shapes live for the scene. The view may turn slowly about its axis, changing direction every
/// five seconds, when the scene switches its frame update on. Degrees, seconds. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

class World;

class StarSystem : public engine::Component {
public:
    /// The planet template; clones go under its parent.
    engine::Ref<engine::Object> planetTemplate;
    /// The planets of the open star; empty once erased.
    std::vector<engine::Ref<engine::Object>> planets;
    /// The rock template and the belt's rocks.
    engine::Ref<engine::Object> asteroid;
    std::vector<engine::Ref<engine::Object>> asteroids;
    /// The rock shapes the rocks are cloned from, made at the first opening.
    std::vector<engine::Ref<engine::Object>> rockShapes;
    std::int32_t idSystem = 0;
    glm::vec3 ugl{0.0f};
    float z = 0.0f;      ///< the turn rate now, degrees a second
    float zs = 1.5f;     ///< the base turn rate
    double time0 = 0.0;  ///< the last change of direction (game time)

    void OnCreated() override;
    void OnFrame() override;

    /// Builds the planets of `ids` (at most six) and places the belt.
    void Generate(std::span<const std::int32_t> ids);
    /// Destroys the planets (the belt stays).
    void Eraze();
    /// Makes the belt on the first call and draws its rocks' places on every call.
    void GenAsteroids();
    /// Makes the six planet objects when there are none.
    void Inst();
    /// The `World` of planet object `i`, or none.
    engine::Ref<World> PlanetAt(std::size_t i) const;
};

}  // namespace vantrel
