// The 2D physics world. Sections:
//   1. the registry of worlds, making and ending one
//   2. components joining and leaving
//   3. keeping Box2D in step with the scene (bodies, fixtures, filters, mass)
//   4. one game step: sub-steps, kinematic moves, write-back, pairs and their reports
//   5. queries
#include "engine/physics2d/physics2d_world.h"

#include "engine/physics2d/area_effector2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/trigger_zones.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// Box2D's solver iterations for each sub-step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Sub-steps are sized to keep bodies this far inside Box2D's per-step limits.
constexpr float kSubstepMargin = 0.75f;
// A ray of "infinite" length is cut to this many world units.
constexpr float kFarAway = 1.0e5f;
// Corners closer than this merge inside Box2D; polygons with such edges are left out.
constexpr float kShortestEdge = b2_linearSlop;

std::vector<std::pair<const World*, Physics2DWorld*>>& Registry() {
    static std::vector<std::pair<const World*, Physics2DWorld*>> registry;
    return registry;
}

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

ColliderId IdOf(const b2Fixture* fixture) { return static_cast<ColliderId>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer); }
int LayerOf(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits; }

bool Finite(const PlanarPose& pose) { return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.angle); }

PlanarPose PoseOf(const b2Body& body) { return {FromB2(body.GetPosition()), body.GetAngle()}; }

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Dynamic: return b2_dynamicBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

/// Farther than this from its body's origin (world units), a solid shape is taken as not yet placed.
constexpr float kFarFromItsBody = 100.0f;

/// The weight of a piece reaching `reach` from its body's origin. The body's mass is set
/// explicitly and spread like its solid shapes; trigger zones (a creature's sight, its jaws'
/// reach) weigh nothing, or a wide zone would make it hard to turn.
///
/// A shape far from its body's origin (a part enabled before it is moved onto the creature it
/// belongs to) would make the body's turning weight cancel out in single precision, which the
/// physics library aborts on: such a shape weighs nothing until the part is placed and its
/// shapes are built again.
float Density(const Collider2D& collider, const b2Body& body, float reach) {
    return collider.IsTrigger() || (body.GetType() == b2_dynamicBody && reach > kFarFromItsBody) ? 0.0f : 1.0f;
}

bool UsableCorners(const Outline& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) < kShortestEdge) return false;
    return corners.size() >= 3 && corners.size() <= PlanarShapes::kMaxCorners;
}

/// Puts `corners` into `shape`; returns how far the farthest corner lies from the body's origin.
float SetCorners(b2PolygonShape& shape, const Outline& corners) {
    b2Vec2 points[PlanarShapes::kMaxCorners];
    float reach = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        points[i] = ToB2(corners[i]);
        reach = std::max(reach, glm::length(corners[i]));
    }
    shape.Set(points, static_cast<int32>(corners.size()));
    return reach;
}

/// Calls `make(shape, reach)` with each of `shapes` as a Box2D shape, circles first and then the
/// usable polygons, the order a collider's pieces are kept in; `reach` is how far the shape goes
/// from the body's origin.
template <class Make>
void ForEachB2Shape(const PlanarShapes& shapes, Make make) {
    for (const PlanarShapes::Circle& circle : shapes.circles) {
        b2CircleShape shape;
        shape.m_p = ToB2(circle.center);
        shape.m_radius = circle.radius;
        make(shape, glm::length(circle.center) + circle.radius);
    }
    for (const Outline& corners : shapes.polygons) {
        if (!UsableCorners(corners)) continue;
        b2PolygonShape shape;
        const float reach = SetCorners(shape, corners);
        make(shape, reach);
    }
}

/// Whether `count` pieces made from earlier shapes match `shapes` one for one, circles first, as
/// they were made; `round(i)` says whether piece i is a circle.
template <class Round>
bool MatchesOneForOne(const PlanarShapes& shapes, std::size_t count, Round round) {
    std::size_t pieces = shapes.circles.size();
    for (const Outline& corners : shapes.polygons)
        if (UsableCorners(corners)) ++pieces;
    if (pieces != count) return false;
    for (std::size_t i = 0; i < pieces; ++i)
        if (round(i) != (i < shapes.circles.size())) return false;
    return true;
}

bool InComposite(const Collider2D& collider) {
    if (!collider.UsedByComposite()) return false;
    auto composite = collider.GetObject().GetComponentInParent<CompositeCollider2D>();
    return composite && composite.TryGet() != &collider;
}

template <class Callback>
class QueryCallback : public b2QueryCallback {
public:
    explicit QueryCallback(Callback callback) : callback_(std::move(callback)) {}
    bool ReportFixture(b2Fixture* fixture) override { return callback_(fixture); }

private:
    Callback callback_;
};

template <class Callback>
void QueryAabb(b2World& world, const b2AABB& box, Callback callback) {
    QueryCallback<Callback> query(std::move(callback));
    world.QueryAABB(&query, box);
}

}  // namespace

// Hears Box2D's contacts during the sub-steps (recording only: nothing may change the world
// there) and filters pairs by the layer matrix.
class Physics2DWorld::ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRecorder(const LayerMatrix& layers) : layers_(layers) {}

    std::vector<ContactPair> began;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return layers_.Collides(LayerOf(a), LayerOf(b)); }

    void BeginContact(b2Contact* contact) override {
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        ContactPair pair{IdOf(a), IdOf(b), a->IsSensor() || b->IsSensor(), {}};
        if (pair.first == 0 || pair.second == 0) return;
        pair.details.relativeVelocity = FromB2(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
        if (!pair.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            pair.details.normal = FromB2(manifold.normal);
            pair.details.pointCount = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < pair.details.pointCount; ++i) pair.details.points[i] = FromB2(manifold.points[i]);
        }
        began.push_back(pair);
    }

private:
    const LayerMatrix& layers_;
};

// --- 1. The registry of worlds, making and ending one -------------------------------------

Physics2DWorld::Physics2DWorld(World& world)
    : world_(world),
      b2world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      recorder_(std::make_unique<ContactRecorder>(layers_)),
      zones_(std::make_unique<TriggerZones>()) {
    b2world_->SetContactListener(recorder_.get());
    b2world_->SetContactFilter(recorder_.get());
    // Forces are cleared once per game step, not once per sub-step.
    b2world_->SetAutoClearForces(false);
    simulatedTime_ = world_.Time().Time();
    if (Of(world) != nullptr) platform::LogWarning("physics2d", "a second 2D physics world for one scene world replaces the first");
    std::erase_if(Registry(), [&](const auto& entry) { return entry.first == &world; });
    Registry().emplace_back(&world, this);
    AdoptRunningComponents();
}

