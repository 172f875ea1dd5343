/*
 * Answers for the other side of the touch by asking `collider`, which must therefore still exist.
 */
#include "engine/physics2d/collision2d.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"

namespace engine {

Object& Collision2D::GetObject() const { return collider.GetObject(); }

Ref<Rigidbody2D> Collision2D::Rigidbody() const { return collider.AttachedRigidbody(); }

}  // namespace engine
