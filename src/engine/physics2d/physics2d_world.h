#pragma once
/// `Physics2DWorld`: the 2D simulation of one scene world, over Box2D. The frame loop steps it
/// (it is an `engine::PhysicsWorld`); the `Rigidbody2D`, `Collider2D` and `AreaEffector2D`
/// components find it through `Physics2DWorld::Of` and join it while they run. Make it once
/// per `World` (components that run already are taken in) and let it outlive nothing it serves:
/// destroying it first leaves the components inert.
///
/// What it adds to Box2D:
/// - one game step may be several sub-steps, as many as keep every body below Box2D's limit of
///   2 units and 90 degrees a sub-step, so fast darts still hit thin walls; forces last the
///   whole game step. A fast body of triggers alone (a flying dart) takes its own sub-steps
///   outside Box2D's world, with Box2D's own integration, and meets what it overlaps at the
///   start of each of them, so one such body does not make the whole world take more;
/// - the triggers of dynamic bodies (a creature's parts and zones, a dart) stay out of Box2D's
///   world, which would move each of them in its broad phase at every step of a swimming
///   creature: the world tests them itself at the start of each sub-step, as Box2D tests its
///   contacts, and queries find them as they find Box2D's pieces;
/// - pairs of non-dynamic bodies (every body of a networked client is kinematic) are found by
///   overlap, so their triggers and contacts are reported too;
/// - begin and end come once for each pair of colliders, after the step, and at once when a
///   collider stops running; rebuilding a collider (new scale, new size) starts or ends nothing;
/// - child colliders are laid onto the plane through their world matrix and hang on the nearest
///   body above them;
/// - queries first bring every body and collider up to date with its object, so they see what
///   was made or moved earlier in the same frame.
///
/// Units: world units, seconds, degrees in the public interface. Main thread only.

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_pairs.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/runtime/physics_world.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class b2World;
class b2Body;
class b2Shape;
struct b2Transform;

namespace engine {

class AreaEffector2D;
class Rigidbody2D;
class Runtime;
class TriggerZones;
class World;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

struct RaycastHit2D {
    Ref<Collider2D> collider;  ///< empty when nothing was hit
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;  ///< from the ray's origin, world units

    explicit operator bool() const { return collider.Alive(); }
};

class Physics2DWorld : public PhysicsWorld {
public:
    /// The most sub-steps one game step is cut into (enough for 16 x 20 units a second at
    /// 10 steps a second); faster bodies are slowed to that.
    static constexpr int kMaxSubsteps = 16;

    explicit Physics2DWorld(World& world);
    /// Joins `runtime`'s world and is stepped by its frame loop.
    explicit Physics2DWorld(Runtime& runtime);
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    /// The physics of `world`, or nullptr when none was made for it.
    static Physics2DWorld* Of(const World& world);

    void Step(float seconds) override;

    /// Units a second squared; none at the start (the game is seen from above, in water).
    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    const LayerMatrix& Layers() const { return layers_; }
    void SetLayerCollision(int a, int b, bool collides);
    /// Whether queries see triggers (they do at the start).
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Queries. Each first brings the simulation up to date with the scene.
    Ref<Collider2D> OverlapPoint(glm::vec2 point, LayerMask mask = kAllLayers);
    Ref<Collider2D> OverlapCircle(glm::vec2 centre, float radius, LayerMask mask = kAllLayers);
    std::vector<Ref<Collider2D>> OverlapCircleAll(glm::vec2 centre, float radius, LayerMask mask = kAllLayers);
    /// The colliders overlapping the circle, each once, written into `results` without
    /// allocating; those past its end are not seen. Triggers are skipped whatever
    /// `QueriesHitTriggers` says. Returns how many were written.
    std::size_t OverlapCircleSolidInto(glm::vec2 centre, float radius, std::span<Ref<Collider2D>> results,
                                       LayerMask mask = kAllLayers);
    /// A box of `size` around `centre`, turned by `degrees`.
    Ref<Collider2D> OverlapBox(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask = kAllLayers);
    std::vector<Ref<Collider2D>> OverlapBoxAll(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask = kAllLayers);
    /// The first collider along the ray (direction need not be of unit length).
    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         LayerMask mask = kAllLayers);
    /// Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = kAllLayers);

    /// Brings bodies and fixtures up to date with their objects (queries and steps do it).
    void SyncTransforms();
    /// How far the drawn frame lies between the last two steps, 0 to 1.
    float InterpolationFactor() const;
    /// Box2D sub-steps of the last game step (bodies of triggers alone that flew apart not counted).
    int LastSubstepCount() const { return lastSubsteps_; }
    /// Bodies of triggers alone that took their own sub-steps in the last game step.
    int LastFlyerCount() const { return static_cast<int>(flyers_.size()); }
    /// The collider that Box2D pieces or a contact name by id, or nullptr.
    Collider2D* ColliderById(ColliderId id) const;
    /// The colliders touching `collider` after the last step.
    std::vector<Ref<Collider2D>> TouchingOf(const Collider2D& collider) const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class AreaEffector2D;
    class ContactRecorder;

