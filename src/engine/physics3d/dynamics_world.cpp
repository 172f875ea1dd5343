/*
 * Runs a Bullet simulation per scene world and carries poses, forces and ray hits between it and
 * the engine's components. Components that start running wait in the enlisted lists; a step or a
 * ray first joins them, then pulls in object changes, and only then lets Bullet work. A step
 * applies the gathered forces over equal inner steps and finally hands the results back to the
 * bodies. A registry maps each world to its simulation, so components and the host can find it
 * without holding a pointer. Bullet holds raw pointers to the members' bodies, so a body has to be
 * removed before it is freed.
 */
#include "engine/physics3d/dynamics_world.h"

#include "engine/physics3d/rigidbody3d.h"
#include "engine/physics3d/terrain.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <btBulletDynamicsCommon.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// Bullet's own step: small enough that a walking body never sinks into the ground.
constexpr float kInnerStep = 1.0f / 60.0f;
// Past 16/60 s, about 0.267 s, the inner steps grow longer instead of more numerous, so no
// simulated time is dropped.
constexpr int kMaxInnerSteps = 16;

// The static is built on first call, so it is ready whatever the order of static initialisation.
// Access is not locked.
std::unordered_map<const World*, Physics3DWorld*>& Registry() {
    static std::unordered_map<const World*, Physics3DWorld*> registry;
    return registry;
}

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

// Declaration order matters: the dispatcher takes the configuration's address, and the world takes
// the addresses of all four members above it. Destruction runs in reverse, so the world goes while
// they still exist.
struct Physics3DWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Physics3DWorld::Physics3DWorld(World& world) : world_(world), bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(ToBullet(kDefaultGravity));
    // A second simulation for the same world takes over the entry, which is why the destructor
    // checks ownership before erasing.
    Registry()[&world_] = this;
}

Physics3DWorld::Physics3DWorld(Runtime& runtime) : Physics3DWorld(runtime.GetWorld()) {
    runtime_ = &runtime;
    // Must be read before the next line replaces it; Step forwards to it and the destructor
    // restores it.
    previous_ = runtime.GetPhysicsWorld();
    runtime.SetPhysicsWorld(this);
}

Physics3DWorld::~Physics3DWorld() {
    // Restores the earlier physics only if the runtime still points here, so one installed later
    // is not displaced.
    if (runtime_ != nullptr && runtime_->GetPhysicsWorld() == this) runtime_->SetPhysicsWorld(previous_);
    // Members that outlive the simulation turn inert: they forget it and their Bullet bodies.
    for (Rigidbody3D* body : std::vector<Rigidbody3D*>(bodies_)) body->Leave();
    // The loops walk copies because RemoveBody, RemoveGround and Dismiss erase from the member
    // lists, which would invalidate iterators into them.
    for (TerrainCollider* ground : std::vector<TerrainCollider*>(grounds_)) ground->Leave();
    for (Rigidbody3D* body : std::vector<Rigidbody3D*>(enlistedBodies_)) body->Leave();
    for (TerrainCollider* ground : std::vector<TerrainCollider*>(enlistedGrounds_)) ground->Leave();
    auto& registry = Registry();
    if (const auto found = registry.find(&world_); found != registry.end() && found->second == this) registry.erase(found);
}

Physics3DWorld* Physics3DWorld::Of(const World& world) {
    const auto& registry = Registry();
    const auto found = registry.find(&world);
    return found == registry.end() ? nullptr : found->second;
}

glm::vec3 Physics3DWorld::Gravity() const { return FromBullet(bullet_->world.getGravity()); }

void Physics3DWorld::SetGravity(glm::vec3 gravity) {
    bullet_->world.setGravity(ToBullet(gravity));
    for (Rigidbody3D* body : bodies_)
        if (body->useGravity) body->body_->setGravity(ToBullet(gravity));
}

std::size_t Physics3DWorld::MemberCount() const { return bodies_.size() + grounds_.size(); }

void Physics3DWorld::Enlist(Rigidbody3D& body) { enlistedBodies_.push_back(&body); }
void Physics3DWorld::Enlist(TerrainCollider& ground) { enlistedGrounds_.push_back(&ground); }
void Physics3DWorld::Dismiss(Rigidbody3D& body) { std::erase(enlistedBodies_, &body); }
void Physics3DWorld::Dismiss(TerrainCollider& ground) { std::erase(enlistedGrounds_, &ground); }

void Physics3DWorld::JoinEnlisted() {
    // Grounds first, so that a body made in the same frame lands on them.
    for (TerrainCollider* ground : std::exchange(enlistedGrounds_, {})) ground->Join();
    // The exchange empties the list before any Join runs, so a member enlisted meanwhile goes into
    // the fresh list and waits for the next call.
    for (Rigidbody3D* body : std::exchange(enlistedBodies_, {})) body->Join();
}

void Physics3DWorld::AddBody(Rigidbody3D& body) {
    bodies_.push_back(&body);
    bullet_->world.addRigidBody(body.body_.get());
    // Adding a body sets the world's gravity on it; a body without gravity gets none back.
    if (!body.useGravity) body.body_->setGravity(btVector3(0, 0, 0));
}

void Physics3DWorld::RemoveBody(Rigidbody3D& body) {
    bullet_->world.removeRigidBody(body.body_.get());
    std::erase(bodies_, &body);
}

