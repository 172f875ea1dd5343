#pragma once
/// What a component hears in `OnCollisionEnter2D` / `OnCollisionExit2D`: the collider it was
/// touched by and its own, seen from its side. `collider` is the other one (the usual reading
/// in game code: "what did I hit"), `otherCollider` the one of this object. Valid only during
/// the call; keep a `Ref` to anything needed later.

#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Object;

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  ///< away from `collider`, towards this side
};

class Collision2D {
public:
    Collision2D(Collider2D& touched, Collider2D& own) : collider(touched), otherCollider(own) {}

    Collider2D& collider;       ///< the collider that touched this side
    Collider2D& otherCollider;  ///< this side's collider
    /// The other side's velocity relative to this side's, in units a second, when it began.
    glm::vec2 relativeVelocity{0.0f};
    /// Where the pair touched when it began; empty for pairs of two non-dynamic bodies,
    /// which are detected by overlap alone.
    std::vector<ContactPoint2D> contacts;

    /// The other side's object.
    Object& GetObject() const;
    /// The other side's body, or empty for a collider that has none.
    Ref<Rigidbody2D> Rigidbody() const;
};

}  // namespace engine
