#pragma once
/// Eda ("food"): what mouths eat: grass (`Trava`), meat (`Myaso`, dropped by dead mobs) and
/// viruses (`VirusControl`, meat that swims by itself). A pooled world object: the spawner and the death sequence take it from a pool, eyes see it
/// (grass on layer 10, meat on 11), a mouth claims it (`Use`), pulls it in and eats it, and it
/// fades out and goes back to its pool (`Delete`). Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"
#include "framework/collections/my_fast_collection.h"

#include <cstdint>
#include <memory>

namespace engine {
class CircleCollider2D;
class Material;
class RendererComponent;
}  // namespace engine

namespace vantrel {

class AnimationController;

class Eda : public ControllPosition {
public:
    /// Mass per unit of scale.
    float massKoef = 1;
    /// The food's experience base.
    std::int32_t score = 1;
    /// For meat: the level of the creature it came from; 0 or less for none.
    std::int32_t level = 0;
    bool meat = false;
    /// Claimed by a mouth.
    bool use = false;
    /// Belongs to a match and is removed by the server.
    bool multiplayer = false;
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<engine::RendererComponent> r;

    void OnStart() override;
    void ResetObject() override;
    /// A mouth took the food: no physics, no collider, no fades.
    void Use();
    /// The food was eaten: fades out when visible, then goes back to its pool.
    void Delete();
    void DeleteEdaActionPrivate();
    /// Puts the object back into its pool.
    virtual void DeleteEda();
    /// A mouth ate match food: the room server's food hears of it here (nothing on a client).
    virtual void EatenInMatch() {}
    /// Coming into view wakes the body, unless a mouth holds the food.
    void Visible() override;
    void OnDestroyed() override;

protected:
    /// The renderer's shared material when the food first started: the pooled look.
    std::shared_ptr<engine::Material> mat0;
    /// The food's own copy, made on the first fade-out.
    std::shared_ptr<engine::Material> baseMaterial;

private:
    /// Fades the food out and shrinks it, then hands it back to its pool.
    engine::Task DestroyEda();
};

/// Trava ("grass").
class Trava : public Eda {};

/// Myaso ("meat"): fades in when it appears.
class Myaso : public Eda {
public:
    /// The `Eda` reset, then a fresh fade-in from transparent.
    void ResetObject() override;

private:
    engine::Task ViewTrava();

    std::shared_ptr<engine::Material> fadeInMaterial;
    engine::TaskHandle fadeIn;
};

/// VirusControl ("virus control"): meat that swims: each physics step while it is on screen it
/// pushes itself along its own up direction. It comes back turned at random about the view axis
/// and wriggling at normal speed.
class VirusControl : public Myaso {
public:
    /// The push, in force units.
    float force = 1;
    /// The wriggle of its body.
    engine::Ref<AnimationController> animation;

    void ResetObject() override;
    /// Seen again: pushes again. Out of sight: rests (the component is disabled).
    void Visible() override;
    void Invisible() override;
    void OnPhysicsStep() override;
};

/// Drops food that has been destroyed from a list (what a mouth's zones hold), from the last
/// position to the first, each gap filled by the last element.
void FastRemoveNullsEda(MyFramework::MyFastCollection<engine::Ref<Eda>>& collection);

}  // namespace vantrel