void Physics3DWorld::AddGround(TerrainCollider& ground) {
    grounds_.push_back(&ground);
    bullet_->world.addRigidBody(ground.body_.get());
}

void Physics3DWorld::RemoveGround(TerrainCollider& ground) {
    bullet_->world.removeRigidBody(ground.body_.get());
    std::erase(grounds_, &ground);
}

// Joining comes first so that newcomers are brought up to date too. The bounding boxes come last:
// rays use them to pick candidates and would miss a body just moved by game code if they were
// stale.
void Physics3DWorld::SyncFromObjects() {
    JoinEnlisted();
    for (Rigidbody3D* body : bodies_) body->TakeObjectChanges();
    bullet_->world.updateAabbs();
}

void Physics3DWorld::Step(float seconds) {
    if (previous_ != nullptr) previous_->Step(seconds);
    // Written as a negation so that NaN is refused along with zero and negative times. The
    // previous physics has already been stepped by then.
    if (!(seconds > 0.0f)) return;
    SyncFromObjects();
    for (Rigidbody3D* body : bodies_) {
        body->stepFrom_ = body->BodyPose();
        // Taking the pending force also zeroes it, so each force counts for one step.
        body->stepForce_ = std::exchange(body->pendingForce_, glm::vec3(0.0f));
        // Bullet does not move a sleeping body, so a force has to wake it first.
        if (body->stepForce_ != glm::vec3(0.0f)) body->body_->activate(true);
    }
    // For example, 0.02 s gives ceil(1.2) = 2 inner steps of 0.01 s, while 0.5 s asks for 30, is
    // held to 16 and gives steps of 0.03125 s.
    const int inner = std::clamp(static_cast<int>(std::ceil(seconds / kInnerStep)), 1, kMaxInnerSteps);
    const float innerStep = seconds / static_cast<float>(inner);
    // One Bullet call an inner step, each of exactly that length; Bullet clears the forces after
    // every call, so each call gets the step's forces again and they last the whole step.
    for (int i = 0; i < inner; ++i) {
        for (Rigidbody3D* body : bodies_)
            if (body->stepForce_ != glm::vec3(0.0f)) body->body_->applyCentralForce(ToBullet(body->stepForce_));
        // With zero as the substep limit, Bullet simulates exactly the time passed in, without
        // carrying a remainder over to the next call.
        bullet_->world.stepSimulation(innerStep, 0, innerStep);
    }
    lastStepTime_ = world_.Time().Time();
    for (Rigidbody3D* body : bodies_) body->TakeStepResult();
}

namespace {

/// The nearest hit of a ray that passes through the members of one object.
struct RayPassingThrough : btCollisionWorld::ClosestRayResultCallback {
    RayPassingThrough(const btVector3& from, const btVector3& to, const Object* ignore)
        : ClosestRayResultCallback(from, to), ignored(ignore) {}
    // Refusing an object here makes the ray continue to what lies behind it. Bullet's own group
    // and mask filter still decides for the rest.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (ignored != nullptr) {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // The user pointer is read back from void*, so it must have been stored as a
            // Component*, not as a pointer to a derived type.
            const auto* owner = object != nullptr ? static_cast<const Component*>(object->getUserPointer()) : nullptr;
            if (owner != nullptr && &owner->GetObject() == ignored) return false;
        }
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    const Object* ignored;
};

}  // namespace

std::optional<BodyHit> Physics3DWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Object* ignore) {
    const float length = glm::length(direction);
    // A near-zero direction cannot be normalised, and Bullet needs a finite end point; the negated
    // comparisons also catch NaN.
    if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    SyncFromObjects();
    const glm::vec3 to = origin + direction / length * maxDistance;
    RayPassingThrough result(ToBullet(origin), ToBullet(to), ignore);
    bullet_->world.rayTest(ToBullet(origin), ToBullet(to), result);
    if (!result.hasHit() || result.m_collisionObject == nullptr) return std::nullopt;
    auto* owner = static_cast<Component*>(result.m_collisionObject->getUserPointer());
    if (owner == nullptr) return std::nullopt;
    BodyHit hit;
    hit.object = owner->ObjectRef();
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.normal = glm::normalize(FromBullet(result.m_hitNormalWorld));
    // The fraction runs from 0 to 1 along the segment: from (0, 5, 0) with direction (0, -2, 0)
    // and maxDistance 10 the ray ends at (0, -5, 0), and a hit at y = 0 has fraction 0.5, hence
    // distance 5.
    hit.distance = result.m_closestHitFraction * maxDistance;
    return hit;
}

Physics3DHost::~Physics3DHost() = default;

void Physics3DHost::OnCreated() {
    if (Physics3DWorld::Of(GetWorld()) != nullptr) return;
    // Only the running runtime's own world joins the frame loop; for another world, the owner has
    // to call Step.
    if (Runtime::Exists() && &Runtime::Current().GetWorld() == &GetWorld())
        simulation_ = std::make_unique<Physics3DWorld>(Runtime::Current());
    else simulation_ = std::make_unique<Physics3DWorld>(GetWorld());
}

void Physics3DHost::OnDestroyed() { simulation_.reset(); }

}  // namespace engine
