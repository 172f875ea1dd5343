#pragma once
/// GlazaSled ("eyes follow"): the relay of a creature's vision zone, a trigger circle on the
/// vision layer (16) on a child of the creature's root. It tells the creature's vision
/// (`Glaz0`) what solid bodies come into and leave the zone (triggers are not seen), counts the
/// bodies in view that are not the creature's own, and switches the jaw zones of a match
/// creature or bot on while something is in view and off while nothing is, so that their
/// contacts cost nothing when nobody is near. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class Glaz0;
class Specifications;

class GlazaSled : public engine::Component {
public:
    /// The layer the zone object is put on at start.
    static constexpr int kVisionLayer = 16;

    /// Template: the creature, whose own bodies are not counted, and its vision.
    engine::Ref<Specifications> specification;
    engine::Ref<Glaz0> gl0;
    /// The statistics of the zone's creature, found above the zone at start.
    engine::Ref<Specifications> sp;
    /// Set at start: entries reach the vision from then on.
    bool en = false;
    /// Bodies in the zone that are not the creature's own.
    std::int32_t enter = 0;
    /// The state last given to the creature's jaw zones.
    bool triggersActive = true;

    /// The object that stands for a collider in view: its body's object, or its own without one.
    static engine::Object& SeenObject(const engine::Collider2D& collider);

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool IsOwn(const engine::Object& seen) const;
    /// A match creature's or bot's jaw zones on or off; other creatures keep theirs on.
    static void ControllerCollidersActive(Specifications& creature, bool active);
};

}  // namespace vantrel