Physics2DWorld::Physics2DWorld(Runtime& runtime) : Physics2DWorld(runtime.GetWorld()) {
    runtime_ = &runtime;
    runtime.SetPhysicsWorld(this);
}

Physics2DWorld::~Physics2DWorld() {
    if (runtime_ != nullptr) runtime_->SetPhysicsWorld(nullptr);
    std::erase_if(Registry(), [&](const auto& entry) { return entry.second == this; });
    // Box2D's bodies and fixtures go with its world; the components forget them.
    for (Collider2D* collider : colliders_) collider->link_.value = {};
    for (Rigidbody2D* body : bodies_) body->link_.value = {};
    for (AreaEffector2D* effector : effectors_) effector->world_ = nullptr;
}

Physics2DWorld* Physics2DWorld::Of(const World& world) {
    for (const auto& [owner, physics] : Registry())
        if (owner == &world) return physics;
    return nullptr;
}

void Physics2DWorld::AdoptRunningComponents() {
    for (Object* root : world_.Roots()) {
        for (const Ref<Rigidbody2D>& body : root->GetComponentsInChildren<Rigidbody2D>())
            if (body->Running()) AddBody(*body);
        for (const Ref<Collider2D>& collider : root->GetComponentsInChildren<Collider2D>())
            if (collider->Running()) AddCollider(*collider);
        for (const Ref<AreaEffector2D>& effector : root->GetComponentsInChildren<AreaEffector2D>())
            if (effector->Running()) AddEffector(*effector);
    }
}

glm::vec2 Physics2DWorld::Gravity() const { return FromB2(b2world_->GetGravity()); }
void Physics2DWorld::SetGravity(glm::vec2 gravity) { b2world_->SetGravity(ToB2(gravity)); }

void Physics2DWorld::SetLayerCollision(int a, int b, bool collides) {
    layers_.SetCollides(a, b, collides);
    // Rebuilt rather than refiltered: Box2D looks for the pairs of new fixtures at once, but
    // for refiltered ones only a step later.
    for (Collider2D* collider : colliders_) collider->link_->shapeDirty = true;
}

