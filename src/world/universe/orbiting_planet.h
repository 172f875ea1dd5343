#pragma once
/// World (a planet of a star system): the planet's id, its place in the system, its size and
/// its orbit, and the placing of the planet on that orbit. Its look is the `SphereTest` in its
/// children. System-view units; the orbit phase in turns. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <cstdint>

namespace vantrel {

class ToPlanet;

class World : public engine::Component {
public:
    std::int32_t id = 0;
    int num = 0;                        ///< 1-based place in the system
    std::int32_t l = 0;                 ///< scale, 35..44
    std::int32_t r = 0;                 ///< orbit radius, 120..279
    float t = 0.0f;                     ///< orbit phase in turns
    engine::Ref<ToPlanet> pl;           ///< the universe's controller
    engine::Ref<engine::Object> trans;  ///< what moves along the orbit

    /// Puts the planet at phase `t0` of its orbit at height `z`; nothing while a planet's
    /// close-up is shown, so the planet in view holds still.
    void Update0(float t0, float z);
};

}  // namespace vantrel
