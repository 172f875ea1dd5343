#pragma once
/// The relay of a biting mouth's outer reach zone: a trigger circle around the mouth that tells
/// the mouth (`rot`) which food and which creatures came within reach. `ChelColEnter1` is the
/// jaw's (meat and creatures), `VseadColEnter1` the omnivore jaw's (meat, grass and creatures),
/// `Hobotok2Enter1` the biting trunk's (grass and creatures). The inner zone's circle
/// (`enter2Collieder`) is switched on only while something is inside the outer zone.
///
/// On a match creature with many jaws, neighbouring zones are merged into one (see
/// collider_conversion.h): the zone that stays keeps the relays it absorbed and hands each
/// contact on to them, so every jaw still hears what comes into reach. In a match the mouth's
/// stacked duplicates (`dependentParts`) hear every event too. Main thread only.

#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class Eda;
class RotActive;
class Specifications;

/// The layers a mouth zone lives on and takes food from (-1: takes none of that food).
struct ZoneLayers {
    int zone = 0;
    int meat = -1;
    int grass = -1;
};

/// The creature a body in a zone belongs to: on the creature layer its own statistics, on the
/// part layer its parent's; null for anything else.
Specifications* PreyOf(const engine::Collider2D& body);
/// The food component of a body on a food layer, or null.
Eda* FoodOf(const engine::Collider2D& body);
/// Calls `each` on `mouth` and on every mouth of the same family (`Mouth`) among its stacked
/// duplicates; other duplicates are skipped.
template <class Mouth, class Each>
void ForEachMouth(Mouth& mouth, Each each) {
    each(mouth);
    for (const auto& duplicate : mouth.dependentParts)
        if (auto* same = dynamic_cast<Mouth*>(duplicate.TryGet())) each(*same);
}

class ChelColEnter1 : public engine::Component {
public:
    /// The mouth this zone serves (template).
    engine::Ref<RotActive> rot;
    /// The last contact's object.
    engine::Ref<engine::Object> obj;
    /// The food layers the zone takes; -1 for none.
    int myaso = -1;
    int trava = -1;
    /// Set once woken: the zone reacts.
    bool en = false;
    /// The zone's trigger circle.
    engine::Ref<engine::CircleCollider2D> enter1Collieder;
    /// The inner zone's circle (template), on while anything is counted inside this one.
    engine::Ref<engine::Collider2D> enter2Collieder;
    /// The relays merged into this zone; contacts are handed on to them.
    std::vector<engine::Ref<ChelColEnter1>> enter2ColliederFromOptimize;
    int countenter2ColliederFromOptimize = 0;
    /// Bodies counted inside.
    std::int32_t entered = 0;
    /// The inner circle's last switched state.
    bool enableCollider2 = true;
    /// Where the zone was when it started (x and y are used).
    glm::vec3 position{0.0f};
    /// The zone's world scale.
    float scaleCollider = 1;
    /// The zone's radius in world units: the circle's radius times `scaleCollider`.
    float R = 0;

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    virtual ZoneLayers Layers() const;

private:
    bool OwnerAlive() const;
    bool IsFoodLayer(int layer) const;
};

/// VseadColEnter1 ("omnivore collider, enter 1"): the omnivore jaw's outer zone.
class VseadColEnter1 : public ChelColEnter1 {
protected:
    ZoneLayers Layers() const override;
};

/// Hobotok2Enter1 ("trunk 2, enter 1"): the biting trunk's outer zone.
class Hobotok2Enter1 : public ChelColEnter1 {
protected:
    ZoneLayers Layers() const override;
};

}  // namespace vantrel