Collider2D* Physics2DWorld::ColliderById(ColliderId id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

std::vector<Ref<Collider2D>> Physics2DWorld::TouchingOf(const Collider2D& collider) const {
    std::vector<Ref<Collider2D>> touching;
    if (collider.link_->world != this) return touching;
    for (ColliderId id : pairs_.PartnersOf(collider.link_->id))
        if (Collider2D* other = ColliderById(id)) touching.emplace_back(other);
    return touching;
}

float Physics2DWorld::InterpolationFactor() const {
    const double step = world_.Time().FixedStep();
    const double ahead = world_.Time().Time() - simulatedTime_;
    return static_cast<float>(std::clamp(ahead / step, 0.0, 1.0));
}

// --- 2. Components joining and leaving ----------------------------------------------------

void Physics2DWorld::AddBody(Rigidbody2D& body) {
    if (body.link_->world != nullptr) return;
    PlanarPose pose = ProjectPose(body.GetObject().transform);
    if (!Finite(pose)) pose = {};
    b2BodyDef def;
    def.type = ToB2(body.bodyType_);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = glm::radians(body.angularVelocity_);
    auto& link = body.link_.value;
    link.world = this;
    link.body = b2world_->CreateBody(&def);
    link.written = link.previous = link.current = pose;
    bodies_.push_back(&body);
    ApplyBodySettings(body);
    // Only the colliders at or below the new body can belong to it now.
    for (const Ref<Collider2D>& collider : body.GetObject().GetComponentsInChildren<Collider2D>())
        if (collider->link_->world == this) rehome_.push_back(collider.TryGet());
}

void Physics2DWorld::RemoveBody(Rigidbody2D& body) {
    auto& link = body.link_.value;
    if (link.world != this) return;
    body.velocity_ = FromB2(link.body->GetLinearVelocity());
    body.angularVelocity_ = glm::degrees(link.body->GetAngularVelocity());
    // Its colliders move to the next body up (or stand still) at the next sync; their pairs
    // stay, since they have not gone anywhere.
    for (Collider2D* collider : link.colliders) {
        DropZones(*collider);
        collider->link_->fixtures.clear();
        collider->link_->body = nullptr;
        collider->link_->shapeDirty = true;
        rehome_.push_back(collider);
    }
    b2world_->DestroyBody(link.body);
    std::erase(bodies_, &body);
    link = {};
}

void Physics2DWorld::ApplyBodySettings(Rigidbody2D& body) {
    b2Body* b = body.link_->body;
    if (b == nullptr) return;
    // Which of its triggers stay out of Box2D's world depends on whether the body is dynamic.
    if (b->GetType() != ToB2(body.bodyType_))
        for (Collider2D* collider : body.link_->colliders) collider->link_->shapeDirty = true;
    b->SetType(ToB2(body.bodyType_));
    b->SetLinearDamping(body.linearDrag_);
    b->SetAngularDamping(body.angularDrag_);
    b->SetGravityScale(body.gravityScale_);
    b->SetFixedRotation(body.freezeRotation_);
    b->SetEnabled(body.simulated_);
    RemassBody(body);
}

void Physics2DWorld::AddCollider(Collider2D& collider) {
    auto& link = collider.link_.value;
    if (link.world != nullptr) return;
    link.world = this;
    link.id = nextId_++;
    byId_[link.id] = &collider;
    colliders_.push_back(&collider);
    Rehome(collider);
}

void Physics2DWorld::RemoveCollider(Collider2D& collider) {
    auto& link = collider.link_.value;
    if (link.world != this) return;
    // Its pairs end now, while both sides still exist to hear it.
    for (const ContactPair& pair : pairs_.Forget(link.id)) Report(pair, false);
    if (collider.link_->world != this) return;  // a receiver took it out meanwhile
    DropFixtures(collider);
    byId_.erase(link.id);
    std::erase(colliders_, &collider);
    std::erase(rehome_, &collider);
    link = {};
}

void Physics2DWorld::AddEffector(AreaEffector2D& effector) {
    if (effector.world_ != nullptr) return;
    effector.world_ = this;
    effectors_.push_back(&effector);
}

void Physics2DWorld::RemoveEffector(AreaEffector2D& effector) {
    if (effector.world_ != this) return;
    std::erase(effectors_, &effector);
    effector.world_ = nullptr;
}

// --- 3. Keeping Box2D in step with the scene ----------------------------------------------

Rigidbody2D* Physics2DWorld::NearestBody(const Collider2D& collider) const {
    // An object's one body, the usual case, is answered without collecting a list.
    for (const Object* object = &collider.GetObject(); object != nullptr; object = object->Parent()) {
        Ref<Rigidbody2D> first = object->GetComponent<Rigidbody2D>();
        if (!first) continue;
        if (first->link_->world == this) return first.TryGet();
        for (const Ref<Rigidbody2D>& body : object->GetComponents<Rigidbody2D>())
            if (body->link_->world == this) return body.TryGet();
    }
    return nullptr;
}

void Physics2DWorld::Rehome(Collider2D& collider) {
    auto& link = collider.link_.value;
    Rigidbody2D* target = NearestBody(collider);
    const bool homed = target != nullptr ? link.body == target : link.ownBody != nullptr;
    if (homed && link.placed) return;
    DropFixtures(collider);
    if (target != nullptr) {
        link.body = target;
        target->link_->colliders.push_back(&collider);
    } else {
        link.ownPose = ProjectPose(collider.GetObject().transform);
        if (!Finite(link.ownPose)) link.ownPose = {};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(link.ownPose.position);
        def.angle = link.ownPose.angle;
        link.ownBody = b2world_->CreateBody(&def);
    }
    BuildFixtures(collider);
}

b2Body* Physics2DWorld::B2BodyOf(const Collider2D& collider) {
    const auto& link = collider.link_.value;
    return link.body != nullptr ? link.body->link_->body : link.ownBody;
}

void Physics2DWorld::DropFixtures(Collider2D& collider) {
    auto& link = collider.link_.value;
    b2Body* body = B2BodyOf(collider);
    if (body != nullptr)
        for (b2Fixture* fixture : link.fixtures) body->DestroyFixture(fixture);
    link.fixtures.clear();
    DropZones(collider);
    if (link.body != nullptr) {
        std::erase(link.body->link_->colliders, &collider);
        RemassBody(*link.body);
        link.body = nullptr;
    }
    if (link.ownBody != nullptr) b2world_->DestroyBody(link.ownBody);
    link.ownBody = nullptr;
    link.placed = false;
}

void Physics2DWorld::BuildFixtures(Collider2D& collider, const PlanarAffine* toBody) {
    auto& link = collider.link_.value;
    b2Body* body = B2BodyOf(collider);
    if (body == nullptr) return;
    // Game code may have moved the body's object since the last sync: shapes are placed against
    // the body where it is going, or they would stay behind by the whole move.
    if (link.body != nullptr) SyncBody(*link.body);
    // A trigger on a dynamic body stays out of Box2D's world (see TestZones).
    const bool keptOut = collider.isTrigger_ && link.body != nullptr && body->GetType() == b2_dynamicBody;
    // The same collider moved against its body (a swimming creature's jaws and sight): its
    // pieces are refitted in place, which keeps their contacts and broad-phase entries.
    const bool samePieces = keptOut ? !link.zones.empty() && link.fixtures.empty() : !link.fixtures.empty() && link.zones.empty();
    const bool refit = link.placed && !link.shapeDirty && link.layer == collider.GetObject().Layer() && samePieces;

    if (toBody != nullptr) {
        link.toBody = *toBody;
    } else {
        const PlanarPose bodyPose = link.body != nullptr ? PoseOf(*body) : link.ownPose;
        link.toBody = PlanarAffine::FromMatrix(collider.GetObject().transform.LocalToWorld())
                          .Then(PlanarAffine::FromPose(bodyPose).Inverse());
    }
    link.layer = collider.GetObject().Layer();
    link.placed = true;
    link.shapeDirty = false;
    link.inComposite = InComposite(collider);
    link.compositeParent = collider.GetObject().Parent();

    // Made into one kept list, so that a refit allocates nothing.
    PlanarShapes& shapes = shapes_;
    shapes.circles.clear();
    shapes.polygons.clear();
    if (!link.inComposite) collider.BuildShapes(link.toBody, shapes);
    if (refit && (keptOut ? RefitZones(collider, shapes) : RefitFixtures(collider, shapes))) return;
    for (b2Fixture* fixture : link.fixtures) body->DestroyFixture(fixture);
    link.fixtures.clear();
    DropZones(collider);
    if (link.inComposite) return;  // its outline lives in the composite

    if (keptOut) {
        // Pieces of no weight: the body's mass is spread again only for the pieces it lost.
        ForEachB2Shape(
            shapes, [&](const b2Shape& shape, float) { link.zones.push_back(zones_->Add(link.id, link.layer, *body, shape)); });
        RemassBody(*link.body);
        return;
    }

    b2FixtureDef def;
    def.isSensor = collider.isTrigger_;
    def.friction = collider.friction_;
    def.restitution = collider.bounciness_;
    const auto density = [&](float reach) { return Density(collider, *body, reach); };
    def.filter.categoryBits = static_cast<std::uint16_t>(link.layer);
    def.userData.pointer = link.id;
    ForEachB2Shape(shapes, [&](const b2Shape& shape, float reach) {
        def.shape = &shape;
        def.density = density(reach);
        link.fixtures.push_back(body->CreateFixture(&def));
    });
    if (link.body != nullptr) RemassBody(*link.body);
}

bool Physics2DWorld::RefitFixtures(Collider2D& collider, const PlanarShapes& shapes) {
    auto& link = collider.link_.value;
    b2Body* body = B2BodyOf(collider);
    if (!MatchesOneForOne(shapes, link.fixtures.size(),
                          [&](std::size_t i) { return link.fixtures[i]->GetType() == b2Shape::e_circle; }))
        return false;

    bool weighed = false;  // a piece with weight changed: the body's mass is spread again
    bool escaped = false;  // a piece left the bounds the broad phase keeps for it
    const auto refit = [&](b2Fixture* fixture, float reach) {
        const float density = Density(collider, *body, reach);
        weighed = weighed || density > 0.0f || fixture->GetDensity() > 0.0f;
        fixture->SetDensity(density);
        // The broad phase keeps each piece in a box a margin wider than its bounds at its last
        // move; a piece still inside half that margin needs no new entry. A body out of the
        // simulation has no entries: they are made anew when it comes back.
        if (!body->IsEnabled()) return;
        b2AABB now;
        fixture->GetShape()->ComputeAABB(&now, body->GetTransform(), 0);
        b2AABB kept = fixture->GetAABB(0);
        const b2Vec2 margin(0.5f * b2_aabbExtension, 0.5f * b2_aabbExtension);
        kept.lowerBound -= margin;
        kept.upperBound += margin;
        escaped = escaped || !kept.Contains(now);
    };
    std::size_t i = 0;
    for (const PlanarShapes::Circle& circle : shapes.circles) {
        b2Fixture* fixture = link.fixtures[i++];
        auto* shape = static_cast<b2CircleShape*>(fixture->GetShape());
        shape->m_p = ToB2(circle.center);
        shape->m_radius = circle.radius;
        refit(fixture, glm::length(circle.center) + circle.radius);
    }
    for (const Outline& corners : shapes.polygons) {
        if (!UsableCorners(corners)) continue;
        b2Fixture* fixture = link.fixtures[i++];
        refit(fixture, SetCorners(*static_cast<b2PolygonShape*>(fixture->GetShape()), corners));
    }
    if (escaped && std::find(refitted_.begin(), refitted_.end(), body) == refitted_.end()) refitted_.push_back(body);
    if (weighed && link.body != nullptr) RemassBody(*link.body);
    return true;
}

bool Physics2DWorld::RefitZones(Collider2D& collider, const PlanarShapes& shapes) {
    auto& link = collider.link_.value;
    if (!MatchesOneForOne(shapes, link.zones.size(), [&](std::size_t i) { return link.zones[i]->round; })) return false;
    std::size_t i = 0;
    for (const PlanarShapes::Circle& circle : shapes.circles) {
        ZonePiece& piece = *link.zones[i++];
        piece.circle.m_p = ToB2(circle.center);
        piece.circle.m_radius = circle.radius;
    }
    for (const Outline& corners : shapes.polygons)
        if (UsableCorners(corners)) SetCorners(link.zones[i++]->polygon, corners);
    zonesStale_ = true;
    return true;
}

void Physics2DWorld::DropZones(Collider2D& collider) {
    auto& link = collider.link_.value;
    for (ZonePiece* piece : link.zones) zones_->Remove(piece);
    link.zones.clear();
}

void Physics2DWorld::RemassBody(Rigidbody2D& body) {
    b2Body* b = body.link_->body;
    if (b == nullptr || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData mass;
    b->GetMassData(&mass);
    if (mass.mass > 0.0f) {
        // Keep the shapes' distribution, scaled to the mass asked for.
        mass.I *= body.mass_ / mass.mass;
    } else {
        mass.center = b2Vec2(0.0f, 0.0f);
        mass.I = body.mass_ * 0.125f;  // as a disc of radius 0.5
    }
    mass.mass = body.mass_;
    b->SetMassData(&mass);
}

void Physics2DWorld::SyncTransforms() {
    const bool objectsChanged = world_.Reparentings() != seenReparentings_ || world_.LayerChanges() != seenLayerChanges_;
    seenLayerChanges_ = world_.LayerChanges();
    if (world_.Reparentings() != seenReparentings_) {
        // An object moved under another parent: any collider may belong to another body now.
        seenReparentings_ = world_.Reparentings();
        rehome_ = colliders_;
    }
    if (!rehome_.empty()) {
        std::vector<Collider2D*> colliders = std::move(rehome_);
        rehome_.clear();
        std::sort(colliders.begin(), colliders.end());
        colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
        for (Collider2D* collider : colliders)
            if (collider->link_->world == this) Rehome(*collider);
    }
    for (Rigidbody2D* body : bodies_) SyncBody(*body);
    for (Collider2D* collider : colliders_) SyncCollider(*collider, objectsChanged);
    // Shapes refitted in place beyond their broad-phase bounds: their bodies' pieces take new ones.
    for (b2Body* body : refitted_) body->SetTransform(body->GetPosition(), body->GetAngle());
    refitted_.clear();
    if (zonesStale_) zones_->Refresh();
    zonesStale_ = false;
}

void Physics2DWorld::SyncBody(Rigidbody2D& body) {
    auto& link = body.link_.value;
    const Transform& transform = body.GetObject().transform;
    const std::uint64_t stamp = transform.WorldStamp();
    if (stamp == link.writtenStamp) return;  // untouched since the physics wrote or read it
    const PlanarPose pose = ProjectPose(transform);
    if (pose.Near(link.written)) {
        link.writtenStamp = stamp;
        return;
    }
    if (!Finite(pose)) {
        platform::LogWarning("physics2d", "an object with a body was moved to a position that is not a number; it goes back to its body");
        body.WritePose(PoseOf(*link.body));
        return;
    }
    // Game code moved the object: the body follows it there.
    link.body->SetTransform(ToB2(pose.position), pose.angle);
    zonesStale_ = true;
    link.body->SetAwake(true);
    link.written = link.previous = link.current = pose;
    link.writtenStamp = stamp;
}

void Physics2DWorld::SyncCollider(Collider2D& collider, bool objectsChanged) {
    auto& link = collider.link_.value;
    // A composite's part has no shapes of its own: while its object keeps its layer and parent,
    // nothing is to be done, and its object is not even looked at (a room has hundreds).
    if (!objectsChanged && !link.shapeDirty && link.inComposite) return;
    const Object& object = collider.GetObject();
    const bool rebuild = link.shapeDirty || object.Layer() != link.layer;
    // A composite's part has no shapes of its own: where it moves changes nothing until the
    // composite makes its union again.
    if (!rebuild && link.inComposite && object.Parent() == link.compositeParent) return;
    const std::uint64_t stamp = object.transform.WorldStamp();
    const bool moved = stamp != link.worldStamp;
    if (link.ownBody != nullptr && moved) {
        const PlanarPose pose = ProjectPose(object.transform);
        if (!pose.Near(link.ownPose) && Finite(pose)) {
            link.ownPose = pose;
            link.ownBody->SetTransform(ToB2(pose.position), pose.angle);
        }
    }
    b2Body* body = B2BodyOf(collider);
    if (body == nullptr) return;
    if (rebuild) return BuildFixtures(collider);
    const PlanarPose bodyPose = link.body != nullptr ? PoseOf(*body) : link.ownPose;
    // Neither the collider nor its body moved (food, decor, a resting creature): nothing to do.
    if (!moved && bodyPose.position == link.bodyPose.position && bodyPose.angle == link.bodyPose.angle) return;
    link.worldStamp = stamp;
    link.bodyPose = bodyPose;
    const PlanarAffine toBody =
        PlanarAffine::FromMatrix(object.transform.LocalToWorld()).Then(PlanarAffine::FromPose(bodyPose).Inverse());
    if (!toBody.Near(link.toBody) || link.inComposite) BuildFixtures(collider, &toBody);
}

// --- 4. One game step -----------------------------------------------------------------------

void Physics2DWorld::Step(float seconds) {
    if (!(seconds > 0.0f)) return;
    SyncTransforms();
    ApplyEffectors();
    PrepareKinematicMoves(seconds);
    const int substeps = PlanSubsteps(seconds);
    lastSubsteps_ = substeps;
    recorder_->began.clear();
    FlyApart(seconds);
    zonePairs_.clear();
    for (int i = 0; i < substeps; ++i) {
        TestZones(i == 0, i + 1 == substeps);
        b2world_->Step(seconds / static_cast<float>(substeps), kVelocityIterations, kPositionIterations);
    }
    LandFlyers();
    zonesStale_ = true;
    b2world_->ClearForces();
    for (Rigidbody2D* body : bodies_) {
        auto& link = body->link_.value;
        link.stepForce = glm::vec2(0.0f);
        link.stepTorque = 0.0f;
        if (link.hasMoveTarget || link.hasRotationTarget) {
            // A kinematic move ends where it was asked to, and stops there.
            const PlanarPose at = PoseOf(*link.body);
            link.body->SetTransform(ToB2(link.hasMoveTarget ? link.moveTarget.position : at.position),
                                    link.hasRotationTarget ? link.moveTarget.angle : at.angle);
            if (link.hasMoveTarget) link.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            if (link.hasRotationTarget) link.body->SetAngularVelocity(0.0f);
            link.hasMoveTarget = link.hasRotationTarget = false;
        }
    }
    simulatedTime_ += seconds;
    WriteBackPoses();

    const std::vector<ContactPair> touching = TouchingPairs();
    const ContactPairs::Changes changes = pairs_.Update(touching);
    for (const ContactPair& pair : changes.ended) Report(pair, false);
    for (const ContactPair& pair : changes.began) Report(pair, true);
}

float Physics2DWorld::SubstepNeed(const Rigidbody2D& body, float seconds) const {
    const b2Body* b = body.link_->body;
    if (!b->IsEnabled() || b->GetType() == b2_staticBody) return 0.0f;
    float speed = b->GetLinearVelocity().Length();
    if (b->GetType() == b2_dynamicBody)
        speed += (glm::length(body.link_->stepForce) / body.mass_ + glm::length(Gravity()) * std::fabs(body.gravityScale_)) *
                 seconds;
    const float travel = speed * seconds;
    const float turn = std::fabs(b->GetAngularVelocity()) * seconds;
    return std::max(travel / (kSubstepMargin * b2_maxTranslation), turn / (kSubstepMargin * b2_maxRotation));
}

namespace {

int RoundedSubsteps(float needed) {
    if (!std::isfinite(needed)) return Physics2DWorld::kMaxSubsteps;
    return std::clamp(static_cast<int>(std::ceil(needed)), 1, Physics2DWorld::kMaxSubsteps);
}

}  // namespace

// A dynamic body whose pieces are all triggers: nothing pushes it and it pushes nothing, so
// Box2D does no more for it than integrate its motion. Its triggers are kept out of Box2D's
// world, so it has no Box2D pieces at all.
bool Physics2DWorld::TriggersAlone(const Rigidbody2D& body) {
    const b2Body& b = *body.link_->body;
    if (b.GetType() != b2_dynamicBody || !b.IsEnabled() || !b.IsAwake() || b.GetFixtureList() != nullptr) return false;
    if (b.GetJointList() != nullptr) return false;
    for (const Collider2D* collider : body.link_->colliders)
        if (!collider->link_->zones.empty()) return true;
    return false;
}

int Physics2DWorld::PlanSubsteps(float seconds) {
    // The bodies of triggers alone that need more sub-steps than the rest fly apart: the rest
    // take only as many as they need.
    flyers_.clear();
    float rest = 0.0f;
    for (Rigidbody2D* body : bodies_) {
        const float needed = SubstepNeed(*body, seconds);
        if (TriggersAlone(*body)) {
            if (RoundedSubsteps(needed) > 1) flyers_.push_back({body, body->link_->body, RoundedSubsteps(needed)});
            continue;
        }
        rest = std::max(rest, needed);
    }
    const int substeps = RoundedSubsteps(rest);
    std::erase_if(flyers_, [&](const Flyer& flyer) { return flyer.substeps <= substeps; });
    std::sort(flyers_.begin(), flyers_.end(),
              [](const Flyer& a, const Flyer& b) { return std::less<const b2Body*>{}(a.b2, b.b2); });
    return substeps;
}

// A flyer goes through its sub-steps as Box2D's island solver would take a body that nothing
// touches: forces and gravity, then drag, then the cap on one sub-step's move, then the move.
// At the start of each sub-step its pieces are tested against the world where the world stands
// at the start of the game step, as Box2D tests its contacts at the start of each of its own.
void Physics2DWorld::FlyApart(float seconds) {
    flyerPairs_.clear();
    landings_.clear();
    if (flyers_.empty()) return;
    const b2Vec2 gravity = b2world_->GetGravity();
    for (const Flyer& flyer : flyers_) {
        b2Body& b = *flyer.b2;
        const auto& link = flyer.body->link_.value;
        const float h = seconds / static_cast<float>(flyer.substeps);
        const float mass = b.GetMass();
        const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
        const b2Vec2 localCentre = b.GetLocalCenter();
        const float centreInertia = b.GetInertia() - mass * b2Dot(localCentre, localCentre);
        const float invInertia = b.IsFixedRotation() || !(centreInertia > 0.0f) ? 0.0f : 1.0f / centreInertia;
        const b2Vec2 force = ToB2(link.stepForce);
        b2Vec2 c = b.GetWorldCenter();
        float a = b.GetAngle();
        b2Vec2 v = b.GetLinearVelocity();
        float w = b.GetAngularVelocity();
        for (int k = 0; k < flyer.substeps; ++k) {
            b2Transform at;
            at.q.Set(a);
            at.p = c - b2Mul(at.q, localCentre);
            flyerTest_.clear();
            TestFlyer(flyer, at, k == 0, flyerTest_);
            // What it meets before its last sub-step counts if it begins there: a pair already
            // touching and left before the end has ended.
            const bool last = k + 1 == flyer.substeps;
            for (const ContactPair& pair : flyerTest_)
                if (last || !pairs_.Touching(pair.first, pair.second)) flyerPairs_.push_back(pair);

            v += h * invMass * (b.GetGravityScale() * mass * gravity + force);
            w += h * invInertia * link.stepTorque;
            v *= 1.0f / (1.0f + h * b.GetLinearDamping());
            w *= 1.0f / (1.0f + h * b.GetAngularDamping());
            const b2Vec2 translation = h * v;
            if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
            const float rotation = h * w;
            if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
            c += h * v;
            a += h * w;
        }
        const b2Rot turned(a);
        landings_.push_back({FromB2(c - b2Mul(turned, localCentre)), a, FromB2(v), w});
    }
    // Out of Box2D's world for its step: it neither moves them again nor pairs them.
    for (const Flyer& flyer : flyers_) flyer.b2->SetEnabled(false);
}

void Physics2DWorld::TestFlyer(const Flyer& flyer, const b2Transform& at, bool first, std::vector<ContactPair>& found) {
    const auto isFlyer = [&](const b2Body* body) {
        const auto found = std::lower_bound(flyers_.begin(), flyers_.end(), body, [](const Flyer& one, const b2Body* key) {
            return std::less<const b2Body*>{}(one.b2, key);
        });
        return found != flyers_.end() && found->b2 == body;
    };
    // Its pieces are all kept out of Box2D's world; what they meet is in it or out of it too.
    for (const Collider2D* collider : flyer.body->link_->colliders) {
        for (const ZonePiece* piece : collider->link_->zones) {
            b2AABB bounds;
            piece->Shape().ComputeAABB(&bounds, at, 0);
            QueryAabb(*b2world_, bounds, [&](b2Fixture* other) {
                b2Body* otherBody = other->GetBody();
                if (otherBody == flyer.b2 || IdOf(other) == 0) return true;
                if (!layers_.Collides(piece->layer, LayerOf(other))) return true;
                if (!b2TestOverlap(&piece->Shape(), 0, other->GetShape(), 0, at, otherBody->GetTransform())) return true;
                found.push_back({piece->id, IdOf(other), true, {}});
                return true;
            });
            zones_->Query(bounds, [&](const ZonePiece& other) {
                b2Body* otherBody = other.body;
                if (otherBody == flyer.b2 || !other.Active()) return true;
                // Two flyers meet where the step found them, each pair once, and that stands for the step.
                const bool flyerPair = isFlyer(otherBody);
                if (flyerPair && (!first || !std::less<const b2Body*>{}(flyer.b2, otherBody))) return true;
                if (!TriggerZones::BoundsMeet(other, bounds)) return true;
                if (!layers_.Collides(piece->layer, other.layer)) return true;
                if (!b2TestOverlap(&piece->Shape(), 0, &other.Shape(), 0, at, otherBody->GetTransform())) return true;
                (flyerPair ? flyerPairs_ : found).push_back({piece->id, other.id, true, {}});
                return true;
            });
        }
    }
}

void Physics2DWorld::TestZones(bool firstSubstep, bool lastSubstep) {
    // After the first sub-step the bodies stand where Box2D moved them.
    if (!firstSubstep) zones_->Refresh();
    zoneTest_.clear();
    if (zones_->Pieces().empty()) return;
    // One sweep along x over the pieces kept out and Box2D's own, by their bounds now: a pair
    // whose bounds meet and that holds a piece kept out is tested as Box2D tests a sensor's.
    sweep_.clear();
    for (const auto& owned : zones_->Pieces()) {
        const ZonePiece& piece = *owned;
        // Out of the simulation, or a flyer, whose flight met what it met already.
        if (!piece.Active()) continue;
        sweep_.push_back({FromB2(piece.bounds.lowerBound), FromB2(piece.bounds.upperBound), &piece.Shape(), piece.body, piece.id,
                          piece.layer, true});
    }
    for (b2Body* body = b2world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const bool still = body->GetType() == b2_staticBody;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            if (IdOf(fixture) == 0) continue;
            // A still piece's broad-phase box is only a margin wider than its bounds.
            b2AABB bounds = fixture->GetAABB(0);
            if (!still) fixture->GetShape()->ComputeAABB(&bounds, body->GetTransform(), 0);
            sweep_.push_back({FromB2(bounds.lowerBound), FromB2(bounds.upperBound), fixture->GetShape(), body, IdOf(fixture),
                              LayerOf(fixture), false});
        }
    }
    std::sort(sweep_.begin(), sweep_.end(), [](const SweepEntry& a, const SweepEntry& b) { return a.lower.x < b.lower.x; });
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& a = sweep_[i];
        for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].lower.x <= a.upper.x; ++j) {
            const SweepEntry& b = sweep_[j];
            // Box2D pairs no two pieces of one body.
            if (!(a.keptOut || b.keptOut) || a.body == b.body) continue;
            if (a.upper.y < b.lower.y || b.upper.y < a.lower.y) continue;
            if (!layers_.Collides(a.layer, b.layer)) continue;
            if (!b2TestOverlap(a.shape, 0, b.shape, 0, a.body->GetTransform(), b.body->GetTransform())) continue;
            zoneTest_.push_back({a.id, b.id, true, {}});
        }
    }
    // As Box2D hears it: a pair met at the start of a sub-step before the last counts if it
    // begins there; one already touching that is gone by the last has ended.
    for (const ContactPair& pair : zoneTest_)
        if (lastSubstep || !pairs_.Touching(pair.first, pair.second)) zonePairs_.push_back(pair);
}

