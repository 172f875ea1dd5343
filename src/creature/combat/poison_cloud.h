#pragma once
/// What a poison gland releases.
///
/// - `Yad2` (the emitter): it rides with the creature and drops a cloud every second while its
///   particles run and its owner lives. Each frame it hurts and slows every creature inside any
///   of its clouds, once however many clouds hold it.
/// - `Yad3` (a cloud): stays where it was dropped for 5 s, and tells its emitter who comes in and
///   goes out; a cloud that goes takes its creatures out of the emitter's list with it.
/// In a match the emitter only shows its particles: the server decides damage. `damage` is
/// health a second. Main thread only.

#include "creature/materials/creature_animation_particles.h"
#include "engine/scene/ref.h"
#include "framework/collections/my_fast_collection.h"

#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
class Object;
}  // namespace engine

namespace vantrel {

class Specifications;

class Yad2 : public ShortParticleController {
public:
    /// A cloud lasts this long.
    static constexpr float kCloudSeconds = 5.0f;
    /// One cloud a second.
    static constexpr float kCloudInterval = 1.0f;

    /// Health a second.
    float damage = 0;
    /// The owner.
    engine::Ref<Specifications> spec;
    /// Where the clouds appear (template).
    engine::Ref<engine::Object> trans;
    /// The cloud (template).
    engine::Ref<engine::Object> cloud;
    /// The creatures inside any of its clouds, one entry per entry.
    MyFramework::MyFastCollection<engine::Ref<Specifications>> mobs;

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Task DropClouds();
    void DropCloud();
};

class Yad3 : public engine::Component {
public:
    /// The trigger's radius for an owner of size 1.
    static constexpr float kRadius = 0.9f;

    /// The owner's object, the owner and the emitter.
    engine::Ref<engine::Object> rod;
    engine::Ref<Specifications> spec;
    engine::Ref<Yad2> yad2;
    /// The cloud's trigger, added when the cloud is dropped (so that no creature mistakes the
    /// template's for one of its own circles).
    engine::Ref<engine::CircleCollider2D> col;

    void OnStart() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;

private:
    /// The creatures this cloud added to its emitter, so they leave with it.
    std::vector<engine::Ref<Specifications>> inside;
};

}  // namespace vantrel