    void AdoptRunningComponents();
    // Called by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void ApplyBodySettings(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddEffector(AreaEffector2D& effector);
    void RemoveEffector(AreaEffector2D& effector);

    // Keeping Box2D in step with the scene.
    Rigidbody2D* NearestBody(const Collider2D& collider) const;
    void Rehome(Collider2D& collider);
    /// The Box2D body a collider's pieces hang on: its rigidbody's, or its own static one.
    static b2Body* B2BodyOf(const Collider2D& collider);
    void DropFixtures(Collider2D& collider);
    /// Takes the collider's pieces kept out of Box2D's world away.
    void DropZones(Collider2D& collider);
    void SyncBody(Rigidbody2D& body);
    /// `objectsChanged`: an object took another layer or parent since the last sync.
    void SyncCollider(Collider2D& collider, bool objectsChanged);
    /// `toBody`, when given: the collider's plane in its body's frame, just worked out by the sync.
    void BuildFixtures(Collider2D& collider, const PlanarAffine* toBody = nullptr);
    /// Moves the collider's pieces to `shapes` in place; false when they no longer match one for one.
    bool RefitFixtures(Collider2D& collider, const PlanarShapes& shapes);
    /// Moves the collider's pieces kept out of Box2D's world to `shapes`; false when they no longer match.
    bool RefitZones(Collider2D& collider, const PlanarShapes& shapes);
    void RemassBody(Rigidbody2D& body);

    // One game step.
    /// A body flown apart this step: a fast body of triggers alone.
    struct Flyer {
        Rigidbody2D* body;
        b2Body* b2;
        int substeps;
    };
    /// How many sub-steps keep `body` inside Box2D's limits (not rounded, at least 0).
    float SubstepNeed(const Rigidbody2D& body, float seconds) const;
    /// A fast body whose pieces are all triggers, which may fly apart.
    static bool TriggersAlone(const Rigidbody2D& body);
    /// Box2D's sub-steps for this step; the bodies that fly apart go to `flyers_`.
    int PlanSubsteps(float seconds);
    /// Moves each flyer through its own sub-steps and takes it out of Box2D's world for the step.
    void FlyApart(float seconds);
    void TestFlyer(const Flyer& flyer, const b2Transform& at, bool first, std::vector<ContactPair>& found);
    /// Puts the flyers back into Box2D's world where their flight ended.
    void LandFlyers();
    /// Tests the pieces kept out of Box2D's world against everything, where it stands at the start
    /// of a Box2D sub-step, into `zonePairs_`.
    void TestZones(bool firstSubstep, bool lastSubstep);
    void ApplyEffectors();
    void PrepareKinematicMoves(float seconds);
    void WriteBackPoses();
    std::vector<ContactPair> TouchingPairs();
    void AddNonDynamicPairs(std::vector<ContactPair>& pairs);
    void Report(const ContactPair& pair, bool began);

    World& world_;
    Runtime* runtime_ = nullptr;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<ContactRecorder> recorder_;
    LayerMatrix layers_;
    ContactPairs pairs_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<AreaEffector2D*> effectors_;
    std::unordered_map<ColliderId, Collider2D*> byId_;
    ColliderId nextId_ = 1;
    /// Colliders whose body may have changed (one came or went above them), placed at the next sync.
    std::vector<Collider2D*> rehome_;
    std::uint64_t seenReparentings_ = 0;
    std::uint64_t seenLayerChanges_ = 0;
    /// Bodies whose pieces were refitted during a sync, brought into the broad phase at its end.
    std::vector<b2Body*> refitted_;
    std::vector<Flyer> flyers_;  ///< sorted by their Box2D body
    /// Where each flyer ends (position, angle, speeds), in the order of `flyers_`.
    struct Landing {
        glm::vec2 position;
        float angle;
        glm::vec2 velocity;
        float turning;
    };
    std::vector<Landing> landings_;
    std::vector<ContactPair> flyerPairs_;  ///< what the flyers met in the step
    std::vector<ContactPair> flyerTest_;
    std::unique_ptr<TriggerZones> zones_;
    /// A body with pieces kept out of Box2D's world may have moved since they were refreshed.
    bool zonesStale_ = false;
    std::vector<ContactPair> zonePairs_;  ///< what they met in the step
    std::vector<ContactPair> zoneTest_;
    /// A piece in the sweep that pairs the pieces kept out of Box2D's world.
    struct SweepEntry {
        glm::vec2 lower;  ///< its bounds now
        glm::vec2 upper;
        const b2Shape* shape;
        const b2Body* body;
        ColliderId id;
        int layer;
        bool keptOut;
    };
    std::vector<SweepEntry> sweep_;
    PlanarShapes shapes_;  ///< the shapes of the collider being built
    bool queriesHitTriggers_ = true;
    bool stepping_ = false;
    int lastSubsteps_ = 0;
    double simulatedTime_ = 0.0;
};

}  // namespace engine