void Physics2DWorld::LandFlyers() {
    for (std::size_t i = 0; i < flyers_.size(); ++i) {
        b2Body& b = *flyers_[i].b2;
        const Landing& landing = landings_[i];
        b.SetTransform(ToB2(landing.position), landing.angle);
        b.SetEnabled(true);
        b.SetLinearVelocity(ToB2(landing.velocity));
        b.SetAngularVelocity(landing.turning);
    }
}

void Physics2DWorld::ApplyEffectors() {
    const std::vector<AreaEffector2D*> effectors = effectors_;
    for (AreaEffector2D* effector : effectors) effector->ApplyForces(*this);
}

void Physics2DWorld::PrepareKinematicMoves(float seconds) {
    for (Rigidbody2D* body : bodies_) {
        auto& link = body->link_.value;
        const PlanarPose at = PoseOf(*link.body);
        if (link.hasMoveTarget) link.body->SetLinearVelocity(ToB2((link.moveTarget.position - at.position) / seconds));
        if (link.hasRotationTarget)
            link.body->SetAngularVelocity(std::remainder(link.moveTarget.angle - at.angle, 2.0f * glm::pi<float>()) / seconds);
    }
}

void Physics2DWorld::WriteBackPoses() {
    const float alpha = InterpolationFactor();
    for (Rigidbody2D* body : bodies_) {
        auto& link = body->link_.value;
        if (link.body->GetType() == b2_staticBody || !link.body->IsEnabled()) continue;
        const PlanarPose pose = PoseOf(*link.body);
        if (pose.Near(link.current) && link.previous.Near(link.current)) continue;  // at rest
        link.previous = link.current;
        link.current = pose;
        body->WritePose(body->interpolation_ == Interpolation2D::Interpolate ? Rigidbody2D::Blend(link.previous, link.current, alpha) : pose);
    }
}

