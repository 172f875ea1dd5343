#pragma once
/// `Collider2D`: the base of every 2D shape. A collider belongs to the nearest `Rigidbody2D`
/// on its object or above it; without one it stands still where its object is. Each collider
/// keeps its own object and layer (the object's), so a creature's parts on child objects are
/// told apart in contacts. Its shape is laid onto the plane through its object's whole world
/// matrix: a parent's 3D turn and scale show in it.
///
/// Triggers take part in no collision response; they report `OnTriggerEnter2D` and
/// `OnTriggerExit2D`, solid pairs `OnCollisionEnter2D` and `OnCollisionExit2D`, to the
/// components of the collider's object and of its body's object. Each pair of colliders begins
/// and ends once, reported after the physics step; disabling or destroying a collider ends its
/// pairs at once. Changing a shape or its scale rebuilds the collider without ending anything.
///
/// Colliders marked `UsedByComposite` give their outline to the `CompositeCollider2D` on their
/// object or above it and make no contacts of their own. Main thread only.

#include "engine/physics2d/contact_pairs.h"
#include "engine/physics2d/not_copied.h"
#include "engine/physics2d/plane_projection.h"
#include "engine/physics2d/planar_shapes.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class CompositeCollider2D;
class Physics2DWorld;
class Rigidbody2D;
struct ZonePiece;

class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// The shape's centre in the object's own space, world units before scaling.
    glm::vec2 Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset);
    bool UsedByComposite() const { return usedByComposite_; }
    void SetUsedByComposite(bool used);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// The body this collider moves with, or empty.
    Ref<Rigidbody2D> AttachedRigidbody() const;
    /// Whether the collider is in the simulation now (running, and not merged into a composite).
    bool InSimulation() const;

    /// The shape in the space given by `toSpace` (the collider object's own plane mapped there).
    virtual void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const = 0;
    /// The outline a composite joins, in the space given by `toSpace`.
    virtual void AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    /// Subclasses call this when their shape changes; the fixtures are rebuilt before the next
    /// step or query.
    void ShapeChanged();

private:
    friend class Physics2DWorld;
    friend class CompositeCollider2D;

    struct Link {
        Physics2DWorld* world = nullptr;
        ColliderId id = 0;
        Rigidbody2D* body = nullptr;  ///< the body it belongs to, if any
        b2Body* ownBody = nullptr;    ///< the still body of a collider without one
        PlanarPose ownPose;           ///< where the own body was put
        std::vector<b2Fixture*> fixtures;
        std::vector<ZonePiece*> zones;  ///< its pieces kept out of Box2D's world (a trigger on a dynamic body)
        PlanarAffine toBody;
        int layer = -1;
        bool placed = false;       ///< fixtures were built at least once
        bool shapeDirty = true;
        bool inComposite = false;                 ///< merged into a composite when last built
        const Object* compositeParent = nullptr;  ///< the object's parent then
        std::uint64_t worldStamp = 0;             ///< its object's world stamp at the last sync
        PlanarPose bodyPose;                      ///< its body's pose then
    };

    bool isTrigger_ = false;
    bool usedByComposite_ = false;
    glm::vec2 offset_{0.0f};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    NotCopied<Link> link_;
};

}  // namespace engine
