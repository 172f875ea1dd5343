#pragma once
/// ChelColEnter1 ("jaw collider, enter 1"): the relay of a jaw's outer reach zone, a trigger
/// circle around the mouth. On a match creature with many jaws, neighbouring zones are merged
/// into one (see collider_conversion.h): the zone that stays keeps the relays it absorbed and
/// hands each contact on to them, so every jaw still hears what comes into reach.
/// Main thread only.

#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace vantrel {

class ChelColEnter1 : public engine::Component {
public:
    /// The zone's trigger circle.
    engine::Ref<engine::CircleCollider2D> enter1Collieder;
    /// The zone's radius in world units: the circle's radius times `scaleCollider`.
    float R = 0;
    /// The zone's world scale.
    float scaleCollider = 1;
    /// Where the zone was when it started (x and y are used).
    glm::vec3 position{0.0f};
    /// The relays merged into this zone; contacts are handed on to them.
    std::vector<engine::Ref<ChelColEnter1>> enter2ColliederFromOptimize;
    int countenter2ColliederFromOptimize = 0;
};

}  // namespace vantrel