std::vector<ContactPair> Physics2DWorld::TouchingPairs() {
    std::vector<ContactPair> pairs = std::move(recorder_->began);
    recorder_->began.clear();
    pairs.insert(pairs.end(), flyerPairs_.begin(), flyerPairs_.end());
    pairs.insert(pairs.end(), zonePairs_.begin(), zonePairs_.end());
    for (b2Contact* contact = b2world_->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        if (IdOf(a) == 0 || IdOf(b) == 0) continue;
        pairs.push_back({IdOf(a), IdOf(b), a->IsSensor() || b->IsSensor(), {}});
    }
    AddNonDynamicPairs(pairs);
    return pairs;
}

// Box2D makes no contacts between two bodies that are not dynamic; a kinematic body's pieces
// are tested against every still or kinematic piece that its bounds reach.
void Physics2DWorld::AddNonDynamicPairs(std::vector<ContactPair>& pairs) {
    for (Rigidbody2D* body : bodies_) {
        b2Body* mover = body->link_->body;
        if (mover->GetType() != b2_kinematicBody || !mover->IsEnabled()) continue;
        for (b2Fixture* piece = mover->GetFixtureList(); piece != nullptr; piece = piece->GetNext()) {
            // Its bounds now: a piece refitted in place keeps its broad-phase entry, and with it
            // the bounds it had when it last moved.
            b2AABB bounds;
            piece->GetShape()->ComputeAABB(&bounds, mover->GetTransform(), 0);
            QueryAabb(*b2world_, bounds, [&](b2Fixture* other) {
                b2Body* otherBody = other->GetBody();
                if (otherBody == mover || otherBody->GetType() == b2_dynamicBody) return true;
                // Two kinematic bodies: the pair is found from the one that comes first.
                if (otherBody->GetType() == b2_kinematicBody && std::less<const b2Body*>{}(otherBody, mover)) return true;
                if (!layers_.Collides(LayerOf(piece), LayerOf(other))) return true;
                if (!b2TestOverlap(piece->GetShape(), 0, other->GetShape(), 0, mover->GetTransform(), otherBody->GetTransform()))
                    return true;
                ContactPair pair{IdOf(piece), IdOf(other), piece->IsSensor() || other->IsSensor(), {}};
                pair.details.relativeVelocity = FromB2(otherBody->GetLinearVelocity() - mover->GetLinearVelocity());
                if (pair.first != 0 && pair.second != 0) pairs.push_back(pair);
                return true;
            });
        }
    }
}

