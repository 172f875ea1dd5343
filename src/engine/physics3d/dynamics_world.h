#pragma once
/// `Physics3DWorld`: the 3D rigid-body simulation of one scene world, over Bullet. Bodies
/// (`Rigidbody3D`) fall, are pushed by forces and rest on still ground (`TerrainCollider`, a
/// height field); rays (`Raycast`) find the nearest body or ground along a line. It is a
/// different thing from the collision queries of `Physics3D` (`collider.h`), which answer picks
/// against meshes, spheres and boxes that nothing simulates.
///
/// Make it once per `World`, before the components that join it start: made with a `Runtime`, it
/// takes the runtime's physics step, steps whatever physics the runtime had before (the 2D
/// world) and then itself, and gives the step back when destroyed. Destroy it after the scenes
/// it serves; components that outlive it turn inert.
///
/// Poses: a body's object takes the body's pose after each step (interpolated between the last
/// two steps in each late frame when the body asks for it); anything game code does to the
/// object's position or rotation in between moves the body the same way before the next step or
/// ray. Units: world units, seconds, kilograms; gravity is units a second squared. Main thread.

#include "engine/runtime/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Object;
class Rigidbody3D;
class Runtime;
class TerrainCollider;
class World;

/// What a ray through the simulated world met.
struct BodyHit {
    Ref<Object> object;  ///< the body's or the ground's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  ///< from the ray's origin
};

class Physics3DWorld : public PhysicsWorld {
public:
    /// The engine's gravity for land scenes, units a second squared.
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    /// A simulation that nothing steps but its owner (tests, tools).
    explicit Physics3DWorld(World& world);
    /// Joins `runtime`'s frame loop after whatever physics it steps already.
    explicit Physics3DWorld(Runtime& runtime);
    ~Physics3DWorld() override;
    Physics3DWorld(const Physics3DWorld&) = delete;
    Physics3DWorld& operator=(const Physics3DWorld&) = delete;

    /// The simulation of `world`, or nullptr when none was made for it.
    static Physics3DWorld* Of(const World& world);

    /// Steps the physics this one took the loop from, then moves the bodies by `seconds`.
    void Step(float seconds) override;

    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 gravity);

    /// The nearest body or ground along the ray within `maxDistance`, passing through the body of
    /// `ignore` (a walker looking for the ground under itself); the direction need not be
    /// normalised (a zero one finds nothing). Sees poses set by game code since the last step.
    std::optional<BodyHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Object* ignore = nullptr);

    /// How many bodies and grounds are in the simulation (those that started running this frame
    /// count once a step or ray took them in).
    std::size_t MemberCount() const;
    /// Game time of the last step, seconds (for drawing bodies between steps).
    double LastStepTime() const { return lastStepTime_; }

private:
    friend class Rigidbody3D;
    friend class TerrainCollider;
    struct Bullet;

    /// Members that started running join at the next step or ray, so that settings made right
    /// after adding the component count.
    void Enlist(Rigidbody3D& body);
    void Enlist(TerrainCollider& ground);
    void Dismiss(Rigidbody3D& body);
    void Dismiss(TerrainCollider& ground);
    void AddBody(Rigidbody3D& body);
    void RemoveBody(Rigidbody3D& body);
    void AddGround(TerrainCollider& ground);
    void RemoveGround(TerrainCollider& ground);
    void JoinEnlisted();
    /// Brings every body up to what game code did to its object since the physics last wrote it.
    void SyncFromObjects();

    World& world_;
    Runtime* runtime_ = nullptr;
    PhysicsWorld* previous_ = nullptr;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Rigidbody3D*> bodies_;
    std::vector<TerrainCollider*> grounds_;
    std::vector<Rigidbody3D*> enlistedBodies_;
    std::vector<TerrainCollider*> enlistedGrounds_;
    double lastStepTime_ = 0.0;
};

/// Gives the scene it is in a 3D simulation of its own for as long as it lives: made when the
/// component is created (put it on the scene's first object, so that it exists before any body
/// joins), joined to the running frame loop, and destroyed with the component. A world that has a
/// simulation already keeps it and this host does nothing.
class Physics3DHost : public Component {
public:
    Physics3DHost() = default;
    /// A copy hosts nothing: one scene, one simulation.
    Physics3DHost(const Physics3DHost& other) : Component(other) {}
    ~Physics3DHost() override;

    void OnCreated() override;
    void OnDestroyed() override;
    /// The simulation this host made, or nullptr.
    Physics3DWorld* Simulation() const { return simulation_.get(); }

private:
    std::unique_ptr<Physics3DWorld> simulation_;
};

}  // namespace engine