namespace {

// The objects that hear of a collider's contacts: its own, and its body's when that is another
// (then the second is set). Kept in place, as every reported pair asks for them twice.
std::array<Ref<Object>, 2> Receivers(const Collider2D& collider) {
    std::array<Ref<Object>, 2> receivers{collider.GetObject().SelfRef(), Ref<Object>()};
    if (auto body = collider.AttachedRigidbody(); body && &body->GetObject() != &collider.GetObject())
        receivers[1] = body->GetObject().SelfRef();
    return receivers;
}

}  // namespace

void Physics2DWorld::Report(const ContactPair& pair, bool began) {
    Collider2D* first = ColliderById(pair.first);
    Collider2D* second = ColliderById(pair.second);
    if (first == nullptr || second == nullptr) return;
    const Ref<Collider2D> sides[2] = {Ref<Collider2D>(first), Ref<Collider2D>(second)};
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider2D>& own = sides[side];
        const Ref<Collider2D>& other = sides[1 - side];
        if (!own || !other) return;
        for (const Ref<Object>& receiver : Receivers(*own)) {
            if (!receiver || !own || !other) continue;
            if (pair.trigger) {
                const char* what = began ? "OnTriggerEnter2D" : "OnTriggerExit2D";
                receiver->Broadcast(what, [&](Component& component) {
                    if (!other) return;
                    if (began) component.OnTriggerEnter2D(*other);
                    else component.OnTriggerExit2D(*other);
                });
                continue;
            }
            // Seen from this side: the other's velocity relative to ours, normals towards us.
            const float towardsUs = side == 0 ? -1.0f : 1.0f;
            const char* what = began ? "OnCollisionEnter2D" : "OnCollisionExit2D";
            receiver->Broadcast(what, [&](Component& component) {
                if (!own || !other) return;
                Collision2D collision(*other, *own);
                collision.relativeVelocity = pair.details.relativeVelocity * -towardsUs;
                for (int i = 0; i < pair.details.pointCount; ++i)
                    collision.contacts.push_back({pair.details.points[i], pair.details.normal * towardsUs});
                if (began) component.OnCollisionEnter2D(collision);
                else component.OnCollisionExit2D(collision);
            });
        }
    }
}

// --- 5. Queries ---------------------------------------------------------------------------

namespace {

bool Accepts(ColliderId id, int layer, bool sensor, LayerMask mask, bool hitTriggers) {
    if (id == 0 || (sensor && !hitTriggers)) return false;
    return layer >= 0 && layer < 32 && (mask >> layer & 1u) != 0;
}

bool Accepts(const b2Fixture* fixture, LayerMask mask, bool hitTriggers) {
    return Accepts(IdOf(fixture), LayerOf(fixture), fixture->IsSensor(), mask, hitTriggers);
}

/// A piece kept out of Box2D's world that a query may see: a trigger in the simulation.
bool Accepts(const ZonePiece& piece, LayerMask mask, bool hitTriggers) {
    return piece.Active() && Accepts(piece.id, piece.layer, true, mask, hitTriggers);
}

void AddOnce(std::vector<Ref<Collider2D>>& found, Collider2D* collider) {
    if (collider == nullptr) return;
    const Ref<Collider2D> ref(collider);
    if (std::find(found.begin(), found.end(), ref) == found.end()) found.push_back(ref);
}

std::vector<Ref<Collider2D>> OverlapShape(b2World& world, const TriggerZones& zones, const Physics2DWorld& physics,
                                          const b2Shape& shape, const b2Transform& at, LayerMask mask, bool hitTriggers,
                                          bool firstOnly) {
    std::vector<Ref<Collider2D>> found;
    b2AABB box;
    shape.ComputeAABB(&box, at, 0);
    QueryAabb(world, box, [&](b2Fixture* fixture) {
        if (!Accepts(fixture, mask, hitTriggers)) return true;
        if (!b2TestOverlap(&shape, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) return true;
        AddOnce(found, physics.ColliderById(IdOf(fixture)));
        return !firstOnly;
    });
    if (firstOnly && !found.empty()) return found;
    zones.Query(box, [&](const ZonePiece& piece) {
        if (!Accepts(piece, mask, hitTriggers)) return true;
        if (!b2TestOverlap(&shape, 0, &piece.Shape(), 0, at, piece.body->GetTransform())) return true;
        AddOnce(found, physics.ColliderById(piece.id));
        return !firstOnly;
    });
    return found;
}

class RayCollector : public b2RayCastCallback {
public:
    RayCollector(LayerMask mask, bool hitTriggers, bool nearestOnly) : mask_(mask), hitTriggers_(hitTriggers), nearestOnly_(nearestOnly) {}

    struct Hit {
        ColliderId id;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    std::vector<Hit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(fixture, mask_, hitTriggers_)) return -1.0f;  // look past it
        return Take(IdOf(fixture), point, normal, fraction);
    }

    /// Casts the ray from `from` to `to` through the pieces kept out of Box2D's world too.
    void CastThrough(const TriggerZones& zones, b2Vec2 from, b2Vec2 to) {
        if (!hitTriggers_) return;
        b2RayCastInput input;
        input.p1 = from;
        input.p2 = to;
        input.maxFraction = nearestOnly_ && !hits.empty() ? hits.front().fraction : 1.0f;
        zones.RayCast(input, [&](const b2RayCastInput& cut, const ZonePiece& piece) {
            if (!Accepts(piece, mask_, hitTriggers_)) return cut.maxFraction;
            b2RayCastOutput output;
            if (!piece.Shape().RayCast(&output, cut, piece.body->GetTransform(), 0)) return cut.maxFraction;
            const float fraction = output.fraction;
            return Take(piece.id, (1.0f - fraction) * from + fraction * to, output.normal, fraction);
        });
    }

private:
    float Take(ColliderId id, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        if (nearestOnly_) {
            hits.assign(1, {id, point, normal, fraction});
            return fraction;  // only nearer hits from now on
        }
        hits.push_back({id, point, normal, fraction});
        return 1.0f;
    }

    LayerMask mask_;
    bool hitTriggers_;
    bool nearestOnly_;
};

}  // namespace

Ref<Collider2D> Physics2DWorld::OverlapPoint(glm::vec2 point, LayerMask mask) {
    SyncTransforms();
    Ref<Collider2D> found;
    const b2Vec2 p = ToB2(point);
    b2AABB box{p, p};
    QueryAabb(*b2world_, box, [&](b2Fixture* fixture) {
        if (!Accepts(fixture, mask, queriesHitTriggers_) || !fixture->TestPoint(p)) return true;
        found = Ref<Collider2D>(ColliderById(IdOf(fixture)));
        return false;
    });
    if (found) return found;
    zones_->Query(box, [&](const ZonePiece& piece) {
        if (!Accepts(piece, mask, queriesHitTriggers_) || !piece.Shape().TestPoint(piece.body->GetTransform(), p)) return true;
        found = Ref<Collider2D>(ColliderById(piece.id));
        return false;
    });
    return found;
}

Ref<Collider2D> Physics2DWorld::OverlapCircle(glm::vec2 centre, float radius, LayerMask mask) {
    SyncTransforms();
    b2CircleShape shape;
    shape.m_radius = std::max(radius, 0.0f);
    auto found = OverlapShape(*b2world_, *zones_, *this, shape, b2Transform(ToB2(centre), b2Rot(0.0f)), mask, queriesHitTriggers_,
                              true);
    return found.empty() ? Ref<Collider2D>() : found.front();
}

std::vector<Ref<Collider2D>> Physics2DWorld::OverlapCircleAll(glm::vec2 centre, float radius, LayerMask mask) {
    SyncTransforms();
    b2CircleShape shape;
    shape.m_radius = std::max(radius, 0.0f);
    return OverlapShape(*b2world_, *zones_, *this, shape, b2Transform(ToB2(centre), b2Rot(0.0f)), mask, queriesHitTriggers_,
                        false);
}

std::size_t Physics2DWorld::OverlapCircleSolidInto(glm::vec2 centre, float radius, std::span<Ref<Collider2D>> results,
                                                   LayerMask mask) {
    SyncTransforms();
    if (results.empty()) return 0;
    b2CircleShape shape;
    shape.m_radius = std::max(radius, 0.0f);
    const b2Transform at(ToB2(centre), b2Rot(0.0f));
    b2AABB box;
    shape.ComputeAABB(&box, at, 0);
    std::size_t count = 0;
    QueryAabb(*b2world_, box, [&](b2Fixture* fixture) {
        if (!Accepts(fixture, mask, false)) return true;
        if (!b2TestOverlap(&shape, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform())) return true;
        Collider2D* collider = ColliderById(IdOf(fixture));
        if (collider == nullptr) return true;
        const Ref<Collider2D> ref(collider);
        const auto taken = results.first(count);
        if (std::find(taken.begin(), taken.end(), ref) == taken.end()) results[count++] = ref;
        return count < results.size();
    });
    return count;
}

Ref<Collider2D> Physics2DWorld::OverlapBox(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask) {
    auto found = OverlapBoxAll(centre, size, degrees, mask);
    return found.empty() ? Ref<Collider2D>() : found.front();
}

std::vector<Ref<Collider2D>> Physics2DWorld::OverlapBoxAll(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask) {
    SyncTransforms();
    const glm::vec2 half = glm::max(size * 0.5f, glm::vec2(kShortestEdge));
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return OverlapShape(*b2world_, *zones_, *this, shape, b2Transform(ToB2(centre), b2Rot(glm::radians(degrees))), mask,
                        queriesHitTriggers_, false);
}

RaycastHit2D Physics2DWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    SyncTransforms();
    const float length = glm::length(direction);
    if (!(length > 0.0f)) return {};
    const float reach = std::isfinite(distance) ? std::min(std::max(distance, 0.0f), kFarAway) : kFarAway;
    if (reach <= 0.0f) return {};
    const glm::vec2 end = origin + direction / length * reach;
    RayCollector collector(mask, queriesHitTriggers_, true);
    b2world_->RayCast(&collector, ToB2(origin), ToB2(end));
    collector.CastThrough(*zones_, ToB2(origin), ToB2(end));
    if (collector.hits.empty()) return {};
    const auto& hit = collector.hits.front();
    return {Ref<Collider2D>(ColliderById(hit.id)), FromB2(hit.point), FromB2(hit.normal), hit.fraction * reach};
}

std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    SyncTransforms();
    const float length = glm::length(direction);
    const float reach = std::isfinite(distance) ? std::min(std::max(distance, 0.0f), kFarAway) : kFarAway;
    if (!(length > 0.0f) || reach <= 0.0f) return hits;
    const glm::vec2 end = origin + direction / length * reach;
    RayCollector collector(mask, queriesHitTriggers_, false);
    b2world_->RayCast(&collector, ToB2(origin), ToB2(end));
    collector.CastThrough(*zones_, ToB2(origin), ToB2(end));
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<ColliderId> seen;
    for (const auto& hit : collector.hits) {
        if (std::find(seen.begin(), seen.end(), hit.id) != seen.end()) continue;
        seen.push_back(hit.id);
        if (Collider2D* collider = ColliderById(hit.id)) hits.push_back({Ref<Collider2D>(collider), FromB2(hit.point), FromB2(hit.normal), hit.fraction * reach});
    }
    return hits;
}

}  // namespace engine
